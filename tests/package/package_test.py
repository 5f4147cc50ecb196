#!/usr/bin/env python3
"""The Debian package: built with cpack from the build, then installed.

Builds vellix_VERSION_ARCH.deb in a temporary folder and checks its control
fields (Debian's names of the libraries, the recommended product database),
that everything lies under /usr, and that lintian finds no error. Then it
unpacks the package into a scratch root (dpkg -x) and checks what the
desktop reads (desktop entry, AppStream metainfo, manual page) and the
installed program: --version, `templates` and printing the shipped example
design from a fresh home folder, leaving the installation as it was.

With --system (CI, as root) it also installs the package with dpkg -i, runs
`vellix` from the PATH and purges it again: nothing of it may be left but the
user's own data.
"""

import argparse
import glob
import gzip
import os
import re
import shutil
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from checks import check, finish, run, skip  # noqa: E402

EXAMPLE = "usr/share/doc/vellix/examples/5160KWelcome.BMP"
METAINFO = "usr/share/metainfo/example.corvanta.vellix.metainfo.xml"
SHIPPED = [
    "usr/bin/vellix",
    "usr/share/vellix/b1.kdt",
    "usr/share/vellix/help/vellix.htm",
    "usr/share/applications/vellix.desktop",
    "usr/share/icons/hicolor/scalable/apps/vellix.svg",
    METAINFO,
    "usr/share/man/man1/vellix.1.gz",
    "usr/share/bash-completion/completions/vellix",
    "usr/share/doc/vellix/copyright",
    "usr/share/doc/vellix/changelog.gz",
    EXAMPLE,
]
# The libraries the program links, as Debian's packages are named (the
# number in some names is the library's ABI, which changes between releases).
LIBRARIES = [r"libqt6core6", r"libqt6gui6", r"libqt6widgets6", r"libqt6printsupport6",
             r"libfreetype6", r"libfontconfig1", r"libjpeg62-turbo", r"libgif\d+",
             r"libpng16-16", r"libzint[\d.]+"]


def project_version(build):
    with open(os.path.join(build, "CMakeCache.txt")) as f:
        match = re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.*)$", f.read(), re.M)
    return match.group(1) if match else "?"


def build_package(cpack, build, out):
    done = run([cpack, "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", out])
    debs = glob.glob(os.path.join(out, "*.deb"))
    check(done.returncode == 0 and len(debs) == 1, "cpack builds one package", done.stdout + done.stderr)
    return debs[0] if debs else None


def package_names(field):
    """The package names of a Depends-like field."""
    return [re.split(r"[\s(]", part.strip())[0] for part in field.replace("|", ",").split(",")
            if part.strip()]


def check_control(deb, version):
    arch = run(["dpkg", "--print-architecture"]).stdout.strip()
    check(os.path.basename(deb) == "vellix_%s_%s.deb" % (version, arch),
          "the package is named vellix_VERSION_ARCH.deb (%s)" % os.path.basename(deb))
    fields = {name: run(["dpkg-deb", "-f", deb, name]).stdout.strip()
              for name in ("Package", "Version", "Depends", "Recommends", "Section", "Maintainer")}
    check(fields["Package"] == "vellix" and fields["Version"] == version,
          "the control file names vellix " + version)
    depends = package_names(fields["Depends"])
    missing = [lib for lib in LIBRARIES if not any(re.fullmatch(lib, name) for name in depends)]
    check(not missing, "it depends on the libraries the program links",
          "missing: %s; Depends: %s" % (missing, fields["Depends"]))
    check("glabels-data" in package_names(fields["Recommends"]), "it recommends glabels-data")
    check(not any(name.startswith("zbar") for name in depends + package_names(fields["Recommends"])),
          "it does not ask for zbar, which only the tests use")
    check(fields["Section"] and "@" in fields["Maintainer"], "it has a section and a maintainer")


