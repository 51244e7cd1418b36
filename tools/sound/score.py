"""Plays ABC scores through a General MIDI font, one voice at a time, and mixes the voices."""

import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from audio import HERE, RATE, amplitude, filtered, loudness

FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
BEATS_IN_BAR = 4
RELEASE_SECONDS = 4


def count_bars(voice):
    lines = [line for line in voice.splitlines() if line.endswith("|") and not line.startswith("%")]
    return sum(line.removeprefix("|:").count("|") * (2 if line.startswith("|:") else 1) for line in lines)


def play_voice(header, voice, frames):
    if "%%MIDI channel 10" in voice:
        voice = (HERE / "scores" / "drum_kit.txt").read_text() + voice
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, raw = (Path(folder) / name for name in ("voice.abc", "voice.mid", "voice.raw"))
        # The closing rests let the last notes ring out.
        abc.write_text(f"{header}{voice.rstrip()}\n%%MIDI gchordoff\nz8|z8|z8|\n")
        log = subprocess.check_output(["abc2midi", abc, "-o", midi], text=True)
        if re.search("Error|Warning", log):
            raise ValueError(f"{header}{voice}{log}")
        subprocess.run(["fluidsynth", "-niq", "-r", str(RATE), "-O", "float", "-T", "raw", "-F", raw, FONT, midi],
                       check=True)
        samples = np.fromfile(raw, np.float32).reshape(-1, 2)[:frames].astype(float)
    return np.pad(samples, ((0, frames - len(samples)), (0, 0)))


def perform(path):
    """Returns the stereo mix with its release tail, and the frame at which the last bar ends."""
    header, *rest = re.split(r"^V:\w+ +% mix (-?\d+)\n", path.read_text(), flags=re.MULTILINE)
    levels, voices = rest[0::2], rest[1::2]
    bars = [count_bars(voice) for voice in voices]
    if len(set(bars)) != 1:
        raise ValueError(f"{path.name}: the voices differ in length: {bars} bars")
    tempo = int(re.search(r"^Q:1/4=(\d+)", header, re.MULTILINE)[1])
    end = round(bars[0] * BEATS_IN_BAR * 60 / tempo * RATE)
    mix = 0
    for level, voice in zip(levels, voices):
        samples = play_voice(header, voice, end + RELEASE_SECONDS * RATE)
        mix = mix + samples * amplitude(int(level) - loudness(samples, "Music"))
    return filtered(mix, lambda hertz: hertz**2 / (hertz**2 + 25**2)), end
