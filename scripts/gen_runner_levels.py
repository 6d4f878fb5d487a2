#!/usr/bin/env python3
"""Writes the runner levels, assets/Levels/Level_<name>.json, and the materials of their
themes, assets/Materials/Themes/<theme>/. A level file is layout only: instances of the
shipped templates (gates, locks, enemies, scrap pieces, belt, shredder, end zone, finish
line, player car, roadside props) with the changes the level makes, the road, rails and
ground in the theme's materials, and a LevelTheme on the level's root with the theme's
sky, fog, track colour and the props' tint. LEVELS below is the designer's table, in play
order; the game scene lists the levels in this order (scripts/gen_game_scene.py reads
NAMES).

    python3 scripts/gen_runner_levels.py [assets]

Layout rules every level follows (so a designer writes only what differs):
  - the car starts at z = 0 and the road runs from z = -20 to 20 units past the finish;
  - gate rows: one gate at the x given (a 4-wide Single gate), two at x = -2.75 and 2.75
    (Pair, 5 wide), three at x = -3.7, 0 and 3.7 (Triple, 3.4 wide); a row of two or three
    is one-of-many (MultiGateController); a lock stands 1.2 units in front of its gate;
  - scrap pieces 14 units after every gate row but the last, one in each gate's lane,
    cycling engine, wheel and turbo, leaving out a spot within 8 units of a hazard; the junk
    belt beside the track at x = -8 in 150-unit lengths from z = 40 past the last piece,
    and a shredder at its end, 4 units before the end zone (a second shredder ends the
    belt's first 300 units when the pieces begin more than 300 units before the zone, so
    that every lump's ray reaches one);
  - the end zone 32 units before the finish line; its wall's rows take the level's health
    list once the player has reached three ends, and lighter lists before that (0.4, 0.6
    and 0.8 of it, or of the level's first_wall, for 0, 1 and 2 ends reached), so that a
    newcomer is not walled in and a player who comes back to the first levels after the
    list wraps around meets a wall made for them;
  - a level may take one gate row without shooting: hold-fire and open-fire zones around
    it (hold_fire, see HOLD_FIRE_BEFORE);
  - props every 40 units on both sides, clear of the belt on the left (x <= -10), under
    Track/Props, which the level's theme tints."""
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_runner_assets as assets  # noqa: E402  (shared JSON writer)

ROOT = sys.argv[1] if len(sys.argv) > 1 else "assets"
assets.ROOT = ROOT


# ---------------------------------------------------------------- themes
class Theme:
    """Colours of one level theme (RGB 0..1): track, rails, ground beside the road, the
    props' accent, and the sky's top and horizon (the fog takes the horizon's colour); the
    kind of roadside prop (PROPS). The road, rails and ground have materials of their own;
    the level's LevelTheme draws the sky and fog and tints the props with the accent halfway
    to white (the prop models keep their own colours under the tint)."""

    def __init__(self, track, rail, ground, accent, sky_top, horizon, props):
        self.track, self.rail, self.ground = track, rail, ground
        self.accent = accent
        self.sky_top, self.horizon = sky_top, horizon
        self.props = props

    def prop_tint(self):
        return [round(1 - 0.5 * (1 - c), 3) for c in self.accent]


def hexrgb(code):
    return [round(int(code[i:i + 2], 16) / 255, 3) for i in (1, 3, 5)]


