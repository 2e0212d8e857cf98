"""The school's fittings: assets/models/school.glb with Goal (a football
goal 5 m wide and 2 m high, its net behind, -Z in the game), Blackboard,
ProjectorScreen, Projector, TeacherDesk and Railing (a 4 m section of the
school's fence, 1.5 m high, laid in rows along the grounds) and
StageCurtain (the test hall's backdrop)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib import export, shapes as s  # noqa: E402


def goal():
    r = 0.06
    parts = [s.capsule('postL', r, (-2.5, 0, 0), (-2.5, 0, 2.0), 'porcelain'),
             s.capsule('postR', r, (2.5, 0, 0), (2.5, 0, 2.0), 'porcelain'),
             s.capsule('bar', r, (-2.5, 0, 2.0), (2.5, 0, 2.0), 'porcelain')]
    # The net's frame behind the goal and a lattice of cords.
    for x in (-2.5, 2.5):
        parts.append(s.capsule('stay', 0.025, (x, 0, 2.0), (x, 1.0, 0.0), 'metal', segments=6))
        parts.append(s.capsule('base', 0.025, (x, 0, 0.02), (x, 1.0, 0.02), 'metal', segments=6))
    parts.append(s.capsule('back', 0.025, (-2.5, 1.0, 0.02), (2.5, 1.0, 0.02), 'metal', segments=6))
    for k in range(11):
        x = -2.5 + k * 0.5
        parts.append(s.capsule('cordV', 0.008, (x, 0.02, 1.98), (x, 1.0, 0.02), 'white', segments=4))
    for k in range(1, 5):
        t = k / 5
        parts.append(s.capsule('cordH', 0.008, (-2.5, t, 2.0 * (1 - t)), (2.5, t, 2.0 * (1 - t)), 'white', segments=4))
    return s.group('Goal', [s.join('GoalMesh', parts)])


def blackboard():
    return s.group('Blackboard', [s.join('BlackboardMesh', [
        s.box('frame', (3.2, 0.08, 1.4), (0, 0, 1.5), 'wood', bevel=0.03),
        s.box('board', (3.0, 0.1, 1.2), (0, 0, 1.5), 'board', bevel=0.01),
        s.box('ledge', (3.0, 0.14, 0.04), (0, -0.08, 0.8), 'wood', bevel=0.01),
        s.box('chalk', (0.1, 0.02, 0.02), (0.8, -0.1, 0.83), 'chalk', bevel=0.005),
        s.box('line1', (1.6, 0.105, 0.03), (-0.3, 0, 1.8), 'chalk', bevel=0.005),
        s.box('line2', (1.1, 0.105, 0.03), (-0.55, 0, 1.6), 'chalk', bevel=0.005),
        s.box('line3', (1.9, 0.105, 0.03), (-0.15, 0, 1.4), 'chalk', bevel=0.005)])])


def projector_screen():
    parts = [s.box('cloth', (3.0, 0.03, 1.8), (0, 0, 1.6), 'paper', bevel=0.01),
             s.box('roll', (3.1, 0.1, 0.1), (0, 0, 2.55), 'metaldark', bevel=0.03),
             s.box('bottom', (3.0, 0.05, 0.05), (0, 0, 0.7), 'metaldark', bevel=0.01),
             s.cylinder('pole', 0.04, 2.6, (0, 0.06, 0), 'metaldark', segments=8)]
    for x in (-1, 0, 1):
        parts.append(s.capsule('tripod', 0.025, (0, 0.06, 0.3), (x * 0.4, 0.06 + (0.3 if x == 0 else -0.2), 0), 'metaldark'))
    return s.group('ProjectorScreen', [s.join('ProjectorScreenMesh', parts)])


def projector():
    return s.group('Projector', [s.join('ProjectorMesh', [
        s.box('cart', (0.6, 0.6, 0.7), (0, 0, 0.45), 'metaldark', bevel=0.03),
        s.box('shelf', (0.62, 0.62, 0.03), (0, 0, 0.15), 'metal', bevel=0.01),
        s.box('projector', (0.4, 0.32, 0.14), (0, 0, 0.88), 'porcelain', bevel=0.04),
        s.lathe('lens', [(0.0, 0), (0.06, 0), (0.06, 0.06), (0.0, 0.06)], (0, 0.16, 0.88), 'black', segments=12,
                rotation=(-90, 0, 0))]
        + [s.sphere('wheel', 0.05, (x * 0.26, y * 0.26, 0.05), 'black', segments=8, rings=5) for x in (-1, 1) for y in (-1, 1)])])


def teacher_desk():
    return s.group('TeacherDesk', [s.join('TeacherDeskMesh', [
        s.box('top', (1.6, 0.8, 0.06), (0, 0, 0.75), 'wood', bevel=0.02),
        s.box('front', (1.5, 0.04, 0.6), (0, -0.36, 0.42), 'wooddark', bevel=0.01),
        s.box('drawers', (0.45, 0.7, 0.68), (0.5, 0, 0.36), 'wooddark', bevel=0.02),
        s.box('books', (0.3, 0.22, 0.1), (-0.4, 0.1, 0.83), 'red', bevel=0.01),
        s.sphere('apple', 0.05, (0.3, -0.15, 0.83), 'apple', segments=8, rings=5)])])


def railing(length=4.0, height=1.5):
    """Painted railings along X: a post at each end, two rails and bars."""
    parts = [s.box('rail', (length, 0.05, 0.05), (0, 0, z), 'railing', bevel=0.012, segments=1) for z in (0.15, height - 0.12)]
    for x in (-length / 2 + 0.04, length / 2 - 0.04):
        parts.append(s.box('post', (0.08, 0.08, height), (x, 0, height / 2), 'railing', bevel=0.015, segments=1))
        parts.append(s.sphere('finial', 0.06, (x, 0, height + 0.03), 'railing', segments=8, rings=5))
    bars = int(length / 0.2)
    for k in range(1, bars):
        x = -length / 2 + k * length / bars
        parts.append(s.box('bar', (0.025, 0.025, height - 0.1), (x, 0, (height - 0.1) / 2 + 0.05), 'railing', bevel=0.006,
                           segments=1))
    return s.group('Railing', [s.join('RailingMesh', parts)])


def stage_curtain(width=12.0, height=4.0):
    """The test hall's stage backdrop, `width` by `height` about its centre:
    pleated red velvet under a pelmet with a gold edge, its face to +Y."""
    parts = [s.box('back', (width, 0.04, height), (0, -0.06, 0), 'curtaindark', bevel=0.01)]
    pleats = int(width / 0.24)
    for k in range(pleats):
        x = -width / 2 + (k + 0.5) * width / pleats
        parts.append(s.cylinder('pleat', 0.13, height - 0.5, (x, 0.0, -height / 2), 'curtain' if k % 2 else 'curtaindark',
                                segments=8, bevel=0.02))
    parts.append(s.box('pelmet', (width + 0.1, 0.3, 0.55), (0, 0.05, height / 2 - 0.275), 'curtain', bevel=0.04))
    parts.append(s.box('trim', (width + 0.12, 0.32, 0.06), (0, 0.05, height / 2 - 0.53), 'yellow', bevel=0.02))
    return s.group('StageCurtain', [s.join('StageCurtainMesh', parts)])


export.new_scene()
for build in (goal, blackboard, projector_screen, projector, teacher_desk, railing, stage_curtain):
    build()
export.write('school.glb')
