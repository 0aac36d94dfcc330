#include "figures/form4.h"

#include "session.h"

namespace corvane {

Form4::Form4(Session& session) : session_(session) {}

} // namespace corvane
