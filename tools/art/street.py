"""The town's street furniture: assets/models/street.glb with the root nodes
Bench, LampPost, Bin, BusStop, Bollard, MarketStall, Kiosk and ShopFront. Fronts face
-Y in Blender (the game's +z)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib import export, shapes as s  # noqa: E402


def bench():
    parts = []
    for k in range(3):  # seat slats
        parts.append(s.box('slat', (1.8, 0.13, 0.05), (0, -0.2 + k * 0.15, 0.45), 'wood', bevel=0.015))
    for k in range(2):  # back slats, behind the seat (+Y)
        parts.append(s.box('back', (1.8, 0.05, 0.13), (0, 0.25, 0.65 + k * 0.17), 'wood', bevel=0.015))
    for x in (-0.75, 0.75):
        parts.append(s.box('leg', (0.06, 0.5, 0.06), (x, 0.0, 0.21), 'metaldark', bevel=0.015))
        parts.append(s.box('foot', (0.06, 0.06, 0.42), (x, -0.22, 0.21), 'metaldark', bevel=0.015))
        parts.append(s.box('foot', (0.06, 0.06, 0.9), (x, 0.25, 0.45), 'metaldark', bevel=0.015))
        parts.append(s.box('arm', (0.06, 0.5, 0.05), (x - math.copysign(0.1, x) * 0, 0.0, 0.62), 'metaldark',
                           bevel=0.015))
    return s.group('Bench', [s.join('BenchMesh', parts)])


def lamp_post():
    pole = s.lathe('pole', [(0.14, 0), (0.11, 0.1), (0.07, 0.3), (0.05, 3.6), (0.0, 3.62)], material='navy', segments=10)
    arm = s.sweep('arm', [(0, 0, 3.5), (0, -0.2, 3.8), (0, -0.5, 3.9), (0, -0.7, 3.85)], s.circle_section(0.035, 6),
                  'navy')
    shade = s.lathe('shade', [(0.0, 0.2), (0.12, 0.2), (0.26, 0.0), (0.0, 0.0)], (0, -0.72, 3.62), 'navy', segments=12)
    bulb = s.sphere('bulb', 0.11, (0, -0.72, 3.6), 'lamp', segments=10, rings=6)
    return s.group('LampPost', [s.join('LampPostMesh', [pole, arm, shade, bulb])])


def bin_():
    body = s.lathe('bin', [(0.0, 0), (0.22, 0), (0.26, 0.8), (0.28, 0.82), (0.28, 0.88), (0.0, 0.88)], material='green',
                   segments=14)
    band = s.cylinder('band', 0.265, 0.06, (0, 0, 0.6), 'yellow', segments=14)
    return s.group('Bin', [s.join('BinMesh', [body, band])])


def bus_stop():
    parts = [s.box('roof', (3.2, 1.5, 0.1), (0, 0, 2.5), 'slate', bevel=0.04),
             s.box('back', (3.0, 0.05, 1.9), (0, 0.65, 1.35), 'glass', bevel=0.01),
             s.box('seat', (2.0, 0.35, 0.06), (0, 0.4, 0.5), 'woodpale', bevel=0.02)]
    for x in (-1.5, 1.5):
        parts.append(s.box('post', (0.08, 0.08, 2.5), (x, 0.65, 1.25), 'metal', bevel=0.02))
        parts.append(s.box('side', (0.04, 1.1, 1.9), (x, 0.1, 1.35), 'glass', bevel=0.01))
    parts.append(s.cylinder('signpost', 0.04, 2.8, (-1.9, -0.6, 0), 'metal', segments=8))
    parts.append(s.lathe('sign', [(0.0, -0.03), (0.3, -0.03), (0.3, 0.03), (0.0, 0.03)], (-1.9, -0.6, 2.8), 'red',
                         segments=16, rotation=(90, 0, 0)))
    parts.append(s.box('signbar', (0.44, 0.08, 0.1), (-1.9, -0.64, 2.8), 'white', bevel=0.02))
    return s.group('BusStop', [s.join('BusStopMesh', parts)])


def bollard():
    return s.group('Bollard', [s.join('BollardMesh', [
        s.lathe('bollard', [(0.0, 0), (0.1, 0), (0.1, 0.8), (0.07, 0.9), (0.0, 0.92)], material='metaldark', segments=10),
        s.cylinder('stripe', 0.102, 0.08, (0, 0, 0.65), 'white', segments=10)])])


def produce(x, y, z, kind):
    colour = {'apple': 'apple', 'orange': 'orange', 'pear': 'pear', 'grape': 'grape', 'carrot': 'carrot'}[kind]
    out = []
    for i in range(3):
        for j in range(2):
            out.append(s.sphere(kind, 0.07, (x + (i - 1) * 0.14, y + (j - 0.5) * 0.14, z + 0.07), colour,
                                segments=8, rings=5))
    out.append(s.sphere(kind, 0.07, (x, y, z + 0.18), colour, segments=8, rings=5))
    return out


def market_stall():
    """The awning's coloured stripes are "Paint": each stall has its colour."""
    parts = [s.box('counter', (3.0, 1.2, 0.85), (0, 0, 0.425), 'wood', bevel=0.03),
             s.box('skirt', (3.02, 0.04, 0.6), (0, -0.61, 0.42), 'white', bevel=0.01)]
    for k, kind in enumerate(('apple', 'orange', 'pear', 'grape', 'carrot')):
        x = -1.2 + k * 0.6
        parts.append(s.box('crate', (0.5, 0.4, 0.14), (x, -0.25, 0.92), 'woodpale', bevel=0.02))
        parts += produce(x, -0.25, 0.99, kind)
    for x in (-1.45, 1.45):
        for y in (-0.55, 0.55):
            parts.append(s.box('pole', (0.07, 0.07, 2.4), (x, y, 1.2), 'metaldark', bevel=0.02))
    # A striped awning: alternating strips of the accent colour and white.
    for k in range(8):
        parts.append(s.box('stripe', (3.3 / 8, 1.7, 0.06), (-3.3 / 2 + (k + 0.5) * 3.3 / 8, -0.1, 2.42),
                           'Paint' if k % 2 == 0 else 'white', bevel=0.01, rotation=(-8, 0, 0)))
    for k in range(8):
        parts.append(s.box('valance', (3.3 / 8, 0.03, 0.18), (-3.3 / 2 + (k + 0.5) * 3.3 / 8, -0.95, 2.26),
                           'Paint' if k % 2 == 0 else 'white', bevel=0.008))
    return s.group('MarketStall', [s.join('MarketStallMesh', parts)])


