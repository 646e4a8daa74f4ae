"""Makes lexicon.db, the service's word cards: the course's glossary and our corrections over Mueller's dictionary."""

import json
import re
import sqlite3
from contextlib import closing

import cache
import dictionaries
import grammar
import speech
import usage
from dictionaries import Block, Entry
from lessons import COURSE, content_lines, split_list

GLOSSARY = COURSE / "glossary.txt"
CORRECTIONS = COURSE / "corrections.txt"
NO_ARTICLE = "-"
PARTS = {
    "n": ("noun", "существительное"), "v": ("verb", "глагол"), "adj": ("adjective", "прилагательное"),
    "adv": ("adverb", "наречие"), "prep": ("preposition", "предлог"), "pron": ("pronoun", "местоимение"),
    "conj": ("conjunction", "союз"), "interj": ("interjection", "междометие"), "num": ("numeral", "числительное"),
    "art": ("article", "артикль"), "part": ("particle", "частица"), "name": ("name", "имя собственное"),
    "expr": ("expression", "выражение"),
}
FORM_DESCRIPTIONS = {
    grammar.PLAIN: "настоящее время", grammar.THIRD_PERSON: "3-е лицо, ед. число", grammar.PAST: "прошедшее время",
    grammar.PARTICIPLE: "причастие прошедшего времени", grammar.GERUND: "форма на -ing",
}
SCHEMA = """
    CREATE TABLE words (id INTEGER PRIMARY KEY, word TEXT UNIQUE, in_course INTEGER, translation TEXT, card TEXT);
    CREATE TABLE spellings (
        text TEXT PRIMARY KEY, word_id INTEGER, part_of_speech TEXT, translation TEXT, form TEXT) WITHOUT ROWID;
"""
# The service makes every other recording when it is first asked for; see service/state/word_sounds.h.
MAIN_VOICE, MAIN_SPEAKER, MAIN_PITCH, WORD_STRETCH = "slt", "slt_US", 172, 1.1


def _read_entries(path):
    entries = {}
    for line in content_lines(path):
        word, article = line.split(": ", 1)
        if word in entries:
            raise ValueError(f"{path.name} has '{word}' twice")
        blocks = (re.fullmatch(r"(\w+) (?:\(([a-z -]+)\) )?(.+)", block)
                  for block in split_list(article, "|") if block != NO_ARTICLE)
        entries[word] = Entry([Block(block[1], [split_list(meaning) for meaning in split_list(block[3], ";")],
                                     (block[2] or "").split()) for block in blocks])
    return entries


def _corrected(correction, entry):
    """Our meanings replace Mueller's, whose article still gives the irregular forms and the transcription."""
    irregular = {block.part: block.irregular for block in entry.blocks}
    sounds = {block.part: block.british for block in entry.blocks}
    british = sounds.get(correction.blocks[0].part) if correction.blocks else ""
    return Entry([Block(block.part, block.meanings, block.irregular or irregular.get(block.part, []))
                  for block in correction.blocks], british or entry.british, entry.uses)


def _card(word, entry, mueller):
    def british(text):
        return mueller[text].british if text in mueller and mueller[text].british else grammar.american(text)

    forms = [grammar.forms(word, block.part, block.irregular) for block in entry.blocks]
    card = {"uk": entry.british or " ".join(map(british, word.split())), "us": grammar.american(word),
            "blocks": [{"name": PARTS[block.part][0], "name_ru": PARTS[block.part][1], "meanings": block.meanings}
                       for block in entry.blocks],
            "forms": {name: spellings for table in forms for name, spellings in table.items()}}
    return card, forms


def _add(db, entries, in_course, mueller):
    """A spelling belongs to the first word that claims it: headwords come before forms, the glossary before Mueller."""
    heads, inflected = [], []
    for word, entry in entries.items():
        card, forms = _card(word, entry, mueller)
        word_id = db.execute("INSERT INTO words VALUES (NULL, ?, ?, ?, ?)", (
            word, in_course, entry.translations[0].lower(), json.dumps(card, ensure_ascii=False))).lastrowid
        heads.append((word, word_id, PARTS[entry.blocks[0].part][0], entry.translations[0], ""))
        for block, table in zip(entry.blocks, forms):
            inflected += [(text, word_id, PARTS[block.part][0], block.meanings[0][0],
                           FORM_DESCRIPTIONS.get(name, name.lower())) for name in table for text in table[name]]
    # Where two forms are spelled alike ("lives"), the verb's is the likelier in a sentence.
    verbs = {word_id for _, word_id, part, _, _ in heads if part == "verb"}
    inflected.sort(key=lambda row: row[1] not in verbs)
    db.executemany("INSERT OR IGNORE INTO spellings VALUES (?, ?, ?, ?, ?)", heads + inflected)


def _make(folder):
    glossary, mueller = _read_entries(GLOSSARY), dictionaries.read_mueller()
    for word, correction in _read_entries(CORRECTIONS).items():
        mueller[word] = _corrected(correction, mueller.get(word, Entry([])))
    with closing(sqlite3.connect(folder / "lexicon.db")) as db, db:
        db.executescript(SCHEMA)
        _add(db, glossary, True, mueller)
        # The search lists them by id, so the common words take the first ones.
        others = {word: mueller[word] for word in sorted(mueller, key=lambda word: -mueller[word].uses)
                  if mueller[word].blocks and word not in glossary}
        _add(db, others, False, mueller)


def build():
    """Returns the path of the database."""
    inputs = [GLOSSARY, CORRECTIONS, dictionaries.MUELLER, *usage.FILES,
              *cache.sources("lexicon", "dictionaries", "usage", "grammar", "speech")]
    return cache.cached("lexicon", inputs, _make) / "lexicon.db"


def record_words(initial):
    """Returns a folder with the main speaker's recording of each glossary word that starts with that letter."""
    words = [word for word in _read_entries(GLOSSARY) if word.startswith(initial)]

    def make(folder):
        for word in words:
            said = speech.speak(word, MAIN_VOICE, MAIN_PITCH, WORD_STRETCH)
            speech.write_wave(folder / f"{MAIN_SPEAKER}_{word.replace(' ', '_')}.wav", said.samples)

    return cache.cached(f"sounds-{initial}", [words, MAIN_PITCH, WORD_STRETCH, *cache.sources("speech")], make)


class Lexicon:
    def __init__(self, path):
        self._db = sqlite3.connect(f"{path.as_uri()}?immutable=1", uri=True)

    def course_word(self, text):
        """The dictionary form and the translation of a word of a lesson; a contraction counts as its first word."""
        spelled_out = text.replace("won't", "will not").replace("can't", "cannot").replace("n't", " not")
        row = self._db.execute(
            "SELECT word, spellings.translation FROM spellings JOIN words ON id = word_id WHERE text = ? AND in_course",
            (spelled_out.split("'")[0],)).fetchone()
        if not row:
            raise KeyError(f"{GLOSSARY.name} lacks '{text}'")
        return row

    def words(self):
        """(word, whether it is in the glossary, card) for every word: the glossary's, then the commonest first."""
        return [(word, in_course, json.loads(card))
                for word, in_course, card in self._db.execute("SELECT word, in_course, card FROM words ORDER BY id")]
