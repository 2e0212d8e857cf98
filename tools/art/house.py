"""The house's furniture, room by room: assets/models/house.glb with one
root node per piece, each standing on its origin at the size of its
template's collider. A bed's cover is "Paint", so each room colours its own. Fronts (a sofa's seat, a bed's foot, a wardrobe's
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
    return piece('Wardrobe', [
        s.box('body', (1.2, 0.6, 2.0), (0, 0, 1.0), 'woodpale', bevel=0.03),
        s.box('doorL', (0.57, 0.03, 1.85), (-0.3, -0.3, 1.02), 'wood', bevel=0.015),
        s.box('doorR', (0.57, 0.03, 1.85), (0.3, -0.3, 1.02), 'wood', bevel=0.015),
        s.box('knobL', (0.04, 0.04, 0.16), (-0.05, -0.33, 1.05), 'metal', bevel=0.01),
        s.box('knobR', (0.04, 0.04, 0.16), (0.05, -0.33, 1.05), 'metal', bevel=0.01),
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
    return piece('Fridge', [
        s.box('body', (0.7, 0.7, 1.8), (0, 0, 0.9), 'porcelain', bevel=0.06),
        s.box('split', (0.68, 0.01, 0.02), (0, -0.355, 1.2), 'metal', bevel=0.002),
        s.box('handle', (0.04, 0.05, 0.4), (0.28, -0.37, 1.45), 'metal', bevel=0.015),
        s.box('handle2', (0.04, 0.05, 0.3), (0.28, -0.37, 0.9), 'metal', bevel=0.015),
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
    return piece('Rug', [s.box('rug', (2.4, 1.6, 0.015), (0, 0, 0.008), 'fabricred', bevel=0.005),
                         s.box('band', (2.0, 1.2, 0.017), (0, 0, 0.009), 'yellow', bevel=0.004),
                         s.box('middle', (1.8, 1.0, 0.019), (0, 0, 0.01), 'fabricred', bevel=0.004)])


def kennel():
    return piece('Kennel', [
        s.box('box', (0.9, 1.1, 0.7), (0, 0, 0.35), 'red', bevel=0.03),
        s.prism('roof', [(-0.55, 0.68), (0.55, 0.68), (0.0, 1.05)], 1.2, axis='Y', material='slate'),
        s.panel('door', (0.4, 0.02, 0.5), 0.18, (0, -0.56, 0.26), 'black'),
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


def door():
    return piece('DoorPanel', [
        s.box('door', (1.0, 0.08, 2.1), (0, 0, 1.05), 'wood', bevel=0.02),
        s.box('panelTop', (0.7, 0.02, 0.7), (0, -0.045, 1.5), 'woodpale', bevel=0.02),
        s.box('panelLow', (0.7, 0.02, 0.7), (0, -0.045, 0.6), 'woodpale', bevel=0.02),
        s.sphere('knob', 0.045, (0.38, -0.09, 1.0), 'metal', segments=8, rings=5),
        s.sphere('knobBack', 0.045, (0.38, 0.09, 1.0), 'metal', segments=8, rings=5),
    ])


export.new_scene()
for build in (sofa, bed, chair, table, tv, wardrobe, bathtub, sink, fridge, counter, desk, rug, kennel, swing, fence, door):
    build()
export.write('house.glb')
