"""What WordNet knows of English usage: which words exist, and how often each is met as each part of speech."""

from collections import Counter
from pathlib import Path

WORDNET = Path("/usr/share/wordnet")
COUNTS = WORDNET / "cntlist.rev"
INDEXES = {"n": "index.noun", "v": "index.verb", "adj": "index.adj", "adv": "index.adv"}
FILES = [COUNTS, *(WORDNET / name for name in INDEXES.values())]
SENSE_TYPES = {"1": "n", "2": "v", "3": "adj", "4": "adv", "5": "adj"}


class Usage:
    def __init__(self):
        self._counts = Counter()
        for part, name in INDEXES.items():
            for line in (WORDNET / name).read_text().splitlines():
                if not line.startswith(" "):
                    self._counts[line.split(" ", 1)[0].replace("_", " "), part] = 1
        for line in COUNTS.read_text().splitlines():
            sense, _, count = line.split()
            word, kind = sense.split("%")
            self._counts[word.replace("_", " "), SENSE_TYPES[kind[0]]] += int(count)
        self.words = {word for word, _ in self._counts}

    def count(self, word, part):
        """0 if the word is never that part of speech, 1 if it can be, and more the more often it is."""
        return self._counts[word, part]

    def likeliest_part(self, word):
        return max(INDEXES, key=lambda part: self.count(word, part)) if word in self.words else None
