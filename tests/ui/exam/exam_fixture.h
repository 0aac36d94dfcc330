#pragma once

#include "core/bank/bank_paths.h"
#include "core/bank/bank_rules.h"
#include "core/program_state.h"
#include "core/selection/selection_tables.h"
#include "tests/support/recording_platform.h"
#include "tests/support/temp_bank.h"
#include "ui/exam/exam_window.h"
#include "ui/selection/test_selection.h"
#include "ui/session.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::test {

// Records like RecordingPlatform and can act while a message is "open".
class HookedPlatform : public RecordingPlatform {
public:
    void Message(const std::string& text) override {
        RecordingPlatform::Message(text);
        if (onMessage) {
            onMessage(text);
        }
    }
    std::function<void(const std::string&)> onMessage;
};

// Question n of the fixture set, four answers unless d is empty.
inline QuestionSource FixtureQuestion(int n, std::string points = "1", std::string d = "D") {
    QuestionSource q;
    const std::string tag = std::to_string(n);
    q.points = std::move(points);
    q.question = "Question " + tag;
    q.answerA = "A" + tag;
    q.answerB = "B" + tag;
    q.answerC = "C" + tag;
    q.answerD = d.empty() ? "" : d + tag;
    q.correct = std::string(AnswerLetter(0)); // a) is right
    return q;
}

// Questions 1 to count of the fixture set, of `points` each.
inline std::vector<QuestionSource> FixtureQuestions(int count, const std::string& points = "1") {
    std::vector<QuestionSource> questions;
    for (int n = 1; n <= count; ++n) {
        questions.push_back(FixtureQuestion(n, points));
    }
    return questions;
}

// Lays a question of the bank into place `at` of the paper tables, as the composer would.
inline void LayQuestion(ExamTables& exam, std::size_t at, const PoolEntry& entry) {
    exam.QuestionLevel[at] = entry.Level;
    exam.QuestionPoints[at] = entry.Points;
    exam.QuestionSetName[at] = entry.SetName;
    exam.QuestionBankNo[at] = entry.BankNo;
}

// Writes the questions as bank numbers 1..n of the fixture set and lays them out in order in the
// paper tables.
inline void LayFixturePaper(const TempBank& bank, ExamTables& exam, std::string_view set,
                            const std::vector<QuestionSource>& questions) {
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const int bankNo = static_cast<int>(i) + 1;
        bank.writer().WriteQuestion(set, bankNo, questions[i]);
        LayQuestion(exam, i,
                    {questions[i].level, questions[i].points, std::string(set),
                     static_cast<int16_t>(bankNo)});
    }
}

// A paper on a fixture bank, laid into the paper tables as the composer would, and the session
// that opens the exam window on it.
class ExamFixture : public ::testing::Test {
protected:
    // The test-selection dialog loads first and reads the subject areas.
    ExamFixture() { bank.writer().WriteFields(bank_paths::PrimaryList(), {"PPL Aeroplane"}); }

    static constexpr const char* kSet = "Met";
    static constexpr const char* kTestName = "PPL Meteorology";

    void WritePaper(const std::vector<QuestionSource>& questions) {
        LayFixturePaper(bank, state->exam, kSet, questions);
    }

    void WritePaper(int count, const std::string& points = "1") {
        WritePaper(FixtureQuestions(count, points));
    }

    // The composer's hand-over; the exam window, or a failure when the paper was refused.
    ExamWindow& Open() {
        session.Load<TestSelection>();
        session.OpenExamWindow(kTestName);
        ExamWindow* form = session.Get<ExamWindow>();
        if (!form) {
            throw std::runtime_error("the exam window did not open");
        }
        return *form;
    }

    ExamWindow& OpenAndStart() {
        ExamWindow& form = Open();
        form.OnStartClicked();
        return form;
    }

    ExamTables& exam() { return state->exam; }

    TempBank bank;
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    HookedPlatform platform;
    Session session{*state, platform, bank.root()};
};

} // namespace corvane::test
