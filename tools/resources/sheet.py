#!/usr/bin/python3
"""Draws a contact sheet of picture manifests: sheet.py MANIFEST... OUTPUT.png"""

import io
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

import build
import pictures
from sources import SourceError

COLUMNS = 9
CELL = 200
MARGIN = 8
CAPTION_HEIGHT = 34
# Both white icons and dark ones show on this grey.
BACKGROUND = "#8d9ba8"


def draw_sheet(all_pictures):
    rows = -(-len(all_pictures) // COLUMNS)
    sheet = Image.new("RGB", (COLUMNS * CELL, rows * (CELL + CAPTION_HEIGHT)), "white")
    pen = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(str(build.read_fonts()["fonts/MuseoSansCyrl-500.ttf"]), 12)
    for index, picture in enumerate(all_pictures):
        x, y = index % COLUMNS * CELL, index // COLUMNS * (CELL + CAPTION_HEIGHT)
        image = Image.open(io.BytesIO(pictures.render(picture))).convert("RGBA")
        image.thumbnail((CELL - 2 * MARGIN, CELL - 2 * MARGIN), Image.LANCZOS)
        pen.rectangle((x + 1, y, x + CELL - 2, y + CELL), BACKGROUND)
        sheet.paste(image, (x + (CELL - image.width) // 2, y + (CELL - image.height) // 2), image)
        pen.text((x + 3, y + CELL), f"{picture.name[-32:]}\n{picture.width}x{picture.height}", "black", font, spacing=1)
    return sheet


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    try:
        found, _ = pictures.read_pictures([Path(name) for name in sys.argv[1:-1]])
        draw_sheet(found.values()).save(sys.argv[-1])
    except SourceError as error:
        sys.exit(str(error))
