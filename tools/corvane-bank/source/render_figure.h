#pragma once

#include <array>
#include <string>
#include <string_view>

namespace corvane::tool {

// The file types a source figure may have, as figures/<name><extension> (compared in lower
// case, so a camera's ".JPG" counts).
inline constexpr std::array<std::string_view, 4> kFigureExtensions = {".jpg", ".jpeg", ".png",
                                                                      ".svg"};

// The figure window shows a picture at its own size, unscaled: a side above this would not fit
// any common screen (4K is 3840 x 2160) and takes 64 MB to show at 4096 x 4096. An A4 scan at
// 300 dots per inch (2480 x 3508) fits.
inline constexpr int kLargestFigureSide = 4096;

// Empty, or why a picture of this size is too large to show.
std::string FigureSizeProblem(int width, int height);

struct RenderedFigure {
    std::string jpeg;    // a JFIF picture, unmasked
    std::string problem; // empty, or why the file cannot become a figure
};

// A source figure file as the JFIF picture the bank stores, by its extension (one of
// kFigureExtensions, any case). A JFIF JPEG is kept byte for byte; a JPEG of another kind
// (Exif, as cameras write) is encoded again, because the bank's masking restores the JFIF start
// bytes; a PNG is laid on white and an SVG drawn on white at its own pixel size, both encoded as
// JPEG. The same file always gives the same bytes: fixed quality, fixed resolution, no
// metadata. Text in an SVG is drawn with the machine's fonts, so other machines may give other
// bytes.
RenderedFigure RenderFigure(std::string_view bytes, std::string_view extension);

} // namespace corvane::tool
