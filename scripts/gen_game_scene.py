#!/usr/bin/env python3
"""Writes assets/Scenes/Game.json, the game scene: the scene-wide managers, the progression
controllers with their tables, the object pool, the UI canvases with the in-game panel and
its settings menu, the upgrade and leaderboard popups, the game over panel and the garage,
the podium of the start screen, the garage's merge table, and the small UI icons those views
show (the leaderboard's badges and flags among them).

UI layouts are in reference pixels of a 1080x1920 portrait screen. Edit this file and run
    python3 scripts/gen_game_scene.py [assets]
rather than editing the scene by hand."""
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_runner_assets as assets  # noqa: E402  (shared JSON and PNG writers)
import gen_drag_assets as drag  # noqa: E402  (the drag levels and drag-car models)
import gen_runner_levels as runner_levels  # noqa: E402  (the runner levels, in play order)
import gen_tutorial_scene as tutorial  # noqa: E402

RUNNER_LEVELS = runner_levels.NAMES
CAR_MODELS, WEAPON_MODELS = 10, 5
POOLS = [("PlayerBullet", "Pooled/PlayerBullet", 12), ("EnemyBullet", "Pooled/EnemyBullet", 6),
         ("GateHitVFX", "Pooled/GateHitVFX", 6), ("Coin", "EndZone/Coin", 6),
         ("CoinDropFX", "EndZone/CoinDropFX", 4), ("CoinCollectFX", "EndZone/CoinCollectFX", 4),
         ("AutoTestElement", "Queue/AutoTestElement", 4), ("Junk", "Pieces/Junk", 12)]

# One palette for every screen, told apart with red-green colour blindness: blue for good
# and the main action, orange for bad or leaving, grey for inactive, gold for coins and
# rewards. Meaning never rests on colour alone (a sign, an icon or a caption goes with it).
BLUE, ORANGE, GREY, GOLD = [0.12, 0.53, 0.9, 1], [0.98, 0.55, 0.0, 1], [0.56, 0.64, 0.68, 1], [1, 0.76, 0.03, 1]
AMBER = ORANGE
WHITE, DARK, PANEL = [1, 1, 1, 1], [0.05, 0.08, 0.15, 0.85], [0.16, 0.2, 0.32, 1]
# The type scale (px at 1080 x 1920): screen titles, labels and buttons, small print. No text
# is smaller than SMALL, so every screen reads in a screenshot scaled to 360 px wide.
TITLE, LABEL, SMALL = 100, 56, 40
ROW = [0.22, 0.27, 0.42, 1]
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


# ---------------------------------------------------------------- UI building blocks
def ui(name, rect=None, components=None, children=None, active=None):
    node = {"name": name}
    if active is not None:
        node["active"] = active
    node["transform"] = {"type": "RectTransform", "fields": rect if rect is not None else {}}
    if components:
        node["components"] = components
    if children:
        node["children"] = children
    return node


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    rect = {"sizeDelta": [w, h], "anchoredPosition": [x, y]}
    if anchor != (0.5, 0.5):
        rect["anchorMin"] = rect["anchorMax"] = list(anchor)
    if pivot:
        rect["pivot"] = list(pivot)
    return rect


def image(color, sprite=None, raycast=True, **extra):
    fields = {"color": color}
    if sprite:
        fields["sprite"] = sprite
        fields["preserveAspect"] = True
    if not raycast:
        fields["raycastTarget"] = False
    fields.update(extra)
    return {"type": "Image", "fields": fields}


def text(value, size, color=WHITE, bold=True):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": 4, "bold": bold,
                                       "color": color, "raycastTarget": False}}


def label(name, value, size, rect, color=WHITE, active=None):
    return ui(name, rect, [text(value, size, color)], active=active)


sound = assets.sound  # a sound cue record


CLICK = {"type": "ButtonSound", "fields": {"_click": sound("ButtonClick", 0.7)}}


def button(name, rect, caption, size, color, caption_name="Label", active=None, feedback=CLICK):
    """A button with its caption; `feedback` is the component that sounds its presses."""
    return ui(name, rect, [image(color), {"type": "Button"}, feedback],
              [label(caption_name, caption, size, FULL)], active=active)


def ref(path):
    return {"object": path}


# ---------------------------------------------------------------- managers
def managers():
    groups = lambda kind, count: [
        {"leveledItem": {"template": f"{kind}s/{kind}_{i}"}, "itemIcon": f"Icons/{kind}_{i}"}
        for i in range(1, count + 1)]
    return [
        {"name": "GameController", "components": [{"type": "GameController"}]},
        {"name": "SoundController", "components": [
            {"type": "SoundController"}, {"type": "AudioSource", "fields": {"playOnAwake": False}}]},
        {"name": "GameSounds", "components": [{"type": "RunnerSounds", "fields": {
            "_music": sound("MenuMusic", 0.5), "_levelWon": sound("LevelFinished", 0.9),
            "_levelLost": sound("LevelFailed", 0.9)}}]},
        {"name": "InputController", "components": [
            {"type": "InputController", "fields": {"_raycastCatcher": ref("UiCanvas/Catcher")}}]},
        {"name": "ObjectPool", "components": [{"type": "ObjectPool", "fields": {"pools": [
            {"tag": tag, "template": {"template": path}, "size": size} for tag, path, size in POOLS]}}]},
        {"name": "Progression", "children": [
            {"name": "Upgrades", "components": [{"type": "UpgradeContainer", "fields": {
                "_upgradeTables": {"asset": "Progression/UpgradeTables"}}}]},
            {"name": "Experience", "components": [{"type": "LevelExperienceController", "fields": {
                "_levelTable": {"asset": "Progression/ExperienceLevels"}}}]},
            {"name": "ItemHolders", "components": [{"type": "ItemHolders", "fields": {
                "_carHolder": {"_itemGroups": groups("Car", CAR_MODELS)},
                "_weaponHolder": {"_itemGroups": groups("Weapon", WEAPON_MODELS)},
                "_dragCarHolder": {"_dragCarGroup": {
                    "m_keys": list(range(1, drag.CAR_LEVELS + 1)),
                    "m_values": [{"template": f"DragCars/DragCar_{i}"}
                                 for i in range(1, drag.CAR_LEVELS + 1)]}}}}]},
        ]},
        {"name": "LevelController", "components": [
            {"type": "LevelController", "fields": {"_levelList": RUNNER_LEVELS, "_dragLevelList": drag.DRAG_LEVEL_NAMES}},
            {"type": "GameDebugOptions", "fields": {"TargetLevelNo": 1, "coinAmount": 1000}}]},
        {"name": "InLevelController", "components": [{"type": "InLevelController"}]},
        {"name": "LeaderboardScoreTracker", "components": [{"type": "LeaderboardScoreTracker", "fields": {
            "_leagueData": {"asset": LEAGUES}}}]},
        {"name": "ConveyorBelt", "components": [{"type": "ConveyorBeltController"}]},
        {"name": "Navigation", "components": [{"type": "Nav", "fields": {
            "PanelManager": ref("UiCanvas"), "PopupManager": ref("PopupCanvas"),
            "OverlayManager": ref("OverlayCanvas")}}]},
    ]


# ---------------------------------------------------------------- in-game panel and top bar
# The phone layout (reference pixels, 48 px safe margins): a top strip 180 px high holds the
# level label (left), the currency counter and the settings gear (right) and leaves its
# middle free, where the road meets the horizon and the next gates appear; the experience
# bar sits under it while a run goes; the upgrade cards and the garage and drag-race buttons
# fill the bottom before the run. Every button is at least 144 px in its smaller side and
# darkens while pressed.
MARGIN, STRIP = 48, 180
STRIP_MIDDLE = -(MARGIN + STRIP / 2)  # the strip's centre line, from the top edge
PRESSED = {"normalColor": [1, 1, 1, 1], "pressedColor": [0.62, 0.62, 0.66, 1],
           "disabledColor": [0.7, 0.7, 0.7, 0.55]}
