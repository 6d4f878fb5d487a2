#!/usr/bin/env python3
"""Writes the runner content under assets/ that is built from primitives and tables:
materials, gate data and gate templates (in the widths of the three row layouts), pooled
objects, the player car, car and weapon models with icons, and the track pieces (finish
line, hold-fire and open-fire zones, lamps, trees, rocks). The runner levels are layout
files that instance these templates and the hand-made ones.

    python3 scripts/gen_runner_assets.py [assets]"""
import json, os, struct, sys, zlib

ROOT = sys.argv[1] if len(sys.argv) > 1 else "assets"

def dumps(value, indent=0, col=None, width=120):
    col = indent if col is None else col
    compact = json.dumps(value, separators=(", ", ": "))
    if len(compact) + col <= width or not isinstance(value, (dict, list)) or not value:
        return compact
    pad = " " * (indent + 2)
    if isinstance(value, list):
        return "[\n" + ",\n".join(pad + dumps(v, indent + 2, None, width) for v in value) + \
            "\n" + " " * indent + "]"
    items = []
    for k, v in value.items():
        key = json.dumps(k) + ": "
        items.append(pad + key + dumps(v, indent + 2, indent + 2 + len(key), width))
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"

def write(path, value, comment=None):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        for line in (comment or "").strip().splitlines():
            f.write("// " + line + "\n")
        f.write(dumps(value) + "\n")

def obj(name, position=None, rotation=None, scale=None, components=None, children=None,
        tag=None, active=None, instance=None):
    node = {"name": name}
    if instance: node["instance"] = instance
    if tag: node["tag"] = tag
    if active is not None: node["active"] = active
    t = {}
    if position is not None: t["position"] = position
    if rotation is not None: t["rotation"] = rotation
    if scale is not None: t["scale"] = scale
    if t: node["transform"] = t
    if components: node["components"] = components
    if children: node["children"] = children
    return node

def mesh(kind, material):
    kinds = {"box": 0, "sphere": 1, "cylinder": 2, "quad": 4}
    return {"type": "MeshRenderer", "fields": {"mesh": kinds[kind], "material": {"asset": material}}}

def label(text, size, color, face=False):
    return {"type": "WorldLabel", "fields": {"text": text, "size": size, "color": color,
                                               "faceCamera": face}}

M = "Materials/Runner/"

# ---------------------------------------------------------------- materials
MATERIALS = {
    # Gates: blue for good, orange for bad, grey while locked (told apart with red-green
    # colour blindness too; the frame's shape and the sign say it without colour).
    "GateGood": [0.118, 0.533, 0.898, 0.6], "GateBad": [0.984, 0.549, 0.0, 0.6],
    "GateInactive": [0.565, 0.643, 0.682, 0.6], "GateFrameGood": [0.2, 0.6, 1.0],
    "GateFrameBad": [1.0, 0.55, 0.05], "WeaponGatePanel": [0.2, 0.45, 0.9, 0.55],
    "CarGatePanel": [0.95, 0.7, 0.15, 0.55], "Shredder": [0.35, 0.35, 0.4],
    "Icon": [1, 1, 1], "Bar": [0.12, 0.12, 0.16], "BarFill": [0.3, 0.85, 1.0],
    "Bullet": [1.0, 0.85, 0.2], "EnemyBullet": [1.0, 0.3, 0.2], "Tire": [0.08, 0.08, 0.08],
    "Glass": [0.55, 0.75, 0.9], "Gun": [0.25, 0.27, 0.3], "GunBarrel": [0.12, 0.12, 0.14],
    "Post": [0.8, 0.8, 0.85], "Lamp": [1.0, 0.95, 0.6], "Grass": [0.35, 0.6, 0.3],
    "Tree": [0.15, 0.45, 0.2], "Rock": [0.55, 0.45, 0.35], "Water": [0.2, 0.45, 0.75],
    # Models carry their own colours (Models/*.mtl); their renderers draw with white.
    "Model": [1, 1, 1],
}
STAT_ICONS = {"Speed": "Speed", "SpeedTrap": "Speed", "FireRate": "FireRate", "Range": "Range"}
PAINT = [[0.85, 0.15, 0.12], [0.95, 0.55, 0.1], [0.95, 0.85, 0.15], [0.2, 0.7, 0.3],
         [0.15, 0.55, 0.9], [0.45, 0.25, 0.85], [0.9, 0.3, 0.65], [0.1, 0.1, 0.12],
         [0.85, 0.85, 0.9], [0.85, 0.65, 0.2]]

