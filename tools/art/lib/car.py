"""The car builder: a chunky body in the "Paint" material (the game gives it
the colour the player picks), glass, bumpers and lights, and four wheel
nodes turning about their hubs: WheelFrontLeft, WheelFrontRight,
WheelRearLeft, WheelRearRight (the car's own left, +X in Blender). The car
faces -Y in Blender (+Z in the file), its wheels on the ground at z = 0."""
from . import shapes as s


def wheel(name, radius, width, at):
    tyre = s.lathe(name, [(radius * 0.55, -width / 2), (radius * 0.92, -width / 2), (radius, -width * 0.3),
                          (radius, width * 0.3), (radius * 0.92, width / 2), (radius * 0.55, width / 2)],
                   material='tyre', segments=18, rotation=(0, 90, 0), smooth_angle=35)
    hub = s.lathe('hub', [(0.0, -width * 0.52), (radius * 0.56, -width * 0.52), (radius * 0.56, width * 0.52),
                          (0.0, width * 0.52)], material='metal', segments=12, rotation=(0, 90, 0))
    spokes = [s.box('spoke', (width * 1.08, radius * 0.9, radius * 0.14), (0, 0, 0), 'metaldark', bevel=0.01,
                    rotation=(a, 0, 0)) for a in (0, 60, 120)]
    w = s.join(name, [tyre, hub] + spokes)
    w.location = at
    return w


def build(name, length, width, body_height, cabin, wheel_radius=0.32, wheelbase=2.4, track=1.6, bed=False,
          open_top=False, ride=0.18):
    """`cabin` is (front z-offset from the body's front, back offset from its back, height)."""
    parts = []
    bottom = ride
    top = bottom + body_height
    half = length / 2
    parts.append(s.box('body', (width, length, body_height), (0, 0, (bottom + top) / 2), 'Paint', bevel=0.09))
    # Wheel arches as dark rounded cut-outs over the wheels.
    for y in (-wheelbase / 2, wheelbase / 2):
        for x in (-1, 1):
            parts.append(s.cylinder('arch', wheel_radius * 1.12, 0.04, (x * (width / 2 - 0.015), y, wheel_radius),
                                    'metaldark', segments=18, rotation=(0, 90 * x, 0)))
    # Bumpers, lights and plates.
    for sign in (-1, 1):
        y = sign * (half + 0.02)
        parts.append(s.box('bumper', (width * 0.98, 0.16, 0.16), (0, y, bottom + 0.08), 'metaldark', bevel=0.06))
        lamp = 'lamp' if sign < 0 else 'rearlamp'
        for x in (-1, 1):
            parts.append(s.box('light', (0.26, 0.06, 0.12), (x * width * 0.36, sign * (half - 0.005), top - 0.14),
                               lamp, bevel=0.04))
        parts.append(s.box('plate', (0.42, 0.03, 0.11), (0, y - sign * 0.06, bottom + 0.24), 'white', bevel=0.01))
    front, back, height = cabin
    c_front, c_back = -half + front, half - back
    roof = top + height
    if open_top:
        # A roadster's raked windscreen and two seat backs.
        parts.append(s.prism('windscreen', [(c_front, top), (c_front + 0.08, top), (c_front + 0.36, roof),
                                             (c_front + 0.3, roof)], width * 0.86, axis='X', material='clearglass'))
        for x in (-1, 1):
            parts.append(s.box('seat', (width * 0.34, 0.16, 0.5), (x * width * 0.22, c_front + 1.0, top + 0.2),
                               'fabricred', bevel=0.05))
        parts.append(s.box('dash', (width * 0.8, 0.3, 0.12), (0, c_front + 0.25, top + 0.02), 'metaldark'))
    else:
        slope = 0.45 if not bed else 0.18
        outline = [(c_front, top - 0.02), (c_back, top - 0.02), (c_back - 0.12, roof - 0.06), (c_front + slope, roof - 0.06)]
        parts.append(s.prism('cabin', outline, width * 0.9, axis='X', material='clearglass'))
        parts.append(s.box('roof', (width * 0.9, c_back - c_front - slope - 0.12, 0.08),
                           (0, (c_front + slope + c_back - 0.12) / 2, roof - 0.04), 'Paint', bevel=0.035))
        # Seen through the glass: two seat backs behind the driver's place, the dash and the wheel.
        seat_y = min(c_front + 1.25, c_back - 0.2)
        for x in (-1, 1):
            parts.append(s.box('seat', (width * 0.34, 0.16, 0.5), (x * width * 0.22, seat_y, top + 0.2),
                               'fabricred', bevel=0.05))
        parts.append(s.box('dash', (width * 0.84, 0.3, 0.14), (0, c_front + slope * 0.5 + 0.15, top + 0.04), 'metaldark'))
        parts.append(s.cylinder('steering', 0.16, 0.03, (width * 0.22, c_front + slope * 0.5 + 0.42, top + 0.22),
                                'black', segments=14, rotation=(70, 0, 0), bevel=0.01))
        # Pillars between the windows.
        for y in (c_front + slope / 2 + 0.02, (c_front + c_back) / 2 + 0.1, c_back - 0.07):
            for x in (-1, 1):
                parts.append(s.box('pillar', (0.05, 0.09, height), (x * width * 0.45, y, top + height / 2 - 0.04),
                                   'Paint', bevel=0.015))
    if bed:
        bed_front = c_back + 0.05
        for x in (-1, 1):
            parts.append(s.box('side', (0.08, half - bed_front, 0.34), (x * (width / 2 - 0.04), (bed_front + half) / 2,
                                                                        top + 0.17), 'Paint', bevel=0.03))
        parts.append(s.box('tailgate', (width, 0.08, 0.34), (0, half - 0.04, top + 0.17), 'Paint', bevel=0.03))
        parts.append(s.box('floor', (width * 0.9, half - bed_front, 0.04), ((0), (bed_front + half) / 2, top + 0.01),
                           'wooddark', bevel=0.01))
    # Door lines and handles on each side.
    for x in (-1, 1):
        parts.append(s.box('handle', (0.03, 0.16, 0.04), (x * (width / 2 + 0.005), -0.1, top - 0.12), 'metal', bevel=0.01))
        parts.append(s.box('mirror', (0.14, 0.07, 0.09), (x * (width / 2 + 0.05), c_front + 0.25, top + 0.1), 'Paint',
                           bevel=0.02))
    body = s.join('Body', parts)
    wheels = []
    for label, y in (('Front', -wheelbase / 2), ('Rear', wheelbase / 2)):
        for side, x in (('Left', 1), ('Right', -1)):
            wheels.append(wheel('Wheel%s%s' % (label, side), wheel_radius, 0.24, (x * track / 2, y, wheel_radius)))
    return s.group(name, [body] + wheels)
