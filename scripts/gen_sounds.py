#!/usr/bin/env python3
"""Writes the game's sound effects and music as 16-bit mono WAV files under
assets/Sounds/ (python3 scripts/gen_sounds.py [assets]).

Everything is synthesised from oscillators, envelopes and seeded noise, so the same script
always writes the same bytes. Levels follow the game's sound rules: UI clicks under 80 ms,
hits and shots under 200 ms, jingles under 1.5 s, effects peaking at about -6 dBFS; the
two loops (engine, start-screen music) are quieter and wrap without a click."""
import math, os, random, struct, sys, wave

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "assets")
RATE = 22050
EFFECT_PEAK = 0.5    # -6 dBFS
LOOP_PEAK = 0.35     # about -9 dBFS: loops play under the effects


# ---------------------------------------------------------------- building blocks
def frames(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * frames(seconds)


def tone(freq, seconds, shape="sine", sweep_to=None, phase=0.0):
    """An oscillator; `sweep_to` glides the frequency exponentially to that value."""
    n = frames(seconds)
    out, p = [], phase
    for i in range(n):
        f = freq if sweep_to is None else freq * (sweep_to / freq) ** (i / max(n - 1, 1))
        p += f / RATE
        x = p % 1.0
        if shape == "sine":
            v = math.sin(2 * math.pi * x)
        elif shape == "square":
            v = 1.0 if x < 0.5 else -1.0
        elif shape == "pulse":
            v = 1.0 if x < 0.25 else -1.0
        elif shape == "triangle":
            v = 4 * abs(x - 0.5) - 1
        else:  # saw
            v = 2 * x - 1
        out.append(v)
    return out


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1, 1) for _ in range(frames(seconds))]