BUTTON_MIN = 144
EXPERIENCE_W = 380


def hud_button(name, rect, color, children=None, sprite=None, active=None, extra=None,
               feedback=CLICK):
    """A button with the HUD's pressed look: its image darkens while a finger holds it;
    `feedback` is the component that sounds its presses."""
    components = [image(color, sprite), {"type": "Button", "fields": {"colors": PRESSED}}, feedback]
    return ui(name, rect, components + (extra or []), children, active=active)


def in_game_panel():
    base = "UiCanvas/Panels/InGame"
    runner = base + "/RunnerGroup"
    bar = runner + "/Experience/Visuals"
    return ui("InGame", FULL, [
        {"type": "InGamePanel", "fields": {
            "_levelText": ref(base + "/Level"), "_upgradePanel": ref(runner + "/Upgrades"),
            "_runnerGroup": ref(runner), "_dragGroup": ref(base + "/DragGroup"),
            "_experienceUI": ref(runner + "/Experience"), "_transitionButton": ref(base + "/DragRace"),
            "isUpgradeAvailable": True, "_dragProgressBar": ref(base + "/DragGroup/Progress"),
            "_compliment": ref(base + "/Compliment")}},
    ], [
        ui("Level", at(MARGIN, -MARGIN, 372, STRIP, (0, 1), (0, 1)), [
            {"type": "Text", "fields": {"text": "LEVEL 1", "fontSize": 60, "alignment": "MiddleLeft",
                                        "bold": True, "color": WHITE, "raycastTarget": False}}]),
        ui("RunnerGroup", FULL, children=[
            # Under the level label, left of the road: the middle stays free for the gates.
            ui("Experience", at(MARGIN, -(MARGIN + STRIP + 8), EXPERIENCE_W, 88, (0, 1), (0, 1)), [
                {"type": "ExperienceUI", "fields": {
                    "_visuals": ref(bar), "_experienceFiller": ref(bar + "/Back/Fill"),
                    "_currentCarImage": ref(bar + "/CurrentCar"), "_nextCarImage": ref(bar + "/NextCar")}}
            ], [ui("Visuals", FULL, children=[
                ui("Back", at(0, 0, EXPERIENCE_W - 2 * 96, 36), [image([0.12, 0.12, 0.16, 0.9], raycast=False)], [
                    ui("Fill", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-8, -8]},
                       [image([0.3, 0.85, 1.0, 1], raycast=False, type=2, fillMethod=0, fillAmount=0)])]),
                ui("CurrentCar", at(0, 0, 88, 88, (0, 0.5), (0, 0.5)), [image(WHITE, "Icons/Car_1", raycast=False)]),
                ui("NextCar", at(0, 0, 88, 88, (1, 0.5), (1, 0.5)), [image(WHITE, "Icons/Car_2", raycast=False)]),
            ], active=False)]),
            upgrade_area(runner + "/Upgrades"),
        ]),
        transition_button(base + "/DragRace"),
        drag_group(base + "/DragGroup"),
        garage_entry(base),
        ui("Compliment", at(0, 260, 900, 160), [
            {"type": "Compliment", "fields": {"_successWord": ref(base + "/Compliment/Word")}}],
           [label("Word", "Great", 120, FULL, GOLD)]),
        settings_menu(base + "/Settings"),
    ], active=False)


# The in-game upgrade area: the four upgrades as cards in a row above the bottom buttons.
UPGRADE_CARDS = [  # type, title, icon
    (0, "FIRING", "Icons/FireRate"), (1, "WEAPON", "Icons/Weapon_2"),
    (2, "CAR", "Icons/Car_2"), (3, "INCOME", "Icons/Income"),
]
CARD_W, CARD_H, CARD_GAP = 228, 330, 24
BOTTOM_ROW = 180


# An upgrade's buy button: the purchase sound, or a shake and a dull sound when the coins
# are not enough.
UPGRADE_FEEDBACK = {"type": "UpgradeButtonFeedback", "fields": {
    "_refusedSound": sound("NotEnoughCoins", 0.8), "_purchaseSound": sound("Purchase", 0.8)}}


def upgrade_card(path, index, kind, title, icon):
    card = f"{path}/Card_{index}"
    x = MARGIN + index * (CARD_W + CARD_GAP)
    return ui(f"Card_{index}", at(x, MARGIN + BOTTOM_ROW + 24, CARD_W, CARD_H, (0, 0), (0, 0)), [
        image(ROW, raycast=False),
        {"type": "UpgradeElement", "fields": {
            "_upgradeType": kind, "_upgradeLevelText": ref(card + "/Level"),
            "_upgradePrice": ref(card + "/Buy/Label"), "_upgradeButton": ref(card + "/Buy")}},
    ], [
        ui("Icon", at(0, -10, 88, 88, (0.5, 1), (0.5, 1)), [image(WHITE, icon, raycast=False)]),
        label("Title", title, 40, at(0, -98, CARD_W - 8, 46, (0.5, 1), (0.5, 1))),
        label("Level", "Level 1", 40, at(0, -142, CARD_W - 8, 44, (0.5, 1), (0.5, 1)), [0.8, 0.85, 1, 1]),
        hud_button("Buy", at(0, 0, CARD_W, BUTTON_MIN, (0.5, 0), (0.5, 0)), BLUE,
                   [label("Label", "$50", 52, FULL)], feedback=UPGRADE_FEEDBACK),
    ])


def upgrade_area(path):
    return ui("Upgrades", FULL, children=[upgrade_card(path, i, *card) for i, card in enumerate(UPGRADE_CARDS)])


# The settings gear at the right end of the strip, and the menu it opens under it: one row
# per toggle, its name left of its switch.
SETTINGS_ROWS = [  # object, caption, component, icon
    ("Sound", "SOUND", "SoundSettingElement", "Sound"),
    ("Vibration", "VIBRATION", "HapticSettingElement", "Vibration"),
    ("BatterySaver", "BATTERY SAVER", "BatterySaverSettingElement", "Battery"),
]
GEAR = 144
TOGGLE = 156


def settings_menu(path):
    menu = path + "/Menu"
    rows = []
    for i, (name, caption, component, icon) in enumerate(SETTINGS_ROWS):
        row = f"{menu}/{name}"
        rows.append(ui(name, at(-24, -24 - i * (TOGGLE + 24), 652, TOGGLE, (1, 1), (1, 1)), children=[
            ui("Caption", at(0, 0, 472, TOGGLE, (0, 0.5), (0, 0.5)), [
                {"type": "Text", "fields": {"text": caption, "fontSize": 48, "alignment": "MiddleRight",
                                            "bold": True, "color": WHITE, "raycastTarget": False}}]),
            hud_button("Toggle", at(0, 0, TOGGLE, TOGGLE, (1, 0.5), (1, 0.5)), WHITE,
                       sprite=f"Icons/{icon}On", extra=[{"type": component, "fields": {
                           "_button": ref(row + "/Toggle"), "_image": ref(row + "/Toggle"),
                           "_enabledSprite": f"Icons/{icon}On", "_disabledSprite": f"Icons/{icon}Off"}}]),
        ]))
    height = 24 + len(SETTINGS_ROWS) * (TOGGLE + 24)
    return ui("Settings", FULL, [{"type": "SettingsView", "fields": {
        "_toggleSettingsButton": ref(path + "/Gear"), "_settingsContainer": ref(menu)}}], [
        hud_button("Gear", at(-MARGIN, -(MARGIN + (STRIP - GEAR) / 2), GEAR, GEAR, (1, 1), (1, 1)),
                   [0.16, 0.2, 0.32, 0.9], sprite="Icons/Dot",
                   children=[ui("Icon", at(0, 0, GEAR - 28, GEAR - 28), [image(WHITE, "Icons/Gear", raycast=False)])]),
        ui("Menu", at(-MARGIN, -(MARGIN + STRIP + 12), 700, height, (1, 1), (1, 1)),
           [image(DARK)], rows, active=False),
    ])


