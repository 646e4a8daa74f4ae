#!/usr/bin/python3
"""Fails when the code names a resource that does not exist, or a text key that lacks Russian or English."""

import re
import sys

import build
import pictures
import sounds
import texts
from sources import ROOT, SourceError

TOKEN = re.compile(r"""//.*|/\*(?s:.*?)\*/|R"(\w*)\((?s:.*?)\)\1"|\b\d[\w']*|'(?:\\.|[^'\\])*'|"(?:\\.|[^"\\])*\"""")
RESOURCE = re.compile(r'(\+\s*)?"([\w/%-][\w/%.-]*\.(?:png|ttf|fsh|vsh)|(?:sounds|toasty)/[\w/%-]+\.mp3)"')
# A call that looks a text up, with its arguments; and a constant or a field whose name says that it holds a key.
TEXT_CALL = re.compile(r"(?:\b(?:tr|localized\w*|getPluralString)|LocalizationAPIManager::getInstance\(\)\s*->\s*"
                       r"getString)\(((?:[^()]|\([^()]*\))*)\)")
TEXT_FIELD = re.compile(r'(?:[tT]ext|[tT]itle|[cC]aption)Key\s*=\s*"([^"]+)"')
WHOLE_ARGUMENT = re.compile(r'(?:^|[?:,])\s*"([^"]+)"\s*(?=$|[:,])')


def _without_comments(code):
    return TOKEN.sub(lambda token: "\n" * token[0].count("\n") if token[0][0] in "/R" else token[0], code)


def _exists(literal, is_appended, names, code):
    """A literal may be a format, or the end of a name whose beginning is added to it or stands in the same file."""
    if literal in names:
        return True
    ending = re.compile("(.*)" + ".+".join(map(re.escape, re.split(r"%\d*[a-z]+", literal))))
    beginnings = (match[1] for match in map(ending.fullmatch, names) if match)
    return any(is_appended or not beginning or f'"{beginning}"' in code for beginning in beginnings)


def problems_in(code, names, all_texts):
    """(line number, message) for each missing resource and text that the C++ code names."""
    code = _without_comments(code)
    found = [(match, f"no resource {match[2]}") for match in RESOURCE.finditer(code)
             if not _exists(match[2], match[1], names, code)]
    keys = [(call, key) for call in TEXT_CALL.finditer(code) for key in WHOLE_ARGUMENT.findall(call[1])]
    keys += [(field, field[1]) for field in TEXT_FIELD.finditer(code)]
    found += [(match, f"no text '{key}'") for match, key in keys if key not in all_texts]
    return [(code.count("\n", 0, match.start()) + 1, message) for match, message in found]


def problems_of_texts(all_texts):
    for key, wordings in all_texts.items():
        if not wordings["ru"] or not wordings["en"]:
            yield f"text '{key}' lacks Russian or English"
        elif texts.PLURAL_SEPARATOR in wordings["en"] and texts.PLURAL_SEPARATOR not in wordings["ru"]:
            yield f"text '{key}' lacks its Russian plural forms"


def all_problems():
    all_pictures, picture_conflicts = pictures.read_pictures()
    all_texts, text_conflicts = texts.read_texts()
    names = {*all_pictures, *sounds.read_sounds(), *build.read_fonts(), *build.copied_files()}
    problems = [*picture_conflicts, *text_conflicts, *problems_of_texts(all_texts)]
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            problems += [f"{path.relative_to(ROOT)}:{line}: {message}"
                         for line, message in problems_in(path.read_text(encoding="utf-8"), names, all_texts)]
    return problems


if __name__ == "__main__":
    try:
        sys.exit("\n".join(all_problems()) or None)
    except SourceError as error:
        sys.exit(str(error))
