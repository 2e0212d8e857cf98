"""The house's furniture, room by room, with the garage's shelves and bench
and the school office's bookcase: assets/models/house.glb with one root node
per piece, each standing on its origin at the size of its template's
collider. A bed's cover is "Paint", so each room colours its own. Fronts (a sofa's seat, a bed's foot, a wardrobe's
doors) face -Y in Blender, the game's +z."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib import export, shapes as s  # noqa: E402


def piece(name, parts):
    return s.group(name, [s.join(name + 'Mesh', parts)])


def legs(w, d, h, material, inset=0.06, size=0.06):
    return [s.box('leg', (size, size, h), (x * (w / 2 - inset), y * (d / 2 - inset), h / 2), material, bevel=0.015)
            for x in (-1, 1) for y in (-1, 1)]


def sofa():
    c = 'fabric'
    return piece('Sofa', [
        s.box('base', (2.2, 0.8, 0.3), (0, -0.05, 0.2), c, bevel=0.06),
        s.box('cushionL', (0.88, 0.72, 0.16), (-0.45, -0.08, 0.42), c, bevel=0.07),
        s.box('cushionR', (0.88, 0.72, 0.16), (0.45, -0.08, 0.42), c, bevel=0.07),
        s.box('back', (2.2, 0.22, 0.62), (0, 0.34, 0.6), c, bevel=0.08),
        s.box('armL', (0.2, 0.9, 0.55), (-1.0, 0, 0.33), c, bevel=0.08),
        s.box('armR', (0.2, 0.9, 0.55), (1.0, 0, 0.33), c, bevel=0.08),
        s.box('pillow', (0.4, 0.12, 0.36), (-0.6, 0.18, 0.66), 'yellow', bevel=0.06, rotation=(-15, 0, 8)),
    ] + legs(2.1, 0.8, 0.06, 'wooddark', size=0.05))


def bed(name='Bed', cover='Paint'):
    """The cover is the "Paint" material, coloured by the scene."""
    return piece(name, [
        s.box('frame', (1.4, 2.1, 0.3), (0, 0, 0.2), 'wood', bevel=0.04),
        s.box('mattress', (1.32, 2.0, 0.16), (0, 0, 0.42), 'white', bevel=0.06),
        s.box('cover', (1.38, 1.5, 0.08), (0, -0.25, 0.5), cover, bevel=0.04),
        s.box('pillow', (0.9, 0.38, 0.14), (0, 0.78, 0.55), 'white', bevel=0.07),
        s.box('head', (1.44, 0.08, 0.9), (0, 1.06, 0.45), 'wooddark', bevel=0.03),
    ] + legs(1.4, 2.1, 0.06, 'wooddark'))


def chair():
    return piece('Chair', [
        s.box('seat', (0.45, 0.45, 0.06), (0, 0, 0.45), 'wood', bevel=0.02),
        s.box('back', (0.45, 0.05, 0.45), (0, 0.2, 0.7), 'wood', bevel=0.02),
        s.box('rail', (0.4, 0.04, 0.05), (0, 0.2, 0.55), 'wooddark', bevel=0.01),
    ] + legs(0.45, 0.45, 0.45, 'wooddark', inset=0.04, size=0.045))


def table():
    return piece('Table', [s.box('top', (1.6, 0.9, 0.06), (0, 0, 0.72), 'wood', bevel=0.02),
                           s.box('cloth', (0.5, 0.9, 0.005), (0, 0, 0.753), 'red', bevel=0.002)]
                 + legs(1.6, 0.9, 0.7, 'wooddark', inset=0.08))


def tv():
    return piece('TV', [
        s.box('cabinet', (1.6, 0.5, 0.5), (0, 0, 0.25), 'wooddark', bevel=0.03),
        s.box('doorL', (0.7, 0.02, 0.36), (-0.38, -0.255, 0.25), 'wood', bevel=0.01),
        s.box('doorR', (0.7, 0.02, 0.36), (0.38, -0.255, 0.25), 'wood', bevel=0.01),
        s.box('stand', (0.3, 0.2, 0.06), (0, 0, 0.53), 'metaldark', bevel=0.02),
        s.box('neck', (0.08, 0.06, 0.12), (0, 0, 0.6), 'metaldark', bevel=0.01),
        s.box('frame', (1.3, 0.06, 0.76), (0, 0, 0.98), 'black', bevel=0.02),
        s.box('screen', (1.22, 0.065, 0.68), (0, 0, 0.98), 'screen', bevel=0.005),
    ])


def wardrobe():
    """A double wardrobe, 1.6 x 0.6 m and 2 m high, with a drawer below its doors."""
    return piece('Wardrobe', [
        s.box('body', (1.6, 0.6, 2.0), (0, 0, 1.0), 'woodpale', bevel=0.03),
        s.box('cornice', (1.66, 0.64, 0.06), (0, 0, 1.99), 'wood', bevel=0.02),
        s.box('doorL', (0.77, 0.03, 1.55), (-0.4, -0.3, 1.17), 'wood', bevel=0.015),
        s.box('doorR', (0.77, 0.03, 1.55), (0.4, -0.3, 1.17), 'wood', bevel=0.015),
        s.box('drawer', (1.55, 0.03, 0.26), (0, -0.3, 0.22), 'wood', bevel=0.015),
        s.box('knobL', (0.04, 0.04, 0.18), (-0.06, -0.33, 1.15), 'metal', bevel=0.01),
        s.box('knobR', (0.04, 0.04, 0.18), (0.06, -0.33, 1.15), 'metal', bevel=0.01),
        s.box('pull', (0.3, 0.04, 0.04), (0, -0.33, 0.22), 'metal', bevel=0.01),
    ])


def bathtub():
    return piece('Bathtub', [
        s.box('tub', (0.8, 1.8, 0.55), (0, 0, 0.3), 'porcelain', bevel=0.12, segments=3),
        s.box('water', (0.62, 1.58, 0.02), (0, 0, 0.55), 'water', bevel=0.005),
        s.lathe('tap', [(0.0, 0), (0.03, 0), (0.03, 0.25), (0.0, 0.26)], (0, 0.8, 0.58), 'metal', segments=8),
        s.box('spout', (0.04, 0.14, 0.04), (0, 0.74, 0.8), 'metal', bevel=0.01),
    ] + [s.sphere('foot', 0.06, (x * 0.3, y * 0.75, 0.04), 'metal', segments=8, rings=5) for x in (-1, 1) for y in (-1, 1)])


def sink():
    """The kitchen run: units, worktop, basin with tap, and the hob."""
    parts = [s.box('units', (2.4, 0.6, 0.84), (0, 0, 0.44), 'cream', bevel=0.02),
             s.box('plinth', (2.36, 0.56, 0.06), (0, 0.01, 0.03), 'metaldark', bevel=0.01),
             s.box('worktop', (2.45, 0.62, 0.05), (0, 0, 0.88), 'slate', bevel=0.015),
             s.box('basin', (0.6, 0.4, 0.03), (0.5, 0, 0.9), 'metal', bevel=0.03),
             s.lathe('tap', [(0.0, 0), (0.025, 0), (0.025, 0.28), (0.0, 0.3)], (0.5, 0.22, 0.9), 'metal', segments=8),
             s.box('spout', (0.03, 0.16, 0.03), (0.5, 0.15, 1.18), 'metal', bevel=0.01),
             s.box('hob', (0.6, 0.5, 0.02), (-0.6, 0, 0.915), 'black', bevel=0.01)]
    for x in (-0.75, -0.45):
        for y in (-0.12, 0.12):
            parts.append(s.cylinder('ring', 0.09, 0.01, (x, y, 0.925), 'metaldark', segments=12))
    for k in range(4):
        x = -0.9 + k * 0.6
        parts.append(s.box('door', (0.56, 0.02, 0.72), (x, -0.305, 0.46), 'white', bevel=0.01))
        parts.append(s.box('handle', (0.16, 0.03, 0.025), (x, -0.325, 0.78), 'metal', bevel=0.008))
    return piece('Sink', parts)


def fridge():
    """A tall fridge-freezer, 0.8 x 0.7 m and 1.9 m high."""
    return piece('Fridge', [
        s.box('body', (0.8, 0.7, 1.9), (0, 0, 0.95), 'porcelain', bevel=0.06),
        s.box('split', (0.78, 0.01, 0.02), (0, -0.355, 1.25), 'metal', bevel=0.002),
        s.box('handle', (0.04, 0.05, 0.4), (0.32, -0.37, 1.5), 'metal', bevel=0.015),
        s.box('handle2', (0.04, 0.05, 0.3), (0.32, -0.37, 0.95), 'metal', bevel=0.015),
        s.box('plinth', (0.74, 0.02, 0.08), (0, -0.35, 0.05), 'metaldark', bevel=0.01),
        s.panel('note', (0.14, 0.01, 0.18), 0.02, (-0.15, -0.357, 1.45), 'yellow', rotation=(0, 8, 0)),
        s.panel('drawing', (0.2, 0.01, 0.15), 0.02, (0.05, -0.357, 1.6), 'paper', rotation=(0, -5, 0)),
    ])


def basin():
    """A pedestal washbasin with its mirror, 0.7 x 0.6 m, the bowl 0.9 m up."""
    return piece('Basin', [
        s.lathe('pedestal', [(0.0, 0), (0.14, 0), (0.1, 0.1), (0.09, 0.7), (0.0, 0.7)], (0, 0.1, 0), 'porcelain',
                segments=14),
        s.box('bowl', (0.7, 0.5, 0.2), (0, -0.05, 0.8), 'porcelain', bevel=0.08, segments=3),
        s.box('water', (0.52, 0.34, 0.01), (0, -0.07, 0.9), 'water', bevel=0.004),
        s.lathe('tap', [(0.0, 0), (0.02, 0), (0.02, 0.14), (0.0, 0.15)], (0, 0.14, 0.9), 'metal', segments=8),
        s.box('spout', (0.025, 0.1, 0.025), (0, 0.1, 1.03), 'metal', bevel=0.008),
        s.box('soap', (0.09, 0.06, 0.04), (0.25, 0.1, 0.92), 'pink', bevel=0.015),
        s.box('mirror', (0.5, 0.02, 0.6), (0, 0.28, 1.5), 'glass', bevel=0.01),
        s.box('mirrorFrame', (0.58, 0.02, 0.68), (0, 0.29, 1.5), 'wood', bevel=0.015),
    ])


def counter():
    return piece('Counter', [s.box('front', (3.0, 0.7, 0.95), (0, 0, 0.475), 'woodpale', bevel=0.03),
                             s.box('top', (3.05, 0.75, 0.06), (0, 0, 0.98), 'slate', bevel=0.02)]
                 + [s.box('panel', (0.9, 0.02, 0.7), (-1.0 + k * 1.0, -0.355, 0.48), 'wood', bevel=0.01)
                    for k in range(3)])


def desk():
    """A school desk with its seat behind it (+Y)."""
    return piece('Desk', [
        s.box('top', (1.0, 0.6, 0.05), (0, -0.15, 0.72), 'woodpale', bevel=0.015),
        s.box('tray', (0.9, 0.5, 0.04), (0, -0.15, 0.6), 'metaldark', bevel=0.01),
        s.box('seat', (0.42, 0.4, 0.05), (0, 0.4, 0.45), 'blue', bevel=0.02),
        s.box('seatback', (0.42, 0.04, 0.3), (0, 0.6, 0.68), 'blue', bevel=0.02),
    ] + [s.box('leg', (0.04, 0.04, 0.7), (x * 0.45, -0.15 + y * 0.25, 0.35), 'metaldark', bevel=0.01)
         for x in (-1, 1) for y in (-1, 1)]
      + [s.box('seatleg', (0.03, 0.03, 0.45), (x * 0.18, 0.4 + y * 0.16, 0.22), 'metaldark', bevel=0.008)
         for x in (-1, 1) for y in (-1, 1)])


def rug():
    """The living room's rug, 3 x 2 m."""
    return piece('Rug', [s.box('rug', (3.0, 2.0, 0.015), (0, 0, 0.008), 'fabricred', bevel=0.005),
                         s.box('band', (2.6, 1.6, 0.017), (0, 0, 0.009), 'yellow', bevel=0.004),
                         s.box('middle', (2.4, 1.4, 0.019), (0, 0, 0.01), 'fabricred', bevel=0.004)])


