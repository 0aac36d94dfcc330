#pragma once

#include <QPixmap>

namespace corvane {

// The small pictures of the exam window, drawn in code, `side` logical pixels square at the
// screens' device pixel ratio: the diamonds beside the tutorial and the list (9 x 9 pixels as
// designed) and the chequered flag beside Finish (17 x 17).
QPixmap BulletPicture(int side);
QPixmap FlagPicture(int side);

} // namespace corvane
