#pragma once

#include "bank/data_root.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The texts and values of one bank question, plain (the writer scrambles them).
struct QuestionSource {
    std::string level = "Medium";
    std::string points = "1";
    std::string question;
    std::string answerA;
    std::string answerB;
    std::string answerC;
    std::string answerD; // empty: a three-answer question
    std::string correct = "a";
};

// Writes the files of a bank in the form the program reads, addressed by their Windows-form
// paths and created with their folders under the data root.
class BankWriter {
public:
    explicit BankWriter(DataRoot root) : root_(std::move(root)) {}

    const DataRoot& root() const { return root_; }

    void WriteFile(const std::string& windowsPath, std::string_view bytes) const;
    void WriteScrambled(const std::string& windowsPath, std::string_view plainText) const;
    // A plain text file of fields, one per line.
    void WriteFields(const std::string& windowsPath, const std::vector<std::string>& fields) const;

    // Level, points and the six scrambled text files of one question.
    void WriteQuestion(std::string_view setName, int bankNo, const QuestionSource& question) const;

    // A field as the field reader gives it back: quoted when it holds a comma, a line break or
    // leading blanks. A text with a double quote cannot be a field; it throws.
    static std::string Field(std::string_view text);

private:
    DataRoot root_;
};

} // namespace corvane
