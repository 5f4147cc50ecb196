"""A private CUPS scheduler for an end-to-end test.

Its configuration, spool, logs and Unix socket live in a temporary folder;
its queues write to files there. The system's printing service is neither
used nor touched: programs reach this one through CUPS_SERVER.
"""

import os
import shutil
import subprocess
import tempfile
import time


class PrivateCups:
    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="vellix-e2e-cups-")
        os.chmod(self.dir, 0o755)  # the filters run as the scheduler's user
        for name in ("spool/tmp", "cache", "state", "log", "run", "out", "ppd"):
            os.makedirs(os.path.join(self.dir, name))
        os.chmod(os.path.join(self.dir, "out"), 0o777)
        self.socket = os.path.join(self.dir, "run", "cups.sock")
        self.env = dict(os.environ, CUPS_SERVER=self.socket)
        self.process = None
        self.problem = self._start()

    def _write(self, name, text):
        with open(os.path.join(self.dir, name), "w") as f:
            f.write(text)

    def _start(self):
        cupsd = "/usr/sbin/cupsd"
        if not os.access(cupsd, os.X_OK) or shutil.which("lpadmin") is None:
            return "cupsd or lpadmin is not installed (Debian: cups)"
        d = self.dir
        self._write("cupsd.conf", "Listen %s\nLogLevel warn\n"
                    "PageLogFormat %%p %%j %%T %%P %%C %%{job-name} %%{media}\n"
                    "WebInterface No\nBrowsing No\nDefaultAuthType None\n"
                    "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                    "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n" % self.socket)
        user = "User lp\nGroup lp\n" if os.getuid() == 0 else ""
        self._write("cups-files.conf",
                    "FileDevice Yes\nServerRoot {d}\nRequestRoot {d}/spool\nTempDir {d}/spool/tmp\n"
                    "CacheDir {d}/cache\nStateDir {d}/state\nServerBin /usr/lib/cups\n"
                    "DataDir /usr/share/cups\n{user}ErrorLog {d}/log/error_log\n"
                    "AccessLog {d}/log/access_log\nPageLog {d}/log/page_log\n"
                    "Printcap {d}/printcap\n".format(d=d, user=user))
        self.process = subprocess.Popen(
            [cupsd, "-f", "-c", os.path.join(d, "cupsd.conf"), "-s", os.path.join(d, "cups-files.conf")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(200):
            if self.process.poll() is not None:
                break
            state = self.run(["lpstat", "-r"])
            if state is not None and "not" not in state:
                return None
            time.sleep(0.05)
        return "cupsd did not start"

    def run(self, args):
        done = subprocess.run(args, env=self.env, capture_output=True, text=True)
        return done.stdout if done.returncode == 0 else None

    def add_queue(self, name, model, *options):
        args = ["lpadmin", "-p", name, "-E", "-v", "file:" + os.path.join(self.dir, "out", name + ".out"),
                "-m", model]
        for option in options:
            args += ["-o", option]
        return self.run(args) is not None

    def page_log(self):
        try:
            with open(os.path.join(self.dir, "log", "page_log")) as f:
                return f.read()
        except OSError:
            return ""

    def close(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(5)
        shutil.rmtree(self.dir, ignore_errors=True)
