"""The person clips, keyed on the shared armature.

Names and lengths are those of assets/anim/person.anim.json (the game plays
a state's clip over its normalized time, so a length here only sets where
the keys fall). A walk carries its figure 1.4 m per second and takes two
0.7 m steps a cycle, a run 4 m a second, so the feet do not slide at the
speeds the animator's rootSpeed gives.

A pose is written in degrees: swings forward, knees and elbows as bends,
arms' spread away from the body, lean forward, roll and turn towards the
right; lift and fwd in metres of a 1.8 m person.
"""
import math

from mathutils import Euler, Quaternion

FPS = 30
R = math.radians


class Pose:
    FIELDS = ('hipL', 'hipR', 'kneeL', 'kneeR', 'shL', 'shR', 'spreadL', 'spreadR', 'elbowL', 'elbowR',
              'lean', 'roll', 'turn', 'head', 'headTurn', 'lift', 'fwd', 'twistL', 'twistR')

    def __init__(self, **kw):
        for f in self.FIELDS:
            setattr(self, f, kw.pop(f, 0.0))
        if kw:
            raise ValueError('unknown pose fields %s' % list(kw))

    def but(self, **kw):
        d = {f: getattr(self, f) for f in self.FIELDS}
        d.update(kw)
        return Pose(**d)

    def mirrored(self):
        d = {f: getattr(self, f) for f in self.FIELDS}
        for a, b in (('hipL', 'hipR'), ('kneeL', 'kneeR'), ('shL', 'shR'), ('spreadL', 'spreadR'),
                     ('elbowL', 'elbowR'), ('twistL', 'twistR')):
            d[a], d[b] = d[b], d[a]
        d['roll'], d['turn'], d['headTurn'] = -d['roll'], -d['turn'], -d['headTurn']
        return Pose(**d)

    def rotations(self):
        """Each bone's rotation in armature axes (Blender: model faces -Y, its left is +X)."""
        def x(a):
            return Quaternion((1, 0, 0), R(a))

        def y(a):
            return Quaternion((0, 1, 0), R(a))

        def z(a):
            return Quaternion((0, 0, 1), R(a))

        return {
            'Hips': z(-self.turn) @ y(-self.roll) @ x(self.lean * 0.3),
            'Spine': x(self.lean * 0.7),
            'Head': x(self.head) @ z(-self.headTurn),
            'LegUpper.L': x(-self.hipL),
            'LegUpper.R': x(-self.hipR),
            'LegLower.L': x(self.kneeL),
            'LegLower.R': x(self.kneeR),
            'ArmUpper.L': y(-self.spreadL) @ x(-self.shL) @ z(self.twistL),
            'ArmUpper.R': y(self.spreadR) @ x(-self.shR) @ z(-self.twistR),
            'ArmLower.L': x(-self.elbowL),
            'ArmLower.R': x(-self.elbowR),
        }

    def offset(self):
        return (0.0, -self.fwd, self.lift)


class Clip:
    def __init__(self, name, length, keys, loop=False):
        self.name, self.length, self.loop = name, length, loop
        self._keys = keys  # (fraction of the length, pose)

    def keys(self):
        out = [(f * self.length, p) for f, p in self._keys]
        if self.loop:
            out.append((self.length, self._keys[0][1]))
        return out


STAND = Pose(spreadL=5, spreadR=5, elbowL=8, elbowR=8)


def gait(name, length, hip, knee_back, knee_pass, arm, elbow, lean=0.0, bob=0.03, base=STAND, arms=True,
         backwards=False):
    """A two-step cycle: contact (left forward), passing, contact (right forward), passing;
    backwards plays the same steps in the other order (a walk back)."""
    contact = base.but(hipL=hip, hipR=-hip, kneeL=4, kneeR=knee_back, lean=lean, lift=0)
    if arms:
        contact = contact.but(shL=-arm, shR=arm, elbowL=elbow, elbowR=elbow)
    passing = base.but(hipL=-hip * 0.2, hipR=hip * 0.4, kneeL=8, kneeR=knee_pass, lean=lean, lift=bob)
    if arms:
        passing = passing.but(shL=0, shR=0, elbowL=elbow, elbowR=elbow)
    second = passing.mirrored()
    if backwards:
        passing, second = second, passing
    return Clip(name, length, [(0, contact), (0.25, passing), (0.5, contact.mirrored()), (0.75, second)], loop=True)


