"""Synthesises the sounds that resources/sounds.txt describes."""

import array
import math
import re
import subprocess

from sources import SOURCES, cached, fingerprint, read_lines

RATE = 44100
ATTACK_SECONDS = 0.005
PEAK = 0.5
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
# The strength of each harmonic.
VOICES = {"bell": (1, 0.35, 0.1, 0.05), "soft": (1, 0.1), "reed": (1, 0.2, 0.45, 0.1, 0.2)}


def read_sounds():
    return {line.text.split()[0]: line for line in read_lines(SOURCES / "sounds.txt")}


def _parse_note(text, line):
    match = re.fullmatch(r"([A-G])(#?)(\d)@([\d.]+)\+([\d.]+)", text)
    if not match:
        raise line.error(f"'{text}' is not a note such as C#5@0.1+0.4")
    semitones = SEMITONES[match[1]] + len(match[2]) + 12 * (int(match[3]) - 4)
    return 440 * 2 ** (semitones / 12), int(float(match[4]) * RATE), int(float(match[5]) * RATE)


def _synthesise(line):
    _, voice, *words = line.text.split()
    if voice not in VOICES:
        raise line.error(f"the voices are {', '.join(VOICES)}")
    notes = [_parse_note(word, line) for word in words]
    samples = [0.0] * max(start + length for _, start, length in notes)
    for frequency, start, length in notes:
        for index in range(length):
            envelope = min(index / (ATTACK_SECONDS * RATE), 1) * (1 - index / length) ** 3
            phase = math.tau * frequency * index / RATE
            samples[start + index] += envelope * sum(a * math.sin(n * phase) for n, a in enumerate(VOICES[voice], 1))
    gain = PEAK / max(map(abs, samples))
    encode = f"ffmpeg -v error -f f32le -ar {RATE} -ac 1 -i - -b:a 64k -f mp3 -".split()
    wave = array.array("f", (sample * gain for sample in samples)).tobytes()
    return subprocess.run(encode, input=wave, stdout=subprocess.PIPE, check=True).stdout


def render(line):
    """The bytes of the sound's MP3 file."""
    return cached((fingerprint(__file__), line.text), lambda: _synthesise(line))
