"""Turns the layers of a picture into one SVG document. Mistakes in a layer raise ValueError."""

import re
from pathlib import Path
from typing import NamedTuple
from xml.sax.saxutils import escape

from icons import icon_svg
from sources import SOURCES

ART = SOURCES / "art"
FLAGS = Path("/usr/share/iso-flags-svg")
NAMESPACES = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
OPTIONS = {"color", "to", "across", "size", "at", "inset", "radius", "stroke", "opacity", "rotate", "flip", "blur",
           "tight"}


class Layer(NamedTuple):
    kind: str
    subject: str
    options: dict


class Frame(NamedTuple):
    x: float
    y: float
    width: float
    height: float

    def shrunk(self, by):
        return Frame(self.x + by, self.y + by, self.width - 2 * by, self.height - 2 * by)

    def centre(self):
        return self.x + self.width / 2, self.y + self.height / 2

    def attributes(self):
        return f'x="{self.x}" y="{self.y}" width="{self.width}" height="{self.height}"'


def parse_size(text):
    """'40x20', or '40' for a square."""
    width, _, height = text.partition("x")
    return float(width), float(height or width)


def _frame(options, width, height):
    size = parse_size(options["size"]) if "size" in options else (width, height)
    x, y = map(float, options["at"].split(",")) if "at" in options else (width / 2, height / 2)
    return Frame(x - size[0] / 2, y - size[1] / 2, *size).shrunk(float(options.get("inset", 0)))


def _rounded_outline(frame, radius, shrink=0.0):
    """`radius` is one number, or four clockwise from the top left."""
    radii = [max(float(part) - shrink, 0) for part in radius.split(",")]
    x, y, width, height = frame.shrunk(shrink)
    a, b, c, d = radii if len(radii) > 1 else [min(radii[0], width / 2, height / 2)] * 4
    right, bottom = x + width, y + height
    return (f"M{x + a} {y}H{right - b}A{b} {b} 0 0 1 {right} {y + b}V{bottom - c}A{c} {c} 0 0 1 {right - c} {bottom}"
            f"H{x + d}A{d} {d} 0 0 1 {x} {bottom - d}V{y + a}A{a} {a} 0 0 1 {x + a} {y}Z")


def _embedded(path, frame, fit):
    root = re.search(r"<svg\b([^>]*)>(.*)</svg>", path.read_text(encoding="utf-8"), re.S)
    attributes = dict(re.findall(r'([\w:-]+)="([^"]*)"', root[1]))
    size = [re.match(r"[\d.]*", attributes.pop(name, ""))[0] for name in ("width", "height")]
    attributes.setdefault("viewBox", f"0 0 {size[0]} {size[1]}")
    attributes.setdefault("preserveAspectRatio", f"xMidYMid {fit}")
    kept = " ".join(f'{name}="{value}"' for name, value in attributes.items() if name not in ("x", "y"))
    return f"<svg {frame.attributes()} {kept}>{root[2]}</svg>"


def _inline_icon(match):
    attributes = dict(re.findall(r'([\w-]+)="([^"]*)"', match[1]))
    name, x, y, size = (attributes.pop(key, "0") for key in ("name", "x", "y", "size"))
    kept = " ".join(f'{key}="{value}"' for key, value in attributes.items())
    return f"<g {kept}>{icon_svg(name, x, y, size, size)}</g>"


def _box(layer, frame):
    half_stroke = float(layer.options.get("stroke", 0)) / 2
    return f'<path d="{_rounded_outline(frame, layer.options.get("radius", "0"), half_stroke)}"/>'


def _disc(layer, frame):
    frame = frame.shrunk(float(layer.options.get("stroke", 0)) / 2)
    x, y = frame.centre()
    return f'<ellipse cx="{x}" cy="{y}" rx="{frame.width / 2}" ry="{frame.height / 2}"/>'


def _icon(layer, frame):
    return icon_svg(layer.subject, *frame, tight="tight" in layer.options)


def _flag(layer, frame):
    folder = "country-squared" if frame.width == frame.height else "country-4x3"
    return f'<g fill="black">{_embedded(FLAGS / folder / f"{layer.subject}.svg", frame, "slice")}</g>'


def _art(layer, frame):
    return re.sub(r"<icon\b([^>]*)/>", _inline_icon, _embedded(ART / layer.subject, frame, "meet"))


def _path(layer, _):
    return f'<path fill-rule="evenodd" d="{layer.subject}"/>'


def _text(layer, frame):
    x, y = frame.centre()
    half_capital_height = frame.height * 0.357
    return (f'<text x="{x}" y="{y + half_capital_height}" font-family="Noto Sans" font-weight="bold" '
            f'font-size="{frame.height}" text-anchor="middle">{escape(layer.subject)}</text>')


SHAPES = {"box": _box, "disc": _disc}
KINDS = SHAPES | {"icon": _icon, "flag": _flag, "svg": _art, "path": _path, "text": _text}


def _layer_svg(layer, frame, name):
    options = layer.options
    body = KINDS[layer.kind](layer, frame)
    color = paint = options.get("color", "#ffffff")
    definitions, effects = "", ""
    if "to" in options:
        direction = 'x2="1" y2="0"' if "across" in options else 'x2="0" y2="1"'
        definitions += (f'<linearGradient id="{name}-paint" {direction}><stop stop-color="{color}"/>'
                        f'<stop offset="1" stop-color="{options["to"]}"/></linearGradient>')
        paint = f"url(#{name}-paint)"
    if "radius" in options and layer.kind != "box":
        outline = _rounded_outline(frame, options["radius"])
        definitions += f'<clipPath id="{name}-clip"><path d="{outline}"/></clipPath>'
        effects += f' clip-path="url(#{name}-clip)"'
    if "blur" in options:
        definitions += (f'<filter id="{name}-blur" filterUnits="userSpaceOnUse">'
                        f'<feGaussianBlur stdDeviation="{options["blur"]}"/></filter>')
        effects += f' filter="url(#{name}-blur)"'
    style = f'fill="{paint}"'
    if "stroke" in options:
        style = (f'fill="none" stroke="{paint}" stroke-width="{options["stroke"]}" stroke-linecap="round" '
                 'stroke-linejoin="round"')
    x, y = frame.centre()
    turn = f'rotate({options.get("rotate", 0)}) scale({-1 if "flip" in options else 1} 1)'
    return (f'{definitions}<g {style} color="{color}" opacity="{options.get("opacity", 1)}"{effects} '
            f'transform="translate({x} {y}) {turn} translate({-x} {-y})">{body}</g>')


def picture_svg(width, height, layers):
    body = "".join(_layer_svg(layer, _frame(layer.options, width, height), f"layer{index}")
                   for index, layer in enumerate(layers))
    return f'<svg {NAMESPACES} width="{width}" height="{height}">{body}</svg>'
