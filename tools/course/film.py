"""Films a lesson: its video and cover, and a recording, a clip and a poster of each phrase."""

import itertools
import json
import math
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import cache
import scenes
import speech
from scenes import Frame

FPS = 20
LEAD_IN, PAUSE, LEAD_OUT = 0.6, 0.5, 0.8
SLOWEST_STRETCH, STRETCH_PER_LEVEL = 1.22, 0.05
BLINK_EVERY, BLINK_FRAMES = 67, 2
MOUTH_OF_PHONE = {phone: mouth for mouth, phones in {
    "closed": "pau m b p", "wide": "aa ae ah ay aw eh ey", "round": "ao ow oy uw uh w er",
}.items() for phone in phones.split()}
# Semitones above the key note: a bar each of the tonic, the relative minor, the subdominant and the dominant.
ARPEGGIO = [0, 4, 7, 4, -3, 0, 4, 0, -7, -3, 0, -3, -5, -1, 2, -1]
NOTE_SECONDS = 0.4


@dataclass
class Take:
    line: object
    speech: speech.Speech
    start: float
    finish: float


def _on_frame(seconds):
    return math.ceil(seconds * FPS) / FPS


def _record(lesson):
    """Returns the takes and the whole sound track. Takes begin on a frame, so that clips are cut without encoding."""
    stretch = SLOWEST_STRETCH - STRETCH_PER_LEVEL * (int(lesson.fields["difficulty"]) - 1)
    takes, track, start = [], b"", LEAD_IN
    for line in lesson.lines:
        said = speech.speak(line.english, line.speaker.voice, line.speaker.pitch, stretch)
        track = track.ljust(len(speech.silence(start)), b"\0") + said.samples
        takes.append(Take(line, said, start, _on_frame(start + said.duration)))
        start = round(takes[-1].finish + PAUSE, 3)
    return takes, track.ljust(len(speech.silence(takes[-1].finish + LEAD_OUT)), b"\0")


def _is_close_up(takes, index):
    return index % 3 != 0 and index != len(takes) - 1


def _frame_at(takes, number):
    time = (number + 0.5) / FPS
    # Cuts fall inside the pauses, so that a player parked at a phrase's start already shows its speaker.
    index = max((i for i, take in enumerate(takes) if take.start - PAUSE / 2 <= time), default=0)
    take = takes[index]
    phone = next((name for name, end in take.speech.phones if time < take.start + end), "pau")
    mouth = MOUTH_OF_PHONE.get(phone, "narrow")
    blinking = number % BLINK_EVERY >= BLINK_EVERY - BLINK_FRAMES
    return Frame(take.line.speaker, _is_close_up(takes, index), "closed" if blinking else mouth, blinking)


def _ffmpeg(*arguments):
    subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-filter_threads", "1", *map(str, arguments)], check=True)


def _sound_filter(lesson, duration):
    if "music" not in lesson.fields:
        return "[1]aresample=32000[sound]"
    step = f"mod(floor(t/{NOTE_SECONDS}),{len(ARPEGGIO)})"
    note = "+".join(f"eq({step},{i})*{int(lesson.fields['music']) + offset}" for i, offset in enumerate(ARPEGGIO))
    age = f"mod(t,{NOTE_SECONDS})"
    pluck = f"0.07*sin(2*PI*880*pow(2,({note}-69)/12)*{age})*exp(-9*{age})*min(1,200*{age})"
    return f"aevalsrc='{pluck}':s={speech.RATE}:d={duration}[tune];[1][tune]amix=normalize=0,aresample=32000[sound]"


def _shoot(lesson, folder, scratch):
    takes, track = _record(lesson)
    duration = takes[-1].finish + LEAD_OUT
    speech.write_wave(scratch / "track.wav", track)
    pictures = {}

    def picture(frame):
        if frame not in pictures:
            pictures[frame] = scratch / f"{len(pictures)}.png"
            svg = scenes.draw(lesson, frame).encode()
            subprocess.run(["rsvg-convert", "-o", pictures[frame]], input=svg, check=True)
        return pictures[frame]

    # The last picture is listed past the end, as the duration of a list's last entry is ignored.
    frames = (_frame_at(takes, number) for number in range(round(duration * FPS)))
    runs = [(frame, len(list(run))) for frame, run in itertools.groupby(frames)]
    (scratch / "frames.txt").write_text("".join(
        f"file {picture(frame).name}\noption framerate {FPS}\nduration {count / FPS}\n"
        for frame, count in runs + runs[-1:]))
    media = folder / "media"
    media.mkdir()
    video = media / f"{lesson.name}.mp4"
    _ffmpeg("-threads", 1, "-f", "concat", "-safe", 0, "-i", scratch / "frames.txt", "-i", scratch / "track.wav",
            "-filter_complex", f"[0]format=yuv420p,fps={FPS}[picture];{_sound_filter(lesson, duration)}",
            "-map", "[picture]", "-map", "[sound]", "-t", duration, "-c:v", "libx264", "-preset", "superfast",
            "-crf", 25, "-bf", 0, "-threads", 1,
            "-force_key_frames", ",".join(f"{take.start - 0.001:.3f}" for take in takes),
            "-c:a", "aac", "-b:a", "56k", "-movflags", "+faststart", video)

    stills = [(f"{lesson.name}.jpg", Frame(takes[0].line.speaker, mouth="narrow"))]
    outputs = []
    for index, take in enumerate(takes):
        name = f"{lesson.name}-{index}"
        span = ["-ss", f"{take.start - 0.001:.3f}", "-to", take.finish]
        outputs += ["-map", 0, *span, "-c", "copy", "-movflags", "+faststart", media / f"{name}.mp4",
                    "-map", "1:a", *span, "-b:a", "40k", media / f"{name}.mp3"]
        stills.append((f"{name}.jpg", Frame(take.line.speaker, _is_close_up(takes, index), "narrow")))
    inputs = ["-i", video, "-i", scratch / "track.wav"]
    for index, (name, frame) in enumerate(stills):
        inputs += ["-i", picture(frame)]
        outputs += ["-map", index + 2, "-q:v", 3, "-pix_fmt", "yuvj420p", "-threads", 1, media / name]
    _ffmpeg(*inputs, *outputs)

    times = [{"start": take.start, "finish": take.finish,
              "words": [[round(take.start + time, 3) for time in word] for word in take.speech.words]}
             for take in takes]
    (folder / "times.json").write_text(json.dumps(times))


def film(lesson):
    """Returns a folder with media/ and times.json: the start and finish of each phrase and of each of its words."""
    def make(folder):
        with tempfile.TemporaryDirectory() as scratch:
            _shoot(lesson, folder, Path(scratch))

    inputs = [lesson, scenes.PROPS, *cache.sources("film", "scenes", "figures", "speech")]
    return cache.cached(f"video-{lesson.name}", inputs, make)