def write_materials():
    for name, color in MATERIALS.items():
        write(f"{M}{name}.json", {"type": "Material", "fields": {"color": color}})
    for icon in sorted(set(STAT_ICONS.values())):
        write(f"{M}Icon_{icon}.json", {"type": "Material", "fields": {
            "color": [1, 1, 1], "mainTexture": f"Models/Icons/{icon}"}})
    for i, color in enumerate(PAINT, 1):
        write(f"{M}Paint_{i}.json", {"type": "Material", "fields": {"color": color}})

# ---------------------------------------------------------------- icons (tiny PNG writer)
def png(path, pixels, size):
    raw = b"".join(b"\x00" + bytes(sum((list(p) for p in row), [])) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + \
            struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) \
        + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)

def canvas(size):
    return [[(0, 0, 0, 0)] * size for _ in range(size)]

def rect(img, x0, y0, x1, y1, color):
    for y in range(max(0, y0), min(len(img), y1)):
        for x in range(max(0, x0), min(len(img), x1)):
            img[y][x] = color

def disc(img, cx, cy, r, color):
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            if 0 <= y < len(img) and 0 <= x < len(img) and (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                img[y][x] = color

def rgb(c):
    return tuple(int(v * 255) for v in c[:3]) + (255,)

def rounded(img, x0, y0, x1, y1, r, color):
    """A rectangle with rounded corners."""
    rect(img, x0 + r, y0, x1 - r, y1, color)
    rect(img, x0, y0 + r, x1, y1 - r, color)
    for cx, cy in ((x0 + r, y0 + r), (x1 - r - 1, y0 + r), (x0 + r, y1 - r - 1), (x1 - r - 1, y1 - r - 1)):
        disc(img, cx, cy, r, color)

def shade(color, k):
    return tuple(min(255, int(c * k)) for c in color[:3]) + (255,)

def write_icons(cars, weapons):
    """Side views of the cars and the guns, in the models' colours and with the models'
    extras (spoiler, stripes, bigger wheels with bright rims)."""
    glass, tyre = (150, 200, 240, 255), (28, 28, 30, 255)
    for level in range(1, cars + 1):
        img = canvas(64)
        paint = rgb(PAINT[level - 1])
        low = 1 if level >= 5 else 0
        rounded(img, 4, 28 + low, 60, 45, 5, paint)
        rounded(img, 17 - min(level, 4), 17 + low, 44, 33, 5, paint)
        rect(img, 21, 21 + low, 30, 29 + low, glass)
        rect(img, 32, 21 + low, 40, 29 + low, glass)
        rect(img, 56, 33, 60, 37, (255, 245, 200, 255))
        rect(img, 4, 33, 7, 37, (230, 40, 30, 255))
        if level >= 3:
            rect(img, 2, 22 - 2 * (level >= 6), 13, 25 - 2 * (level >= 6), shade(paint, 0.8))
        if level >= 4:
            rect(img, 8, 37, 56, 39, (255, 255, 255, 255) if level < 10 else (255, 200, 60, 255))
        radius = 7 + (1 if level >= 5 else 0) + (1 if level >= 9 else 0)
        rim = (255, 200, 60, 255) if level >= 8 else (215, 220, 228, 255)
        for cx in (17, 47):
            disc(img, cx, 46, radius, tyre)
            disc(img, cx, 46, radius - 3 + (level >= 5), rim)
            disc(img, cx, 46, 2, (90, 92, 100, 255))
        png(f"Icons/Car_{level}.png", img, 64)
    for level in range(1, weapons + 1):
        img = canvas(64)
        barrels = [1, 2, 3, 4, 6][level - 1]
        rounded(img, 6, 34, 36, 52, 5, (80, 86, 98, 255))
        rect(img, 6, 50, 36, 54, (40, 42, 48, 255))
        length = 22 + 3 * level
        if barrels == 6:
            rounded(img, 30, 24, 40, 44, 3, (45, 46, 52, 255))
            for b in range(4):
                rect(img, 38, 26 + b * 5, 38 + length - 6, 29 + b * 5, (35, 35, 40, 255))
        else:
            spacing = max(4, 14 // barrels)
            top = 34 - spacing * barrels
            for b in range(barrels):
                y = top + b * spacing
                rect(img, 30, y, 30 + length, y + max(3, spacing - 2), (35, 35, 40, 255))
                rect(img, 26 + length, y - 1, 30 + length, y + max(3, spacing - 2) + 1, (60, 62, 70, 255))
        if level >= 3:
            rect(img, 28, 22, 32, 40, (100, 106, 118, 255))
        if level >= 4:
            rounded(img, 8, 26, 20, 36, 2, (90, 108, 64, 255))
        png(f"Icons/Weapon_{level}.png", img, 64)

# ---------------------------------------------------------------- gate data
GATE_DATA = {
    "Speed": ("MovementSpeed", 8, "Forward speed; shooting a set-change gate steps it up to +8."),
    "SpeedTrap": ("MovementSpeed", -6,
                  "Forward speed; a set-change gate stepping down: -6 is its floor."),
    "FireRate": ("AttackSpeed", 60, "Fire-rate bonus in hundredths; bullets raise it up to +60."),
    "Range": ("AttackRange", 20, "Bullet range; bullets raise it up to +20."),
    "Weapon": ("WeaponLevel", 40, "Weapon upgrade level (weapon gates level up by experience)."),
}
STAT_NAME = {"Speed": "SPEED", "SpeedTrap": "SPEED", "FireRate": "FIRE RATE", "Range": "RANGE"}

def write_gate_data():
    for name, (stat, limit, note) in GATE_DATA.items():
        write(f"Gates/Data/{name}.json",
              {"type": "GateSO", "fields": {"effectingStatType": stat, "maxChange": limit}}, note)

# ---------------------------------------------------------------- gate templates
GATE_WIDTHS = (3.4, 4.0, 5.0)  # the frame models scripts/gen_models.py writes

def model(path, material=M + "Model", primitive="box"):
    renderer = mesh(primitive, material)
    renderer["fields"]["meshFile"] = path
    return renderer

def frame_and_panel(width, panel_material=M + "GateGood", bad_shape=True):
    """The panel and the frame: a rounded frame for good gates and, for gates that can turn
    bad, a jagged striped one (the view shows the one that fits the sign)."""
    assert width in GATE_WIDTHS, width
    tag = int(round(width * 100))
    nodes = [
        obj("Panel", [0, 1.5, 0], scale=[width - 0.3, 2.6, 0.08], components=[mesh("box", panel_material)]),
        obj("FrameGood", components=[model(f"Models/Gates/FrameRound_{tag}", M + "GateFrameGood")]),
    ]
    if bad_shape:
        nodes.append(obj("FrameBad", components=[model(f"Models/Gates/FrameJagged_{tag}", M + "GateFrameGood")]))
    return nodes

def sound(clip, volume=1.0, spread=0.0):
    cue = {"clip": f"Sounds/{clip}.wav", "volume": volume}
    if spread:
        cue["pitchSpread"] = spread
    return cue

def pass_feedback(stat_label):
    """The "+4 SPEED" pop over the car and the good or bad sound of driving through."""
    return {"type": "GatePassFeedback", "fields": {
        "_popup": {"template": "Effects/GatePassPopup"}, "_statLabel": stat_label,
        "_goodSound": sound("GateGood", 0.8), "_badSound": sound("GateBad", 0.8)}}

def view_fields(extra=None, bad_shape=True):
    fields = {
        "_gateController": {"object": ""},
        "_hitSound": sound("Hit", 0.35, 0.06),
        "_takeHitVFX": {"template": "Effects/DamageNumber"},
        "_vfxSpawnPos": {"object": "HitPoint"},
        "_gateHitVFXPos": {"object": "HitPoint"},
        "_effectCoefText": {"object": "Amount"},
        "_gateColorMeshRenderer": {"object": "Panel"},
        "_gateFrameRenderers": [{"object": "FrameGood"}, {"object": "FrameBad"}],
        "_goodFrameShape": {"object": "FrameGood"}, "_badFrameShape": {"object": "FrameBad"},
        "_gateColors": {"goodColor": {"asset": M + "GateGood"}, "badColor": {"asset": M + "GateBad"},
                        "inactiveColor": {"asset": M + "GateInactive"}},
        "_gateFrameMaterials": {"goodColor": {"asset": M + "GateFrameGood"},
                                "badColor": {"asset": M + "GateFrameBad"}},
    }
    if not bad_shape:
        fields["_gateFrameRenderers"] = [{"object": "FrameGood"}]
        del fields["_badFrameShape"]
    fields.update(extra or {})
    return fields

WHITE = [1, 1, 1, 1]

def collider(width):
    return {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [width, 3, 0.6],
                                              "center": [0, 1.5, 0]}}

def stat_gate(name, kind, data, initial, width, step=None):
    if kind == "set":
        gate = {"type": "GateWithSetChangeAmount",
                "fields": {"_hitAudio": "Sounds/Hit.wav", "_gateSO": {"asset": f"Gates/Data/{data}"},
                           "_initialChangeAmount": initial, "_changeAmountPerHit": step}}
        view = {"type": "GateViewWithSetChange",
                "fields": view_fields({"_changePerHitText": {"object": "StepText"}})}
    else:
        gate = {"type": "GateWithDamageChangeAmount",
                "fields": {"_hitAudio": "Sounds/Hit.wav", "_gateSO": {"asset": f"Gates/Data/{data}"},
                           "_initialChangeAmount": initial}}
        view = {"type": "GateView", "fields": view_fields()}
    # Large enough to read three rows ahead: the amount is most of the panel's height.
    children = frame_and_panel(width) + [
        obj("StatName", [0, 2.5, -0.1], components=[label(STAT_NAME[data], 0.5, WHITE)]),
        obj("Amount", [0, 1.5, -0.1], components=[label("", 1.7, WHITE)]),
        obj("StatIcon", [-0.55 if kind == "set" else 0, 0.62, -0.1], scale=[0.75, 0.75, 1],
            components=[mesh("quad", M + "Icon_" + STAT_ICONS[data])]),
        obj("HitPoint", [0, 1.5, -0.4]),
    ]
    if kind == "set":
        children.append(obj("StepText", [0.55, 0.62, -0.1],
                            components=[label("", 0.5, [1, 1, 1, 0.9])]))
    return obj(name, tag="Gate", components=[collider(width), gate, view, pass_feedback(STAT_NAME[data])],
               children=children)

def weapon_gate(name, initial, width):
    gate = {"type": "WeaponGate", "fields": {"_hitAudio": "Sounds/Hit.wav", "_gateSO": {"asset": "Gates/Data/Weapon"},
                                             "_initialChangeAmount": initial}}
    view = {"type": "WeaponGateView", "fields": view_fields({
        "_weaponImage": {"object": "WeaponIcon"},
        "_experienceFiller": {"object": "ExperienceBar/Pivot"},
        "_nextLevelText": {"object": "NextModel"}}, bad_shape=False)}
    bar_length = width - 1.0
    children = frame_and_panel(width, M + "WeaponGatePanel", bad_shape=False) + [
        obj("StatName", [0, 2.5, -0.1], components=[label("WEAPON", 0.5, WHITE)]),
        obj("WeaponIcon", [0, 1.7, -0.1], scale=[1.2, 1.2, 1], components=[mesh("quad", M + "Icon")]),
        obj("Amount", [-1.15, 1.7, -0.12], components=[label("", 1.1, WHITE)]),
        obj("NextModel", [1.15, 1.7, -0.12], components=[label("", 0.55, [1, 1, 1, 0.75])]),
        obj("ExperienceBar", [-bar_length / 2, 0.7, -0.1], children=[
            obj("Back", [bar_length / 2, 0, 0.02], scale=[bar_length, 0.22, 0.05],
                components=[mesh("box", M + "Bar")]),
            obj("Pivot", scale=[0, 1, 1], children=[
                obj("Fill", [bar_length / 2, 0, 0], scale=[bar_length, 0.2, 0.06],
                    components=[mesh("box", M + "BarFill")])]),
        ]),
        obj("HitPoint", [0, 1.5, -0.4]),
    ]
    return obj(name, tag="Gate", components=[collider(width), gate, view, pass_feedback("WEAPON")],
               children=children)

def car_gate(name, width):
    view = {"type": "CarGateView", "fields": {
        "_carGate": {"object": ""}, "_gateColor": {"object": "Panel"}, "_carIcon": {"object": "CarIcon"},
        "_shredderUpper": [{"object": "ShredderUpper"}], "_shredderLower": {"object": "ShredderLower"}}}
    roller = lambda n, y: obj(n, [0, y, 0.3], rotation=[0, 0, 90], scale=[0.45, width / 2 - 0.2, 0.45],
                              components=[mesh("cylinder", M + "Shredder")])
    children = frame_and_panel(width, M + "CarGatePanel", bad_shape=False) + [
        obj("StatName", [0, 2.5, -0.1], components=[label("NEW CAR", 0.5, WHITE)]),
        obj("CarIcon", [0, 1.6, -0.1], scale=[1.6, 1.6, 1], components=[mesh("quad", M + "Icon")]),
        roller("ShredderUpper", 0.75), roller("ShredderLower", 0.3),
    ]
    return obj(name, tag="Gate", components=[collider(width), {"type": "CarGate"}, view,
                                             pass_feedback("NEW CAR")], children=children)

# Gate widths by the number of gates in a row, and the gates levels place in rows: a set
# gate moves by _changeAmountPerHit per bullet, a damage gate by the bullet's damage.
ROW_WIDTHS = {"Single": (4.0, "one gate"), "Pair": (5.0, "two gates"), "Triple": (3.4, "three gates")}
ROW_GATES = {
    "SpeedGate": ("set", "Speed", 1), "SpeedTrapGate": ("set", "SpeedTrap", -1),
    "FireRateGate": ("damage", "FireRate", None), "RangeGate": ("damage", "Range", None),
    "WeaponGate": ("weapon", None, None), "CarGate": ("car", None, None),
}

def row_gate(name, width):
    kind, data, step = ROW_GATES[name]
    if kind == "weapon":
        return weapon_gate(name, 0, width)
    if kind == "car":
        return car_gate(name, width)
    return stat_gate(name, kind, data, 0, width, step)

def write_gate_templates():
    write("Gates/DamageGate.json", stat_gate("DamageGate", "damage", "FireRate", 0, 5.0),
          "A stat gate that bullets raise by their damage, up to its data's limit; the row\n"
          "gates under Gates/Single, Pair and Triple are made the same way.")
    write("Gates/SetGate.json", stat_gate("SetGate", "set", "Speed", 0, 5.0, 1),
          "A stat gate that every bullet moves by _changeAmountPerHit (up, or down to a floor).")
    write("Gates/WeaponGate.json", weapon_gate("WeaponGate", 0, 5.0),
          "A weapon gate: shows the offered weapon model and levels up with 10 experience.")
    write("Gates/CarGate.json", car_gate("CarGate", 5.0),
          "A car gate: offers the car of the current experience level; it cannot be shot.")
    for row, (width, count) in ROW_WIDTHS.items():
        for name in ROW_GATES:
            amount = "" if name == "CarGate" else \
                " and the amount it starts with\n(_initialChangeAmount, 0 here)"
            write(f"Gates/{row}/{name}.json", row_gate(name, width),
                  f"A gate {width:g} wide, for a row of {count}. A level places an instance of it\n"
                  f"with its own position{amount}.")

# ---------------------------------------------------------------- pooled objects and effects
def write_pooled():
    write("Pooled/PlayerBullet.json", obj("PlayerBullet", active=False, scale=[0.35, 0.35, 0.35], components=[
        {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 0.7}},
        {"type": "PlayerDamagingProjectile"},
        {"type": "SpawnFeedback", "fields": {"_sound": sound("Shoot", 0.3, 0.06)}},
        mesh("sphere", M + "Bullet"),
        {"type": "TrailRenderer", "fields": {"time": 0.12, "width": 0.12, "color": [1, 0.85, 0.3, 0.8]}},
    ]), "The car's bullet, pool tag \"PlayerBullet\".")
    write("Pooled/EnemyBullet.json", obj("EnemyBullet", active=False, scale=[0.35, 0.35, 0.35], components=[
        {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 0.7}},
        {"type": "EnemyDamagingProjectile"},
        {"type": "SpawnFeedback", "fields": {"_sound": sound("Shoot", 0.3, 0.06)}},
        mesh("sphere", M + "EnemyBullet"),
    ]), "An enemy gun's bullet, pool tag \"EnemyBullet\".")
    write("Pooled/GateHitVFX.json", obj("GateHitVFX", active=False, components=[
        {"type": "ParticleSystem", "fields": {
            "main": {"duration": 0.3, "loop": False, "playOnAwake": True, "startLifetime": 0.35,
                     "startSpeed": 4, "startSize": 0.18, "startColor": [1, 0.9, 0.4, 1],
                     "gravityModifier": 0.6, "maxParticles": 40},
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 14}]},
            "shape": {"shape": 1, "radius": 0.2}}}]),
        "Sparks where a bullet hits a gate, effect tag \"GateHitVFX\" (shown for 1 s).")
    write("Effects/DamageNumber.json", obj("DamageNumber", components=[
        {"type": "WorldLabel", "fields": {"size": 0.7, "color": [1, 0.95, 0.35, 1], "faceCamera": True}},
        {"type": "DamageNumber", "fields": {"_riseHeight": 1.5, "_lifetime": 0.8}}]),
        "The floating damage number that hits throw (DamageableViewBase._takeHitVFX).")
    write("Effects/GatePassPopup.json", obj("GatePassPopup", components=[
        {"type": "WorldLabel", "fields": {"size": 0.65, "color": [1, 1, 1, 1], "faceCamera": True}},
        {"type": "DamageNumber", "fields": {"_riseHeight": 1.0, "_lifetime": 1.1, "_popScale": 0.6,
                                            "_popDuration": 0.3}}]),
        "What the car got from the gate it drove through (\"+4 SPEED\"), popped in over the car\n"
        "(GatePassFeedback._popup).")

