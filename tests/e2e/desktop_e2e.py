#!/usr/bin/env python3
"""End-to-end test of the installed program on a real X server.

Installs Vellix into a temporary prefix, starts it (as `nobody` when run as
root) with a fresh home folder, and works it as a person does: Shapes and
Rectangle on the tool bar, a drag on the canvas, Save As through the File
menu with a typed name, Clear, Open through the browser, Standard text typed
on the canvas, a whole sheet printed to PDF, Exit. Each result is checked
where the user would see it: the screen, the saved BMP, the printed page;
and the installation folder must stay as it was installed.

Exits 77 (skipped) when Xvfb, openbox, xdotool, xwininfo, ImageMagick or
poppler-utils is missing.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_run  # noqa: E402
import vellix_desktop as vd  # noqa: E402

# The built-in template "5260": 3 columns by 10 rows of 2.625 x 1 inch labels.
LABEL = dict(width=2.625, height=1.0, hspace=0.125, vspace=0.0, left=0.188, top=0.5,
             rows=10, columns=3)
NAME = "e2ebox"
RECT = ((200, 90), (500, 290))  # canvas coordinates of the drag
INSIDE = (350, 190)
OUTSIDE = (100, 40)
TEXT_AT = (700, 140)


def draw_rectangle(app, steps):
    app.pick_mode("Shapes")
    app.pick_tool(1)  # Ellipse, Rectangle, ...
    app.drag(*RECT)
    screen = app.desktop.screen()
    steps.check(vd.is_blue(app.canvas_pixel(*INSIDE, screen)), "the dragged rectangle is drawn in blue")
    steps.check(app.canvas_pixel(*OUTSIDE, screen) == vd.WHITE, "the label around it stays white")


def save_as(app, steps):
    app.menu("f", "a")  # File > Save As...
    app.desktop.wait_window("^Enter File Name:$")
    app.type_text(NAME)
    app.key("Return")
    box = app.desktop.wait_window("^Vellix$")  # "Label ... saved."
    app.key("Return")
    app.desktop.wait_gone("^Vellix$")
    del box
    steps.check(app.title() == "[%s] -- Vellix" % NAME, "the title names the saved design")
    path = os.path.join(app.app_dir, "user", "5260K%s.BMP" % NAME)
    if not steps.check(os.path.isfile(path), "the design is saved in the user's data folder"):
        return None
    saved = vd.Picture.from_bmp(path)
    steps.check(vd.is_blue(saved.at(*INSIDE)) and saved.at(*OUTSIDE) == vd.WHITE,
                "the saved BMP holds the rectangle on the white label")
    steps.check(saved.at(0, 0) == vd.BLACK, "the saved BMP keeps the label's rounded corner")
    return saved


def clear_and_open(app, steps):
    app.menu("e", "e")  # Edit > Clear
    steps.check(app.canvas_pixel(*INSIDE) == vd.WHITE, "Clear empties the label")
    app.menu("f", "o")  # File > Open...
    browser = app.desktop.wait_window("^Click on a Label to Open")
    x, y = app.desktop.client_origin(browser)
    app.click(x + 100, y + 75)  # the first box of the browser
    app.desktop.wait_gone("^Click on a Label to Open")
    time.sleep(0.5)
    steps.check(vd.is_blue(app.canvas_pixel(*INSIDE)), "Open brings the saved rectangle back")
    steps.check(app.title() == "[%s] -- Vellix" % NAME, "the title names the opened design")


def type_text(app, steps):
    app.pick_mode("Text")
    x, y = TEXT_AT
    area = (x - 10, y - 40, x + 250, y + 30)

    def inked():
        screen = app.desktop.screen()
        x0, y0 = app.on_canvas(area[0], area[1])
        x1, y1 = app.on_canvas(area[2], area[3])
        return screen.count(x0, y0, x1, y1, vd.is_inked)

    steps.check(inked() == 0, "the place for the text is empty")
    app.click(*app.on_canvas(x, y))
    app.type_text("Hello Vellix")
    app.menu("f", "Escape")  # opening a menu commits the typed text
    steps.check(inked() > 40, "typed Standard text appears on the label")


def print_sheet(app, steps, saved):
    pdf = os.path.join(app.app_dir, "print", "Vellix.pdf")
    app.menu("f", "p")  # File > Print...
    app.desktop.wait_window("^Printer Control$")
    app.key("Return")  # Print Whole Sheet is chosen; OK is the default button
    app.desktop.wait_gone("^Printer Control$")
    if not steps.check(bool(vd.wait_until("the PDF", lambda: os.path.isfile(pdf), 30)),
                       "the sheet is printed to print/Vellix.pdf in the user's data folder"):
        return
    steps.check(vd.pdf_pages(pdf) == 1, "one copy of the sheet is one page")
    dpi = 50
    page = vd.pdf_page(pdf, dpi)
    fx, fy = INSIDE[0] / saved.width, INSIDE[1] / saved.height
    missing = []
    for row in range(LABEL["rows"]):
        for column in range(LABEL["columns"]):
            x = (LABEL["left"] + column * (LABEL["width"] + LABEL["hspace"]) + fx * LABEL["width"]) * dpi
            y = (LABEL["top"] + row * (LABEL["height"] + LABEL["vspace"]) + fy * LABEL["height"]) * dpi
            x, y = int(x), int(y)
            if page.count(max(0, x - 4), max(0, y - 4), x + 5, y + 5, vd.is_blue) == 0:
                missing.append((row + 1, column + 1))
    steps.check(not missing, "all 30 labels of the sheet carry the rectangle"
                + ("" if not missing else " (missing at row, column %s)" % missing))
    gap_x = int((LABEL["left"] + LABEL["width"] + LABEL["hspace"] / 2) * dpi)
    steps.check(page.at(gap_x, int(2 * dpi)) == vd.WHITE, "the space between labels stays white")


def checks(app, steps):
    who = app.user.pw_name if app.user else "the current user"
    print("Vellix runs on display %s as %s" % (app.desktop.display, who), flush=True)
    steps.check(os.path.isfile(os.path.join(app.app_dir, "b1.kdt")) and
                os.path.isfile(os.path.join(app.app_dir, "help", "vellix.htm")),
                "the first start seeds the user's data folder with the shipped files")
    draw_rectangle(app, steps)
    saved = save_as(app, steps)
    clear_and_open(app, steps)
    type_text(app, steps)
    if saved:
        print_sheet(app, steps, saved)
    steps.check(app.exit() == 0, "Exit ends the program")
    steps.check(vd.tree_state(app.prefix) == app.installed,
                "the installation folder is untouched")


if __name__ == "__main__":
    sys.exit(e2e_run.main(__doc__, "vellix-e2e-", checks, vd.NEEDED_COMMANDS,
                          "the end-to-end test needs %s (Debian: xvfb openbox xdotool x11-utils "
                          "imagemagick poppler-utils)"))
