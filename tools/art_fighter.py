"""The player's fighter: body, skins, the six weapons and every weapon's animations."""

from art_body import (Palette, cap, cowboy_hat, dress, headband, layout_slots, ninja_mask,
                      put, WEAPON_SLOTS)
from art_rig import Build, Humanoid, Rig, circle, polygon, stroke

WEAPON_SLOT_NAMES = [s[0] for s in WEAPON_SLOTS]

# ----------------------------------------------------------------------------- skins

SKINS = {
    "default": dict(body="#f3f7fb", back="#b4c4d2", outline="#141c26", accent="#22c7ec"),
    "red_band": dict(body="#f3f7fb", back="#b4c4d2", outline="#141c26", accent="#e8383d",
                     band="#e8383d"),
    "ninja": dict(body="#3d4676", back="#2a3054", outline="#090b16", accent="#d8343a",
                  glove="#23284a", slit="#f2c9a0", eye="#101018"),
    "gold": dict(body="#ffd23f", back="#d39e1c", outline="#3b2600", accent="#c8232c",
                 glove="#fff4d0"),
    "cowboy": dict(body="#f6ead6", back="#c8b08c", outline="#2a1a0c", accent="#d0392d",
                   hat="#91602f", hatband="#3b2412", glove="#c8894a"),
    "cap": dict(body="#a6ecff", back="#63b8d4", outline="#0b2633", accent="#ff6f3c",
                capc="#ef4136"),
    "shadow": dict(body="#26222f", back="#17141e", outline="#a07cff", accent="#a07cff",
                   glove="#3a3348", eye="#ff3d6e"),
}

# ----------------------------------------------------------------------------- weapons

# (link, tip): the weapon's reach along the grip bone, the trail's tip bone follows it
WEAPON_LEN = {"fist": (0.22, 0.0), "bat": (1.5, 0.0), "katana": (1.6, 0.0),
              "axe": (1.34, 0.0), "spear": (1.86, 0.0), "chain": (0.58, 0.76)}
# how far each weapon reaches behind the grip
WEAPON_BACK = {"fist": 0.0, "bat": 0.3, "katana": 0.42, "axe": 0.32, "spear": 1.31,
               "chain": 0.12}
WEAPON_ATTACHMENT = {"fist": "fists", "bat": "bat", "katana": "katana", "axe": "axe",
                     "spear": "spear", "chain": "nunchaku"}


