"""The real window under Xvfb."""
import itertools
import socket
import subprocess
import unittest
from urllib.request import ProxyHandler, build_opener

from screen import PATIENCE, PROGRAMS, Look, ScreenTest

WHITE = (255, 255, 255)
SIZE = "360x640"


class Failures(ScreenTest):
    def check_refusal(self, words, *options):
        result = subprocess.run([PROGRAMS / "zorvic-desktop", "--port", "0", *options], env=self.environment,
                                capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, rf"\A[^\n]*{words}[^\n]*\.\n\Z")

    def test_each_obstacle_gets_one_sentence(self):
        self.check_refusal("unknown", "--colour", "red")
        self.check_refusal("Cannot write", "--data", "/dev/null/data")
        with socket.create_server(("127.0.0.1", 0)) as taken:
            port = str(taken.getsockname()[1])
            self.check_refusal(f"port {port}", "--port", port)
        self.start()
        self.check_refusal("already running")
        del self.environment["DISPLAY"]
        self.check_refusal("no display", "--data", self.folder / "other")


class App(ScreenTest):
    def test_the_window_fits_the_display_and_closes_with_work_in_flight(self):
        self.start("--demo")
        self.assertEqual(self.picture().size, (513, 912))
        self.app.terminate()
        self.assertEqual(self.app.wait(PATIENCE), 0, self.log.read_text())


class SignIn(ScreenTest):
    def test_a_typed_sign_in_is_private_and_survives_a_restart(self):
        slides = Look(SIZE, "open LoginSlides")
        start = Look(SIZE, "open LoginStart")
        form = Look(SIZE, "open LoginEmail")
        feed = Look(SIZE, "signin demo@example.com", "wait")
        self.start("--size", SIZE)
        self.press_button(slides, "Начать заниматься")
        self.press_button(start, "Войти")
        self.until_shown(form, "#submit")
        self.until("the caret", lambda: self.click(*form.centre("#email")) or self.has_caret(form, "#email"))
        self.type("demo@example.com")
        self.key("Tab")
        self.type("demo")
        self.click(*form.centre("#submit"))
        self.until_shown(feed, "A Cup of Coffee")
        self.quit()
        self.assertEqual(self.data.stat().st_mode & 0o777, 0o700)

        events = self.data / "app/events.log"
        events.write_text("")
        self.start("--size", SIZE)
        self.until("the service's word on who is signed in", lambda: "identifyExponeaCustomer 101" in events.read_text())
        self.until_shown(feed, "A Cup of Coffee")
        self.quit()

    def test_coming_back_from_the_letter_lets_a_new_user_in(self):
        form = Look(SIZE, "open LoginNewProfile")
        waiting = Look(SIZE, "open EmailConfirm")
        feed = Look(SIZE, "signin new@example.com", "wait")
        self.start("--size", SIZE)
        self.press_button(Look(SIZE, "open LoginSlides"), "Начать заниматься")
        self.press_button(Look(SIZE, "open LoginStart"), "Зарегистрироваться")
        self.until_shown(form, "#submit")
        self.until("the caret", lambda: self.click(*form.centre("#email")) or self.has_caret(form, "#email"))
        self.type("me@example.com")
        self.click(*form.centre("#submit"))
        self.until_shown(waiting, "Отправить письмо ещё раз")

        letter = next(line for line in self.lines() if line.startswith("Letter to me@example.com"))
        build_opener(ProxyHandler({})).open(letter.split()[-1], timeout=PATIENCE).close()
        # SDL overlooks a brief loss of the focus, so the window is left for longer each time.
        root = self.xdotool("search", "--maxdepth", 0, "--name", "")
        absences = (0.1 * 2 ** attempt for attempt in itertools.count())

        def come_back():
            seconds = next(absences)
            self.xdotool("windowfocus", root, "sleep", seconds, "windowfocus", self.window, "sleep", seconds)
            return self.shows(feed, "A Cup of Coffee")

        self.until("the feed", come_back)
        self.quit()

    def has_caret(self, form, field):
        """The caret is the only dark thing in an empty field."""
        return self.picture().crop(form.boxes[field]).convert("L").getextrema()[0] < 80