def bedside_table():
    """A bedside table, 0.5 m on each side, with a drawer at the front."""
    return piece('BedsideTable', [s.box('body', (0.5, 0.5, 0.48), (0, 0, 0.26), 'wood', bevel=0.02),
                                  s.box('top', (0.54, 0.54, 0.04), (0, 0, 0.5), 'wooddark', bevel=0.015),
                                  s.box('drawer', (0.42, 0.02, 0.16), (0, -0.255, 0.36), 'woodpale', bevel=0.01),
                                  s.sphere('knob', 0.02, (0, -0.275, 0.36), 'metal', segments=8, rings=5),
                                  s.box('plinth', (0.46, 0.46, 0.04), (0, 0, 0.02), 'wooddark', bevel=0.01)])


def kennel():
    """The dog's kennel, 1 x 1 m, its door at the front."""
    return piece('Kennel', [
        s.box('box', (0.9, 1.0, 0.7), (0, 0, 0.35), 'red', bevel=0.03),
        s.prism('roof', [(-0.55, 0.68), (0.55, 0.68), (0.0, 1.05)], 1.1, axis='Y', material='slate'),
        s.panel('door', (0.4, 0.02, 0.5), 0.18, (0, -0.51, 0.26), 'black'),
        s.panel('nameplate', (0.3, 0.02, 0.08), 0.03, (0, -0.52, 0.6), 'woodpale'),
        s.lathe('bowl', [(0.0, 0), (0.1, 0), (0.12, 0.06), (0.0, 0.05)], (0.3, -0.75, 0), 'blue', segments=12),
    ])


