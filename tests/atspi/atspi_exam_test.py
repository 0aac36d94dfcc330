#!/usr/bin/python3
"""The exam window through the real assistive-technology stack.

A private X server (Xvfb) and a private session bus (dbus-run-session) with the AT-SPI bus
(at-spi-bus-launcher) are started in a temporary folder; the exam window runs on them with Qt's
AT-SPI bridge forced on, and a small client reads it as a screen reader does (pyatspi):

- it finds the exam window's controls by role and name;
- reads a number box's state from its name and the remaining minutes as a value;
- presses Start, "Answer a" and Tag / Clear through their accessible actions, and reads the
  number box again;
- finds Start, Finish and the remaining minutes once each (the other halves of Start and
  Finish, the picture beside Finish and the minutes' legend are no controls of their own);
- sees the five-minute warning appear as an alert, 7.5 s after Start;
- and presses Finish and "Get Result", and reads the result window's rows in reading order,
  row 1 first.

Usage: atspi_exam_test.py APP, where APP is the exam-window program (corvane_atspi_exam).
Everything it starts is stopped, and the folder removed, on every way out; when the X server or
a bus cannot be started it says so in one line and fails.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
STEP_SECONDS = 10  # the longest wait for one thing the client expects
INSIDE_SECONDS = 60  # everything on the bus


def fail(message):
    print("atspi test: " + message, flush=True)
    sys.exit(1)


def say(message):
    print("atspi test: " + message, flush=True)


def stop_group(process):
    """Ends a process started in a session of its own and everything it started there, even
    when the process itself has ended already (a bus daemon may outlive it)."""
    if process is None:
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            break
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            process.poll()
            try:
                os.killpg(process.pid, 0)
            except ProcessLookupError:
                return
            time.sleep(0.05)
    process.poll()


def x_server_answers(display):
    """True when something accepts connections on the display's local socket."""
    import socket
    path = "/tmp/.X11-unix/X" + display.lstrip(":")
    for address in (path, "\0" + path):
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
            try:
                probe.connect(address)
                return True
            except OSError:
                continue
    return False


def start_xvfb(folder):
    """A private X server on a free display (-displayfd) that answers there; tried three
    times, as another server starting at the same moment may take the display."""
    log_path = os.path.join(folder, "xvfb.log")
    for _attempt in range(3):
        read_end, write_end = os.pipe()
        with open(log_path, "a") as log:
            xvfb = subprocess.Popen(
                # -noreset: a server that resets when its last client leaves (the bus
                # launcher, after setting its root property) turns the next one away.
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=log,
                start_new_session=True)
        os.close(write_end)
        display = b""
        deadline = time.monotonic() + STEP_SECONDS
        os.set_blocking(read_end, False)
        while time.monotonic() < deadline and not display.endswith(b"\n"):
            try:
                display += os.read(read_end, 16)
            except BlockingIOError:
                if xvfb.poll() is not None:
                    break
                time.sleep(0.05)
        os.close(read_end)
        if display.endswith(b"\n"):
            name = ":" + display.decode().strip()
            if xvfb.poll() is None and x_server_answers(name):
                return xvfb, name
        stop_group(xvfb)
    with open(log_path) as log:
        sys.stdout.write(log.read())
    fail("the X server (Xvfb) could not be started")