def kiosk():
    """The market's drive-through kiosk, 4 x 3 m and 2.5 m high, served from
    its window at the front (-Y) under an overhanging roof."""
    parts = [s.box('booth', (4.0, 3.0, 2.5), (0, 0, 1.25), 'yellow', bevel=0.06),
             s.box('base', (4.06, 3.06, 0.3), (0, 0, 0.15), 'terracotta', bevel=0.03),
             s.box('window', (2.4, 0.06, 1.0), (0, -1.5, 1.5), 'glass', bevel=0.02),
             s.box('frame', (2.56, 0.04, 1.16), (0, -1.49, 1.5), 'white', bevel=0.02),
             s.box('ledge', (2.6, 0.4, 0.06), (0, -1.65, 0.98), 'white', bevel=0.02),
             s.box('roof', (5.0, 4.5, 0.3), (0, -0.5, 2.65), 'red', bevel=0.06),
             s.panel('sign', (2.2, 0.08, 0.5), 0.1, (0, -2.78, 2.65), 'white'),
             s.lettering('signText', 'DRIVE-THRU', 0.28, (0, -2.84, 2.65), 'red', depth=0.03)]
    for k in range(6):
        parts.append(s.box('poster', (0.3, 0.02, 0.4), (-1.85 + k * 0.74 if k < 3 else 0.35 + k * 0.3, -1.51, 0.65),
                           ['red', 'blue', 'green'][k % 3], bevel=0.005))
    return s.group('Kiosk', [s.join('KioskMesh', parts)])


def shop_front():
    """An awning of "Paint" and white stripes over a shop's door and windows,
    6 m wide, and window frames; the shop's wall stands behind it (+Y)."""
    parts = []
    for k in range(12):
        parts.append(s.box('stripe', (0.5, 1.3, 0.05), (-2.75 + k * 0.5, -0.6, 2.75), 'Paint' if k % 2 == 0 else 'white',
                           bevel=0.01, rotation=(-18, 0, 0)))
        parts.append(s.box('valance', (0.5, 0.03, 0.2), (-2.75 + k * 0.5, -1.22, 2.45), 'Paint' if k % 2 == 0 else 'white',
                           bevel=0.008))
    for x in (-1.9, 1.9):
        parts.append(s.box('window', (1.8, 0.04, 1.3), (x, -0.03, 1.45), 'glass', bevel=0.01))
        parts.append(s.box('sill', (1.9, 0.14, 0.06), (x, -0.08, 0.78), 'white', bevel=0.02))
        parts.append(s.box('frameTop', (1.9, 0.06, 0.06), (x, -0.06, 2.12), 'white', bevel=0.015))
        for k in (-1, 0, 1):
            parts.append(s.box('mullion', (0.05, 0.06, 1.3), (x + k * 0.9, -0.06, 1.45), 'white', bevel=0.01))
        parts.append(s.box('planter', (1.6, 0.3, 0.3), (x, -0.25, 0.15), 'terracotta', bevel=0.04))
        for k in range(4):
            parts.append(s.sphere('flower', 0.12, (x - 0.6 + k * 0.4, -0.25, 0.38), ['red', 'yellow', 'pink', 'white'][k],
                                  segments=8, rings=5))
    return s.group('ShopFront', [s.join('ShopFrontMesh', parts)])


export.new_scene()
for build in (bench, lamp_post, bin_, bus_stop, bollard, market_stall, kiosk, shop_front):
    build()
export.write('street.glb')
