#!/usr/bin/env python3
"""The dialogs of the installed program under a real window manager.

Starts Vellix on an Xvfb display with openbox (as the desktop test does) and
opens its dialogs as a person does. For each one it reads what the window
manager is told (xprop): a dialog-type window, transient for the main
window, whose Motif hints allow neither minimising nor (but for the picture
import and the resizable template chooser) maximising; then it tries to minimise it as the title bar's button
does, and the dialog and the main window must both stay on the screen. The
browser, the fill chooser and the border dialog must come back at their
places on every showing, and the centred ones where they first showed. The
rotated-text dialog must draw nothing when left with Escape or the close
box, and take typed text when reopened; after New the design is untitled
and Save asks for a name; a double click in the fill chooser must not flood
the label.

Exits 77 (skipped) when Xvfb, openbox, xdotool, x11-utils or ImageMagick is
missing.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_run  # noqa: E402
import vellix_desktop as vd  # noqa: E402

NEEDED = ["Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "import"]

MWM_FUNC_ALL, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 0x1, 0x8, 0x10
MWM_DECOR_ALL, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x1, 0x20, 0x40


def xprop(desktop, window, name):
    """The value part of one property, or None when the window has none."""
    out = desktop.run(["xprop", "-id", window, name], check=False).strip()
    if "=" in out:
        return out.split("=", 1)[1].strip()
    if "window id #" in out:
        return out.split("window id #", 1)[1].strip()
    return None


def numbers(text):
    return [int(v, 0) for v in text.split(",")] if text else []


def map_state(desktop, window):
    for line in desktop.run(["xwininfo", "-id", window], check=False).splitlines():
        if "Map State:" in line:
            return line.split(":", 1)[1].strip()
    return "gone"


def frame_origin(desktop, window):
    """The top-left corner of the window manager's frame around `window`."""
    x, y = desktop.client_origin(window)
    extents = numbers(xprop(desktop, window, "_NET_FRAME_EXTENTS"))  # left, right, top, bottom
    if len(extents) == 4:
        x, y = x - extents[0], y - extents[2]
    return x, y


class DialogChecks:
    def __init__(self, app, steps):
        self.app, self.desktop, self.steps = app, app.desktop, steps
        self.first_spots = {}  # title -> the frame's corner on the dialog's first showing

    def open(self, how, title):
        how()
        window = self.desktop.wait_window(title)
        time.sleep(0.4)  # let the window manager frame it
        return window

    def hints(self, window, name, maximise=False):
        d, check = self.desktop, self.steps.check
        kinds = xprop(d, window, "_NET_WM_WINDOW_TYPE") or ""
        check(kinds.startswith("_NET_WM_WINDOW_TYPE_DIALOG"), "%s is a dialog window (%s)" % (name, kinds))
        owner = xprop(d, window, "WM_TRANSIENT_FOR")
        check(owner is not None and int(owner, 16) == int(self.app.window),
              "%s is transient for the main window" % name)
        flags, functions, decorations = (numbers(xprop(d, window, "_MOTIF_WM_HINTS")) + [0, 0, 0])[:3]
        allowed_functions = not (flags & 1) or not (functions & MWM_FUNC_ALL) and not (
            functions & MWM_FUNC_MINIMIZE) and bool(functions & MWM_FUNC_MAXIMIZE) == maximise
        allowed_decorations = not (flags & 2) or not (decorations & MWM_DECOR_ALL) and not (
            decorations & MWM_DECOR_MINIMIZE) and bool(decorations & MWM_DECOR_MAXIMIZE) == maximise
        check(flags & 1 and allowed_functions and allowed_decorations,
              "%s's Motif hints offer no minimise and %s maximise" % (name, "a" if maximise else "no"))
        actions = xprop(d, window, "_NET_WM_ALLOWED_ACTIONS") or ""
        check(("MAXIMIZE" in actions) == maximise,
              "openbox %s %s to be maximised" % ("allows" if maximise else "does not allow", name))

    def minimise_attempt(self, window, name):
        self.desktop.xdo("windowminimize", window)
        time.sleep(1.0)
        self.steps.check(map_state(self.desktop, window) == "IsViewable" and
                         map_state(self.desktop, self.app.window) == "IsViewable",
                         "after a minimise %s and the main window are still on the screen" % name)

    def close(self, title, keys=("Escape",)):
        self.app.key(*keys)
        self.desktop.wait_gone(title)

    def full(self, how, title, name, maximise=False):
        window = self.open(how, title)
        self.first_spots[title] = frame_origin(self.desktop, window)  # the dialog's first showing
        self.hints(window, name, maximise)
        self.minimise_attempt(window, name)
        self.close(title)

    def same_place(self, how, title, name, place=None):
        """`place`: where the frame's corner must be; None: wherever the first showing put it.
        The first showing, made by `full`, counts too: that is where a frame placed too late shows."""
        spots = [self.first_spots[title]] if title in self.first_spots else []
        for _ in range(3):
            window = self.open(how, title)
            spots.append(frame_origin(self.desktop, window))
            self.close(title)
        place = place or spots[0]
        self.steps.check(all(s == place for s in spots),
                         "%s's frame is at %s on every showing (%s)" % (name, place, spots))


