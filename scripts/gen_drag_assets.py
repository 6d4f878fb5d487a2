#!/usr/bin/env python3
"""Writes the drag-race content under assets/: the drag materials; one drag-car model with
its data asset (top speed per gear, acceleration) for every car level; the templates a race
is made of (the two race cars under DragCars/, the strip pieces under DragRace/Strip/, the
scenery under DragRace/Scenery/, the camera rig DragRace/CameraRig); and the drag levels,
as layout files that only place instances of those templates with the changes each strip
makes (its length, ground, sky, scenery and opponent).

Every drag strip starts at z = 0 (the race's progress is measured from there): the start
gantry stands over z = 0, both cars side by side behind it, the finish arch at the strip's
length.

Edit this file and run
    python3 scripts/gen_drag_assets.py [assets]
rather than editing what it writes."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_runner_assets as assets  # noqa: E402  (shared JSON writers)
import gen_models as models_lib  # noqa: E402  (the drag cars' measures)
from gen_runner_assets import obj, label  # noqa: E402

D = "Materials/Drag/"
STRIP, SCENERY = "DragRace/Strip/", "DragRace/Scenery/"
CAMERA_RIG, PLAYER_CAR, OPPONENT_CAR = "DragRace/CameraRig", "DragCars/PlayerCar", "DragCars/OpponentCar"
CAR_LEVELS = 10
LANE_X = 2.0            # the player's car drives at -LANE_X, the opponent at +LANE_X
ROAD_WIDTH = 10.0
RUN_OUT = 260           # road beyond the finish: the cars coast 1.5 s, then 4 s to a stop
WHITE = [1, 1, 1, 1]

# ---------------------------------------------------------------- materials
MATERIALS = {
    "Asphalt": [0.17, 0.18, 0.2], "LaneMark": [0.95, 0.95, 0.95], "Kerb": [0.85, 0.2, 0.15],
    "Metal": [0.55, 0.57, 0.62], "DarkMetal": [0.22, 0.23, 0.26], "Checker": [0.08, 0.08, 0.08],
    "LightRed": [1.0, 0.15, 0.1], "LightAmber": [1.0, 0.7, 0.1], "LightGreen": [0.2, 0.95, 0.35],
    "HeadLight": [1.0, 0.97, 0.8],
    "Sand": [0.86, 0.66, 0.42], "Mesa": [0.72, 0.42, 0.28], "Grass": [0.36, 0.62, 0.32],
    "Sea": [0.16, 0.46, 0.72], "Palm": [0.45, 0.32, 0.18], "PalmLeaf": [0.2, 0.55, 0.25],
    "NightGround": [0.1, 0.11, 0.16], "Building": [0.16, 0.18, 0.26], "Window": [1.0, 0.85, 0.45],
    "Neon": [0.3, 0.8, 1.0], "Stand": [0.4, 0.42, 0.48], "Crowd": [0.9, 0.55, 0.3],
}
def write_materials():
    for name, color in MATERIALS.items():
        assets.write(f"{D}{name}.json", {"type": "Material", "fields": {"color": color}})


# ---------------------------------------------------------------- drag cars
def gears(level):
    """Top display speeds per gear and the acceleration of the car of `level`."""
    count = 4 if level <= 3 else 5 if level <= 7 else 6
    first, step = 50 + 4 * level, 28 + 2 * level
    return [first + step * i for i in range(count)], round(2.0 + 0.2 * (level - 1), 2)


def mesh(kind, material):
    """A primitive mesh ("Box", "Sphere", "Cylinder") in a drag material."""
    return {"type": "MeshRenderer", "fields": {"mesh": kind, "material": {"asset": material}}}


def box(name, position, scale, material, rotation=None):
    return obj(name, position, rotation=rotation, scale=scale, components=[mesh("Box", material)])


def instance(name, template, position=None, scale=None, components=None, objects=None):
    """A copy of `template` named `name`; `components` and `objects` change its fields and
    the objects inside it (see HierarchyBuilder.h)."""
    changes = obj(name, position, scale=scale, components=components)
    del changes["name"]
    node = {"name": name, "instance": template, **changes}
    if objects: node["objects"] = objects
    return node


def with_material(material):
    return [{"type": "MeshRenderer", "fields": {"material": {"asset": material}}}]


def model(path):
    """A mesh model of scripts/gen_models.py, drawn in its own colours."""
    return {"type": "MeshRenderer", "fields": {"mesh": "Box", "material": {"asset": "Materials/Runner/Model"},
                                               "meshFile": path}}


def car_body(level, models):
    """Body and wheels of a drag car, front along +z: the mesh models `models` + "_Body",
    "_FrontWheel" and "_RearWheel", the wheels where the body's model expects them. A wheel
    is the object the car spins about its own x axis."""
    wheels = []
    for name, (x, y, z, _, _) in models_lib.drag_wheel_layout(level).items():
        kind = "FrontWheel" if name.startswith("Front") else "RearWheel"
        wheels.append(obj(name, [x, y, z], children=[obj("Mesh", components=[model(f"{models}_{kind}")])]))
    return [obj("Body", components=[model(f"{models}_Body")]), obj("Wheels", children=wheels)]


def shadow(level):
    """The contact shadow under a drag car, a little larger than the car."""
    length, width, _ = models_lib.drag_dimensions(level)
    return {"type": "BlobShadow", "fields": {"size": [width + 0.9, length + 1.2], "opacity": 0.6}}


WHEEL_PATHS = ["Wheels/FrontLeft", "Wheels/FrontRight", "Wheels/RearLeft", "Wheels/RearRight"]


def drag_car(level):
    fields = {"_level": level, "_dragCarSO": {"asset": f"DragCars/Data/DragCar_{level}"},
              "_tires": [{"object": path} for path in WHEEL_PATHS]}
    return obj(f"DragCar_{level}", components=[{"type": "DragCar", "fields": fields}, shadow(level)],
               children=car_body(level, f"Models/DragCars/DragCar_{level}"))


def write_drag_cars():
    for level in range(1, CAR_LEVELS + 1):
        tops, acceleration = gears(level)
        assets.write(f"DragCars/Data/DragCar_{level}.json", {"type": "DragCarSO", "fields": {
            "_acceleration": acceleration,
            "_topSpeedsByGear": {"m_keys": list(range(1, len(tops) + 1)), "m_values": tops}}},
            f"Drag car {level}: acceleration (internal speed per second) and the top display\n"
            f"speed (mph) of each of its {len(tops)} gears.")
        assets.write(f"DragCars/DragCar_{level}.json", drag_car(level),
                     f"The drag-race model of car level {level} (data: DragCars/Data/DragCar_{level}).\n"
                     "The four wheels spin about their own x axis as the car drives.")


# ---------------------------------------------------------------- strip pieces
# Pieces a level stretches to its own length (scale z) and places: the templates hold a
# nominal length of 100.
NOMINAL = 100


def strip_pieces():
    return {
        "Road": box("Road", None, [ROAD_WIDTH, 0.5, NOMINAL], D + "Asphalt"),
        "Kerb": box("Kerb", None, [0.6, 0.3, NOMINAL], D + "Kerb"),
        "Ground": box("Ground", None, [140, 0.2, NOMINAL], D + "Sand"),
        "Sea": box("Sea", None, [80, 0.1, NOMINAL], D + "Sea"),
        "LaneEdge": box("LaneEdge", None, [0.18, 0.02, NOMINAL], D + "LaneMark"),
        "LaneDash": box("LaneDash", None, [0.2, 0.02, 5], D + "LaneMark"),
        "StartGantry": start_gantry(),
        "FinishArch": finish_arch(),
    }


def checker_row(name, z, y, cells, size, depth, rotation=None):
    """A strip of alternating black and white squares across the road."""
    start = -cells * size / 2 + size / 2
    squares = [box(f"Square_{i}", [start + i * size, y, z], [size, size if y > 0.1 else 0.02, depth],
                   D + ("Checker" if i % 2 else "LaneMark"), rotation=rotation) for i in range(cells)]
    return obj(name, children=squares)


def start_gantry():
    """Posts either side of the start line and a beam high over the strip (above the chase
    view); each post carries a red, amber and green light facing the cars."""
    post_x, beam_y = ROAD_WIDTH / 2 + 0.6, 8.6
    lights = []
    for side, x in (("Left", -post_x + 0.3), ("Right", post_x - 0.3)):
        for i, material in enumerate(("LightRed", "LightAmber", "LightGreen")):
            lights.append(box(f"Light{side}_{i}", [x, 4.2 - i * 0.55, -0.25], [0.45, 0.45, 0.2],
                              D + material))
    return obj("StartGantry", [0, 0, 0], children=[
        box("PostLeft", [-post_x, beam_y / 2, 0], [0.35, beam_y, 0.35], D + "Metal"),
        box("PostRight", [post_x, beam_y / 2, 0], [0.35, beam_y, 0.35], D + "Metal"),
        box("Beam", [0, beam_y, 0], [ROAD_WIDTH + 1.6, 0.5, 0.4], D + "DarkMetal"),
        obj("Label", [0, beam_y, -0.25], components=[label("START", 0.45, WHITE)]),
        obj("Lights", children=lights),
        box("StartLine", [0, 0.012, 0.4], [ROAD_WIDTH - 0.6, 0.02, 0.3], D + "LaneMark"),
    ])


def finish_arch():
    """The finish line: its trigger ends the race for the car that crosses it."""
    post_x = ROAD_WIDTH / 2 + 0.7
    return obj("FinishArch", components=[
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [ROAD_WIDTH, 3, 1], "center": [0, 1.5, 0]}},
        {"type": "DragFinishLine"}], children=[
        checker_row("GroundChecker", 0, 0.012, 10, 1.0, 1.0),
        box("PillarLeft", [-post_x, 3.2, 0], [0.6, 6.4, 0.6], D + "Kerb"),
        box("PillarRight", [post_x, 3.2, 0], [0.6, 6.4, 0.6], D + "Kerb"),
        checker_row("Banner", 0, 6.2, 12, 1.0, 0.3),
        obj("Label", [0, 6.9, -0.2], components=[label("FINISH", 0.6, WHITE)]),
    ])


# ---------------------------------------------------------------- scenery
def side_name(side):
    return "Left" if side < 0 else "Right"


def grandstand(side):
    x = side * (ROAD_WIDTH / 2 + 6)
    steps = [box(f"Step_{i}", [x + side * i * 1.2, 0.4 + i * 0.8, 8], [1.2, 0.8 + i * 1.6, 26], D + "Stand")
             for i in range(3)]
    crowd = [box(f"Crowd_{i}", [x + side * i * 1.2, 1.0 + i * 1.6, 8], [0.6, 0.5, 24], D + "Crowd")
             for i in range(3)]
    return obj("Stand" + side_name(side), children=steps + crowd)


def lamp(side):
    """A street lamp; its head leans over the road."""
    return obj("Lamp" + side_name(side), children=[
        obj("Pole", [0, 2.2, 0], scale=[0.14, 2.2, 0.14], components=[mesh("Cylinder", D + "Metal")]),
        box("Lamp", [-side * 0.5, 4.4, 0], [1.1, 0.14, 0.35], D + "HeadLight")])


def neon_lamp(side):
    """The street lamp with a neon head (night strips)."""
    return instance("NeonLamp" + side_name(side), SCENERY + "Lamp" + side_name(side),
                    objects={"Lamp": {"components": with_material(D + "Neon")}})


def palm():
    return obj("Palm", children=[
        obj("Trunk", [0, 2.2, 0], scale=[0.35, 2.2, 0.35], components=[mesh("Cylinder", D + "Palm")]),
        obj("Leaves", [0, 4.6, 0], scale=[2.6, 0.9, 2.6], components=[mesh("Sphere", D + "PalmLeaf")])])


def building_parts(side, height):
    """Where a building of `height` has its block, lit windows and neon band (facing the road)."""
    return {"Block": {"position": [0, 0, 0], "scale": [8, height, 12]},
            "Windows": {"position": [-side * 4.02, 0, 0], "scale": [0.05, height * 0.7, 9]},
            "Neon": {"position": [-side * 4.05, height / 2 - 0.5, 0], "scale": [0.06, 0.3, 10]}}


BUILDING_MATERIALS = {"Block": "Building", "Windows": "Window", "Neon": "Neon"}
BUILDING_HEIGHT = 8  # the templates' height; a level gives each building its own


def building(side):
    """A city block (its pivot halfway up); a level sets its height through the scale of the
    block and the windows and the height of the neon band."""
    parts = building_parts(side, BUILDING_HEIGHT)
    return obj("Building" + side_name(side), children=[
        box(name, part["position"], part["scale"], D + BUILDING_MATERIALS[name]) for name, part in parts.items()])


def building_changes(side, height):
    parts = building_parts(side, height)
    return {"Block": {"transform": {"scale": parts["Block"]["scale"]}},
            "Windows": {"transform": {"scale": parts["Windows"]["scale"]}},
            "Neon": {"transform": {"position": parts["Neon"]["position"]}}}


def scenery_templates():
    templates = {"Palm": palm(), "Mesa": box("Mesa", None, [10, 6, 14], D + "Mesa")}
    for side in (-1, 1):
        name = side_name(side)
        templates["Stand" + name] = grandstand(side)
        templates["Lamp" + name] = lamp(side)
        templates["NeonLamp" + name] = neon_lamp(side)
        templates["Building" + name] = building(side)
    return templates


# ---------------------------------------------------------------- the race's cars and camera
def player_car():
    """The player's car: the model in use is a bare placeholder that the car replaces on its
    first frame with the model of the player's car level."""
    placeholder = obj("Model", components=[{"type": "DragCar", "fields": {
        "_level": 1, "_dragCarSO": {"asset": "DragCars/Data/DragCar_1"}}}])
    return obj("PlayerCar", tag="Player", components=[
        {"type": "BoxCollider", "fields": {"size": [1.9, 1.2, 4.2], "center": [0, 0.6, 0]}},
        {"type": "DragCarController", "fields": {"_currentCar": {"object": "Model"}}},
    ], children=[placeholder])


