"""The family dog: a brown terrier 0.6 m at the shoulder on its own small
armature (Spine, Head, Eyes, Tail and four legs), with the clips of
assets/anim/dog.anim.json (idle, walk, run, sit). assets/models/people/dog.glb."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bpy  # noqa: E402
from mathutils import Quaternion, Vector  # noqa: E402

from lib import export, person, shapes as s  # noqa: E402
from lib.clips import FPS  # noqa: E402

BONES = {
    'Spine': ((0, 0.3, 0.45), (0, -0.3, 0.45), None),
    'Head': ((0, -0.3, 0.5), (0, -0.3, 0.75), 'Spine'),
    'Eyes': ((0, -0.5, 0.72), (0, -0.56, 0.72), 'Head'),
    'Tail': ((0, 0.32, 0.5), (0, 0.45, 0.72), 'Spine'),
    'LegFL': ((0.1, -0.22, 0.35), (0.1, -0.22, 0.02), 'Spine'),
    'LegFR': ((-0.1, -0.22, 0.35), (-0.1, -0.22, 0.02), 'Spine'),
    'LegBL': ((0.1, 0.22, 0.35), (0.1, 0.22, 0.02), 'Spine'),
    'LegBR': ((-0.1, 0.22, 0.35), (-0.1, 0.22, 0.02), 'Spine'),
}

COAT, DARK = 'brown', 'wooddark'


def parts():
    out = []

    def add(bone, obj):
        out.append(person._bind(obj, bone))

    add('Spine', s.capsule('body', 0.17, (0, 0.28, 0.47), (0, -0.24, 0.5), COAT))
    add('Spine', s.sphere('chest', 0.15, (0, -0.2, 0.47), 'cream', scale=(0.9, 0.8, 0.8)))
    add('Head', s.sphere('head', 0.14, (0, -0.36, 0.7), COAT, segments=14, rings=9))
    add('Head', s.box('snout', (0.12, 0.14, 0.1), (0, -0.5, 0.66), 'cream', bevel=0.04))
    add('Head', s.sphere('nose', 0.03, (0, -0.58, 0.69), 'black', segments=8, rings=5))
    for x in (1, -1):
        add('Head', s.box('ear', (0.07, 0.04, 0.13), (x * 0.1, -0.33, 0.82), DARK, bevel=0.02, rotation=(0, x * 20, 0)))
        add('Eyes', s.sphere('eye', 0.025, (x * 0.06, -0.48, 0.74), 'eye', segments=8, rings=5))
    add('Tail', s.capsule('tail', 0.03, (0, 0.32, 0.5), (0, 0.45, 0.72), COAT))
    for name, x, y in (('LegFL', 0.1, -0.22), ('LegFR', -0.1, -0.22), ('LegBL', 0.1, 0.22), ('LegBR', -0.1, 0.22)):
        add(name, s.capsule('leg', 0.045, (x, y, 0.36), (x, y, 0.05), COAT))
        add(name, s.sphere('paw', 0.05, (x, y - 0.02, 0.04), 'cream', scale=(1, 1.3, 0.7), segments=8, rings=5))
    return out


def pose(front=0.0, back=0.0, head=0.0, tail=0.0, lift=0.0, sit=False):
    """front and back: the diagonal pairs' swing forward (degrees)."""
    def x(a):
        return Quaternion((1, 0, 0), math.radians(a))
    rot = {'LegFL': x(-front), 'LegBR': x(-front), 'LegFR': x(front), 'LegBL': x(front),
           'Head': x(head), 'Tail': x(tail), 'Spine': Quaternion()}
    if sit:
        rot.update({'Spine': x(-30), 'LegBL': x(-70), 'LegBR': x(-70), 'LegFL': x(30), 'LegFR': x(30), 'Head': x(-20)})
    return rot, Vector((0, 0, lift))


CLIPS = {
    'idle': (2.0, True, [pose(tail=-10), pose(tail=15, head=4, lift=-0.005)]),
    'walk': (0.8, True, [pose(front=20, tail=10), pose(lift=0.02), pose(front=-20, tail=-10), pose(lift=0.02)]),
    'run': (0.5, True, [pose(front=35, head=-5, tail=20), pose(lift=0.06), pose(front=-35, head=5, tail=-20),
                        pose(lift=0.06)]),
    'sit': (1.0, False, [pose(), pose(sit=True, lift=-0.12)]),
}


def build():
    arm = person._armature('Dog', BONES)
    body = s.join('Body', parts())
    body.parent = arm
    body.modifiers.new('Skeleton', 'ARMATURE').object = arm
    rest = person._rest_rotations(arm)
    arm.animation_data_create()
    for name, (length, loop, keys) in CLIPS.items():
        action = bpy.data.actions.new(name)
        arm.animation_data.action = action
        frames = [(i * length / len(keys) if loop else i * length / (len(keys) - 1), k) for i, k in enumerate(keys)]
        if loop:
            frames.append((length, keys[0]))
        for t, (rot, lift) in frames:
            frame = 1 + round(t * FPS)
            for bone, q in rot.items():
                pb = arm.pose.bones[bone]
                pb.rotation_mode = 'QUATERNION'
                pb.rotation_quaternion = person._bone_rotation(rest[bone], q)
                pb.keyframe_insert('rotation_quaternion', frame=frame, group=bone)
            spine = arm.pose.bones['Spine']
            spine.location = rest['Spine'].inverted() @ lift
            spine.keyframe_insert('location', frame=frame, group='Spine')
        for fc in action.fcurves:
            for kp in fc.keyframe_points:
                kp.interpolation = 'LINEAR'
        track = arm.animation_data.nla_tracks.new()
        track.name = name
        track.strips.new(name, 1, action)
        track.mute = True
        arm.animation_data.action = None
    for pb in arm.pose.bones:
        pb.rotation_quaternion = Quaternion()
        pb.location = Vector()


export.new_scene()
build()
export.write('people/dog.glb', animations=True)