def check_contents(deb):
    listing = run(["dpkg-deb", "-c", deb]).stdout.splitlines()
    paths = [line.split()[-1].lstrip("./") for line in listing if line.split()]
    outside = [p for p in paths if p and p != "usr/" and not p.startswith("usr/")]
    check(not outside, "every file lies under /usr", " ".join(outside))
    missing = [p for p in SHIPPED if p not in paths]
    check(not missing, "it holds the program, data, desktop files, manual, completion and docs",
          " ".join(missing))
    return [p for p in paths if not p.endswith("/")]


def check_lintian(deb):
    if not shutil.which("lintian"):
        print("skipped: lintian is not installed")
        return
    done = run(["lintian", "--no-tag-display-limit", deb])
    errors = [line for line in done.stdout.splitlines() if line.startswith("E:")]
    check(not errors and done.returncode in (0, 1), "lintian reports no error",
          "\n".join(errors) or done.stderr)


def check_desktop_files(root, version):
    entry = os.path.join(root, "usr/share/applications/vellix.desktop")
    if shutil.which("desktop-file-validate"):
        done = run(["desktop-file-validate", entry])
        check(done.returncode == 0 and not done.stdout.strip(), "desktop-file-validate accepts the entry",
              done.stdout)
    metainfo = os.path.join(root, METAINFO)
    if shutil.which("appstreamcli"):
        done = run(["appstreamcli", "validate-tree", "--no-net", "--no-color", root])
        check(done.returncode == 0, "appstreamcli validates the installed tree", done.stdout + done.stderr)
    component = ElementTree.parse(metainfo).getroot()
    launchable = component.findtext("launchable", "")
    check(os.path.isfile(os.path.join(root, "usr/share/applications", launchable)),
          "the metainfo launches the installed desktop entry (%s)" % launchable)
    releases = [r.get("version") for r in component.iter("release")]
    check(releases[:1] == [version], "the metainfo's newest release is %s (%s)" % (version, releases))
    with gzip.open(os.path.join(root, "usr/share/doc/vellix/changelog.gz"), "rt") as f:
        first = f.readline()
    check(first.startswith("vellix (%s) " % version), "the changelog's newest entry is " + version, first)


def check_manual(root):
    if not shutil.which("man"):
        print("skipped: man is not installed")
        return
    page = os.path.join(root, "usr/share/man/man1/vellix.1.gz")
    done = run(["man", "--warnings", "-l", page], env=dict(os.environ, MANWIDTH="80"))
    check(done.returncode == 0 and not done.stderr.strip() and "vellix print" in done.stdout,
          "man renders the installed page without warnings", done.stderr)


def check_completion_found(share, home):
    """bash-completion loads the completion when `vellix` is first completed."""
    loader = "/usr/share/bash-completion/bash_completion"
    if not (shutil.which("bash") and os.path.isfile(loader)):
        print("skipped: bash-completion is not installed")
        return
    script = '. %s; __load_completion vellix; complete -p vellix' % loader
    env = dict(os.environ, HOME=home, XDG_DATA_DIRS=share)
    env.pop("XDG_DATA_HOME", None)
    done = run(["bash", "--norc", "--noprofile", "-c", script], env=env)
    check(done.stdout.strip() == "complete -F _vellix vellix",
          "bash-completion finds the installed completion", done.stdout + done.stderr)


def tree_state(root):
    return {os.path.relpath(os.path.join(d, n), root): os.lstat(os.path.join(d, n)).st_mtime_ns
            for d, dirs, files in os.walk(root) for n in dirs + files}


