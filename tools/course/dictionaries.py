"""Reads the installed dictionaries (Mueller's and FreeDict's) and cleans their articles down to short translations."""

import gzip
import re
from collections import Counter
from dataclasses import dataclass, field
from pathlib import Path

DICTD = Path("/usr/share/dictd")
MUELLER = DICTD / "mueller7.dict.dz"
MAX_MEANINGS, MAX_SYNONYMS, MAX_WORDS, MAX_LENGTH = 4, 3, 3, 48
HEADWORD = re.compile(r"[a-z][a-z' -]*[a-z]|[ai]")

MUELLER_PARTS = {"n": "n", "v": "v", "a": "adj", "adv": "adv", "prep": "prep", "pron": "pron", "cj": "conj",
                 "interj": "interj", "n-card": "num", "n-ord": "num"}
MUELLER_PART = re.compile(rf"_({'|'.join(MUELLER_PARTS)})\.\s*(?:\[[^]]*\]\s*)?"
                          r"(?:\((?:_pl\. )?([a-z](?:[a-z, -]|_\w+\.|\[[^]]*\])*)\))?")
UNMARKED_PLURALS = {"sheep": "sheep", "deer": "deer", "aircraft": "aircraft", "series": "series"}
MUELLER_SECTION = re.compile(r"^ +(_[IVX]+\b|\d+\.(?= )|\d+\))", re.M)
MUELLER_OBSOLETE = re.compile(r"_(уст|редк|диал|груб|жарг|шотл)\.")
MUELLER_SOUNDS = [("↗", "ˈ"), ("↘", "ˌ"), ("ɘ:", "ɔː"), ("ɘɪ", "ɔɪ"), ("ɘ", "ɒ"), ("ɜ", "ə"), ("ə:", "ɜː"), ("ɛ", "e"),
                  ("ʊ:", "uː"), (":", "ː")]


@dataclass
class Block:
    """The meanings of a word as one part of speech; each meaning is a list of synonyms."""
    part: str
    meanings: list = field(default_factory=list)
    irregular: list = field(default_factory=list)
    weight: int = 0


@dataclass
class Entry:
    blocks: list
    british: str = ""
    # How many articles use the word in their examples: a measure of how common it is.
    uses: int = 0

    @property
    def translations(self):
        return list(dict.fromkeys(text for block in self.blocks for meaning in block.meanings for text in meaning))


def _articles(path):
    """Each unindented line with the indented ones under it. Mueller's wrapped lines may be unindented too."""
    text = gzip.decompress(path.read_bytes()).decode()
    parts = re.split(r"^([A-Za-z][A-Za-z' .-]*)\n(?=   [\[_=1])", text, flags=re.M)
    return zip(parts[1::2], parts[2::2])


def _without_brackets(text):
    count = 1
    while count:
        text, count = re.subn(r"\([^()]*\)|\[[^][]*\]|\{[^{}]*\}|<[^<>]*>", " ", text)
    return " ".join(text.split())


def _synonyms(section):
    """The Russian words that open a meaning, up to its first English example."""
    found = []
    for clause in re.sub(r"_\S+", "", _without_brackets(section)).split(";"):
        clause = clause.strip()
        if not re.fullmatch(r"[А-яЁё][А-яЁё ,!-]*", clause.replace("-л.", "-либо")):
            break
        texts = [text.strip(" !").replace("-л.", "-либо") for text in clause.split(",")]
        # After a comma comes either a synonym or the rest of a definition, which cannot be cut there.
        if all(len(text.split()) <= MAX_WORDS for text in texts) and not re.search(r", (котор|\w+(щ|вш)\w+ )", clause):
            found += filter(None, texts)
        elif not found and len(clause) <= MAX_LENGTH:
            found.append(clause)
    return found[:MAX_SYNONYMS]