def lowpass(samples, cutoff, cutoff_to=None):
    """One-pole low-pass; the cutoff may glide linearly to `cutoff_to`."""
    out, y, n = [], 0.0, len(samples)
    for i, x in enumerate(samples):
        c = cutoff if cutoff_to is None else cutoff + (cutoff_to - cutoff) * i / max(n - 1, 1)
        a = 1 - math.exp(-2 * math.pi * c / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def envelope(samples, attack=0.002, decay=None, curve=4.0):
    """A fast attack, then an exponential-looking decay to silence at the end."""
    n = len(samples)
    a = max(frames(attack), 1)
    out = []
    for i, x in enumerate(samples):
        if i < a:
            g = i / a
        else:
            t = (i - a) / max(n - a, 1)
            g = (1 - t) ** curve if decay is None else math.exp(-(i - a) / (decay * RATE)) * (1 - t)
        out.append(x * g)
    return out


def gain(samples, amount):
    return [x * amount for x in samples]


def mix(*tracks):
    n = max(len(t) for t in tracks)
    out = [0.0] * n
    for t in tracks:
        for i, x in enumerate(t):
            out[i] += x
    return out


def at(offset, samples):
    return silence(offset) + samples


def then(*parts):
    out = []
    for p in parts:
        out += p
    return out


def note(name):
    """A note name such as "C5" or "F#4" as a frequency."""
    steps = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2,
             "G#": -1, "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((steps[pitch] + 12 * (octave - 4)) / 12)


def chime(freq, seconds, bright=0.35):
    """A bell-like note: a sine with a little of its octave and twelfth."""
    return envelope(mix(tone(freq, seconds), gain(tone(freq * 2, seconds), bright),
                        gain(tone(freq * 3, seconds), bright / 3)), decay=seconds / 3)


def normalise(samples, peak):
    top = max(abs(x) for x in samples) or 1.0
    return [x * peak / top for x in samples]


def fade_edges(samples, seconds=0.003):
    """Short fades so that a clip never starts or stops on a step."""
    n = min(frames(seconds), len(samples) // 2)
    out = list(samples)
    for i in range(n):
        out[i] *= i / n
        out[-1 - i] *= i / n
    return out


# ---------------------------------------------------------------- effects
def button_click():
    body = envelope(tone(1500, 0.045, sweep_to=900), decay=0.012)
    tick = envelope(highpass(noise(0.01, 1), 2000), decay=0.002)
    return mix(body, gain(tick, 0.5))


def shoot():
    zap = envelope(tone(1100, 0.12, "square", sweep_to=260), decay=0.04)
    burst = envelope(lowpass(noise(0.05, 2), 5000), decay=0.01)
    return mix(lowpass(zap, 3500), gain(burst, 0.7))


def hit():
    crack = envelope(lowpass(noise(0.08, 3), 3000, 600), decay=0.02)
    thump = envelope(tone(220, 0.09, sweep_to=90), decay=0.03)
    return mix(crack, gain(thump, 0.8))


def explosion(seconds, seed, boom_from, boom_to, cutoff):
    rumble = envelope(lowpass(noise(seconds, seed), cutoff, 150), attack=0.003, decay=seconds / 4)
    boom = envelope(tone(boom_from, seconds * 0.8, sweep_to=boom_to), decay=seconds / 5)
    return mix(rumble, gain(boom, 0.9))


def enemy_destroyed():
    return explosion(0.45, 4, 140, 35, 4000)


def block_destroyed():
    crunch = envelope(lowpass(noise(0.25, 5), 6000, 800), decay=0.05)
    knock = envelope(tone(180, 0.2, "triangle", sweep_to=70), decay=0.05)
    debris = at(0.06, envelope(highpass(noise(0.12, 6), 2500), decay=0.03))
    return mix(crunch, knock, gain(debris, 0.4))


def lock_broken():
    partials = [(523, 1.0), (1187, 0.6), (1853, 0.45), (2731, 0.3)]
    clang = mix(*[gain(envelope(tone(f, 0.4), decay=0.09), a) for f, a in partials])
    snap = envelope(lowpass(noise(0.06, 7), 7000), decay=0.01)
    return mix(clang, gain(snap, 0.8))


def gate_good():
    return mix(chime(note("C6"), 0.16), at(0.08, chime(note("G6"), 0.22)))


def gate_bad():
    buzz = lowpass(tone(330, 0.32, "saw", sweep_to=140), 1800)
    return envelope(mix(buzz, gain(tone(165, 0.32, "square", sweep_to=70), 0.3)), decay=0.12)


def coin_pickup():
    return then(envelope(tone(note("B5"), 0.05, "square"), decay=0.05, curve=1),
                envelope(tone(note("E6"), 0.11, "square"), decay=0.04))


def coins_counted():
    return envelope(mix(tone(note("E7"), 0.05), gain(tone(note("B7"), 0.05), 0.3)), decay=0.012)


def purchase():
    notes = ["C5", "E5", "G5", "C6"]
    return mix(*[at(i * 0.06, chime(note(n), 0.3)) for i, n in enumerate(notes)],
               at(0.02, gain(envelope(highpass(noise(0.08, 8), 4000), decay=0.02), 0.3)))


def not_enough_coins():
    first = envelope(lowpass(tone(196, 0.09, "square"), 900), decay=0.05, curve=1)
    second = envelope(lowpass(tone(147, 0.11, "square"), 700), decay=0.05)
    return then(first, second)


def claim():
    sparkle = mix(*[at(i * 0.05, chime(note(n), 0.35, 0.5))
                    for i, n in enumerate(["G5", "C6", "E6", "G6", "C7"])])
    shimmer = at(0.1, gain(envelope(highpass(noise(0.5, 9), 6000), decay=0.15), 0.15))
    return mix(sparkle, shimmer)


def level_finished():
    lead = [("C5", 0.0, 0.14), ("E5", 0.14, 0.14), ("G5", 0.28, 0.14), ("C6", 0.42, 0.9)]
    chord = [("C4", 0.42, 0.9), ("E4", 0.42, 0.9), ("G4", 0.42, 0.9)]
    parts = [at(s, envelope(tone(note(n), d, "pulse"), decay=d / 2)) for n, s, d in lead]
    parts += [at(s, gain(envelope(tone(note(n), d, "triangle"), decay=d / 2), 0.6))
              for n, s, d in chord]
    return lowpass(mix(*parts), 5000)


def level_failed():
    lead = [("G4", 0.0, 0.22), ("F#4", 0.22, 0.22), ("F4", 0.44, 0.22), ("E4", 0.66, 0.5)]
    return lowpass(mix(*[at(s, envelope(tone(note(n), d, "triangle"), decay=d / 2))
                         for n, s, d in lead]), 3000)


def countdown_tick():
    return envelope(tone(880, 0.15), attack=0.003, decay=0.08, curve=1)


def countdown_go():
    return envelope(mix(tone(1760, 0.4), gain(tone(880, 0.4), 0.5), gain(tone(2640, 0.4), 0.2)),
                    attack=0.003, decay=0.18, curve=1)


def shift_perfect():
    ding = mix(chime(note("E6"), 0.3, 0.5), at(0.05, chime(note("B6"), 0.3, 0.5)))
    whoosh = envelope(lowpass(noise(0.3, 10), 500, 5000), attack=0.05, decay=0.1)
    return mix(ding, gain(whoosh, 0.35))


def shift_early():
    thud = envelope(tone(300, 0.12, "triangle", sweep_to=180), decay=0.04)
    tick = envelope(highpass(noise(0.03, 11), 3000), decay=0.006)
    return mix(thud, gain(tick, 0.5))


def shift_late():
    return envelope(lowpass(tone(240, 0.25, "saw", sweep_to=120), 1200), decay=0.09)


def shift_bad():
    grind = lowpass(noise(0.25, 12), 2500)
    rasp = tone(90, 0.25, "square")
    return envelope(mix(grind, gain(rasp, 0.4)), attack=0.004, decay=0.08)


EFFECTS = {
    "ButtonClick": button_click, "Shoot": shoot, "Hit": hit,
    "EnemyDestroyed": enemy_destroyed, "BlockDestroyed": block_destroyed,
    "LockBroken": lock_broken, "GateGood": gate_good, "GateBad": gate_bad,
    "CoinPickup": coin_pickup, "CoinsCounted": coins_counted, "Purchase": purchase,
    "NotEnoughCoins": not_enough_coins, "Claim": claim, "LevelFinished": level_finished,
    "LevelFailed": level_failed, "CountdownTick": countdown_tick, "CountdownGo": countdown_go,
    "ShiftPerfect": shift_perfect, "ShiftEarly": shift_early, "ShiftLate": shift_late,
    "ShiftBad": shift_bad,
}


# ---------------------------------------------------------------- loops
def engine_loop():
    """One second of a four-stroke engine at 50 firings a second; every partial has a whole
    number of cycles in the clip, so the loop wraps seamlessly. The game changes its pitch."""
    seconds = 2.0  # the filter settles in the first second; the second one is kept
    body = mix(*[gain(tone(50 * k, seconds, "saw" if k == 1 else "sine"), 1.0 / k)
                 for k in range(1, 7)])
    wobble = tone(5, seconds)
    return lowpass([x * (0.8 + 0.2 * w) for x, w in zip(body, wobble)], 1400)[frames(1.0):]


def menu_music():
    """Eight seconds (four bars at 120 bpm) of a light chiptune: kick, hats, bass and an
    arpeggio over C - Am - F - G. Every note ends inside the loop, so it wraps cleanly."""
    beat = 0.5
    total = silence(4 * 4 * beat)
    chords = [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]]
    bass = ["C3", "A2", "F2", "G2"]

    def add(samples, start):
        i0 = frames(start)
        for i, x in enumerate(samples):
            if i0 + i < len(total):
                total[i0 + i] += x

    for bar, chord in enumerate(chords):
        bar_start = bar * 4 * beat
        for b in range(4):
            t = bar_start + b * beat
            add(gain(envelope(tone(120, 0.18, sweep_to=45), decay=0.05), 0.9), t)
            add(gain(envelope(highpass(noise(0.04, 20 + bar * 4 + b), 6000), decay=0.01), 0.25),
                t + beat / 2)
            add(gain(envelope(lowpass(tone(note(bass[bar]), beat * 0.9, "square"), 800),
                              decay=0.15), 0.35), t)
        for s in range(8):
            n = chord[s % 3] if s % 4 != 3 else chord[1]
            freq = note(n) * 2
            add(gain(envelope(tone(freq, beat / 2 * 0.9, "triangle"), decay=0.08), 0.3),
                bar_start + s * beat / 2)
    return lowpass(total, 6000)


LOOPS = {"EngineLoop": engine_loop, "MenuMusic": menu_music}


# ---------------------------------------------------------------- output
def write_wav(name, samples):
    path = os.path.join(ROOT, "Sounds", name + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(x * 32767)))))
                    for x in samples)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(data)


def main():
    for name, make in EFFECTS.items():
        write_wav(name, fade_edges(normalise(make(), EFFECT_PEAK)))
    for name, make in LOOPS.items():
        # No edge fades: the loops are continuous across their wrap.
        write_wav(name, normalise(make(), LOOP_PEAK))


if __name__ == "__main__":
    main()
