"""The house palette: warm, slightly desaturated colours, one material per
name, shared by every model so the whole town reads as one picture book.

A material named "Paint" (cars) or "Shirt" (people) is white in the file:
the game multiplies it by the paint or outfit colour it chooses.
"""
import bpy

COLOURS = {
    'white': (0.95, 0.94, 0.90),
    'cream': (0.96, 0.90, 0.76),
    'salmon': (0.86, 0.55, 0.45),
    'brick': (0.72, 0.38, 0.30),
    'palegreen': (0.66, 0.80, 0.62),
    'skyblue': (0.60, 0.76, 0.88),
    'terracotta': (0.74, 0.36, 0.24),
    'slate': (0.38, 0.42, 0.48),
    'road': (0.42, 0.40, 0.38),
    'kerb': (0.70, 0.68, 0.64),
    'marking': (0.96, 0.96, 0.92),
    'grass': (0.42, 0.66, 0.30),
    'grassdark': (0.30, 0.52, 0.24),
    'leaf': (0.33, 0.60, 0.28),
    'leafdark': (0.24, 0.47, 0.22),
    'hedge': (0.26, 0.50, 0.24),
    'bark': (0.45, 0.31, 0.20),
    'wood': (0.72, 0.52, 0.32),
    'wooddark': (0.48, 0.32, 0.20),
    'woodpale': (0.86, 0.72, 0.52),
    'metal': (0.62, 0.64, 0.66),
    'metaldark': (0.25, 0.26, 0.28),
    'black': (0.08, 0.08, 0.09),
    'tyre': (0.12, 0.12, 0.13),
    'glass': (0.55, 0.72, 0.82),
    'clearglass': (0.62, 0.78, 0.88),
    'lamp': (1.00, 0.92, 0.62),
    'rearlamp': (0.90, 0.18, 0.14),
    'red': (0.82, 0.24, 0.22),
    'orange': (0.92, 0.56, 0.22),
    'yellow': (0.96, 0.82, 0.30),
    'green': (0.36, 0.64, 0.34),
    'blue': (0.28, 0.48, 0.78),
    'navy': (0.18, 0.24, 0.42),
    'purple': (0.56, 0.38, 0.66),
    'pink': (0.92, 0.60, 0.66),
    'teal': (0.26, 0.62, 0.62),
    'brown': (0.46, 0.30, 0.18),
    'fabric': (0.52, 0.60, 0.72),
    'fabricred': (0.72, 0.34, 0.32),
    'tile': (0.90, 0.92, 0.92),
    'porcelain': (0.97, 0.97, 0.96),
    'screen': (0.10, 0.12, 0.16),
    'board': (0.20, 0.34, 0.28),
    'railing': (0.22, 0.34, 0.27),
    'chalk': (0.92, 0.92, 0.88),
    'paper': (0.98, 0.97, 0.93),
    'dough': (0.94, 0.82, 0.56),
    'tomato': (0.84, 0.22, 0.16),
    'cheese': (0.98, 0.86, 0.46),
    'fire': (1.00, 0.52, 0.16),
    'apple': (0.82, 0.18, 0.16),
    'banana': (0.98, 0.86, 0.30),
    'grape': (0.46, 0.24, 0.52),
    'pear': (0.70, 0.80, 0.30),
    'carrot': (0.94, 0.50, 0.16),
    'water': (0.40, 0.62, 0.80),
    'stone': (0.66, 0.64, 0.60),
    'sand': (0.88, 0.80, 0.62),
    'lilypad': (0.26, 0.46, 0.22),
    'pond': (0.20, 0.40, 0.60),
    'checkred': (0.66, 0.10, 0.10),
    'pondstone': (0.50, 0.48, 0.45),
    'curtain': (0.60, 0.14, 0.17),
    'curtaindark': (0.46, 0.10, 0.13),
    'beacon': (1.00, 0.85, 0.25),
    # People
    'skin1': (0.95, 0.78, 0.64),
    'skin2': (0.84, 0.62, 0.46),
    'skin3': (0.58, 0.40, 0.28),
    'hairbrown': (0.30, 0.19, 0.11),
    'hairblack': (0.10, 0.09, 0.09),
    'hairblond': (0.86, 0.70, 0.40),
    'hairred': (0.62, 0.28, 0.14),
    'hairgrey': (0.66, 0.66, 0.64),
    'eye': (0.06, 0.06, 0.08),
    'mouth': (0.55, 0.20, 0.20),
    'blush': (0.94, 0.58, 0.56),
    'Paint': (1.0, 1.0, 1.0),
    'Shirt': (1.0, 1.0, 1.0),
}

# See-through materials and how much of their colour covers what is behind
# them; the game draws them last, blended, so a car's driver shows through.
OPACITY = {
    'clearglass': 0.3,
    'beacon': 0.35,
}

_cache = {}


def colour(name):
    return COLOURS[name]


def material(name):
    """The palette material `name`, made once per file."""
    if name in _cache and _cache[name].name in bpy.data.materials:
        return _cache[name]
    r, g, b = COLOURS[name]
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    bsdf = mat.node_tree.nodes.get('Principled BSDF')
    bsdf.inputs['Base Color'].default_value = (r, g, b, 1.0)
    bsdf.inputs['Roughness'].default_value = 0.8
    bsdf.inputs['Specular'].default_value = 0.2
    mat.diffuse_color = (r, g, b, 1.0)
    if name in OPACITY:
        bsdf.inputs['Alpha'].default_value = OPACITY[name]
        mat.blend_method = 'BLEND'
    _cache[name] = mat
    return mat


def reset():
    _cache.clear()
