#!/usr/bin/env python3
"""The manual page against the program it describes.

Every option `vellix --help` lists has an entry of its own in vellix.1 (and
the page describes no option the program has lost), every exit status the
help names is explained, every environment variable the program reads is
under ENVIRONMENT, the title names the program's version, and man renders the page without a warning.
"""

import argparse
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from checks import check, finish, run  # noqa: E402

OPTION = re.compile(r"(?<![\w-])--[a-z][a-z-]*")
# Where the program reads its environment: getenv("NAME"), qgetenv("NAME"),
# qEnvironmentVariable...("NAME").
ENVIRONMENT_READ = re.compile(r'(?:\w*getenv|qEnvironmentVariable\w*|\w*EnvPath)\(\s*"([A-Z_][A-Z0-9_]*)"')
SOURCE_FOLDERS = ["app", "printing", "editing", "import", "canvas", "shapes", "labels", "fields",
                  "text", "templates", "editor", "platform"]


def sections(page):
    """The page's sections by name, each a list of its source lines."""
    found, name = {}, ""
    for line in page.splitlines():
        if line.startswith(".SH "):
            name = line[4:].strip().strip('"')
        found.setdefault(name, []).append(line)
    return found


def entries(lines):
    """The tags of the tagged paragraphs (the line after each .TP), as text."""
    return [lines[i + 1].replace("\\-", "-") for i, line in enumerate(lines[:-1]) if line.startswith(".TP")]


def check_options(help_text, page):
    listed = set(OPTION.findall(help_text))
    described = {option for tag in entries(page.splitlines()) for option in OPTION.findall(tag)}
    for option in sorted(listed - described):
        check(False, "vellix.1 has an entry for %s, which vellix --help lists" % option)
    for option in sorted(described - listed):
        check(False, "vellix.1 describes %s, which vellix --help does not list" % option)
    check(listed and listed <= described, "vellix.1 has an entry for each of the %d options of --help"
          % len(listed))


def check_exit_statuses(help_text, page):
    said = re.search(r"Exit status:(.*?)(?:\n\n|$)", help_text, re.S)
    statuses = set(re.findall(r"\b(\d+)\b", said.group(1))) if said else set()
    explained = {tag.split()[-1] for tag in entries(sections(page).get("EXIT STATUS", [])) if tag.split()}
    check(statuses and statuses <= explained, "EXIT STATUS explains the statuses %s of --help (%s)"
          % (sorted(statuses), sorted(explained)))


def check_environment(source, page):
    read = set()
    for folder in SOURCE_FOLDERS:
        for d, _, files in os.walk(os.path.join(source, folder)):
            for name in files:
                if name.endswith((".cpp", ".h")):
                    with open(os.path.join(d, name), errors="replace") as f:
                        read.update(ENVIRONMENT_READ.findall(f.read()))
    named = " ".join(entries(sections(page).get("ENVIRONMENT", [])))
    missing = sorted(v for v in read if not re.search(r"\b%s\b" % v, named))
    check(read and not missing, "ENVIRONMENT names every variable the program reads (%s)"
          % ", ".join(sorted(read)), "missing: " + ", ".join(missing))


def check_version(program, page):
    version = run([program, "--version"]).stdout.split()[-1:]
    title = re.search(r'^\.TH .*"Vellix ([^"]*)"', page, re.M)
    check(title and [title.group(1)] == version, "the page's title names the version of vellix --version "
          "(%s, %s)" % (title and title.group(1), version))


def check_rendering(path):
    if not shutil.which("man"):
        print("skipped: man is not installed")
        return
    done = run(["man", "--warnings", "-l", path], env=dict(os.environ, MANWIDTH="80"))
    check(done.returncode == 0 and not done.stderr.strip(), "man renders vellix.1 without warnings",
          done.stderr)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--source", required=True)
    args = parser.parse_args()
    page_path = os.path.join(args.source, "packaging", "vellix.1")
    with open(page_path) as f:
        page = f.read()
    done = run([args.program, "--help"])
    check(done.returncode == 0 and "Usage:" in done.stdout, "vellix --help shows the usage")
    check_options(done.stdout, page)
    check_exit_statuses(done.stdout, page)
    check_environment(args.source, page)
    check_version(args.program, page)
    check_rendering(page_path)
    finish()


if __name__ == "__main__":
    main()