THEMES = {
    "Avenue": Theme(*map(hexrgb, ["#525461", "#E6E6EB", "#7A7F8C", "#FFC107", "#3F7FD0", "#BFD8F2"]), "lamp"),
    "Harbor": Theme(*map(hexrgb, ["#4A5560", "#D9DDE2", "#2F6F9F", "#E65100", "#2E6DB4", "#A9CCE8"]), "lamp"),
    "Canyon": Theme(*map(hexrgb, ["#7A5A48", "#E8D3BC", "#B5653A", "#C0502E", "#4A8FD6", "#F2C9A0"]), "rock"),
    "Forest": Theme(*map(hexrgb, ["#4E4A44", "#D8D2C4", "#3F7A34", "#2E7D32", "#4C8CC9", "#CFE3C8"]), "tree"),
    "Summit": Theme(*map(hexrgb, ["#5C6470", "#F2F4F7", "#DCE6EE", "#90A4AE", "#2F5FA8", "#E3ECF5"]), "tree"),
    "Dunes": Theme(*map(hexrgb, ["#8A7558", "#F3E5C8", "#E2C48E", "#D9A14A", "#4D9BE0", "#F7E2B5"]), "rock"),
    "Marsh": Theme(*map(hexrgb, ["#4B4F3E", "#C9CDB4", "#5E6B3A", "#7C8B3D", "#6E8FA8", "#C6CDB0"]), "tree"),
    "Neon": Theme(*map(hexrgb, ["#2B2440", "#FF4FD8", "#1A1530", "#00E5FF", "#120A2E", "#5B2A86"]), "lamp"),
    "Orchard": Theme(*map(hexrgb, ["#5A5047", "#EDE3D6", "#7FB04C", "#F06292", "#5AA7E8", "#E3F1D5"]), "tree"),
    "Glacier": Theme(*map(hexrgb, ["#5E7384", "#EAF6FF", "#BFE3F5", "#4FC3F7", "#2D6FB7", "#DDF1FB"]), "rock"),
    "Quarry": Theme(*map(hexrgb, ["#6B6558", "#E3DCC8", "#A39E8C", "#F9A825", "#5C8FC4", "#D9D3C0"]), "rock"),
    "Lagoon": Theme(*map(hexrgb, ["#6C6A5E", "#F5EBD8", "#2BB3B8", "#FF7043", "#1E9BE0", "#B8ECEA"]), "tree"),
    "Volcano": Theme(*map(hexrgb, ["#3A3333", "#8A7F7F", "#2A2222", "#FF5722", "#3B2B3A", "#C2623E"]), "rock"),
    "Meadow": Theme(*map(hexrgb, ["#59564C", "#F0EBDD", "#9CC65B", "#FFD54F", "#58A6EA", "#E9F3CF"]), "tree"),
    "Foundry": Theme(*map(hexrgb, ["#4A4543", "#B0A9A2", "#5B4B43", "#E07B39", "#6B6F7A", "#C9A58A"]), "lamp"),
    "Tundra": Theme(*map(hexrgb, ["#646A6E", "#F4F6F6", "#CBD3CF", "#80CBC4", "#6C8FB0", "#E6ECEC"]), "tree"),
    "Jungle": Theme(*map(hexrgb, ["#4A4A3C", "#D4D8BC", "#2F5E2A", "#43A047", "#3F86B8", "#BFDDB4"]), "tree"),
    "Boardwalk": Theme(*map(hexrgb, ["#8B6B4E", "#F2E6D8", "#4FA3D1", "#FFB300", "#3D95DB", "#CDE8F6"]), "lamp"),
    "Mesa": Theme(*map(hexrgb, ["#7D5C45", "#EED9C0", "#C7733E", "#E64A19", "#3E86CF", "#F4C690"]), "rock"),
    "Skyline": Theme(*map(hexrgb, ["#2F3445", "#FFD54F", "#1E2233", "#FFC107", "#0D1B3D", "#3C4A7A"]), "lamp"),
}

THEME_PARTS = ("Track", "Rail", "Ground")
# The roadside props (templates under Track/), each with the height its origin stands at
# beside the road, over the ground (y = -0.5).
PROPS = {"lamp": ("Track/Lamp", -0.5), "tree": ("Track/Tree", 1.5), "rock": ("Track/Rock", 1.2)}


def theme_material(theme, part):
    return {"asset": f"Materials/Themes/{theme}/{part}"}


def write_theme_materials():
    for name, theme in THEMES.items():
        colours = {"Track": theme.track, "Rail": theme.rail, "Ground": theme.ground}
        for part in THEME_PARTS:
            assets.write(f"Materials/Themes/{name}/{part}.json",
                         {"type": "Material", "fields": {"color": colours[part]}},
                         f"Theme {name}: {part.lower()} colour (sky {hexcode(theme.sky_top)}, "
                         f"horizon and fog {hexcode(theme.horizon)}).")


def hexcode(rgb):
    return "#" + "".join(f"{round(c * 255):02X}" for c in rgb)


# ---------------------------------------------------------------- building blocks
def box(name, position, scale, material):
    return {"name": name, "transform": {"position": position, "scale": scale},
            "components": [{"type": "MeshRenderer", "fields": {"mesh": "Box", "material": material}}]}


def instance(name, template, position=None, components=None, objects=None, children=None):
    node = {"name": name, "instance": template}
    if position is not None:
        node["transform"] = {"position": position}
    if components:
        node["components"] = components
    if objects:
        node["objects"] = objects
    if children:
        node["children"] = children
    return node


def ref(path):
    return {"object": path}


def fields(component, values, enabled=None):
    entry = {"type": component}
    if enabled is not None:
        entry["enabled"] = enabled
    entry["fields"] = values
    return entry


# ---------------------------------------------------------------- level table
ROW_LAYOUTS = {1: ("Single", [0.0]), 2: ("Pair", [-2.75, 2.75]), 3: ("Triple", [-3.7, 0.0, 3.7])}
GATE_TEMPLATES = {"Speed": "SpeedGate", "Trap": "SpeedTrapGate", "Fire": "FireRateGate",
                  "Range": "RangeGate", "Weapon": "WeaponGate", "Car": "CarGate"}
GATE_COMPONENTS = {"Speed": "GateWithSetChangeAmount", "Trap": "GateWithSetChangeAmount",
                   "Fire": "GateWithDamageChangeAmount", "Range": "GateWithDamageChangeAmount",
                   "Weapon": "WeaponGate"}
LOCKS = {"set": ("Locks/GateLockSetAmount", "GateLockWithSetChangeAmount"),
         "damage": ("Locks/GateLock", "GateLockWithDamageChangeAmount")}