# ---------------------------------------------------------------- cars and weapons
def wheel(name, x, z, radius, steer, model_path):
    """A wheel at its axle; a front (steering) wheel turns on a parent of its own."""
    mesh_node = obj("Mesh", components=[model(model_path)])
    if steer:
        return obj(name, [x, radius, z], children=[obj("Wheel", children=[mesh_node])])
    return obj(name, [x, radius, z], children=[mesh_node])

def car_dimensions(level):
    """Length, width and wheel radius of runner car `level` (scripts/gen_models.py builds
    the models to the same measures)."""
    radius = 0.3 + 0.015 * level + (0.05 if level >= 5 else 0) + (0.03 if level >= 9 else 0)
    return 2.8 + 0.12 * level, 1.5 + 0.04 * level, radius

def shadow(width, length, opacity=0.45):
    return {"type": "BlobShadow", "fields": {"size": [width, length], "opacity": opacity}}

def car(level):
    length, width, radius = car_dimensions(level)
    wheel_model = f"Models/Cars/Car_{level}_Wheel"
    zf, zr, xw = length * 0.32, -length * 0.32, width / 2
    children = [
        obj("Body", [0, radius, 0], children=[
            obj("Model", components=[model(f"Models/Cars/Car_{level}_Body")])]),
        wheel("FrontLeft", -xw, zf, radius, True, wheel_model),
        wheel("FrontRight", xw, zf, radius, True, wheel_model),
        wheel("RearLeft", -xw, zr, radius, False, wheel_model),
        wheel("RearRight", xw, zr, radius, False, wheel_model),
        obj("TrackLeft", [-xw, 0.03, zr], components=[
            {"type": "TrailRenderer", "fields": {"emitting": False, "time": 0.6, "width": 0.22,
                                                 "color": [0.05, 0.05, 0.05, 0.7]}}]),
        obj("TrackRight", [xw, 0.03, zr], components=[
            {"type": "TrailRenderer", "fields": {"emitting": False, "time": 0.6, "width": 0.22,
                                                 "color": [0.05, 0.05, 0.05, 0.7]}}]),
    ]
    fields = {
        "_level": level, "_carBody": {"object": "Body"},
        "_tiresToRotate": [{"object": "FrontLeft"}, {"object": "FrontRight"}],
        "_tires": [{"object": "FrontLeft/Wheel"}, {"object": "FrontRight/Wheel"},
                   {"object": "RearLeft"}, {"object": "RearRight"}],
        "_tireTrackSpawners": [{"object": "TrackLeft"}, {"object": "TrackRight"}],
    }
    return obj(f"Car_{level}", components=[{"type": "Car", "fields": fields},
                                            shadow(width + 0.9, length + 1.2, 0.7)],
               children=children)

