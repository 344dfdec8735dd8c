#!/usr/bin/env python3
"""Synthesises the game's sounds into data/Sound and writes their table, data/DB/SoundInfos.xml.

The results are checked in; run this only after changing a recipe. Every run gives the same bytes.
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
DATA = Path(__file__).resolve().parents[2] / "data"
ONE_SHOT, LOOP = 1, 2
C5, D5, E5, G5, A5, C6, E6, G6 = 523.25, 587.33, 659.25, 783.99, 880.0, 1046.5, 1318.5, 1568.0


def ring(partials, seconds):
    """Decaying sine waves, each (frequency, weight), with a soft attack."""
    count = int(seconds * RATE)
    return [
        min(1, i / (0.003 * RATE)) * math.exp(-6 * i / count)
        * sum(weight * math.sin(2 * math.pi * frequency * i / RATE) for frequency, weight in partials)
        for i in range(count)
    ]


def bell(frequency, seconds=0.45):
    return ring([(frequency, 1), (2 * frequency, 0.25), (3 * frequency, 0.06)], seconds)


def knock(frequency, seconds=0.08):
    return ring([(frequency, 1), (2.3 * frequency, 0.5), (4.1 * frequency, 0.15)], seconds)


def swish(seconds, brightness):
    """Low-passed noise that swells and fades: a card sliding over felt."""
    noise, level, count, samples = random.Random(1), 0.0, int(seconds * RATE), []
    for i in range(count):
        level += brightness * (noise.uniform(-1, 1) - level)
        samples.append(level * math.sin(math.pi * (i / count) ** 0.6) ** 2)
    return samples


def mix(*parts):
    """Adds sounds, each (start in seconds, samples)."""
    samples = [0.0] * max(int(start * RATE) + len(part) for start, part in parts)
    for start, part in parts:
        for i, sample in enumerate(part, int(start * RATE)):
            samples[i] += sample
    return samples


def chips(count, gap):
    vary = random.Random(count)
    pitches = [vary.uniform(2100, 2700) for _ in range(count)]
    return mix(*((gap * (i + vary.uniform(0, 0.4)), ring([(pitch, 1), (1.47 * pitch, 0.6), (0.4 * pitch, 0.4)], 0.05))
                 for i, pitch in enumerate(pitches)))


def tune(gap, *notes, seconds=0.45):
    return mix(*((gap * i, bell(note, seconds)) for i, note in enumerate(notes)))


# Index (the Sound enumeration of SoundManager.h), clip, channel, peak level, samples.
SOUNDS = [
    (0, "click", ONE_SHOT, 0.18, knock(900, 0.04)),
    (1, "your_turn", ONE_SHOT, 0.35, tune(0.11, G5, C6)),
    (2, "time_warning", LOOP, 0.28, mix((0, knock(1100)), (0.5, knock(820)), (0, [0.0] * RATE))),
    (3, "chips_to_winner", ONE_SHOT, 0.30, mix((0, swish(0.45, 0.15)), (0.05, chips(10, 0.045)))),
    (4, "show_cards", ONE_SHOT, 0.25, mix((0, swish(0.07, 0.5)), (0.08, swish(0.07, 0.6)))),
    (5, "deal", ONE_SHOT, 0.10, swish(0.09, 0.45)),  # a deal starts up to five at once
    (6, "bet", ONE_SHOT, 0.28, chips(3, 0.05)),
    (7, "raise", ONE_SHOT, 0.30, chips(5, 0.045)),
    (8, "all_in", ONE_SHOT, 0.38, mix((0, bell(C5 / 2, 0.7)), (0, chips(12, 0.035)))),
    (9, "call", ONE_SHOT, 0.26, chips(2, 0.06)),
    (10, "check", ONE_SHOT, 0.40, mix((0, knock(190)), (0.13, knock(175)))),
    (11, "fold", ONE_SHOT, 0.20, swish(0.22, 0.15)),
    (12, "daily_bonus", ONE_SHOT, 0.34, tune(0.07, C5, E5, G5, C6, E6)),
    (13, "level_up", ONE_SHOT, 0.34, tune(0.10, G5, C6, E6, G6, seconds=0.6)),
    (14, "popup", ONE_SHOT, 0.15, tune(0.04, D5, A5, seconds=0.16)),
    (17, "purchase", ONE_SHOT, 0.32, mix((0, chips(3, 0.04)), (0.12, tune(0.08, C6, G6)))),
    (18, "top_prize", ONE_SHOT, 0.38, tune(0.13, C5, E5, G5, C6, G5, C6, E6, seconds=0.7)),
    (19, "prize", ONE_SHOT, 0.34, tune(0.13, E5, G5, C6, seconds=0.6)),
    (20, "no_prize", ONE_SHOT, 0.26, tune(0.18, E5, D5, C5, seconds=0.6)),
    (21, "buy_in", ONE_SHOT, 0.30, mix((0, chips(6, 0.04)), (0.25, bell(G5)))),
    (22, "sit_out", ONE_SHOT, 0.28, tune(0.16, A5, E5)),
]


def write_clip(path, samples, peak):
    gain = 32767 * peak / max(map(abs, samples))
    with wave.open(str(path), "wb") as clip:
        clip.setparams((1, 2, RATE, 0, "NONE", ""))
        clip.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * gain) for sample in samples)))


def main():
    rows = ""
    for index, name, channel, peak, samples in SOUNDS:
        write_clip(DATA / "Sound" / f"{name}.wav", samples, peak)
        rows += (f"        <Sound><Index>{index}</Index><Clip>{name}</Clip>"
                 f"<Type>1</Type><Channel>{channel}</Channel><Volume>1</Volume></Sound>\n")
    (DATA / "DB" / "SoundInfos.xml").write_text(
        '<?xml version="1.0" encoding="UTF-8"?>\n<!-- Written by tools/sounds/make_sounds.py. -->\n'
        f"<SoundInfos>\n    <Effect>\n{rows}    </Effect>\n    <BGM/>\n</SoundInfos>\n")


if __name__ == "__main__":
    main()
