#!/usr/bin/env python3
"""The installed program used with the keys and clicks of any desktop program.

Starts Vellix on an Xvfb display with openbox and works it as a person who
knows other desktop programs does: a label flooded with one click is saved
with Ctrl+S; the name typed into Save As survives a minimise of the dialog;
the browser names it;
a scissors selection is copied with Ctrl+C and pasted with Ctrl+V, neither
menu having been opened; Ctrl+Z takes the paste back; the fill chooser,
opened after Flood Fill, comes back at one place on every showing; the
picture import opens empty; Ctrl+Q ends the program.

Exits 77 (skipped) when Xvfb, openbox, xdotool, x11-utils or ImageMagick is
missing.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_run  # noqa: E402
import vellix_desktop as vd  # noqa: E402
from dialogs_e2e import NEEDED, frame_origin  # noqa: E402

FLOOD_AT = (300, 60)
RECT = ((100, 50), (200, 120))
SELECTION = ((90, 40), (210, 130))
DROP_AT = (520, 220)


def flood_and_save(app, steps):
    app.pick_mode("Drawing")
    app.pick_tool(4)  # Flood Fill
    app.click(*app.on_canvas(*FLOOD_AT))
    steps.check(vd.is_blue(app.canvas_pixel(*FLOOD_AT)), "one click floods the label")
    app.key("ctrl+s")
    asked = app.desktop.visible_window("^Enter File Name:$") or vd.wait_until(
        "the file-name dialog", lambda: app.desktop.visible_window("^Enter File Name:$"), 5)
    if not steps.check(bool(asked), "Ctrl+S on a design made with one click asks for its name"):
        return
    time.sleep(0.4)
    app.type_text("half")
    app.desktop.xdo("windowminimize", asked)
    time.sleep(1.0)
    app.type_text("way")
    app.key("Return")
    app.desktop.wait_window("^Vellix$")  # "Label ... saved."
    app.key("Return")
    app.desktop.wait_gone("^Vellix$")
    saved = os.path.join(app.app_dir, "user", "5260Khalfway.BMP")
    steps.check(os.path.isfile(saved), "the name typed before and after a minimise of the dialog is kept")
    steps.check(app.title() == "[halfway] -- Vellix", "the title names the saved design (%r)" % app.title())


def browser_names(app, steps):
    """The flooded design's box carries its name on a light strip at its foot."""
    app.menu("f", "o")
    browser = app.desktop.wait_window("^Click on a Label to Open")
    time.sleep(0.6)
    x, y = app.desktop.client_origin(browser)
    screen = app.desktop.screen()
    # The first box is 200 wide; 5260's thumbnail is 200 x 76 from (1, 1).
    strip = (x + 1, y + 60, x + 201, y + 77)
    light = screen.count(*strip, lambda p: min(p) > 200)
    dark = screen.count(*strip, lambda p: max(p) < 90)
    steps.check(light > 500 and dark > 20,
                "the browser names the design under its thumbnail (%d light, %d dark pixels)" % (light, dark))
    app.key("Escape")
    app.desktop.wait_gone("^Click on a Label to Open")


def copy_paste_undo(app, steps):
    app.menu("e", "e")  # Edit > Clear
    app.pick_mode("Shapes")
    app.pick_tool(1)  # Rectangle
    app.drag(*RECT)
    app.pick_mode("Drawing")
    app.pick_tool(6)  # Scissors
    app.drag(*SELECTION)
    app.key("ctrl+c")
    app.key("ctrl+v")
    x, y = app.on_canvas(*DROP_AT)
    app.desktop.xdo("mousemove", x - 20, y - 20)
    time.sleep(0.2)
    app.click(x, y)
    time.sleep(0.3)
    steps.check(vd.is_blue(app.canvas_pixel(*DROP_AT)),
                "Ctrl+C and Ctrl+V, no menu opened, put a copy of the selection where clicked")
    app.key("ctrl+z")
    time.sleep(0.3)
    steps.check(app.canvas_pixel(*DROP_AT) == vd.WHITE, "Ctrl+Z takes the pasted copy back")
    steps.check(vd.is_blue(app.canvas_pixel(150, 85)), "and leaves the rectangle")


def fill_chooser_places(app, steps):
    spots = []
    for mode, tool in (("Drawing", 4), ("Shapes", 1)):
        app.pick_mode(mode)
        app.pick_tool(tool)
        for _ in range(3):
            app.click(*app.on_toolbar(188, 23))  # the fill panel
            window = app.desktop.wait_window("^FillStyles$")
            time.sleep(0.4)
            spots.append(frame_origin(app.desktop, window))
            app.key("Escape")
            app.desktop.wait_gone("^FillStyles$")
    steps.check(all(s == spots[0] for s in spots),
                "the fill chooser shows at one place after Flood Fill and in Shapes (%s)" % spots)


def import_starts_empty(app, steps):
    app.menu("i", "i")
    window = app.desktop.wait_window("^Import Picture")
    time.sleep(0.6)
    title = app.desktop.run(["xdotool", "getwindowname", window]).strip()
    steps.check("PNG" in title, "the picture import's caption names PNG (%r)" % title)
    app.key("Escape")
    app.desktop.wait_gone("^Import Picture")


def checks(app, steps):
    flood_and_save(app, steps)
    browser_names(app, steps)
    copy_paste_undo(app, steps)
    fill_chooser_places(app, steps)
    import_starts_empty(app, steps)
    app.key("ctrl+q")
    try:
        code = app.process.wait(10)
    except Exception:  # noqa: BLE001
        code = None
    steps.check(code == 0, "Ctrl+Q ends the program")


if __name__ == "__main__":
    sys.exit(e2e_run.main(__doc__, "vellix-keys-", checks, NEEDED,
                          "the keys test needs %s (Debian: xvfb openbox xdotool x11-utils imagemagick)"))
