#!/usr/bin/env python3
"""Writes Hearthside's music as General MIDI files into assets/music/ and,
with --render, renders each to Ogg Vorbis with fluidsynth and Debian's
General MIDI soundfont (fluid-soundfont-gm), mono at 44,100 Hz, which is
what the game plays (docs/sound.md says why the rendered files are kept).

  tools/make_music.py            the .mid files
  tools/make_music.py --render   and the .ogg files (needs fluidsynth)

Each tune is a few bars of chords; the melody, bass and drums are made from
them by simple rules, so a theme is a handful of lines below. Themes loop:
every part lasts exactly the theme's bars, and the render is cut to them.
"""
import argparse
import array
import pathlib
import struct
import subprocess
import tempfile
import wave

ROOT = pathlib.Path(__file__).resolve().parents[1]
OUT = ROOT / "assets" / "music"
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 480  # a beat

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C4' -> 60, 'F#3' -> 54, 'Bb2' -> 46."""
    n = NOTE[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        n, rest = n + 1, rest[1:]
    elif rest.startswith("b"):
        n, rest = n - 1, rest[1:]
    return 12 * (int(rest) + 1) + n


CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10), "sus": (0, 5, 7)}


def chord(symbol):
    """'Am7' -> (root pitch class, intervals)."""
    root = symbol[0]
    rest = symbol[1:]
    if rest[:1] in ("#", "b"):
        root, rest = root + rest[0], rest[1:]
    pc = pitch(root + "4") - 60
    return pc, CHORDS[rest]


class Track:
    def __init__(self, channel, program, volume=100):
        self.channel, self.events = channel, []
        self.add(0, bytes([0xC0 | channel, program]))
        self.add(0, bytes([0xB0 | channel, 7, volume]))

    def add(self, tick, data):
        self.events.append((tick, len(self.events), data))

    def note(self, start, length, key, velocity):
        self.add(start, bytes([0x90 | self.channel, key, velocity]))
        self.add(start + length, bytes([0x80 | self.channel, key, 0]))

    def chunk(self):
        out, last = bytearray(), 0
        for tick, _, data in sorted(self.events):
            out += varlen(tick - last) + data
            last = tick
        out += varlen(0) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(out)) + out


def varlen(v):
    out = [v & 0x7F]
    v >>= 7
    while v:
        out.append(0x80 | (v & 0x7F))
        v >>= 7
    return bytes(reversed(out))


def write_midi(path, tempo, tracks):
    head = Track(0, 0)
    head.events = [(0, 0, b"\xff\x51\x03" + struct.pack(">I", int(60_000_000 / tempo))[1:])]
    chunks = [head.chunk()] + [t.chunk() for t in tracks]
    data = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS) + b"".join(chunks)
    path.write_bytes(data)