# A gate: kind (Speed, Trap, Fire, Range, Weapon, Car), the amount it starts with, and
# optionally a lock in front of it: ("set", bullets) or ("damage", health). A car gate
# can be neither shot nor locked.
def G(kind, amount=0, lock=None, x=None):
    assert kind in GATE_TEMPLATES, kind
    assert not (kind == "Car" and (lock or amount)), "a car gate takes no amount and no lock"
    return {"kind": kind, "amount": amount, "lock": lock, "x": x}


# A row of gates at z.
def R(z, *gates):
    return {"z": z, "gates": list(gates)}


# Hazards: an enemy car (optionally patrolling between two x), a shooting enemy car, a
# plain barrier, and a battle zone whose moving enemies drive off when the car crosses it.
def Enemy(x, z, patrol=None, reversed_patrol=False, health=None):
    return {"kind": "enemy", "x": x, "z": z, "patrol": patrol, "reversed": reversed_patrol,
            "health": health}


def Shooter(x, z, health=None):
    return {"kind": "shooter", "x": x, "z": z, "health": health}


def Barrier(x, z):
    return {"kind": "barrier", "x": x, "z": z}


def Battle(z, final_z, *enemies):
    return {"kind": "battle", "x": 0, "z": z, "final": final_z, "enemies": list(enemies)}


class Level:
    """`wall`: the health of the wall's three rows once the player has reached three ends;
    `first_wall`: the reference for the lighter lists of 0, 1 and 2 ends reached (WALL_SHARES
    of it), when it is not the wall itself: the first levels are met by a newcomer at first
    and by a seasoned player after the list wraps around."""

    def __init__(self, name, theme, story, finish, rows, hazards, wall, drones=False,
                 first_wall=None, hold_fire=None):
        self.name, self.theme, self.story = name, theme, story
        self.finish, self.rows, self.hazards = finish, rows, hazards
        self.wall, self.drones = wall, drones
        self.first_wall = first_wall or wall
        self.hold_fire = hold_fire  # the z of a gate row taken without shooting, see below
        self.leaderboard = name in LEADERBOARD_LEVELS
        self.swerve_tutorial = False  # set below for the first SWERVE_TUTORIAL_LEVELS


# The levels with a leaderboard gate on the start line (where the car stands when the level
# starts, so the table shows on the start screen).
LEADERBOARD_LEVELS = {"Harbor", "Canyon", "Summit", "Glacier", "Foundry", "Skyline"}

# The first levels carry the swerve tutorial's volume across the road at z = 20, ahead of
# the first gate row (z = 45), so the hand shows while there is room to steer.
SWERVE_TUTORIAL_LEVELS = 3
SWERVE_TUTORIAL_Z = 20

# A level may hold its fire over one gate row: a HoldFireZone HOLD_FIRE_BEFORE units ahead
# of the row switches the guns and drones off, an OpenFireZone HOLD_FIRE_AFTER units past it
# switches them on again, so that row's gates are taken as they stand (no shooting a bad
# gate up or a speed trap down) and the scrap piece after it can still be shot. The stretch
# holds no lock, enemy or piece.
HOLD_FIRE_BEFORE, HOLD_FIRE_AFTER = 20, 4

