#pragma once

#include <cstdint>

namespace corvane {

class Session;

// The common body of the figure lists' click handlers, after their window ordering: shows
// entry `entry` of QuestionFigures (kind 1) or of AnswerFigures (any other kind) in the figure
// window. The figure file is unmasked only while its picture is read. A figure that cannot be
// shown closes the figure window, so no other picture stands in for it, and says why.
void ShowFigure(Session& session, int entry, int16_t kind);

} // namespace corvane
