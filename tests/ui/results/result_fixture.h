#pragma once

#include "tests/ui/exam/exam_fixture.h"
#include "ui/common/clickable_label.h"
#include "ui/results/result_window.h"

#include <string_view>

namespace corvane::test {

// A paper sat in the real exam window and marked by "Get Result": one fixture question per
// character of the answers, 'r' answered right, 'w' wrong, '-' left blank, 'a' to 'd' that box.
class ResultFixture : public ExamFixture {
protected:
    ResultWindow& SitAndMark(std::string_view answers) {
        WritePaper(static_cast<int>(answers.size()));
        ExamWindow& form = OpenAndStart();
        for (std::size_t i = 0; i < answers.size(); ++i) {
            if (answers[i] == '-') {
                continue;
            }
            form.OnNumberBoxClicked(static_cast<int>(i));
            const int shown = AnswerBoxIndex(exam().ShownCorrectLetter[i]);
            const int box = answers[i] == 'r'   ? shown
                            : answers[i] == 'w' ? (shown + 1) % 4
                                                : AnswerBoxIndex(std::string(1, answers[i]));
            std::array<QPushButton*, 4>{form.answerButtons[0], form.answerButtons[1],
                                        form.answerButtons[2],
                                        form.answerButtons[3]}[static_cast<std::size_t>(box)]
                ->click();
        }
        form.StopCountdownAndMark();
        if (!session.Get<ResultWindow>()) {
            throw std::runtime_error("the result window did not open");
        }
        return *session.Get<ResultWindow>();
    }

    // Area, comments and the two figure lists of bank question n of the fixture set.
    void WriteRefs(int n, std::vector<std::string> figures = {},
                   std::vector<std::string> answerFigures = {}) {
        bank.writer().WriteQuestionRefs(kSet, n,
                                        {"Area " + std::to_string(n),
                                         "Comments on " + std::to_string(n) + ", more",
                                         std::move(figures), std::move(answerFigures)});
    }

    // The texts of a column of the grid, rows 0..26.
    static std::vector<QString> Column(const std::array<ClickableLabel*, kRowsPerPage>& cells) {
        std::vector<QString> texts;
        for (const ClickableLabel* cell : cells) {
            texts.push_back(cell->text());
        }
        return texts;
    }
};

} // namespace corvane::test
