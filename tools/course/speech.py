"""Speech from the flite library, with the time of every word and sound as the synthesiser placed it."""

import ctypes as c
import functools
import wave
from dataclasses import dataclass

RATE = 16000
SAMPLE_BYTES = 2
SYLLABLES = b"R:SylStructure."


class _Wave(c.Structure):
    _fields_ = [("type", c.c_char_p), ("rate", c.c_int), ("count", c.c_int), ("channels", c.c_int),
                ("samples", c.c_void_p)]


class _Voice(c.Structure):
    _fields_ = [("name", c.c_char_p), ("features", c.c_void_p)]


@dataclass
class Speech:
    samples: bytes
    words: list  # (start, end) in seconds for each word between spaces
    phones: list  # (name, end)

    @property
    def duration(self):
        return len(self.samples) / SAMPLE_BYTES / RATE


@functools.cache
def _flite():
    library = c.CDLL("libflite.so.1", mode=c.RTLD_GLOBAL)
    pointer, text = c.c_void_p, c.c_char_p
    for name, result, arguments in [
        ("flite_synth_text", pointer, [text, pointer]),
        ("flite_feat_set_float", None, [pointer, text, c.c_float]),
        ("flite_ffeature_float", c.c_float, [pointer, text]),
        ("flite_ffeature_string", text, [pointer, text]),
        ("utt_wave", c.POINTER(_Wave), [pointer]),
        ("utt_relation", pointer, [pointer, text]),
        ("relation_head", pointer, [pointer]),
        ("item_next", pointer, [pointer]),
        ("delete_utterance", None, [pointer]),
        ("lex_lookup", pointer, [pointer, text, text, pointer]),
        ("val_car", pointer, [pointer]),
        ("val_cdr", pointer, [pointer]),
        ("val_string", text, [pointer]),
        ("delete_val", None, [pointer]),
    ]:
        function = getattr(library, name)
        function.restype, function.argtypes = result, arguments
    library.flite_init()
    return library


@functools.cache
def _voice(name):
    register = getattr(c.CDLL(f"libflite_cmu_us_{name}.so.1"), f"register_cmu_us_{name}")
    register.restype = c.POINTER(_Voice)
    return register(None)


@functools.cache
def _lexicon():
    load = c.CDLL("libflite_cmulex.so.1").cmu_lex_init
    load.restype = c.c_void_p
    return load()


def _items(utterance, relation):
    flite = _flite()
    item = flite.relation_head(flite.utt_relation(utterance, relation))
    while item:
        yield item
        item = flite.item_next(item)


def _word_times(utterance):
    """A written word may be spoken as several ("21"), so times are taken from the tokens of the text."""
    number = _flite().flite_ffeature_float
    times = []
    for token in _items(utterance, b"Token"):
        start = number(token, b"daughter1." + SYLLABLES + b"daughter1.daughter1.R:Segment.p.end")
        end = max(number(token, word + SYLLABLES + b"daughtern.daughtern.R:Segment.end")
                  for word in (b"daughter1.", b"daughtern."))
        times.append((start, end))
    return times


def speak(text, voice, pitch, stretch=1.0):
    """Says `text` with voice slt, rms or awb, at a mean `pitch` in hertz; a `stretch` above 1 is slower."""
    flite, speaker = _flite(), _voice(voice)
    flite.flite_feat_set_float(speaker.contents.features, b"int_f0_target_mean", pitch)
    flite.flite_feat_set_float(speaker.contents.features, b"duration_stretch", stretch)
    utterance = flite.flite_synth_text(text.encode(), speaker)
    sound = flite.utt_wave(utterance).contents
    assert sound.rate == RATE
    phones = [(flite.flite_ffeature_string(item, b"name").decode(), flite.flite_ffeature_float(item, b"end"))
              for item in _items(utterance, b"Segment")]
    speech = Speech(c.string_at(sound.samples, sound.count * SAMPLE_BYTES), _word_times(utterance), phones)
    flite.delete_utterance(utterance)
    return speech


def phones_of(word):
    """The American pronunciation of a lower-case word, as phone names; vowels end in their stress, 0 or 1."""
    flite = _flite()
    head = cell = flite.lex_lookup(_lexicon(), word.encode(), None, None)
    phones = []
    while cell:
        phones.append(flite.val_string(flite.val_car(cell)).decode())
        cell = flite.val_cdr(cell)
    flite.delete_val(head)
    return phones


def silence(seconds):
    return bytes(round(seconds * RATE) * SAMPLE_BYTES)


def write_wave(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, SAMPLE_BYTES, RATE, 0, "NONE", ""))
        file.writeframes(samples)
