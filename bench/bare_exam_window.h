#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace corvane::bench {

// What the exam window shows of one question.
struct BareQuestion {
    QString question;
    std::array<QString, 4> answers;
    QStringList figures;
};

// The exam window's controls as plain Qt widgets: the same classes, rectangles, fonts, texts
// and colours, coloured through palettes, and each action making only the changes that show.
// The floor of the interaction benchmarks: what Qt itself costs for what a click changes.
class BareExamWindow : public QWidget {
public:
    explicit BareExamWindow(std::vector<BareQuestion> paper);

    // Next, Previous or a number box: the question's texts, its number, its figure list and
    // the colours of the box left and the box shown.
    void MoveTo(std::size_t position);
    // An answer button: records the answer or clears it, as the exam window does.
    void Answer(int box);
    // A figure window, as the exam window's figure list opens it: the picture read from its
    // file, decoded and shown at its size. The caller closes it.
    QWidget* OpenFigure(const QString& file);

private:
    void SetBack(QWidget* widget, uint32_t colour);
    void SetFore(QWidget* widget, uint32_t colour);
    void PaintPanes();

    std::vector<BareQuestion> paper_;
    std::vector<int> answers_;
    std::size_t current_ = 0;
    QPlainTextEdit* question_ = nullptr;
    std::array<QPlainTextEdit*, 4> panes_{};
    std::array<int, 4> paneSelected_{};
    QLabel* number_ = nullptr;
    QComboBox* figures_ = nullptr;
    std::vector<QLabel*> boxes_;
};

} // namespace corvane::bench