# Difficulty rises over the list; Dunes, Orchard, Meadow and Boardwalk are breathers. Rows
# stand about 65 units apart; the wall is the health of its three rows for a player who
# has reached three ends (the lighter lists come from it, see above).
LEVELS = [
    Level("Avenue", "Avenue",
          "the first street: fire rate or speed, a free weapon gate, slow enemies to shoot",
          400,
          [R(45, G("Speed", 2), G("Fire", -10)),
           R(110, G("Range", 5), G("Speed", -2)),
           R(175, G("Weapon"), G("Fire", 10)),
           R(240, G("Car"), G("Fire", 20)),
           R(300, G("Speed", 1), G("Range", 10))],
          [Enemy(0, 80), Barrier(3.5, 140), Enemy(-2.75, 205), Shooter(2.75, 270)],
          (420, 560, 720), first_wall=(40, 60, 80)),
    Level("Harbor", "Harbor",
          "three-way choices on the quay; a speed trap that bullets make worse",
          420,
          [R(45, G("Fire", 10), G("Speed", 2), G("Range", 5)),
           R(110, G("Trap", -1), G("Weapon")),
           R(175, G("Car"), G("Fire", 15)),
           R(240, G("Range", 10), G("Fire", -5), G("Speed", 1)),
           R(305, G("Weapon", lock=("set", 6)), G("Fire", 20))],
          [Enemy(2.75, 80, patrol=(-4, 4)), Barrier(-3, 140), Shooter(0, 210), Enemy(-2.75, 275)],
          (330, 440, 560), first_wall=(90, 140, 180)),
    Level("Canyon", "Canyon",
          "two weapon gates against strong fire-rate gates; a heavy lock beside the car gate",
          450,
          [R(45, G("Weapon"), G("Fire", 15)),
           R(110, G("Speed", 2), G("Range", 10)),
           R(175, G("Car"), G("Fire", 30, lock=("damage", 60))),
           R(240, G("Weapon", 7), G("Fire", 30)),
           R(305, G("Speed", 1), G("Trap", -1), G("Range", 10)),
           R(360, G("Fire", 10), G("Range", 5))],
          [Shooter(-2.75, 80), Enemy(2.75, 140, patrol=(-4, 4)), Battle(195, 265, (0, 210), (3.5, 215)),
           Barrier(0, 335)],
          (700, 930, 1200), first_wall=(200, 290, 380)),
    Level("Forest", "Forest",
          "narrow choices under the trees: locks on the best gates",
          460,
          [R(45, G("Fire", 20, lock=("set", 5)), G("Speed", 2)),
           R(110, G("Weapon"), G("Range", 10), G("Fire", -10)),
           R(175, G("Car"), G("Fire", 10, lock=("damage", 50))),
           R(240, G("Range", 15), G("Trap", -1)),
           R(305, G("Weapon", lock=("damage", 80)), G("Fire", 25)),
           R(365, G("Speed", 2), G("Fire", 15))],
          [Enemy(0, 80, patrol=(-4, 4)), Shooter(2.75, 140), Barrier(-3.5, 210),
           Battle(265, 335, (-3.5, 280), (0, 285), (3.5, 283))],
          (160, 220, 300), drones=True),
    Level("Summit", "Summit",
          "the climb: a weapon gate offering model 3 behind a heavy lock, a convoy uphill",
          530,
          [R(45, G("Fire", -10), G("Speed", 2), G("Fire", -10)),
           R(125, G("Weapon", lock=("set", 6)), G("Range", 5)),
           R(200, G("Speed", 1), G("Trap", -1)),
           R(270, G("Fire", 25), G("Weapon", 11, lock=("damage", 90))),
           R(340, G("Car"), G("Fire", 10)),
           R(410, G("Speed", 1), G("Range", 10), G("Fire", 10))],
          [Shooter(-3, 80), Battle(145, 215, (0, 160), (-3.5, 165), (3.5, 163)),
           Enemy(0, 300, patrol=(-4, 4), reversed_patrol=True), Shooter(0, 375)],
          (130, 160, 210), drones=True),
    Level("Dunes", "Dunes",
          "a breather: wide open sand, generous gates, one weapon gate",
          400,
          [R(45, G("Fire", 20), G("Range", 10, lock=("set", 3))),
           R(110, G("Weapon"), G("Speed", 2)),
           R(175, G("Fire", 30), G("Car")),
           R(240, G("Range", 15), G("Fire", 15)),
           R(305, G("Speed", 1), G("Fire", 20))],
          [Enemy(0, 80), Barrier(3.5, 145), Enemy(-2.75, 210)],
          (100, 140, 180), hold_fire=240),
    Level("Marsh", "Marsh",
          "slow going: speed traps beside the good gates, patrols in the reeds",
          470,
          [R(45, G("Trap", -1), G("Fire", 15)),
           R(110, G("Weapon", lock=("set", 6)), G("Trap", -2), G("Range", 10)),
           R(175, G("Car"), G("Fire", 20)),
           R(240, G("Fire", -10), G("Weapon", 7)),
           R(305, G("Range", 10), G("Speed", 1), G("Fire", 10)),
           R(370, G("Fire", 25, lock=("damage", 90)), G("Speed", 2))],
          [Enemy(0, 80, patrol=(-4, 4)), Enemy(2.75, 145, patrol=(-3, 3), reversed_patrol=True),
           Shooter(-2.75, 210), Battle(270, 340, (0, 285), (-3.5, 290))],
          (270, 370, 470), drones=True),
    Level("Neon", "Neon",
          "the night city: shooters guard the gates, a fire-rate gate behind a bullet lock",
          480,
          [R(45, G("Fire", 10), G("Weapon")),
           R(110, G("Speed", 2), G("Fire", 20), G("Range", 5)),
           R(175, G("Car"), G("Fire", 30, lock=("set", 8))),
           R(240, G("Weapon", 7, lock=("damage", 100)), G("Range", 15)),
           R(305, G("Fire", 30), G("Speed", 2), G("Trap", -1)),
           R(375, G("Range", 10), G("Fire", 20))],
          [Shooter(2.75, 80), Shooter(-2.75, 140), Enemy(0, 210, patrol=(-4, 4)),
           Battle(270, 340, (-3.5, 285), (3.5, 288)), Shooter(0, 345)],
          (350, 490, 620), drones=True),
    Level("Orchard", "Orchard",
          "a breather between the blossoms: fire rate galore and an open car gate",
          410,
          [R(45, G("Fire", 25, lock=("set", 4)), G("Range", 10)),
           R(110, G("Car"), G("Weapon")),
           R(175, G("Fire", 30), G("Speed", 1)),
           R(240, G("Range", 15), G("Fire", 20)),
           R(305, G("Weapon"), G("Fire", 25))],
          [Enemy(2.75, 80), Barrier(-3.5, 145), Enemy(0, 210, patrol=(-4, 4))],
          (220, 300, 380)),
    Level("Glacier", "Glacier",
          "on the ice: heavy locks on the weapon gates, enemies that cross the road",
          500,
          [R(45, G("Weapon", lock=("set", 6)), G("Fire", 20)),
           R(110, G("Range", 10), G("Trap", -1), G("Speed", 2)),
           R(175, G("Car"), G("Fire", 20, lock=("damage", 100))),
           R(240, G("Weapon", 7, lock=("damage", 120)), G("Range", 10)),
           R(305, G("Fire", 30), G("Speed", 1)),
           R(370, G("Car"), G("Fire", 25)),
           R(420, G("Range", 10), G("Fire", 15))],
          [Enemy(0, 80, patrol=(-4, 4)), Shooter(2.75, 140), Enemy(-2.75, 210, patrol=(-4, 4)),
           Battle(265, 335, (0, 280), (-3.5, 285), (3.5, 283)), Shooter(0, 395)],
          (640, 820, 1070), drones=True),
    Level("Quarry", "Quarry",
          "dust and barriers: every lane blocked once, gates worth shooting up",
          490,
          [R(45, G("Fire", -5), G("Range", 5)),
           R(110, G("Weapon"), G("Fire", 10), G("Speed", 2)),
           R(175, G("Car"), G("Trap", -1)),
           R(240, G("Fire", 20, lock=("damage", 120)), G("Weapon", 7)),
           R(305, G("Range", 15), G("Fire", 15)),
           R(370, G("Speed", 1), G("Fire", 30), G("Range", 10))],
          [Barrier(-3.5, 80), Barrier(3.5, 140), Shooter(0, 210), Barrier(-3.5, 275),
           Enemy(2.75, 340, patrol=(-4, 4))],
          (380, 510, 650), drones=True),
    Level("Lagoon", "Lagoon",
          "turquoise water on both sides: a long run of choices, a convoy to chase",
          500,
          [R(45, G("Fire", 20), G("Speed", 2), G("Range", 10)),
           R(110, G("Weapon", lock=("set", 8)), G("Fire", 15)),
           R(175, G("Car"), G("Range", 15)),
           R(240, G("Fire", 25), G("Trap", -2)),
           R(305, G("Weapon", 11, lock=("damage", 140)), G("Fire", 20)),
           R(370, G("Range", 10), G("Fire", 30), G("Speed", 1))],
          [Enemy(-2.75, 80), Battle(130, 200, (-3.5, 145), (0, 150), (3.5, 148)),
           Shooter(2.75, 270), Enemy(0, 340, patrol=(-4, 4))],
          (760, 1000, 1270), drones=True, hold_fire=240),
    Level("Volcano", "Volcano",
          "lava fields: locks everywhere, enemies that shoot back",
          510,
          [R(45, G("Weapon", lock=("set", 8)), G("Fire", 15, lock=("set", 5))),
           R(110, G("Range", 10), G("Fire", -10), G("Speed", 2)),
           R(175, G("Car"), G("Fire", 35, lock=("damage", 120))),
           R(240, G("Weapon", 11, lock=("damage", 160)), G("Range", 15)),
           R(305, G("Fire", 30, lock=("damage", 120)), G("Trap", -1)),
           R(370, G("Range", 15), G("Speed", 2), G("Fire", 20))],
          [Shooter(0, 80), Shooter(-2.75, 140), Enemy(2.75, 210, patrol=(-4, 4)),
           Battle(270, 340, (0, 285), (-3.5, 290), (3.5, 288))],
          (380, 490, 650), drones=True),
    Level("Meadow", "Meadow",
          "a breather: soft hills, open gates and a single patrol",
          410,
          [R(45, G("Fire", 30), G("Range", 10, lock=("set", 4))),
           R(110, G("Weapon"), G("Car")),
           R(175, G("Fire", 30), G("Speed", 1)),
           R(240, G("Weapon", 7), G("Range", 15)),
           R(305, G("Fire", 30), G("Car"))],
          [Enemy(0, 80, patrol=(-4, 4)), Barrier(3.5, 145), Enemy(-2.75, 210)],
          (500, 670, 860), drones=True),
    Level("Foundry", "Foundry",
          "steel and sparks: weapon gates deep in locks, a heavy convoy",
          480,
          [R(45, G("Fire", 20), G("Weapon", lock=("set", 10))),
           R(105, G("Speed", 2), G("Range", 10), G("Trap", -2)),
           R(165, G("Car"), G("Fire", 25, lock=("damage", 150))),
           R(225, G("Weapon", 11, lock=("damage", 180)), G("Fire", 20)),
           R(285, G("Range", 15), G("Fire", 30)),
           R(345, G("Fire", -10), G("Speed", 2), G("Range", 15)),
           R(400, G("Car"), G("Weapon", 15, lock=("damage", 200)))],
          [Enemy(2.75, 78, patrol=(-4, 4)), Shooter(-2.75, 135), Shooter(2.75, 195),
           Battle(250, 320, (-3.5, 265), (0, 270), (3.5, 268)), Enemy(0, 375, patrol=(-4, 4))],
          (1010, 1250, 1590), drones=True),
    Level("Tundra", "Tundra",
          "white silence: few gates, strong walls, shots that must count",
          500,
          [R(45, G("Fire", 15), G("Range", 10)),
           R(125, G("Weapon", lock=("set", 10)), G("Trap", -1), G("Speed", 2)),
           R(205, G("Car"), G("Fire", 25)),
           R(285, G("Weapon", 11, lock=("damage", 200)), G("Range", 15)),
           R(365, G("Fire", 30), G("Speed", 1))],
          [Enemy(0, 85, patrol=(-4, 4)), Shooter(2.75, 165), Barrier(-3.5, 245),
           Battle(320, 390, (0, 335), (3.5, 340))],
          (380, 480, 610), drones=True, hold_fire=205),
    Level("Jungle", "Jungle",
          "dense green: patrols everywhere, the best gates behind locks",
          520,
          [R(45, G("Fire", 20, lock=("set", 8)), G("Speed", 2), G("Range", 10)),
           R(110, G("Weapon", lock=("set", 10)), G("Fire", 15)),
           R(175, G("Car"), G("Range", 15, lock=("damage", 160))),
           R(240, G("Fire", 30), G("Trap", -2), G("Weapon", 11, lock=("damage", 200))),
           R(305, G("Range", 15), G("Fire", 25)),
           R(370, G("Fire", 30, lock=("damage", 150)), G("Speed", 2)),
           R(425, G("Car"), G("Weapon", 15, lock=("damage", 220)))],
          [Enemy(0, 80, patrol=(-4, 4)), Enemy(2.75, 140, patrol=(-4, 4), reversed_patrol=True),
           Shooter(-2.75, 210), Enemy(0, 275, patrol=(-4, 4)),
           Battle(330, 400, (-3.5, 345), (0, 350), (3.5, 348))],
          (310, 390, 500), drones=True),
    Level("Boardwalk", "Boardwalk",
          "a breather by the sea: lamps, open gates and a friendly wall",
          420,
          [R(45, G("Fire", 30, lock=("set", 5)), G("Weapon")),
           R(110, G("Car"), G("Range", 15)),
           R(175, G("Fire", 30), G("Speed", 1)),
           R(240, G("Weapon", 7), G("Fire", 30)),
           R(305, G("Range", 15), G("Car"))],
          [Enemy(2.75, 80), Enemy(-2.75, 145, patrol=(-4, 4)), Barrier(0, 210)],
          (450, 590, 770), drones=True),
    Level("Mesa", "Mesa",
          "the red tablelands: two convoys, speed traps beside the fire-rate gates",
          530,
          [R(45, G("Fire", 20), G("Speed", 1), G("Range", 10)),
           R(110, G("Weapon", lock=("set", 10)), G("Fire", 20), G("Trap", -2)),
           R(175, G("Car"), G("Fire", 25, lock=("damage", 180))),
           R(240, G("Weapon", 11, lock=("damage", 220)), G("Trap", -1), G("Range", 15)),
           R(305, G("Fire", 30), G("Trap", -2)),
           R(370, G("Range", 15), G("Speed", 2), G("Fire", 25)),
           R(430, G("Car"), G("Weapon", 15, lock=("damage", 240)))],
          [Battle(75, 145, (0, 90), (-3.5, 95)), Shooter(2.75, 140), Enemy(0, 210, patrol=(-4, 4)),
           Battle(270, 340, (-3.5, 285), (0, 290), (3.5, 288))],
          (380, 500, 630), drones=True, hold_fire=370),
    Level("Skyline", "Skyline",
          "the last tower run: every kind of gate, lock and enemy, and the hardest wall",
          540,
          [R(45, G("Fire", 20, lock=("set", 8)), G("Weapon", lock=("set", 10)), G("Speed", 2)),
           R(110, G("Range", 15), G("Trap", -2)),
           R(175, G("Car"), G("Fire", 40, lock=("damage", 200))),
           R(240, G("Weapon", 11, lock=("damage", 240)), G("Range", 15), G("Fire", -10)),
           R(305, G("Fire", 30, lock=("damage", 180)), G("Speed", 2)),
           R(370, G("Range", 15), G("Trap", -1), G("Fire", 30)),
           R(435, G("Car"), G("Weapon", 15, lock=("damage", 260)))],
          [Shooter(0, 80), Enemy(2.75, 140, patrol=(-4, 4)), Shooter(-2.75, 210),
           Battle(270, 340, (-3.5, 285), (0, 290), (3.5, 288)), Enemy(0, 340, patrol=(-4, 4)),
           Shooter(2.75, 400)],
          (370, 500, 630), drones=True),
]
NAMES = [level.name for level in LEVELS]


