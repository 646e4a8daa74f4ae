"""Builds the sample course: build.py COURSE_FOLDER MEDIA_FOLDER."""

import json
import string
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import cache
import film
import lessons
import lexicon
import videos


def write_json(path, document):
    draft = path.with_suffix(".draft")
    draft.write_text(json.dumps(document, ensure_ascii=False, separators=(",", ":")), "utf-8")
    draft.replace(path)


def main():
    course, media = map(Path, sys.argv[1:])
    video_lessons = lessons.read_lessons("videos")
    with ProcessPoolExecutor() as pool:
        database = pool.submit(lexicon.build)
        films = pool.map(film.film, video_lessons)
        sounds = pool.map(lexicon.record_words, string.ascii_lowercase)

        cache.install(database.result(), course / "lexicon.db")
        words = lexicon.Lexicon(database.result())
        described = []
        for lesson, filmed in zip(video_lessons, films):
            cache.install(filmed / "media", media / "videos")
            described.append(videos.describe(lesson, filmed, words))
        write_json(course / "videos.json", described)
        for folder in sounds:
            cache.install(folder, media / "sounds")


if __name__ == "__main__":
    main()
