"""A character figure on a rig: body, skin, extra parts and extra bones."""

from art_body import dress, layout_slots, put
from art_rig import Humanoid, Rig, strip_private


class Figure:
    """A rig with a humanoid body and helpers to add its animations."""

    def __init__(self, name, build, palette, extras=(), extra_bones=(), belly=None, brow=False,
                 weapon=None, cape=False, hands="hand"):
        self.rig = Rig(name)
        self.hum = Humanoid(self.rig, build, weapon_len=weapon["len"] if weapon else (0.2, 0.0),
                            extra_bones=("cape",) if cape else ())
        for bone in extra_bones:
            self.rig.bone(*bone)
        slot_extras = [(n, b, w, o) for n, b, w, o, _ in extras]
        if belly:
            slot_extras.append(("belly", "spine", "body", True))
            self.hum.blobs.append(("spine", belly[0] * build.k, belly[1] * build.k,
                                   belly[2] * build.k))
        layout_slots(self.rig, slot_extras)
        self.pal = palette
        dress(self.rig, self.hum, "default", palette, belly=belly, brow=brow)
        for n, b, w, o, att in extras:
            if att is not None:
                put(self.rig, "default", n, n, att, palette.outline if o else None,
                    build.outline)
        self.weapon = weapon
        if weapon:
            for slot, (att_name, att, ol, width) in weapon["parts"].items():
                put(self.rig, "default", slot, att_name, att, ol if width > 0 else None, width)
        for s in self.rig.slots:
            base = s["name"][:-3] if s["name"].endswith("_ol") else s["name"]
            if base in ("hand_f", "hand_b"):
                s["attachment"] = hands
            if base.startswith("weapon"):
                part = (weapon or {}).get("parts", {}).get(base)
                s["attachment"] = part[0] if part else None
                if s["name"].endswith("_ol") and part and part[3] <= 0:
                    s["attachment"] = None

    def anim(self, name, keys, events=(), slot_keys=None, extra_tracks=None):
        wl = self.weapon["len"] if self.weapon else None
        a = self.hum.key_animation(keys, events, slot_keys=slot_keys, weapon_len=wl,
                                   extra_tracks=extra_tracks)
        self.rig.add_animation(name, strip_private(a))
        return a