def weapon(level):
    return obj(f"Weapon_{level}", components=[{"type": "Weapon", "fields": {
        "_level": level, "_shootingTransform": {"object": "Muzzle"}}}], children=[
        obj("Model", components=[model(f"Models/Weapons/Weapon_{level}")]),
        obj("Muzzle", [0, 0.2, 0.9 + 0.1 * level]),
    ])

CARS, WEAPONS = 10, 5

def write_models():
    for level in range(1, CARS + 1):
        write(f"Cars/Car_{level}.json", car(level), f"Runner car model {level} (car level {level}).")
    for level in range(1, WEAPONS + 1):
        write(f"Weapons/Weapon_{level}.json", weapon(level),
              f"Weapon model {level}: weapon upgrade levels {4 * (level - 1)}-{4 * level - 1}.")

# ---------------------------------------------------------------- the player car
def player_car():
    return obj("PlayerCar", tag="Player", components=[
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [1.8, 1.4, 3.2], "center": [0, 0.7, 0]}},
        {"type": "PlayerMovementController", "fields": {"_swerveSpeed": 2, "_leftBoundary": -5.5,
                                                        "_rightBoundary": 5.5}},
        {"type": "PlayerAttackController", "fields": {"_damage": 5, "_bulletSpeed": 0}},
        {"type": "PlayerController", "fields": {
            "_attackControllers": [{"object": ""}], "_currentCar": {"object": "StartCar"},
            "_weaponPosition": {"object": "WeaponMount"}}},
    ], children=[
        obj("StartCar", components=[{"type": "Car", "fields": {"_level": 1}}]),
        obj("WeaponMount", [0, 1.22, 0.2]),  # on the cars' roofs
    ])