# ---------------------------------------------------------------- drag race views
# The gauge's scale: the needle rests pointing left and sweeps clockwise over the top to the
# right (180 degrees); the good-shift zone starts GOOD_START degrees in and is GOOD_WIDTH wide.
GAUGE_SWEEP, GOOD_START, GOOD_WIDTH = 180.0, 60.0, 70.0
PERFECT_FROM, PERFECT_TO = 0.428, 0.714
DIAL, DIAL_Y, MARKER_RADIUS, NEEDLE = 560, -80, 220, 232
GAUGE_Y = 300  # the gauge's centre above the bottom edge of the screen


def transition_button(path):
    # A white image tinted by state: blue while the race can be entered, grey while locked.
    unlocked = {"normalColor": BLUE, "pressedColor": [c * 0.62 for c in BLUE[:3]] + [1], "disabledColor": GREY}
    return ui("DragRace", at(-MARGIN, MARGIN, 600, BOTTOM_ROW, (1, 0), (1, 0)), [
        image(WHITE), {"type": "Button", "fields": {"colors": unlocked}}, CLICK,
        {"type": "TransitionButton", "fields": {
            "_transitionButton": ref(path), "_transitionInfo": ref(path + "/Info")}},
    ], [
        label("Title", "DRAG RACE", 64, at(0, 30, 560, 90)),
        label("Info", "Available", 44, at(0, -46, 560, 70)),
    ], active=False)


def progress_slider(name, path, y, caption, color):
    return ui(name, at(40, y, 760, 44), [
        {"type": "Slider", "fields": {"interactable": False, "fillRect": ref(path + "/FillArea/Fill")}},
    ], [
        ui("Back", FULL, [image([0.08, 0.1, 0.16, 0.8], raycast=False)]),
        ui("FillArea", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-8, -8]}, children=[
            ui("Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]},
               [image(color, raycast=False)])]),
        label("Caption", caption, 40, at(-450, 0, 140, 60), color),
    ])


def progress_bar(path):
    return ui("Progress", at(0, -330, 900, 130, (0.5, 1), (0.5, 1)), [
        {"type": "DragProgressBar", "fields": {
            "_playerSlider": ref(path + "/Player"), "_enemySlider": ref(path + "/Enemy")}},
    ], [
        progress_slider("Player", path + "/Player", 32, "YOU", BLUE),
        progress_slider("Enemy", path + "/Enemy", -32, "RIVAL", AMBER),
    ])


def deflected(degrees, radius):
    """The gauge point `degrees` clockwise from the rest direction (left), around the dial centre."""
    angle = math.radians(degrees)
    return round(-radius * math.cos(angle), 2), round(DIAL_Y + radius * math.sin(angle), 2)


def marker(name, degrees):
    x, y = deflected(degrees, MARKER_RADIUS)
    return ui(name, at(x, y, 4, 4))


def needle(name, color, active=None):
    """A bar whose right end sits on the dial centre, so at rest it points left."""
    return ui(name, at(0, DIAL_Y, NEEDLE, 18, (0.5, 0.5), (1, 0.5)), [image(color, raycast=False)],
              active=active)


def gauge(path):
    visuals = path + "/Visuals"
    return ui("Gauge", at(0, GAUGE_Y, 700, 460, (0.5, 0), (0.5, 0.5)), [
        {"type": "ShiftController", "fields": {
            "_visuals": ref(visuals), "_circleCenter": ref(visuals + "/Markers/Centre"),
            "_circleFirstPoint": ref(visuals + "/Markers/ScaleStart"),
            "_firstPoint": ref(visuals + "/Markers/GoodStart"),
            "_lastPoint": ref(visuals + "/Markers/GoodEnd"),
            "_circleLastPoint": ref(visuals + "/Markers/ScaleEnd"),
            "_indicatorTransform": ref(visuals + "/Needle"),
            "_gearText": ref(visuals + "/Hub/Gear"), "_speedText": ref(visuals + "/Speed"),
            "_nitroButton": ref(visuals + "/Nitro"),
            "_perfectStartPosDebugger": ref(visuals + "/PerfectStartDebug"),
            "_perfectEndPosDebugger": ref(visuals + "/PerfectEndDebug"),
            "_isDebuggingOn": False}},
        {"type": "ShiftFeedbackController", "fields": {
            "_shiftController": ref(path), "_shiftFeedbackText": ref(path.rsplit("/", 1)[0] + "/Feedback"),
            "_perfectColor": BLUE, "_badColor": AMBER, "_notInTimeColor": GREY}},
        {"type": "ShiftFeedbackEffects", "fields": {
            "_shiftController": ref(path), "_needleImage": ref(visuals + "/Needle"),
            "_flashColor": [1.0, 0.76, 0.03, 1], "_flashTime": 0.25,
            "_perfectAudio": "Sounds/ShiftPerfect.wav", "_badAudio": "Sounds/ShiftBad.wav",
            "_earlyAudio": "Sounds/ShiftEarly.wav", "_lateAudio": "Sounds/ShiftLate.wav"}},
        {"type": "DragEngineSound", "fields": {
            "_shiftController": ref(path), "_engine": sound("EngineLoop", 0.45),
            "_idlePitch": 0.7, "_topPitch": 1.8}},
    ], [ui("Visuals", FULL, children=[
        ui("Dial", at(0, DIAL_Y + DIAL / 4, DIAL, DIAL / 2), [image(WHITE, "Icons/DragGauge", raycast=False)]),
        ui("Markers", FULL, children=[
            ui("Centre", at(0, DIAL_Y, 4, 4)),
            marker("ScaleStart", 0), marker("GoodStart", GOOD_START),
            marker("GoodEnd", GOOD_START + GOOD_WIDTH), marker("ScaleEnd", GAUGE_SWEEP)]),
        needle("PerfectStartDebug", [1, 0.2, 0.8, 0.5], active=False),
        needle("PerfectEndDebug", [1, 0.2, 0.8, 0.5], active=False),
        needle("Needle", [1, 1, 1, 1]),
        ui("Hub", at(0, DIAL_Y, 150, 150), [image([0.06, 0.08, 0.14, 1], "Icons/Dot", raycast=False)], [
            label("Gear", "1", 84, FULL)]),
        # A plate under the speed, so the lane marks running under the gauge never cross it.
        ui("SpeedPlate", at(0, DIAL_Y - 130, 330, 88), [image([0.06, 0.08, 0.14, 0.9], raycast=False)]),
        label("Speed", "0mph", 64, at(0, DIAL_Y - 130, 400, 90)),
        ui("Nitro", at(390, -70, 180, 180), [image(BLUE, "Icons/Dot"), {"type": "Button"}, CLICK], [
            label("Label", "NITRO", 40, FULL)]),
    ])])


def drag_group(path):
    countdown = path + "/Countdown"
    return ui("DragGroup", FULL, children=[
        progress_bar(path + "/Progress"),
        ui("Countdown", at(0, 160, 500, 320), [{"type": "RaceCountdownView", "fields": {
            "_timeLeftRectTransform": ref(countdown + "/Text"), "_timeLeftText": ref(countdown + "/Text"),
            "_countAudio": "Sounds/CountdownTick.wav", "_goAudio": "Sounds/CountdownGo.wav"}}],
           [label("Text", "3", 220, FULL, active=False)]),
        label("Feedback", "Perfect Shift!", 96, at(0, 420, 1000, 160), BLUE, active=False),
        gauge(path + "/Gauge"),
    ], active=False)


def tap_to_start():
    base = "UiCanvas/TapToStart"
    return ui("TapToStart", FULL, [{"type": "CanvasGroup"}, {"type": "TapToStartController", "fields": {
        "_textTransform": ref(base + "/Visuals/Prompt"), "_visuals": ref(base + "/Visuals")}}], [
        ui("Visuals", FULL, children=[
            label("Prompt", "TAP TO START", 84, at(0, 1180, 900, 130, (0.5, 0), (0.5, 0.5)))],
           active=False)])


