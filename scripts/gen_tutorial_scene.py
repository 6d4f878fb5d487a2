"""The tutorial part of the game scene, for scripts/gen_game_scene.py: the hand with its
texts, the points the hand moves between, the three tutorial sequences with their steps,
the focus screens (input blocker and dimming background), the older per-gesture tutorial
objects and the on-screen cursor, and the sprites they show.

UI layouts are in reference pixels of a 1080x1920 portrait screen. Canvas orders: the HUD
is 0, popups 10, overlays 20; the hand draws at 8 (15 while a popup is open), the focus
screens at 3 and 4 (so focused elements are lifted to 14)."""
import gen_runner_assets as assets
# The game scene's UI helpers (ui, at, image, text, ref); gen_game_scene imports this file
# in turn, but only uses it inside its functions.
import gen_game_scene as scene

CLEAR = [1, 1, 1, 0]
PLATE = [0.05, 0.08, 0.15, 0.8]

HAND_ORDER, FOCUS_BACKGROUND_ORDER, FOCUS_BLOCKER_ORDER, LEGACY_ORDER = 8, 3, 4, 9
HAND_SPRITE, RIPPLE_SPRITE, ARROW_SPRITE = "Icons/TutorialHand", "Icons/TutorialRipple", "Icons/SwerveArrow"
# TextPosition numbers: Top 0, Down 1, Right 2, Left 3; where each label sits around the
# touch point (the hand hangs below and to the right of its fingertip).
HAND_TEXTS = [(0, "Top", (0, 200)), (1, "Down", (0, -330)), (2, "Right", (420, -90)),
              (3, "Left", (-420, -90))]
# Sequence ids: MoveWithJoystickSequence 1, SwerveSequence 2, DragRaceSequence 3.
JOYSTICK_PATH = [(-200, 800), (200, 800)]  # above the upgrade cards of the start screen
SWERVE_POINTS = {"Left": (-240, 520), "Right": (240, 520)}


ui, at, ref, FULL, WHITE = scene.ui, scene.at, scene.ref, scene.FULL, scene.WHITE


def shift_button():
    """The shift-up step's rectangle: the gauge's dial (anchored, like the gauge, to the
    bottom centre), with its pivot, where the hand taps, on the middle of the perfect zone
    of the scale. Returns the rectangle's anchored position, size and pivot."""
    dial_bottom = scene.GAUGE_Y + scene.DIAL_Y  # the needle turns about the dial's bottom centre
    width, height = scene.DIAL, scene.DIAL // 2
    perfect = scene.GOOD_START + scene.GOOD_WIDTH * (scene.PERFECT_FROM + scene.PERFECT_TO) / 2
    x, y = scene.deflected(perfect, scene.MARKER_RADIUS)
    y += scene.GAUGE_Y
    pivot = (round((x + width / 2) / width, 4), round((y - dial_bottom) / height, 4))
    return (x, y), (width, height), pivot


def point(name, x, y, anchor=(0.5, 0), rotation=None):
    node = ui(name, at(x, y, 8, 8, anchor))
    if rotation is not None:
        node["transform"]["rotation"] = rotation
    return node


def image(color, sprite=None):
    return scene.image(color, sprite, raycast=False)


def label(value, size, color=WHITE):
    return scene.text(value, size, color)


# ---------------------------------------------------------------- the hand and its texts
def text_label(name, path, rect, size):
    """A TutorialTextBehaviour: a dark plate with a bold label, hidden until a text is set."""
    return ui(name, rect, [{"type": "TutorialTextBehaviour", "fields": {
        "_textField": ref(path + "/Content/Label"), "_content": ref(path + "/Content")}}], [
        ui("Content", FULL, [image(PLATE)], [ui("Label", FULL, [label("", size)])], active=False)])


def hand():
    base = "TutorialCanvas/Hand"
    pivot = base + "/RotationPivot/Pivot"
    texts = [text_label(f"Text{name}", f"{base}/Text{name}", at(x, y, 680, 130), 64)
             for _, name, (x, y) in HAND_TEXTS]
    return ui("Hand", at(0, 0, 0, 0), [
        {"type": "Canvas", "fields": {"sortingOrder": HAND_ORDER, "overrideSorting": True}},
        {"type": "TutorialHandBehaviour", "fields": {
            "_pivot": ref(pivot), "_rotationPivot": ref(base + "/RotationPivot"),
            "_center": ref(pivot + "/Center"), "_tapIcon": ref(pivot + "/TapIcon"),
            "_handImage": ref(pivot + "/Center/HandImage"),
            "_pointerDownTarget": ref(pivot + "/PointerDownTarget"),
            "_pointTarget": ref(pivot + "/PointTarget"),
            "_texts": {"m_keys": [key for key, _, _ in HAND_TEXTS],
                       "m_values": [ref(f"{base}/Text{name}") for _, name, _ in HAND_TEXTS]},
            "_canvas": ref(base), "_sortOrderTutorial": 15}},
    ], [
        ui("RotationPivot", at(0, 0, 0, 0), children=[
            ui("Pivot", at(0, 0, 0, 0), children=[
                ui("TapIcon", at(0, -8, 170, 170), [image(CLEAR, RIPPLE_SPRITE)]),
                ui("Center", at(0, 0, 0, 0), children=[
                    # The fingertip of the sprite is its pivot, so the hand touches the point.
                    ui("HandImage", at(0, 0, 230, 230, pivot=(0.453, 0.953)),
                       [image(CLEAR, HAND_SPRITE)])]),
                point("PointerDownTarget", 0, -8, (0.5, 0.5), rotation=[0, 0, -10]),
                point("PointTarget", -28, 36, (0.5, 0.5)),
            ])]),
        *texts,
    ])