def opponent_car():
    """The opponent: a level sets its top speed, its acceleration and the player's car it
    races."""
    fields = {"_tires": [{"object": path} for path in WHEEL_PATHS]}
    return obj("OpponentCar", tag="Enemy", components=[
        {"type": "BoxCollider", "fields": {"size": [1.9, 1.2, 4.2], "center": [0, 0.6, 0]}},
        {"type": "DragEnemy", "fields": fields}, shadow(models_lib.RIVAL_LOOK),
    ], children=car_body(models_lib.RIVAL_LOOK, "Models/DragCars/Rival"))


def camera_rig():
    """Shots that ride along with the car the level makes the target of "Shots" (its z,
    the middle of the strip): the chase view during the race, a view from ahead and beside
    once the player is through the line. The real camera (depth 1, over the game scene's)
    blends between them; a level gives it its sky."""
    return obj("CameraRig", components=[{"type": "DragCameraController", "fields": {
        "_playingCamera": {"object": "Shots/PlayingCamera"},
        "_endCamera": {"object": "Shots/EndCamera"}}}], children=[
        obj("Shots", components=[{"type": "RunnerCameraFollow", "fields": {
            "_offset": [0, 0, 0], "_lateralFollow": 0}}], children=[
            obj("PlayingCamera", [0, 5.2, -13.5], rotation=[14, 0, 0],
                components=[{"type": "VirtualCamera", "fields": {"priority": 10, "fieldOfView": 58}}]),
            obj("EndCamera", [7.5, 2.6, 9], rotation=[8, -135, 0], active=False,
                components=[{"type": "VirtualCamera", "fields": {"priority": 10, "fieldOfView": 55}}]),
        ]),
        obj("MainCamera", [0, 5.2, -13.5], rotation=[14, 0, 0], tag="MainCamera", components=[
            {"type": "Camera", "fields": {"fieldOfView": 58, "farClipPlane": 400, "depth": 1}},
            {"type": "CameraBrain", "fields": {"blendTime": 0.8}}]),
    ])


