"""Reads the lessons and the cast of service/course/; the README there describes the files."""

import re
from dataclasses import dataclass
from pathlib import Path

COURSE = Path(__file__).resolve().parents[2] / "service" / "course"


@dataclass(frozen=True)
class Character:
    name: str
    voice: str
    pitch: float
    head: str
    skin: str
    hair: str
    clothes: str
    extras: tuple


@dataclass(frozen=True)
class Item:
    """A word or an expression as it is written, punctuation included; an expression also has its dictionary form."""
    text: str
    expression: str = ""


@dataclass(frozen=True)
class Line:
    speaker: Character
    items: tuple
    russian: str

    @property
    def english(self):
        return " ".join(item.text for item in self.items)


@dataclass(frozen=True)
class Lesson:
    name: str
    fields: dict
    cast: dict  # the x of each character in the frame
    lines: tuple


def content_lines(path):
    return [line for line in path.read_text("utf-8").splitlines() if line.strip() and not line.startswith("#")]


def split_list(text, separator=","):
    return [part.strip() for part in text.split(separator) if part.strip()]


def bare(text):
    """The text in lower case, without the punctuation around it."""
    return re.sub(r"^\W+|\W+$", "", text).lower()


def read_cast():
    rows = (line.split() for line in content_lines(COURSE / "cast.txt"))
    return {row[0]: Character(row[0], row[1], float(row[2]), *row[3:7], tuple(row[7:])) for row in rows}


def parse_items(text):
    found = re.findall(r"\[([^]=]+)(?:=([^]]+))?\]|(\S+)", text)
    return tuple(Item(word) if word else Item(shown, base or bare(shown)) for shown, base, word in found)


def read_lesson(path, characters):
    head, body = path.read_text("utf-8").split("\n\n", 1)
    fields = dict(line.split(": ", 1) for line in head.splitlines())
    cast = {characters[name]: int(x) for name, x in map(str.split, split_list(fields["cast"]))}
    rows = split_list(body, "\n")
    lines = []
    for spoken, russian in zip(rows[::2], rows[1::2], strict=True):
        name, english = spoken.split(": ", 1)
        lines.append(Line(characters[name], parse_items(english), russian))
    return Lesson(path.stem, fields, cast, tuple(lines))


def read_lessons(folder):
    characters = read_cast()
    return [read_lesson(path, characters) for path in sorted((COURSE / folder).glob("*.txt"))]
