/*
 * Converts figure data between its stored form, whose first bytes are masked, and plain JPEG. It
 * also loads the figure chosen in FigureTables. UnmaskFigureFile turns ChosenFigure into a name
 * from the question or answer table, builds the figure file path and reads the file whole. It then
 * restores the JPEG start. Every failure on that path becomes a FigureError whose text is a
 * message for the user.
 */
#include "figure_masking.h"

#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/bank/data_root.h"
#include "core/bank/number_text.h"
#include "core/bank/read_whole_file.h"
#include "figure_tables.h"

namespace corvane {

namespace {

std::string ChosenName(const FigureTables& figures) {
    const auto entry = WholeNumber(figures.ChosenFigure);
    // ChosenFigure must be a whole number inside the table. "3" picks entry 3. A negative value, a
    // value at or beyond the capacity, or one with a fraction fails the last test and is refused.
    if (!entry || *entry < 0 || *entry >= static_cast<double>(kFigureTableCapacity) ||
        *entry != static_cast<double>(static_cast<std::size_t>(*entry))) {
        throw FigureError("There is no figure " + figures.ChosenFigure + ".");
    }
    // kQuestionFigureKind selects the question figures; any other kind reads the answer figures.
    const auto& names = figures.ChosenFigureKind == kQuestionFigureKind ? figures.QuestionFigures
                                                                        : figures.AnswerFigures;
    const std::string& name = names[static_cast<std::size_t>(*entry)];
    if (name.empty()) {
        throw FigureError("There is no figure " + figures.ChosenFigure + ".");
    }
    return name;
}

std::string NotFoundMessage(const std::string& shownPath) {
    return "The figure file " + shownPath + " was not found.";
}

} // namespace

std::string MaskFigureBytes(std::string jpeg) {
    // Data shorter than the mask is returned unchanged.
    if (jpeg.size() >= kMaskedStart.size()) {
        jpeg.replace(0, kMaskedStart.size(), AsText(kMaskedStart));
    }
    return jpeg;
}

std::string UnmaskFigureBytes(std::string stored) {
    if (std::string_view(stored).substr(0, kMaskedStart.size()) == AsText(kMaskedStart)) {
        // The front is rewritten only when it carries the mask. Anything else is returned
        // unchanged.
        stored.replace(0, kJpegStart.size(), AsText(kJpegStart));
    }
    return stored;
}

UnmaskedFigure UnmaskFigureFile(const DataRoot& root, const FigureTables& figures) {
    const std::string name = ChosenName(figures);
    std::string path;
    try {
        path = bank_paths::FigureFile(name);
    } catch (const BankError&) {
        // Not a plain name: no file of the figure folder has it.
        throw FigureError(NotFoundMessage("\"" + name + "\""));
    }
    UnmaskedFigure figure;
    // Messages show this native path rather than the bank path.
    figure.shownPath = root.Native(path).string();
    std::string stored;
    try {
        stored = ReadWholeNativeFile(root.Native(path), figure.shownPath);
    } catch (const BankError& error) {
        // Only a BankError whose text starts with "file not found" becomes the not-found message.
        // A file that is too large, cannot be opened or cannot be read is reported as not shown.
        throw FigureError(std::string_view(error.what()).starts_with("file not found")
                              ? NotFoundMessage(figure.shownPath)
                              : FigureNotShownMessage(figure.shownPath));
    }
    // A file shorter than the mask cannot hold a masked figure, so it is refused here.
    if (stored.size() < kMaskedStart.size()) {
        throw FigureError(FigureNotShownMessage(figure.shownPath));
    }
    figure.jpeg = UnmaskFigureBytes(std::move(stored));
    return figure;
}

std::string FigureNotShownMessage(const std::string& shownPath) {
    return "The figure file " + shownPath + " cannot be shown.";
}

} // namespace corvane