def write_player():
    write("Player/PlayerCar.json", player_car(),
          "The runner player car: trigger volume, swerve movement, the gun (attack controller 0),\n"
          "an empty starting car whose pose every mounted car takes, and the weapon mount.\n"
          "Levels place an instance of it at the start of the track; a level with the drone\n"
          "queue adds a Queue/AutomaticQueue child and lists it as a second attack controller.")

# ---------------------------------------------------------------- track pieces
def finish_line():
    return obj("FinishLine", components=[
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [12, 3, 1], "center": [0, 1.5, 0]}},
        {"type": "FinishLineTrigger"}], children=[
        obj("Stripe", [0, 0.03, 0], scale=[12, 0.05, 1.2], components=[mesh("box", "Materials/Finish")]),
        obj("PostLeft", [-6.2, 2, 0], scale=[0.35, 4, 0.35], components=[mesh("box", M + "Post")]),
        obj("PostRight", [6.2, 2, 0], scale=[0.35, 4, 0.35], components=[mesh("box", M + "Post")]),
        obj("Banner", [0, 4.1, 0], scale=[12.8, 0.6, 0.2], components=[mesh("box", "Materials/Finish")]),
        obj("Label", [0, 4.1, -0.15], components=[label("FINISH", 0.5, WHITE)]),
    ])

