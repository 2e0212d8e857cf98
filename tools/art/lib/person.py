"""The person builder: one human armature shared by every character, a body
of rounded parts each bound whole to one bone (toy-like joints that never
tear), and the clips the game's animators name, keyed on that armature.

Bones: Hips (the root, carries the body up and down), Spine, Head, Eyes and
Mouth (scaled by the game to blink and talk), ArmUpper/ArmLower and
LegUpper/LegLower with .L and .R (the model's own left and right). The model
faces -Y in Blender, +Z in the file, the game's forward.
"""
import math

import bpy
from mathutils import Euler, Matrix, Quaternion, Vector

from . import shapes
from .clips import CLIPS, FPS


class Look:
    """What makes one person: height, build and colours, hair and clothes."""

    def __init__(self, height=1.8, build=1.0, head=1.0, skin='skin1', hair='hairbrown', hair_style='short',
                 shirt_sleeves='short', trousers='navy', shoes='wooddark', skirt=None, hat=None, beard=False,
                 glasses=False, apron=None, shirt_colour=None):
        self.height, self.build, self.head = height, build, head
        self.skin, self.hair, self.hair_style = skin, hair, hair_style
        self.sleeves, self.trousers, self.shoes = shirt_sleeves, trousers, shoes
        self.skirt, self.hat, self.beard, self.glasses, self.apron = skirt, hat, beard, glasses, apron
        self.shirt_colour = shirt_colour


def _skeleton(k, head_k, build):
    """Bone (head, tail, parent) in metres for a person `k` times 1.8 m tall."""
    hip, knee, ankle = 0.86 * k, 0.47 * k, 0.09 * k
    shoulder, neck = 1.36 * k, 1.39 * k
    head_r = 0.21 * k * head_k
    arm_x, leg_x = 0.235 * k * build, 0.095 * k * build
    elbow, wrist = shoulder - 0.29 * k, shoulder - 0.56 * k
    head_c = neck + head_r * 0.95
    return {
        'Hips': ((0, 0, hip), (0, 0, hip + 0.12 * k), None),
        'Spine': ((0, 0, hip + 0.12 * k), (0, 0, neck), 'Hips'),
        'Head': ((0, 0, neck), (0, 0, neck + 2 * head_r), 'Spine'),
        'Eyes': ((0, -head_r * 0.9, head_c + head_r * 0.12), (0, -head_r * 1.2, head_c + head_r * 0.12), 'Head'),
        'Mouth': ((0, -head_r * 0.9, head_c - head_r * 0.42), (0, -head_r * 1.2, head_c - head_r * 0.42), 'Head'),
        'ArmUpper.L': ((arm_x, 0, shoulder), (arm_x, 0, elbow), 'Spine'),
        'ArmLower.L': ((arm_x, 0, elbow), (arm_x, 0, wrist), 'ArmUpper.L'),
        'ArmUpper.R': ((-arm_x, 0, shoulder), (-arm_x, 0, elbow), 'Spine'),
        'ArmLower.R': ((-arm_x, 0, elbow), (-arm_x, 0, wrist), 'ArmUpper.R'),
        'LegUpper.L': ((leg_x, 0, hip), (leg_x, 0, knee), 'Hips'),
        'LegLower.L': ((leg_x, 0, knee), (leg_x, 0, ankle), 'LegUpper.L'),
        'LegUpper.R': ((-leg_x, 0, hip), (-leg_x, 0, knee), 'Hips'),
        'LegLower.R': ((-leg_x, 0, knee), (-leg_x, 0, ankle), 'LegUpper.R'),
    }, head_r, head_c


def _armature(name, bones):
    data = bpy.data.armatures.new(name + 'Skeleton')
    arm = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(arm)
    bpy.context.view_layer.objects.active = arm
    bpy.ops.object.mode_set(mode='EDIT')
    for bone, (head, tail, parent) in bones.items():
        eb = data.edit_bones.new(bone)
        eb.head, eb.tail = head, tail
        eb.roll = 0
        if parent:
            eb.parent = data.edit_bones[parent]
    bpy.ops.object.mode_set(mode='OBJECT')
    return arm


def _bind(obj, bone):
    group = obj.vertex_groups.new(name=bone)
    group.add([v.index for v in obj.data.vertices], 1.0, 'REPLACE')
    return obj