def top_bar():
    """The strip's currency counter. It lies outside the panels so that the game over panel's
    coins fly to it; the level label and the gear belong to the in-game panel."""
    base = "UiCanvas/TopBar/Currency"
    return ui("TopBar", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                         "sizeDelta": [-2 * MARGIN, STRIP], "anchoredPosition": [0, -MARGIN]}, children=[
        # Right of the road where it meets the horizon, beside the gear. A canvas of its own
        # above the popups' dimming: the balance stays readable while the upgrade popup is open.
        ui("Currency", at(-(GEAR + 16), 0, 208, 120, (1, 0.5), (1, 0.5)), [
            {"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 15}},
            image([0, 0, 0, 0.45], raycast=False),
            {"type": "CurrencyElement", "fields": {
                "_currencyText": ref(base + "/Amount"), "_coinContainer": ref(base + "/Coin")}}
        ], [
            ui("Coin", at(-70, 0, 52, 52), [image(WHITE, "Icons/Coin", raycast=False)]),
            label("Amount", "0", 44, at(30, 0, 140, 100), GOLD),
        ]),
    ])


# ---------------------------------------------------------------- garage and podium
# The garage's merge table stands far from every track, so that no runner camera sees it and
# its own camera sees nothing of the tracks. Cells are named by row and column.
GARAGE_X = 2000
CELL_ROWS, CELL_COLUMNS, CELL_STEP = 4, 3, 1.5
ITEM_CHAINS = [("Engine", "ENGINE"), ("Wheel", "WHEEL"), ("Turbo", "TURBO")]


def cell_name(row, column):
    return f"Cell_{row}_{column}"


def garage_entry(base):
    """The start screen's way into the garage: shown while the run waits for its first tap,
    bottom left beside the drag race button."""
    return ui("Garage", FULL, [{"type": "GarageButton", "fields": {"_button": ref(base + "/Garage/Button")}}],
              [hud_button("Button", at(MARGIN, MARGIN, 360, BOTTOM_ROW, (0, 0), (0, 0)), BLUE,
                          [label("Label", "GARAGE", 56, FULL)])])


def garage_panel():
    base = "UiCanvas/Panels/Garage"
    spawns = [ui(f"Spawn{name}", at((i - 1) * 330, 160, 300, 170, (0.5, 0), (0.5, 0)), [
        image(BLUE), {"type": "Button"}, CLICK,
        {"type": "MergeTableItemSpawner", "fields": {"_mergeTableItemTemplate": {"template": f"Merge/Items/{name}"}}}],
        [label("Label", "+ " + caption, 50, FULL)]) for i, (name, caption) in enumerate(ITEM_CHAINS)]
    return ui("Garage", FULL, [
        image([0, 0, 0, 0]), {"type": "MergeTableTouch"},
        {"type": "GaragePanel", "fields": {
            "_garageWorld": ref("Garage/World"), "_backButton": ref(base + "/Back"),
            "_coveredWhileOpen": [ref("UiCanvas/TapToStart"), ref("TutorialCanvas")]}},
    ], [
        button("Back", at(48, -48, 280, 150, (0, 1), (0, 1)), "< BACK", 56, [0.35, 0.38, 0.45, 1]),
        label("Title", "GARAGE", 110, at(0, -230, 900, 140, (0.5, 1), (0.5, 1))),
        label("Hint", "Drag two equal parts together", 44, at(0, 360, 1000, 70, (0.5, 0), (0.5, 0))),
        ui("Spawns", FULL, children=spawns),
    ], active=False)


def mat(name):
    return {"asset": "Merge/Materials/" + name}


def solid(name, position, scale, material, kind=0):
    return {"name": name, "transform": {"position": position, "scale": scale},
            "components": [{"type": "MeshRenderer", "fields": {"mesh": kind, "material": mat(material)}}]}


def garage():
    cells = []
    for row in range(CELL_ROWS):
        for column in range(CELL_COLUMNS):
            name = cell_name(row, column)
            cells.append({"name": name, "layer": 9, "transform": {"position": [
                (column - (CELL_COLUMNS - 1) / 2) * CELL_STEP, 0.1, ((CELL_ROWS - 1) / 2 - row) * CELL_STEP]},
                "components": [{"type": "BoxCollider", "fields": {"size": [1.35, 0.2, 1.35]}},
                               {"type": "MergeTableGrid", "fields": {
                                   "_connectedItemTransformTarget": ref(f"Garage/World/Table/{name}/ItemPoint")}}],
                "children": [solid("Edge", [0, 0.02, 0], [1.38, 0.06, 1.38], "CellEdge"),
                             solid("Pad", [0, 0.06, 0], [1.24, 0.06, 1.24], "Cell"),
                             {"name": "ItemPoint", "transform": {"position": [0, 0.1, 0]}}]})
    world = {"name": "World", "active": False, "children": [
        {"name": "GarageCamera", "tag": "MainCamera",
         "transform": {"position": [0, 10.5, -7.2], "rotation": [56, 0, 0]},
         "components": [{"type": "Camera", "fields": {
             "fieldOfView": 50, "farClipPlane": 60, "depth": 5, "backgroundColor": [0.16, 0.18, 0.23, 1]}}]},
        solid("Floor", [0, -1.2, 0], [30, 0.2, 30], "Floor"),
        solid("BackWall", [0, 2, 7], [30, 8, 0.4], "Wall"),
        {"name": "Table", "components": [{"type": "MergeController", "fields": {
            "_fakePlane": ref("Garage/World/Table/DragSurface"),
            "_camera": ref("Garage/World/GarageCamera")}}],
         "children": [solid("Top", [0, -0.2, 0], [CELL_COLUMNS * CELL_STEP + 0.7, 0.4, CELL_ROWS * CELL_STEP + 0.7], "Table"),
                      solid("LegFrontLeft", [-2, -0.7, -2.8], [0.3, 1, 0.3], "Table"),
                      solid("LegFrontRight", [2, -0.7, -2.8], [0.3, 1, 0.3], "Table"),
                      {"name": "DragSurface", "transform": {"position": [0, 0.1, 0]},
                       "components": [{"type": "BoxCollider", "fields": {"size": [40, 0.02, 40]}}]}] + cells}]}
    return {"name": "Garage", "transform": {"position": [GARAGE_X, 0, 0]}, "components": [
        {"type": "MergeTableGridsController", "fields": {"_mergeTableGrids": [
            ref("Garage/World/Table/" + cell_name(r, c)) for r in range(CELL_ROWS) for c in range(CELL_COLUMNS)]}},
        {"type": "MergeAnimator"},
        {"type": "MergeTableSave", "fields": {"_itemTemplates": [
            {"template": f"Merge/Items/{name}"} for name, _ in ITEM_CHAINS]}},
    ], "children": [world]}


def podium():
    """The turntable with the car of the player's progress, beside the start of every track
    where the start screen's camera looks."""
    return {"name": "Podium", "transform": {"position": [-9, 0, 15], "rotation": [0, 20, 0]},
            "components": [{"type": "PodiumView", "fields": {"_model": ref("Podium/Turntable")}}],
            "children": [
                {"name": "Base", "transform": {"position": [0, 0.15, 0], "scale": [4.6, 0.15, 4.6]},
                 "components": [{"type": "MeshRenderer", "fields": {"mesh": 2, "material": {"asset": "Pieces/Materials/PodiumBase"}}}]},
                {"name": "Rim", "transform": {"position": [0, 0.32, 0], "scale": [4.3, 0.03, 4.3]},
                 "components": [{"type": "MeshRenderer", "fields": {"mesh": 2, "material": {"asset": "Pieces/Materials/PodiumTop"}}}]},
                {"name": "Turntable", "transform": {"position": [0, 0.36, 0]}}]}


# ---------------------------------------------------------------- game over panel
MULTIPLIERS = [2, 3, 5, 3, 2]
CLAIM = {"type": "ButtonSound", "fields": {"_click": sound("Claim", 0.9)}}


