"""Hearthside's model builders, run inside Blender (tools/art/build)."""