def _parts(look, bones, head_r, head_c, k):
    """Every body part, each bound to its bone."""
    s, b = shapes, look.build
    P = []

    def add(bone, obj):
        P.append(_bind(obj, bone))

    hip = bones['Hips'][0][2]
    neck = bones['Spine'][1][2]
    # Legs and shoes.
    for side, sx in (('L', 1), ('R', -1)):
        top = Vector(bones['LegUpper.' + side][0])
        knee = Vector(bones['LegLower.' + side][0])
        ankle = Vector(bones['LegLower.' + side][1])
        add('LegUpper.' + side, s.capsule('thigh', 0.078 * k * b, top, knee, look.trousers))
        add('LegLower.' + side, s.capsule('shin', 0.066 * k * b, knee, ankle + Vector((0, 0, 0.02 * k)), look.trousers))
        add('LegLower.' + side, s.box('shoe', (0.12 * k, 0.24 * k, 0.09 * k), ankle + Vector((0, -0.045 * k, -0.04 * k)),
                                      look.shoes, bevel=0.035 * k))
    # Hips, body, shoulders.
    add('Hips', s.box('pelvis', (0.34 * k * b, 0.22 * k, 0.2 * k), (0, 0, hip + 0.03 * k), look.trousers, bevel=0.07 * k))
    add('Spine', s.box('torso', (0.40 * k * b, 0.25 * k, neck - hip - 0.1 * k), (0, 0, (hip + 0.1 * k + neck) / 2 + 0.01 * k),
                       'Shirt', bevel=0.08 * k))
    for side, sx in (('L', 1), ('R', -1)):
        top = Vector(bones['ArmUpper.' + side][0])
        elbow = Vector(bones['ArmLower.' + side][0])
        wrist = Vector(bones['ArmLower.' + side][1])
        add('Spine', s.sphere('shoulder', 0.075 * k, top + Vector((-0.01 * sx * k, 0, -0.01 * k)), 'Shirt'))
        add('ArmUpper.' + side, s.capsule('arm', 0.056 * k * b, top, elbow, 'Shirt'))
        fore = 'Shirt' if look.sleeves == 'long' else look.skin
        add('ArmLower.' + side, s.capsule('forearm', 0.05 * k * b, elbow, wrist, fore))
        add('ArmLower.' + side, s.sphere('mitt', 0.065 * k, wrist + Vector((0, 0, -0.04 * k)), look.skin, scale=(0.8, 1, 1.15)))
    if look.skirt:
        add('Hips', s.lathe('skirt', [(0.17 * k * b, hip + 0.14 * k), (0.21 * k * b, hip), (0.31 * k * b, hip - 0.34 * k),
                                      (0.0, hip - 0.34 * k)], material=look.skirt, segments=16))
    if look.apron:
        add('Spine', s.panel('apron', (0.34 * k * b, 0.02 * k, 0.62 * k), 0.05 * k,
                             (0, -0.135 * k, hip + 0.1 * k), look.apron))
    # Neck and head.
    add('Spine', s.cylinder('neck', 0.06 * k, 0.08 * k, (0, 0, neck - 0.04 * k), look.skin))
    add('Head', s.sphere('head', head_r, (0, 0, head_c), look.skin, scale=(1.0, 0.94, 1.02), segments=20, rings=12))
    add('Head', s.sphere('nose', head_r * 0.14, (0, -head_r * 0.93, head_c - head_r * 0.15), look.skin))
    for sx in (1, -1):
        add('Head', s.sphere('ear', head_r * 0.16, (sx * head_r * 0.98, 0, head_c - head_r * 0.05), look.skin,
                             scale=(0.5, 0.8, 1.0)))
        add('Head', s.sphere('cheek', head_r * 0.16, (sx * head_r * 0.5, -head_r * 0.78, head_c - head_r * 0.28), 'blush',
                             scale=(1, 0.4, 0.7)))
        # Eyes with a highlight, and brows in the hair's colour.
        ex, ey, ez = sx * head_r * 0.36, -head_r * 0.88, head_c + head_r * 0.12
        add('Eyes', s.sphere('eye', head_r * 0.13, (ex, ey, ez), 'eye', scale=(0.8, 0.5, 1.1)))
        add('Eyes', s.sphere('glint', head_r * 0.04, (ex - sx * head_r * 0.03, ey - head_r * 0.07, ez + head_r * 0.05),
                             'white'))
        add('Head', s.box('brow', (head_r * 0.3, head_r * 0.08, head_r * 0.07),
                          (ex, ey - head_r * 0.02, ez + head_r * 0.26), look.hair, bevel=head_r * 0.03,
                          rotation=(0, -sx * 8, 0)))
        if look.glasses:
            add('Head', s.sweep('lens', [(ex + head_r * 0.18 * math.cos(a), ey - head_r * 0.12, ez + head_r * 0.18 * math.sin(a))
                                         for a in [2 * math.pi * i / 12 for i in range(13)]],
                                s.circle_section(head_r * 0.025, 6), 'metaldark', closed=True))
    add('Mouth', s.box('mouth', (head_r * 0.42, head_r * 0.1, head_r * 0.12), (0, -head_r * 0.9, head_c - head_r * 0.42),
                       'mouth', bevel=head_r * 0.05))
    if look.beard:
        add('Head', s.sphere('beard', head_r * 0.75, (0, -head_r * 0.42, head_c - head_r * 0.55), look.hair,
                             scale=(1.05, 0.7, 0.6)))
    P.extend(_bind(o, 'Head') for o in _hair(look, head_r, head_c))
    return P


