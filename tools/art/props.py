"""The levels' props: assets/models/props.glb with Tray, Plate, Pizza,
PizzaDough, PizzaSauce, PizzaPan, PizzaBox, OvenDoor, Toast, FriedEgg,
JuiceGlass, AlarmClock, PicnicBasket, Ball, Apple, Banana, Grapes, Pear, Tyre,
Cup (the prize), Medal, SchoolBag, ToyBlocks, Oven (the pizza shop's),
PlaceMat, PicnicBlanket, RaceTape, Hurdle, Marker (the gold arrow over a task's
spot), Spot (a gold ring on the ground to stand on) and Beacon (the glowing
column over a place to drive to)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib import export, shapes as s  # noqa: E402


def node(name, parts):
    return s.group(name, [s.join(name + 'Mesh', parts)])


def build_all():
    node('Tray', [s.box('tray', (0.5, 0.36, 0.02), (0, 0, 0.01), 'metal', bevel=0.008)]
         + [s.box('rim', (0.5 if i < 2 else 0.02, 0.02 if i < 2 else 0.36, 0.04),
                  ((0, 0.17 * (1 if i == 0 else -1), 0.03) if i < 2 else (0.24 * (1 if i == 2 else -1), 0, 0.03)),
                  'metal', bevel=0.006) for i in range(4)])
    node('Plate', [s.lathe('plate', [(0.0, 0), (0.09, 0), (0.13, 0.015), (0.14, 0.025), (0.0, 0.012)], material='porcelain',
                           segments=18)])
    node('Pizza', [s.cylinder('base', 0.2, 0.03, (0, 0, 0), 'dough', segments=20),
                   s.cylinder('sauce', 0.18, 0.034, (0, 0, 0), 'tomato', segments=20),
                   s.cylinder('cheese', 0.16, 0.037, (0, 0, 0), 'cheese', segments=20)]
         + [s.cylinder('pepperoni', 0.03, 0.042, (0.1 * math.cos(a), 0.1 * math.sin(a), 0), 'red', segments=8)
            for a in [k * 2 * math.pi / 6 for k in range(6)]])
    # The pizza being made: the rolled dough, then the tomato spread on it.
    node('PizzaDough', [s.cylinder('dough', 0.23, 0.02, (0, 0, 0), 'dough', segments=20)])
    node('PizzaSauce', [s.cylinder('sauce', 0.2, 0.01, (0, 0, 0), 'tomato', segments=20)])
    node('PizzaPan', [s.lathe('pan', [(0.0, 0), (0.29, 0), (0.3, 0.03), (0.285, 0.032), (0.28, 0.012), (0.0, 0.012)],
                              material='metal', segments=24)])
    node('PizzaBox', [s.box('box', (0.42, 0.42, 0.06), (0, 0, 0.03), 'woodpale', bevel=0.01),
                      s.cylinder('logo', 0.1, 0.005, (0, 0, 0.058), 'red', segments=14)])
    ball = [s.sphere('ball', 0.11, (0, 0, 0.11), 'white', segments=16, rings=10)]
    for a in range(5):
        t = a * 2 * math.pi / 5
        ball.append(s.sphere('patch', 0.04, (0.1 * math.cos(t), 0.1 * math.sin(t), 0.13), 'black', scale=(1, 1, 0.5),
                             segments=6, rings=4))
    node('Ball', ball)
    node('Apple', [s.sphere('apple', 0.06, (0, 0, 0.06), 'apple', segments=12, rings=8),
                   s.capsule('stalk', 0.006, (0, 0, 0.11), (0.01, 0, 0.14), 'bark', segments=4)])
    node('Banana', [s.sweep('banana', [(math.cos(a) * 0.12, 0, 0.14 - math.sin(a) * 0.12 + 0.02)
                                       for a in [math.radians(d) for d in range(200, 341, 20)]],
                            s.circle_section(0.022, 7), 'banana')])
    node('Grapes', [s.sphere('grape', 0.025, (x * 0.04 + (0.02 if z % 2 else 0), y * 0.04, 0.03 + z * 0.035), 'grape',
                             segments=8, rings=5) for z in range(3) for x in range(-1, 2 - z % 2) for y in (0,)])
    node('Pear', [s.lathe('pear', [(0.0, 0), (0.04, 0.01), (0.055, 0.04), (0.04, 0.08), (0.028, 0.11), (0.0, 0.125)],
                          material='pear', segments=12)])
    node('Tyre', [s.lathe('tyre', [(0.2, -0.1), (0.3, -0.1), (0.34, -0.05), (0.34, 0.05), (0.3, 0.1), (0.2, 0.1),
                                   (0.18, 0.0), (0.2, -0.1)], (0, 0, 0.34), 'tyre', segments=20, rotation=(0, 90, 0)),
                  s.lathe('rim', [(0.0, -0.06), (0.2, -0.06), (0.2, 0.06), (0.0, 0.06)], (0, 0, 0.34), 'metal',
                          segments=14, rotation=(0, 90, 0))])
    node('Cup', [s.lathe('cup', [(0.0, 0), (0.09, 0), (0.09, 0.03), (0.03, 0.05), (0.025, 0.14), (0.1, 0.2), (0.11, 0.32),
                                 (0.0, 0.3)], material='yellow', segments=16),
                 s.sweep('handleL', [(0.1, 0, 0.28), (0.16, 0, 0.26), (0.15, 0, 0.19), (0.08, 0, 0.17)],
                         s.circle_section(0.012, 6), 'yellow'),
                 s.sweep('handleR', [(-0.1, 0, 0.28), (-0.16, 0, 0.26), (-0.15, 0, 0.19), (-0.08, 0, 0.17)],
                         s.circle_section(0.012, 6), 'yellow')])
    node('Medal', [s.cylinder('medal', 0.05, 0.01, (0, 0, 0), 'yellow', segments=14, rotation=(90, 0, 0)),
                   s.box('ribbon', (0.04, 0.005, 0.14), (0, 0, 0.1), 'blue', bevel=0.002)])
    node('SchoolBag', [s.box('bag', (0.32, 0.16, 0.4), (0, 0, 0.2), 'red', bevel=0.06),
                       s.box('pocket', (0.24, 0.05, 0.16), (0, -0.09, 0.14), 'yellow', bevel=0.03),
                       s.sweep('strap', [(-0.1, 0.07, 0.38), (0, 0.1, 0.46), (0.1, 0.07, 0.38)],
                               s.circle_section(0.015, 6), 'navy')])
    node('ToyBlocks', [s.box('block', (0.12, 0.12, 0.12), (x, y, 0.06 + z * 0.12), c, bevel=0.015)
                       for x, y, z, c in ((0, 0, 0, 'red'), (0.14, 0, 0, 'blue'), (0.07, 0.02, 1, 'yellow'),
                                          (-0.1, 0.15, 0, 'green'))])
    # Breakfast: toast, a fried egg, a glass of juice; the bedside alarm clock.
    node('Toast', [s.box('slice', (0.12, 0.12, 0.02), (0, 0, 0.01), 'dough', bevel=0.008),
                   s.box('crust', (0.125, 0.125, 0.016), (0, 0, 0.008), 'bark', bevel=0.006)])
    node('FriedEgg', [s.cylinder('white', 0.06, 0.008, (0, 0, 0), 'porcelain', segments=14, bevel=0.004),
                      s.sphere('yolk', 0.022, (0.01, 0.005, 0.008), 'yellow', scale=(1, 1, 0.6), segments=10, rings=6)])
    node('JuiceGlass', [s.lathe('glass', [(0.0, 0), (0.032, 0), (0.036, 0.12), (0.0, 0.12)], material='glass',
                                segments=12),
                        s.cylinder('juice', 0.034, 0.095, (0, 0, 0.005), 'orange', segments=12, bevel=0.004)])
    node('AlarmClock', [s.cylinder('face', 0.08, 0.05, (0, 0, 0.1), 'blue', segments=16, rotation=(90, 0, 0)),
                        s.cylinder('dial', 0.065, 0.01, (0, -0.03, 0.1), 'paper', segments=16, rotation=(90, 0, 0)),
                        s.box('hand', (0.008, 0.004, 0.05), (0, -0.037, 0.115), 'black', bevel=0.001),
                        s.box('hand2', (0.035, 0.004, 0.008), (0.015, -0.037, 0.1), 'black', bevel=0.001)]
         + [s.sphere('bell', 0.03, (x, 0.0, 0.185), 'metal', segments=8, rings=5) for x in (-0.05, 0.05)]
         + [s.box('foot', (0.02, 0.02, 0.03), (x, 0.0, 0.015), 'metaldark', bevel=0.005) for x in (-0.05, 0.05)])
    # The picnic basket, 0.6 x 0.4 m and 0.4 m high, its handle arched over it.
    node('PicnicBasket', [s.box('basket', (0.6, 0.4, 0.3), (0, 0, 0.15), 'woodpale', bevel=0.04),
                          s.box('band', (0.62, 0.42, 0.05), (0, 0, 0.2), 'wood', bevel=0.015),
                          s.box('cloth', (0.5, 0.32, 0.04), (0, 0, 0.31), 'fabricred', bevel=0.015),
                          s.sweep('handle', [(-0.25, 0, 0.3), (-0.2, 0, 0.42), (0, 0, 0.47), (0.2, 0, 0.42), (0.25, 0, 0.3)],
                                  s.circle_section(0.015, 6), 'wood')])
    # The pizza shop's oven, 3 x 1.2 m and 2 m high: a brick hearth under a
    # plastered dome, its mouth at the front where the shop's oven door closes.
    oven = [s.box('hearth', (3.0, 1.2, 0.8), (0, 0, 0.4), 'brick', bevel=0.04),
            s.box('ledge', (3.05, 1.25, 0.08), (0, 0, 0.8), 'stone', bevel=0.02),
            s.sphere('dome', 1.0, (0, 0.05, 0.84), 'salmon', scale=(1.35, 0.56, 1.05), segments=20, rings=12),
            s.panel('arch', (1.5, 0.12, 0.95), 0.4, (0, -0.52, 1.1), 'brick'),
            s.panel('mouth', (1.2, 0.14, 0.75), 0.32, (0, -0.53, 1.08), 'black'),
            s.panel('fire', (0.8, 0.05, 0.22), 0.1, (0, -0.5, 0.93), 'fire'),
            s.cylinder('chimney', 0.16, 0.9, (0.85, 0.25, 1.3), 'brick', segments=10),
            s.cylinder('cap', 0.22, 0.06, (0.85, 0.25, 2.2), 'metaldark', segments=10),
            s.cylinder('peelHandle', 0.02, 1.5, (1.35, -0.66, 0.0), 'wood', segments=6, rotation=(0, -8, 0)),
            s.box('peel', (0.34, 0.02, 0.32), (1.37, -0.67, 0.15), 'woodpale', bevel=0.01)]
    for k in range(5):  # logs stacked under the hearth's front
        oven.append(s.cylinder('log', 0.06, 0.5, (-1.2 + k * 0.16, -0.35, 0.07), 'bark', segments=6, rotation=(90, 0, 0)))
    node('Oven', oven)
    # The oven's iron door, 1.3 x 0.8 m, shut over its mouth while a pizza bakes.
    node('OvenDoor', [s.panel('door', (1.3, 0.05, 0.8), 0.3, (0, 0, 0), 'metaldark'),
                      s.box('handle', (0.5, 0.06, 0.05), (0, -0.06, 0.1), 'wood', bevel=0.015),
                      s.box('vent', (0.3, 0.03, 0.04), (0, -0.03, -0.22), 'black', bevel=0.01)])

    # A table mat, 0.3 x 0.25 m: a red hem round a cream centre.
    node('PlaceMat', [s.panel('hem', (0.3, 0.008, 0.25), 0.03, (0, 0, 0.004), 'fabricred', rotation=(90, 0, 0)),
                      s.panel('centre', (0.26, 0.008, 0.21), 0.02, (0, 0, 0.006), 'cream', rotation=(90, 0, 0))])
    # The picnic blanket, 3 x 3 m: six by six red and white squares, a red hem round them.
    blanket = [s.box('hem', (3.0, 3.0, 0.01), (0, 0, 0.005), 'checkred', bevel=0)]
    for i in range(6):
        for j in range(6):
            blanket.append(s.box('square', (0.46, 0.46, 0.006), ((i - 2.5) * 0.46, (j - 2.5) * 0.46, 0.013),
                                 'checkred' if (i + j) % 2 else 'white', bevel=0))
    node('PicnicBlanket', blanket)
    # The race's start tape, 6.4 m across the track at the origin, red and
    # white, held 1 m up by a thin post at each end.
    tape = [s.box('stripe', (0.02, 0.4, 0.08), (0, -3.2 + 0.2 + k * 0.4, 0), 'red' if k % 2 else 'white', bevel=0)
            for k in range(16)]
    for y in (-3.25, 3.25):
        tape.append(s.cylinder('post', 0.025, 1.1, (0, y, -1.0), 'metal', segments=8, bevel=0.008))
        tape.append(s.cylinder('foot', 0.09, 0.03, (0, y, -1.0), 'metaldark', segments=10, bevel=0.01))
    node('RaceTape', tape)
    # A hurdle of the sports day's straight: a red and white bar 6.6 m across
    # the track, 0.8 m up on three posts with feet.
    hurdle = [s.box('stripe', (0.08, 0.44, 0.12), (0, -3.3 + 0.22 + k * 0.44, 0.8), 'checkred' if k % 2 else 'white',
                    bevel=0) for k in range(15)]
    for y in (-3.1, 0.0, 3.1):
        hurdle.append(s.box('post', (0.05, 0.05, 0.8), (0, y, 0.4), 'metal', bevel=0.01))
        hurdle.append(s.box('foot', (0.5, 0.06, 0.04), (0.12, y, 0.02), 'metaldark', bevel=0.01))
    node('Hurdle', hurdle)
    # The gold arrow over a task's spot, 0.32 m tall about its centre, pointing down at it.
    node('Marker', [s.lathe('arrow', [(0.0, -0.16), (0.12, -0.02), (0.055, -0.02), (0.055, 0.14), (0.045, 0.16),
                                      (0.0, 0.16)], material='yellow', segments=16, smooth_angle=30)])
    # A place to drive to: a see-through glowing column, one metre about its
    # centre (scenes stretch it), on a gold ring.
    # A flat spot on the ground to stand on: a gold ring round a pale disc, 1 m across.
    node('Spot', [s.cylinder('rim', 0.5, 0.025, (0, 0, 0), 'yellow', segments=24, bevel=0.008),
                  s.cylinder('disc', 0.4, 0.032, (0, 0, 0), 'cream', segments=24, bevel=0.005)])
    node('Beacon', [s.lathe('glow', [(0.5, -0.5), (0.5, 0.5)], material='beacon', segments=20),
                    s.lathe('ring', [(0.44, -0.5), (0.54, -0.5), (0.54, -0.48), (0.44, -0.48)], material='yellow',
                            segments=20)])


export.new_scene()
build_all()
export.write('props.glb')
