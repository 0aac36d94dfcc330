#pragma once

#include "core/program_state.h"
#include "tests/support/temp_bank.h"
#include "tests/ui/exam/exam_fixture.h"
#include "ui/exam/dialog1.h"
#include "ui/exam/form1.h"
#include "ui/results/form2.h"
#include "ui/selection/dialog.h"
#include "ui/session.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace corvane::test {

// The program on a copy of the bundled sample bank (showing a figure writes to its file), with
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
    Dialog& ChooseArea(const QString& area) {
        Dialog& dialog = session.dialog() ? *session.dialog() : session.LoadDialog();
        dialog.Combo1->setCurrentIndex(dialog.Combo1->findText(area));
        dialog.Combo1_Click();
        return dialog;
    }

    // Chooses the area and the test and confirms with OK: the exam window, if one opened.
    Form1* Confirm(const QString& area, const QString& test) {
        Dialog& dialog = ChooseArea(area);
        const auto tests = dialog.List1->findItems(test, Qt::MatchExactly);
        if (tests.size() != 1) {
            throw std::runtime_error("no such test in the sample bank: " + test.toStdString());
        }
        dialog.List1->setCurrentItem(tests.front());
        dialog.OKButton->click();
        return session.form1();
    }

    Form1& Choose(const QString& area, const QString& test) {
        Form1* form = Confirm(area, test);
        if (!form) {
            throw std::runtime_error("no exam window for " + test.toStdString());
        }
        return *form;
    }

    // Answers question `position` in box `letter` ("a" to "d").
    void Answer(Form1& form, int position, std::string_view letter) {
        form.Text7_Click(position);
        const std::array<QPushButton*, 4> buttons = {form.Command1, form.Command2, form.Command3,
                                                     form.Command4};
        buttons[static_cast<std::size_t>(AnswerBoxIndex(letter))]->click();
    }

    // "Finish", then "Get Result".
    Form2& FinishAndGetResult(Form1& form) {
        form.Label17_Click();
        if (!session.dialog1()) {
            throw std::runtime_error("Finish asked for no confirmation");
        }
        session.dialog1()->OKButton->click();
        if (!session.form2()) {
            throw std::runtime_error("no result window");
        }
        return *session.form2();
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
