"""What all resource sources share: their place, their line syntax, and the cache of generated files."""

import hashlib
import os
import tempfile
from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "resources"
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "zorvic-english" / "resources"


class SourceError(Exception):
    """A mistake in a source file; the message says where."""


class Line(NamedTuple):
    place: str
    text: str

    def error(self, message):
        return SourceError(f"{self.place}: {message}")


def read_lines(*paths):
    """The lines of the files, without blank lines and those that start with '#'."""
    for path in paths:
        for number, text in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
            if text.strip() and not text.lstrip().startswith("#"):
                yield Line(f"{os.path.relpath(path, ROOT)}:{number}", text.rstrip())


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=path.parent, prefix=".")
    with os.fdopen(handle, "wb") as file:
        file.write(data)
    os.chmod(temporary, 0o644)
    os.replace(temporary, path)


def cached(inputs, make):
    """The bytes that make() gives, kept under the hash of all that they depend on. Builds may share the cache."""
    path = CACHE / hashlib.sha256(repr(inputs).encode()).hexdigest()
    if path.exists():
        return path.read_bytes()
    data = make()
    write_atomically(path, data)
    return data


def fingerprint(*paths):
    return hashlib.sha256(b"".join(Path(path).read_bytes() for path in paths)).hexdigest()
