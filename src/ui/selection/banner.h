#pragma once

#include <QImage>

namespace corvane {

inline constexpr int kBannerWidth = 367;
inline constexpr int kBannerHeight = 280;

// The banner of the test-selection dialog, drawn here rather than shipped as a picture: a dawn
// sky over a runway, a light aircraft climbing away and the product's name. It is
// kBannerWidth x kBannerHeight logical pixels, with device pixels at the given ratio.
QImage DrawBanner(double devicePixelRatio = 1.0);

// The same picture, drawn by DrawBanner when the program was built (make_stored_banner.cpp):
// the dialog shows it at the designed scale without drawing it at every start. The image
// refers to the program's own constant data.
QImage StoredBanner();

} // namespace corvane