# ---------------------------------------------------------------- level writer
PIECES = ["EnginePiece", "WheelPiece", "TurboPiece"]
END_ZONE_OFFSET, BELT_START, BELT_LENGTH, PIECE_AFTER_ROW, HAZARD_CLEARANCE = 32, 40, 150, 14, 8
SHREDDER_RAY = 300  # how far a lump on the belt looks ahead for a shredder
WALL_SHARES = (0.4, 0.6, 0.8)  # of the level's wall, for 0, 1 and 2 ends reached


def gate_rows(level):
    rows, lanes = [], []
    for r, row in enumerate(level.rows, 1):
        layout, xs = ROW_LAYOUTS[len(row["gates"])]
        path = f"Gates/Row_{r}"
        children, connected, row_lanes = [], [], []
        for g, (gate, x) in enumerate(zip(row["gates"], xs), 1):
            x = gate["x"] if gate["x"] is not None else x
            name = f"Gate_{r}_{g}"
            changes = []
            if gate["kind"] != "Car" and gate["amount"]:
                changes = [fields(GATE_COMPONENTS[gate["kind"]], {"_initialChangeAmount": gate["amount"]})]
            children.append(instance(name, f"Gates/{layout}/{GATE_TEMPLATES[gate['kind']]}",
                                     [x, 0, 0], changes))
            if gate["kind"] != "Car":
                connected.append(ref(f"{path}/{name}"))
            row_lanes.append(x)
            if gate["lock"]:
                kind, health = gate["lock"]
                template, component = LOCKS[kind]
                children.append(instance(f"Lock_{r}_{g}", template, [x, 0, -1.2], [
                    fields(component, {"_maxHealth": health, "_targetGate": ref(f"{path}/{name}")}),
                    fields("GateLockView", {"_gateView": ref(f"{path}/{name}")})]))
        node = {"name": f"Row_{r}", "transform": {"position": [0, 0, row["z"]]}}
        if len(connected) > 1:  # a car gate cannot be switched off, so it stays out
            node["components"] = [fields("MultiGateController", {"_connectedGates": connected})]
        node["children"] = children
        rows.append(node)
        lanes.append((row["z"], row_lanes))
    return rows, lanes


