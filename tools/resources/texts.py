"""Reads the text sources (resources/texts/) and makes the language files."""

import json
import re

from sources import SOURCES, read_lines

LANGUAGES = ("ru", "en", "ar", "es", "fr", "hi", "id", "ja", "ko", "pt", "th", "tr", "vi")
PLURAL_SEPARATOR = "##"
RUSSIAN_FORMS = 3
ESCAPES = {"n": "\n", "s": " ", "|": "|", "\\": "\\"}


def _unescape(text):
    return re.sub(r"\\([ns|\\])", lambda match: ESCAPES[match[1]], text.strip())


def _entries(paths):
    """(line, key, language, text) for every wording."""
    key = None
    for line in read_lines(*paths):
        cells = re.split(r"(?<!\\)\|", line.text)
        if not line.text[0].isspace():
            if len(cells) != 3:
                raise line.error("expected 'key | Russian | English'")
            key = cells[0].strip()
            yield line, key, "ru", _unescape(cells[1])
            yield line, key, "en", _unescape(cells[2])
            continue
        for language, _, text in (cell.strip().partition(":") for cell in cells):
            if key is None or language not in LANGUAGES:
                raise line.error("expected 'es: text | fr: text' below a key")
            yield line, key, language, _unescape(text)


def read_texts(paths=None):
    """{key: {language: text}}, and a message for each key that has two different wordings (the first holds)."""
    texts, places, conflicts = {}, {}, []
    for line, key, language, text in _entries(paths or sorted((SOURCES / "texts").glob("*.txt"))):
        first_place = places.setdefault((key, language), line.place)
        if texts.setdefault(key, {}).setdefault(language, text) != text:
            conflicts.append(f"{line.place}: '{key}' ({language}) is worded differently at {first_place}")
    return texts, conflicts


def _with_all_forms(text, russian):
    """Every language but English picks among three plural forms, also from the English fallback: repeat the last."""
    if russian.count(PLURAL_SEPARATOR) != RUSSIAN_FORMS - 1:
        return text
    forms = text.split(PLURAL_SEPARATOR)
    return PLURAL_SEPARATOR.join(forms + forms[-1:] * (RUSSIAN_FORMS - len(forms)))


def language_files(texts):
    """{resource name: bytes}. A key that a language lacks is left out, and the app takes it from English."""
    files = {}
    for language in LANGUAGES:
        table = {key: {"val": _with_all_forms(wordings[language], wordings["ru"])}
                 for key, wordings in sorted(texts.items()) if wordings.get(language)}
        files[f"localizations/{language}_0_1.json"] = json.dumps({"main_app": table}, ensure_ascii=False).encode()
    return files
