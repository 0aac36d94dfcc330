#pragma once

#include <QImage>

namespace corvane {

inline constexpr int kBannerWidth = 367;
inline constexpr int kBannerHeight = 280;

// The banner of the test-selection dialog, drawn here rather than shipped as a picture: a dawn
// sky over a runway, a light aircraft climbing away and the product's name.
QImage DrawBanner();

} // namespace corvane