def hazard_spots(level):
    spots = []
    for hazard in level.hazards:
        spots.append((hazard["x"], hazard["z"]))
        for x, z in hazard.get("enemies", []):
            spots.append((x, z))
    return spots


def hazards(level):
    nodes = []
    counts = {}
    for hazard in level.hazards:
        kind = hazard["kind"]
        counts[kind] = counts.get(kind, 0) + 1
        n = counts[kind]
        position = [hazard["x"], 0, hazard["z"]]
        if kind == "enemy":
            changes = []
            if hazard["health"]:
                changes.append(fields("EnemyObstacleBehavior", {"_baseHealth": hazard["health"]}))
            if hazard["patrol"]:
                changes.append(fields("EnemyPatrolController", {
                    "_patrolLimitOnSides": list(hazard["patrol"]),
                    "_isReversedPatroling": hazard["reversed"]}, enabled=True))
            nodes.append(instance(f"Enemy_{n}", "Enemies/EnemyObstacle", position, changes))
        elif kind == "shooter":
            changes = [fields("ShootingEnemyObstacle", {"_baseHealth": hazard["health"]})] \
                if hazard["health"] else None
            nodes.append(instance(f"Shooter_{n}", "Enemies/ShootingEnemy", position, changes))
        elif kind == "barrier":
            nodes.append(instance(f"Barrier_{n}", "Enemies/Obstacle", position))
        else:
            zone = f"Battle_{n}"
            enemy_names = [f"{zone}_Enemy_{e}" for e in range(1, len(hazard["enemies"]) + 1)]
            nodes.append(instance(zone, "Enemies/BattleZone", position,
                                  [fields("BattleZoneController", {
                                      "_enemiesInZone": [ref(f"Hazards/{e}") for e in enemy_names]})],
                                  {"FinalPosition": {"transform": {"position": [0, 0, hazard["final"] - hazard["z"]]}}}))
            for name, (x, z) in zip(enemy_names, hazard["enemies"]):
                nodes.append(instance(name, "Enemies/MovingEnemy", [x, 0, z]))
    return nodes


