#pragma once

#include "core/bank/bank_rules.h"
#include "core/bank/data_root.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The texts and values of one bank question, plain (the writer scrambles them).
struct QuestionSource {
    std::string level = std::string(LevelName(Level::Medium));
    std::string points = "1";
    std::string question;
    std::string answerA;
    std::string answerB;
    std::string answerC;
    std::string answerD; // empty: a three-answer question
    std::string correct = std::string(AnswerLetter(0));

    bool operator==(const QuestionSource&) const = default;
};

// The six fields of a test's TestData.txt.
struct TestDefinition {
    std::string label;
    std::string highPercent = "40";
    std::string mediumPercent = "40";
    std::string lowPercent = "20";
    std::string durationCode = "1";
    int passMark = 75;

    bool operator==(const TestDefinition&) const = default;
};

// One record of a test's QuestionLink.txt (the two unused fields are written as 0).
struct QuestionLink {
    std::string setName;
    int bankNo = 0;

    bool operator==(const QuestionLink&) const = default;
};

// One record of History\Disabled.txt.
struct DisabledQuestion {
    int bankNo = 0;
    std::string setName;

    bool operator==(const DisabledQuestion&) const = default;
};

// The reference files of one question: Area.txt, Comments.txt and the two figure index files.
struct QuestionRefs {
    std::string area;
    std::string comments;
    std::vector<std::string> figures;       // at most eleven names, no folder, no ".jpg"
    std::vector<std::string> answerFigures; // the same

    bool operator==(const QuestionRefs&) const = default;
};

// Writes one whole file at a native path, with the folders it needs; throws when it cannot.
using FileSink = std::function<void(const std::filesystem::path& file, std::string_view bytes)>;

// Writes the files of a bank in the form the program reads, addressed by their Windows-form
// paths and created with their folders under the data root: through sink when one is given,
// straight to the disk otherwise.
class BankWriter {
public:
    explicit BankWriter(DataRoot root, FileSink sink = {})
        : root_(std::move(root)), sink_(std::move(sink)) {}

    const DataRoot& root() const { return root_; }

    void WriteFile(const std::string& windowsPath, std::string_view bytes) const;
    void WriteScrambled(const std::string& windowsPath, std::string_view plainText) const;
    // A plain text file of fields, one per line.
    void WriteFields(const std::string& windowsPath, const std::vector<std::string>& fields) const;

    // Level, points and the six scrambled text files of one question.
    void WriteQuestion(std::string_view setName, int bankNo, const QuestionSource& question) const;

    // The category lists: Primary.txt with the areas, and an area's file with its tests.
    void WritePrimaryList(const std::vector<std::string>& areas) const;
    void WriteCategoryFile(std::string_view area, const std::vector<std::string>& tests) const;
    void WriteTestDefinition(std::string_view area, std::string_view test,
                             const TestDefinition& definition) const;
    void WriteQuestionLinks(std::string_view area, std::string_view test,
                            const std::vector<QuestionLink>& links) const;
    void WriteDisabledList(const std::vector<DisabledQuestion>& disabled) const;

    void WriteQuestionRefs(std::string_view setName, int bankNo, const QuestionRefs& refs) const;
    // Always eleven fields, one a line; more than eleven names throws.
    void WriteFigureIndex(const std::string& windowsPath,
                          const std::vector<std::string>& names) const;
    // A JFIF picture stored masked under FigFiles; a picture that does not begin with the JFIF
    // start bytes would not survive unmasking, so it throws.
    void WriteMaskedFigure(std::string_view figureName, std::string_view jpeg) const;

    // A field as the field reader gives it back: quoted when it holds a comma, a line break or
    // leading blanks. A text with a double quote cannot be a field; it throws.
    static std::string Field(std::string_view text);

private:
    DataRoot root_;
    FileSink sink_;
};

} // namespace corvane
