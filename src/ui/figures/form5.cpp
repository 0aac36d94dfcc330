#include "figures/form5.h"

#include "session.h"

namespace corvane {

Form5::Form5(Session& session) : session_(session) {}

} // namespace corvane