def pieces(level, lanes):
    spots = hazard_spots(level)
    placed, kind = [], 0
    for z, xs in lanes[:-1]:
        for x in xs:
            pz = z + PIECE_AFTER_ROW
            if any(math.hypot(x - hx, pz - hz) < HAZARD_CLEARANCE for hx, hz in spots):
                continue
            template = PIECES[kind % len(PIECES)]
            kind += 1
            placed.append(instance(f"{template[:-5]}_{len(placed) + 1}", f"Pieces/{template}",
                                   [x, 0, pz]))
    return placed


def junk_belt(level, placed):
    zone_z = level.finish - END_ZONE_OFFSET
    last = max(p["transform"]["position"][2] for p in placed) if placed else BELT_START
    nodes, z, n = [], BELT_START, 0
    while z < min(last + 20, zone_z - 4):
        n += 1
        nodes.append(instance(f"JunkBelt_{n}", "Pieces/JunkBelt", [0, 0, z]))
        z += BELT_LENGTH
    shredders = [zone_z - 4]
    first = min(p["transform"]["position"][2] for p in placed) if placed else zone_z
    while shredders[0] - first > SHREDDER_RAY - 10:
        shredders.insert(0, shredders[0] - (SHREDDER_RAY - 10))
    for i, sz in enumerate(shredders, 1):
        nodes.append(instance(f"Shredder_{i}" if len(shredders) > 1 else "Shredder",
                              "Pieces/Shredder", [-8, 0, sz]))
    return nodes


