/*
 * Gives each TempBank its own empty folder under the system temp directory, named from the process
 * id and a counter. The BankWriter works inside that folder, and the folder is removed with the
 * TempBank.
 */
#include "temp_bank.h"

#include <atomic>
#include <unistd.h>

namespace corvane::test {

namespace {

std::filesystem::path FreshFolder() {
    // The pid keeps parallel test processes apart; the atomic counter keeps banks of one process
    // apart, even when several threads create them.
    static std::atomic<int> counter{0};
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("corvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A folder left over with the same name from an earlier process with the same pid is cleared
    // first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

QuestionSource Question(const std::string& tag, std::string d = "D") {
    QuestionSource q;
    q.question = "Question " + tag;
    q.answerA = tag + " a";
    q.answerB = tag + " b";
    q.answerC = tag + " c";
    // An empty d leaves answer D empty, which gives a question of three answers.
    q.answerD = d.empty() ? "" : tag + " " + d;
    q.correct = "b";
    return q;
}

} // namespace

void WriteTextLoaderQuestions(const BankWriter& writer) {
    writer.WriteQuestion("Met", 1, Question("one"));
    writer.WriteQuestion("Met", 7, Question("seven", ""));
    QuestionSource twoLines = Question("law");
    twoLines.question = "First line\r\nsecond line \xB0";
    writer.WriteQuestion("Air Law", 3, twoLines);
}

TempBank::TempBank() : writer_(DataRoot(FreshFolder())) {}

void TempBank::CopyFrom(const std::filesystem::path& bank) const {
    std::filesystem::copy(bank, root().native(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

TempBank::~TempBank() {
    std::error_code ignored;
    // Removal errors go into ignored, so the destructor never throws.
    std::filesystem::remove_all(root().native(), ignored);
}

} // namespace corvane::test
