#!/usr/bin/python3
"""Builds everything that the app reads at run time: build.py OUTPUT_FOLDER. See docs/resources.md."""

import fcntl
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import pictures
import sounds
import texts
from sources import SOURCES, SourceError, read_lines, write_atomically

# Other targets write into the same folder, so only what this list names is ever removed.
BUILT_LIST = ".built"


def read_fonts():
    fonts = {}
    for line in read_lines(SOURCES / "fonts.txt"):
        name, face = line.text.split()
        fonts[name] = Path("/usr/share/fonts") / face
        if not fonts[name].exists():
            raise line.error(f"{fonts[name]} is not installed; see packages.txt")
    return fonts


def copied_files():
    return {str(path.relative_to(folder)): path for folder in (SOURCES / "files", SOURCES / "shaders")
            for path in folder.rglob("*") if path.is_file()}


def _generate():
    all_pictures, picture_conflicts = pictures.read_pictures()
    all_texts, text_conflicts = texts.read_texts()
    for conflict in picture_conflicts + text_conflicts:
        print(f"warning: {conflict}", file=sys.stderr)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        files = dict(zip(all_pictures, pool.map(pictures.render, all_pictures.values())))
    files |= {name: sounds.render(line) for name, line in sounds.read_sounds().items()}
    files |= {name: path.read_bytes() for name, path in copied_files().items()}
    return files | texts.language_files(all_texts)


def _link(path, target):
    if path.resolve() != target.resolve():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.unlink(missing_ok=True)
        path.symlink_to(target)


def build(output):
    files, fonts = _generate(), read_fonts()
    output.mkdir(parents=True, exist_ok=True)
    with open(output / BUILT_LIST, "a+", encoding="utf-8") as built:
        fcntl.flock(built, fcntl.LOCK_EX)
        built.seek(0)
        for name in set(built.read().splitlines()) - files.keys() - fonts.keys():
            (output / name).unlink(missing_ok=True)
        for name, data in files.items():
            if not (output / name).exists() or (output / name).read_bytes() != data:
                write_atomically(output / name, data)
        for name, face in fonts.items():
            _link(output / name, face)
        built.truncate(0)
        built.write("\n".join(sorted([*files, *fonts])))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        build(Path(sys.argv[1]))
    except SourceError as error:
        sys.exit(str(error))