def inked(app, x0, y0, x1, y1):
    screen = app.desktop.screen()
    (sx0, sy0), (sx1, sy1) = app.on_canvas(x0, y0), app.on_canvas(x1, y1)
    return screen.count(sx0, sy0, sx1, sy1, lambda p: p != vd.WHITE)


def save_design(app, name):
    app.desktop.wait_window("^Enter File Name:$")
    app.type_text(name)
    app.key("Return")
    app.desktop.wait_window("^Vellix$")  # "Label ... saved."
    app.key("Return")
    app.desktop.wait_gone("^Vellix$")


def rotated_text(app, dialogs, steps):
    """Escape and the close box draw nothing; a reopened dialog takes typing."""
    title = "^(Choose Angle And Text|Text Rotation)$"
    app.menu("e", "e")  # Edit > Clear
    app.pick_mode("Text")
    app.pick_tool(3)  # Rotated
    spots = {"Escape": (150, 80), "the close box": (450, 80), "OK": (300, 160)}

    def around(spot):
        x, y = spot
        return x - 60, y - 60, x + 60, y + 60

    def open_at(spot):
        return dialogs.open(lambda: app.click(*app.on_canvas(*spot)), title)

    window = open_at(spots["Escape"])
    dialogs.hints(window, "the rotated-text dialog")
    dialogs.minimise_attempt(window, "the rotated-text dialog")
    time.sleep(0.6)  # the dialog fills its text box on a timer tick
    app.type_text("NEWTEXT")
    dialogs.close(title)
    time.sleep(0.3)
    steps.check(inked(app, *around(spots["Escape"])) == 0, "Escape in the rotated-text dialog draws nothing")
    open_at(spots["the close box"])
    time.sleep(0.6)
    app.type_text("NEWTEXT")
    dialogs.close(title, ("alt+F4",))  # openbox closes the window as its close box does
    time.sleep(0.3)
    steps.check(inked(app, *around(spots["the close box"])) == 0,
                "the close box of the rotated-text dialog draws nothing")
    open_at(spots["OK"])
    time.sleep(0.6)
    app.type_text("Typed")
    dialogs.close(title, ("Return",))
    time.sleep(0.3)
    steps.check(inked(app, *around(spots["OK"])) > 30,
                "text typed into the reopened rotated-text dialog is drawn")
    app.menu("e", "e")  # Edit > Clear


def new_then_save(app, steps):
    """After New the design is untitled, and Save asks for a name."""
    first = os.path.join(app.app_dir, "user", "5260Kfirst.BMP")
    before = open(first, "rb").read()
    app.menu("f", "n")
    app.desktop.wait_window("^Choose Label Type$")
    app.key("Return")  # the first template
    app.desktop.wait_gone("^Choose Label Type$")
    time.sleep(0.4)
    steps.check(app.title() == "[untitled] -- Vellix", "after New the title says untitled (%r)" % app.title())
    app.pick_mode("Shapes")
    app.pick_tool(0)  # Ellipse
    app.drag((60, 40), (200, 120))
    app.menu("f", "s")
    asked = app.desktop.wait_window("^(Enter File Name:|Vellix)$")
    asked_name = app.desktop.run(["xdotool", "getwindowname", asked]).strip() == "Enter File Name:"
    steps.check(asked_name, "Save after New asks for a name")
    if asked_name:
        save_design(app, "second")
    else:
        app.key("Return")
    steps.check(open(first, "rb").read() == before, "the design saved before New is left as it was")
    steps.check(os.path.isfile(os.path.join(app.app_dir, "user", "5260Ksecond.BMP")),
                "the new design is saved under its own name")