def outside(app):
    for program in ("Xvfb", "dbus-run-session"):
        if shutil.which(program) is None:
            fail(program + " is missing (Debian packages xvfb and dbus); run scripts/setup.sh")
    if not os.access(LAUNCHER, os.X_OK):
        fail(LAUNCHER + " is missing (Debian package at-spi2-core); run scripts/setup.sh")
    probe = subprocess.run([sys.executable, "-c", "import pyatspi"], capture_output=True)
    if probe.returncode != 0:
        fail("pyatspi cannot be imported (Debian package python3-pyatspi); run scripts/setup.sh")

    folder = tempfile.mkdtemp(prefix="corvane-atspi-")
    xvfb = bus = None
    try:
        env = dict(os.environ)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                     "SESSION_MANAGER", "XAUTHORITY"):
            env.pop(name, None)
        for name, sub in (("HOME", "home"), ("XDG_RUNTIME_DIR", "run"),
                          ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                          ("XDG_CACHE_HOME", "cache"), ("TMPDIR", "tmp")):
            path = os.path.join(folder, sub)
            os.makedirs(path, mode=0o700)
            env[name] = path
        xvfb, env["DISPLAY"] = start_xvfb(folder)
        # The buses' and the program's own messages go to a log, shown when the test fails.
        log_path = os.path.join(folder, "bus.log")
        with open(log_path, "w") as log:
            bus = subprocess.Popen(
                ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                 "--inside", app], env=env, stderr=log, start_new_session=True)
            try:
                status = bus.wait(timeout=INSIDE_SECONDS + 15)
            except subprocess.TimeoutExpired:
                status = None
        if status != 0:
            say("X server %s" % ("running" if xvfb.poll() is None else
                                 "ended with status %s" % xvfb.returncode))
            for name in ("xvfb.log", "bus.log"):
                with open(os.path.join(folder, name)) as log:
                    sys.stdout.write(log.read())
            if status is None:
                fail("the test on the bus did not end within %d s" % (INSIDE_SECONDS + 15))
        return status
    finally:
        stop_group(bus)
        stop_group(xvfb)
        shutil.rmtree(folder, ignore_errors=True)


# ---- on the private session bus ----------------------------------------------------------------

