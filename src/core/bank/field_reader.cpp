/*
 * Holds a whole file in memory and hands out its fields in order, with pos_ marking the next
 * unread byte. ReadText is the only reader that moves pos_; ReadInt16 builds on it, and Line
 * recounts the line ends before pos_ for messages.
 */
#include "field_reader.h"

#include "bank_error.h"
#include "number_text.h"
#include "read_whole_file.h"

namespace corvane {

namespace {

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}
bool IsSeparator(char c) {
    return c == ',' || IsLineEnd(c);
}

} // namespace

FieldReader::FieldReader(std::string content, std::string path)
    : content_(std::move(content)), path_(std::move(path)) {}

FieldReader FieldReader::Open(const DataRoot& root, const std::string& windowsPath) {
    return FieldReader(ReadWholeFile(root, windowsPath), windowsPath);
}

std::string FieldReader::ReadText() {
    if (AtEnd()) {
        throw BankError("record cut short by the end of the file", path_);
    }
    while (pos_ < content_.size() && (content_[pos_] == ' ' || content_[pos_] == '\t')) {
        ++pos_;
    }
    std::string value;
    if (pos_ < content_.size() && content_[pos_] == '"') {
        // With no closing quote, the rest of the file becomes the value, SawUnclosedQuote turns
        // true, and no separator is consumed because none remains.
        const std::size_t close = content_.find('"', pos_ + 1);
        if (close == std::string::npos) {
            unclosedQuote_ = true;
            value = content_.substr(pos_ + 1);
            pos_ = content_.size();
            return value;
        }
        value = content_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
        // Text after the closing quote is dropped: "ab"x,1 reads as ab and leaves the next field
        // at 1.
        SkipToSeparator();
    } else {
        const std::size_t start = pos_;
        SkipToSeparator();
        value = content_.substr(start, pos_ - start);
    }
    ConsumeSeparator();
    return value;
}

int16_t FieldReader::ReadInt16() {
    const std::string text = ReadText();
    // A blank field reads as 0 before it reaches WholeNumber, which would refuse it.
    if (text.find_first_not_of(" \t") == std::string::npos) {
        return 0;
    }
    const auto number = WholeNumber(text);
    if (!number) {
        throw BankError("field \"" + text + "\" is not a number", path_);
    }
    const auto value = ToInt16(*number);
    if (!value) {
        throw BankError("field " + text + " lies outside -32768..32767", path_);
    }
    return *value;
}

std::size_t FieldReader::Line() const {
    std::size_t line = 1;
    for (std::size_t i = 0; i < pos_ && i < content_.size(); ++i) {
        // CR LF, LF and a lone CR each end a line.
        if (content_[i] == '\n' ||
            (content_[i] == '\r' && (i + 1 >= content_.size() || content_[i + 1] != '\n'))) {
            ++line;
        }
    }
    return line;
}

void FieldReader::SkipToSeparator() {
    while (pos_ < content_.size() && !IsSeparator(content_[pos_])) {
        ++pos_;
    }
}

void FieldReader::ConsumeSeparator() {
    if (pos_ >= content_.size()) {
        return;
    }
    // CR LF counts as one separator, so a Windows line end does not yield an extra empty field.
    if (content_[pos_] == '\r') {
        ++pos_;
        if (pos_ < content_.size() && content_[pos_] == '\n') {
            ++pos_;
        }
    } else {
        ++pos_;
    }
}

} // namespace corvane
