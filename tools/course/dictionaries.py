"""Reads the installed dictionaries (Mueller's and FreeDict's) and cleans their articles down to short translations."""

import gzip
import re
from collections import Counter
from dataclasses import dataclass, field
from pathlib import Path

import usage

DICTD = Path("/usr/share/dictd")
MUELLER = DICTD / "mueller7.dict.dz"
MAX_MEANINGS, MAX_SYNONYMS, MAX_WORDS, MAX_LENGTH = 4, 3, 3, 48
EVERYDAY, SPECIAL, OBSOLETE = range(3)
FUNCTION_WORD_COUNT, VERB_WEIGHT = 5, 0.7
HEADWORD = re.compile(r"[a-z][a-z' -]*[a-z]|[ai]")

MUELLER_PARTS = {"n": "n", "v": "v", "a": "adj", "adv": "adv", "prep": "prep", "pron": "pron", "cj": "conj",
                 "interj": "interj", "n-card": "num", "n-ord": "num"}
MUELLER_PART = re.compile(rf"_({'|'.join(MUELLER_PARTS)})\.\s*(?:\[[^]]*\]\s*)?"
                          r"(?:\((?:_pl\. )?([a-z](?:[a-z, -]|_\w+\.|\[[^]]*\])*)\))?")
UNMARKED_PLURALS = {"sheep": "sheep", "deer": "deer", "aircraft": "aircraft", "series": "series"}
MUELLER_SECTION = re.compile(r"^ +(_[IVX]+\b|\d+\.(?= )|\d+\))", re.M)
MUELLER_LABELS = re.compile(r"(_\S+ ?)*")
MUELLER_OBSOLETE = re.compile(r"_(уст|редк|диал|груб|жарг|шотл)\.")
MUELLER_SPECIAL = re.compile(r"_(тех|мор|ист|поэт|горн|геол|полигр|стр|текст|метал|охот|геральд|карт|бирж|ж-д|с-х)\.")
MUELLER_SAME = re.compile(r"\s*(?:\[[^]]*\]\s*)?(?:_\S+\s+)*(?:=|_сокр\.(?: _разг\.)? от) ([a-z-]+)\s*")
MUELLER_ABBREVIATIONS = [(r"\b(ко[гм][оу]?|кем|че[гм][оу]?|что|как\w+|ч[ье]\w+|где|куда)-? ?л\.", r"\1-либо"),
                         (r",? и (т\. ?[пд]|пр)\.", "")]
PHRASE_TAIL = re.compile(r"(во?|на|со?|к|о|по|за|из|от|для|у|а|и|но|или) .*|\w+(-либо|[ое]м|ми|ов|х|у|ю)")
MUELLER_SOUNDS = [("↗", "ˈ"), ("↘", "ˌ"), ("ɘ:", "ɔː"), ("ɘɪ", "ɔɪ"), ("ɘ", "ɒ"), ("ɜ", "ə"), ("ə:", "ɜː"), ("ɛ", "e"),
                  ("ʊ:", "uː"), (":", "ː")]


@dataclass
class Block:
    """The meanings of a word as one part of speech; each meaning is a list of synonyms."""
    part: str
    meanings: list = field(default_factory=list)
    irregular: list = field(default_factory=list)
    british: str = ""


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
    parts = re.split(r"^([A-Za-z][A-Za-z' .-]*)\n(?=   [\[_=1(\n])", text, flags=re.M)
    return zip(parts[1::2], parts[2::2])


def _without_brackets(text):
    count = 1
    while count:
        text, count = re.subn(r"\([^()]*\)|\[[^][]*\]|\{[^{}]*\}|<[^<>]*>", " ", text)
    return " ".join(text.split())


def _synonyms(section):
    """The Russian words that open a meaning, up to its first English example, or failing them its explanation."""
    text = re.sub(r"_\S+", "", _without_brackets(section))
    for pattern, replacement in MUELLER_ABBREVIATIONS:
        text = re.sub(pattern, replacement, text)
    found, explanations = [], []
    for clause in text.split(";"):
        clause = " ".join(clause.split()).replace(" ,", ",")
        if not re.fullmatch(r"[А-яЁё][А-яЁё ,!?-]*", clause):
            break
        texts = [text.strip(" !?") for text in clause.split(",")]
        # After a comma comes either a synonym or the rest of a definition, which cannot be cut there.
        if re.search(r", (котор|кто |где |что |\w+(щ|вш)\w+ )", clause):
            explanations.append(clause)
        elif all(map(_is_short, texts)):
            found += (text for text in texts if text and (text == texts[0] or not _continues(texts[0], text)))
        elif " " not in texts[0] and not re.search("(ый|ий|ой|ая|ое|ые)$", texts[0]):
            found.append(texts[0])
        else:
            explanations.append(clause)
    # Only a verb or an adjective shows by its ending that it can stand first, ahead of a longer phrase.
    if found and found[0].count(" ") > 1:
        found.sort(key=lambda text: not re.fullmatch(r"\w+(ть|ться|ый|ий)", text))
    return found[:MAX_SYNONYMS] or [text.rstrip("!?") for text in explanations[:1] if len(text) <= MAX_LENGTH]


