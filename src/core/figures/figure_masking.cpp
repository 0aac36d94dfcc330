#include "figure_masking.h"

#include "core/bank/bank_paths.h"
#include "core/bank/data_root.h"
#include "core/bank/number_text.h"
#include "figure_tables.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace corvane {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Read and write on an existing file only: "r+" neither creates nor truncates.
File OpenExisting(const std::filesystem::path& path) {
#ifdef _WIN32
    std::FILE* raw = _wfopen(path.c_str(), L"r+b");
#else
    std::FILE* raw = std::fopen(path.c_str(), "r+b");
#endif
    return File(raw, &std::fclose);
}

bool WriteStart(std::FILE* file, const FigureStartBytes& bytes) {
    return std::fseek(file, 0, SEEK_SET) == 0 &&
           std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
           std::fflush(file) == 0;
}

std::string ChosenName(const FigureTables& figures) {
    const auto entry = WholeNumber(figures.ChosenFigure);
    if (!entry || *entry < 0 || *entry >= static_cast<double>(kFigureTableCapacity) ||
        *entry != static_cast<double>(static_cast<std::size_t>(*entry))) {
        throw FigureError("There is no figure " + figures.ChosenFigure + ".");
    }
    const auto& names = figures.ChosenFigureKind == kQuestionFigureKind ? figures.QuestionFigures
                                                                        : figures.AnswerFigures;
    const std::string& name = names[static_cast<std::size_t>(*entry)];
    if (name.empty()) {
        throw FigureError("There is no figure " + figures.ChosenFigure + ".");
    }
    // Figure names are bare file names; anything else could reach outside the figure folder.
    if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) {
        throw FigureError("The figure name \"" + name + "\" is not allowed.");
    }
    return name;
}

} // namespace

UnmaskedFile UnmaskFigureFile(const DataRoot& root, const FigureTables& figures) {
    UnmaskedFile unmasked;
    unmasked.path = root.Native(bank_paths::FigureFile(ChosenName(figures)));
    unmasked.shownPath = unmasked.path.string();

    std::error_code error;
    if (!std::filesystem::is_regular_file(unmasked.path, error)) {
        throw FigureError("The figure file " + unmasked.shownPath + " was not found.");
    }
    File file = OpenExisting(unmasked.path);
    if (!file && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        throw FigureError("The figure file " + unmasked.shownPath +
                          " cannot be shown: it cannot be written, so it stays masked as stored.");
    }
    if (!file || std::fread(unmasked.stored.data(), 1, unmasked.stored.size(), file.get()) !=
                     unmasked.stored.size()) {
        throw FigureError(FigureNotShownMessage(unmasked.shownPath));
    }
    if (!WriteStart(file.get(), kJpegStart)) {
        WriteStart(file.get(), unmasked.stored);
        throw FigureError(FigureNotShownMessage(unmasked.shownPath));
    }
    if (std::fclose(file.release()) != 0) {
        MaskFigureFile(unmasked);
        throw FigureError(FigureNotShownMessage(unmasked.shownPath));
    }
    return unmasked;
}

bool MaskFigureFile(const UnmaskedFile& unmasked) {
    File file = OpenExisting(unmasked.path);
    if (!file || !WriteStart(file.get(), unmasked.stored)) {
        return false;
    }
    return std::fclose(file.release()) == 0;
}

std::string FigureNotShownMessage(const std::string& shownPath) {
    return "The figure file " + shownPath + " cannot be shown.";
}

} // namespace corvane
