/*
 * Prepares the pictures an exchange file embeds as source figures and gives each a free name.
 * AsSourceFigure keeps JPEG, PNG and SVG bytes, re-encodes anything else Qt can load as PNG, then
 * lets RenderFigure judge the result. FigureNamer, built from the figures already on disk, is
 * asked for one name per figure and remembers every name it gave, comparing names without letter
 * case.
 */
#include "tools/corvane-bank/exchange/imported_figures.h"

#include "core/bank/code_page.h"
#include "core/bank/read_whole_file.h"
#include "tools/corvane-bank/source/render_figure.h"
#include "tools/corvane-bank/source/source_validation.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <stdexcept>

namespace corvane::tool {

namespace {

bool StartsWith(const std::string& bytes, std::string_view start) {
    return bytes.compare(0, start.size(), start) == 0;
}

// Kept as they are: the picture types a source's figures/ holds.
std::string KeptExtension(const std::string& bytes) {
    // The JPEG start-of-image marker and the PNG signature are matched at byte 0; SVG is
    // recognised only by "<svg" within the first 1024 bytes.
    if (StartsWith(bytes, "\xFF\xD8\xFF")) {
        return ".jpg";
    }
    if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) {
        return ".png";
    }
    return bytes.substr(0, 1024).find("<svg") != std::string::npos ? ".svg" : "";
}

} // namespace

SourceFigure AsSourceFigure(const EmbeddedFile& file) {
    const std::string shown = "the picture " + file.name.toStdString();
    SourceFigure figure{KeptExtension(file.bytes), file.bytes};
    if (figure.extension.empty()) {
        QImage image;
        if (!image.loadFromData(QByteArray::fromStdString(file.bytes))) {
            throw std::runtime_error(shown + " is no picture Qt reads");
        }
        QByteArray png;
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        image.save(&out, "PNG");
        figure = {".png", png.toStdString()};
    }
    // What build will make of it: a picture that reads and is not too large to show.
    const RenderedFigure rendered = RenderFigure(figure.bytes, figure.extension);
    if (!rendered.problem.empty()) {
        throw std::runtime_error(shown + ": " + rendered.problem);
    }
    return figure;
}

// taken_ is a reference, so the map passed in must outlive the namer; names on disk start with
// empty bytes and are read only when a clash needs them.
FigureNamer::FigureNamer(const std::map<std::string, std::filesystem::path>& taken)
    : taken_(taken) {
    for (const auto& [name, file] : taken) {
        folded_.emplace(AsciiLower(name), std::string());
    }
}

std::string FigureNamer::Name(const EmbeddedFile& file, const SourceFigure& figure,
                              const std::string& fallback, bool& isNew) {
    const BankTextConversion own =
        Utf8ToBankText(QFileInfo(file.name).completeBaseName().toStdString());
    const std::string base =
        own.problem.empty() && NameProblem(own.text).empty() ? own.text : fallback;
    std::string name = base;
    for (int suffix = 2;; ++suffix) {
        const auto known = folded_.find(AsciiLower(name));
        if (known == folded_.end()) {
            folded_.emplace(AsciiLower(name), figure.bytes);
            isNew = true;
            return name;
        }
        std::string& bytes = known->second;
        // An existing file is looked up by the exact name tried, and once read its bytes stay in
        // folded_ for later comparisons.
        if (bytes.empty() && taken_.contains(name)) {
            try {
                bytes = ReadWholeNativeFile(taken_.at(name), name);
            } catch (const std::exception&) {
                // An unreadable figure is no match; the next name is tried.
            }
        }
        // Equal bytes mean the same picture and its name is reused; otherwise "chart" holding
        // other bytes leads to "chart-2", then "chart-3".
        if (bytes == figure.bytes) {
            isNew = false;
            return name;
        }
        name = base + "-" + std::to_string(suffix);
    }
}

} // namespace corvane::tool
