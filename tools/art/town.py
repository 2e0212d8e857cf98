"""The town's buildings' dressing: assets/models/town.glb with the shop and
school signs (PizzaSign, CafeSign, BankSign, CornerShopSign, OfficeSign,
SchoolSign), the school's GatePost and the car shop's Turntable. A sign
stands on its origin, its lettering reading from -Y (the game's +z)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib import export, shapes as s  # noqa: E402


def sign(name, text, width, height, board, letters, depth=0.2):
    """A board `width` x `height` with a white frame and raised letters."""
    parts = [s.panel('frame', (width, depth, height), 0.12, (0, 0, height / 2), 'white'),
             s.panel('board', (width - 0.16, depth + 0.02, height - 0.16), 0.08, (0, 0, height / 2), board),
             s.lettering('letters', text, height * 0.5, (0, -depth / 2 - 0.025, height / 2), letters, depth=0.05)]
    return s.group(name, [s.join(name + 'Mesh', parts)])


def gate_post():
    """A brick pillar of the school gate, 0.8 m square and 2.5 m high."""
    return s.group('GatePost', [s.join('GatePostMesh', [
        s.box('plinth', (0.86, 0.86, 0.3), (0, 0, 0.15), 'stone', bevel=0.03),
        s.box('pillar', (0.8, 0.8, 2.1), (0, 0, 1.3), 'brick', bevel=0.03),
        s.box('cap', (0.92, 0.92, 0.12), (0, 0, 2.4), 'stone', bevel=0.03),
        s.sphere('ball', 0.2, (0, 0, 2.62), 'stone', segments=12, rings=8)])])


def turntable():
    """The car shop's display, 8 m across, its top at the origin, with a
    stripe across it that shows it turning."""
    return s.group('Turntable', [s.join('TurntableMesh', [
        s.lathe('disc', [(0.0, -0.05), (3.95, -0.05), (4.0, -0.02), (3.97, 0.0), (0.0, 0.0)], material='metal',
                segments=48),
        s.lathe('ring', [(3.6, -0.005), (3.8, -0.005), (3.8, 0.008), (3.6, 0.008)], material='metaldark', segments=48),
        s.box('stripe', (7.2, 0.3, 0.012), (0, 0, 0.004), 'orange', bevel=0.004),
        s.cylinder('hub', 0.5, 0.012, (0, 0, 0.0), 'white', segments=24, bevel=0.004)])])


export.new_scene()
sign('PizzaSign', 'PIZZA', 10, 1.0, 'red', 'yellow', depth=0.3)
sign('CafeSign', 'CAFE', 6, 0.8, 'teal', 'cream')
sign('BankSign', 'BANK', 8, 1.0, 'navy', 'yellow')
sign('CornerShopSign', 'CORNER SHOP', 7, 0.8, 'green', 'white')
sign('OfficeSign', 'OFFICE', 6, 0.9, 'slate', 'white')
sign('SchoolSign', 'SCHOOL', 9.6, 0.8, 'blue', 'yellow')
gate_post()
turntable()
export.write('town.glb')
