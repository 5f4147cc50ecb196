#!/usr/bin/env python3
"""Installation test: `cmake --install` into a temporary prefix.

Checks the layout (program in bin/, data files in share/vellix/, the desktop
entry and its icon), then starts the installed program without a display
(Qt's offscreen platform) with a fresh home folder: it must seed the user's
data folder, keep what the user already has there, and leave the
installation as it was.
"""

import argparse
import configparser
import os
import shutil
import subprocess
import sys
import tempfile
import time

failures = []


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what, flush=True)
    if not condition:
        failures.append(what)


def tree_state(root):
    return {os.path.relpath(os.path.join(d, n), root): os.lstat(os.path.join(d, n)).st_mtime_ns
            for d, dirs, files in os.walk(root) for n in dirs + files}


def check_layout(source, prefix):
    check(os.access(os.path.join(prefix, "bin", "vellix"), os.X_OK), "bin/vellix is installed")
    share = os.path.join(prefix, "share", "vellix")
    shipped = sorted(n for n in os.listdir(os.path.join(source, "data")) if n != "CMakeLists.txt")
    installed = sorted(os.listdir(share))
    check(installed == shipped, "share/vellix holds exactly the shipped data files")
    check(os.path.isfile(os.path.join(share, "help", "vellix.htm")), "the user guide is installed")

    entry_path = os.path.join(prefix, "share", "applications", "vellix.desktop")
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(entry_path)
    desktop = entry["Desktop Entry"] if entry.has_section("Desktop Entry") else {}
    check(desktop.get("Type") == "Application" and desktop.get("Name") == "Vellix" and
          desktop.get("Exec") == "vellix" and desktop.get("Terminal") == "false",
          "the desktop entry starts the program")
    icon = os.path.join(prefix, "share", "icons", "hicolor", "scalable", "apps",
                        desktop.get("Icon", "?") + ".svg")
    check(os.path.isfile(icon), "the desktop entry's icon is installed")
    check(desktop.get("Categories", "").endswith(";"), "the categories are a ;-ended list")
    if shutil.which("desktop-file-validate"):
        done = subprocess.run(["desktop-file-validate", entry_path], capture_output=True, text=True)
        check(done.returncode == 0, "desktop-file-validate accepts the entry " + done.stdout)


def start_once(prefix, home, seconds=4):
    """Starts the installed program offscreen, lets it reach its first
    activation, and stops it."""
    env = dict(os.environ, HOME=home, QT_QPA_PLATFORM="offscreen",
               XDG_RUNTIME_DIR=os.path.join(home, "run"), XDG_CACHE_HOME=os.path.join(home, ".cache"))
    env.pop("XDG_DATA_HOME", None)  # the default ~/.local/share
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    process = subprocess.Popen([os.path.join(prefix, "bin", "vellix")], env=env, cwd="/",
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    settings = os.path.join(home, ".local", "share", "vellix", "Vellix.ini")
    deadline = time.monotonic() + 20
    while not os.path.isfile(settings) and time.monotonic() < deadline and process.poll() is None:
        time.sleep(0.1)
    time.sleep(0.5)
    still_running = process.poll() is None
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    return still_running


def check_user_folder(prefix, home):
    user = os.path.join(home, ".local", "share", "vellix")
    os.makedirs(user)
    with open(os.path.join(user, "b1.kdt"), "w") as f:
        f.write("9999,My Own,2,1,0,0,0.5,0.5,5,2,1\r\n")
    installed = tree_state(prefix)
    check(start_once(prefix, home), "the installed program starts and keeps running")
    with open(os.path.join(user, "b1.kdt")) as f:
        check(f.read().startswith("9999,My Own"), "the user's own catalogue is kept")
    check(os.path.isfile(os.path.join(user, "pa00.kdt")) and
          os.path.isfile(os.path.join(user, "help", "vellix.htm")),
          "the user's data folder is seeded with the shipped files")
    check(os.path.isfile(os.path.join(user, "Vellix.ini")), "the settings are written there")
    check(tree_state(prefix) == installed, "the installation folder is untouched")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--cmake", default="cmake")
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="vellix-install-")
    try:
        prefix = os.path.join(work, "prefix")
        subprocess.run([args.cmake, "--install", args.build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        check_layout(args.source, prefix)
        check_user_folder(prefix, os.path.join(work, "home"))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