def theme(name, tempo, bars, lead, pad, bass, drums, melody, beats_per_bar=4, swing=False):
    """One looping theme. `bars` is a chord a bar; `melody` a line of
    'NOTE:beats' (R for a rest) that fills the bars exactly."""
    bar = beats_per_bar * TICKS
    total = bar * len(bars)
    tune, chords, low = Track(0, lead, 96), Track(1, pad, 64), Track(2, bass, 92)
    # Melody.
    t = 0
    for item in melody.split():
        key, _, beats = item.partition(":")
        length = int(float(beats or 1) * TICKS)
        if key != "R":
            tune.note(t, int(length * 0.92), pitch(key), 92 if t % bar == 0 else 80)
        t += length
    assert t == total, f"{name}: the melody lasts {t / TICKS} beats, the chords {total / TICKS}"
    # Chords held through each bar, and the bass on the root and the fifth.
    for i, symbol in enumerate(bars):
        pc, intervals = chord(symbol)
        start = i * bar
        for iv in intervals:
            chords.note(start, bar - 10, 60 + (pc + iv) % 12 - (12 if (pc + iv) % 12 > 7 else 0), 58)
        root = 36 + pc
        for b in range(beats_per_bar):
            key = root if b % 2 == 0 else root + 7
            low.note(start + b * TICKS, TICKS - 40, key, 88 if b == 0 else 72)
    tracks = [tune, chords, low]
    if drums:
        kit = Track(9, 0, 80)
        for beat in range(total // TICKS):
            at = beat * TICKS
            kit.note(at, 60, 36 if beat % 2 == 0 else 38, 70 if beat % 2 == 0 else 56)
            for half in (0, TICKS // 2):
                off = half + (60 if swing and half else 0)
                kit.note(at + off, 40, 42, 40)
        tracks.append(kit)
    return name, tempo, tracks, total / TICKS * 60 / tempo


def jingle(name, tempo, lead, notes, chord_notes):
    """A short tune that plays once, with its last chord ringing."""
    tune, ring = Track(0, lead, 110), Track(1, 48, 80)
    t = 0
    for item in notes.split():
        key, _, beats = item.partition(":")
        length = int(float(beats or 1) * TICKS)
        if key != "R":
            tune.note(t, int(length * 0.95), pitch(key), 100)
        t += length
    for key in chord_notes.split():
        ring.note(t - TICKS * 2, TICKS * 3, pitch(key), 70)
    return name, tempo, [tune, ring], (t + TICKS * 2) / TICKS * 60 / tempo


# General MIDI programs (0-based): 0 piano, 4 electric piano, 11 vibraphone,
# 13 xylophone, 24 nylon guitar, 32 acoustic bass, 33 finger bass, 48 strings,
# 56 trumpet, 73 flute, 88 new-age pad, 89 warm pad.
TUNES = [
    theme("menu", 92, ["C", "Am", "F", "G", "C", "Am", "Dm", "G"], lead=11, pad=89, bass=32, drums=False,
          melody="E5:1 G5:1 C6:2  A5:1 G5:1 E5:2  F5:1 A5:1 C6:1 A5:1  G5:3 R:1 "
                 "E5:1 G5:1 C6:1.5 D6:0.5  C6:1 A5:1 E5:2  F5:1 E5:1 D5:1 F5:1  D5:2 G5:2"),
    theme("home", 100, ["F", "Dm", "Bb", "C", "F", "Dm", "Gm", "C"], lead=4, pad=88, bass=33, drums=True,
          melody="A4:1 C5:1 F5:1 C5:1  D5:1.5 C5:0.5 A4:2  Bb4:1 D5:1 F5:1 D5:1  C5:3 R:1 "
                 "A4:1 C5:1 F5:1.5 G5:0.5  F5:1 D5:1 A4:2  Bb4:1 A4:1 G4:1 Bb4:1  C5:2 E5:2", swing=True),
    theme("school", 116, ["G", "Em", "C", "D", "G", "Em", "Am", "D"], lead=13, pad=48, bass=32, drums=True,
          melody="D5:0.5 G5:0.5 B5:1 G5:1 D5:1  E5:0.5 G5:0.5 B5:1 E5:2  C5:0.5 E5:0.5 G5:1 E5:1 C5:1  D5:1 F#5:1 A5:2 "
                 "B5:1 A5:0.5 G5:0.5 D5:2  E5:1 G5:1 B5:2  A5:1 G5:1 E5:1 C5:1  D5:2 F#5:2"),
    theme("town", 108, ["D", "Bm", "G", "A", "D", "Bm", "Em", "A"], lead=24, pad=89, bass=33, drums=True,
          melody="F#4:1 A4:1 D5:1 A4:1  B4:1.5 A4:0.5 F#4:2  G4:1 B4:1 D5:1 B4:1  A4:3 R:1 "
                 "F#4:1 A4:1 D5:1.5 E5:0.5  D5:1 B4:1 F#4:2  G4:1 F#4:1 E4:1 G4:1  A4:2 C#5:2"),
]
JINGLES = [
    jingle("success", 132, 56, "C5:0.5 E5:0.5 G5:0.5 C6:1.5 G5:0.5 C6:3", "C4 E4 G4 C5"),
    jingle("failure", 84, 0, "G4:1 F#4:1 F4:1 E4:3", "C3 G3 C4 Eb4"),
]


def render(mid, ogg, seconds):
    with tempfile.TemporaryDirectory() as tmp:
        wav, cut = pathlib.Path(tmp) / "out.wav", pathlib.Path(tmp) / "cut.wav"
        subprocess.run(["fluidsynth", "-ni", "-q", "-g", "0.8", "-r", "44100", "-F", str(wav), SOUNDFONT, str(mid)],
                       check=True)
        cut_wav(wav, cut, seconds)
        # sndfile-convert (Debian's sndfile-programs) encodes the Vorbis.
        subprocess.run(["sndfile-convert", "-vorbis", str(cut), str(ogg)], check=True)


def cut_wav(src, dst, seconds):
    """Mono, cut to the tune's length so that a theme loops on the beat."""
    with wave.open(str(src)) as w:
        channels, rate = w.getnchannels(), w.getframerate()
        frames = w.readframes(min(w.getnframes(), int(seconds * rate)))
    samples = array.array("h", frames)
    mono = array.array("h", (sum(samples[i:i + channels]) // channels for i in range(0, len(samples), channels)))
    with wave.open(str(dst), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(mono.tobytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--render", action="store_true", help="also render .ogg files with fluidsynth")
    args = parser.parse_args()
    OUT.mkdir(parents=True, exist_ok=True)
    for name, tempo, tracks, seconds in TUNES + JINGLES:
        mid = OUT / f"{name}.mid"
        write_midi(mid, tempo, tracks)
        print(f"{mid.relative_to(ROOT)}: {seconds:.1f} s")
        if args.render:
            render(mid, OUT / f"{name}.ogg", seconds)


if __name__ == "__main__":
    main()