def tutorial_points():
    joystick = [point(f"P{i}", x, y) for i, (x, y) in enumerate(JOYSTICK_PATH)]
    (x, y), (w, h), pivot = shift_button()
    return [
        ui("JoystickPath", FULL, children=joystick),
        ui("Swerve", FULL, children=[
            point("Left", *SWERVE_POINTS["Left"]), point("Right", *SWERVE_POINTS["Right"]),
            ui("Arrow", at(0, SWERVE_POINTS["Left"][1] + 150, 640, 160, (0.5, 0)),
               [image([1, 1, 1, 0.9], ARROW_SPRITE)], active=False)]),
        ui("ShiftUpButton", at(x, y, w, h, (0.5, 0), pivot)),
    ]


def tutorial_canvas():
    return ui("TutorialCanvas", {}, [{"type": "Canvas", "fields": {"sortingOrder": HAND_ORDER}},
                                     {"type": "CanvasGroup"}], [
        *tutorial_points(),
        text_label("FreeText", "TutorialCanvas/FreeText", at(0, -420, 900, 150, (0.5, 1)), 72),
        hand(),
    ])


# ---------------------------------------------------------------- sequences and steps
def sequence(name, kind, sequence_id, step_name, step):
    path = f"TutorialSteps/{name}"
    return {"name": name, "components": [{"type": kind, "fields": {
        "_id": sequence_id, "_steps": [ref(f"{path}/{step_name}")]}}],
        "children": [{"name": step_name, "components": [step]}]}


def tutorial_steps():
    canvas = "TutorialCanvas"
    sequences = [
        sequence("MoveWithJoystick", "MoveWithJoystickSequence", 1, "DragToMove",
                 {"type": "MoveWithJoystickStep", "fields": {"_handPathTransforms": [
                     ref(f"{canvas}/JoystickPath/P{i}") for i in range(len(JOYSTICK_PATH))]}}),
        sequence("Swerve", "SwerveSequence", 2, "SwerveLeftRight",
                 {"type": "SwerveStep", "fields": {
                     "_leftPointTransform": ref(f"{canvas}/Swerve/Left"),
                     "_rightPointTransform": ref(f"{canvas}/Swerve/Right"),
                     "_arrow": ref(f"{canvas}/Swerve/Arrow")}}),
        sequence("DragRace", "DragRaceSequence", 3, "ShiftUpUntilEnd",
                 {"type": "ShiftUpUntilEndStep", "fields": {
                     "_clickPosition": ref(f"{canvas}/ShiftUpButton")}}),
    ]
    return {"name": "TutorialSteps", "components": [{"type": "TutorialStepController", "fields": {
        "_sequences": [ref(f"TutorialSteps/{s['name']}") for s in sequences]}}], "children": sequences}


# ---------------------------------------------------------------- focus screens
def focus_screens():
    return [
        ui("TutorialBackground", FULL, [
            {"type": "Canvas", "fields": {"sortingOrder": FOCUS_BACKGROUND_ORDER}},
            {"type": "Image", "enabled": False, "fields": {"color": [0, 0, 0, 0]}},
            {"type": "BackgroundBlacken"}]),
        ui("TutorialBlocker", FULL, [
            {"type": "Canvas", "fields": {"sortingOrder": FOCUS_BLOCKER_ORDER}},
            {"type": "Image", "enabled": False, "fields": {"color": [0, 0, 0, 0]}},
            {"type": "InputBlocker"}]),
    ]