def game_over_panel():
    base = "UiCanvas/Panels/GameOver"
    ad = base + "/WithGauge"
    plain = base + "/Plain"
    cell_w = 150
    # The panel pays the first cell whose Field lies right of the needle, so each cell's
    # Field is a marker on its right edge (halfway across the gap to the next cell), not
    # the cell itself: the cell under the needle is the one paid.
    cells = [ui(f"Cell_{i}", at((i - 2) * cell_w, 0, cell_w - 8, 110),
                [image([0.95, 0.55, 0.1, 1] if m == 5 else ([0.3, 0.6, 0.95, 1] if m == 3 else
                                                            [0.35, 0.75, 0.4, 1]), raycast=False)],
                [label("Text", f"x{m}", 54, FULL), ui("RightEdge", at(cell_w / 2, 0, 2, 2))])
             for i, m in enumerate(MULTIPLIERS)]
    counted = {"type": "SpawnFeedback", "fields": {"_sound": sound("CoinsCounted", 0.6, 0.04)}}
    coins = [ui(f"Coin_{i}", at(0, 0, 80, 80), [image(WHITE, "Icons/Coin", raycast=False), counted],
                active=False) for i in range(8)]
    fields = {
        "_victoryEmoji": ref(base + "/Emojis/Victory"), "_defeatEmoji": ref(base + "/Emojis/Defeat"),
        "_multiplierFields": [{"Field": ref(f"{ad}/Gauge/Cells/Cell_{i}/RightEdge"),
                               "FieldText": ref(f"{ad}/Gauge/Cells/Cell_{i}/Text"), "MultiplierValue": m}
                              for i, m in enumerate(MULTIPLIERS)],
        "_currencyElement": ref("UiCanvas/TopBar/Currency"),
        "_levelCompleteMessage": ref(base + "/Headline"),
        "_movingCoin": ref(base + "/Coins"),
        "_emojiBackground": ref(base + "/Emoji/Rays"),
        "_emojiImage": ref(base + "/Emoji/Face"),
        "_rejectButton": ref(ad + "/NoThanks"), "_rejectButtonText": ref(ad + "/NoThanks/Label"),
        "_multipliedAmountText": ref(ad + "/Multiplied"),
        "_uiGroupWithAd": {
            "GroupMainObject": ref(ad), "EarnedAmountText": ref(ad + "/Earned/Amount"),
            "EarnedAmountArea": ref(ad + "/Earned"), "MultiplierArea": ref(ad + "/Gauge"),
            "ClaimButton": ref(ad + "/Claim"), "ClaimButtonText": ref(ad + "/Claim/Label"),
            "MultiplierGauge": ref(ad + "/Gauge/Needle"),
            "MultiplierGaugeStartPos": ref(ad + "/Gauge/Start"),
            "MultiplierGaugeEndPos": ref(ad + "/Gauge/End"),
            "InitialCoinTransform": ref(ad + "/Earned/Coin")},
        "_uiGroupWithNoAd": {
            "GroupMainObject": ref(plain), "EarnedAmountText": ref(plain + "/Earned/Amount"),
            "EarnedAmountArea": ref(plain + "/Earned"), "ClaimButton": ref(plain + "/Claim"),
            "ClaimButtonText": ref(plain + "/Claim/Label"),
            "InitialCoinTransform": ref(plain + "/Earned/Coin")},
        "_adsAvailable": True,
    }

    def earned():
        return ui("Earned", at(0, 60, 600, 130), children=[
            ui("Coin", at(-170, 0, 110, 110), [image(WHITE, "Icons/Coin", raycast=False)]),
            label("Amount", "+0", 96, at(60, 0, 360, 130), GOLD)])

    with_gauge = ui("WithGauge", at(0, -260, 1000, 900), children=[
        ui("Gauge", at(0, 250, 5 * cell_w, 130), children=[
            ui("Cells", FULL, children=cells),
            ui("Start", at(-2.5 * cell_w + 10, 0, 4, 4)),
            ui("End", at(2.5 * cell_w - 10, 0, 4, 4)),
            ui("Needle", at(0, 0, 14, 170), [image([1, 1, 1, 1], raycast=False)]),
        ]),
        earned(),
        label("Multiplied", "+0", 64, at(0, -60, 600, 90), WHITE),
        button("Claim", at(0, -200, 600, 160), "CLAIM", 64, BLUE, feedback=CLAIM),
        button("NoThanks", at(0, -360, 420, 100), "No, thanks", 44, [0.35, 0.38, 0.45, 1]),
    ])
    plain_group = ui("Plain", at(0, -260, 1000, 900), children=[
        earned(),
        button("Claim", at(0, -200, 600, 160), "CONTINUE", 64, BLUE, feedback=CLAIM),
    ], active=False)
    return ui("GameOver", FULL, [image(DARK), {"type": "GameOverPanel", "fields": fields}], [
        label("Headline", "LEVEL COMPLETED!", 84, at(0, 640, 1000, 160)),
        ui("Emoji", at(0, 330, 460, 460), children=[
            ui("Rays", at(0, 0, 460, 460), [image([1, 0.9, 0.4, 0.9], "Icons/Rays", raycast=False)]),
            ui("Face", at(0, 0, 260, 260), [image(WHITE, "Icons/EmojiHappy", raycast=False)]),
        ]),
        ui("Emojis", at(0, 0, 10, 10), children=[
            ui("Victory", at(0, 0, 1, 1), [image(WHITE, "Icons/EmojiHappy", raycast=False)]),
            ui("Defeat", at(0, 0, 1, 1), [image(WHITE, "Icons/EmojiSad", raycast=False)]),
        ], active=False),
        with_gauge, plain_group,
        ui("Coins", at(0, 0, 10, 10), [{"type": "MovingCoinAnimator", "fields": {
            "_coins": [ref(f"{base}/Coins/Coin_{i}") for i in range(len(coins))],
            "_targetPosition": ref("UiCanvas/TopBar/Currency/Coin"), "duration": 1.0,
            "_initialTransform": ref(ad + "/Earned/Coin")}}], coins),
    ], active=False)


# ---------------------------------------------------------------- upgrade popup
UPGRADE_ROWS = [  # type, title, component, icon, dots
    (0, "FIRE RATE", "UpgradeElement", "Icons/FireRate", 0),
    (1, "WEAPON", "WeaponUpgradeElement", "Icons/Weapon_2", 4),
    (2, "CAR", "CarUpgradeElement", "Icons/Car_2", 5),
    (3, "INCOME", "UpgradeElement", "Icons/Income", 0),
]


def upgrade_row(index, kind, title, component, icon, dots):
    path = f"PopupCanvas/PopupRoot/Upgrade/Rows/Row_{index}"
    fields = {"_upgradeType": kind, "_upgradeLevelText": ref(path + "/Level"),
              "_upgradePrice": ref(path + "/Buy/Label"), "_upgradeButton": ref(path + "/Buy")}
    children = [
        ui("Icon", at(-300, 0, 150, 150), [image(WHITE, icon, raycast=False)]),
        label("Title", title, LABEL, at(-20, 50, 360, 76)),
        label("Level", "Level 1", 44, at(-20, -5, 360, 60), [0.8, 0.85, 1, 1]),
        button("Buy", at(270, 0, 230, 130), "$50", 52, BLUE, feedback=UPGRADE_FEEDBACK),
    ]
    if dots:
        fields["_upgradeImage"] = ref(path + "/Icon")
        fields["_segmentedCircles"] = [
            {"emptyCircle": ref(f"{path}/Dots/Dot_{d}/Empty"), "filledCircle": ref(f"{path}/Dots/Dot_{d}/Filled")}
            for d in range(dots)]
        children.append(ui("Dots", at(-20, -60, 360, 40), children=[
            ui(f"Dot_{d}", at((d - (dots - 1) / 2) * 50, 0, 36, 36), children=[
                ui("Empty", FULL, [image([0.45, 0.5, 0.6, 1], "Icons/Dot", raycast=False)]),
                ui("Filled", FULL, [image([0.3, 0.85, 1.0, 1], "Icons/Dot", raycast=False)], active=False)])
            for d in range(dots)]))
    return ui(f"Row_{index}", at(0, 330 - index * 250, 800, 220),
              [image(ROW, raycast=False), {"type": component, "fields": fields}], children)


