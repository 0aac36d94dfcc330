#include "bare_exam_window.h"
#include "core/bank/bank_paths.h"
#include "core/exam/shown_answers.h"
#include "core/figures/figure_masking.h"
#include "core/program_state.h"
#include "floor_ratio.h"
#include "tests/support/recording_platform.h"
#include "tests/support/temp_bank.h"
#include "ui/common/bank_text.h"
#include "ui/exam/exam_window.h"
#include "ui/figures/figure_window.h"
#include "ui/selection/test_selection.h"
#include "ui/session.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

// The clicks of the exam window that change most, each beside a bare window with the same
// controls making the same visible change (bare_exam_window.h), in the same run. A click is
// measured in CPU time until it is painted: the handler, then the event loop until every
// update is drawn into the window's backing store. The paper is the sample bank's full theory
// paper.
namespace corvane::bench {
namespace {

constexpr const char* kArea = "PPL Aeroplane";
constexpr const char* kTest = "PPL Full Theory Paper";
constexpr double kTarget = 2.0;
constexpr const char* kBare = "the bare window";

// Painted: every posted update drawn, every window closed in the click deleted.
void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The program on a copy of the sample bank, the paper started, the window shown.
class ExamBench {
public:
    ExamBench() {
        std::filesystem::copy(CORVANE_SAMPLE_BANK, bank.root().native(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        TestSelection& dialog = session.Load<TestSelection>();
        dialog.areaList->setCurrentIndex(dialog.areaList->findText(QString::fromLatin1(kArea)));
        dialog.OnAreaChosen();
        const auto tests = dialog.testList->findItems(QString::fromLatin1(kTest), Qt::MatchExactly);
        if (tests.size() != 1) {
            throw std::runtime_error("the sample bank has no test " + std::string(kTest));
        }
        dialog.testList->setCurrentItem(tests.front());
        dialog.okButton->click();
        form = session.Get<ExamWindow>();
        if (!form) {
            throw std::runtime_error("the exam window did not open");
        }
        form->OnStartClicked();
        while (questions < state->exam.QuestionText.size() &&
               !state->exam.QuestionText[questions].empty()) {
            ++questions;
        }
        FindFigure();
        Settle();
    }

    // The paper as the bare window shows it, unanswered.
    std::vector<BareQuestion> Paper() {
        std::vector<BareQuestion> paper;
        for (std::size_t i = 0; i < questions; ++i) {
            BareQuestion question;
            question.question = FromBankText(state->exam.QuestionText[i]);
            const AnswerBoxes shown = ShownAnswersAt(state->exam, i);
            for (std::size_t box = 0; box < shown.size(); ++box) {
                question.answers[box] = FromBankText(shown[box]);
            }
            question.figures = i == figureQuestion ? figureItems : QStringList();
            paper.push_back(question);
        }
        return paper;
    }

    test::TempBank bank;
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    test::RecordingPlatform platform;
    Session session{*state, platform, bank.root()};
    ExamWindow* form = nullptr;
    std::size_t questions = 0;
    std::size_t figureQuestion = 0;
    QStringList figureItems;
    // The first figure of figureQuestion, unmasked, for the bare window.
    QString figureFile;

private:
    void FindFigure() {
        for (std::size_t i = 0; i < questions; ++i) {
            form->OnNumberBoxClicked(static_cast<int>(i));
            if (form->figureList->count() > 0) {
                figureQuestion = i;
                for (int item = 0; item < form->figureList->count(); ++item) {
                    figureItems << form->figureList->itemText(item);
                }
                ChooseFigure(0);
                const FigureWindow* window = session.Get<FigureWindow>();
                if (!window) {
                    throw std::runtime_error("the first figure did not open");
                }
                const auto entry = static_cast<std::size_t>(std::stoi(state->figures.ChosenFigure));
                const std::string name = state->figures.QuestionFigures[entry];
                std::ifstream in(bank.Native(bank_paths::FigureFile(name)), std::ios::binary);
                std::string bytes((std::istreambuf_iterator<char>(in)), {});
                bytes.replace(0, kJpegStart.size(), AsText(kJpegStart));
                const auto bare = bank.root().native() / "bare-figure.jpg";
                std::ofstream(bare, std::ios::binary) << bytes;
                figureFile = QString::fromStdString(bare.string());
                CloseFigure();
                form->OnNumberBoxClicked(0);
                return;
            }
        }
        throw std::runtime_error("no question of the paper has a figure");
    }

public:
    void ChooseFigure(int index) {
        form->figureList->setCurrentIndex(index);
        emit form->figureList->activated(index);
    }
    void CloseFigure() {
        if (FigureWindow* window = session.Get<FigureWindow>()) {
            window->close();
        }
    }
};

// Made on first use and gone before the application is.
std::unique_ptr<ExamBench> examBench;
std::unique_ptr<BareExamWindow> bareWindow;

ExamBench& Exam() {
    if (!examBench) {
        examBench = std::make_unique<ExamBench>();
    }
    return *examBench;
}

BareExamWindow& Bare() {
    if (!bareWindow) {
        bareWindow = std::make_unique<BareExamWindow>(Exam().Paper());
        bareWindow->show();
        Settle();
    }
    return *bareWindow;
}

// Resident memory after the benchmark, and its growth over the clicks: a click keeps nothing.
void CountMemory(benchmark::State& state, long before) {
    const long after = ProcStatusKb(0, "VmRSS");
    state.counters["rss_kB"] = static_cast<double>(after);
    state.counters["growth_kB"] = static_cast<double>(after - before);
}

// The CPU time of the process so far: every thread's, Qt's own workers too.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A click of one window: what has to be done first, not measured (may be empty), and the
// click itself.
struct Click {
    std::function<void()> prepare;
    std::function<void()> click;
};

double Measure(const Click& click) {
    if (click.prepare) {
        click.prepare();
        Settle();
    }
    const double started = CpuSeconds();
    click.click();
    Settle();
    return CpuSeconds() - started;
}

// Each iteration clicks the exam window and the bare window, in turn first, each until it is
// painted: both meet the same load of a shared machine. The time reported is the exam
// window's CPU time, the bare window's is a counter, and the ratio is the median of the
// pairs' ratios.
void Paired(benchmark::State& state, const std::string& name, const Click& exam,
            const Click& bare) {
    const long before = ProcStatusKb(0, "VmRSS");
    std::vector<double> bareSeconds;
    bool examFirst = false;
    for (auto _ : state) {
        examFirst = !examFirst;
        double examTime = 0;
        double bareTime = 0;
        if (examFirst) {
            examTime = Measure(exam);
            bareTime = Measure(bare);
        } else {
            bareTime = Measure(bare);
            examTime = Measure(exam);
        }
        state.SetIterationTime(examTime);
        RecordPair(name, examTime, bareTime);
        bareSeconds.push_back(bareTime);
    }
    state.counters["bare_us"] = Median(bareSeconds) * 1e6;
    CountMemory(state, before);
}

// Both windows on the first question, painted.
void BothOnTheFirstQuestion(ExamBench& exam, BareExamWindow& bare) {
    exam.form->OnNumberBoxClicked(0);
    bare.MoveTo(0);
    Settle();
}

void Next(benchmark::State& state) {
    ExamBench& exam = Exam();
    BareExamWindow& bare = Bare();
    BothOnTheFirstQuestion(exam, bare);
    std::size_t position = 0;
    const auto examAtEnd = [&] {
        return static_cast<std::size_t>(exam.state->exam.CurrentQuestion) + 1 == exam.questions;
    };
    Paired(state, "ExamWindow/Next",
           {[&] {
                if (examAtEnd()) {
                    exam.form->OnNumberBoxClicked(0);
                }
            },
            [&] { exam.form->OnNextClicked(); }},
           {[&] {
                if (position + 1 == exam.questions) {
                    bare.MoveTo(position = 0);
                }
            },
            [&] { bare.MoveTo(++position); }});
}

// From box to box across the list: 37 on, round the paper.
std::size_t JumpFrom(std::size_t position, std::size_t questions) {
    return (position + 37) % questions;
}

void NumberBox(benchmark::State& state) {
    ExamBench& exam = Exam();
    BareExamWindow& bare = Bare();
    BothOnTheFirstQuestion(exam, bare);
    std::size_t position = 0;
    Paired(state, "ExamWindow/NumberBox",
           {{},
            [&] {
                const auto current = static_cast<std::size_t>(exam.state->exam.CurrentQuestion);
                exam.form->OnNumberBoxClicked(static_cast<int>(JumpFrom(current, exam.questions)));
            }},
           {{}, [&] { bare.MoveTo(position = JumpFrom(position, exam.questions)); }});
}

// "b)" on the first question: recorded, then cleared by the next click, and so on.
void Answer(benchmark::State& state) {
    ExamBench& exam = Exam();
    BareExamWindow& bare = Bare();
    BothOnTheFirstQuestion(exam, bare);
    Paired(state, "ExamWindow/Answer", {{}, [&] { exam.form->OnAnswerClicked(1); }},
           {{}, [&] { bare.Answer(1); }});
}

// The first figure of a question that has one, chosen in the list and closed again.
void Figure(benchmark::State& state) {
    ExamBench& exam = Exam();
    BareExamWindow& bare = Bare();
    exam.form->OnNumberBoxClicked(static_cast<int>(exam.figureQuestion));
    Settle();
    bool bareRead = true;
    Paired(state, "ExamWindow/Figure",
           {{},
            [&] {
                exam.ChooseFigure(0);
                Settle();
                exam.CloseFigure();
            }},
           {{}, [&] {
                QWidget* window = bare.OpenFigure(exam.figureFile);
                Settle();
                if (window) {
                    window->close();
                } else {
                    bareRead = false;
                }
            }});
    if (!exam.platform.messages.empty()) {
        state.SkipWithError(exam.platform.messages.back().c_str());
    } else if (!bareRead) {
        state.SkipWithError("the bare figure could not be read");
    }
}

BENCHMARK(Next)->Name("ExamWindow/Next")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(NumberBox)->Name("ExamWindow/NumberBox")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Answer)->Name("ExamWindow/Answer")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Figure)->Name("ExamWindow/Figure")->UseManualTime()->Unit(benchmark::kMicrosecond);
const bool registered = [] {
    for (const char* name :
         {"ExamWindow/Next", "ExamWindow/NumberBox", "ExamWindow/Answer", "ExamWindow/Figure"}) {
        AddFloorRatio(name, kTarget, kBare, Clock::Cpu);
    }
    AddClosingNote([] {
        return "resident memory of the benchmark process: " +
               std::to_string(ProcStatusKb(0, "VmRSS") / 1024) + " MB (peak " +
               std::to_string(ProcStatusKb(0, "VmHWM") / 1024) + " MB)";
    });
    AddTearDown([] {
        bareWindow.reset();
        examBench.reset();
    });
    return true;
}();

} // namespace
} // namespace corvane::bench