def fill_chooser_double_click(app, steps):
    """The first click picks and closes; the second must not reach the canvas."""
    app.menu("e", "e")  # Edit > Clear
    app.pick_mode("Drawing")
    app.pick_tool(4)  # Flood Fill
    app.click(*app.on_toolbar(188, 23))  # the fill panel
    chooser = app.desktop.wait_window("^FillStyles$")
    time.sleep(0.4)
    x, y = app.desktop.client_origin(chooser)
    app.desktop.xdo("mousemove", x + 47, y + 20, "click", "--repeat", 2, "--delay", 90, 1)  # solid
    app.desktop.wait_gone("^FillStyles$")
    time.sleep(0.6)
    width = 600
    steps.check(inked(app, 10, 10, width, 60) == 0, "a double click in the fill chooser leaves the label white")
    app.click(*app.on_canvas(300, 30))
    steps.check(vd.is_blue(app.canvas_pixel(300, 30)), "a later click floods the label")
    app.menu("e", "e")


def checks(app, steps):
    dialogs = DialogChecks(app, steps)
    dialogs.full(lambda: app.menu("h", "a"), "^About$", "the about box")
    dialogs.same_place(lambda: app.menu("h", "a"), "^About$", "the about box")
    app.pick_mode("Shapes")
    app.pick_tool(1)  # Rectangle
    app.drag((100, 50), (200, 120))
    window = dialogs.open(lambda: app.menu("f", "a"), "^Enter File Name:$")
    dialogs.hints(window, "the file-name dialog")
    dialogs.minimise_attempt(window, "the file-name dialog")
    app.type_text("first")
    app.key("Return")
    box = app.desktop.wait_window("^Vellix$")
    time.sleep(0.4)
    dialogs.hints(box, "the message box")
    dialogs.close("^Vellix$", ("Return",))
    dialogs.full(lambda: app.menu("f", "o"), "^Click on a Label to Open", "the browser")
    dialogs.same_place(lambda: app.menu("f", "o"), "^Click on a Label to Open", "the browser", (82, 94))
    fill_panel = lambda: app.click(*app.on_toolbar(188, 23))  # noqa: E731
    dialogs.full(fill_panel, "^FillStyles$", "the fill chooser")
    dialogs.same_place(fill_panel, "^FillStyles$", "the fill chooser", (82, 100))
    app.pick_tool(5)  # Border
    border_type = lambda: app.pick_from_list(440, 1)  # noqa: E731  "Rectangle"
    dialogs.full(border_type, "^Border Style$", "the border dialog")
    dialogs.same_place(border_type, "^Border Style$", "the border dialog", (80, 100))
    dialogs.full(lambda: app.menu("f", "n"), "^Choose Label Type$", "the template chooser", maximise=True)
    dialogs.same_place(lambda: app.menu("f", "n"), "^Choose Label Type$", "the template chooser")
    dialogs.full(lambda: app.menu("f", "p"), "^Printer Control$", "the print dialog")
    dialogs.same_place(lambda: app.menu("f", "p"), "^Printer Control$", "the print dialog")
    dialogs.full(lambda: app.menu("i", "i"), "^Import Picture", "the picture import", maximise=True)
    dialogs.same_place(lambda: app.menu("i", "i"), "^Import Picture", "the picture import")
    dialogs.full(lambda: app.menu("i", "w"), "^Import WMF", "the clip-art import")
    dialogs.same_place(lambda: app.menu("i", "w"), "^Import WMF", "the clip-art import")
    dialogs.full(lambda: app.menu("i", "b"), "^Insert Barcode$", "the barcode dialog")
    dialogs.same_place(lambda: app.menu("i", "b"), "^Insert Barcode$", "the barcode dialog")
    dialogs.full(lambda: app.menu("l", "m"), "^Merge$", "the merge dialog")
    dialogs.same_place(lambda: app.menu("l", "m"), "^Merge$", "the merge dialog")
    rotated_text(app, dialogs, steps)
    new_then_save(app, steps)
    fill_chooser_double_click(app, steps)
    steps.check(app.exit() == 0, "Exit ends the program")


if __name__ == "__main__":
    sys.exit(e2e_run.main(__doc__, "vellix-dialogs-", checks, NEEDED,
                          "the dialog test needs %s (Debian: xvfb openbox xdotool x11-utils imagemagick)"))
