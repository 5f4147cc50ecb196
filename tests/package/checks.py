"""What the packaging tests share: a check that prints its outcome, and the
end of a test run (exit status 0, 1, or 77 for skipped)."""

import subprocess
import sys

failures = []
SKIPPED = 77


def check(condition, what, detail=""):
    print(("ok      " if condition else "FAILED  ") + what, flush=True)
    if not condition:
        failures.append(what)
        if detail:
            print("        " + detail.strip().replace("\n", "\n        "), flush=True)
    return condition


def skip(reason):
    print("skipped: " + reason, flush=True)
    sys.exit(SKIPPED)


def run(command, **kwargs):
    """Runs a command, capturing its text output."""
    return subprocess.run(command, capture_output=True, text=True, **kwargs)


def finish():
    print("%d failed" % len(failures), flush=True)
    sys.exit(1 if failures else 0)
