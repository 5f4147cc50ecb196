#!/usr/bin/env python3
"""End-to-end test of the printing system's queues in the printer dialogs.

Starts a private CUPS scheduler with two queues writing to files, "office"
(a generic PostScript printer, the default) and "dymo" (a LabelWriter 450),
then the installed program on a real X server under openbox. Set up Printer
lists the scheduler's queues: "dymo" is picked there with the keyboard, a
whole sheet printed through Print..., and the scheduler's page log shows the
job on that queue; then the same back on "office", whose job asks for the
sheet's Letter though the queue's default paper is A4.

Exits 77 (skipped) when Xvfb, openbox, xdotool, xwininfo, ImageMagick,
poppler-utils, cupsd or the drivers are missing.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_run  # noqa: E402
import private_cups  # noqa: E402
import vellix_desktop as vd  # noqa: E402


def choose_printer(app, name):
    app.menu("f", "u")  # File > Set up Printer...
    app.desktop.wait_window("^Printer Setup$")
    # The printer list has the focus; typing a name picks that queue, which
    # only a listed queue can be.
    app.type_text(name)
    app.key("Return")
    app.desktop.wait_gone("^Printer Setup$")


def print_sheet(app, steps, cups, queue, jobs_before):
    app.menu("f", "p")  # File > Print...
    app.desktop.wait_window("^Printer Control$")
    app.key("Return")  # Print Whole Sheet, OK
    app.desktop.wait_gone("^Printer Control$")
    # Warnings may come first (a label printer's paper cannot hold the
    # sheet); each is answered with OK.
    deadline = time.monotonic() + 60
    while len(cups.page_log().splitlines()) <= jobs_before and time.monotonic() < deadline:
        if app.desktop.visible_window("^Vellix$"):
            app.key("Return")
        time.sleep(0.2)
    lines = cups.page_log().splitlines()
    logged = len(lines) > jobs_before
    steps.check(bool(logged) and lines[-1].startswith(queue + " "),
                "the sheet is printed on the queue %s picked in Set up Printer (page log: %s)"
                % (queue, lines[-1] if lines else "empty"))
    return lines[-1] if lines else ""


def checks_with(cups):
    def checks(app, steps):
        choose_printer(app, "dymo")
        print_sheet(app, steps, cups, "dymo", 0)
        choose_printer(app, "office")
        line = print_sheet(app, steps, cups, "office", 1)
        steps.check(line.endswith(" Vellix Letter"), "the office job asks for the sheet's Letter paper")
        steps.check(app.exit() == 0, "Exit ends the program")
    return checks


def main():
    cups = private_cups.PrivateCups()
    try:
        if cups.problem:
            print("skipped: " + cups.problem)
            return e2e_run.SKIPPED
        if not (cups.add_queue("office", "drv:///sample.drv/generic.ppd", "media-default=iso_a4_210x297mm",
                               "PageSize=A4") and cups.add_queue("dymo", "dymo:0/cups/model/lw450.ppd")
                and cups.run(["lpadmin", "-d", "office"]) is not None):
            print("skipped: the generic or the Dymo driver is missing (Debian: cups, printer-driver-dymo)")
            return e2e_run.SKIPPED
        os.environ["CUPS_SERVER"] = cups.socket
        return e2e_run.main(__doc__, "vellix-e2e-printers-", checks_with(cups), vd.NEEDED_COMMANDS,
                            "the end-to-end test needs %s (Debian: xvfb openbox xdotool x11-utils "
                            "imagemagick poppler-utils)")
    finally:
        cups.close()


if __name__ == "__main__":
    sys.exit(main())
