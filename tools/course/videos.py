"""Describes a filmed lesson for the service: its phrases with their words, pieces and times."""

import json
import re
from datetime import datetime, timezone

from lessons import bare, split_list

ARTICLES = ("a", "an", "the")
LONG_PHRASE = 8
PUBLICATION_HOUR = 7


def _pieces(words):
    pieces = []
    for word in words:
        if len(words) >= LONG_PHRASE and pieces and pieces[-1][-1].lower() in ARTICLES:
            pieces[-1].append(word)
        else:
            pieces.append([word])
    return pieces


def _phrase(line, times, media, lexicon):
    words = line.english.split()
    by_words, position = [], 0
    for index, item in enumerate(line.items):
        spoken = times["words"][position:position + len(item.text.split())]
        position += len(spoken)
        base, translation = lexicon.course_word(item.expression or bare(item.text))
        by_words.append({"index": index, "value": item.text, "translation": translation,
                         "is_expression": bool(item.expression), "is_composite": False,
                         "data_base": base if item.expression else "", "start": spoken[0][0], "finish": spoken[-1][1]})
    pieces = []
    for index, piece in enumerate(_pieces(words)):
        written = " ".join(piece)
        base, translation = lexicon.course_word(bare(piece[-1]))
        # A piece shows no punctuation, which would give its place away.
        pieces.append({"index": index, "value": re.sub(r"^\W+|\W+$", "", written), "valueOrig": written,
                       "clean_word": bare(written), "translation": translation, "baseWord": base})
    headwords = {lexicon.course_word(bare(word))[0] for word in words} | {item.expression for item in line.items}
    return {"text_en": line.english, "text_ru": line.russian, "start": times["start"], "finish": times["finish"],
            "by_words": by_words, "zorvics": pieces, "headwords": sorted(headwords - {""}),
            "audio": f"{media}.mp3", "clip": f"{media}.mp4", "poster": f"{media}.jpg"}


def describe(lesson, filmed, lexicon):
    fields, media = lesson.fields, f"videos/{lesson.name}"
    times = json.loads((filmed / "times.json").read_text())
    phrases = [_phrase(line, times[index], f"{media}-{index}", lexicon) for index, line in enumerate(lesson.lines)]
    recommended = split_list(fields["words"])
    if unused := set(recommended).difference(*(phrase["headwords"] for phrase in phrases)):
        raise ValueError(f"{lesson.name} recommends words that it does not use: {unused}")
    published = datetime.fromisoformat(fields["published"]).replace(hour=PUBLICATION_HOUR, tzinfo=timezone.utc)
    return {"name": lesson.name, "published": int(published.timestamp()), "video": f"{media}.mp4",
            "cover": f"{media}.jpg", "words": recommended, "phrases": phrases,
            **{name: int(fields[name]) for name in ("id", "difficulty", "likes")},
            **{name: fields[name] for name in ("title", "about", "category", "accent")}}
