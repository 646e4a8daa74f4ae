"""A private X display with one of our programs on it, worked through xdotool and watched pixel by pixel."""
import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import ImageGrab

PROGRAMS = Path(os.environ["ZORVIC_PROGRAMS"])
# Only a failing test waits this long.
PATIENCE = 90


class ScreenTest(unittest.TestCase):
    """Positions are pixels from the window's top left."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="zorvic-window-")))
        self.data = self.folder / "share/zorvic"
        self.log = self.folder / "log"
        server = self.spawn(["Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.display = ":" + server.stdout.readline().strip()
        self.environment = {**os.environ, "DISPLAY": self.display, "XDG_DATA_HOME": str(self.data.parent),
                            "LC_ALL": "C.UTF-8", "PATH": f"{self.folder}:{os.environ['PATH']}"}
        for name in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XMODIFIERS"):
            self.environment.pop(name, None)

    def spawn(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, **options))
        self.addCleanup(self.stop, process)
        return process

    @staticmethod
    def stop(process):
        process.terminate()
        try:
            process.wait(PATIENCE)
        finally:
            process.kill()

    def start(self, *options, program="zorvic-desktop"):
        with self.log.open("w") as log:
            self.app = self.spawn([PROGRAMS / program, "--port", "0", *options], env=self.environment, stdout=log,
                                  stderr=log)
        self.window = self.until("a window", self.find_window)
        self.xdotool("windowfocus", "--sync", self.window)

    def find_window(self):
        self.assertIsNone(self.app.poll(), self.log.read_text())
        return self.xdotool("search", "--onlyvisible", "--name", "^Zorvic English", check=False)

    def quit(self):
        self.key("ctrl+q")
        self.assertEqual(self.app.wait(PATIENCE), 0, self.log.read_text())

    def until(self, what, condition):
        deadline = time.monotonic() + PATIENCE
        while not (result := condition()):
            self.assertLess(time.monotonic(), deadline, f"never came: {what}\n{self.log.read_text()}")
            time.sleep(0.02)
        return result

    def lines(self):
        return self.log.read_text().splitlines()

    def until_said(self, line):
        self.until(line, lambda: line in self.lines())

    def xdotool(self, *words, check=True):
        return subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=check, capture_output=True,
                              text=True, timeout=PATIENCE).stdout.strip()

    def click(self, x, y, button=1):
        self.xdotool("mousemove", "--window", self.window, x, y, "click", button)

    def key(self, *keys):
        self.xdotool("key", *keys)

    def type(self, text):
        self.xdotool("type", text)

    def picture(self):
        box = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", self.window).splitlines())
        x, y, width, height = (int(box[name]) for name in ("X", "Y", "WIDTH", "HEIGHT"))
        return ImageGrab.grab((x, y, x + width, y + height), xdisplay=self.display)

    def until_frames_change(self, box, count=5):
        """Waits until the box (left, top, right, bottom) has shown that many different pictures."""
        seen = set()
        self.until("changing frames", lambda: seen.add(self.picture().crop(box).tobytes()) or len(seen) >= count)
