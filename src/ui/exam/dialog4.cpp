#include "exam/dialog4.h"

#include "session.h"

namespace corvane {

Dialog4::Dialog4(Session& session) : session_(session) {}

} // namespace corvane