def user_env(home):
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=os.path.join(home, "run"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"))
    for name in ("XDG_DATA_HOME", "QT_QPA_PLATFORM", "VELLIX_PRODUCTS"):
        env.pop(name, None)
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    return env


def check_program(program, example, home, version):
    """The installed program, run as a user would from a fresh home folder."""
    env = user_env(home)
    done = run([program, "--version"], env=env, cwd=home)
    check(done.returncode == 0 and done.stdout.strip() == "vellix " + version,
          "vellix --version says vellix " + version, done.stdout + done.stderr)
    done = run([program, "templates", "5160"], env=env, cwd=home)
    check(done.returncode == 0 and any(line.startswith("5160\t") for line in done.stdout.splitlines()),
          "vellix templates lists the installed catalogue", done.stdout + done.stderr)
    pdf = os.path.join(home, "welcome.pdf")
    done = run([program, "print", example, "--pdf", pdf, "--verbose"], env=env, cwd=home, timeout=120)
    printed = os.path.isfile(pdf) and open(pdf, "rb").read(5) == b"%PDF-"
    check(done.returncode == 0 and printed, "vellix print prints the shipped example design",
          done.stdout + done.stderr)
    check(os.path.isfile(os.path.join(home, ".local/share/vellix/b1.kdt")),
          "the user's data folder is seeded from the installed data")


def check_unpacked(deb, work, version):
    root = os.path.join(work, "root")
    done = run(["dpkg", "-x", deb, root])
    if not check(done.returncode == 0, "dpkg -x unpacks the package", done.stderr):
        return
    check_desktop_files(root, version)
    check_manual(root)
    check_completion_found(os.path.join(root, "usr/share"), work)
    before = tree_state(root)
    check_program(os.path.join(root, "usr/bin/vellix"), os.path.join(root, EXAMPLE),
                  os.path.join(work, "home"), version)
    check(tree_state(root) == before, "the installed tree is untouched by running the program")
    shutil.rmtree(root)
    check(not os.path.exists(root), "the scratch root is removed")


def check_system_install(deb, files, work, version):
    """dpkg -i, the program from the PATH, dpkg --purge: nothing is left."""
    status = run(["dpkg-query", "-W", "-f=${Status}", "vellix"]).stdout
    if "installed" in status.split():
        print("skipped: vellix is installed on this system already; it is not replaced")
        return
    done = run(["dpkg", "-i", deb])
    if not check(done.returncode == 0, "dpkg -i installs the package", done.stdout + done.stderr):
        run(["dpkg", "--purge", "vellix"])
        return
    try:
        check(shutil.which("vellix") == "/usr/bin/vellix", "vellix is on the PATH")
        if shutil.which("man"):
            check(run(["man", "-w", "vellix"]).stdout.strip() == "/usr/share/man/man1/vellix.1.gz",
                  "man vellix finds the manual page")
        check_completion_found("/usr/share", work)
        home = os.path.join(work, "system-home")
        check_program("vellix", "/" + EXAMPLE, home, version)
    finally:
        done = run(["dpkg", "--purge", "vellix"])
    check(done.returncode == 0, "dpkg --purge removes the package", done.stdout + done.stderr)
    left = [p for p in files + ["usr/share/vellix", "usr/share/doc/vellix"]
            if os.path.lexists("/" + p)]
    check(not left, "nothing of the package is left behind", " ".join(left))
    check(os.path.isfile(os.path.join(home, ".local/share/vellix/b1.kdt")), "the user's own data stays")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--cpack", default="cpack")
    parser.add_argument("--system", action="store_true",
                        help="also install it with dpkg -i and purge it (as root)")
    args = parser.parse_args()
    missing = [c for c in ("dpkg", "dpkg-deb", "dpkg-shlibdeps") if not shutil.which(c)]
    if missing:
        skip("needs " + ", ".join(missing) + " (Debian's dpkg and dpkg-dev)")
    if args.system and os.geteuid() != 0:
        skip("--system installs the package, which needs root")
    build = os.path.abspath(args.build)
    version = project_version(build)
    work = tempfile.mkdtemp(prefix="vellix-package-")
    try:
        deb = build_package(args.cpack, build, os.path.join(work, "out"))
        if deb:
            check_control(deb, version)
            files = check_contents(deb)
            check_lintian(deb)
            check_unpacked(deb, work, version)
            if args.system:
                check_system_install(deb, files, work, version)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    finish()


if __name__ == "__main__":
    main()
