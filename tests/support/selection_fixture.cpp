/*
 * Builds link lists and writes them into a bank through BankWriter. It writes TestData.txt as one
 * comma-separated line and QuestionLink.txt with one line per link. For each linked question it
 * writes either the level and points files or the full question.
 */
#include "selection_fixture.h"

#include "core/bank/bank_paths.h"

namespace corvane::test {

std::vector<Link> Links(const std::string& set, int first, int count, const std::string& level,
                        const std::string& points) {
    std::vector<Link> links;
    // Bank numbers run from first to first + count - 1: Links("M", 3, 2, ...) gives M 3 and M 4,
    // and a count of 0 or less gives none.
    for (int n = first; n < first + count; ++n) {
        links.push_back({set, n, level, points});
    }
    return links;
}

std::vector<Link> Join(std::vector<Link> a, const std::vector<Link>& b) {
    // The order is kept: a's links, then b's.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void WriteTestData(const BankWriter& writer, std::string_view area, std::string_view test,
                   const std::vector<std::string>& fields) {
    std::string content;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Each field goes through BankWriter::Field, with a comma before every field but the
        // first; the line ends in CRLF.
        content += (i ? "," : "") + BankWriter::Field(fields[i]);
    }
    writer.WriteFile(bank_paths::TestDataFile(area, test), content + "\r\n");
}

void WriteLinks(const BankWriter& writer, std::string_view area, std::string_view test,
                const std::vector<Link>& links, bool withTexts) {
    using bank_paths::QuestionFile;
    std::string content;
    for (const Link& link : links) {
        // Each link line is "1", the set as a field, the bank number and "0", ended by CRLF. A
        // question linked twice gives two lines and is written twice.
        content +=
            "1," + BankWriter::Field(link.set) + "," + std::to_string(link.bankNo) + ",0\r\n";
        if (withTexts) {
            QuestionSource question;
            question.level = link.level;
            question.points = link.points;
            question.question = "Question " + std::to_string(link.bankNo) + " of " + link.set;
            question.answerA = "Answer a";
            question.answerB = "Answer b";
            question.answerC = "Answer c";
            question.answerD = "Answer d";
            writer.WriteQuestion(link.set, link.bankNo, question);
        } else {
            // Without texts, only the level and points files are written, one field each.
            writer.WriteFields(
                bank_paths::QuestionFilePath(QuestionFile::Level, link.set, link.bankNo),
                {link.level});
            writer.WriteFields(
                bank_paths::QuestionFilePath(QuestionFile::Points, link.set, link.bankNo),
                {link.points});
        }
    }
    writer.WriteFile(bank_paths::QuestionLinkFile(area, test), content);
}

} // namespace corvane::test
