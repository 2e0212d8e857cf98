"""Mesh builders shared by every model script.

Each builder returns a new mesh object in the current scene, in metres, with
Blender's axes (+Z up, the model's front towards -Y). The exporter turns them
into glTF's +Y up. Every part names one material of the palette, so a model
made of many parts joins into one mesh with a few materials.
"""
import math
import os

import bmesh
import bpy
from mathutils import Matrix, Vector

from . import palette

BEVEL = 0.03  # the one bevel width of the house style at human scale


def _object(name, bm, material, smooth_angle=40.0):
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    for poly in mesh.polygons:
        poly.use_smooth = True
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = math.radians(smooth_angle)
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    obj.data.materials.append(palette.material(material))
    return obj


def _place(bm, at, rotation):
    if rotation != (0, 0, 0):
        rot = Matrix.Rotation(math.radians(rotation[2]), 4, 'Z') @ \
              Matrix.Rotation(math.radians(rotation[1]), 4, 'Y') @ \
              Matrix.Rotation(math.radians(rotation[0]), 4, 'X')
        bmesh.ops.transform(bm, matrix=rot, verts=bm.verts)
    bmesh.ops.translate(bm, vec=Vector(at), verts=bm.verts)


def box(name, size, at=(0, 0, 0), material='white', bevel=BEVEL, rotation=(0, 0, 0), segments=2):
    """A box `size` (x, y, z) centred on `at`, its edges bevelled."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.scale(bm, vec=Vector(size), verts=bm.verts)
    b = min(bevel, min(size) * 0.45)
    if b > 0.001:
        bmesh.ops.bevel(bm, geom=bm.edges[:] + bm.verts[:], offset=b, segments=segments,
                        affect='EDGES', profile=0.5)
    _place(bm, at, rotation)
    return _object(name, bm, material)


def panel(name, size, radius, at=(0, 0, 0), material='white', rotation=(0, 0, 0)):
    """A flat panel (x by z, y thick) with rounded corners: signs, doors, seats."""
    bm = bmesh.new()
    w, t, h = size
    r = min(radius, w / 2 - 0.001, h / 2 - 0.001)
    outline = []
    for cx, cz, start in ((w / 2 - r, h / 2 - r, 0), (-w / 2 + r, h / 2 - r, 90),
                          (-w / 2 + r, -h / 2 + r, 180), (w / 2 - r, -h / 2 + r, 270)):
        for k in range(5):
            a = math.radians(start + k * 22.5)
            outline.append((cx + r * math.cos(a), cz + r * math.sin(a)))
    front = [bm.verts.new((x, -t / 2, z)) for x, z in outline]
    back = [bm.verts.new((x, t / 2, z)) for x, z in outline]
    bm.faces.new(list(reversed(front)))
    bm.faces.new(back)
    n = len(outline)
    for i in range(n):
        j = (i + 1) % n
        bm.faces.new((front[i], front[j], back[j], back[i]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    _place(bm, at, rotation)
    return _object(name, bm, material, smooth_angle=30)


def lathe(name, profile, at=(0, 0, 0), material='white', segments=16, rotation=(0, 0, 0), smooth_angle=50):
    """Spins a profile of (radius, height) points about +Z: bottles, pots, lamp posts, wheels."""
    bm = bmesh.new()
    rings = []
    for r, z in profile:
        ring = []
        for s in range(segments):
            a = 2 * math.pi * s / segments
            ring.append(bm.verts.new((r * math.cos(a), r * math.sin(a), z)))
        rings.append(ring)
    for a, b in zip(rings, rings[1:]):
        for s in range(segments):
            t = (s + 1) % segments
            bm.faces.new((a[s], a[t], b[t], b[s]))
    if profile[0][0] > 1e-4:
        bm.faces.new(list(reversed(rings[0])))
    if profile[-1][0] > 1e-4:
        bm.faces.new(rings[-1])
    bmesh.ops.remove_doubles(bm, verts=bm.verts, dist=1e-5)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    _place(bm, at, rotation)
    return _object(name, bm, material, smooth_angle)


def cylinder(name, radius, height, at=(0, 0, 0), material='white', segments=16, rotation=(0, 0, 0), bevel=BEVEL):
    """An upright cylinder standing on `at`, its rims rounded."""
    b = min(bevel, radius * 0.4, height * 0.4)
    profile = [(0, 0), (radius - b, 0), (radius, b), (radius, height - b), (radius - b, height), (0, height)]
    return lathe(name, profile, at, material, segments, rotation, smooth_angle=40)


def sphere(name, radius, at=(0, 0, 0), material='white', scale=(1, 1, 1), segments=16, rings=10):
    """A UV sphere, optionally squashed: heads, crowns, fruit."""
    profile = []
    for k in range(rings + 1):
        a = math.pi * k / rings
        profile.append((radius * math.sin(a), -radius * math.cos(a)))
    obj = lathe(name, profile, (0, 0, 0), material, segments, smooth_angle=80)
    obj.data.transform(Matrix.Diagonal(Vector(scale)).to_4x4())
    obj.data.transform(Matrix.Translation(Vector(at)))
    return obj


def capsule(name, radius, start, end, material='white', segments=12):
    """A capsule between two points: limbs, poles, hedges' ends."""
    a, b = Vector(start), Vector(end)
    length = (b - a).length
    profile = []
    for k in range(5):
        t = math.pi / 2 * k / 4
        profile.append((radius * math.sin(t), -radius * math.cos(t)))
    for k in range(5):
        t = math.pi / 2 * k / 4
        profile.append((radius * math.cos(t), length + radius * math.sin(t)))
    obj = lathe(name, profile, (0, 0, 0), material, segments, smooth_angle=80)
    direction = (b - a).normalized() if length > 1e-6 else Vector((0, 0, 1))
    rot = Vector((0, 0, 1)).rotation_difference(direction).to_matrix().to_4x4()
    obj.data.transform(Matrix.Translation(a) @ rot)
    return obj