def swing():
    parts = [s.box('beam', (2.2, 0.1, 0.1), (0, 0, 2.2), 'wood', bevel=0.02)]
    for x in (-1, 1):
        for y in (-1, 1):
            parts.append(s.capsule('leg', 0.05, (x * 1.1, y * 0.6, 0), (x * 1.05, 0, 2.2), 'wood'))
    for x in (-0.25, 0.25):
        parts.append(s.capsule('rope', 0.012, (x, 0, 2.15), (x, 0, 0.5), 'metal', segments=6))
    parts.append(s.box('seat', (0.6, 0.25, 0.05), (0, 0, 0.48), 'red', bevel=0.02))
    return piece('Swing', parts)


def fence(length=2.0):
    parts = [s.box('rail', (length, 0.05, 0.08), (0, 0, h), 'white', bevel=0.015) for h in (0.35, 0.75)]
    n = int(length / 0.25)
    for k in range(n):
        x = -length / 2 + (k + 0.5) * length / n
        parts.append(s.box('picket', (0.1, 0.03, 0.9), (x, -0.04, 0.45), 'white', bevel=0.015))
        parts.append(s.prism('tip', [(x - 0.05, 0.9), (x + 0.05, 0.9), (x, 0.98)], 0.03, (0, -0.04, 0), 'white'))
    return piece('Fence', parts)