def upgrade_popup():
    base = "PopupCanvas/PopupRoot/Upgrade"
    rows = [upgrade_row(i, *row) for i, row in enumerate(UPGRADE_ROWS)]
    return ui("Upgrade", at(0, 0, 880, 1420), [
        image(PANEL),
        {"type": "UpgradePopup", "fields": {
            "CloseButton": ref(base + "/Continue"),
            "_upgradeElements": [ref(f"{base}/Rows/Row_{i}") for i in range(len(rows))]}},
    ], [
        label("Title", "UPGRADES", TITLE, at(0, 600, 800, 140)),
        ui("Rows", at(0, 0, 800, 1000), children=rows),
        button("Continue", at(0, -600, 520, 140), "Continue", 60, ORANGE),
    ], active=False)


# ---------------------------------------------------------------- leaderboard popup
# The league table, opened by the leaderboard gates some runner levels carry. It shows in
# the band between the upper third (where the next gates come) and the car, lets touches
# through (the car can still be steered; no image of it takes the pointer until its close
# button shows) and closes by itself once the climb has played.
LEAGUES, FLAGS, NAMES = "Meta/Leagues", "Meta/CountryFlags", "Meta/LeaderboardNames"
LEAGUE_COUNT = 5
ROWS, ROW_STEP, ROW_H = 6, 62.5, 54  # the window is ROWS x ROW_STEP = 375 high
POPUP_W, POPUP_H = 900, 560


def leaderboard_row(path, i):
    row = f"{path}/Row_{i}"
    return ui(f"Row_{i}", at(0, (ROWS - 1) / 2 * ROW_STEP - i * ROW_STEP, 660, ROW_H), [
        {"type": "LeaderboardCompetitorElement", "fields": {
            "_playerNameText": ref(row + "/Name"), "_playerPositionText": ref(row + "/Position"),
            "_highScore": ref(row + "/Score"), "_background": ref(row + "/Background"),
            "_outerFrame": ref(row + "/Frame"), "_countryFlag": ref(row + "/Flag"),
            "_selfRectTransform": ref(row),
            "_outerFrameForFirstPosition": "Icons/RowFrameFirst",
            "_outerFrameForNonFirstPosition": "Icons/RowFrame"}},
    ], [
        ui("Background", FULL, [image(ROW, raycast=False)]),
        ui("Frame", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [10, 10]},
           [image(WHITE, raycast=False, type="Sliced")], active=False),
        ui("Position", at(12, 0, 130, ROW_H, (0, 0.5), (0, 0.5)), [
            {"type": "Text", "fields": {"text": "#1", "fontSize": 40, "alignment": "MiddleLeft",
                                        "bold": True, "color": GOLD, "raycastTarget": False}}]),
        ui("Flag", at(150, 0, 56, 40, (0, 0.5), (0, 0.5)), [image(WHITE, raycast=False)]),
        ui("Name", at(222, 0, 250, ROW_H, (0, 0.5), (0, 0.5)), [
            {"type": "Text", "fields": {"text": "YOU", "fontSize": 40, "alignment": "MiddleLeft",
                                        "bold": False, "color": WHITE, "raycastTarget": False}}]),
        ui("Score", at(-12, 0, 170, ROW_H, (1, 0.5), (1, 0.5)), [
            {"type": "Text", "fields": {"text": "0m", "fontSize": 40, "alignment": "MiddleRight",
                                        "bold": True, "color": WHITE, "raycastTarget": False}}]),
    ])


def league_badge(path, i):
    badge = f"{path}/Badge_{i}"
    return ui(f"Badge_{i}", at((i - (LEAGUE_COUNT - 1) / 2) * 124, 0, 96, 96), [
        {"type": "LeaderboardLeagueIndicatorElement", "fields": {
            "_background": ref(badge + "/Background"), "_outerFrame": ref(badge + "/Frame"),
            "_activeBackgroundSprite": "Icons/LeagueBadge", "_deactiveBackgroundSprite": "Icons/LeagueBadgeLocked",
            "LeagueName": f"league {i + 1}"}},
    ], [
        ui("Frame", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [20, 20]},
           [image(GOLD, "Icons/BadgeRing", raycast=False)], active=False),
        ui("Background", FULL, [image(WHITE, "Icons/LeagueBadgeLocked", raycast=False)]),
    ])


def leaderboard_popup():
    base = "PopupCanvas/PopupRoot/Leaderboard"
    table = base + "/Table"
    window = table + "/Window"
    return ui("Leaderboard", at(0, 40, POPUP_W, POPUP_H), [
        image(PANEL, raycast=False),
        {"type": "LeaderboardPopup", "fields": {
            "_element": ref(table), "_autoClose": True, "_closeButton": ref(base + "/Close")}},
        {"type": "LeaderboardDatabase", "fields": {
            "_countryFlagsContainer": {"asset": FLAGS}, "_names": {"asset": NAMES}}},
    ], [
        ui("Table", FULL, [{"type": "LeaderboardTableElement", "fields": {
            "_competitorsFrame": ref(window),
            "_leagueIndicatorElements": [ref(f"{table}/Badges/Badge_{i}") for i in range(LEAGUE_COUNT)],
            "_leagueIndicatorText": ref(table + "/League"), "_leagueData": {"asset": LEAGUES}}}], [
            label("League", "BRONZE LEAGUE", 56, at(0, 232, 640, 76), GOLD),
            ui("Badges", at(0, 148, 640, 96), children=[league_badge(table + "/Badges", i)
                                                        for i in range(LEAGUE_COUNT)]),
            ui("Window", at(0, -86, 680, ROWS * ROW_STEP), [
                image([0.06, 0.08, 0.15, 1], raycast=False), {"type": "RectMask2D"},
                {"type": "LeaderboardCompetitorsFrame", "fields": {
                    "_database": ref(base), "_selfRectTransform": ref(window),
                    "_competitorElements": [ref(f"{window}/Row_{i}") for i in range(ROWS)]}},
            ], [leaderboard_row(window, i) for i in range(ROWS)]),
        ]),
        hud_button("Close", at(-12, -12, BUTTON_MIN, BUTTON_MIN, (1, 1), (1, 1)), ORANGE,
                   [label("Label", "X", 72, FULL)], active=False),
    ], active=False)


