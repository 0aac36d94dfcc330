/*
 * Writes question-bank files in the layout the program reads, each addressed by its Windows-form
 * path from bank_paths and mapped to a native path under the data root. Every writer ends in
 * WriteFile, which hands the bytes to the sink when there is one and otherwise creates the folders
 * and writes the file. WriteFields joins fields, each quoted as needed by Field, into CRLF-ended
 * lines. WriteScrambled stores text in its scrambled form. The other methods build one file each
 * from the source structs.
 */
#include "bank_writer.h"

#include "core/bank/bank_paths.h"
#include "core/bank/descramble_text.h"
#include "core/figures/figure_masking.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace corvane {

void BankWriter::WriteFile(const std::string& windowsPath, std::string_view bytes) const {
    // A path holding a name that is not plain has already thrown BankError in bank_paths, before
    // anything is written.
    const std::filesystem::path path = root_.Native(windowsPath);
    // With a sink nothing touches the disk, not even the folders.
    if (sink_) {
        sink_(path, bytes);
        return;
    }
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // close flushes the buffer, so a write failure shows in the stream state only after this call
    // and is checked next.
    out.close(); // a small file is written out only here, and may fail here
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void BankWriter::WriteScrambled(const std::string& windowsPath, std::string_view plainText) const {
    std::string text(plainText);
    // DescrambleText works in place, so the plain text is copied first; the same call turns it
    // into the stored form.
    DescrambleText(text);
    WriteFile(windowsPath, text);
}

void BankWriter::WriteFields(const std::string& windowsPath,
                             const std::vector<std::string>& fields) const {
    std::string content;
    for (const std::string& field : fields) {
        // Every field, the last one included, ends with CRLF: {"High"} gives "High\r\n", and an
        // empty list gives an empty file.
        content += Field(field);
        content += "\r\n";
    }
    WriteFile(windowsPath, content);
}

void BankWriter::WriteQuestion(std::string_view setName, int bankNo,
                               const QuestionSource& question) const {
    using bank_paths::QuestionFile;
    using bank_paths::QuestionFilePath;
    // The bank number is passed unchanged and QuestionFilePath subtracts one: set S, bank 1 writes
    // C:\Corvane\QuestionSet\S\Level\Level0.txt.
    WriteFields(QuestionFilePath(QuestionFile::Level, setName, bankNo), {question.level});
    WriteFields(QuestionFilePath(QuestionFile::Points, setName, bankNo), {question.points});
    WriteScrambled(QuestionFilePath(QuestionFile::Question, setName, bankNo), question.question);
    WriteScrambled(QuestionFilePath(QuestionFile::AnswerA, setName, bankNo), question.answerA);
    WriteScrambled(QuestionFilePath(QuestionFile::AnswerB, setName, bankNo), question.answerB);
    WriteScrambled(QuestionFilePath(QuestionFile::AnswerC, setName, bankNo), question.answerC);
    WriteScrambled(QuestionFilePath(QuestionFile::AnswerD, setName, bankNo), question.answerD);
    // The correct letter is stored scrambled, like the texts.
    WriteScrambled(QuestionFilePath(QuestionFile::Correct, setName, bankNo), question.correct);
}

void BankWriter::WritePrimaryList(const std::vector<std::string>& areas) const {
    WriteFields(bank_paths::PrimaryList(), areas);
}

void BankWriter::WriteCategoryFile(std::string_view area,
                                   const std::vector<std::string>& tests) const {
    WriteFields(bank_paths::CategoryFile(area), tests);
}

void BankWriter::WriteTestDefinition(std::string_view area, std::string_view test,
                                     const TestDefinition& definition) const {
    // The six fields in file order; the pass mark is the only number and is written in decimal, so
    // 75 gives "75".
    WriteFields(bank_paths::TestDataFile(area, test),
                {definition.label, definition.highPercent, definition.mediumPercent,
                 definition.lowPercent, definition.durationCode,
                 std::to_string(definition.passMark)});
}

void BankWriter::WriteQuestionLinks(std::string_view area, std::string_view test,
                                    const std::vector<QuestionLink>& links) const {
    std::string content;
    for (const QuestionLink& link : links) {
        // For set S and bank 12 the record is "0,S,12,0\r\n". The set name is quoted when it needs
        // it; the number never is.
        content += "0," + Field(link.setName) + "," + std::to_string(link.bankNo) + ",0\r\n";
    }
    WriteFile(bank_paths::QuestionLinkFile(area, test), content);
}

void BankWriter::WriteDisabledList(const std::vector<DisabledQuestion>& disabled) const {
    std::string content;
    for (const DisabledQuestion& question : disabled) {
        // A disabled record puts the bank number before the set name, the reverse of a link
        // record.
        content += std::to_string(question.bankNo) + "," + Field(question.setName) + "\r\n";
    }
    WriteFile(bank_paths::DisabledList(), content);
}

void BankWriter::WriteQuestionRefs(std::string_view setName, int bankNo,
                                   const QuestionRefs& refs) const {
    using bank_paths::RefsFile;
    // The four reference files sit in Refs\<set>Ref\Q<bank number>, with the bank number itself,
    // not less one.
    WriteFields(RefsFile(setName, bankNo, "Area.txt"), {refs.area});
    WriteFields(RefsFile(setName, bankNo, "Comments.txt"), {refs.comments});
    WriteFigureIndex(RefsFile(setName, bankNo, "FigArray.txt"), refs.figures);
    WriteFigureIndex(RefsFile(setName, bankNo, "AnsFigArray.txt"), refs.answerFigures);
}

void BankWriter::WriteFigureIndex(const std::string& windowsPath,
                                  const std::vector<std::string>& names) const {
    constexpr auto kFields = static_cast<std::size_t>(kFigureIndexFields);
    if (names.size() > kFields) {
        throw std::invalid_argument("a figure index holds at most eleven names: " + windowsPath);
    }
    std::vector<std::string> fields = names;
    // Padding with empty fields keeps the file at eleven lines: two names give two name lines and
    // nine lines holding only CRLF.
    fields.resize(kFields);
    WriteFields(windowsPath, fields);
}

void BankWriter::WriteMaskedFigure(std::string_view figureName, std::string_view jpeg) const {
    // An input shorter than kJpegStart gets a shorter substr, so it fails the comparison as well.
    if (jpeg.substr(0, kJpegStart.size()) != AsText(kJpegStart)) {
        throw std::invalid_argument("not a JFIF picture: " + std::string(figureName));
    }
    WriteFile(bank_paths::FigureFile(figureName), MaskFigureBytes(std::string(jpeg)));
}

std::string BankWriter::Field(std::string_view text) {
    // Field has no escape for a double quote, so such a text is refused with invalid_argument.
    if (text.find('"') != std::string_view::npos) {
        throw std::invalid_argument("a field cannot hold a double quote: " + std::string(text));
    }
    // "a, b" becomes "\"a, b\"" and " x" becomes "\" x\"". A trailing blank, as in "x ", is left
    // unquoted.
    const bool needsQuotes = text.find_first_of(",\r\n") != std::string_view::npos ||
                             (!text.empty() && (text.front() == ' ' || text.front() == '\t'));
    return needsQuotes ? "\"" + std::string(text) + "\"" : std::string(text);
}

} // namespace corvane
