"""The outlines of the Material icon font, by icon name."""

import functools
import re
import threading
from pathlib import Path

FONT = Path("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf")
NAMES = Path("/usr/share/fonts-material-design-icons-iconfont/css/material-design-icons.css")

# The font loads its glyphs lazily and is not safe to share between threads.
_lock = threading.Lock()


@functools.cache
def _load():
    from fontTools.ttLib import TTFont  # Slow to import, and a warm build never needs it.

    font = TTFont(FONT)
    glyph_names = font.getBestCmap()
    codes = re.findall(r'\.material-icons\._?(\w+):before\s*\{\s*content:\s*"\\(\w+)"', NAMES.read_text())
    names = {name: glyph_names[int(code, 16)] for name, code in codes if int(code, 16) in glyph_names}
    return names, font.getGlyphSet(), font["head"].unitsPerEm


def icon_svg(name, x, y, width, height, tight=False):
    """An SVG element that centres the icon in the rectangle; with `tight`, without the icon's own margin."""
    from fontTools.pens.boundsPen import BoundsPen
    from fontTools.pens.svgPathPen import SVGPathPen

    with _lock:
        names, glyphs, em = _load()
        if name not in names:
            raise ValueError(f"there is no Material icon '{name}'; the names are in {NAMES}")
        outline, bounds = SVGPathPen(glyphs), BoundsPen(glyphs)
        glyphs[names[name]].draw(outline)
        glyphs[names[name]].draw(bounds)
    left, bottom, right, top = bounds.bounds if tight else (0, 0, em, em)
    return (f'<svg x="{x}" y="{y}" width="{width}" height="{height}" overflow="visible" '
            f'viewBox="{left} {-top} {right - left} {top - bottom}">'
            f'<path transform="scale(1 -1)" d="{outline.getCommands()}"/></svg>')
