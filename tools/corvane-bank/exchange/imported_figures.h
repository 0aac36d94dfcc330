#pragma once

#include "tools/corvane-bank/exchange/exchange_question.h"

#include <filesystem>
#include <map>
#include <string>

// The pictures an exchange file embeds, as figures of a bank source: files the source's figures/
// folder can hold, under names no other figure there has.
namespace corvane::tool {

// A picture ready for figures/<name><extension>.
struct SourceFigure {
    std::string extension; // ".jpg", ".png" or ".svg"
    std::string bytes;
};

// A figure with the name it has in the source.
struct NamedFigure {
    std::string name; // bank text
    SourceFigure figure;
};

// JPEG, PNG and SVG are kept as they are; any other picture Qt reads (GIF, BMP ...) becomes
// PNG. Throws std::runtime_error with the reason in words when build could not make a figure of
// it: no picture, or one too large to show.
SourceFigure AsSourceFigure(const EmbeddedFile& file);

// Names figures as they arrive: the embedded file's own name ("chart extract.png" gives
// "chart extract") where it is a good figure name and not taken, the fallback otherwise, with
// "-2", "-3" ... added until it is free. The same picture arriving twice gets one name.
class FigureNamer {
public:
    // taken: the figures the source has already, by name and file.
    explicit FigureNamer(const std::map<std::string, std::filesystem::path>& taken);

    // The figure's name, in bank text; isNew is false when the same picture is there already.
    std::string Name(const EmbeddedFile& file, const SourceFigure& figure,
                     const std::string& fallback, bool& isNew);

private:
    std::map<std::string, std::string> folded_; // lower-case name -> bytes ("" when unread)
    const std::map<std::string, std::filesystem::path>& taken_;
};

} // namespace corvane::tool
