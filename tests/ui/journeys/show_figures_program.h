#pragma once

namespace corvane::test {

// The test program run as a program of its own that shows figures of a bank, as a second desk
// sitting the same bank would:
//   corvane_ui_tests --show-figures ROOT COUNT NAME...
// shows the named figures (as question figures Fig.1, Fig.2, ...) in turn, COUNT showings in
// all. Exits 0 when every showing put a picture in the figure window and nothing was said.
inline constexpr const char* kShowFiguresOption = "--show-figures";
int ShowFiguresProgram(int argc, char** argv);

} // namespace corvane::test
