"""The READY / GO! banner of a level start, drawn in the interface layer.

Sizes are in units at about 40 canvas pixels per unit: the words stand about 120 and
145 pixels tall on a 1280x720 canvas, over a dark ribbon that unrolls first."""

from art_rig import EASE, EASE_IN, EASE_OUT, Rig, polygon, text

POP = [0.2, 1.6, 0.45, 1.0]   # overshooting pop-in


def build_banner():
    rig = Rig("ReadyBanner")
    rig.bone("root", None)
    rig.bone("band", "root")
    rig.bone("ready", "root")
    rig.bone("go", "root", rotation=0.0)
    rig.slot("band", "band", "band")
    rig.slot("ready", "ready", "READY")
    rig.slot("go", "go", None)
    rig.attach("default", "band", "band", polygon(
        [(-15.0, -1.5), (15.0, -1.9), (15.6, 1.6), (-14.4, 1.9)], "#140c26d8"))
    rig.attach("default", "ready", "READY", text("READY", 3.0, "#ffd23f", "#2a1200", 0.16))
    rig.attach("default", "go", "GO!", text("GO!", 3.6, "#7dff6b", "#0c2a06", 0.18))

    def scale(*keys):
        out = []
        for t, s, curve in keys:
            k = {"time": t, "x": s if isinstance(s, (int, float)) else s[0],
                 "y": s if isinstance(s, (int, float)) else s[1]}
            if curve:
                k["curve"] = curve
            out.append(k)
        return out

    anim = {
        "duration": 1.6,
        "bones": {
            "band": {"scale": scale((0.0, (0.0, 1.0), EASE_OUT), (0.14, 1.0, None),
                                    (1.42, 1.0, EASE_IN), (1.6, (1.0, 0.0), None))},
            "ready": {
                "scale": scale((0.0, 0.0, POP), (0.16, 1.0, None), (0.62, 1.06, EASE_IN),
                               (0.8, 0.0, None)),
                "rotate": [{"time": 0.0, "value": -8, "curve": EASE_OUT},
                           {"time": 0.2, "value": 0}],
            },
            "go": {
                "scale": scale((0.0, 0.0, None), (0.8, 0.0, POP), (0.96, 1.0, None),
                               (1.36, 1.1, EASE_IN), (1.6, 0.0, None)),
                "rotate": [{"time": 0.8, "value": 10, "curve": EASE_OUT},
                           {"time": 1.0, "value": -3, "curve": EASE}, {"time": 1.3, "value": 0}],
            },
        },
        "slots": {
            "ready": {"attachment": [{"time": 0.0, "name": "READY"}, {"time": 0.8, "name": None}]},
            "go": {"attachment": [{"time": 0.0, "name": None}, {"time": 0.8, "name": "GO!"}]},
        },
    }
    rig.add_animation("ready", anim)
    return rig
