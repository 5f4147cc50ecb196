#!/usr/bin/env python3
"""The bash completion of vellix, as bash would call it after a Tab.

Each line of the table is typed into a bash that has sourced the completion
(once with Debian's bash-completion loaded, once in a plain bash), with the
built program first on the PATH and a small product database; the words bash
would offer are compared with what is expected.
"""

import argparse
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from checks import check, finish, run  # noqa: E402

BASH_COMPLETION = "/usr/share/bash-completion/bash_completion"

# Calls the completion function as bash does for the words given, the last
# one being completed, and prints what it offers, one per line.
DRIVER = r'''
[ -z "$LOAD_BASH_COMPLETION" ] || . "$LOAD_BASH_COMPLETION"
. "$COMPLETION"
COMP_LINE=$LINE
COMP_POINT=${#COMP_LINE}
COMP_WORDS=("$@")
COMP_CWORD=$(($# - 1))
COMPREPLY=()
_vellix vellix "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
'''

# (typed line, offered words that must be there, words that must not; None: the
# offer must be exactly the first set)
CASES = [
    ("vellix ", {"print", "templates", "--help", "--version"}, set()),
    ("vellix t", {"templates"}, None),
    ("vellix print --", {"--template", "--sheet", "--copies", "--pdf", "--paper", "--merge",
                         "--skip-bad", "--help"}, {"--version"}),
    ("vellix print --te", {"--template"}, None),
    ("vellix print label.BMP --template 516",
     {"5160", "5161", "5162", "5163", "5164", "5165", "5167", "5168"}, None),
    ("vellix print --template testa-1", {"TESTA-100", "TESTA-100_1_"}, None),
    ("vellix print label.BMP --template=ol5", {"OL5475"}, None),
    ("vellix print --template=", {"5160", "TESTA-A4-21", "OL5475"}, set()),
    ("vellix print --margins c", {"compression", "clipped"}, None),
    ("vellix print --paper=a", {"a4", "a5", "a3", "auto"}, None),
    ("vellix print --order ", {"rows", "columns"}, None),
    ("vellix print --copies ", set(), None),
    ("vellix print d", {"designs"}, None),
    ("vellix print designs/", {"designs/5160KAddress.BMP", "designs/5260kinvoice.bmp", "designs/old"},
     {"designs/notes.txt"}),
    ("vellix print --merge designs/", {"designs/list.csv", "designs/old"}, {"designs/5160KAddress.BMP"}),
    ("vellix print x.BMP --pdf=designs/", {"designs/sheet.pdf", "designs/old"}, None),
    ("vellix templates ", set(), None),
]


def bash_words(line):
    """The words bash makes of a line: split at blanks, and '=' a word of
    its own (it is in COMP_WORDBREAKS); a trailing blank starts an empty word."""
    words = []
    for word in line.split(" "):
        parts = re.split(r"(=)", word)
        words.extend(p for p in parts if p != "") if "=" in word else words.append(word)
    return words


def offered(driver_env, line, folder):
    done = run(["bash", "--norc", "--noprofile", "-c", DRIVER, "bash"] + bash_words(line),
               env=dict(driver_env, LINE=line), cwd=folder)
    return set(filter(None, done.stdout.split("\n"))), done.stderr


def make_folder(folder):
    designs = os.path.join(folder, "designs")
    os.makedirs(os.path.join(designs, "old"))
    for name in ("5160KAddress.BMP", "5260kinvoice.bmp", "notes.txt", "list.csv", "sheet.pdf"):
        open(os.path.join(designs, name), "w").close()


def check_cases(mode, driver_env, folder):
    for line, wanted, unwanted in CASES:
        got, errors = offered(driver_env, line, folder)
        if unwanted is None:
            ok = got == wanted
            detail = "expected exactly %s" % sorted(wanted)
        else:
            ok = wanted <= got and not (unwanted & got)
            detail = "expected %s and none of %s" % (sorted(wanted), sorted(unwanted))
        check(ok and not errors, "%s: '%s<Tab>'" % (mode, line),
              "%s; offered %s %s" % (detail, sorted(got)[:20], errors))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--source", required=True)
    args = parser.parse_args()
    if not shutil.which("bash"):
        print("skipped: bash is not installed")
        sys.exit(77)
    folder = tempfile.mkdtemp(prefix="vellix-completion-")
    try:
        make_folder(folder)
        source = os.path.abspath(args.source)
        env = dict(os.environ,
                   PATH=os.path.dirname(os.path.abspath(args.program)) + os.pathsep + os.environ["PATH"],
                   COMPLETION=os.path.join(source, "packaging", "vellix.bash"),
                   VELLIX_PRODUCTS=os.path.join(source, "tests", "fixtures", "products"),
                   HOME=folder)
        check_cases("plain bash", env, folder)
        if os.path.isfile(BASH_COMPLETION):
            check_cases("bash-completion", dict(env, LOAD_BASH_COMPLETION=BASH_COMPLETION), folder)
        else:
            print("skipped with bash-completion: it is not installed")
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    finish()


if __name__ == "__main__":
    main()
