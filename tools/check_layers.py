#!/usr/bin/python3
"""Rejects an include that points up the layers, or at a feature that the includer has not declared."""
import graphlib
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LAYERS = ["base", "engine", "model", "core", "ui", "account", "features", "app"]
OPEN_FEATURES = {"dictionary", "speech"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def declared_uses():
    uses = {}
    for path in ROOT.glob("src/features/*/CMakeLists.txt"):
        found = re.search(r"zorvic_feature\([^)]*\bUSES\b([^)]*)\)", path.read_text())
        uses[path.parent.name] = set(found.group(1).split()) if found else set()
    return uses


def objection(source, target, uses):
    """Why the file at `source` may not include `target` (both as tuples of folders), or None."""
    if ".." in target:
        return "includes start at src/"
    if source[0] == "service":
        return "the service shares no code with the app" if (ROOT.joinpath("src", *target)).exists() else None
    layer = source[1]
    if target[0] in ("hosts", "service"):
        return "the library knows nothing of its hosts or of the service"
    if target[0] not in LAYERS:
        return None
    if layer == "model" and target[0] == "engine":
        return "the model needs base alone"
    if LAYERS.index(target[0]) > LAYERS.index(layer):
        return f"{layer} lies below {target[0]}"
    if layer == target[0] == "features" and target[1] not in {source[2], *OPEN_FEATURES, *uses.get(source[2], ())}:
        return f"{source[2]} does not declare that it uses {target[1]}"
    return None


def main():
    uses = declared_uses()
    faults = []
    try:
        graphlib.TopologicalSorter(uses).prepare()
    except graphlib.CycleError as cycle:
        faults.append("features form a cycle: " + " -> ".join(cycle.args[1]))
    for path in sorted([*ROOT.glob("src/**/*"), *ROOT.glob("service/**/*")]):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = path.relative_to(ROOT)
        for include in INCLUDE.findall(path.read_text()):
            if reason := objection(source.parts, Path(include).parts, uses):
                faults.append(f'{source}: #include "{include}": {reason}')
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
