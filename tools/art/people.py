"""The cast: the three selectable fathers, the family, the school's and the
town's people. One .glb per person under assets/models/people/, each an
armature node named after the person holding the skinned "Body" and every
clip. Shirts are the white "Shirt" material: the game gives each its colour
(and the fathers' outfits their pictures)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib import export, person  # noqa: E402
from lib.person import Look  # noqa: E402

CAST = {
    'father1': Look(hair='hairbrown', hair_style='short', trousers='navy', shoes='wooddark'),
    'father2': Look(skin='skin2', hair='hairblack', hair_style='spiky', trousers='brown', beard=True, build=1.08),
    'father3': Look(skin='skin3', hair='hairblack', hair_style='bald', trousers='slate', glasses=True, build=1.04,
                    shirt_sleeves='long'),
    'mother': Look(height=1.68, build=0.9, hair='hairred', hair_style='long', skirt='red', trousers='skin1',
                   shoes='red'),
    'son': Look(height=1.25, head=1.18, build=0.95, hair='hairblond', hair_style='spiky', trousers='blue',
                shoes='red'),
    'daughter': Look(height=1.2, head=1.18, build=0.9, hair='hairbrown', hair_style='ponytail', skirt='purple',
                     trousers='skin1', shoes='purple'),
    'teacher': Look(height=1.72, build=0.95, skin='skin2', hair='hairgrey', hair_style='bun', skirt='navy',
                    trousers='skin2', glasses=True, shirt_sleeves='long'),
    'chef': Look(height=1.78, build=1.15, hair='hairblack', hair_style='short', hat='chef', apron='porcelain',
                 trousers='metaldark', shoes='black'),
    'keeper': Look(height=1.82, hair='hairblond', hair_style='short', hat='cap', shirt_colour='orange',
                   trousers='black', shoes='black', shirt_sleeves='long'),
    'shopkeeper': Look(height=1.74, build=1.1, skin='skin3', hair='hairblack', hair_style='curly', apron='green',
                       trousers='brown'),
    'townsperson': Look(height=1.76, skin='skin2', hair='hairbrown', hair_style='curly', trousers='slate'),
}

for name, look in CAST.items():
    export.new_scene()
    person.build(name.capitalize(), look)
    export.write('people/%s.glb' % name, animations=True)
