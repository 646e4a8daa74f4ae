#!/usr/bin/python3
"""Makes the README's two strips of screenshots from a gallery: ./dev gallery DIR, then tools/readme_screenshots.py DIR."""
import sys
from pathlib import Path

from PIL import Image, ImageDraw

STRIPS = {
    "learning.png": ["LoginSlides", "VideoCatalogue", "VideoWork", "WordInfo"],
    "more.png": ["Feed", "Dictionary", "Comments", "ProfileCharts"],
}
PANEL = (360, 640)
GAP = 20
RADIUS = 16
FRAME = (210, 214, 220)


def panel(picture: Path) -> Image.Image:
    shown = Image.open(picture).convert("RGB").resize(PANEL, Image.LANCZOS)
    mask = Image.new("L", PANEL, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, PANEL[0] - 1, PANEL[1] - 1), RADIUS, fill=255)
    framed = Image.new("RGBA", PANEL, (0, 0, 0, 0))
    framed.paste(shown, (0, 0), mask)
    ImageDraw.Draw(framed).rounded_rectangle((0, 0, PANEL[0] - 1, PANEL[1] - 1), RADIUS, outline=FRAME, width=1)
    return framed


def main() -> None:
    gallery = Path(sys.argv[1])
    target = Path(__file__).resolve().parent.parent / "docs" / "screenshots"
    for name, screens in STRIPS.items():
        strip = Image.new("RGBA", (len(screens) * PANEL[0] + (len(screens) - 1) * GAP, PANEL[1]), (0, 0, 0, 0))
        for index, screen in enumerate(screens):
            strip.alpha_composite(panel(gallery / f"{screen}.png"), (index * (PANEL[0] + GAP), 0))
        strip.save(target / name, optimize=True)


if __name__ == "__main__":
    main()