# ---------------------------------------------------------------- canvases
def canvases():
    return [
        ui("UiCanvas", {}, [
            {"type": "Canvas", "fields": {"sortingOrder": 0}},
            {"type": "PanelManager", "fields": {"Variations": {"m_keys": ["Default"], "m_values": [{
                "m_keys": ["InGamePanel", "GameOverPanel", "GaragePanel"],
                "m_values": [ref("UiCanvas/Panels/InGame"), ref("UiCanvas/Panels/GameOver"),
                             ref("UiCanvas/Panels/Garage")]}]}}},
        ], [
            ui("Catcher", FULL, [image([0, 0, 0, 0])]),
            ui("Panels", FULL, children=[in_game_panel(), game_over_panel(), garage_panel()]),
            tap_to_start(),
            top_bar(),
        ]),
        ui("PopupCanvas", {}, [
            {"type": "Canvas", "fields": {"sortingOrder": 10}},
            {"type": "PopupManager", "fields": {
                "Variations": {"m_keys": ["Default"], "m_values": [{
                    "m_keys": ["UpgradePopup", "LeaderboardPopup"],
                    "m_values": [ref("PopupCanvas/PopupRoot/Upgrade"), ref("PopupCanvas/PopupRoot/Leaderboard")]}]},
                "_popupsWithTransparentBackground": ["LeaderboardPopup"],
                "_popupsWithNoRaycastingBackground": ["LeaderboardPopup"],
                "_noDuplicateList": {"List": ["UpgradePopup", "LeaderboardPopup"]}}},
        ], [ui("PopupRoot", FULL, children=[
            ui("Dim", FULL, [image([0, 0, 0, 0.6])], active=False), upgrade_popup(), leaderboard_popup()])]),
        ui("OverlayCanvas", {}, [
            {"type": "Canvas", "fields": {"sortingOrder": 20}},
            {"type": "OverlayManager", "fields": {
                "Variations": {"m_keys": ["Default"], "m_values": [{"m_keys": [], "m_values": []}]}}},
        ], [ui("OverlayRoot", FULL)]),
        {"name": "Dimmer", "components": [{"type": "BlackenManager", "fields": {
            "_popupRoot": ref("PopupCanvas/PopupRoot"), "_overlayRoot": ref("OverlayCanvas/OverlayRoot"),
            "_backgroundObject": ref("PopupCanvas/PopupRoot/Dim"),
            "_backgroundObjectImage": ref("PopupCanvas/PopupRoot/Dim")}}]},
        ui("LoadingCanvas", {}, [{"type": "Canvas", "fields": {"sortingOrder": 50}}], [
            ui("LoadingPanel", FULL, [image([0.06, 0.09, 0.16, 1]), {"type": "LoadingPanel"}],
               [label("Label", "Loading...", 72, at(0, 0, 800, 140))])]),
        ui("Crossfade", FULL, [
            {"type": "Canvas", "fields": {"sortingOrder": 100}},
            image([0, 0, 0, 0], raycast=False),
            {"type": "CrossfadeBehaviour", "fields": {"CrossfadeOut": 0.35, "CrossfadeIn": 0.35}}]),
    ]


def world():
    return [
        {"name": "CameraRig", "children": [
            {"name": "MainCamera", "tag": "MainCamera",
             "transform": {"position": [0, 9, -11], "rotation": [28, 0, 0]},
             "components": [{"type": "Camera", "fields": {
                 "fieldOfView": 60, "farClipPlane": 300, "backgroundColor": [0.55, 0.75, 0.95, 1]}}]}]},
        {"name": "Sun", "transform": {"rotation": [50, -30, 0]},
         "components": [{"type": "Light", "fields": {"type": 0, "intensity": 1}}]},
        podium(),
        garage(),
        # The look of a level that brings no theme of its own: a clear day, distant things
        # fading into the horizon's haze.
        {"name": "DefaultTheme", "components": [{"type": "LevelTheme", "fields": {
            "skyTop": [0.3, 0.56, 0.93], "skyHorizon": [0.8, 0.89, 0.97], "fogStart": 70,
            "fogEnd": 280}}]},
    ]


# ---------------------------------------------------------------- icons
def write_ui_icons():
    c = assets.canvas
    coin = c(64)
    assets.disc(coin, 32, 32, 29, (200, 140, 20, 255))
    assets.disc(coin, 32, 32, 24, (255, 205, 50, 255))
    assets.rect(coin, 28, 16, 36, 48, (215, 150, 25, 255))
    assets.png("Icons/Coin.png", coin, 64)
    dot = c(32)
    assets.disc(dot, 16, 16, 14, (255, 255, 255, 255))
    assets.png("Icons/Dot.png", dot, 32)
    for name, mouth in (("EmojiHappy", 1), ("EmojiSad", -1)):
        face = c(96)
        assets.disc(face, 48, 48, 44, (255, 210, 60, 255))
        assets.disc(face, 33, 36, 6, (60, 40, 20, 255))
        assets.disc(face, 63, 36, 6, (60, 40, 20, 255))
        for x in range(28, 69):
            y = int(66 + mouth * 8 * (1 - ((x - 48) / 20.0) ** 2))
            assets.rect(face, x, y - 2, x + 1, y + 3, (60, 40, 20, 255))
        assets.png(f"Icons/{name}.png", face, 96)
    rays = c(128)
    for y in range(128):
        for x in range(128):
            dx, dy = x - 64, y - 64
            if dx * dx + dy * dy < 62 * 62 and (abs(dx) < 6 or abs(dy) < 6 or abs(abs(dx) - abs(dy)) < 7):
                rays[y][x] = (255, 255, 255, 200)
    assets.png("Icons/Rays.png", rays, 128)
    rate = c(64)  # three bullets, brass cases with copper tips
    for i in range(3):
        x = 10 + i * 16
        assets.rect(rate, x, 26, x + 11, 52, (230, 180, 60, 255))
        assets.rect(rate, x, 48, x + 11, 52, (170, 120, 30, 255))
        assets.disc(rate, x + 5, 24, 5, (215, 120, 60, 255))
        assets.rect(rate, x, 22, x + 11, 27, (215, 120, 60, 255))
        assets.rect(rate, x + 1, 28, x + 3, 46, (255, 225, 130, 255))
    assets.png("Icons/FireRate.png", rate, 64)
    income = c(64)
    for i in range(3):
        assets.disc(income, 32, 46 - i * 12, 16, (200, 140, 20, 255))
        assets.disc(income, 32, 46 - i * 12, 13, (255, 205, 50, 255))
    assets.png("Icons/Income.png", income, 64)
    write_gauge_dial()
    write_settings_icons()
    write_leaderboard_icons()


def ring(img, cx, cy, outer, inner, color, right_of=None):
    """A ring between the two radii; only its part right of x = right_of when given."""
    for y in range(len(img)):
        for x in range(len(img)):
            d = (x - cx) ** 2 + (y - cy) ** 2
            if inner * inner <= d <= outer * outer and (right_of is None or x > right_of):
                img[y][x] = color


def segment(img, x0, y0, x1, y1, half, color):
    """A straight stroke from (x0, y0) to (x1, y1), `half` pixels either side."""
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps + 1):
        x, y = x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps
        assets.disc(img, int(round(x)), int(round(y)), half, color)


def write_settings_icons():
    """The gear and the settings toggles' on and off faces. Off always adds a slash, so the
    state never rests on colour alone."""
    light, dim, blue, grey = (255, 255, 255, 255), (120, 130, 140, 255), (30, 136, 229, 255), (144, 164, 174, 255)
    gear = assets.canvas(64)
    for k in range(8):
        a = k * math.pi / 4
        segment(gear, 32, 32, int(32 + 26 * math.cos(a)), int(32 + 26 * math.sin(a)), 5, light)
    assets.disc(gear, 32, 32, 19, light)
    assets.disc(gear, 32, 32, 8, (0, 0, 0, 0))
    assets.png("Icons/Gear.png", gear, 64)

    def face(on, draw):
        img = assets.canvas(64)
        assets.disc(img, 32, 32, 31, blue if on else grey)
        draw(img)
        if not on:
            segment(img, 14, 14, 50, 50, 3, (40, 40, 48, 255))
        return img

    def speaker(img):
        assets.rect(img, 16, 25, 24, 39, light)
        for d in range(10):
            assets.rect(img, 24 + d, 25 - d, 25 + d, 39 + d, light)
        ring(img, 30, 32, 14, 11, light, right_of=35)
        ring(img, 30, 32, 22, 19, light, right_of=37)

    def phone(img):
        assets.rect(img, 23, 14, 41, 50, light)
        assets.rect(img, 26, 18, 38, 44, (60, 70, 90, 255))
        for x in (14, 47):
            segment(img, x, 22, x + 3, 28, 1, light)
            segment(img, x + 3, 28, x, 34, 1, light)
            segment(img, x, 34, x + 3, 40, 1, light)

    def battery(img):
        assets.rect(img, 18, 20, 44, 44, light)
        assets.rect(img, 44, 27, 48, 37, light)
        assets.rect(img, 21, 23, 41, 41, (60, 70, 90, 255))
        assets.rect(img, 23, 25, 30, 39, (120, 220, 120, 255))

    for name, draw in (("Sound", speaker), ("Vibration", phone), ("Battery", battery)):
        for on in (True, False):
            assets.png(f"Icons/{name}{'On' if on else 'Off'}.png", face(on, draw), 64)