def _irregular_forms(word, part, text):
    """A dash parts the forms and a comma their variants, but "wrote, written" stands for two forms."""
    if part == "n" and word in UNMARKED_PLURALS:
        return [UNMARKED_PLURALS[word]]
    text = re.sub(r"^(\w+), (\w+en)$", r"\1 - \2", _without_brackets(text))
    # Of "hid, hidden" the second is the participle in use.
    text = re.sub(r" - \w+, (\w+n)\b", r" - \1", text)
    forms = [form for variants in text.split(" - ") if (form := variants.split(",")[0].strip()).isalpha()]
    if part == "n" and forms and len(forms[0]) < len(word) and forms[0][:2] != word[:2]:
        # Only the ending is given: "oes" for "potato".
        stem, letter, _ = word.rpartition(forms[0][0])
        return [stem + forms[0]] if letter else []
    return forms


def _continues(first, text):
    """Whether the text is the rest of the first phrase and no synonym, as in "состязание в беге, в скорости"."""
    return " " in first and PHRASE_TAIL.fullmatch(text)


def _is_short(text):
    return len(text.split()) <= MAX_WORDS


def _sounds(section):
    sounds = re.match(r"\s*(?:_\S+ )?\[([^],]+)", section)
    british = sounds[1] if sounds else ""
    for old, new in MUELLER_SOUNDS:
        british = british.replace(old, new)
    return british


@dataclass
class _Homonym:
    """One run of an article: a word as one part of speech, with its meanings ranked by how everyday they are."""
    part: str
    irregular: list
    british: str
    ranked: list = field(default_factory=list)
    length: int = 0

    def add(self, section, heading):
        self.length += len(section)
        synonyms = [text for text in _synonyms(section) if not any(text in meaning for _, meaning in self.ranked)]
        if synonyms:
            labels = heading + MUELLER_LABELS.match(_without_brackets(section))[0]
            rank = (OBSOLETE if MUELLER_OBSOLETE.search(labels) else
                    SPECIAL if MUELLER_SPECIAL.search(labels) else EVERYDAY)
            self.ranked.append((rank, synonyms))

    @property
    def rank(self):
        return min(rank for rank, _ in self.ranked)

    def block(self):
        kept = [meaning for rank, meaning in self.ranked if rank != OBSOLETE] or [self.ranked[0][1]]
        return Block(self.part, kept[:MAX_MEANINGS], self.irregular, self.british)


def _homonyms(word, article, likely_part):
    """The article's own homonyms, and the word that it opens by calling itself another spelling of, if any."""
    homonyms, british, heading = [], "", ""
    sections = MUELLER_SECTION.split(article)[::2]
    if likely_part and not MUELLER_PART.search(article) and " от " not in sections[0]:
        homonyms.append(_Homonym(likely_part, [], _sounds(article)))
    for section in sections:
        british = _sounds(section) or british
        if part := MUELLER_PART.search(section[:80]):
            name = MUELLER_PARTS[part[1]]
            homonyms.append(_Homonym(name, _irregular_forms(word, name, part[2] or ""), british))
            heading = "" if _synonyms(section) else _without_brackets(section)
        if homonyms:
            homonyms[-1].add(section, heading)
    same = MUELLER_SAME.fullmatch(next(filter(str.strip, sections), ""))
    return [homonym for homonym in homonyms if homonym.ranked], same and same[1]


def _mueller_entry(word, homonyms, english):
    """Keeps one homonym of each part of speech, the part in which the word is most often met first."""
    def order(homonym):
        # WordNet has no prepositions, pronouns and the like, which are common wherever they exist.
        count = english.count(word, homonym.part) if homonym.part in usage.INDEXES else FUNCTION_WORD_COUNT
        # A learner expects the noun where it is nearly as common as the verb.
        count *= VERB_WEIGHT if homonym.part == "v" else 1
        # Homonyms come in no useful order, but the common one has the longest article.
        return homonym.rank == OBSOLETE, -count, homonym.rank, -homonym.length

    ordered = sorted(homonyms, key=order)
    best = {}
    for homonym in ordered:
        if not best or homonym.rank != OBSOLETE:
            best.setdefault(homonym.part, homonym)
    return Entry([homonym.block() for homonym in best.values()], ordered[0].british if ordered else "")


def read_mueller():
    """Entries by lower-case word. One that only points to a form of another has a transcription and no blocks."""
    english, articles, uses = usage.Usage(), {}, Counter()
    # Many compounds have lost their space in the source ("furseal").
    compounds = {word.replace(" ", ""): word for word in sorted(english.words) if " " in word}
    for head, article in _articles(MUELLER):
        uses.update(set(re.findall(r"\b[a-z]+\b", re.sub(r"\[[^]]*\]", "", article))))
        word = head.lower()
        if HEADWORD.fullmatch(word) and (head == word or word not in articles):
            articles[word] = article
    parsed = {word: _homonyms(word, article, english.likeliest_part(word)) for word, article in articles.items()}
    entries = {}
    for word, (homonyms, same) in parsed.items():
        if same in parsed:
            borrowed = parsed[same][0]
            parts = {homonym.part for homonym in borrowed}
            homonyms = borrowed + [homonym for homonym in homonyms if homonym.part not in parts]
        entry = _mueller_entry(word, homonyms, english)
        entry.uses = uses[word]
        if same or not entry.british:
            entry.british = _sounds(re.sub(r"^[^[]*", "", articles[word]))
        if word not in english.words and word in compounds and entry.blocks and entry.blocks[0].part == "n":
            entries.setdefault(compounds[word], entry)
        else:
            entries[word] = entry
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
