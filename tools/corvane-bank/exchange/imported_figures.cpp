#include "imported_figures.h"

#include "core/bank/code_page.h"
#include "core/bank/read_whole_file.h"
#include "tools/corvane-bank/source/source_validation.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <stdexcept>

namespace corvane::tool {

namespace {

// As large a picture as the figure window shows whole on a large screen.
constexpr int kMostFigureSide = 4096;

bool StartsWith(const std::string& bytes, std::string_view start) {
    return bytes.compare(0, start.size(), start) == 0;
}

bool IsSvg(const std::string& bytes) {
    const std::string head = bytes.substr(0, 1024);
    return head.find("<svg") != std::string::npos;
}

} // namespace

SourceFigure AsSourceFigure(const EmbeddedFile& file) {
    const std::string shown = file.name.toStdString();
    if (IsSvg(file.bytes)) {
        return {".svg", file.bytes};
    }
    QByteArray bytes = QByteArray::fromStdString(file.bytes);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!reader.canRead() || size.isEmpty()) {
        throw std::runtime_error("the embedded file " + shown + " is no picture");
    }
    if (size.width() > kMostFigureSide || size.height() > kMostFigureSide) {
        throw std::runtime_error("the picture " + shown + " is " + std::to_string(size.width()) +
                                 " x " + std::to_string(size.height()) +
                                 " pixels, more than " + std::to_string(kMostFigureSide) +
                                 " a side");
    }
    if (StartsWith(file.bytes, "\xFF\xD8\xFF")) {
        return {".jpg", file.bytes};
    }
    if (StartsWith(file.bytes, "\x89PNG\r\n\x1A\n")) {
        return {".png", file.bytes};
    }
    QImage image;
    if (!reader.read(&image)) {
        throw std::runtime_error("the picture " + shown + " cannot be read: " +
                                 reader.errorString().toStdString());
    }
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    return {".png", png.toStdString()};
}

FigureNamer::FigureNamer(const std::map<std::string, std::filesystem::path>& taken)
    : taken_(taken) {
    for (const auto& [name, file] : taken) {
        folded_.emplace(AsciiLower(name), std::string());
    }
}

std::string FigureNamer::Name(const EmbeddedFile& file, const SourceFigure& figure,
                              const std::string& fallback, bool& isNew) {
    const BankTextConversion own = Utf8ToBankText(QFileInfo(file.name).completeBaseName().toStdString());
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
        if (bytes.empty() && taken_.contains(name)) {
            try {
                bytes = ReadWholeNativeFile(taken_.at(name), name);
            } catch (const std::exception&) {
                // An unreadable figure is no match; the next name is tried.
            }
        }
        if (bytes == figure.bytes) {
            isNew = false;
            return name;
        }
        name = base + "-" + std::to_string(suffix);
    }
}

} // namespace corvane::tool
