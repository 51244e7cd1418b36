"""What the sound tools share: the kinds of sound, reading and writing Ogg, and the loudness meter."""

import subprocess
from pathlib import Path

import numpy as np

HERE = Path(__file__).resolve().parent
AUDIO = HERE.parents[1] / "assets" / "Audio"
RATE = 44100

# The loudness, in dB, of each folder. What plays most often is quietest.
LOUDNESS = {"Music": -18, "Jingles": -14, "Alerts": -15, "Ui": -19, "Pickups": -20, "Hits": -20, "Weapons": -22}
MUSIC_LOOPS = {"Music/menu", "Music/battle", "Music/boss"}


def kind_of(name):
    return name.split("/")[0]


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def amplitude(level):
    return 10 ** (level / 20)


def filtered(samples, response):
    """Applies a gain for each frequency to (frames, channels) samples, without shifting them in time."""
    size = 1 << (len(samples) + RATE // 10).bit_length()
    gains = response(np.fft.rfftfreq(size, 1 / RATE))[:, None]
    return np.fft.irfft(np.fft.rfft(samples, size, axis=0) * gains, size, axis=0)[:len(samples)]


def hearing(hertz):
    """Discounts the deep bass and adds 4 dB to the treble, roughly as the ear does."""
    return hertz**2 / (hertz**2 + 60**2) * (1 + 0.58 * hertz**2 / (hertz**2 + 1500**2))


def loudness(samples, kind):
    """Music is judged by its average, an effect by its loudest tenth of a second."""
    power = (filtered(samples, hearing) ** 2).mean(axis=1)
    if kind == "Music":
        return decibels(np.sqrt(power.mean()))
    window = RATE // 10
    energy = np.cumsum(np.pad(power, window))
    return decibels(np.sqrt((energy[window:] - energy[:-window]).max() / window))


def seam_sharpness(samples):
    """How sharply a loop's wave bends at the seam, against its sharpest bend in the 20 ms before. Above 1 may click."""
    bends = np.abs(np.diff(np.concatenate([samples[-RATE // 50:], samples[:2]]), 2, axis=0)).max(axis=1)
    return bends[-2:].max() / max(bends[:-2].max(), 1e-9)


def decode(path):
    channels = int(subprocess.check_output(["soxi", "-c", path]))
    raw = subprocess.check_output(["sox", path, "-t", "f32", "-r", str(RATE), "-"])
    return np.frombuffer(raw, np.float32).reshape(-1, channels).astype(float)


def encode(name, samples):
    path = AUDIO / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    # A fixed stream serial keeps an unchanged sound's file unchanged.
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={samples.shape[1]}", f"--raw-rate={RATE}", "--serial=1",
               "--quality=4", f"--output={path}", "-"]
    subprocess.run(command, input=np.round(samples * 32767).astype("<i2").tobytes(), check=True)
    return path