def write_templates():
    notes = {
        "Road": "The drag strip's asphalt; a level places it and sets its length (scale z).",
        "Kerb": "A kerb along one edge of the strip; a level places it and sets its length (scale z).",
        "Ground": "The ground either side of the strip; a level places it, sets its length (scale z)\n"
                  "and its material.",
        "Sea": "Water beside the coastal strip; a level places it and sets its length (scale z).",
        "LaneEdge": "The white line along one edge of the road; a level places it and sets its length.",
        "LaneDash": "One dash of the centre line between the two lanes.",
        "StartGantry": "The start gantry over z = 0: posts, a beam above the chase view, and the red,\n"
                       "amber and green lights on the posts.",
        "FinishArch": "The finish arch: its trigger (DragFinishLine) ends the race for the first car\n"
                      "through it; a level places it at the strip's length.",
    }
    for name, node in strip_pieces().items():
        assets.write(f"{STRIP}{name}.json", node, notes[name])
    for name, node in scenery_templates().items():
        note = {"Palm": "A palm beside the coastal strip.",
                "Mesa": "A red rock mesa far beside the desert strip; a level sets its position and size."}.get(name)
        if name.startswith("Stand"):
            note = "A grandstand with its crowd beside the start, on the strip's " + name[5:].lower() + " side."
        elif name.startswith("NeonLamp"):
            note = "The street lamp of the " + name[8:].lower() + " side with a neon head (night strips)."
        elif name.startswith("Lamp"):
            note = "A street lamp on the strip's " + name[4:].lower() + " side, its head over the road."
        elif name.startswith("Building"):
            note = ("A city block on the strip's " + name[8:].lower() + " side, pivot halfway up; a level\n"
                    "gives each its height (the scale of Block and Windows, the height of Neon).")
        assets.write(f"{SCENERY}{name}.json", node, note)
    assets.write(f"{CAMERA_RIG}.json", camera_rig(),
                 "The drag race's cameras: the chase view, the finish view and the real camera.\n"
                 "A level makes its player's car the target of Shots and gives MainCamera its sky.")
    assets.write(f"{PLAYER_CAR}.json", player_car(),
                 "The player's drag car; its Model is replaced on the first frame by the drag-car\n"
                 "model of the player's car level.")
    assets.write(f"{OPPONENT_CAR}.json", opponent_car(),
                 "The opponent's drag car; a level sets its top speed, acceleration and the\n"
                 "player's car it races (DragEnemy).")