def _hair(look, r, c):
    s, h = shapes, look.hair
    out = []
    style = look.hair_style
    if style != 'bald':
        out.append(s.sphere('hair', r * 1.06, (0, r * 0.08, c + r * 0.14), h, scale=(1.0, 0.98, 0.9), segments=20))
        out.append(s.box('fringe', (r * 1.5, r * 0.4, r * 0.3), (0, -r * 0.72, c + r * 0.62), h, bevel=r * 0.14))
    if style == 'long':
        out.append(s.box('hairback', (r * 1.9, r * 0.6, r * 1.7), (0, r * 0.5, c - r * 0.55), h, bevel=r * 0.25))
    elif style == 'bun':
        out.append(s.sphere('bun', r * 0.42, (0, r * 0.75, c + r * 0.7), h))
    elif style == 'ponytail':
        out.append(s.capsule('ponytail', r * 0.24, (0, r * 1.0, c + r * 0.3), (0, r * 1.25, c - r * 0.8), h))
    elif style == 'curly':
        for a in range(8):
            t = 2 * math.pi * a / 8
            out.append(s.sphere('curl', r * 0.32, (math.cos(t) * r * 0.85, math.sin(t) * r * 0.75 + r * 0.1, c + r * 0.35), h))
    elif style == 'spiky':
        for a in range(5):
            x = (a - 2) * r * 0.35
            out.append(s.lathe('spike', [(r * 0.2, 0), (0.0, r * 0.45)], (x, -r * 0.1, c + r * 0.85), h, segments=6,
                               rotation=(-20, (a - 2) * 12, 0)))
    if look.hat == 'chef':
        out.append(s.cylinder('hatband', r * 0.95, r * 0.35, (0, 0, c + r * 0.62), 'porcelain'))
        out.append(s.sphere('hattop', r * 1.05, (0, 0, c + r * 1.2), 'porcelain', scale=(1, 1, 0.6)))
    elif look.hat == 'cap':
        out.append(s.sphere('cap', r * 1.08, (0, 0, c + r * 0.25), look.shirt_colour or 'red', scale=(1, 1, 0.75)))
        out.append(s.box('peak', (r * 1.1, r * 0.8, r * 0.08), (0, -r * 1.0, c + r * 0.42), look.shirt_colour or 'red',
                         bevel=r * 0.03))
    return out


def build(name, look):
    """A person named `name`: the armature node holds the skinned "Body" mesh
    and every clip of clips.py."""
    k = look.height / 1.8
    bones, head_r, head_c = _skeleton(k, look.head, look.build)
    arm = _armature(name, bones)
    body = shapes.join('Body', _parts(look, bones, head_r, head_c, k))
    body.parent = arm
    mod = body.modifiers.new('Skeleton', 'ARMATURE')
    mod.object = arm
    _key_clips(arm, k)
    return arm


def _rest_rotations(arm):
    return {b.name: b.matrix_local.to_3x3() for b in arm.data.bones}


def _bone_rotation(rest, arm_space):
    """A rotation given in armature axes, as the bone's own pose rotation."""
    return (rest.inverted() @ arm_space.to_matrix() @ rest).to_quaternion()


def _key_clips(arm, k):
    rest = _rest_rotations(arm)
    arm.animation_data_create()
    for clip in CLIPS:
        action = bpy.data.actions.new(clip.name)
        arm.animation_data.action = action
        for frame_time, pose in clip.keys():
            frame = 1 + round(frame_time * FPS)
            for bone, rotation in pose.rotations().items():
                pb = arm.pose.bones[bone]
                pb.rotation_mode = 'QUATERNION'
                pb.rotation_quaternion = _bone_rotation(rest[bone], rotation)
                pb.keyframe_insert('rotation_quaternion', frame=frame, group=bone)
            hips = arm.pose.bones['Hips']
            hips.location = rest['Hips'].inverted() @ (Vector(pose.offset()) * k)
            hips.keyframe_insert('location', frame=frame, group='Hips')
        for fc in action.fcurves:
            for kp in fc.keyframe_points:
                kp.interpolation = 'LINEAR'
        track = arm.animation_data.nla_tracks.new()
        track.name = clip.name
        track.strips.new(clip.name, 1, action)
        track.mute = True
        arm.animation_data.action = None
    for pb in arm.pose.bones:
        pb.rotation_quaternion = Quaternion()
        pb.location = Vector()
