#pragma once

#include "core/bank/data_root.h"
#include "ui/exam/finish_case.h"

#include <QPointer>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace corvane {

struct ProgramState;
class Platform;
class Backdrop;
class TestSelection;
class ExamWindow;
class ResultWindow;
class ReferencesWindow;
class FigureWindow;
class FiveMinuteWarning;

// One window of the program: created on first use (its Load runs then) and destroyed on
// unload. A window that destroys itself (closed by the user) simply empties its slot.
template <class Window> class WindowSlot {
public:
    WindowSlot() = default;
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;
    ~WindowSlot() { Delete(); }

    Window* get() const { return window_.data(); }

    template <class... Args> Window& Load(Args&&... args) {
        if (!window_) {
            auto window = std::make_unique<Window>(std::forward<Args>(args)...);
            if constexpr (requires { window->Load(); }) {
                window->Load();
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

    // At once, when the program ends.
    void Delete() {
        delete window_.data();
        window_.clear();
    }

private:
    QPointer<Window> window_;
};

// The running program: its state, the platform it runs on, its data root and its windows.
// Every window is loaded, found and unloaded the same way: Load<ExamWindow>(testName) creates
// it (the arguments after the session are its constructor's) unless it exists, Get<...>()
// finds it or nothing, Unload<...>() discards it.
class Session {
public:
    Session(ProgramState& state, Platform& platform, DataRoot root);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ProgramState& state() { return state_; }
    Platform& platform() { return platform_; }
    const DataRoot& root() const { return root_; }

    // The window's header must be included where these are used. The exam window's start-up
    // throws PaperRefused (and the window is discarded) when the paper cannot be sat.
    template <class Window, class... Args> Window& Load(Args&&... args) {
        return Slot<Window>().Load(*this, std::forward<Args>(args)...);
    }
    template <class Window> Window* Get() const {
        return std::get<WindowSlot<Window>>(windows_).get();
    }
    template <class Window> void Unload() { Slot<Window>().Unload(); }

    // The composer's hand-over: opens the exam window on the composed paper of the named test
    // and unloads the test selection. When the paper is refused, says why and leaves the test
    // selection open.
    void OpenExamWindow(const std::string& testName);

    // The exam window has stopped the countdown of a finished paper ("Get Result", or Finish
    // once the time is over): the paper is marked and the result window shows it, the exam
    // window staying open behind. A paper that cannot be marked is refused with a message.
    void PaperFinished();

    // End of the result window: the tables emptied, the exam window, the result window and
    // the test selection unloaded, and a fresh test selection shown for the next examination.
    // The figure and references windows and the small windows stay as they are.
    void EndExamination();

    // Every click on the exam window first raises the figure window and then
    // FinishWithTimeLeft, so that an open figure or confirmation stays in front. A window that
    // is not shown stays hidden.
    void BringFiguresAndConfirmationToFront();
    // The figure window in front, if it is shown.
    void BringFigureToFront();

private:
    template <class Window> WindowSlot<Window>& Slot() {
        return std::get<WindowSlot<Window>>(windows_);
    }

    ProgramState& state_;
    Platform& platform_;
    DataRoot root_;

    // One slot a window; when the program ends they are deleted in this order, the backdrop
    // last.
    std::tuple<WindowSlot<FiveMinuteWarning>, WindowSlot<FinishWithTags>,
               WindowSlot<FinishWithTimeLeft>, WindowSlot<FigureWindow>,
               WindowSlot<ReferencesWindow>, WindowSlot<ResultWindow>, WindowSlot<ExamWindow>,
               WindowSlot<TestSelection>, WindowSlot<Backdrop>>
        windows_;
};

} // namespace corvane
