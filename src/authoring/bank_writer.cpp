#include "bank_writer.h"

#include "bank/bank_paths.h"
#include "bank/descramble_text.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace corvane {

void BankWriter::WriteFile(const std::string& windowsPath, std::string_view bytes) const {
    const std::filesystem::path path = root_.Native(windowsPath);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void BankWriter::WriteScrambled(const std::string& windowsPath, std::string_view plainText) const {
    std::string text(plainText);
    DescrambleText(text);
    WriteFile(windowsPath, text);
}

void BankWriter::WriteFields(const std::string& windowsPath,
                             const std::vector<std::string>& fields) const {
    std::string content;
    for (const std::string& field : fields) {
        content += Field(field);
        content += "\r\n";
    }
    WriteFile(windowsPath, content);
}

void BankWriter::WriteQuestion(std::string_view setName, int bankNo,
                               const QuestionSource& question) const {
    using bank_paths::QuestionFile;
    using bank_paths::QuestionFilePath;
    WriteFields(QuestionFilePath(QuestionFile::Level, setName, bankNo), {question.level});
    WriteFields(QuestionFilePath(QuestionFile::Points, setName, bankNo), {question.points});
    WriteScrambled(QuestionFilePath(QuestionFile::Question, setName, bankNo), question.question);
    WriteScrambled(QuestionFilePath(QuestionFile::AnswerA, setName, bankNo), question.answerA);
    WriteScrambled(QuestionFilePath(QuestionFile::AnswerB, setName, bankNo), question.answerB);
    WriteScrambled(QuestionFilePath(QuestionFile::AnswerC, setName, bankNo), question.answerC);
    WriteScrambled(QuestionFilePath(QuestionFile::AnswerD, setName, bankNo), question.answerD);
    WriteScrambled(QuestionFilePath(QuestionFile::Correct, setName, bankNo), question.correct);
}

std::string BankWriter::Field(std::string_view text) {
    if (text.find('"') != std::string_view::npos) {
        throw std::invalid_argument("a field cannot hold a double quote: " + std::string(text));
    }
    const bool needsQuotes = text.find_first_of(",\r\n") != std::string_view::npos ||
                             (!text.empty() && (text.front() == ' ' || text.front() == '\t'));
    return needsQuotes ? "\"" + std::string(text) + "\"" : std::string(text);
}

} // namespace corvane