# ---------------------------------------------------------------- levels: layout only
def lane_marks(length):
    marks = [instance("EdgeLeft", STRIP + "LaneEdge", [-ROAD_WIDTH / 2 + 0.3, 0.01, length / 2], [0.18, 0.02, length]),
             instance("EdgeRight", STRIP + "LaneEdge", [ROAD_WIDTH / 2 - 0.3, 0.01, length / 2], [0.18, 0.02, length])]
    for i, z in enumerate(range(6, int(length), 12)):
        marks.append(instance(f"Dash_{i}", STRIP + "LaneDash", [0, 0.01, z]))
    return obj("LaneMarks", children=marks)


def scenery(theme, length):
    end = int(length + RUN_OUT)
    items = []
    lamp_template = "NeonLamp" if theme == "night" else "Lamp"
    for i, z in enumerate(range(-10, end, 30)):
        for side in (-1, 1):
            tag = f"{i}_{'L' if side < 0 else 'R'}"
            if theme == "coast" and side > 0:
                items.append(instance(f"Palm_{tag}", SCENERY + "Palm",
                                      [side * (ROAD_WIDTH / 2 + 3 + i % 2), 0, z + 8]))
            elif theme == "night" and i % 2 == 0:
                height = 8 + (i * 7) % 11
                items.append(instance(f"Building_{tag}", SCENERY + "Building" + side_name(side),
                                      [side * (ROAD_WIDTH / 2 + 9), height / 2, z + 10],
                                      objects=building_changes(side, height)))
            elif theme == "sunset" and i % 3 == 1:
                items.append(instance(f"Mesa_{tag}", SCENERY + "Mesa",
                                      [side * (ROAD_WIDTH / 2 + 20 + (i % 4) * 3), 3 + i % 3, z],
                                      [10 + i % 5, 6 + 2 * (i % 3), 14]))
            items.append(instance(f"Lamp_{tag}", SCENERY + lamp_template + side_name(side),
                                  [side * (ROAD_WIDTH / 2 + 1.2), 0, z]))
    stands = [instance("Stand" + side_name(side), SCENERY + "Stand" + side_name(side)) for side in (-1, 1)]
    return obj("Scenery", children=stands + items)