def fire_zone(name, opens_fire, text, material):
    """A gate across the road that switches the car's guns (and drones) off or on again."""
    return obj(name, components=[
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [12, 3, 1], "center": [0, 1.5, 0]}},
        {"type": "AttackActivationController", "fields": {"_activatesAttacking": opens_fire}}], children=[
        obj("Stripe", [0, 0.03, 0], scale=[12, 0.05, 0.8], components=[mesh("box", material)]),
        obj("PostLeft", [-6.2, 1.6, 0], scale=[0.3, 3.2, 0.3], components=[mesh("box", M + "Post")]),
        obj("PostRight", [6.2, 1.6, 0], scale=[0.3, 3.2, 0.3], components=[mesh("box", M + "Post")]),
        obj("Banner", [0, 3.3, 0], scale=[12.6, 0.5, 0.15], components=[mesh("box", material)]),
        obj("Label", [0, 3.3, -0.12], components=[label(text, 0.42, [1, 1, 1, 1])]),
    ])

def write_track_pieces():
    write("Track/FinishLine.json", finish_line(),
          "The finish line across the track: crossing its trigger wins the level.")
    write("Track/HoldFireZone.json", fire_zone("HoldFireZone", False, "HOLD FIRE", M + "GateFrameBad"),
          "Crossing it switches the car's guns and drones off: the gates after it are taken as\n"
          "they stand, without shooting them up. An OpenFireZone further on gives the guns back.")
    write("Track/OpenFireZone.json", fire_zone("OpenFireZone", True, "OPEN FIRE", M + "GateFrameGood"),
          "Crossing it switches the car's guns and drones on again after a HoldFireZone.")
    # The props are the mesh models of scripts/gen_models.py (Props/*, their origin on the
    # ground); levels place these with the centre heights the box props had, so each holds
    # its model that far down, sunk a little into the verge. A lamp's arm reaches over its
    # own +x: levels turn the lamps of the right-hand side by 180 degrees.
    write("Track/Lamp.json", obj("Lamp", children=[obj("Prop", instance="Props/Lamp")]),
          "A street lamp beside the track (city and harbour levels), placed at road level.")
    write("Track/Tree.json", obj("Tree", children=[obj("Prop", [0, -2.0, 0], instance="Props/Tree")]),
          "A tree beside the track (forest levels); placed with its centre 1.5 above the ground.")
    write("Track/Rock.json", obj("Rock", children=[obj("Prop", [0, -1.7, 0], instance="Props/Rock")]),
          "A rock beside the track (canyon levels); placed with its centre 1.2 above the ground.")

def main():
    write_materials()
    write_icons(CARS, WEAPONS)
    write_gate_data()
    write_gate_templates()
    write_pooled()
    write_models()
    write_player()
    write_track_pieces()

if __name__ == "__main__":
    main()
