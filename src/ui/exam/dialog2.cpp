#include "exam/dialog2.h"

#include "session.h"

namespace corvane {

Dialog2::Dialog2(Session& session) : session_(session) {}

} // namespace corvane
