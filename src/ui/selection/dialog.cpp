#include "selection/dialog.h"

#include "session.h"

namespace corvane {

Dialog::Dialog(Session& session) : session_(session) {}

} // namespace corvane
