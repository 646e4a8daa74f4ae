"""English word forms and American transcriptions."""

import re

import speech

VOWELS = dict(aa="ɑː", ae="æ", ah="ʌ", ao="ɔː", aw="aʊ", ax="ə", ay="aɪ", eh="e", er="ər", ey="eɪ", ih="ɪ", iy="i",
              ow="oʊ", oy="ɔɪ", uh="ʊ", uw="uː")
STRESSED_VOWELS = VOWELS | dict(er="ɜːr", iy="iː")
CONSONANTS = dict(ch="tʃ", dh="ð", hh="h", jh="dʒ", ng="ŋ", sh="ʃ", th="θ", y="j", zh="ʒ")
SYLLABLE_START = re.compile(r"(s[ptk][rlwj]?|s[mnlw]|[pbkgf][rlj]|[tdθ]r|[ktd]w|[mvh]j|tʃ|dʒ|[^ŋ])$")

PLAIN, THIRD_PERSON = "Present Simple I/you/we/they", "Present Simple he/she/it"
PAST, PARTICIPLE, GERUND = "Past Simple", "Past Participle", "Present Participle"
SINGULAR, PLURAL = "Единственное число", "Множественное число"
COMPARATIVE, SUPERLATIVE = "Сравнительная степень", "Превосходная степень"
SPECIAL_VERBS = {
    "be": {PLAIN: ["am", "are"], THIRD_PERSON: ["is"], PAST: ["was", "were"], GERUND: ["being"]},
    "have": {THIRD_PERSON: ["has"]},
    "do": {THIRD_PERSON: ["does"]},
    "go": {THIRD_PERSON: ["goes"]},
}
NO_FORMS = ["-"]


def _syllables(word):
    """(the consonants before it, vowel, stressed) for each vowel, and the consonants that end the word."""
    syllables, consonants = [], ""
    for phone in speech.phones_of(word):
        name, stressed = phone.rstrip("01"), phone.endswith("1")
        if name in VOWELS:
            syllables.append((consonants, (STRESSED_VOWELS if stressed else VOWELS)[name], stressed))
            consonants = ""
        else:
            consonants += CONSONANTS.get(name, name)
    return syllables, consonants


def american(text):
    return " ".join(map(_american_word, re.split("[ -]+", text)))


def _american_word(word):
    syllables, ending = _syllables(word)
    # The synthesiser does not tell the main stress from a secondary one, so only a lone stress is marked.
    marked = len(syllables) > 1 and sum(stressed for _, _, stressed in syllables) == 1
    text = ""
    for consonants, vowel, stressed in syllables:
        if stressed and marked:
            start = SYLLABLE_START.search(consonants)
            cut = 0 if not text else start.start() if start else len(consonants)
            consonants = f"{consonants[:cut]}ˈ{consonants[cut:]}"
        text += consonants + vowel
    return text + ending


def _with_s(word):
    if re.search("[^aeiou]y$", word):
        return word[:-1] + "ies"
    return word + ("es" if re.search("(s|x|z|ch|sh)$", word) else "s")


def _with_suffix(word, suffix):
    """Adds -ed, -ing, -er or -est."""
    if suffix == "ing" and word.endswith("ie"):
        return word[:-2] + "ying"
    if word.endswith("e"):
        return (word if suffix == "ing" and re.search("[eoy]e$", word) else word[:-1]) + suffix
    if suffix != "ing" and re.search("[^aeiou]y$", word):
        return word[:-1] + "i" + suffix
    if re.search("([^aeiou]|qu)[aeiou][^aeiouwxy]$", word) and any(last[2] for last in _syllables(word)[0][-1:]):
        return word + word[-1] + suffix
    return word + suffix


def forms(word, part, irregular):
    """The spellings of each form of a word as that part of speech, by the form's name."""
    if irregular == NO_FORMS or not word.isalpha():
        return {}
    if part == "n":
        return {SINGULAR: [word], PLURAL: irregular[:1] or [_with_s(word)]}
    if part == "v":
        past = irregular or [_with_suffix(word, "ed")]
        return {PLAIN: [word], THIRD_PERSON: [_with_s(word)], PAST: past[:1], PARTICIPLE: past[-1:],
                GERUND: [_with_suffix(word, "ing")]} | SPECIAL_VERBS.get(word, {})
    if part == "adj" and len(irregular) == 2:
        return {COMPARATIVE: irregular[:1], SUPERLATIVE: irregular[1:]}
    if part == "adj" and len(_syllables(word)[0]) <= (2 if word.endswith("y") else 1):
        return {COMPARATIVE: [_with_suffix(word, "er")], SUPERLATIVE: [_with_suffix(word, "est")]}
    return {}
