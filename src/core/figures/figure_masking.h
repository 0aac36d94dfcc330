#pragma once

#include <array>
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

// The bank's stored form of a JPEG: the mask in place of its first four bytes (a file shorter
// than that is left as it is).
std::string MaskFigureBytes(std::string jpeg);
// The JPEG a stored figure holds: the JPEG start in place of the mask. Bytes that do not
// start with the mask (a figure found unmasked) are the picture as they are.
std::string UnmaskFigureBytes(std::string stored);

// The picture of a figure, unmasked in memory, and its file as messages name it.
struct UnmaskedFigure {
    std::string jpeg;
    std::string shownPath; // the file on this machine
};

// The chosen figure (entry ChosenFigure of QuestionFigures for ChosenFigureKind 1, of
// AnswerFigures otherwise), read once and unmasked in memory. The file is only ever opened for
// reading, so a bank on a shared folder or read-only media is never changed. A missing file
// (and a name that is not plain, which names no file) and a file shorter than four bytes are
// refused with FigureError.
UnmaskedFigure UnmaskFigureFile(const DataRoot& root, const FigureTables& figures);

// The message for a figure whose picture does not decode.
std::string FigureNotShownMessage(const std::string& shownPath);

} // namespace corvane
