"""The resource pipeline: its source formats, its cache, its output folder, and the completeness check."""

import io
import json
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "resources"))
import build
import check
import drawing
import pictures
import sources
import texts


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.object(sources, "CACHE", self.folder / "cache"))
        self.enterContext(mock.patch.object(drawing, "ART", self.folder))

    def write(self, name, text):
        (self.folder / name).write_text(text, encoding="utf-8")
        return self.folder / name

    def draw(self, line):
        [picture] = pictures.read_pictures([self.write("manifest.txt", line)])[0].values()
        return Image.open(io.BytesIO(pictures.render(picture))).convert("RGBA")

    def test_layers_are_drawn_in_order_with_their_own_corners_and_colours(self):
        image = self.draw("a.png 60x40 box radius=16,0,0,0 color=waterBlue + icon stop size=20 at=45,20")
        self.assertEqual(image.size, (60, 40))
        self.assertEqual([image.getpixel(point) for point in [(0, 0), (59, 0), (45, 20)]],
                         [(0, 0, 0, 0), (10, 123, 209, 255), (255, 255, 255, 255)])

    def test_an_edited_drawing_is_not_served_from_the_cache(self):
        for name, color in [("red", (255, 0, 0, 255)), ("blue", (0, 0, 255, 255))]:
            self.write("art.svg", f'<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="{name}"/></svg>')
            self.assertEqual(self.draw("a.png 8 svg art.svg").getpixel((7, 7)), color)

    def test_a_mistake_in_a_manifest_is_reported_with_its_line(self):
        for recipe in ["", "8", "wide box", "8 blob", "8 icon", "8 icon no_such_icon", "8 box colour=white",
                       "8 box color=nope", "8 box radius=1,2", "8 svg missing.svg", "8 flag nowhere", "8 box +"]:
            with self.subTest(recipe), self.assertRaisesRegex(sources.SourceError, "manifest.txt:2: "):
                self.draw(f"# A comment.\na.png {recipe}")

    def test_a_repeated_name_conflicts_only_when_it_differs(self):
        found, conflicts = pictures.read_pictures([self.write("a", "{a,b}.png 8 box\na.png  8 box\nb.png 9 box")])
        self.assertEqual((list(found), len(conflicts)), (["a.png", "b.png"], 1))
        self.assertIn("b.png", conflicts[0])
        _, conflicts = texts.read_texts([self.write("a", "ok | Да | Yes"), self.write("b", "ok | Да | OK")])
        self.assertEqual(len(conflicts), 1)
        self.assertIn("'ok' (en)", conflicts[0])

    def test_language_files_hold_their_own_texts_with_three_plural_forms(self):
        source = self.write("a", "days | день##дня##дней | day##days\nhi | а\\nб\\s | a\\|b\n  es: Hola: tú | fr: Salut")
        files = texts.language_files(texts.read_texts([source])[0])
        table = lambda language: json.loads(files[f"localizations/{language}_0_1.json"])["main_app"]
        self.assertEqual(len(files), 13)
        self.assertEqual(table("en"), {"days": {"val": "day##days##days"}, "hi": {"val": "a|b"}})
        self.assertEqual(table("ru")["hi"], {"val": "а\nб "})
        self.assertEqual(table("es"), {"hi": {"val": "Hola: tú"}})

    def test_a_build_removes_its_own_stale_files_and_no_others(self):
        other = self.write("made_by_another_target", "")
        for files in [{"old.png": b"1", "kept.png": b"1"}, {"kept.png": b"2"}]:
            with mock.patch.object(build, "_generate", return_value=files):
                build.build(self.folder)
        self.assertFalse((self.folder / "old.png").exists())
        self.assertEqual((self.folder / "kept.png").read_bytes(), b"2")
        self.assertTrue(other.exists())
        self.assertTrue((self.folder / "fonts/MuseoSansCyrl-500.ttf").exists())

    def test_the_check_finds_what_the_code_lacks(self):
        names = {"a.png", "menu/b.png", "lev1.png"}
        for code, missing in [
            ('create("a.png"); // "gone.png"', []),
            ('open("http://host"); create("gone.png");', ["no resource gone.png"]),
            ('create("b.png");', ["no resource b.png"]),
            ('folder = "menu/"; names = {"b.png"};', []),
            ('create(folder + "b.png"); format("lev%d.png", n);', []),
            ('format("level%d.png", n);', ["no resource level%d.png"]),
            ('tr("ok"); tr(code + "_name"); KeyValues::getString("other");', []),
            ('tr(isLast() ? "ok" : "end");', ["no text 'end'"]),
            ('LocalizationAPIManager::getInstance()->getString("end");', ["no text 'end'"]),
            ('{.titleKey = "end"}', ["no text 'end'"]),
        ]:
            with self.subTest(code):
                self.assertEqual([message for _, message in check.problems_in(code, names, {"ok": {}})], missing)
        lacking = {"a": {"ru": "", "en": "A"}, "b": {"ru": "день", "en": "day##days"}, "c": {"ru": "Да", "en": "Yes"}}
        self.assertEqual(len(list(check.problems_of_texts(lacking))), 2)


if __name__ == "__main__":
    unittest.main()
