"""A store of generated folders, named by a hash of all that went into them and shared by every checkout."""

import fcntl
import hashlib
import os
import shutil
from pathlib import Path

ROOT = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "zorvic-english"
TOOLS = Path(__file__).resolve().parent


def sources(*modules):
    """The files of the tools whose code shapes a result."""
    return [TOOLS / f"{module}.py" for module in modules]


def cached(name, inputs, make):
    """Returns the folder that `make(folder)` fills, making it only if these inputs (files or values) are new."""
    digest = hashlib.sha256()
    for item in inputs:
        digest.update(hashlib.sha256(item.read_bytes() if isinstance(item, Path) else repr(item).encode()).digest())
    folder = ROOT / f"{name}-{digest.hexdigest()[:16]}"
    if folder.is_dir():
        return folder
    ROOT.mkdir(parents=True, exist_ok=True)
    with open(ROOT / f"{name}.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not folder.is_dir():
            draft = ROOT / f"{name}.draft"
            shutil.rmtree(draft, ignore_errors=True)
            draft.mkdir()
            make(draft)
            draft.rename(folder)
    return folder


def install(source, target):
    """Copies a file or a folder's files, skipping those in place. A running reader never sees half a file."""
    if source.is_dir():
        for child in source.iterdir():
            install(child, target / child.name)
        return
    wanted = source.stat()
    if target.exists() and (target.stat().st_size, target.stat().st_mtime_ns) == (wanted.st_size, wanted.st_mtime_ns):
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    draft = target.with_name(f"{target.name}.{os.getpid()}")
    shutil.copy2(source, draft)
    draft.replace(target)
