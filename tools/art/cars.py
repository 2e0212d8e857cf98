"""The three cars of the shop, sized as their colliders: the family
hatchback, the pickup and the roadster. assets/models/cars/<name>.glb."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib import car, export  # noqa: E402

CARS = {
    'hatchback': dict(length=3.8, width=1.7, body_height=0.62, cabin=(1.1, 0.12, 0.62)),
    'pickup': dict(length=4.6, width=1.85, body_height=0.72, cabin=(1.15, 2.0, 0.66), bed=True, wheel_radius=0.38,
                   wheelbase=2.9, track=1.7, ride=0.24),
    'roadster': dict(length=3.9, width=1.72, body_height=0.52, cabin=(1.2, 0.8, 0.4), open_top=True, wheel_radius=0.3,
                     wheelbase=2.4, track=1.56, ride=0.14),
}

for name, shape in CARS.items():
    export.new_scene()
    car.build(name.capitalize(), **shape)
    export.write('cars/%s.glb' % name)
