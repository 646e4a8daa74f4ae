"""A private X display with one of our programs on it, worked through xdotool and watched pixel by pixel."""
import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab, ImageStat

PROGRAMS = Path(os.environ["ZORVIC_PROGRAMS"])
# Only a failing test waits this long.
PATIENCE = 180


class Look:
    """A screen at rest as the driver draws it after the commands: its picture, and the box of each text and name."""

    # The mean difference of two drawings of the same thing, in levels of grey.
    TOLERANCE = 3

    def __init__(self, size, *commands):
        with tempfile.NamedTemporaryFile(suffix=".png") as shot:
            script = "\n".join([*commands, "screen", f"shot {shot.name}\n"])
            output = subprocess.check_output([PROGRAMS / "zorvic-drive", "--size", size], input=script, encoding="utf-8",
                                             timeout=PATIENCE)
            self.picture = Image.open(shot.name).convert("RGB")
        self.boxes = {}
        for line in output.splitlines()[1:]:
            if line.startswith("alert: "):
                continue
            *numbers, name = line.split(maxsplit=4)
            left, top, width, height = map(int, numbers)
            self.boxes[name] = (left, top, left + width, top + height)

    def centre(self, name):
        left, top, right, bottom = self.boxes[name]
        return (left + right) // 2, (top + bottom) // 2

    def is_in(self, picture, name):
        difference = ImageChops.difference(picture.crop(self.boxes[name]), self.picture.crop(self.boxes[name]))
        return ImageStat.Stat(difference.convert("L")).mean[0] < self.TOLERANCE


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
        browser = self.folder / "xdg-open"
        browser.write_text('#!/bin/sh\necho "open $1"\n')
        browser.chmod(0o700)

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
        return self.xdotool("search", "--onlyvisible", "--name", "^Zorvic English", check=False)

    def quit(self):
        self.key("ctrl+q")
        self.assertEqual(self.app.wait(PATIENCE), 0, self.log.read_text())

    def until(self, what, condition):
        deadline = time.monotonic() + PATIENCE
        while not (result := condition()):
            self.assertIsNone(self.app.poll(), self.log.read_text())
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

    def shows(self, look, name):
        return look.is_in(self.picture(), name)

    def until_shown(self, look, name):
        self.until(name, lambda: self.shows(look, name))

    def press_button(self, look, name):
        """Presses it exactly once. A screen that looks at rest may still be ignoring touches, so the finger lifts only
        when the button looks pressed; else it slides off, and tries again for twice as long."""
        x, y = look.centre(name)
        for seconds in (2 ** attempt for attempt in range(8)):
            self.until_shown(look, name)
            self.xdotool("mousemove", "--window", self.window, x, y, "mousedown", 1)
            deadline = time.monotonic() + seconds
            while time.monotonic() < deadline:
                if not self.shows(look, name):
                    return self.xdotool("mouseup", 1)
            self.xdotool("mousemove", "--window", self.window, x, y - 100, "mouseup", 1)
        self.fail(f"{name} never looked pressed")

    def until_frames_change(self, box, count=3, meanwhile=lambda: None):
        """Waits until something in the box (left, top, right, bottom) has moved that often. A fade is no move: it only
        darkens, or only brightens."""
        frames = [self.picture().crop(box).convert("L")]

        def has_brighter_spot(one, other):
            return ImageChops.subtract(one, other).getextrema()[1] > 40

        def watch():
            meanwhile()
            frame = self.picture().crop(box).convert("L")
            if has_brighter_spot(frame, frames[-1]) and has_brighter_spot(frames[-1], frame):
                frames.append(frame)
            else:
                frames[-1] = frame
            return len(frames) > count

        self.until("changing frames", watch)
