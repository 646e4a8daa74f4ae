"""Composes a lesson's setting, props and characters into one SVG frame."""

import re
from dataclasses import dataclass

import figures
from lessons import COURSE, Character, split_list

WIDTH, HEIGHT = 960, 540
HORIZON = 430
NECK_Y = 310
FIGURE_SCALE = 1.08
CLOSE_UP, CLOSE_UP_TOP, LEAN = 1.4, 70, 0.35
PROPS = COURSE / "props.svg"

SETTINGS = {
    "room": f'<path d="M0 215h{WIDTH}" stroke="#fff" stroke-opacity=".1" stroke-width="430" stroke-dasharray="40 40"/>'
            f'<path d="M0 {HORIZON - 6}h{WIDTH}" stroke="#fff" stroke-opacity=".5" stroke-width="12"/>',
    "outdoors": '<linearGradient id="haze" x2="0" y2="1"><stop stop-color="#fff" stop-opacity="0"/>'
                '<stop offset="1" stop-color="#fff" stop-opacity=".3"/></linearGradient>'
                f'<rect width="{WIDTH}" height="{HORIZON}" fill="url(#haze)"/>',
}


@dataclass(frozen=True)
class Frame:
    speaker: Character = None
    close_up: bool = False
    mouth: str = "closed"
    blinking: bool = False


def _place(props):
    """Draws a list such as "sun 480 150 0.9 #FFD35C; cloud 760 110": name, x, y, then scale and colour if wanted."""
    known = re.findall(r'<g id="([^"]+)"', PROPS.read_text())
    svg = ""
    for name, x, y, *rest in map(str.split, split_list(props, ";")):
        if name not in known:
            raise ValueError(f"{PROPS.name} has no {name}")
        scale, colour = rest + ["1", "#fff"][len(rest):]
        svg += f'<use href="#{name}" transform="translate({x} {y}) scale({scale})" color="{colour}"/>'
    return svg


def _view(lesson, frame):
    if not frame.close_up:
        return f"0 0 {WIDTH} {HEIGHT}"
    width, height = WIDTH / CLOSE_UP, HEIGHT / CLOSE_UP
    # The camera leans towards the speaker, but keeps the listener's face in the picture.
    middle = sum(lesson.cast.values()) / len(lesson.cast)
    x = middle + (lesson.cast[frame.speaker] - middle) * LEAN
    return f"{min(max(x - width / 2, 0), WIDTH - width)} {CLOSE_UP_TOP} {width} {height}"


def draw(lesson, frame):
    kind, above, below = lesson.fields["setting"].split()
    cast = ""
    for character, x in sorted(lesson.cast.items(), key=lambda entry: entry[0] == frame.speaker):
        speaking = character == frame.speaker
        figure = figures.draw(character, 1 if x <= WIDTH / 2 else -1, frame.mouth if speaking else "closed",
                              frame.blinking, speaking)
        cast += f'<g transform="translate({x} {NECK_Y}) scale({FIGURE_SCALE})">{figure}</g>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
            f'viewBox="{_view(lesson, frame)}" preserveAspectRatio="xMidYMid slice"><defs>{PROPS.read_text()}</defs>'
            f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{above}"/>'
            f'<rect y="{HORIZON}" width="{WIDTH}" height="{HEIGHT}" fill="{below}"/>{SETTINGS[kind]}'
            f'{_place(lesson.fields["back"])}{cast}{_place(lesson.fields.get("front", ""))}</svg>')