# ---------------------------------------------------------------- the older kit
def legacy_tutorials():
    base = "LegacyTutorials"
    drag, hold, cursor = base + "/OldDrag", base + "/OldHold", base + "/FakeCursor"
    return ui(base, {}, [
        {"type": "Canvas", "fields": {"sortingOrder": LEGACY_ORDER}},
        {"type": "TutorialController", "fields": {"_tutorialDictionary": {
            "m_keys": [1, 2], "m_values": [ref(drag), ref(hold)]}}},
    ], [
        ui("OldDrag", FULL, [{"type": "OldDragTutorial", "fields": {
            "HandImage": ref(drag + "/Hand"), "Text": ref(drag + "/Label"),
            "_pathTransforms": [ref(drag + "/From"), ref(drag + "/To")]}}], [
            point("From", -200, 400), point("To", 200, 400),
            ui("Hand", at(-200, 400, 230, 230, (0.5, 0), (0.453, 0.953)), [image(WHITE, HAND_SPRITE)]),
            ui("Label", at(0, 860, 900, 130, (0.5, 0)), [label("Drag to Move", 64)])], active=False),
        ui("OldHold", FULL, [{"type": "OldHoldTutorial", "fields": {
            "HandImage": ref(hold + "/Hand"), "Text": ref(hold + "/Label"),
            "holdPoint": ref(hold + "/Mark")}}], [
            ui("Mark", at(0, 620, 170, 170, (0.5, 0)), [image(WHITE, RIPPLE_SPRITE)]),
            ui("Hand", at(0, 620, 230, 230, (0.5, 0), (0.453, 0.953)), [image(WHITE, HAND_SPRITE)]),
            ui("Label", at(0, 860, 900, 130, (0.5, 0)), [label("Hold", 64)])], active=False),
        ui("FakeCursor", at(0, 0, 0, 0), [{"type": "FakeCursor", "fields": {
            "_clickedCursor": ref(cursor + "/Pressed"), "_nonClickedCursor": ref(cursor + "/Released")}}], [
            ui("Pressed", at(0, 0, 90, 90), [image([0.12, 0.53, 0.9, 0.8], RIPPLE_SPRITE)], active=False),
            ui("Released", at(0, 0, 70, 70), [image([1, 1, 1, 0.7], RIPPLE_SPRITE)])], active=False),
    ])


def scene_objects():
    """The objects the game scene lists after its canvases."""
    return [tutorial_steps(), {"name": "TutorialResources", "components": [
        {"type": "TutorialResources", "fields": {
            "_hand": ref("TutorialCanvas/Hand"), "_text": ref("TutorialCanvas/FreeText")}}]},
        tutorial_canvas(), *focus_screens(), legacy_tutorials()]


# ---------------------------------------------------------------- sprites
OUTLINE, SKIN, CUFF = (40, 30, 30, 255), (255, 222, 186, 255), (30, 136, 229, 255)


def hand_shapes(grow):
    """A hand pointing up with its index finger, fingertip at (58, 6), as discs and boxes."""
    g = grow
    discs = [(58, 14, 8), (74, 66, 9), (87, 70, 9), (97, 78, 8), (16, 80, 8), (44, 74, 10),
             (88, 108, 10), (44, 108, 10)]
    boxes = [(50, 14, 67, 74), (34, 72, 99, 118), (44, 62, 98, 110), (16, 72, 44, 89)]
    return [(cx, cy, r + g) for cx, cy, r in discs], [(x0 - g, y0 - g, x1 + g, y1 + g) for x0, y0, x1, y1 in boxes]


def write_sprites():
    c = assets.canvas
    hand_png = c(128)
    for grow, colour in ((3, OUTLINE), (0, SKIN)):
        discs, boxes = hand_shapes(grow)
        for cx, cy, r in discs:
            assets.disc(hand_png, cx, cy, r, colour)
        for box in boxes:
            assets.rect(hand_png, *box, colour)
    assets.rect(hand_png, 38, 117, 95, 128, OUTLINE)
    assets.rect(hand_png, 41, 119, 92, 128, CUFF)
    assets.png(HAND_SPRITE + ".png", hand_png, 128)

    ripple = c(128)
    assets.disc(ripple, 64, 64, 60, (255, 255, 255, 220))
    assets.disc(ripple, 64, 64, 48, (255, 255, 255, 0))
    assets.disc(ripple, 64, 64, 22, (255, 255, 255, 140))
    assets.png(RIPPLE_SPRITE + ".png", ripple, 128)

    arrow = c(128)
    for grow, colour in ((4, (20, 90, 160, 255)), (0, (255, 255, 255, 255))):
        assets.rect(arrow, 30 - grow, 56 - grow, 98 + grow, 72 + grow, colour)
        for i in range(32 + grow):
            half = int(i * 0.9) + grow
            assets.rect(arrow, 4 - grow + i, 64 - half, 5 - grow + i, 64 + half, colour)
            assets.rect(arrow, 123 + grow - i, 64 - half, 124 + grow - i, 64 + half, colour)
    assets.png(ARROW_SPRITE + ".png", arrow, 128)