def shutter_roll():
    """The garage's roller shutter rolled up in its box, 5.6 m wide and
    0.45 m high, with the slats' bottom bar showing under it."""
    return piece('ShutterRoll', [
        s.box('box', (5.6, 0.45, 0.4), (0, 0, 0.25), 'metal', bevel=0.06),
        s.box('bar', (5.4, 0.12, 0.06), (0, -0.05, 0.03), 'metaldark', bevel=0.02),
        s.box('capL', (0.06, 0.47, 0.44), (-2.8, 0, 0.24), 'metaldark', bevel=0.02),
        s.box('capR', (0.06, 0.47, 0.44), (2.8, 0, 0.24), 'metaldark', bevel=0.02),
        s.box('handle', (0.3, 0.05, 0.04), (0, -0.13, 0.02), 'black', bevel=0.01)])


def door():
    return piece('DoorPanel', [
        s.box('door', (1.0, 0.08, 2.1), (0, 0, 1.05), 'wood', bevel=0.02),
        s.box('panelTop', (0.7, 0.02, 0.7), (0, -0.045, 1.5), 'woodpale', bevel=0.02),
        s.box('panelLow', (0.7, 0.02, 0.7), (0, -0.045, 0.6), 'woodpale', bevel=0.02),
        s.sphere('knob', 0.045, (0.38, -0.09, 1.0), 'metal', segments=8, rings=5),
        s.sphere('knobBack', 0.045, (0.38, 0.09, 1.0), 'metal', segments=8, rings=5),
    ])


