"""Reads effect recipes and synthesises them. README.md describes the format."""

import re
import zlib
from dataclasses import dataclass, field

import numpy as np

from audio import RATE, filtered

HIGHEST_PARTIAL = 9000
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# Each timbre is a list of partials: (multiple of the pitch, strength, how much sooner it dies).
TIMBRES = {
    "sine": [(1, 1, 0)],
    "triangle": [(n, (-1) ** (n // 2) / n**2, 0) for n in range(1, 12, 2)],
    "square": [(n, 1 / n, n / 6) for n in range(1, 24, 2)],
    "saw": [(n, 1 / n, n / 12) for n in range(1, 40)],
    "pluck": [(n, 1 / n, n * 1.5) for n in range(1, 16)],
    "bell": [(1, 1, 0), (2, 0.35, 2), (3.01, 0.18, 4), (4.2, 0.1, 7)],
    "wood": [(1, 1, 0), (2.57, 0.45, 6), (4.1, 0.25, 12)],
    "metal": [(1, 1, 0), (1.47, 0.7, 1), (2.09, 0.6, 2), (2.76, 0.5, 2), (3.93, 0.35, 4), (5.4, 0.2, 6)],
}


@dataclass
class Layer:
    timbre: str
    pitches: str
    length: float
    at: float = 0
    gain: float = 1
    attack: float = 0.003
    decay: float = 4
    step: float = 0
    times: float = 1
    fall: float = 1
    wobble: float = 0
    flutter: float = 0
    rate: float = 12
    q: float = 1
    drive: float = 0


@dataclass
class Recipe:
    name: str
    room: float = 0
    layers: list = field(default_factory=list)


def options(words):
    return {key: float(value) for key, value in (word.split("=") for word in words)}


def read_recipes(path):
    recipes = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        try:
            if line[0].isspace():
                recipes[-1].layers.append(Layer(words[0], words[1], float(words[2]), **options(words[3:])))
            else:
                recipes.append(Recipe(f"{path.stem}/{words[0]}", **options(words[1:])))
        except (IndexError, TypeError, ValueError) as error:
            raise SystemExit(f"{path.name}:{number}: {error}") from error
    return recipes


def hertz_of(pitch):
    note = re.fullmatch(r"([A-G])(#?)(\d)", pitch)
    if not note:
        return float(pitch)
    return 440 * 2 ** ((SEMITONES[note[1]] + len(note[2]) - 9) / 12 + int(note[3]) - 4)


def band_noise(hertz, q, random):
    """White noise through a state-variable band-pass whose centre follows `hertz`."""
    band = low = 0.0
    output = []
    for sample, g in zip(random.standard_normal(len(hertz)).tolist(), np.tan(np.pi * hertz / RATE).tolist()):
        passed = (band + g * (sample - low)) / (1 + g * (g + 1 / q))
        band = 2 * passed - band
        low += 2 * g * passed
        output.append(passed)
    noise = np.array(output) / np.sqrt(hertz)
    return noise / noise.std() * 0.6


def tone(timbre, hertz, progress):
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    return sum(strength * np.sin(multiple * phase) * np.exp(-damping * progress)
               * np.clip((HIGHEST_PARTIAL - multiple * hertz) / 2000, 0, 1)
               for multiple, strength, damping in TIMBRES[timbre])


def play_note(layer, glide, random):
    time = np.arange(round(layer.length * RATE)) / RATE
    progress = time / layer.length
    stops = np.log([hertz_of(pitch) for pitch in glide.split(">")])
    swing = np.sin(2 * np.pi * layer.rate * time)
    hertz = np.exp(np.interp(progress, np.linspace(0, 1, len(stops)), stops)) * 2 ** (layer.wobble * swing / 12)
    wave = band_noise(hertz, layer.q, random) if layer.timbre == "noise" else tone(layer.timbre, hertz, progress)
    if layer.drive:
        wave = np.tanh(wave * layer.drive)
    rise = np.sin(np.pi / 2 * np.minimum(time / layer.attack, 1)) ** 2
    fall = np.exp(-layer.decay * np.maximum(time - layer.attack, 0) / layer.length)
    release = np.minimum((1 - progress) * 5, 1)
    return wave * rise * fall * release * (1 - layer.flutter * (0.5 - 0.5 * swing)) * layer.gain


def with_room(dry, amount, random):
    time = np.arange(int(0.7 * RATE)) / RATE
    echoes = random.standard_normal(len(time)) * np.exp(-9 * time) * (time > 0.015)
    response = echoes * amount / np.linalg.norm(echoes)
    response[0] = 1
    size = len(dry) + len(response)
    return np.fft.irfft(np.fft.rfft(dry, size) * np.fft.rfft(response, size), size)


def soft_top(hertz):
    return hertz**2 / (hertz**2 + 30**2) / np.sqrt(1 + (hertz / 6500) ** 4)


def synthesise(recipe):
    random = np.random.default_rng(zlib.crc32(recipe.name.encode()))
    notes = [(round((layer.at + index * layer.step) * RATE), play_note(layer, glide, random) * layer.fall**index)
             for layer in recipe.layers
             for index, glide in enumerate(layer.pitches.split(",") * int(layer.times))]
    mix = np.zeros(max(start + len(note) for start, note in notes))
    for start, note in notes:
        mix[start:start + len(note)] += note
    if recipe.room:
        mix = with_room(mix, recipe.room, random)
    return filtered(mix[:, None], soft_top)