def wait_for(what, check, seconds=STEP_SECONDS):
    """Polls `check` (which returns a value or None) while the bus's events are dispatched."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        value = check()
        if value is not None:
            return value
        if time.monotonic() > deadline:
            fail("no " + what + " within %d s" % seconds)
        time.sleep(0.05)


def a11y_bus_up():
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)),
                          GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, 1000, None)
    return True if reply.unpack()[0] else None


def descendants(accessible):
    found, pending = [], [accessible]
    while pending:
        node = pending.pop()
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                found.append(child)
                pending.append(child)
    return found


def name_of(accessible):
    accessible.clear_cache()
    return accessible.name


def inside(app):
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    program = None
    try:
        wait_for("AT-SPI bus (org.a11y.Bus on the session bus)", a11y_bus_up)
        import pyatspi
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        program = subprocess.Popen([app], env=env, stdin=subprocess.PIPE,
                                   stdout=subprocess.DEVNULL)
        client(pyatspi, program)
        # Closing its input ends the program; it must end cleanly (a sanitizer's report at
        # exit is a failure).
        program.stdin.close()
        status = program.wait(timeout=STEP_SECONDS)
        if status != 0:
            fail("the exam-window program ended with status %d" % status)
        return 0
    finally:
        if program is not None and program.poll() is None:
            program.kill()
            program.wait()
        launcher.terminate()
        try:
            launcher.wait(timeout=5)
        except subprocess.TimeoutExpired:
            launcher.kill()


def client(pyatspi, program):
    def frame(name):
        def find():
            if program.poll() is not None:
                fail("the exam-window program ended with status %d" % program.returncode)
            desktop = pyatspi.Registry.getDesktop(0)
            for application in desktop:
                if application is not None and application.name == "Corvane":
                    for window in application:
                        if (window is not None and window.name == name
                                and window.getRole() == pyatspi.ROLE_FRAME):
                            return window
            return None
        return find

    window = wait_for("exam window (a frame named 'Corvane') on the AT-SPI desktop",
                      frame("Corvane"), 20)
    controls = descendants(window)

    def control(role, name):
        for accessible in controls:
            if accessible.getRole() == role and accessible.name == name:
                return accessible
        fail("no %s named %r in the exam window" % (role.value_nick, name))

    button = pyatspi.ROLE_PUSH_BUTTON
    start = control(button, "Start")
    for name in ("Finish", "Next Question", "Previous Question", "Tag / Clear", "Answer a",
                 "Answer d", "Question 1", "Question 2"):
        control(button, name)
    box = control(button, "Question 1")
    minutes = control(pyatspi.ROLE_LABEL, "Minutes Remaining")
    if minutes.queryValue().currentValue != 4:
        fail("the minutes read %r before Start, not 4" % minutes.queryValue().currentValue)
    say("found Start, Finish, Next, Previous, Tag / Clear, the answers, the number boxes and "
        "the minutes (4)")

    # Each control once: one Start, one Finish, one minutes control.
    for what, found in (
            ("Start", [a for a in controls
                       if a.getRole() == button and a.name.startswith("Start")]),
            ("Finish", [a for a in controls
                        if a.getRole() == button and a.name.startswith("Finish")]),
            ("minutes", [a for a in controls if "Minutes Remaining" in a.name])):
        if len(found) != 1:
            fail("a reader meets %d %s controls: %r" % (len(found), what,
                                                        [(a.getRoleName(), a.name) for a in found]))
    say("one Start, one Finish and one minutes control")

    alerts = []

    def on_event(event):
        if event.type.startswith("object:state-changed:showing") and event.detail1 == 1:
            if event.source is not None and event.source.getRole() == pyatspi.ROLE_ALERT:
                alerts.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing",
                                           "object:property-change:accessible-name")

    def press(accessible):
        actions = accessible.queryAction()
        if actions.nActions < 1 or actions.getName(0).lower() != "press":
            fail("%r has no Press action" % accessible.name)
        actions.doAction(0)

    def box_reads(expected):
        wait_for("number box reading %r (it reads %r)" % (expected, name_of(box)),
                 lambda: True if name_of(box) == expected else None)

    started = time.monotonic()
    press(start)
    box_reads("Question 1, current")
    press(control(button, "Answer a"))
    box_reads("Question 1, current, answered")
    tag = [a for a in controls if a.getRole() == button and name_of(a).startswith("Tag / Clear")]
    press(tag[0])
    box_reads("Question 1, current, answered, tagged")
    say("the number box reads %r" % name_of(box))

    alert = wait_for("five-minute warning announced as an alert",
                     lambda: alerts[0] if alerts else None, STEP_SECONDS + 8)
    if "5 minutes" not in alert:
        fail("the alert says %r" % alert)
    value = minutes.queryValue().currentValue
    if abs(value - 3.9) > 1e-9:
        fail("the minutes read %r after the first tick, not 3.9" % value)
    say("alert %r %.1f s after Start; minutes now %s" % (alert, time.monotonic() - started,
                                                          value))

    # Finish (question 1 is tagged: "Cancel all Tags" first), "Get Result", and the result
    # window's rows as a reader meets them.
    def program_button(name):
        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for application in desktop:
                if application is not None and application.name == "Corvane":
                    application.clear_cache()
                    for found in descendants(application):
                        if found.getRole() == button and found.name == name:
                            return found
            return None
        return wait_for("a button %r in a window of the program" % name, find)

    finish = control(button, "Finish")
    press(finish)
    press(program_button("Cancel all Tags"))
    box_reads("Question 1, current, answered")
    press(finish)
    press(program_button("Get Result"))
    results = wait_for("result window (a frame named 'Form2')", frame("Form2"))
    cells = [a for a in results if a is not None]
    rows = [a.name for a in cells if a.getRole() == button
            and (a.name.startswith("Question ") or a.name == "Empty row")]
    expected = ["Question 1", "Question 2"] + ["Empty row"] * 25
    if [name.split(",")[0] for name in rows] != expected:
        fail("a reader meets the result rows as %r" % rows)
    # Each row from its number on: the number, the area, topic, result and bank number.
    names = [a.name.strip() for a in cells]
    first, second = names.index(rows[0]), names.index(rows[1])
    if names[first - 1] != "1" or names[second - 1] != "2" or second - first != 5:
        fail("a reader meets the cells of rows 1 and 2 as %r" % names[first - 1:second + 4])
    say("the result rows in reading order: %r ..." % rows[:3])


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    if len(sys.argv) == 3 and sys.argv[1] == "--inside":
        sys.exit(inside(sys.argv[2]))
    if len(sys.argv) != 2:
        fail("usage: atspi_exam_test.py APP")
    sys.exit(outside(os.path.abspath(sys.argv[1])))