def shelves():
    """The garage's shelving, 5 x 0.6 m and 1.8 m high, with boxes and tins."""
    parts = []
    for x in (-2.45, -0.8, 0.8, 2.45):
        for y in (-0.27, 0.27):
            parts.append(s.box('upright', (0.05, 0.05, 1.8), (x, y, 0.9), 'metaldark', bevel=0.01, segments=1))
    for z in (0.15, 0.7, 1.25, 1.75):
        parts.append(s.box('shelf', (5.0, 0.6, 0.03), (0, 0, z), 'metal', bevel=0.01))
    stock = [(-2.0, 0.15, 'box', 'woodpale'), (-1.3, 0.15, 'tin', 'red'), (-1.1, 0.15, 'tin', 'blue'),
             (0.2, 0.15, 'box', 'wood'), (1.5, 0.15, 'tyre', 'tyre'), (-1.8, 0.7, 'tin', 'green'),
             (-1.6, 0.7, 'tin', 'green'), (-0.2, 0.7, 'box', 'woodpale'), (0.5, 0.7, 'box', 'yellow'),
             (1.9, 0.7, 'tin', 'orange'), (-2.1, 1.25, 'box', 'wood'), (-0.5, 1.25, 'tin', 'blue'),
             (1.2, 1.25, 'box', 'woodpale'), (2.1, 1.25, 'tin', 'red'), (-1.0, 1.75, 'box', 'woodpale'),
             (1.6, 1.75, 'box', 'wood')]
    for x, z, kind, material in stock:
        if kind == 'box':
            parts.append(s.box('box', (0.5, 0.4, 0.35), (x, 0, z + 0.19), material, bevel=0.02, segments=1))
        elif kind == 'tin':
            parts.append(s.cylinder('tin', 0.09, 0.22, (x, -0.05, z + 0.015), material, segments=10, bevel=0.01))
        else:
            parts.append(s.lathe('tyre', [(0.18, -0.1), (0.28, -0.1), (0.3, 0.0), (0.28, 0.1), (0.18, 0.1)],
                                 (x, 0, z + 0.015), material, segments=16))
    return piece('Shelves', parts)


def workbench():
    """The garage's workbench, 3 x 0.8 m and 0.9 m high, a pegboard of tools behind it."""
    parts = [s.box('top', (3.0, 0.8, 0.08), (0, 0, 0.86), 'wood', bevel=0.02),
             s.box('shelf', (2.8, 0.7, 0.03), (0, 0, 0.2), 'woodpale', bevel=0.01),
             s.box('board', (2.8, 0.03, 1.0), (0, 0.38, 1.5), 'woodpale', bevel=0.01),
             s.box('vice', (0.2, 0.16, 0.12), (1.2, -0.3, 0.96), 'blue', bevel=0.02),
             s.box('toolbox', (0.5, 0.25, 0.22), (-0.9, 0, 1.01), 'red', bevel=0.03),
             s.box('handle', (0.3, 0.03, 0.03), (-0.9, 0, 1.15), 'metaldark', bevel=0.01)]
    parts += legs(3.0, 0.8, 0.82, 'wooddark', inset=0.08, size=0.08)
    for k, material in enumerate(('metal', 'red', 'metal', 'yellow', 'metal')):
        x = -1.0 + k * 0.45
        parts.append(s.box('tool', (0.05, 0.02, 0.35), (x, 0.36, 1.5), material, bevel=0.01, rotation=(0, 10 * (k - 2), 0)))
    return piece('Workbench', parts)


def bookcase():
    """An office bookcase, 3 x 0.6 m and 2 m high, its shelves full of files."""
    parts = [s.box('back', (3.0, 0.04, 2.0), (0, 0.28, 1.0), 'wooddark', bevel=0.01)]
    for x in (-1.48, -0.5, 0.5, 1.48):
        parts.append(s.box('side', (0.04, 0.6, 2.0), (x, 0, 1.0), 'wood', bevel=0.01))
    colours = ('red', 'blue', 'yellow', 'green', 'navy', 'orange', 'purple', 'teal')
    for k, z in enumerate((0.05, 0.55, 1.05, 1.55, 1.98)):
        parts.append(s.box('shelf', (3.0, 0.6, 0.04), (0, 0, z), 'wood', bevel=0.01))
        if z > 1.9:
            continue
        for bay in (-1, 0, 1):
            for f in range(6 - (k + bay) % 3):
                parts.append(s.box('file', (0.1, 0.4, 0.36), (bay * 0.98 - 0.38 + f * 0.12, 0.02, z + 0.2),
                                   colours[(k * 3 + bay + f) % len(colours)], bevel=0.01, segments=1))
    return piece('Bookcase', parts)


export.new_scene()
for build in (sofa, bed, bedside_table, chair, table, tv, wardrobe, bathtub, sink, fridge, basin, counter, desk, rug,
              kennel, swing, fence, door, shelves, workbench, bookcase, shutter_roll):
    build()
export.write('house.glb')