TRAY = STAND.but(shL=55, shR=55, elbowL=35, elbowR=35, spreadL=8, spreadR=8)
SEATED = STAND.but(hipL=88, hipR=88, kneeL=88, kneeR=88, lift=-0.4, fwd=-0.05, shL=25, shR=25, elbowL=45, elbowR=45)
CROUCH = STAND.but(hipL=50, hipR=50, kneeL=90, kneeR=90, lean=25, lift=-0.22, shL=-25, shR=-25, elbowL=20, elbowR=20)


def dance(name, length, poses):
    step = 1.0 / len(poses)
    return Clip(name, length, [(i * step, p) for i, p in enumerate(poses)] + [(1.0, poses[0])])


ARMS_UP = STAND.but(spreadL=150, spreadR=150, elbowL=10, elbowR=10)

CLIPS = [
    Clip('idle', 2.0, [(0, STAND), (0.5, STAND.but(lift=-0.008, spreadL=7, spreadR=7, head=3))], loop=True),
    gait('walk', 1.0, hip=24, knee_back=14, knee_pass=38, arm=18, elbow=14),
    gait('run', 0.7, hip=40, knee_back=25, knee_pass=95, arm=45, elbow=80, lean=12, bob=0.07),
    gait('run_fwd', 0.7, hip=40, knee_back=25, knee_pass=95, arm=45, elbow=80, lean=12, bob=0.07),
    gait('back', 1.1, hip=16, knee_back=10, knee_pass=30, arm=12, elbow=12, backwards=True),
    Clip('sit', 1.5, [(0, STAND), (0.5, CROUCH.but(lift=-0.3)), (1.0, SEATED)]),
    Clip('tray_idle', 2.0, [(0, TRAY), (0.5, TRAY.but(lift=-0.008))], loop=True),
    gait('tray_walk', 1.0, hip=20, knee_back=12, knee_pass=34, arm=0, elbow=0, base=TRAY, arms=False),
    Clip('kick', 1.2, [(0, STAND), (0.25, STAND.but(hipR=-35, kneeR=60, shL=30, shR=-20, lean=-5)),
                       (0.45, STAND.but(hipR=75, kneeR=5, shL=-30, shR=35, lean=-10, spreadL=25)),
                       (0.7, STAND.but(hipR=20, kneeR=20)), (1.0, STAND)]),
    Clip('KeeperTake', 1.5, [(0, STAND.but(hipL=15, hipR=15, kneeL=30, kneeR=30, lift=-0.1, shL=30, shR=30, spreadL=30,
                                            spreadR=30)),
                             (0.3, ARMS_UP.but(roll=55, lift=0.25, hipL=10, spreadL=40, spreadR=160)),
                             (0.6, ARMS_UP.but(roll=70, lift=-0.3, shL=60, shR=60, spreadL=20, spreadR=20, elbowL=60,
                                               elbowR=60)),
                             (1.0, STAND.but(shL=60, shR=60, elbowL=70, elbowR=70))]),
    Clip('jump', 1.0, [(0, STAND), (0.2, CROUCH), (0.45, ARMS_UP.but(lift=0.45, hipL=10, hipR=-10, kneeL=30, kneeR=40)),
                       (0.75, CROUCH.but(lift=-0.12)), (1.0, STAND)]),
    Clip('jump_start', 0.8, [(0, STAND), (1.0, CROUCH.but(lift=-0.12, lean=30, shL=-40, shR=-40))]),
    Clip('die', 2.0, [(0, STAND), (0.4, STAND.but(lean=-30, kneeL=40, kneeR=40, lift=-0.3, spreadL=60, spreadR=60)),
                      (1.0, STAND.but(lean=-85, hipL=85, hipR=80, lift=-0.72, spreadL=80, spreadR=70))]),
    Clip('attack', 1.0, [(0, STAND), (0.3, STAND.but(shR=-40, elbowR=90, turn=-20)),
                         (0.5, STAND.but(shR=90, elbowR=0, turn=25, lean=10)), (1.0, STAND)]),
    dance('dance1', 2.4, [STAND.but(spreadL=140, spreadR=40, roll=-10, hipR=10),
                          STAND.but(spreadL=40, spreadR=140, roll=10, hipL=10)] * 2),
    dance('dance2', 2.0, [STAND.but(turn=-35, shL=60, shR=-30, elbowL=90, elbowR=90, kneeL=25, kneeR=25, lift=-0.05),
                          STAND.but(turn=35, shL=-30, shR=60, elbowL=90, elbowR=90, kneeL=25, kneeR=25, lift=-0.05)] * 2),
    dance('dance3', 2.6, [CROUCH.but(lean=5, shL=40, shR=40, elbowL=60, elbowR=60),
                          ARMS_UP.but(lift=0.35), CROUCH.but(lean=5, shL=40, shR=40), STAND.but(spreadL=90, spreadR=90)]),
    dance('dance4', 2.2, [STAND.but(roll=14, spreadL=60, spreadR=60, elbowL=80, elbowR=80, hipL=-15, kneeL=30),
                          STAND.but(roll=-14, spreadL=60, spreadR=60, elbowL=80, elbowR=80, hipR=-15, kneeR=30)] * 2),
    dance('dance5', 3.0, [STAND.but(turn=0, spreadL=90, spreadR=90), STAND.but(turn=90, spreadL=100, spreadR=100),
                          STAND.but(turn=180, spreadL=90, spreadR=90), STAND.but(turn=270, spreadL=100, spreadR=100)]),
    # Further moves for the activities' own steps.
    Clip('wave', 1.2, [(0, STAND.but(spreadR=150, elbowR=20, headTurn=-5)),
                       (0.5, STAND.but(spreadR=130, elbowR=50, headTurn=-5))], loop=True),
    Clip('talk', 2.0, [(0, STAND.but(shL=25, shR=20, elbowL=60, elbowR=55, head=-3)),
                       (0.33, STAND.but(shL=35, shR=10, elbowL=80, elbowR=40, spreadL=20, head=2, headTurn=6)),
                       (0.66, STAND.but(shL=15, shR=35, elbowL=50, elbowR=85, spreadR=20, headTurn=-6))], loop=True),
    Clip('typing', 1.0, [(0, SEATED.but(shL=40, shR=40, elbowL=60, elbowR=55, head=12)),
                         (0.5, SEATED.but(shL=42, shR=38, elbowL=55, elbowR=60, head=12))], loop=True),
    Clip('wash', 1.0, [(0, STAND.but(shL=45, shR=45, elbowL=45, elbowR=45, spreadL=-8, spreadR=-4, head=15)),
                       (0.5, STAND.but(shL=45, shR=45, elbowL=45, elbowR=45, spreadL=-4, spreadR=-8, head=15))],
         loop=True),
    Clip('serve', 1.2, [(0, TRAY), (0.5, TRAY.but(shL=75, shR=75, elbowL=10, elbowR=10, lean=15)), (1.0, STAND)]),
    Clip('drive', 2.0, [(0, SEATED.but(shL=70, shR=70, elbowL=30, elbowR=30)),
                        (0.5, SEATED.but(shL=75, shR=65, elbowL=30, elbowR=30, headTurn=5))], loop=True),
]
