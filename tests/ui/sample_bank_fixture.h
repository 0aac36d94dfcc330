#pragma once

#include "core/program_state.h"
#include "tests/support/temp_bank.h"
#include "tests/ui/exam/exam_fixture.h"
#include "ui/exam/exam_window.h"
#include "ui/exam/finish_confirmation.h"
#include "ui/results/result_window.h"
#include "ui/selection/test_selection.h"
#include "ui/session.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace corvane::test {

// The program on a copy of the bundled sample bank (a test may change its files), with
// recording platform services, driven through its real windows from the test selection on.
class SampleBankFixture : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef CORVANE_SAMPLE_BANK
        GTEST_SKIP() << "this build has no sample bank";
#else
        bank.CopyFrom(CORVANE_SAMPLE_BANK);
#endif
    }

    // Chooses an area in the test-selection dialog (loading it when there is none).
    TestSelection& ChooseArea(const QString& area) {
        TestSelection& dialog = session.Get<TestSelection>() ? *session.Get<TestSelection>()
                                                             : session.Load<TestSelection>();
        dialog.areaList->setCurrentIndex(dialog.areaList->findText(area));
        dialog.OnAreaChosen();
        return dialog;
    }

    // Chooses the area and the test and confirms with OK: the exam window, if one opened.
    ExamWindow* Confirm(const QString& area, const QString& test) {
        TestSelection& dialog = ChooseArea(area);
        const auto tests = dialog.testList->findItems(test, Qt::MatchExactly);
        if (tests.size() != 1) {
            throw std::runtime_error("no such test in the sample bank: " + test.toStdString());
        }
        dialog.testList->setCurrentItem(tests.front());
        dialog.okButton->click();
        return session.Get<ExamWindow>();
    }

    ExamWindow& Choose(const QString& area, const QString& test) {
        ExamWindow* form = Confirm(area, test);
        if (!form) {
            throw std::runtime_error("no exam window for " + test.toStdString());
        }
        return *form;
    }

    // Answers question `position` in box `letter` ("a" to "d").
    void Answer(ExamWindow& form, int position, std::string_view letter) {
        form.OnNumberBoxClicked(position);
        const std::array<QPushButton*, 4> buttons = {form.answerButtons[0], form.answerButtons[1],
                                                     form.answerButtons[2], form.answerButtons[3]};
        buttons[static_cast<std::size_t>(AnswerBoxIndex(letter))]->click();
    }

    // "Finish", then "Get Result".
    ResultWindow& FinishAndGetResult(ExamWindow& form) {
        form.OnFinishClicked();
        if (!session.Get<FinishWithTimeLeft>()) {
            throw std::runtime_error("Finish asked for no confirmation");
        }
        session.Get<FinishWithTimeLeft>()->okButton->click();
        if (!session.Get<ResultWindow>()) {
            throw std::runtime_error("no result window");
        }
        return *session.Get<ResultWindow>();
    }

    ExamTables& exam() {
        return state->exam;
    }

    TempBank bank;
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    HookedPlatform platform;
    Session session{*state, platform, bank.root()};
};

} // namespace corvane::test
