#pragma once

// What the three importers' fuzz targets share: the input is one file of the format, read as
// corvane-bank import reads it, every question mapped onto a bank question and every picture
// checked. A file that is no readable file of its format must come back as ExchangeFormatError.
#include "tools/corvane-bank/exchange/import_mapping.h"
#include "tools/corvane-bank/exchange/imported_figures.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace corvane::fuzz {

inline void FuzzImport(tool::ExchangeFile (*read)(std::string_view), const uint8_t* data,
                       size_t size) {
    // Texts are read with Qt's HTML reader, which needs a QGuiApplication.
    static int argc = 1;
    static char name[] = "exchange_fuzz";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    (void)offscreen;

    tool::ExchangeFile file;
    try {
        file = read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const tool::ExchangeFormatError&) {
        return;
    }
    tool::ImportChoices choices;
    choices.area = QStringLiteral("Area");
    for (const tool::ExchangeQuestion& question : file.questions) {
        const auto mapped = tool::MapQuestion(question, choices);
        if (const auto* imported = std::get_if<tool::ImportedQuestion>(&mapped)) {
            for (const tool::EmbeddedFile& picture : imported->figures) {
                try {
                    tool::AsSourceFigure(picture);
                } catch (const std::runtime_error&) {
                    // A picture the bank cannot hold is refused with its reason.
                }
            }
        }
    }
}

} // namespace corvane::fuzz
