#pragma once

#include <string>
#include <string_view>

namespace corvane::tool {

struct RenderedFigure {
    std::string jpeg;    // a JFIF picture, unmasked
    std::string problem; // empty, or why the SVG cannot be drawn
};

// Draws an SVG at its own pixel size on white and encodes it as JPEG. The same SVG always gives
// the same bytes: fixed quality, fixed resolution, no metadata. Text in the SVG is drawn with
// the machine's fonts, so other machines may give other bytes.
RenderedFigure RenderFigure(std::string_view svg);

} // namespace corvane::tool