def sweep(name, path, section, material='white', closed=False, smooth_angle=50):
    """Extrudes a 2D section (x, y points, counter-clockwise) along a path of
    3D points: rails, handles, arches, hose."""
    bm = bmesh.new()
    pts = [Vector(p) for p in path]
    loops = []
    for i, p in enumerate(pts):
        ahead = pts[min(i + 1, len(pts) - 1)] - pts[max(i - 1, 0)]
        tangent = ahead.normalized()
        side = tangent.cross(Vector((0, 0, 1)))
        if side.length < 1e-4:
            side = tangent.cross(Vector((1, 0, 0)))
        side.normalize()
        up = side.cross(tangent).normalized()
        loops.append([bm.verts.new(p + side * x + up * y) for x, y in section])
    n = len(section)
    for a, b in zip(loops, loops[1:]):
        for s in range(n):
            t = (s + 1) % n
            bm.faces.new((a[s], a[t], b[t], b[s]))
    if not closed:
        bm.faces.new(list(reversed(loops[0])))
        bm.faces.new(loops[-1])
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return _object(name, bm, material, smooth_angle)


def circle_section(radius, segments=8):
    return [(radius * math.cos(2 * math.pi * k / segments), radius * math.sin(2 * math.pi * k / segments))
            for k in range(segments)]


def prism(name, outline, depth, at=(0, 0, 0), material='white', axis='Y', rotation=(0, 0, 0)):
    """Extrudes a flat outline (points in the plane across `axis`) by `depth`:
    roofs, gables, wedges."""
    bm = bmesh.new()

    def point(u, v, w):
        return {'Y': (u, w, v), 'X': (w, u, v), 'Z': (u, v, w)}[axis]

    front = [bm.verts.new(point(u, v, -depth / 2)) for u, v in outline]
    back = [bm.verts.new(point(u, v, depth / 2)) for u, v in outline]
    bm.faces.new(front)
    bm.faces.new(list(reversed(back)))
    n = len(outline)
    for i in range(n):
        j = (i + 1) % n
        bm.faces.new((front[i], back[i], back[j], front[j]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    _place(bm, at, rotation)
    return _object(name, bm, material, smooth_angle=20)


def join(name, parts):
    """Joins parts into one mesh object (their materials kept per face)."""
    parts = [p for p in parts if p is not None]
    if len(parts) == 1:
        parts[0].name = name
        parts[0].data.name = name
        return parts[0]
    bpy.ops.object.select_all(action='DESELECT')
    for p in parts:
        p.select_set(True)
    bpy.context.view_layer.objects.active = parts[0]
    bpy.ops.object.join()
    obj = bpy.context.view_layer.objects.active
    obj.name = name
    obj.data.name = name
    return obj


def group(name, children=(), at=(0, 0, 0), rotation=(0, 0, 0)):
    """An empty node holding children: a model's root or a movable part."""
    obj = bpy.data.objects.new(name, None)
    bpy.context.scene.collection.objects.link(obj)
    obj.location = at
    obj.rotation_euler = [math.radians(a) for a in rotation]
    for c in children:
        parent(c, obj)
    return obj


def parent(child, node, at=None):
    """Puts `child` under `node`, keeping where it is in the world unless `at`
    (a position relative to the node) is given."""
    child.parent = node
    if at is not None:
        child.location = at
    else:
        child.matrix_parent_inverse = node.matrix_world.inverted()
    return child


def recentre(obj, origin):
    """Moves a part's origin to `origin` (world) without moving its mesh, so
    the node turns about that point (a wheel's hub, a door's hinge)."""
    obj.data.transform(Matrix.Translation(-Vector(origin)))
    obj.location = origin
    return obj


FONT = os.path.join(os.path.dirname(__file__), '..', '..', '..', 'assets', 'fonts', 'Comfortaa-Bold.ttf')


def lettering(name, text, height, at=(0, 0, 0), material='white', depth=0.03, rotation=(90, 0, 0)):
    """Raised letters `height` tall in the game's own rounded typeface, centred
    on `at`; by default standing upright and reading from -Y, as on a sign."""
    curve = bpy.data.curves.new(name, type='FONT')
    curve.body = text
    curve.font = bpy.data.fonts.load(os.path.normpath(FONT), check_existing=True)
    curve.size = height / 0.72  # a capital of Comfortaa is about 0.72 of its size
    curve.extrude = depth / 2
    curve.align_x = 'CENTER'
    curve.align_y = 'CENTER'
    curve.resolution_u = 2
    temp = bpy.data.objects.new(name, curve)
    bpy.context.scene.collection.objects.link(temp)
    mesh = bpy.data.meshes.new_from_object(temp.evaluated_get(bpy.context.evaluated_depsgraph_get()))
    bpy.data.objects.remove(temp)
    bm = bmesh.new()
    bm.from_mesh(mesh)
    bpy.data.meshes.remove(mesh)
    bmesh.ops.remove_doubles(bm, verts=bm.verts, dist=0.0005)
    # The font's caps come out facing inwards: turn every face outwards, so the
    # letters take the light as the board behind them does.
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    _place(bm, at, rotation)
    return _object(name, bm, material, smooth_angle=30)