def write_leaderboard_icons():
    """League badges (a star; a padlock on the leagues still ahead), the current league's
    ring, the player row's frames and the rivals' flags."""
    gold, grey, white = (255, 193, 7, 255), (144, 164, 174, 255), (255, 255, 255, 255)

    def badge(locked):
        img = assets.canvas(64)
        assets.disc(img, 32, 32, 30, grey if locked else gold)
        assets.disc(img, 32, 32, 24, (40, 48, 70, 255))
        if locked:
            ring(img, 32, 26, 9, 5, white)
            assets.rect(img, 22, 28, 43, 44, white)
            assets.disc(img, 32, 35, 3, (40, 48, 70, 255))
        else:
            for k in range(5):
                a = -math.pi / 2 + k * 2 * math.pi / 5
                segment(img, 32, 32, int(32 + 17 * math.cos(a)), int(32 + 17 * math.sin(a)), 4, gold)
        return img

    assets.png("Icons/LeagueBadge.png", badge(False), 64)
    assets.png("Icons/LeagueBadgeLocked.png", badge(True), 64)
    ring_img = assets.canvas(64)
    ring(ring_img, 32, 32, 31, 26, white)
    assets.png("Icons/BadgeRing.png", ring_img, 64)
    for name, color in (("RowFrame", (30, 136, 229, 255)), ("RowFrameFirst", gold)):
        frame = assets.canvas(64)
        assets.rect(frame, 0, 0, 64, 64, color)
        assets.rect(frame, 5, 5, 59, 59, (0, 0, 0, 0))
        assets.png(f"Icons/{name}.png", frame, 64)

    def stripes(colors, vertical):
        img = assets.canvas(64)
        band = 64 / len(colors)
        for i, c in enumerate(colors):
            a, b = int(i * band), int((i + 1) * band)
            if vertical:
                assets.rect(img, a, 0, b, 64, c)
            else:
                assets.rect(img, 0, a, 64, b, c)
        return img

    red, blue, yellow, green = (206, 17, 38, 255), (0, 57, 166, 255), (255, 204, 0, 255), (0, 146, 70, 255)
    flags = {
        "de": stripes([(0, 0, 0, 255), (221, 0, 0, 255), yellow], False),
        "fr": stripes([blue, white, red], True),
        "it": stripes([green, white, red], True),
        "ie": stripes([green, white, (255, 136, 62, 255)], True),
        "nl": stripes([red, white, blue], False),
        "at": stripes([red, white, red], False),
        "pl": stripes([white, red], False),
        "ua": stripes([blue, yellow], False),
        "es": stripes([red, yellow, yellow, red], False),
    }
    jp = assets.canvas(64)
    assets.rect(jp, 0, 0, 64, 64, white)
    assets.disc(jp, 32, 32, 15, red)
    flags["jp"] = jp
    se = assets.canvas(64)
    assets.rect(se, 0, 0, 64, 64, (0, 106, 167, 255))
    assets.rect(se, 18, 0, 28, 64, yellow)
    assets.rect(se, 0, 27, 64, 37, yellow)
    flags["se"] = se
    br = assets.canvas(64)
    assets.rect(br, 0, 0, 64, 64, green)
    for y in range(64):
        half = int(28 * (1 - abs(y - 32) / 26.0)) if abs(y - 32) < 26 else 0
        assets.rect(br, 32 - half, y, 32 + half, y + 1, yellow)
    assets.disc(br, 32, 32, 12, blue)
    flags["br"] = br
    world = assets.canvas(64)
    assets.disc(world, 32, 32, 30, (30, 136, 229, 255))
    for cx, cy, r in ((22, 22, 9), (40, 30, 11), (26, 44, 7)):
        assets.disc(world, cx, cy, r, (76, 175, 80, 255))
    ring(world, 32, 32, 30, 28, white)
    flags["row"] = world
    unknown = assets.canvas(64)
    assets.rect(unknown, 0, 0, 64, 64, grey)
    assets.disc(unknown, 32, 32, 8, white)
    assets.png("Icons/Flags/Default.png", unknown, 64)
    for code, img in flags.items():
        assets.png(f"Icons/Flags/{code}.png", img, 64)
    return sorted(flags)


def write_gauge_dial():
    """The upper half of the gauge: a dark face, the scale ring coloured by what a shift there
    gives (grey early, blue good, bright blue with white edges perfect, amber late) and ticks."""
    size, centre = 256, 128
    dial = [[(0, 0, 0, 0)] * size for _ in range(size // 2)]
    perfect = (GOOD_START + PERFECT_FROM * GOOD_WIDTH, GOOD_START + PERFECT_TO * GOOD_WIDTH)
    for y in range(size // 2):
        for x in range(size):
            dx, dy = x - centre + 0.5, centre - y - 0.5
            r = math.hypot(dx, dy)
            if r > 127:
                continue
            d = 180.0 - math.degrees(math.atan2(dy, dx))
            colour = (16, 20, 36, 255)
            if 96 <= r <= 118:
                if d < GOOD_START:
                    colour = (144, 164, 174, 255)
                elif d >= GOOD_START + GOOD_WIDTH:
                    colour = (251, 140, 0, 255)
                elif perfect[0] <= d < perfect[1]:
                    edge = min(d - perfect[0], perfect[1] - d) < 1.2 or r < 98 or r > 116
                    colour = (255, 255, 255, 255) if edge else (30, 136, 229, 255)
                else:
                    colour = (120, 180, 240, 255)
            elif 84 <= r < 96 and int(d) % 15 == 0:
                colour = (230, 230, 235, 255)
            elif r > 122:
                colour = (60, 66, 84, 255)
            dial[y][x] = colour
    raw = b"".join(b"\x00" + bytes(sum((list(p) for p in row), [])) for row in dial)
    write_png("Icons/DragGauge.png", raw, size, size // 2)


def write_png(path, raw, width, height):
    import struct, zlib

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) \
        + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    full = os.path.join(assets.ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)


NOTE = """The game scene, written by scripts/gen_game_scene.py (edit the script, not this file).
  - GameController comes first: its creation loads the player data everyone else reads.
  - LevelController lists the level templates: "Levels/Level_" + a name of "_levelList",
    "Levels/DragLevels/Level_" + a name of "_dragLevelList".
  - Progression holds the upgrade tables, the experience thresholds and the car and weapon
    models with their icons; the object pool holds what runner levels shoot and spawn.
  - UI layouts are in reference pixels of a 1080x1920 portrait screen. The in-game panel: a
    top strip with the level label and the settings gear (the currency counter of the strip
    is the TopBar, outside the panels, so that the game over panel's coins fly to it); the
    RunnerGroup with the experience bar under the strip and the upgrade cards at the bottom;
    the garage and drag-race buttons along the bottom edge; the drag race's views in its
    DragGroup (progress bar, countdown, shift feedback, gauge); the compliment word; the
    settings menu. The tap-to-start prompt sits outside the panels, active from the start,
    so it sees the first level start.
  - The leaderboard popup (league badges, the league's name, a masked window of six rows)
    opens when the car drives through a leaderboard gate (Meta/LeaderboardTrigger); the
    LeaderboardScoreTracker turns each run's distance into the places it climbs there.
  - The conveyor belt controller carries the junk of finished car pieces along each level's
    belt; the podium beside the start of the tracks shows the car of the player's progress.
  - The garage: its panel (back and spawn buttons over a touch surface) and, far from every
    track at x = 2000, its merge table of 4 x 3 cells with its own camera, switched on while
    the panel is open. Its items are Merge/Items/*, their saved places MergeTableSaveData."""


def main():
    if len(sys.argv) > 1:
        assets.ROOT = sys.argv[1]
    write_ui_icons()
    tutorial.write_sprites()
    scene = {"name": "Game", "children": managers() + canvases() + tutorial.scene_objects() + world()}
    assets.write("Scenes/Game.json", scene, NOTE)


if __name__ == "__main__":
    main()
