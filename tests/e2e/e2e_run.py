"""The frame around the scripts that drive the installed program.

`with_program` installs and starts Vellix on a private desktop in a
temporary folder, hands it to the script's work and always closes both;
`run_checks` and `main` add the checklist, the screen at a failure and the
command line that the end-to-end tests share.
"""

import argparse
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vellix_desktop as vd  # noqa: E402

SKIPPED = 77  # ctest's SKIP_RETURN_CODE


class Steps:
    def __init__(self):
        self.passed, self.failed = [], []

    def check(self, condition, what):
        (self.passed if condition else self.failed).append(what)
        print(("ok      " if condition else "FAILED  ") + what, flush=True)
        return condition


def with_program(prefix, build_dir, cmake, work, keep=False, steps=None):
    """Calls work(app, workdir) with the program running in a fresh folder.

    With `steps`, a vd.Failure is recorded there as a failed check and the
    folder is kept with the screen at the failure; without, it propagates.
    """
    workdir = tempfile.mkdtemp(prefix=prefix)
    desktop = app = None
    try:
        desktop = vd.Desktop(workdir)
        app = vd.Vellix(desktop, build_dir, workdir, cmake)
        work(app, workdir)
    except vd.Failure as e:
        if steps is None:
            raise
        steps.check(False, str(e))
        if desktop:
            shot = os.path.join(workdir, "failure.png")
            desktop.save_screen(shot)
            print("screen at the failure: " + shot)
            keep = True
    finally:
        if app:
            app.close()
        if desktop:
            desktop.close()
        if keep:
            print("kept " + workdir)
        else:
            shutil.rmtree(workdir, ignore_errors=True)


def run_checks(prefix, checks, build_dir, cmake, keep):
    """Runs checks(app, steps) and reports them; the exit code is 1 when any failed."""
    steps = Steps()
    with_program(prefix, build_dir, cmake, lambda app, _: checks(app, steps), keep, steps)
    print("%d checks passed, %d failed" % (len(steps.passed), len(steps.failed)))
    return 1 if steps.failed else 0


def main(doc, prefix, checks, needed, skip_note):
    """The test's command line; skipped (77) with `skip_note` when a command in `needed` is missing."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--build", required=True, help="the configured and built tree")
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder")
    args = parser.parse_args()
    missing = [c for c in needed if shutil.which(c) is None]
    if missing:
        print("skipped: " + skip_note % ", ".join(missing))
        return SKIPPED
    return run_checks(prefix, checks, os.path.abspath(args.build), args.cmake, args.keep)