GROUND = {"sunset": "Sand", "coast": "Grass", "night": "NightGround"}
SKY = {"sunset": [0.98, 0.72, 0.5, 1], "coast": [0.55, 0.78, 0.97, 1], "night": [0.06, 0.08, 0.18, 1]}


def track(theme, length):
    total = length + RUN_OUT + 40
    mid = total / 2 - 40
    children = [
        obj("StartMarker", [0, 0, 0]),
        obj("FinishMarker", [0, 0, length]),
        instance("Road", STRIP + "Road", [0, -0.25, mid], [ROAD_WIDTH, 0.5, total]),
        instance("KerbLeft", STRIP + "Kerb", [-ROAD_WIDTH / 2 - 0.3, 0.05, mid], [0.6, 0.3, total]),
        instance("KerbRight", STRIP + "Kerb", [ROAD_WIDTH / 2 + 0.3, 0.05, mid], [0.6, 0.3, total]),
        instance("Ground", STRIP + "Ground", [0, -0.6, mid], [140, 0.2, total + 80],
                 components=with_material(D + GROUND[theme])),
        lane_marks(length + RUN_OUT),
        instance("StartGantry", STRIP + "StartGantry"),
        instance("FinishLine", STRIP + "FinishArch", [0, 0, length]),
    ]
    if theme == "coast":
        children.append(instance("Sea", STRIP + "Sea", [60, -0.45, mid], [80, 0.1, total + 80]))
    return obj("Track", children=children)


