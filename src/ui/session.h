#pragma once

#include "core/bank/data_root.h"

#include <QPointer>
#include <memory>
#include <string>

namespace corvane {

struct ProgramState;
class Platform;
class Dialog;
class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Dialog1;
class Dialog2;
class Dialog4;

// One window of the program: created on first use (its Form_Load runs then) and destroyed on
// unload. A window that destroys itself (closed by the user) simply empties its slot.
template <class Window> class WindowSlot {
public:
    WindowSlot() = default;
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;
    ~WindowSlot() { delete window_.data(); }

    Window* get() const { return window_.data(); }

    template <class... Args> Window& Load(Args&... args) {
        if (!window_) {
            auto window = std::make_unique<Window>(args...);
            if constexpr (requires { window->Form_Load(); }) {
                window->Form_Load();
            }
            window_ = window.release();
        }
        return *window_;
    }

    // Deferred, so that a window may unload itself from inside one of its own handlers.
    void Unload() {
        if (window_) {
            window_->hide();
            window_->deleteLater();
            window_.clear();
        }
    }

private:
    QPointer<Window> window_;
};

// The running program: its state, the platform it runs on, its data root and its windows.
class Session {
public:
    Session(ProgramState& state, Platform& platform, DataRoot root);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ProgramState& state() { return state_; }
    Platform& platform() { return platform_; }
    const DataRoot& root() const { return root_; }

    Dialog& LoadDialog();
    Dialog* dialog() const;
    void UnloadDialog();

    // Creates the exam window for the paper of the named test; its start-up throws
    // PaperRefused (and the window is discarded) when the paper cannot be sat.
    Form1& LoadForm1(const std::string& testName);
    Form1* form1() const;
    void UnloadForm1();

    Form2& LoadForm2();
    Form2* form2() const;
    void UnloadForm2();

    // The references window of the reviewed row whose "Ques Bank No." cell is given.
    Form3& LoadForm3(const std::string& reviewedBankNo);
    Form3* form3() const;
    void UnloadForm3();

    Form4& LoadForm4();
    Form4* form4() const;
    void UnloadForm4();

    Form5& LoadForm5();
    Form5* form5() const;

    Dialog1& LoadDialog1();
    Dialog1* dialog1() const;
    Dialog2& LoadDialog2();
    Dialog2* dialog2() const;
    Dialog4& LoadDialog4();
    Dialog4* dialog4() const;

    // The composer's hand-over: opens the exam window on the composed paper of the named test
    // and unloads the dialog. When the paper is refused, says why and leaves the dialog open.
    void OpenExamWindow(const std::string& testName);

    // The exam window has stopped the countdown of a finished paper ("Get Result", or Finish
    // once the time is over): the paper is marked and the result window shows it, the exam
    // window staying open behind. A paper that cannot be marked is refused with a message.
    void PaperFinished();

    // End of the result window: the tables emptied, the exam window, the result window and
    // the dialog unloaded, and a fresh dialog shown for the next examination. The figure and
    // references windows and the small windows stay as they are.
    void EndExamination();

    // Every click on the exam window first raises the figure window and then Dialog1, so that
    // an open figure or confirmation stays in front. A window that is not shown stays hidden.
    void BringFiguresAndConfirmationToFront();
    // The figure window in front, if it is shown.
    void BringFigureToFront();

private:
    ProgramState& state_;
    Platform& platform_;
    DataRoot root_;

    WindowSlot<Form5> form5_;
    WindowSlot<Dialog> dialog_;
    WindowSlot<Form1> form1_;
    WindowSlot<Form2> form2_;
    WindowSlot<Form3> form3_;
    WindowSlot<Form4> form4_;
    WindowSlot<Dialog1> dialog1_;
    WindowSlot<Dialog2> dialog2_;
    WindowSlot<Dialog4> dialog4_;
};

} // namespace corvane