def weapon_parts():
    """Every weapon's parts by slot: (attachment name, fill, outline colour, rim width).
    The main part is on the `weapon` slot."""
    ol = "#15110e"
    steel, steel_ol = "#e4ecf3", "#33414f"
    return {
        "fist": {"weapon": ("fists", stroke([(-0.36, 0), (-0.1, 0)], 0.4, "#f4f1e8"), ol, 0.07)},
        "bat": {
            "weapon_back": ("bat_grip", stroke([(-0.2, 0), (0.42, 0)], 0.13, "#34323c"), ol, 0.06),
            "weapon": ("bat", polygon([(0.36, -0.065), (1.38, -0.15), (1.5, -0.12), (1.56, 0),
                                       (1.5, 0.12), (1.38, 0.15), (0.36, 0.065)], "#d9a35e"),
                       "#3a2410", 0.07),
            "weapon_trim": ("bat_knob", circle(-0.22, 0, 0.085, "#34323c"), ol, 0.05),
        },
        "katana": {
            "weapon_back": ("katana_blade", polygon(
                [(0.16, -0.05), (0.9, -0.06), (1.4, -0.02), (1.66, 0.07), (1.36, 0.075),
                 (0.9, 0.06), (0.16, 0.055)], steel), steel_ol, 0.05),
            "weapon": ("katana", stroke([(-0.36, 0), (0.1, 0)], 0.13, "#2b2342"), ol, 0.06),
            "weapon_trim": ("katana_guard", polygon(
                [(0.09, -0.14), (0.17, -0.14), (0.17, 0.14), (0.09, 0.14)], "#e8bd45"), ol, 0.05),
        },
        "axe": {
            "weapon_back": ("axe_handle", stroke([(-0.26, 0), (1.32, 0)], 0.13, "#a86c3a"), ol, 0.06),
            "weapon": ("axe", polygon(
                [(0.98, 0.03), (1.02, 0.24), (0.92, 0.46), (1.1, 0.56), (1.3, 0.56), (1.46, 0.47),
                 (1.34, 0.24), (1.34, 0.03)], "#c9d2da"), steel_ol, 0.06),
            "weapon_trim": ("axe_spike", polygon(
                [(1.04, -0.03), (1.28, -0.03), (1.16, -0.28)], "#9aa6b2"), steel_ol, 0.05),
        },
        "spear": {
            "weapon_back": ("spear_shaft", stroke([(-1.25, 0), (1.42, 0)], 0.12, "#b8412f"), ol, 0.06),
            "weapon": ("spear", polygon([(1.36, -0.09), (1.56, -0.13), (1.9, 0), (1.56, 0.13),
                                         (1.36, 0.09)], steel), steel_ol, 0.05),
            "weapon_trim": ("spear_collar", stroke([(1.3, -0.11), (1.3, 0.11)], 0.1, "#f0c24b"),
                            ol, 0.04),
        },
        "chain": {
            "weapon_chain": ("nunchaku_chain", stroke([(-0.02, 0), (0.18, 0)], 0.05, "#b8c0c8"),
                             "#2a2f36", 0.035),
            "weapon_free": ("nunchaku_free", stroke([(0.18, 0), (0.78, 0)], 0.14, "#9e3b22"), ol, 0.06),
            "weapon": ("nunchaku", stroke([(-0.06, 0), (0.56, 0)], 0.14, "#9e3b22"), ol, 0.06),
            "weapon_trim": ("nunchaku_cap", stroke([(0.5, 0), (0.56, 0)], 0.15, "#f0c24b"), ol, 0.0),
        },
    }


def weapon_slot_keys(kind, parts):
    """Slot keys that show one weapon (and its hands) for a whole animation."""
    keys = {}
    for slot in WEAPON_SLOT_NAMES:
        att = parts[kind].get(slot)
        name = att[0] if att else None
        keys[slot] = [{"time": 0, "name": name}]
        keys[slot + "_ol"] = [{"time": 0, "name": name if att and att[3] > 0 else None}]
    hand = "glove" if kind == "fist" else "hand"
    for h in ("hand_f", "hand_b"):
        keys[h] = [{"time": 0, "name": hand}]
        keys[h + "_ol"] = [{"time": 0, "name": hand}]
    return keys


# ----------------------------------------------------------------------------- building

def build_fighter():
    rig = Rig("Fighter")
    hum = Humanoid(rig, Build(), weapon_len=(1.5, 0.0))
    hum.has_tail = True
    layout_slots(rig)
    for name, c in SKINS.items():
        pal = Palette(c["body"], c["outline"], back=c["back"], accent=c["accent"],
                      glove=c.get("glove"), eye=c.get("eye", "#1a1a22"))
        dress(rig, hum, name, pal)
        if "band" in c:
            headband(rig, name, hum, c["band"], c["outline"])
        if name == "ninja":
            ninja_mask(rig, name, hum, c["slit"])
            headband(rig, name, hum, c["accent"], c["outline"], height=1.5)
        if name == "cowboy":
            cowboy_hat(rig, name, hum, c["hat"], c["hatband"], c["outline"])
        if name == "cap":
            cap(rig, name, hum, c["capc"], c["outline"])
        if name == "shadow":
            headband(rig, name, hum, c["accent"], "#120f18")
    parts = weapon_parts()
    for kind, slots in parts.items():
        for slot, (att_name, att, ol, width) in slots.items():
            put(rig, "default", slot, att_name, att, ol if width > 0 else None, width)
    # the set-up pose shows bare fists
    for s in rig.slots:
        if s["name"] in ("hand_f", "hand_b", "hand_f_ol", "hand_b_ol"):
            s["attachment"] = "glove"
        if s["name"] in ("weapon", "weapon_ol"):
            s["attachment"] = "fists"
    import art_fighter_moves
    info = art_fighter_moves.animate(rig, hum, parts)
    return rig, hum, info