def _irregular_forms(word, part, text):
    """A dash parts the forms and a comma their variants, but "wrote, written" stands for two forms."""
    if part == "n" and word in UNMARKED_PLURALS:
        return [UNMARKED_PLURALS[word]]
    text = re.sub(r"^(\w+), (\w+en)$", r"\1 - \2", _without_brackets(text))
    # Of "hid, hidden" the second is the participle in use.
    text = re.sub(r" - \w+, (\w+n)\b", r" - \1", text)
    forms = [form for variants in text.split(" - ") if (form := variants.split(",")[0].strip()).isalpha()]
    if part == "n" and forms and len(forms[0]) < len(word) - 1:
        # Only the ending is given: "oes" for "potato".
        stem, letter, _ = word.rpartition(forms[0][0])
        return [stem + forms[0]] if letter else []
    return forms


def _mueller_entry(word, article):
    blocks, obsolete = [], None
    for section in MUELLER_SECTION.split(article)[::2]:
        if part := MUELLER_PART.search(section[:80]):
            name = MUELLER_PARTS[part[1]]
            blocks.append(Block(name, irregular=_irregular_forms(word, name, part[2] or "")))
        if not blocks:
            continue
        block = blocks[-1]
        block.weight += len(section)
        synonyms = [text for text in _synonyms(section) if not any(text in meaning for meaning in block.meanings)]
        if synonyms and MUELLER_OBSOLETE.search(section.split(";")[0]):
            obsolete = obsolete or Block(block.part, [synonyms])
        elif synonyms and len(block.meanings) < MAX_MEANINGS:
            block.meanings.append(synonyms)
    # Homonyms come in no useful order, but the common one has the longest article.
    best = {}
    for block in sorted(blocks, key=lambda block: -block.weight):
        if block.meanings:
            best.setdefault(block.part, block)
    sounds = re.search(r"\[([^],]+)", article)
    british = sounds[1] if sounds else ""
    for old, new in MUELLER_SOUNDS:
        british = british.replace(old, new)
    return Entry(list(best.values()) or ([obsolete] if obsolete else []), british)


def read_mueller():
    """Entries by lower-case word. One that only points to another word has a transcription and no blocks."""
    entries, spellings, uses = {}, {}, Counter()
    for head, article in _articles(MUELLER):
        uses.update(set(re.findall(r"\b[a-z]+\b", re.sub(r"\[[^]]*\]", "", article))))
        word = head.lower()
        if HEADWORD.fullmatch(word) and (head == word or word not in entries):
            entries[word] = _mueller_entry(word, article)
            if same := re.search(r"= ([a-z]+)\s*$", article):
                spellings[word] = same[1]
    for word, other in spellings.items():
        if other in entries and not entries[word].blocks:
            entries[word].blocks = entries[other].blocks
    for word, entry in entries.items():
        entry.uses = uses[word]
    return entries


def freedict_path(language):
    return DICTD / f"freedict-eng-{language}.dict.dz"


def read_freedict(language):
    """Lists of translations by lower-case word. They stand on an article's first line and on its numbered lines."""
    text = gzip.decompress(freedict_path(language).read_bytes()).decode()
    parts = re.split(r"^([A-Za-z][^/\n]*) /.*/.*\n", text, flags=re.M)
    entries = {}
    for head, article in zip(parts[1::2], parts[2::2]):
        word = head.lower()
        if not HEADWORD.fullmatch(word):
            continue
        for number, line in enumerate(article.splitlines()):
            if number == 0 or re.match(r"\d+\. ", line):
                line = re.sub(r"^\d+\. | \d+\.$", "", _without_brackets(line)).replace("~", " ")
                texts = (text.strip(" .") for text in re.split("[,;،]", line))
                entries.setdefault(word, []).extend(
                    text for text in texts if 0 < len(text) <= MAX_LENGTH and len(text.split()) <= MAX_WORDS)
    return {word: list(dict.fromkeys(texts)) for word, texts in entries.items() if texts}
