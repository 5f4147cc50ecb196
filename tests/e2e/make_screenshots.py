#!/usr/bin/env python3
"""Pictures of the running program for the README and the user guide.

Installs and starts Vellix on a private X server (as the end-to-end test
does), designs a finished label with the tool bar and the mouse, and saves:
  OUT/main-window.png     the main window with the label
  OUT/printed-sheet.png   the whole sheet printed to PDF, rendered by pdftoppm
  GUIDE/*.png             the tool bar, the dialogs and the browser
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_run  # noqa: E402
import vellix_desktop as vd  # noqa: E402


def window_crop(app, window, height=None):
    x, y = app.desktop.client_origin(window)
    out = app.desktop.run(["xwininfo", "-id", window])
    size = {}
    for line in out.splitlines():
        for key in ("Width", "Height"):
            if line.strip().startswith(key + ":"):
                size[key] = int(line.split(":")[1])
    return x, y, size["Width"], height or size["Height"]


def design_label(app):
    """A bordered label with a lit bullet, shadow text and standard text."""
    width, height = app.canvas_size
    app.pick_mode("Shapes")
    app.pick_tool(5)  # Border
    app.drag((12, 12), (width - 14, height - 14))
    app.pick_tool(6)  # Round Bullet
    app.drag((110, 130), (330, 350))
    app.pick_mode("Text")
    app.pick_size(14)  # 36 points
    app.pick_tool(1)  # Shadow
    app.drag((390, 100), (1180, 220))
    if app.desktop.visible_window("^Enter Text to be Displayed:$"):
        app.type_text("Vellix Labels")
        app.key("Return")
        app.desktop.wait_gone("^Enter Text to be Displayed:$")
    app.pick_tool(0)  # Standard
    app.pick_size(6)  # 20 points
    app.click(*app.on_canvas(410, 300))
    app.type_text("Design one label, print a whole sheet.")
    app.menu("f", "Escape")


def shoot(app, workdir, out_dir, guide_dir):
    desktop = app.desktop
    screen = desktop.screen()
    x0, y0 = app.canvas
    w = 0
    while screen.at(x0 + w, y0 + 200) != vd.BLACK and x0 + w < screen.width - 1:
        w += 1
    h = 0
    while screen.at(x0 + 300, y0 + h) != vd.BLACK and y0 + h < screen.height - 1:
        h += 1
    app.canvas_size = (w, h)
    design_label(app)
    time.sleep(0.5)
    crop = window_crop(app, app.window, height=app.canvas[1] + h + 2 - app.toolbar[1] + 22)
    desktop.save_screen(os.path.join(out_dir, "main-window.png"), crop)
    if guide_dir:
        desktop.save_screen(os.path.join(guide_dir, "toolbar.png"),
                            (app.toolbar[0], app.toolbar[1] - 22, 640, 22 + vd.TOOLBAR_HEIGHT))
    app.menu("f", "p")
    dialog = desktop.wait_window("^Printer Control$")
    if guide_dir:
        time.sleep(0.3)
        desktop.save_screen(os.path.join(guide_dir, "print-dialog.png"), window_crop(app, dialog))
    app.key("Return")
    desktop.wait_gone("^Printer Control$")
    pdf = os.path.join(app.app_dir, "print", "Vellix.pdf")
    vd.wait_until("the PDF", lambda: os.path.isfile(pdf), 30)
    page = os.path.join(workdir, "sheet")
    desktop.run(["pdftoppm", "-r", "60", "-png", "-singlefile", pdf, page])
    desktop.run(["convert", page + ".png", "-bordercolor", "#999999", "-border", "1"] + vd.STABLE_PNG +
                [os.path.join(out_dir, "printed-sheet.png")])
    if guide_dir:
        app.menu("f", "a")
        dialog = desktop.wait_window("^Enter File Name:$")
        app.type_text("welcome")
        time.sleep(0.3)
        desktop.save_screen(os.path.join(guide_dir, "save-as.png"), window_crop(app, dialog))
        app.key("Return")
        desktop.wait_window("^Vellix$")
        app.key("Return")
        app.menu("f", "o")
        dialog = desktop.wait_window("^Click on a Label to Open")
        time.sleep(0.5)
        desktop.save_screen(os.path.join(guide_dir, "browser.png"), window_crop(app, dialog))
        app.key("Escape")
    app.exit()


def run(build_dir, out_dir, guide_dir, cmake):
    e2e_run.with_program("vellix-shots-", build_dir, cmake,
                         lambda app, workdir: shoot(app, workdir, out_dir, guide_dir))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--out", required=True, help="folder of the README's pictures")
    parser.add_argument("--guide", help="folder of the user guide's pictures")
    parser.add_argument("--cmake", default="cmake")
    args = parser.parse_args()
    missing = vd.missing_commands()
    if missing:
        sys.exit("needs " + ", ".join(missing))
    for folder in filter(None, (args.out, args.guide)):
        os.makedirs(folder, exist_ok=True)
    run(os.path.abspath(args.build), os.path.abspath(args.out),
        os.path.abspath(args.guide) if args.guide else None, args.cmake)


if __name__ == "__main__":
    main()
