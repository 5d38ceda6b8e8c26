#!/usr/bin/python3
"""An installer's day in limiterconfig, done the way a screen reader user does it.

The window runs under Xvfb with a window manager and the accessibility bus, against
limitersim; this script is the assistive technology: it finds every control through the
accessibility tree (AT-SPI) by its accessible name and role, and operates it with the
keyboard. The day: unlock with a name, set the fixed threshold, move a timeslot, add a
bypass, store, save a configuration file, quit. The outcome is checked from outside:
limiterctl show --json against the limiter, and the saved file.

Run it inside its own session bus:
  dbus-run-session -- /usr/bin/python3 atspi_installer_day.py LIMITERSIM LIMITERCTL LIMITERCONFIG
"""

import configparser
import ctypes
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

INSTALLER = "Ann-Kathrin Probe"
THRESHOLD = -15  # dB; the fixed threshold the day sets
TIMEOUT = 60.0  # seconds for any one thing to happen; generous for a loaded machine
WINDOW_STARTS = 4  # tries to get the window's tree onto the accessibility bus

# X keysyms and keycodes of Xvfb's default keymap (modifiers are pressed by keycode).
KEY_TAB, KEY_RETURN, KEY_HOME = 0xFF09, 0xFF0D, 0xFF50
KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_SPACE, KEY_F4 = 0xFF53, 0xFF52, 0xFF54, 0x20, 0xFFC1
CODE_CONTROL, CODE_SHIFT, CODE_ALT = 37, 50, 64


class DayFailed(Exception):
    pass


def end_with_this_script():
    """Run in each child before it starts: it is ended when this script ends, even when the
    script is killed or aborted (the accessibility library aborts on a lost bus)."""
    ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def log(text):
    print(text, flush=True)


def wait_for(what, condition, timeout=TIMEOUT):
    """Polls condition() until it returns something true; fails naming what was awaited
    (what may be a function, for a description of how things stand at the time-out)."""
    end = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < end:
        try:
            result = condition()
            if result:
                return result
        except Exception as error:  # the tree changes while it is read
            last_error = error
        time.sleep(0.1)
    raise DayFailed("timed out after %.0f s waiting for %s%s" %
                    (timeout, what() if callable(what) else what,
                     " (last error: %s)" % last_error if last_error else ""))


