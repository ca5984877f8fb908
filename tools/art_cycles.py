"""Run cycles: legs and arms as smooth periodic curves sampled into keys."""

import math

from art_rig import P


def _bump(p, centre, width):
    d = (p - centre + 0.5) % 1.0 - 0.5
    return math.exp(-(d / width) ** 2)


def leg_at(p, swing, knee_max, stance_knee=28.0, bias=8.0):
    """Thigh and shin angles (from down towards the front) at cycle phase p.

    p = 0 is the foot's contact in front of the body; the thigh swings back through
    the stance and forward again; the knee folds most while the leg swings through."""
    thigh = bias + swing * math.cos(2 * math.pi * p)
    knee = 8.0 + stance_knee * _bump(p, 0.16, 0.1) + knee_max * _bump(p, 0.6, 0.17)
    shin = thigh - knee
    foot = 90.0 + 12.0 * _bump(p, 0.0, 0.08) - 45.0 * _bump(p, 0.5, 0.14)
    return thigh, shin, foot


def run_keys(base, period, swing, knee_max, arm_swing, lean, flight=0.0, samples=12,
             arm_bend=85.0, stance_knee=28.0, arms_fixed=None):
    """Keys of one loop of a run: the near leg leads, the far leg half a cycle behind,
    each arm swinging against its leg."""
    keys = []
    for i in range(samples + 1):
        p = (i % samples) / samples
        tf, sf, ff = leg_at(p, swing, knee_max, stance_knee)
        tb, sb, fb = leg_at((p + 0.5) % 1.0, swing, knee_max, stance_knee)
        # an arm is forward while the opposite leg is
        ua_f = 12.0 + arm_swing * math.cos(2 * math.pi * (p + 0.5 - 0.06))
        ua_b = 12.0 + arm_swing * math.cos(2 * math.pi * (p - 0.06))
        bend_f = arm_bend + 20.0 * max(0.0, math.cos(2 * math.pi * (p + 0.5)))
        bend_b = arm_bend + 20.0 * max(0.0, math.cos(2 * math.pi * p))
        if arms_fixed:
            # arms held back (the ninja's run): only a small sway
            (fu, fl), (bu, bl) = arms_fixed
            sway = arm_swing * math.cos(2 * math.pi * p)
            af, ab = ("a", fu + sway, fl + sway), ("a", bu - sway, bl - sway)
        else:
            af, ab = ("a", ua_f, ua_f + bend_f), ("a", ua_b, ua_b + bend_b)
        air = flight * (_bump(p, 0.36, 0.08) + _bump(p, 0.86, 0.08))
        bob = 1.5 * math.cos(4 * math.pi * (p - 0.1))
        pose = P(base, lf=("a", tf, sf), lb=("a", tb, sb), ff=ff, fb=fb,
                 af=af, ab=ab,
                 lean=lean + bob, lift=air, ground="feet", x=base.get("x", 0.0))
        keys.append((period * i / samples, pose, None))
    return keys