def opponent(top_speed, acceleration):
    return instance("OpponentCar", OPPONENT_CAR, [LANE_X, 0, 0], components=[{"type": "DragEnemy", "fields": {
        "_topSpeed": top_speed, "_accelerationSpeed": acceleration, "_playerDragCar": {"object": "PlayerCar"}}}])


def camera(theme):
    return instance("CameraRig", CAMERA_RIG, objects={
        "Shots": {"components": [{"type": "RunnerCameraFollow", "fields": {"_target": {"object": "PlayerCar"}}}]},
        "MainCamera": {"components": [{"type": "Camera", "fields": {"backgroundColor": SKY[theme]}}]}})


def progress():
    return obj("Progress", components=[{"type": "DragProgressController", "fields": {
        "_startingPoint": {"object": "Track/StartMarker"}, "_endingPoint": {"object": "Track/FinishMarker"},
        "_playerTransform": {"object": "PlayerCar"}, "_enemyTransform": {"object": "OpponentCar"}}}])


def level(name, theme, length, top_speed, acceleration, note):
    root = obj(f"Level_{name}", components=[{"type": "LevelBehaviour"}], children=[
        track(theme, length), scenery(theme, length),
        instance("PlayerCar", PLAYER_CAR, [-LANE_X, 0, 0]), opponent(top_speed, acceleration),
        obj("Race", components=[{"type": "RaceController"}]), progress(), camera(theme),
    ])
    assets.write(f"Levels/DragLevels/Level_{name}.json", root,
                 note + "\nTap to start the countdown; the first car through the finish arch wins.\n"
                 "Layout only: the objects are instances of the drag templates (DragRace/, DragCars/)\n"
                 "with the changes this strip makes. Written by scripts/gen_drag_assets.py.")


# name, theme, strip length, opponent top speed (mph), opponent acceleration. The opponent
# is set for the car a player brings to the race (car level 6, 8 and 10 by the time the
# races open): clean shifts win, shifting late all the way loses.
DRAG_LEVELS = [
    ("Sunset", "sunset", 320, 165, 2.5,
     "Drag race 1, a desert strip at sunset: 320 units; the opponent tops out at 165 mph."),
    ("Coast", "coast", 360, 180, 3.0,
     "Drag race 2, a coastal strip between palms and the sea: 360 units; opponent 180 mph."),
    ("Night", "night", 400, 210, 3.0,
     "Drag race 3, a city strip at night under neon: 400 units; opponent 210 mph."),
]
DRAG_LEVEL_NAMES = [entry[0] for entry in DRAG_LEVELS]


def main():
    if len(sys.argv) > 1:
        assets.ROOT = sys.argv[1]
    write_materials()
    write_drag_cars()
    write_templates()
    for entry in DRAG_LEVELS:
        level(*entry)


if __name__ == "__main__":
    main()
