#include "exam/form1.h"

#include "session.h"

namespace corvane {

Form1::Form1(Session& session) : session_(session) {}

} // namespace corvane
