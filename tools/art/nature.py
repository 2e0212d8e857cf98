"""Trees, bushes, hedges and the park's pond: assets/models/nature.glb, one
root node each (Tree, TreeTall, Bush, Hedge, Pond), picked by scenes as
"models/nature.glb#Tree". A Hedge is a 2 m section: a longer hedge is a row
of them. The main menu's lawn is assets/models/lawn.glb."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib import export, plants, shapes as s  # noqa: E402


def rounded_rectangle(width, depth, radius, z, steps=6):
    """A closed path round a width x depth rectangle with rounded corners."""
    path = []
    for cx, cy, start in ((width / 2 - radius, depth / 2 - radius, 0), (-width / 2 + radius, depth / 2 - radius, 90),
                          (-width / 2 + radius, -depth / 2 + radius, 180), (width / 2 - radius, -depth / 2 + radius, 270)):
        for k in range(steps + 1):
            a = math.radians(start + k * 90 / steps)
            path.append((cx + radius * math.cos(a), cy + radius * math.sin(a), z))
    return path + [path[0]]


def pond(width=16.0, depth=12.0):
    """The park's pond, `width` x `depth` of water standing on z = 0 in a
    kerb of rounded stones, with lily pads and a few reeds at its edge."""
    rnd = random.Random(8)
    parts = [s.panel('water', (width - 0.2, 0.24, depth - 0.2), 2.2, (0, 0, 0.12), 'pond', rotation=(90, 0, 0)),
             s.sweep('kerb', rounded_rectangle(width + 0.3, depth + 0.3, 2.4, 0.2), s.circle_section(0.26, 8), 'pondstone',
                     closed=True)]
    for k in range(7):
        a = rnd.uniform(0, 2 * math.pi)
        x, y = math.cos(a) * width * rnd.uniform(0.15, 0.38), math.sin(a) * depth * rnd.uniform(0.15, 0.38)
        parts.append(s.cylinder('pad', rnd.uniform(0.3, 0.5), 0.03, (x, y, 0.24), 'lilypad', segments=12, bevel=0.01))
        if k % 3 == 0:
            parts.append(s.sphere('bloom', 0.09, (x + 0.1, y, 0.3), 'pink', segments=8, rings=5))
    for corner in ((1, 1), (-1, -1), (1, -1)):
        cx, cy = corner[0] * (width / 2 - 1.0), corner[1] * (depth / 2 - 1.0)
        for k in range(5):
            x, y = cx + rnd.uniform(-0.4, 0.4), cy + rnd.uniform(-0.4, 0.4)
            h = rnd.uniform(0.7, 1.1)
            parts.append(s.capsule('reed', 0.025, (x, y, 0.2), (x + rnd.uniform(-0.08, 0.08), y, 0.2 + h), 'grassdark',
                                   segments=5))
            parts.append(s.capsule('head', 0.05, (x, y, 0.1 + h), (x, y, 0.28 + h), 'brown', segments=6))
    return s.group('Pond', [s.join('PondMesh', parts)])


def lawn(size=160.0, stripe=4.0, keep_clear=((-12.0, 20.0), (-16.0, 25.0))):
    """The main menu's lawn, `size` metres square with its top at z = 0: mown
    stripes of two greens and clumps of flowers, none on the rectangle
    `keep_clear` ((x from, to), (y from, to)) where the house and its garden stand."""
    rnd = random.Random(5)
    count = int(size / stripe)
    parts = [s.box('stripe', (size, stripe, 0.02), (0, -size / 2 + (k + 0.5) * stripe, -0.01),
                   'grass' if k % 2 else 'grassdark', bevel=0) for k in range(count)]
    (x0, x1), (y0, y1) = keep_clear
    placed = 0
    while placed < 70:
        x, y = rnd.uniform(-45, 45), rnd.uniform(-45, 45)
        if x0 - 2 < x < x1 + 2 and y0 - 2 < y < y1 + 2:
            continue
        placed += 1
        colour = ['pink', 'yellow', 'white', 'purple'][placed % 4]
        parts.append(s.sphere('leaves', 0.28, (x, y, 0.0), 'leafdark', scale=(1, 1, 0.45), segments=8, rings=4))
        for k in range(4):
            a = 2 * math.pi * k / 4 + rnd.uniform(0, 1)
            parts.append(s.sphere('flower', 0.07, (x + math.cos(a) * 0.16, y + math.sin(a) * 0.16, 0.14), colour,
                                  segments=6, rings=4))
    return s.group('Lawn', [s.join('LawnMesh', parts)])


export.new_scene()
for node, at in ((plants.tree('Tree'), -6), (plants.tree('TreeTall', height=6.0, crown=1.5, variant=4, leaf='grassdark'), -2),
                 (plants.bush('Bush'), 2), (plants.hedge('Hedge', length=2.0, height=1.0, depth=0.6), 6)):
    node.location.x = 0  # every model at the origin: scenes place them
pond()
export.write('nature.glb')

# The menu's lawn has a file of its own: the levels load nature.glb and never need it.
export.new_scene()
lawn()
export.write('lawn.glb')
