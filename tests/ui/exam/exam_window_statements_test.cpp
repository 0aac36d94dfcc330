#include "core/selection/question_pools.h"
#include "exam_fixture.h"
#include "tests/ui/bank_tool.h"
#include "tests/ui/screenshot.h"

#include <QPixmap>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <fstream>
#include <string>
#include <vector>

namespace corvane::test {
namespace {

// A test that links the fixture's statements question and its table question, the first two of
// the file, as the import numbers them.
constexpr const char* kBankYaml = R"(areas:
  - name: PPL Aeroplane
    tests:
      - name: PPL Meteorology
        label: MET1
        percent: {high: 50, medium: 50, low: 0}
        duration: "4"
        pass_mark: 75
        links:
          - set: Met
            numbers: [1, 2]
)";

using Lines = std::vector<std::string>;

struct ShownQuestion {
    int position; // on the paper, from 0
    Lines lines;
};

// The lines of the question pane, as the question on screen is split into them.
Lines PaneLines(const ExamWindow& form) {
    Lines lines;
    for (const QString& line : form.questionPane->toPlainText().split(QLatin1Char('\n'))) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

// The lines of the pane that the window draws wrapped on more than one line.
Lines WrappedLines(const ExamWindow& form) {
    Lines wrapped;
    for (QTextBlock block = form.questionPane->document()->begin(); block.isValid();
         block = block.next()) {
        if (block.layout() == nullptr || block.layout()->lineCount() != 1) {
            wrapped.push_back(block.text().toStdString());
        }
    }
    return wrapped;
}

// A Moodle export's statements question and table question, imported and built by the real
// corvane-bank, on the exam window: the statements keep their numbers and the table reads a row a
// line (docs/exam-window-statements.png).
class ExamWindowStatementsTest : public ExamFixture {};

TEST_F(ExamWindowStatementsTest, ImportedStatementsAreNumberedAndATableReadsARowALine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("source"));
    const BankToolRun import =
        RunBankTool({QStringLiteral("import"), QStringLiteral("moodle-xml"),
                     QStringLiteral(CORVANE_EXCHANGE_FIXTURES "/moodle_statements.xml"), source,
                     QStringLiteral("--set"), QString::fromLatin1(kSet)});
    ASSERT_EQ(import.exitCode, 0) << import.err;
    std::ofstream(source.toStdString() + "/bank.yaml", std::ios::binary) << kBankYaml;
    const BankToolRun build =
        RunBankTool({QStringLiteral("build"), source, dir.filePath(QStringLiteral("bank"))});
    ASSERT_EQ(build.exitCode, 0) << build.err;
    bank.CopyFrom(dir.filePath(QStringLiteral("bank")).toStdString());

    // The paper holds the test's linked questions in link order, each with the level and points
    // the bank gives it.
    BuildPools(state->composer, bank.root(), "PPL Aeroplane", kTestName);
    std::size_t at = 0;
    for (const QuestionPool* pool :
         {&state->composer.HighPool, &state->composer.MediumPool, &state->composer.LowPool}) {
        for (int k = 0; k < pool->count; ++k) {
            LayQuestion(exam(), at++, pool->entries[static_cast<std::size_t>(k)]);
        }
    }
    ASSERT_EQ(at, 2u);
    ASSERT_EQ(exam().QuestionBankNo[0], 1) << "the statements question is High, the table Medium";

    ExamWindow& form = OpenAndStart();
    const std::vector<ShownQuestion> shown = {
        {0,
         {"Which of the following statements are correct?",
          "1. Radiation fog forms on clear nights with light wind.",
          "2. Advection fog needs a calm wind.", "3. Radiation fog usually lifts after sunrise."}},
        {1,
         {"The table gives the reports of three stations.", "Station | Cloud | Base (ft)",
          "A | BKN | 800", "B | OVC | 400", "Which station has the lower cloud base?"}},
    };
    for (const ShownQuestion& question : shown) {
        form.OnNumberBoxClicked(question.position);
        form.grab(); // lays the pane's text out as it is drawn
        EXPECT_EQ(PaneLines(form), question.lines) << "question " << question.position + 1;
        EXPECT_EQ(WrappedLines(form), Lines()) << "question " << question.position + 1;
    }
    EXPECT_TRUE(platform.messages.empty());

    form.OnNumberBoxClicked(0);
    const QPixmap shot = form.grab();
    ASSERT_FALSE(shot.isNull());
    if (const QString path = ScreenshotPath(QStringLiteral("exam-window-statements.png"));
        !path.isEmpty()) {
        EXPECT_TRUE(shot.save(path, "PNG"));
    }
}

} // namespace
} // namespace corvane::test
