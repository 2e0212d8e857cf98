"""Tree, bush and hedge builders: round, soft crowns of two greens over a
tapered trunk; hedges as rounded boxes with a bumpy top."""
import math
import random

from . import shapes as s


def tree(name, height=4.6, crown=1.7, variant=1, leaf='leaf'):
    rnd = random.Random(variant)
    trunk = s.lathe('trunk', [(0.26, 0), (0.2, 0.25), (0.16, height * 0.55), (0.11, height * 0.75), (0.0, height * 0.76)],
                    material='bark', segments=10)
    blobs = [s.sphere('crown', crown, (0, 0, height - crown * 0.6), leaf, scale=(1, 1, 0.88), segments=14, rings=9)]
    for k in range(5):
        a = 2 * math.pi * k / 5 + rnd.uniform(-0.3, 0.3)
        r = crown * rnd.uniform(0.5, 0.62)
        blobs.append(s.sphere('tuft', r, (math.cos(a) * crown * 0.7, math.sin(a) * crown * 0.7,
                                          height - crown * 0.75 + rnd.uniform(-0.2, 0.35)),
                              'leafdark' if k % 2 else leaf, segments=10, rings=7))
    return s.group(name, [s.join(name + 'Mesh', [trunk] + blobs)])


def bush(name, radius=0.6, variant=2):
    rnd = random.Random(variant)
    parts = []
    for k in range(4):
        a = 2 * math.pi * k / 4
        parts.append(s.sphere('bush', radius * rnd.uniform(0.6, 0.8),
                              (math.cos(a) * radius * 0.45, math.sin(a) * radius * 0.45, radius * 0.55),
                              'leafdark' if k % 2 else 'hedge', segments=10, rings=7))
    for k in range(3):
        a = rnd.uniform(0, 2 * math.pi)
        parts.append(s.sphere('flower', 0.07, (math.cos(a) * radius * 0.7, math.sin(a) * radius * 0.7, radius * 0.9),
                              ['pink', 'yellow', 'white'][k], segments=6, rings=4))
    return s.group(name, [s.join(name + 'Mesh', parts)])


def hedge(name, length=4.0, height=1.1, depth=0.8):
    """A hedge `length` long along X, standing on z = 0."""
    parts = [s.box('hedge', (length, depth, height * 0.85), (0, 0, height * 0.425), 'hedge', bevel=0.2, segments=3)]
    n = max(2, int(length / 0.7))
    for k in range(n):
        x = -length / 2 + (k + 0.5) * length / n
        parts.append(s.sphere('top', depth * 0.52, (x, 0, height * 0.8), 'hedge' if k % 2 else 'leafdark',
                              scale=(1.1, 1, 0.7), segments=10, rings=6))
    return s.group(name, [s.join(name + 'Mesh', parts)])
