#include "exam/dialog1.h"

#include "session.h"

namespace corvane {

Dialog1::Dialog1(Session& session) : session_(session) {}

} // namespace corvane