class Rig:
    """Xvfb, a window manager, the simulator and the accessibility bus, in a folder of its own."""

    def __init__(self, sim, ctl, app):
        self.sim, self.ctl, self.app = sim, ctl, app
        self.root = tempfile.mkdtemp(prefix="atspi-day-")
        self.processes = []
        self.window = None
        self.bus = None
        # Settings, history, caches and the accessibility bus's socket stay in this folder,
        # so parallel runs and the user's own session never meet.
        self.env = dict(os.environ)
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"):
            path = os.path.join(self.root, name.lower())
            os.makedirs(path, mode=0o700)
            self.env[name] = path
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_FONT_DPI", "AT_SPI_BUS_ADDRESS"):
            self.env.pop(name, None)
        self.env["LANGUAGE"] = "en"
        self.env["ZELVO_HID_ROOT"] = self.root

    def start(self, args, name, **kwargs):
        out = open(os.path.join(self.root, name + ".log"), "w")
        process = subprocess.Popen(args, env=self.env, stdout=out, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, preexec_fn=end_with_this_script, **kwargs)
        self.processes.append(process)
        return process

    def output(self, name):
        with open(os.path.join(self.root, name + ".log"), errors="replace") as f:
            return f.read()

    def start_display(self):
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1200x24", "-nolisten", "tcp"],
                   "xvfb", pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise DayFailed("Xvfb did not start: " + self.output("xvfb"))
            number += chunk
        os.close(read_end)
        self.env["DISPLAY"] = ":" + number.decode().strip()
        # A window manager gives the keyboard focus back to the window when a dialog closes,
        # as on any desktop.
        self.start(["openbox", "--sm-disable"], "openbox")
        wait_for("the window manager",
                 lambda: b"_NET_SUPPORTING_WM_CHECK(WINDOW)" in subprocess.run(
                     ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                     capture_output=True).stdout)

    def start_limiter(self):
        self.start([self.sim, "--root", self.root, "--model", "VRK3TS"], "limitersim")
        wait_for("limitersim to be ready", lambda: "ready at" in self.output("limitersim"))

    def ctl_json(self):
        result = subprocess.run([self.ctl, "show", "--json"], env=self.env, capture_output=True, text=True)
        if result.returncode != 0:
            raise DayFailed("limiterctl show --json failed: " + result.stdout + result.stderr)
        return json.loads(result.stdout)

    def start_window(self, attempt):
        env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        name = "limiterconfig-%d" % attempt
        out = open(os.path.join(self.root, name + ".log"), "w")
        self.window = subprocess.Popen([self.app, "-lang=en"], env=env, stdout=out, stderr=subprocess.STDOUT,
                                       stdin=subprocess.DEVNULL, preexec_fn=end_with_this_script)
        self.processes.append(self.window)
        wait_for("the window to connect to the limiter",
                 lambda: "Connected to Limiter." in self.output(name) or self.window.poll() is not None)
        if self.window.poll() is not None:
            raise DayFailed("limiterconfig exited with %d: %s" % (self.window.returncode, self.output(name)))

    def start_accessibility_bus(self):
        # Qt 5.15 registers a window with the registry only once; when the bus is already
        # there at its start, it may try before its own connection to the bus is up, and
        # never again. A bus that comes up after the window (as when a screen reader is
        # switched on) is registered with every time.
        # Whatever the session bus starts on demand (the bus launcher itself, when a call
        # reaches it first) runs in this folder too.
        names = ("HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "DISPLAY")
        self.dbus("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.UpdateActivationEnvironment",
                  "dict:string:string:" + ",".join("%s,%s" % (n, self.env[n]) for n in names))
        self.bus = self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi-bus")
        wait_for("the accessibility bus launcher on the session bus",
                 lambda: "boolean true" in self.dbus("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                     "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"))
        self.dbus("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                  "string:IsEnabled", "variant:boolean:true")

    def dbus(self, destination, path, method, *args):
        result = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=" + destination, path, method]
                                + list(args), env=self.env, capture_output=True, text=True)
        if result.returncode != 0:
            raise DayFailed("dbus-send %s %s failed: %s" % (destination, method, result.stderr.strip()))
        return result.stdout

    def stop(self, process):
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def close(self):
        for process in reversed(self.processes):
            self.stop(process)
        shutil.rmtree(self.root, ignore_errors=True)


class Screen:
    """The window as a screen reader sees it."""

    def __init__(self, pyatspi):
        self.at = pyatspi
        self.registry = pyatspi.Registry

    def application(self):
        desktop = self.registry.getDesktop(0)
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            if child is not None and child.name == "limiterconfig":
                return child
        return None

    def find(self, name, role, within=None):
        """The one showing control of that name and role."""
        def matches(node):
            return (node is not None and node.name == name and node.getRole() == role and
                    node.getState().contains(self.at.STATE_SHOWING))
        return wait_for("the %s \"%s\"" % (getattr(role, "value_nick", role), name.replace("\n", " ")),
                        lambda: self.at.findDescendant(within or self.application(), matches))

    def dialog(self, name):
        def find():
            application = self.application()
            for i in range(application.childCount):
                child = application.getChildAtIndex(i)
                if child is not None and child.name == name:
                    return child
            return None
        return wait_for("the dialog \"%s\"" % name, find)

    def status(self):
        bar = self.at.findDescendant(self.application(),
                                     lambda n: n is not None and n.getRole() == self.at.ROLE_STATUS_BAR)
        return bar.name if bar else ""

    def wait_status(self, text):
        wait_for(lambda: "the status bar to say \"%s\" (it says \"%s\")" % (text, self.status()),
                 lambda: self.status() == text)

    def has(self, node, state):
        return node.getState().contains(state)

    def focus(self, node):
        """Moves the keyboard focus to the control, as a screen reader's focus command does."""
        def focused():
            if self.has(node, self.at.STATE_FOCUSED):
                return True
            node.queryComponent().grabFocus()
            return False

        wait_for("the focus on \"%s\"" % node.name, focused)

    def keys(self, *keysyms, modifiers=()):
        for code in modifiers:
            self.registry.generateKeyboardEvent(code, None, self.at.KEY_PRESS)
        for keysym in keysyms:
            self.registry.generateKeyboardEvent(keysym, None, self.at.KEY_SYM)
        for code in reversed(modifiers):
            self.registry.generateKeyboardEvent(code, None, self.at.KEY_RELEASE)

    def type(self, text):
        self.registry.generateKeyboardEvent(0, text, self.at.KEY_STRING)

    def text(self, node):
        return node.queryText().getText(0, -1)

    def press(self, name, role):
        node = self.find(name, role)
        self.focus(node)
        self.keys(KEY_SPACE)
        return node

    def tick(self, name, role):
        node = self.press(name, role)
        wait_for("\"%s\" to be ticked" % name, lambda: self.has(node, self.at.STATE_CHECKED))

    def tab(self, number, caption):
        """Ctrl+number picks a tab of the window's tab bar."""
        button = self.find(caption, self.at.ROLE_CHECK_BOX)
        self.keys(ord(str(number)), modifiers=(CODE_CONTROL,))
        wait_for("the tab \"%s\"" % caption.replace("\n", " "), lambda: self.has(button, self.at.STATE_CHECKED))

    def enter_text(self, node, text):
        self.focus(node)
        self.keys(ord("a"), modifiers=(CODE_CONTROL,))
        self.type(text)


def start_window_on_bus(rig, pyatspi_loader):
    """Starts the window until its tree is on the accessibility bus; returns the Screen."""
    screen = None
    for attempt in range(1, WINDOW_STARTS + 1):
        rig.start_window(attempt)
        if screen is None:
            rig.start_accessibility_bus()
            screen = Screen(pyatspi_loader())
        try:
            wait_for("the window on the accessibility registry", screen.application, timeout=TIMEOUT)
            log("the window's tree is on the accessibility bus (start %d)" % attempt)
            return screen
        except DayFailed:
            # Later starts find the bus already there: the race above, which a window
            # wins about every other start.
            log("start %d: the window did not register with the accessibility registry; starting it again"
                % attempt)
            rig.stop(rig.window)
    raise DayFailed("the window's tree never appeared on the accessibility bus in %d starts" % WINDOW_STARTS)


def minutes(text):
    hours, mins = text.split(":")
    return int(hours) * 60 + int(mins)


def installer_day(rig, screen, file_name):
    """Returns what the day changed: the timeslot's new start and the bypass's number."""
    at = screen.at

    log("unlock with the installer's name")
    screen.press("Unlock the limiter in order to modify settings", at.ROLE_PUSH_BUTTON)
    dialog = screen.dialog("Unlock the limiter")
    name = wait_for("the name field", lambda: at.findDescendant(dialog, lambda n: n is not None and
                                                                 n.getRole() == at.ROLE_TEXT))
    screen.enter_text(name, INSTALLER)
    wait_for("the typed name", lambda: screen.text(name) == INSTALLER)
    screen.keys(KEY_RETURN)
    screen.wait_status("Limiter is now unlocked. Changes can be stored.")

    log("set the fixed threshold to %d dB" % THRESHOLD)
    screen.tab(2, "Limiter\nsettings")
    screen.tick("Disable front panel", at.ROLE_RADIO_BUTTON)
    screen.tick("Enable limiter control", at.ROLE_CHECK_BOX)
    threshold = screen.find("Threshold", at.ROLE_SPIN_BUTTON)
    screen.enter_text(threshold, str(THRESHOLD))
    screen.keys(KEY_TAB)  # leaving the field sends the value
    wait_for("the threshold field to show %d.0" % THRESHOLD,
             lambda: screen.text(threshold) == "%d.0" % THRESHOLD)

    log("move Monday's second timeslot half an hour later")
    screen.tab(4, "Timeslot\nsettings")
    week = screen.find("Timeslots of the week", at.ROLE_FILLER)
    screen.focus(week)
    screen.keys(KEY_RIGHT)
    slot = re.compile(r"^Monday, slot 2: from (\d\d:\d\d), ")
    before = wait_for("Monday's slot 2 in focus", lambda: slot.match(week.description)).group(1)
    moved = minutes(before)
    for _ in range(2):
        # One key at a time: X may take quick repeats of a key for its auto-repeat.
        screen.keys(KEY_RIGHT, modifiers=(CODE_SHIFT,))
        moved += 15
        start = "%02d:%02d" % (moved // 60, moved % 60)
        wait_for(lambda: "slot 2 to start at %s (the editor says \"%s\")" % (start, week.description),
                 lambda: slot.match(week.description).group(1) == start)

    log("add a bypass")
    screen.tab(5, "Bypass\ncalendar")
    number = next(n for n in range(1, 11)
                  if not screen.has(screen.find("Enable bypass %d" % n, at.ROLE_CHECK_BOX), at.STATE_CHECKED))
    screen.tick("Enable bypass %d" % number, at.ROLE_CHECK_BOX)
    # By the arrow keys, as the manual gives them: Up and Down change the part under the
    # cursor, the first part after Home (the month of a date, the hour of a time). A new
    # entry shows 1 January, 00:00 to 23:59.
    for field, key, steps, expect in (("Start date", KEY_UP, 1, None), ("Start time", KEY_UP, 18, "18:00"),
                                    ("End date", KEY_UP, 2, None), ("End time", KEY_DOWN, 2, "21:59")):
        edit = screen.find("%s of bypass %d" % (field, number), at.ROLE_SPIN_BUTTON)
        screen.focus(edit)
        if expect is None:
            expect = "%d/" % (int(screen.text(edit).split("/")[0]) + steps)
        screen.keys(KEY_HOME)
        for _ in range(steps):
            # One step at a time: X may take quick repeats of a key for its auto-repeat.
            shown = screen.text(edit)
            screen.keys(key)
            wait_for("%s to change from %s" % (field.lower(), shown), lambda: screen.text(edit) != shown)
        wait_for(lambda: "the %s to show %s (it shows %s)" % (field.lower(), expect, screen.text(edit)),
                 lambda: screen.text(edit).startswith(expect))
    screen.keys(KEY_TAB)

    log("store")
    screen.press("Store settings", at.ROLE_PUSH_BUTTON)
    screen.wait_status("All limiter settings programmed successfully.")

    log("save the configuration to a file")
    screen.tab(2, "Limiter\nsettings")
    screen.press("Save", at.ROLE_PUSH_BUTTON)
    dialog = screen.dialog("Save Zelvo Limiter file as")
    field = screen.find("File name:", at.ROLE_TEXT, within=dialog)
    screen.enter_text(field, file_name)
    wait_for("the typed file name", lambda: screen.text(field) == file_name)
    screen.keys(KEY_RETURN)
    screen.wait_status("Limiter configuration has been saved successfully.")

    log("close the window (Alt+F4)")
    screen.keys(KEY_F4, modifiers=(CODE_ALT,))
    wait_for("the window to close", lambda: rig.window.poll() is not None)
    return minutes(before), moved, number


def check_outcome(before, after, saved_name, moved_start, bypass):
    """What the limiter holds and what the file says, against what was there before the day."""
    def setting(state, index):
        return next(s for s in state["settings"] if s["index"] == index)

    problems = []
    if setting(after, 8)["value"] != THRESHOLD * 10:
        problems.append("limiter threshold %s, not %d" % (setting(after, 8)["value"], THRESHOLD * 10))
    slot = after["timeslots"][0][1]
    if slot["minutes"] != moved_start:
        problems.append("Monday slot 2 starts at minute %d, not %d" % (slot["minutes"], moved_start))
    if slot["level"] != before["timeslots"][0][1]["level"]:
        problems.append("Monday slot 2 changed its level")
    entry = after["bypasses"][bypass - 1]
    if not entry["enabled"] or entry["annual"] or entry["start"][2:] != "-02-01_18:00" \
            or entry["end"][2:] != "-03-01_21:59":
        problems.append("bypass %d is %s" % (bypass, entry))
    for i, (old, new) in enumerate(zip(before["bypasses"], after["bypasses"])):
        if i != bypass - 1 and old != new:
            problems.append("bypass %d changed: %s -> %s" % (i + 1, old, new))
    if after["userdata"]["installer"] != INSTALLER:
        problems.append("the limiter does not name the installer: %s" % after["userdata"])

    saved = configparser.ConfigParser(interpolation=None)
    saved.read(saved_name)
    expect = {("Softpanel", "threshold"): str(THRESHOLD),
              ("Timeslots", "0-1-time"): str(moved_start),
              ("Bypasses", "%d-enabled" % (bypass - 1)): "true",
              ("Bypasses", "%d-start" % (bypass - 1)): entry["start"],
              ("Bypasses", "%d-end" % (bypass - 1)): entry["end"]}
    for (group, key), value in expect.items():
        if saved.get(group, key, fallback=None) != value:
            problems.append("the saved file has %s/%s=%s, not %s" %
                            (group, key, saved.get(group, key, fallback=None), value))
    if problems:
        raise DayFailed("; ".join(problems))


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("FAIL: no session bus; run this under dbus-run-session")
        return 1
    rig = Rig(*sys.argv[1:4])
    try:
        rig.start_display()
        rig.start_limiter()
        before = rig.ctl_json()  # while no window holds the limiter

        def load_pyatspi():
            # Imported once the accessibility bus is up: it connects on import.
            import pyatspi
            return pyatspi

        screen = start_window_on_bus(rig, load_pyatspi)
        saved_name = os.path.join(rig.root, "venue.vrk")
        first_start, moved_start, bypass = installer_day(rig, screen, saved_name)
        if rig.window.returncode != 0:
            raise DayFailed("limiterconfig exited with %d" % rig.window.returncode)
        after = rig.ctl_json()
        check_outcome(before, after, saved_name, moved_start, bypass)
        log("PASS: the day through the accessibility tree: threshold %d dB, Monday slot 2 from minute %d to %d,"
            " bypass %d added, stored and saved" % (THRESHOLD, first_start, moved_start, bypass))
        return 0
    except DayFailed as error:
        log("FAIL: %s" % error)
        for name in sorted(os.listdir(rig.root)):
            if name.endswith(".log"):
                log("--- %s (last lines)\n%s" % (name, "\n".join(rig.output(name[:-4]).splitlines()[-25:])))
        return 1
    finally:
        rig.close()


if __name__ == "__main__":
    sys.exit(main())
