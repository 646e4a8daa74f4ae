"""Reads the picture manifests (resources/pictures/) and renders their lines."""

import functools
import io
import re
import shlex
import subprocess
from typing import NamedTuple

import drawing
import icons
from sources import SOURCES, Line, cached, fingerprint, read_lines

MANIFESTS = SOURCES / "pictures"
JPEG_QUALITY = 90


class Picture(NamedTuple):
    name: str
    width: int
    height: int
    layers: list
    line: Line


@functools.cache
def _palette():
    return {name.lower(): value for name, value in (line.text.split() for line in read_lines(SOURCES / "palette.txt"))}


def _color(text):
    if re.fullmatch(r"#([0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})", text):
        return text
    if text.lower() not in _palette():
        raise ValueError(f"'{text}' is neither #rrggbb nor a name in palette.txt")
    return _palette()[text.lower()]


def _parse_layer(kind="", *words):
    if kind not in drawing.KINDS:
        raise ValueError(f"a layer starts with one of {', '.join(drawing.KINDS)}, not '{kind}'")
    subject, *words = ("", *words) if kind in drawing.SHAPES else words
    options = {}
    for key, _, value in (word.partition("=") for word in words):
        if key not in drawing.OPTIONS:
            raise ValueError(f"unknown option '{key}'")
        options[key] = _color(value) if key in ("color", "to") else value
    return drawing.Layer(kind, subject, options)


def _parse_picture(text, line):
    name, size, *words = shlex.split(text) if '"' in text else text.split()
    layers = [[]]
    for word in words:
        if word == "+":
            layers.append([])
        else:
            layers[-1].append(word)
    width, height = map(int, drawing.parse_size(size))
    return Picture(name, width, height, [_parse_layer(*layer) for layer in layers], line)


def _expand(text):
    """'flags/{ru,us}.png 64 flag {}' stands for a line for each choice."""
    choices = re.search(r"\{([^}]+)\}", text)
    if not choices:
        return [text]
    return [text.replace(choices[0], "{}").replace("{}", choice) for choice in choices[1].split(",")]


def read_pictures(manifests=None):
    """The pictures by name, and a message for each name that has two different recipes (the first holds)."""
    pictures, conflicts = {}, []
    for line in read_lines(*(manifests or sorted(MANIFESTS.glob("*.txt")))):
        for text in _expand(line.text):
            try:
                picture = _parse_picture(text, line)
            except ValueError as error:
                raise line.error(error) from None
            first = pictures.setdefault(picture.name, picture)
            if first._replace(line=line) != picture:
                conflicts.append(f"{line.place}: {picture.name} is drawn differently at {first.line.place}")
    return pictures, conflicts


@functools.cache
def _renderer_version():
    return fingerprint(drawing.__file__, icons.__file__, icons.FONT)


def _rasterize(picture):
    svg = drawing.picture_svg(picture.width, picture.height, picture.layers)
    result = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise ValueError(result.stderr.decode().strip())
    if not picture.name.endswith(".jpg"):
        return result.stdout
    from PIL import Image

    jpeg = io.BytesIO()
    Image.open(io.BytesIO(result.stdout)).convert("RGB").save(jpeg, "JPEG", quality=JPEG_QUALITY)
    return jpeg.getvalue()


def render(picture):
    """The bytes of the picture's file."""
    try:
        art = fingerprint(*(drawing.ART / layer.subject for layer in picture.layers if layer.kind == "svg"))
        inputs = (_renderer_version(), picture.name[-4:], picture.width, picture.height, picture.layers, art)
        return cached(inputs, lambda: _rasterize(picture))
    except (ValueError, OSError) as error:
        raise picture.line.error(error) from None
