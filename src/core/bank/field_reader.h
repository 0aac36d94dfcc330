#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

class DataRoot;

// Sequential reading of the bank's plain text files, field by field:
// - fields are separated by commas or line ends (CR LF, LF or CR);
// - blanks before a field are skipped;
// - a field that begins with a double quote ends at the next double quote, and anything up to
//   the next comma or line end after it is skipped;
// - any other field runs up to the next comma or line end; an empty line is one empty field.
// Callers check AtEnd() before each record; a read at the end of the file is a reading failure,
// so a record that the end of the file cuts short throws BankError.
class FieldReader {
public:
    FieldReader(std::string content, std::string path);

    // Reads the whole file; throws BankError when it is missing or unreadable.
    static FieldReader Open(const DataRoot& root, const std::string& windowsPath);

    bool AtEnd() const { return pos_ >= content_.size(); }

    std::string ReadText();
    // A 16-bit whole number; an empty field reads as 0, anything that does not convert or
    // lies outside -32768..32767 is a reading failure.
    int16_t ReadInt16();

    // True once a quoted field has run to the end of the file without its closing quote.
    bool SawUnclosedQuote() const { return unclosedQuote_; }
    const std::string& path() const { return path_; }
    // The line, counted from 1, on which the next field begins (for messages about a file).
    std::size_t Line() const;

private:
    void SkipToSeparator();
    void ConsumeSeparator();

    std::string content_;
    std::string path_;
    std::size_t pos_ = 0;
    bool unclosedQuote_ = false;
};

} // namespace corvane
