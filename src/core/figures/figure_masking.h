#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane {

class DataRoot;
struct FigureTables;

// A figure that cannot be shown; what() is the short message for the candidate.
class FigureError : public std::runtime_error {
public:
    explicit FigureError(const std::string& message) : std::runtime_error(message) {}
};

using FigureStartBytes = std::array<unsigned char, 4>;
// The start of a JFIF picture: start-of-image and APP0 markers.
inline constexpr FigureStartBytes kJpegStart = {0xFF, 0xD8, 0xFF, 0xE0};
// How the bank stores those four bytes.
inline constexpr FigureStartBytes kMaskedStart = {'a', 'a', 'a', 'a'};

// The same four bytes as text, for code that works on whole file contents.
inline std::string_view AsText(const FigureStartBytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A figure file while its picture can be read.
struct UnmaskedFile {
    std::filesystem::path path;
    std::string shownPath;   // the path as messages name it: the file on this machine
    FigureStartBytes stored; // the first four bytes as the bank had them
};

// The chosen figure (entry ChosenFigure of QuestionFigures for ChosenFigureKind 1, of
// AnswerFigures otherwise): writes the JPEG start bytes over the file's first four bytes.
// The file must exist: it is opened for reading and writing, never created or truncated. A
// name with a path separator or "..", which would lead out of the figure folder, a missing
// file and a file shorter than four bytes are refused with FigureError and nothing is written.
UnmaskedFile UnmaskFigureFile(const DataRoot& root, const FigureTables& figures);

// Puts the stored bytes back (for a file in the bank's form, "aaaa"); false when the file
// could not be written.
bool MaskFigureFile(const UnmaskedFile& file);

// The message for a figure whose picture does not decode.
std::string FigureNotShownMessage(const std::string& shownPath);

// Unmasks the chosen figure for its lifetime and masks it again on every way out.
class UnmaskedFigure {
public:
    UnmaskedFigure(const DataRoot& root, const FigureTables& figures)
        : file_(UnmaskFigureFile(root, figures)) {}
    ~UnmaskedFigure() { MaskFigureFile(file_); }
    UnmaskedFigure(const UnmaskedFigure&) = delete;
    UnmaskedFigure& operator=(const UnmaskedFigure&) = delete;

    const UnmaskedFile& file() const { return file_; }

private:
    UnmaskedFile file_;
};

} // namespace corvane