def track(level):
    t = level.theme
    length = level.finish + 40
    centre = (level.finish + 20 - 20) / 2
    nodes = [
        box("Road", [0, -0.25, centre], [12, 0.5, length], theme_material(t, "Track")),
        box("LeftRail", [-6.25, 0.25, centre], [0.5, 0.5, length], theme_material(t, "Rail")),
        box("RightRail", [6.25, 0.25, centre], [0.5, 0.5, length], theme_material(t, "Rail")),
        box("Ground", [0, -0.6, centre], [80, 0.2, length + 60], theme_material(t, "Ground")),
    ]
    template, height = PROPS[THEMES[t].props]
    props = []
    for step, z in enumerate(range(20, level.finish + 1, 40)):
        wobble = (step % 3) * 1.0
        props.append(instance(f"Prop_{step}_L", template, [-10.5 - wobble, height, z]))
        right = instance(f"Prop_{step}_R", template, [8.0 + wobble, height, z + 20])
        right["transform"]["rotation"] = [0, 180, 0]  # facing the road, as on the left
        props.append(right)
    return nodes + [{"name": "Props", "children": props}]


def level_theme(level):
    theme = THEMES[level.theme]
    return fields("LevelTheme", {"skyTop": theme.sky_top, "skyHorizon": theme.horizon,
                                 "trackColor": theme.track, "accentColor": theme.prop_tint(),
                                 "accents": [ref("Track/Props")]})


def end_zone(level):
    lists = {"firstEnvironmentHealthList": [], "secondEnvironmentHealthList": [],
             "thirdEnvironmentHealthList": [], "forthEnvironmentHealthList": list(level.wall)}
    for key, share in zip(list(lists)[:3], WALL_SHARES):
        lists[key] = [max(5, int(5 * round(h * share / 5))) for h in level.first_wall]
    return instance("EndZone", "EndZone/EndZone", [0, 0, level.finish - END_ZONE_OFFSET],
                    [fields("EndGameBlockController", {"_environmentHealthLists": lists})])


def player(level):
    if not level.drones:
        return instance("PlayerCar", "Player/PlayerCar")
    return instance("PlayerCar", "Player/PlayerCar",
                    components=[fields("PlayerController", {
                        "_attackControllers": [ref("PlayerCar"), ref("PlayerCar/AutomaticQueue")]})],
                    children=[instance("AutomaticQueue", "Queue/AutomaticQueue")])


def fire_zones(level, placed):
    if level.hold_fire is None:
        return []
    start, end = level.hold_fire - HOLD_FIRE_BEFORE, level.hold_fire + HOLD_FIRE_AFTER
    row = next(r for r in level.rows if r["z"] == level.hold_fire)
    assert not any(g["lock"] for g in row["gates"]), (level.name, "a lock needs shooting")
    for hazard in level.hazards:
        assert not start <= hazard["z"] <= end and not (
            "final" in hazard and hazard["z"] <= end and hazard["final"] >= start), \
            (level.name, "a hazard in the hold-fire stretch", hazard)
    for piece in placed:
        assert not start <= piece["transform"]["position"][2] <= end, (level.name, "a piece")
    assert end < level.finish - END_ZONE_OFFSET, level.name
    return [instance("HoldFireZone", "Track/HoldFireZone", [0, 0, start]),
            instance("OpenFireZone", "Track/OpenFireZone", [0, 0, end])]


def level_document(level):
    rows, lanes = gate_rows(level)
    placed = pieces(level, lanes)
    return {"name": f"Level_{level.name}",
            "components": [{"type": "LevelBehaviour"}, level_theme(level)],
            "children": [
                instance("CameraRig", "EndZone/CameraRig"),
                {"name": "Track", "children": track(level)},
                player(level),
            ] + ([instance("LeaderboardTrigger", "Meta/LeaderboardTrigger", [0, 0, 1])]
                 if level.leaderboard else []) + (
                [instance("SwerveTutorialTrigger", "Tutorial/SwerveTutorialTrigger",
                          [0, 0, SWERVE_TUTORIAL_Z])] if level.swerve_tutorial else []) + [
                {"name": "Gates", "children": rows},
                {"name": "Hazards", "children": hazards(level)},
                {"name": "Pieces", "components": [{"type": "CarPieceActivationController"}],
                 "children": placed},
            ] + fire_zones(level, placed) + junk_belt(level, placed) + [
                end_zone(level),
                instance("FinishLine", "Track/FinishLine", [0, 0, level.finish]),
            ]}


for early in LEVELS[:SWERVE_TUTORIAL_LEVELS]:
    assert early.rows[0]["z"] > SWERVE_TUTORIAL_Z, early.name
    early.swerve_tutorial = True


def write_levels():
    for number, level in enumerate(LEVELS, 1):
        assets.write(f"Levels/Level_{level.name}.json", level_document(level),
                     f"Runner level {number}, {level.name}: {level.story}.\n"
                     "Written by scripts/gen_runner_levels.py (edit the table there and run it).")


def main():
    write_theme_materials()
    write_levels()


if __name__ == "__main__":
    main()
