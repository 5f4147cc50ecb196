"""Drives the installed Vellix on a private X server the way a person does.

A `Desktop` is an Xvfb display with the openbox window manager; `Vellix`
installs the program into a temporary prefix, starts it there with a home
folder of its own and works it with xdotool: tool-bar clicks, menu keys,
drags on the canvas, typed text. Screens are read back with ImageMagick's
`import`, saved designs as BMP files and printed sheets with `pdftoppm`.
"""

import os
import pwd
import select
import shutil
import struct
import subprocess
import tempfile
import time

NEEDED_COMMANDS = ["Xvfb", "openbox", "xdotool", "xwininfo", "import", "pdftoppm", "pdfinfo"]

BLUE = (0, 0, 255)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)

TOOLBAR_HEIGHT = 72  # the canvas panel sits right below the tool bar


# PNGs without the time they were made: the same pixels give the same file.
STABLE_PNG = ["-define", "png:exclude-chunks=date,time", "+set", "date:create", "+set", "date:modify"]


class Failure(Exception):
    """What the user would have seen go wrong."""


def missing_commands():
    return [c for c in NEEDED_COMMANDS if shutil.which(c) is None]


def wait_until(what, condition, timeout=20.0, step=0.1):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(step)


class Picture:
    """RGB pixels of a screen, a BMP file or a rendered PDF page."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows  # rows: top-down RGB bytes

    def at(self, x, y):
        i = y * self.width * 3 + x * 3
        row = self.rows
        return (row[i], row[i + 1], row[i + 2])

    def count(self, x0, y0, x1, y1, test):
        return sum(1 for y in range(y0, y1) for x in range(x0, x1) if test(self.at(x, y)))

    @staticmethod
    def from_ppm(data):
        # P6, width height, maxval 255, then the pixels (no comments from our tools).
        fields, pos = [], 2
        while len(fields) < 3:
            while data[pos:pos + 1].isspace():
                pos += 1
            start = pos
            while not data[pos:pos + 1].isspace():
                pos += 1
            fields.append(int(data[start:pos]))
        width, height, maxval = fields
        if data[:2] != b"P6" or maxval != 255:
            raise Failure("unexpected picture format")
        return Picture(width, height, data[pos + 1:pos + 1 + width * height * 3])

    @staticmethod
    def from_bmp(path):
        with open(path, "rb") as f:
            data = f.read()
        if data[:2] != b"BM":
            raise Failure(path + " is not a BMP file")
        offset = struct.unpack_from("<I", data, 10)[0]
        width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
        if bits != 24:
            raise Failure("%s has %d bits per pixel, not 24" % (path, bits))
        stride = (width * 3 + 3) & ~3
        rows = bytearray()
        for y in range(abs(height)):
            src = y if height < 0 else abs(height) - 1 - y
            line = data[offset + src * stride:offset + src * stride + width * 3]
            for x in range(width):
                b, g, r = line[3 * x:3 * x + 3]
                rows += bytes((r, g, b))
        return Picture(width, abs(height), bytes(rows))


def is_blue(p):
    return p[2] > 200 and p[0] < 60 and p[1] < 60


def is_inked(p):
    return p != WHITE and p[2] > p[0] + 40  # blue text, anti-aliased


class Desktop:
    """An Xvfb display on a free number, with a window manager."""

    def __init__(self, workdir, width=1280, height=1024):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (width, height),
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                self.close()
                raise Failure("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=dict(self.env, HOME=workdir),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until("the window manager", lambda: self.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False).find("window id") >= 0
            if shutil.which("xprop") else (time.sleep(1) or True))

    def run(self, args, check=True):
        done = subprocess.run(args, env=self.env, capture_output=True, text=True)
        if check and done.returncode != 0:
            raise Failure("%s failed: %s" % (" ".join(args), done.stderr.strip()))
        return done.stdout

    def xdo(self, *args):
        return self.run(["xdotool"] + [str(a) for a in args])

    def screen(self):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                              env=self.env, capture_output=True, check=True).stdout
        return Picture.from_ppm(data)

    def save_screen(self, path, crop=None):
        args = ["import", "-window", "root"]
        if crop:
            x, y, w, h = crop
            args += ["-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage"]
        subprocess.run(args + STABLE_PNG + [path], env=self.env, check=True)

    def visible_window(self, title):
        out = self.run(["xdotool", "search", "--onlyvisible", "--name", title], check=False)
        ids = out.split()
        return ids[0] if ids else None

    def wait_window(self, title, timeout=20.0):
        return wait_until("the window " + repr(title), lambda: self.visible_window(title), timeout)

    def wait_gone(self, title, timeout=20.0):
        wait_until("the window %r to close" % title, lambda: not self.visible_window(title), timeout)

    def client_origin(self, window):
        """The screen position of a window's client area (xwininfo's absolute corner)."""
        out = self.run(["xwininfo", "-id", window])
        values = {}
        for line in out.splitlines():
            if "Absolute upper-left" in line:
                key, value = line.split(":")
                values[key.strip()[-1]] = int(value)
        return values["X"], values["Y"]

    def close(self):
        for process in (getattr(self, "wm", None), self.xvfb):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def tree_state(root):
    """Every file and folder under `root` with its size and modification time."""
    state = {}
    for folder, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(folder, name)
            info = os.lstat(path)
            state[os.path.relpath(path, root)] = (info.st_size, info.st_mtime_ns)
    return state


def unprivileged_user():
    """When run as root, the program runs as `nobody`, as an ordinary user would."""
    if os.geteuid() != 0 or shutil.which("setpriv") is None:
        return None
    try:
        return pwd.getpwnam("nobody")
    except KeyError:
        return None


class Vellix:
    """The installed program in a temporary prefix, with its own home folder."""

    def __init__(self, desktop, build_dir, workdir, cmake="cmake"):
        self.desktop = desktop
        self.prefix = os.path.join(workdir, "prefix")
        self.home = os.path.join(workdir, "home")
        subprocess.run([cmake, "--install", build_dir, "--prefix", self.prefix],
                       check=True, stdout=subprocess.DEVNULL)
        self.data_home = os.path.join(self.home, ".local", "share")
        self.app_dir = os.path.join(self.data_home, "vellix")
        runtime = os.path.join(workdir, "run")
        for folder in (self.home, runtime):
            os.makedirs(folder, mode=0o700)
        self.user = unprivileged_user()
        prefix_args = []
        if self.user:
            os.chmod(workdir, 0o755)
            for folder in (self.home, runtime):
                os.chown(folder, self.user.pw_uid, self.user.pw_gid)
            prefix_args = ["setpriv", "--reuid=%d" % self.user.pw_uid,
                           "--regid=%d" % self.user.pw_gid, "--clear-groups"]
        self.installed = tree_state(self.prefix)
        env = dict(desktop.env, HOME=self.home, XDG_DATA_HOME=self.data_home,
                   XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                   XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        env.pop("QT_QPA_PLATFORM_PLUGIN_PATH", None)
        self.log = open(os.path.join(workdir, "vellix.log"), "w")
        self.process = subprocess.Popen(prefix_args + [os.path.join(self.prefix, "bin", "vellix")],
                                        env=env, cwd="/", stdout=self.log, stderr=subprocess.STDOUT)
        self.window = desktop.wait_window(r"^\[untitled\] -- Vellix$")
        self.find_canvas()

    # --- where things are on the screen ---

    def find_canvas(self):
        """The canvas panel's black one-pixel border lies right below the tool bar."""
        x0, y0 = self.desktop.client_origin(self.window)

        def border_row():
            screen = self.desktop.screen()
            for y in range(y0, min(screen.height, y0 + 200)):
                if screen.at(x0 + 300, y) == BLACK:
                    return y
            return None

        border = wait_until("the blank label", border_row)
        self.toolbar = (x0, border - TOOLBAR_HEIGHT)
        self.canvas = (x0 + 1, border + 1)  # the canvas's client pixels start inside the border

    def on_toolbar(self, x, y):
        return self.toolbar[0] + x, self.toolbar[1] + y

    def on_canvas(self, x, y):
        return self.canvas[0] + x, self.canvas[1] + y

    def canvas_pixel(self, x, y, screen=None):
        screen = screen or self.desktop.screen()
        return screen.at(*self.on_canvas(x, y))

    def title(self):
        return self.desktop.run(["xdotool", "getwindowname", self.window]).strip()

    # --- what a person does ---

    def click(self, x, y):
        self.desktop.xdo("mousemove", x, y, "click", 1)
        time.sleep(0.3)

    def pick_mode(self, name):
        self.click(*self.on_toolbar(30, {"Drawing": 20, "Shapes": 38, "Text": 56}[name]))

    def pick_from_list(self, combo_x, index):
        """Opens a tool-bar list (at x `combo_x`) and picks its item `index`."""
        self.click(*self.on_toolbar(combo_x, 18))
        self.desktop.xdo("key", "Home", *(["Down"] * index), "Return")
        time.sleep(0.3)

    def pick_tool(self, index):
        self.pick_from_list(268, index)

    def pick_size(self, index):
        self.pick_from_list(355, index)

    def drag(self, start, end, steps=12):
        (x0, y0), (x1, y1) = self.on_canvas(*start), self.on_canvas(*end)
        self.desktop.xdo("mousemove", x0, y0, "mousedown", 1)
        for k in range(1, steps + 1):
            self.desktop.xdo("mousemove", x0 + (x1 - x0) * k // steps, y0 + (y1 - y0) * k // steps)
            time.sleep(0.02)
        self.desktop.xdo("mouseup", 1)
        time.sleep(0.3)

    def menu(self, key, item):
        """Opens a menu with Alt+key and picks the item with its underlined letter."""
        self.desktop.xdo("key", "alt+" + key)
        time.sleep(0.4)
        self.desktop.xdo("key", item)
        time.sleep(0.4)

    def type_text(self, text):
        self.desktop.xdo("type", "--delay", 40, text)
        time.sleep(0.3)

    def key(self, *keys):
        self.desktop.xdo("key", *keys)
        time.sleep(0.3)

    def exit(self):
        self.menu("f", "x")
        try:
            return self.process.wait(10)
        except subprocess.TimeoutExpired:
            raise Failure("E&xit did not end the program")

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


def pdf_page(path, dpi):
    out = tempfile.mkdtemp(prefix="vellix-pdf-")
    try:
        subprocess.run(["pdftoppm", "-r", str(dpi), "-f", "1", "-l", "1", path,
                        os.path.join(out, "page")], check=True)
        name = [n for n in os.listdir(out) if n.endswith(".ppm")][0]
        with open(os.path.join(out, name), "rb") as f:
            return Picture.from_ppm(f.read())
    finally:
        shutil.rmtree(out)


def pdf_pages(path):
    out = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        if line.startswith("Pages:"):
            return int(line.split()[1])
    raise Failure("pdfinfo gave no page count for " + path)
