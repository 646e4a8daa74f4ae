"""Makes the app's offline dictionary: local_dictionary.py FOLDER."""

import json
import sys
from pathlib import Path

import cache
import dictionaries
import lexicon

# The interface languages for which FreeDict has an English dictionary.
FREEDICT_NAMES = {"ar": "ara", "es": "spa", "fr": "fra", "hi": "hin", "id": "ind", "ja": "jpn", "pt": "por",
                  "tr": "tur"}
MAX_TRANSLATIONS = 5
COMMON_WORDS = 4000
TRAINING_PARTS = ("noun", "verb", "adjective")


def _write(path, document):
    path.parent.mkdir(exist_ok=True)
    path.write_text(json.dumps(document, ensure_ascii=False, separators=(",", ":")), "utf-8")


def _inflected(cards, translations):
    return {text: translations[word] for word, card in reversed(cards.items()) if word in translations
            for spellings in card["forms"].values() for text in spellings if text not in cards}


def _write_language(folder, code, translations, course_cards, common_cards, training_words):
    # The app looks a word up as it is written, so the course's words and the common ones come in all their forms.
    entries = _inflected(common_cards, translations) | translations | _inflected(course_cards, translations)
    by_letter = {}
    for word, texts in sorted(entries.items()):
        by_letter.setdefault(word[0], {})[word] = texts[:MAX_TRANSLATIONS]
    for letter, words in by_letter.items():
        _write(folder / code / f"{letter}.json", words)
    _write(folder / "trainings" / f"training_{code}.json",
           sorted({translations[word][0] for word in training_words if word in translations}))


def _make(folder, database):
    words = lexicon.Lexicon(database).words()
    course_cards = {word: card for word, in_course, card in words if in_course}
    common_cards = {word: card for word, _, card in words[:COMMON_WORDS]}
    training_words = [word for word, card in course_cards.items()
                      if card["blocks"][0]["name"] in TRAINING_PARTS and card["forms"]]
    _write(folder / "trainings" / "training_en.json", training_words)
    russian = {word: list(dict.fromkeys(text for block in card["blocks"] for meaning in block["meanings"][:3]
                                        for text in meaning[:2])) for word, _, card in words}
    _write_language(folder, "ru", russian, course_cards, common_cards, training_words)
    for code, name in FREEDICT_NAMES.items():
        _write_language(folder, code, dictionaries.read_freedict(name), course_cards, common_cards, training_words)


def main():
    database = lexicon.build()
    inputs = [database.parent.name, *map(dictionaries.freedict_path, FREEDICT_NAMES.values()),
              *cache.sources("local_dictionary")]
    cache.install(cache.cached("local-dictionary", inputs, lambda folder: _make(folder, database)), Path(sys.argv[1]))


if __name__ == "__main__":
    main()
