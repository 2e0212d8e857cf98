"""Writing models: an empty scene per model, and glTF binary export."""
import os

import bpy

from . import palette

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..', '..'))
# HS_MODELS_DIR writes elsewhere (to look at models before replacing the committed ones).
MODELS = os.environ.get('HS_MODELS_DIR') or os.path.join(ROOT, 'assets', 'models')


def new_scene():
    """Starts a model from an empty file."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    palette.reset()
    bpy.context.scene.render.fps = 30


def write(relative, animations=False):
    """Exports the whole scene to assets/models/<relative> (.glb, +Y up)."""
    path = os.path.join(MODELS, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bpy.ops.export_scene.gltf(
        filepath=path, export_format='GLB', export_yup=True, export_apply=True,
        export_texcoords=True, export_normals=True, export_colors=True, export_materials='EXPORT',
        export_cameras=False, export_lights=False, export_extras=False,
        export_animations=animations, export_nla_strips=True, export_force_sampling=False,
        export_frame_range=False, export_def_bones=True, export_skins=True, export_morph=False,
        export_optimize_animation_size=True, export_reset_pose_bones=True)
    print('wrote', relative, os.path.getsize(path), 'bytes')