class Video(ScreenTest):
    # A speaker's face, which none of the player's controls covers.
    FACE = (60, 45, 150, 150)

    def test_a_linked_video_plays_and_turns_with_the_window(self):
        description = Look(SIZE, "open VideoWatch")
        ended = Look(SIZE, "open VideoSubtitles", "wait 15")
        self.start("--demo", "--size", SIZE, "--link", "type=vp&id=1007")
        self.press_button(description, "СМОТРЕТЬ")

        def replay():
            """On a busy machine the video may be over before enough of it has been seen."""
            if self.shows(ended, "#play"):
                self.click(*ended.centre("#play"))

        self.until_frames_change(self.FACE, meanwhile=replay)

        self.key("F2")
        self.until("the video all over a wide window", self.is_video_wide)
        self.key("F3")
        self.until("the offline title", lambda: "offline" in self.xdotool("getwindowname", self.window))
        self.quit()

    def is_video_wide(self):
        picture = self.picture()
        if picture.size != (640, 360):
            return False
        red, green, blue = picture.getpixel((620, 290))
        return green > max(red, blue) + 10


class Pictures(unittest.TestCase):
    """The driver's pictures, which show what the platform draws too."""

    def test_an_open_alert_is_in_the_picture(self):
        steps = ("signin demo@example.com", "open TouchableWords", "offline", "tap Xyzzyq", "wait")
        # The middle of its only button, in the window's accent.
        middle, button = (180, 320), (10, 123, 209)
        self.assertEqual(Look(SIZE, *steps).picture.getpixel(middle), button)
        self.assertNotEqual(Look(SIZE, *steps, "tap OK").picture.getpixel(middle), button)


class Probe(ScreenTest):
    """Around the scene of probe.cpp."""

    ALERT, LINKS, LOCK, COPY, VIDEO = range(5)

    def setUp(self):
        super().setUp()
        self.video = self.folder / "video.mp4"
        self.start("--size", SIZE, "--link", self.video, program="window_probe")
        self.until("the scene", lambda: self.picture().getpixel((5, 5)) == WHITE)

    def tearDown(self):
        self.quit()

    def press(self, button):
        before = self.lines().count(f"button {button}")
        self.click(button * 70 + 35, 30)
        self.until("the press", lambda: self.lines().count(f"button {button}") > before)

    def test_keys_type_and_paste(self):
        self.press(self.COPY)
        self.click(100, 90)
        self.type("Hi!")
        self.until_said("text Hi!")
        subprocess.run(["setxkbmap", "ru"], env=self.environment, check=True)
        self.key("BackSpace", "Cyrillic_io", "Cyrillic_zhe", "ctrl+Cyrillic_em")
        self.until_said("text Hiёж 🦔")
        subprocess.run(["setxkbmap", "us"], env=self.environment, check=True)
        self.key("Escape", "Escape")
        self.press(self.COPY)
        self.assertEqual(self.lines().count("back"), 1, "the first Escape only closes the field")

    def test_the_wheel_and_a_drag_scroll(self):
        self.click(100, 500, button=5)
        self.until_said("list 28")
        self.xdotool("mousemove", "--window", self.window, 100, 400, "mousedown", 1, "mousemove_relative", 0, 60,
                     "mousemove_relative", 0, 140, "mouseup", 1)
        self.until_said("list 100")

    def test_an_alert_takes_the_input_until_it_is_answered(self):
        for answer in (lambda: self.key("Escape"), lambda: self.click(250, 375)):
            self.press(self.ALERT)
            self.until("the shade", lambda: self.picture().getpixel((5, 5)) != WHITE)
            self.click(self.LINKS * 70 + 35, 30)
            answer()
            self.until("the scene", lambda: self.picture().getpixel((5, 5)) == WHITE)
        self.assertEqual([line for line in self.lines() if line in ("button 0", "button 1", "back", "confirmed")],
                         ["button 0", "button 0", "confirmed"])

    def test_the_app_decides_on_the_back_key_and_rotation(self):
        self.key("F2")
        self.press(self.LOCK)
        self.key("Escape", "F2")
        self.until_said("size 640 360")
        self.until("a wide window", lambda: self.picture().size == (640, 360))
        self.assertNotIn("back", self.lines())

    def test_a_hidden_window_is_in_the_background(self):
        self.xdotool("windowunmap", "--sync", self.window)
        self.until_said("background")
        self.xdotool("windowmap", "--sync", self.window, "windowfocus", "--sync", self.window)
        self.until_said("foreground")

    def test_only_web_addresses_reach_the_browser(self):
        self.press(self.LINKS)
        self.until_said("open https://example.com/?a=$(id);b")
        self.assertNotIn("passwd", self.log.read_text())

    def test_a_video_moves_in_the_scene(self):
        subprocess.run(["ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc=s=160x90:r=5:d=120", "-pix_fmt", "yuv420p",
                        "-preset", "ultrafast", self.video], check=True, stdin=subprocess.DEVNULL)
        self.press(self.VIDEO)
        self.until_frames_change((0, 140, 360, 340))


if __name__ == "__main__":
    unittest.main()
