#!/usr/bin/env python3
"""Writes the game's low-poly models as Wavefront OBJ files with MTL colours under
assets/Models/ (python3 scripts/gen_models.py [assets]), and the small stat icons the gates
show under assets/Models/Icons/.

Every model is built here from a few shapes — bevelled boxes, extruded side profiles with
chamfered edges, cylinders, cones, lumpy spheres — and coloured by material (the renderer
draws flat shading from the faces, so normals are not written). Units are world units; a
model stands on y = 0 unless it replaces a primitive, in which case it keeps the
primitive's size and centre (see "Shapes").

  Cars/Car_N_Body, Cars/Car_N_Wheel   runner cars 1-10, each level adding something visible
  DragCars/DragCar_N_Body, _Wheel     drag cars 1-10 in the same style, long and low; Rival_*
  Weapons/Weapon_N                    the car's guns 1-5, muzzle along +z
  Enemies/Enemy{Chassis,Cabin,...}    bevelled parts of the enemy cars
  Pieces/{EngineBlock,Wheel,Turbo,Door,Bumper}  scrap car pieces
  Props/{Tree,Lamp,Barrier,Rock}      roadside props
  Gates/Frame{Round,Jagged}_W         gate frames (W = width in cm): rounded for good
                                      gates, jagged and striped for bad ones
  Shapes/{RoundedBox,Wheel}           stand-ins for the Box and Cylinder primitives
and the prop templates that place them with their shadows (assets/Props/). The same
script always writes the same bytes."""
import math, os, random, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_runner_assets as assets  # noqa: E402  (the PNG writer)

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# ---------------------------------------------------------------- colours
PAINT = [[0.85, 0.15, 0.12], [0.95, 0.55, 0.1], [0.95, 0.85, 0.15], [0.2, 0.7, 0.3],
         [0.15, 0.55, 0.9], [0.45, 0.25, 0.85], [0.9, 0.3, 0.65], [0.12, 0.12, 0.15],
         [0.88, 0.88, 0.92], [0.85, 0.65, 0.2]]
COLOURS = {
    "Glass": [0.35, 0.55, 0.75], "Tire": [0.1, 0.1, 0.11], "Rim": [0.78, 0.8, 0.84],
    "RimGold": [1.0, 0.78, 0.25], "Hub": [0.35, 0.36, 0.4], "Bumper": [0.24, 0.21, 0.18],
    "Headlight": [1.0, 0.97, 0.8], "Taillight": [0.95, 0.12, 0.1], "White": [0.95, 0.95, 0.95],
    "Black": [0.08, 0.08, 0.09], "Chrome": [0.85, 0.87, 0.9], "Neon": [0.2, 0.9, 1.0],
    "Gun": [0.3, 0.32, 0.36], "GunDark": [0.14, 0.14, 0.16], "Brass": [0.85, 0.65, 0.25],
    "Ammo": [0.35, 0.42, 0.25], "Steel": [0.55, 0.57, 0.6], "Rust": [0.55, 0.3, 0.15],
    "Engine": [0.4, 0.42, 0.46], "Bark": [0.42, 0.28, 0.16], "Leaf": [0.2, 0.55, 0.25],
    "LeafLight": [0.35, 0.68, 0.3], "Pole": [0.45, 0.47, 0.52], "Lamp": [1.0, 0.95, 0.65],
    "Concrete": [0.78, 0.78, 0.76], "Stripe": [0.95, 0.55, 0.1], "Rock": [0.55, 0.5, 0.45],
    "RockDark": [0.42, 0.38, 0.34], "Frame": [1.0, 1.0, 1.0], "FrameDark": [0.25, 0.25, 0.28],
}


class Mesh:
    """Triangles and quads with a material each, written as one OBJ + MTL pair."""

    def __init__(self):
        self.vertices = []
        self.faces = []  # (material, [vertex indices])

    def vertex(self, p):
        self.vertices.append(tuple(round(c, 4) + 0.0 for c in p))
        return len(self.vertices)  # OBJ indices start at 1

    def face(self, material, points):
        self.faces.append((material, [self.vertex(p) for p in points]))

    def extend(self, other):
        base = len(self.vertices)
        self.vertices += other.vertices
        self.faces += [(m, [i + base for i in idx]) for m, idx in other.faces]
        return self

    def transformed(self, f):
        out = Mesh()
        out.vertices = [tuple(round(c, 4) + 0.0 for c in f(v)) for v in self.vertices]
        out.faces = list(self.faces)
        return out

    def write(self, path):
        full = os.path.join(ROOT, "Models", path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        name = os.path.basename(path)
        used = []
        for m, _ in self.faces:
            if m not in used:
                used.append(m)
        with open(full + ".mtl", "w") as f:
            for m in used:
                r, g, b = colour(m)
                f.write(f"newmtl {m}\nKd {r:.3f} {g:.3f} {b:.3f}\n\n")
        with open(full + ".obj", "w") as f:
            f.write(f"# {name}: written by scripts/gen_models.py\nmtllib {name}.mtl\n")
            for v in self.vertices:
                f.write("v %g %g %g\n" % v)
            current = None
            for m, idx in self.faces:
                if m != current:
                    f.write(f"usemtl {m}\n")
                    current = m
                f.write("f " + " ".join(str(i) for i in idx) + "\n")


def colour(name):
    if name.startswith("Paint_"):
        return PAINT[int(name.split("_")[1]) - 1]
    if name.startswith("DragPaint_"):
        return DRAG_PAINT[int(name.split("_")[1]) - 1]
    return COLOURS[name]


def translate(mesh, d):
    return mesh.transformed(lambda v: (v[0] + d[0], v[1] + d[1], v[2] + d[2]))


def scale(mesh, s):
    return mesh.transformed(lambda v: (v[0] * s[0], v[1] * s[1], v[2] * s[2]))


def rotate_y(mesh, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return mesh.transformed(lambda v: (v[0] * c + v[2] * s, v[1], -v[0] * s + v[2] * c))


def rotate_x(mesh, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return mesh.transformed(lambda v: (v[0], v[1] * c - v[2] * s, v[1] * s + v[2] * c))


def rotate_z(mesh, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return mesh.transformed(lambda v: (v[0] * c - v[1] * s, v[0] * s + v[1] * c, v[2]))


# ---------------------------------------------------------------- shapes
def box(material, center, size, bevel=0.0):
    """A box; with `bevel` its edges and corners are chamfered (a low-poly rounded box)."""
    hx, hy, hz = (s / 2 for s in size)
    b = min(bevel, hx * 0.9, hy * 0.9, hz * 0.9)
    m = Mesh()
    cx, cy, cz = center

    def p(x, y, z):
        return (cx + x, cy + y, cz + z)

    if b <= 0:
        corners = [p(sx * hx, sy * hy, sz * hz) for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
        quads = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
        for q in quads:
            m.face(material, [corners[i] for i in q])
        return m
    # Each corner of the box becomes three points, one pulled in along each axis.
    def corner(sx, sy, sz, axis):
        x, y, z = sx * hx, sy * hy, sz * hz
        if axis == 0: x -= sx * b
        if axis == 1: y -= sy * b
        if axis == 2: z -= sz * b
        return p(x, y, z)
    def pt(sx, sy, sz, inset):
        # inset: which axes are pulled in; the face point of face `axis` pulls the other two.
        x = sx * (hx - (b if 0 in inset else 0))
        y = sy * (hy - (b if 1 in inset else 0))
        z = sz * (hz - (b if 2 in inset else 0))
        return p(x, y, z)
    S = (-1, 1)
    # faces: for each axis and sign, a quad inset on the other two axes
    for axis in range(3):
        others = [a for a in range(3) if a != axis]
        for s in S:
            quad = []
            for u, v in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                sign = [0, 0, 0]
                sign[axis] = s
                sign[others[0]] = u
                sign[others[1]] = v
                quad.append(pt(sign[0], sign[1], sign[2], others))
            if (s > 0) != (axis == 1):
                quad.reverse()
            m.face(material, quad)
    # edges: a bevel quad between two faces
    for axis in range(3):  # the edge runs along `axis`
        a1, a2 = [a for a in range(3) if a != axis]
        for s1 in S:
            for s2 in S:
                quad = []
                for s in (-1, 1):
                    sign = [0, 0, 0]
                    sign[axis] = s
                    sign[a1] = s1
                    sign[a2] = s2
                    quad.append(pt(sign[0], sign[1], sign[2], [axis, a2]))
                    quad.append(pt(sign[0], sign[1], sign[2], [axis, a1]))
                quad = [quad[0], quad[2], quad[3], quad[1]]
                m.face(material, quad)
    # corners: a triangle
    for sx in S:
        for sy in S:
            for sz in S:
                tri = [pt(sx, sy, sz, [1, 2]), pt(sx, sy, sz, [0, 2]), pt(sx, sy, sz, [0, 1])]
                m.face(material, tri)
    return m


def cylinder(material, center, radius, length, axis="x", segments=12, cap=None, radius2=None):
    """A cylinder (or a cone frustum with radius2) along an axis, centred; `cap` colours the
    two ends (the side's material when None)."""
    r2 = radius if radius2 is None else radius2
    m = Mesh()
    ring1, ring2 = [], []
    for i in range(segments):
        a = 2 * math.pi * (i + 0.5) / segments
        u, v = math.cos(a), math.sin(a)
        ring1.append((-length / 2, u * radius, v * radius))
        ring2.append((length / 2, u * r2, v * r2))
    for i in range(segments):
        j = (i + 1) % segments
        m.face(material, [ring1[i], ring1[j], ring2[j], ring2[i]])
    if r2 > 0:
        m.face(cap or material, list(ring2))
    if radius > 0:
        m.face(cap or material, list(reversed(ring1)))
    m = orient(m, axis)
    return translate(m, center)


def orient(mesh, axis):
    if axis == "x":
        return mesh
    if axis == "y":
        return mesh.transformed(lambda v: (v[1], v[0], v[2]))
    return mesh.transformed(lambda v: (v[1], v[2], v[0]))


def cone(material, base_center, radius, height, segments=8):
    m = Mesh()
    cx, cy, cz = base_center
    ring = [(cx + radius * math.cos(2 * math.pi * i / segments), cy,
             cz + radius * math.sin(2 * math.pi * i / segments)) for i in range(segments)]
    tip = (cx, cy + height, cz)
    for i in range(segments):
        m.face(material, [ring[(i + 1) % segments], ring[i], tip])
    m.face(material, ring)
    return m


def lump(material, center, radius, seed, squash=(1, 1, 1), rings=4, segments=7):
    """A low-poly sphere with its points pushed in and out a little (rocks, foliage)."""
    rng = random.Random(seed)
    m = Mesh()
    grid = []
    for r in range(rings + 1):
        phi = math.pi * r / rings
        row = []
        for s in range(segments):
            theta = 2 * math.pi * s / segments
            k = 1.0 if r in (0, rings) else rng.uniform(0.82, 1.12)
            x = math.sin(phi) * math.cos(theta) * radius * k * squash[0]
            y = math.cos(phi) * radius * k * squash[1]
            z = math.sin(phi) * math.sin(theta) * radius * k * squash[2]
            row.append((center[0] + x, center[1] + y, center[2] + z))
        grid.append(row)
    for r in range(rings):
        for s in range(segments):
            t = (s + 1) % segments
            a, b, c, d = grid[r][s], grid[r][t], grid[r + 1][t], grid[r + 1][s]
            if r == 0:
                m.face(material, [a, c, d])
            elif r == rings - 1:
                m.face(material, [a, b, d])
            else:
                m.face(material, [a, b, c, d])
    return m


def extrude_x(material, profile, width, bevel=0.06, side=None):
    """A side profile (a convex polygon of (z, y) points, counter-clockwise seen from +x)
    extruded across x, its side edges chamfered by `bevel`: the outer faces are the profile
    shrunk by the bevel."""
    m = Mesh()
    cz = sum(p[0] for p in profile) / len(profile)
    cy = sum(p[1] for p in profile) / len(profile)

    def shrink(p, d):
        dz, dy = p[0] - cz, p[1] - cy
        length = math.hypot(dz, dy) or 1.0
        k = max(0.0, (length - d) / length)
        return (cz + dz * k, cy + dy * k)

    w = width / 2
    inner = profile
    outer = [shrink(p, bevel) for p in profile]
    layers = [(-w, outer), (-w + bevel, inner), (w - bevel, inner), (w, outer)]
    n = len(profile)
    for (x1, l1), (x2, l2) in zip(layers, layers[1:]):
        for i in range(n):
            j = (i + 1) % n
            m.face(material, [(x1, l1[i][1], l1[i][0]), (x1, l1[j][1], l1[j][0]),
                              (x2, l2[j][1], l2[j][0]), (x2, l2[i][1], l2[i][0])])
    m.face(side or material, [(w, p[1], p[0]) for p in outer])
    m.face(side or material, [(-w, p[1], p[0]) for p in reversed(outer)])
    return m


def disc_face(material, center, radius, segments, facing):
    """A flat polygon across x at `center`, facing +x (facing > 0) or -x."""
    ring = [(center[0], center[1] + radius * math.cos(2 * math.pi * (i + 0.5) / segments),
             center[2] + radius * math.sin(2 * math.pi * (i + 0.5) / segments)) for i in range(segments)]
    m = Mesh()
    m.face(material, ring if facing > 0 else list(reversed(ring)))
    return m


def wheel(radius, width, rim="Rim", spokes=6, segments=12, big_rim=False):
    """A tyre along x with a flat rim, hub and spokes on both faces, centred on its axle;
    kept to about 150 triangles, as every car on screen has four."""
    m = cylinder("Tire", (0, 0, 0), radius, width, "x", segments)
    rim_r = radius * (0.72 if big_rim else 0.6)
    for side in (-1, 1):
        x = side * (width / 2 + 0.004)
        m.extend(disc_face(rim, (x, 0, 0), rim_r, segments, side))
        m.extend(disc_face("Hub", (x + side * 0.006, 0, 0), rim_r * 0.3, 6, side))
        for k in range(spokes // 2):  # each bar is two spokes across the hub
            a = math.pi * k / (spokes // 2)
            bar = box("Hub", (0, 0, 0), (0.012, rim_r * 0.16, rim_r * 1.8))
            m.extend(translate(rotate_x(bar, math.degrees(a)), (x + side * 0.004, 0, 0)))
    return m


# ---------------------------------------------------------------- cars
CARS, DRAG_CARS, WEAPONS = 10, 10, 5


def car_dimensions(level):
    length = 2.8 + 0.12 * level
    width = 1.5 + 0.04 * level
    radius = 0.3 + 0.015 * level + (0.05 if level >= 5 else 0) + (0.03 if level >= 9 else 0)
    return length, width, radius


def car_body(level, paint):
    """The body of a car standing on its wheels, y = 0 at the axles' height minus the
    wheel radius (the car template lifts the body by the wheel radius)."""
    length, width, radius = car_dimensions(level)
    L = length / 2
    low = 0.08 if level >= 5 else 0.14  # sportier cars sit lower
    top, nose = 0.62, 0.42
    # Side profile (z forward, y up): rear bumper, boot, roof line is the cabin's.
    profile = [(-L, low + 0.05), (-L + 0.05, low), (L - 0.1, low), (L, low + 0.08),
               (L, nose - 0.05), (L - 0.35, nose + 0.05), (-L + 0.3, top), (-L, top - 0.08)]
    m = extrude_x(paint, profile, width, bevel=0.08)
    # The cabin: a trapezoid with sloping windscreen and rear window, glass on the sides.
    cab_front, cab_back = L * 0.35, -L * 0.45
    cab_low, cab_top = top - 0.02, top + 0.45
    slope = 0.32
    cabin = [(cab_back, cab_low), (cab_front, cab_low), (cab_front - slope, cab_top),
             (cab_back + 0.22, cab_top)]
    cw = width * 0.82
    m.extend(extrude_x(paint, cabin, cw, bevel=0.06))
    # Windows: glass panels just proud of the cabin on every side.
    inset = 0.07
    glass_side = [(cab_back + 0.12, cab_low + inset), (cab_front - 0.12, cab_low + inset),
                  (cab_front - slope + 0.02, cab_top - inset), (cab_back + 0.26, cab_top - inset)]
    for s in (-1, 1):
        x = s * (cw / 2 + 0.005)
        pts = [(x, p[1], p[0]) for p in glass_side]
        m.face("Glass", pts if s > 0 else list(reversed(pts)))
    ws = [(-cw / 2 + 0.1, cab_low + 0.05, cab_front - 0.02), (cw / 2 - 0.1, cab_low + 0.05, cab_front - 0.02),
          (cw / 2 - 0.12, cab_top - 0.05, cab_front - slope + 0.03), (-cw / 2 + 0.12, cab_top - 0.05, cab_front - slope + 0.03)]
    m.face("Glass", [(x, y + 0.01, z + 0.01) for x, y, z in ws])
    rw = [(-cw / 2 + 0.12, cab_top - 0.05, cab_back + 0.2), (cw / 2 - 0.12, cab_top - 0.05, cab_back + 0.2),
          (cw / 2 - 0.1, cab_low + 0.05, cab_back + 0.01), (-cw / 2 + 0.1, cab_low + 0.05, cab_back + 0.01)]
    m.face("Glass", [(x, y + 0.01, z - 0.01) for x, y, z in rw])
    # Bumpers, lights.
    m.extend(box("Bumper", (0, low + 0.1, L + 0.02), (width * 0.96, 0.16, 0.14), 0.04))
    m.extend(box("Bumper", (0, low + 0.1, -L - 0.02), (width * 0.96, 0.16, 0.14), 0.04))
    for s in (-1, 1):
        m.extend(box("Headlight", (s * width * 0.33, nose - 0.1, L - 0.02), (0.32, 0.11, 0.06), 0.02))
        m.extend(box("Taillight", (s * width * 0.35, top - 0.15, -L - 0.005), (0.3, 0.1, 0.05), 0.02))
    extras(m, level, paint, length, width, top, cab_top, cab_back, low)
    # The body's origin is at the axles' height: it sits down over the wheels.
    return translate(m, (0, -radius * 0.55, 0))


def extras(m, level, paint, length, width, top, cab_top, cab_back, low):
    L = length / 2
    if level >= 3:  # spoiler
        wing_h = 0.2 if level < 6 else 0.35
        wing = box(paint, (0, top + wing_h, -L + 0.2), (width * (0.9 if level < 6 else 1.02), 0.05,
                                                         0.32 if level < 8 else 0.45), 0.02)
        m.extend(wing)
        for s in (-1, 1):
            m.extend(box("Black", (s * width * 0.3, top + wing_h / 2, -L + 0.2), (0.05, wing_h, 0.12)))
    if level >= 4:  # racing stripes over the bonnet, roof and boot
        colour = "White" if level < 10 else "RimGold"
        for s in (-1, 1):
            m.extend(box(colour, (s * 0.16, top + 0.002, -L * 0.7), (0.12, 0.012, length * 0.25)))
            m.extend(box(colour, (s * 0.16, cab_top + 0.003, cab_back + 0.5), (0.12, 0.012, 0.6)))
    if level >= 6:  # side skirts
        for s in (-1, 1):
            m.extend(box("Black", (s * (width / 2 + 0.01), low + 0.05, 0), (0.06, 0.1, length * 0.55), 0.02))
    if level >= 7:  # bonnet scoop and exhausts
        m.extend(box("Black", (0, 0.45 + 0.04, L * 0.55), (0.45, 0.1, 0.5), 0.04))
        for s in (-1, 1):
            m.extend(cylinder("Chrome", (s * width * 0.2, low + 0.08, -L - 0.08), 0.06, 0.2, "z", 8,
                              cap="Black"))
    if level >= 8:  # roof light bar
        m.extend(box("Black", (0, cab_top + 0.05, cab_back + 0.45), (width * 0.6, 0.06, 0.12), 0.02))
        for k in range(4):
            m.extend(box("Headlight", (-width * 0.22 + k * width * 0.147, cab_top + 0.05, cab_back + 0.52),
                         (0.1, 0.05, 0.02)))
    if level >= 9:  # wheel arch flares and an underglow strip
        _, _, radius = car_dimensions(level)
        for s in (-1, 1):
            for z in (length * 0.32, -length * 0.32):
                m.extend(box("Black", (s * (width / 2 + 0.02), radius + 0.1, z), (0.08, 0.12, radius * 2.3),
                             0.03))
            m.extend(box("Neon", (s * width * 0.4, low - 0.02, 0), (0.05, 0.02, length * 0.6)))


def car_wheel(level):
    _, _, radius = car_dimensions(level)
    rim = "RimGold" if level >= 8 else ("Chrome" if level >= 2 else "Rim")
    spokes = 5 if level < 5 else 6
    return wheel(radius, 0.26 + (0.04 if level >= 5 else 0), rim, spokes, 14, level >= 5)


def write_cars():
    for level in range(1, CARS + 1):
        car_body(level, f"Paint_{level}").write(f"Cars/Car_{level}_Body")
        car_wheel(level).write(f"Cars/Car_{level}_Wheel")


# ---------------------------------------------------------------- drag cars
# Drag cars stand on the ground (y = 0), nose along +z, their wheels placed by the drag car
# templates at drag_wheel_layout(level). The player's car of level N wears DRAG_PAINT[N - 1];
# the rival wears dark grey with orange stripes (the opponent's colour on the race's bar).
DRAG_PAINT = [[0.12, 0.53, 0.9], [0.1, 0.4, 0.8], [0.2, 0.65, 0.95], [0.35, 0.3, 0.85],
              [0.1, 0.6, 0.6], [0.85, 0.85, 0.9], [0.55, 0.25, 0.85], [0.1, 0.1, 0.14],
              [0.9, 0.75, 0.2], [0.75, 0.1, 0.35]]
COLOURS.update({"Rival": [0.2, 0.21, 0.24], "RivalStripe": [0.98, 0.55, 0.0]})
RIVAL_LOOK = 5  # the rival's parts are those of a level-5 car


def drag_dimensions(level):
    """Length, width and ground clearance of the drag car of `level`."""
    return 4.3 + 0.05 * level, 1.8 + 0.01 * level, 0.22 if level < 5 else 0.16


def drag_wheel_layout(level):
    """{wheel: (x, y, z, radius, tyre width)} of the drag car of `level`: skinny front
    wheels, rear slicks that grow with the level."""
    length, width, _ = drag_dimensions(level)
    front_r = 0.33
    rear_r = 0.44 + 0.015 * level + (0.04 if level >= 5 else 0)
    rear_w = 0.36 + (0.1 if level >= 5 else 0) + (0.06 if level >= 9 else 0)
    zf, zr = length / 2 * 0.68, -length / 2 * 0.6
    xf, xr = width / 2 - 0.04, width / 2 + 0.02
    return {"FrontLeft": (-xf, front_r, zf, front_r, 0.22), "FrontRight": (xf, front_r, zf, front_r, 0.22),
            "RearLeft": (-xr, rear_r, zr, rear_r, rear_w), "RearRight": (xr, rear_r, zr, rear_r, rear_w)}


def drag_body(level, paint, stripe="White"):
    """A drag car's body without its wheels: a long low body with a short cabin set back;
    each level adds something visible (see the models README)."""
    length, width, low = drag_dimensions(level)
    L, w = length / 2, width / 2
    belt, hood, nose = 0.86, 0.78, 0.5
    profile = [(-L, low + 0.1), (-L + 0.1, low), (L - 0.15, low), (L, low + 0.1),
               (L, nose), (L - 0.55, hood), (-L + 0.25, belt), (-L, belt - 0.06)]
    m = extrude_x(paint, profile, width, bevel=0.09)
    cab_back, cab_front, cab_low, cab_top = -L * 0.42, L * 0.12, belt - 0.03, 1.3
    cabin = [(cab_back, cab_low), (cab_front, cab_low), (cab_front - 0.5, cab_top), (cab_back + 0.35, cab_top)]
    cw = width * 0.8
    m.extend(extrude_x(paint, cabin, cw, bevel=0.06))
    side = [(cab_back + 0.14, cab_low + 0.07), (cab_front - 0.14, cab_low + 0.07),
            (cab_front - 0.5 + 0.02, cab_top - 0.07), (cab_back + 0.37, cab_top - 0.07)]
    for s in (-1, 1):
        pts = [(s * (cw / 2 + 0.005), y, z) for z, y in side]
        m.face("Glass", pts if s > 0 else list(reversed(pts)))
    m.face("Glass", [(-cw / 2 + 0.1, cab_low + 0.06, cab_front - 0.01), (cw / 2 - 0.1, cab_low + 0.06, cab_front - 0.01),
                     (cw / 2 - 0.12, cab_top - 0.04, cab_front - 0.47), (-cw / 2 + 0.12, cab_top - 0.04, cab_front - 0.47)])
    m.face("Glass", [(-cw / 2 + 0.12, cab_top - 0.04, cab_back + 0.32), (cw / 2 - 0.12, cab_top - 0.04, cab_back + 0.32),
                     (cw / 2 - 0.1, cab_low + 0.06, cab_back - 0.01), (-cw / 2 + 0.1, cab_low + 0.06, cab_back - 0.01)])
    # Bumpers, grille, lights.
    m.extend(box("Bumper", (0, low + 0.12, L + 0.03), (width * 0.98, 0.18, 0.14), 0.04))
    m.extend(box("Bumper", (0, low + 0.14, -L - 0.03), (width * 0.98, 0.2, 0.14), 0.04))
    m.extend(box("Black", (0, nose - 0.12, L + 0.005), (width * 0.42, 0.14, 0.04), 0.02))
    for s in (-1, 1):
        m.extend(box("Headlight", (s * w * 0.68, nose - 0.1, L - 0.005), (0.34, 0.12, 0.06), 0.02))
        m.extend(box("Taillight", (s * w * 0.7, belt - 0.2, -L - 0.01), (0.38, 0.11, 0.05), 0.02))
    drag_extras(m, level, paint, stripe, length, width, low, belt, hood, cab_back, cab_front, cab_top)
    return m


def drag_extras(m, level, paint, stripe, length, width, low, belt, hood, cab_back, cab_front, cab_top):
    L, w = length / 2, width / 2
    wheels = drag_wheel_layout(level)
    if level >= 2:  # a stripe down the middle of the bonnet
        m.extend(box(stripe, (0, hood + 0.05, L * 0.45), (0.3, 0.012, L * 0.8)))
    if level >= 3:  # a ducktail spoiler on the boot lid
        m.extend(box(paint, (0, belt + 0.06, -L + 0.12), (width * 0.92, 0.08, 0.22), 0.03))
    if level >= 4:  # twin stripes over roof and boot, a front splitter
        colour = "RimGold" if level >= 10 else stripe
        for s in (-1, 1):
            m.extend(box(colour, (s * 0.28, cab_top + 0.004, (cab_back + cab_front - 0.5) / 2 + 0.1),
                         (0.14, 0.012, 0.7)))
            m.extend(box(colour, (s * 0.28, belt + 0.002, -L * 0.75), (0.14, 0.012, L * 0.4)))
            m.extend(box(colour, (s * 0.28, hood + 0.06, L * 0.45), (0.14, 0.012, L * 0.8)))
        m.extend(box("Black", (0, low + 0.02, L + 0.08), (width * 1.02, 0.04, 0.3), 0.015))
    if level >= 5:  # black flares over the rear slicks
        _, y, z, r, tw = wheels["RearLeft"]
        for s in (-1, 1):
            m.extend(box("Black", (s * (w + 0.04), y + r * 0.55, z), (tw * 0.7, 0.12, r * 2.1), 0.04))
    if level >= 6:  # side skirts and a bonnet scoop
        for s in (-1, 1):
            m.extend(box("Black", (s * (w + 0.01), low + 0.06, L * 0.05), (0.06, 0.12, length * 0.4), 0.02))
        m.extend(box("Black", (0, hood + 0.1, L * 0.42), (0.6, 0.14, 0.7), 0.05))
    if level >= 7:  # a tall wing with end plates, side exhausts
        wing_y = cab_top + 0.08
        m.extend(box(paint, (0, wing_y, -L + 0.25), (width * 1.04, 0.06, 0.5), 0.02))
        for s in (-1, 1):
            m.extend(box("Black", (s * width * 0.3, (belt + wing_y) / 2, -L + 0.25), (0.06, wing_y - belt, 0.16)))
            m.extend(box("Black", (s * (width * 0.52 + 0.03), wing_y - 0.05, -L + 0.25), (0.04, 0.28, 0.6), 0.01))
            m.extend(cylinder("Chrome", (s * (w + 0.06), low + 0.12, L * 0.15), 0.06, 0.7, "z", 8, cap="Black"))
    if level >= 8:  # racing roundels on the doors
        for s in (-1, 1):
            x = s * (w + 0.005)
            m.extend(disc_face("White", (x, (low + belt) / 2 + 0.05, -L * 0.12), 0.24, 12, s))
            m.extend(box("Black", (x + s * 0.006, (low + belt) / 2 + 0.05, -L * 0.12), (0.012, 0.26, 0.07)))
    if level >= 9:  # a chrome supercharger through the bonnet, underglow
        m.extend(box("Chrome", (0, hood + 0.3, L * 0.42), (0.46, 0.34, 0.5), 0.05))
        m.extend(box("Black", (0, hood + 0.52, L * 0.42), (0.5, 0.1, 0.32), 0.03))
        for s in (-1, 1):
            m.extend(box("Neon", (s * w * 0.8, low - 0.02, 0), (0.05, 0.02, length * 0.6)))
    if level >= 10:  # a wheelie bar with its small wheels and a parachute pack
        for s in (-1, 1):
            m.extend(box("Chrome", (s * 0.3, low + 0.05, -L - 0.55), (0.05, 0.05, 1.0)))
            m.extend(cylinder("Tire", (s * 0.3, 0.09, -L - 1.02), 0.09, 0.08, "x", 8, cap="Chrome"))
        m.extend(box("Chrome", (0, low + 0.05, -L - 0.95), (0.65, 0.05, 0.05)))
        m.extend(cylinder("Black", (0, belt - 0.02, -L - 0.12), 0.14, 0.22, "z", 10, cap="RimGold"))


def drag_wheel(level, rear):
    _, _, _, radius, tyre = drag_wheel_layout(level)["RearLeft" if rear else "FrontLeft"]
    rim = "RimGold" if level >= 8 else ("Chrome" if level >= 2 else "Rim")
    return wheel(radius, tyre, rim, 6 if level >= 5 else 5, 16 if rear else 12, rear and level >= 5)


def write_drag_cars():
    for level in range(1, DRAG_CARS + 1):
        paint = f"DragPaint_{level}"
        drag_body(level, paint).write(f"DragCars/DragCar_{level}_Body")
        drag_wheel(level, False).write(f"DragCars/DragCar_{level}_FrontWheel")
        drag_wheel(level, True).write(f"DragCars/DragCar_{level}_RearWheel")
    drag_body(RIVAL_LOOK, "Rival", "RivalStripe").write("DragCars/Rival_Body")
    drag_wheel(RIVAL_LOOK, False).write("DragCars/Rival_FrontWheel")
    drag_wheel(RIVAL_LOOK, True).write("DragCars/Rival_RearWheel")


# ---------------------------------------------------------------- weapons
def weapon(level):
    barrels = [1, 2, 3, 4, 6][level - 1]
    m = box("Gun", (0, 0.14, 0), (0.5 + 0.08 * min(barrels, 4), 0.26, 0.62), 0.06)
    m.extend(cylinder("GunDark", (0, 0.02, 0), 0.3, 0.06, "y", 12))
    length = 0.5 + 0.08 * level
    if barrels == 6:  # a rotary cannon: six barrels around a hub
        m.extend(cylinder("GunDark", (0, 0.2, 0.45), 0.14, 0.2, "z", 10))
        for k in range(6):
            a = 2 * math.pi * k / 6
            m.extend(cylinder("GunDark", (math.cos(a) * 0.09, 0.2 + math.sin(a) * 0.09, 0.35 + length / 2),
                              0.04, length, "z", 6))
        m.extend(cylinder("Gun", (0, 0.2, 0.3 + length), 0.15, 0.06, "z", 10))
    else:
        spacing = 0.2
        for b in range(barrels):
            x = (b - (barrels - 1) / 2) * spacing
            m.extend(cylinder("GunDark", (x, 0.2, 0.3 + length / 2), 0.055, length, "z", 8))
            m.extend(cylinder("Gun", (x, 0.2, 0.3 + length - 0.05), 0.075, 0.1, "z", 8))
    if level >= 3:  # a shield plate in front of the gunner
        m.extend(box("Gun", (0, 0.32, 0.25), (0.56 + 0.08 * min(barrels, 4), 0.22, 0.05), 0.02))
    if level >= 4:  # an ammunition box with a brass belt
        m.extend(box("Ammo", (0.38, 0.16, -0.1), (0.18, 0.2, 0.3), 0.03))
        m.extend(box("Brass", (0.27, 0.2, 0.05), (0.05, 0.05, 0.3)))
    if level >= 5:  # a scope
        m.extend(cylinder("Black", (0, 0.4, 0.05), 0.05, 0.35, "z", 8, cap="Glass"))
    return m


def write_weapons():
    for level in range(1, WEAPONS + 1):
        weapon(level).write(f"Weapons/Weapon_{level}")


# ---------------------------------------------------------------- enemies, pieces, shapes
def write_shapes():
    # Stand-ins for the primitives, same size and centre: unit box, cylinder d = 1, h = 2 on y.
    box("Frame", (0, 0, 0), (1, 1, 1), 0.12).write("Shapes/RoundedBox")
    rotate_z(wheel(0.5, 2.0, "Rim", 5, 14), 90).write("Shapes/Wheel")


def write_enemy_parts():
    box("Frame", (0, 0, 0), (1, 1, 1), 0.14).write("Enemies/EnemyChassis")
    cab = [(-0.5, -0.5), (0.5, -0.5), (0.32, 0.5), (-0.4, 0.5)]
    extrude_x("Frame", cab, 1.0, 0.08).write("Enemies/EnemyCabin")
    box("Frame", (0, 0, 0), (1, 1, 1), 0.25).write("Enemies/EnemyBumper")


def write_pieces():
    engine = box("Engine", (0, 0.3, 0), (0.8, 0.5, 0.6), 0.06)
    for k in range(4):
        engine.extend(cylinder("Steel", (-0.27 + k * 0.18, 0.6, 0), 0.07, 0.12, "y", 8))
    engine.extend(box("Black", (0, 0.6, -0.2), (0.7, 0.06, 0.1), 0.02))
    engine.write("Pieces/EngineBlock")
    translate(wheel(0.35, 0.25, "Rim", 5, 12), (0, 0.35, 0)).write("Pieces/Wheel")
    turbo = cylinder("Steel", (0, 0.25, 0), 0.22, 0.25, "x", 12, cap="Chrome")
    turbo.extend(cylinder("Steel", (0, 0.25, 0.2), 0.1, 0.3, "z", 8))
    turbo.extend(cylinder("Rust", (0, 0.25, -0.12), 0.12, 0.15, "z", 8))
    turbo.write("Pieces/Turbo")
    door = box("Paint_1", (0, 0.45, 0), (0.08, 0.8, 1.1), 0.03)
    door.face("Glass", [(0.045, 0.55, -0.45), (0.045, 0.55, 0.4), (0.045, 0.82, 0.3), (0.045, 0.82, -0.4)])
    door.extend(box("Chrome", (0.06, 0.45, 0.3), (0.03, 0.04, 0.15)))
    door.write("Pieces/Door")
    bumper = box("Bumper", (0, 0.15, 0), (1.6, 0.25, 0.25), 0.08)
    bumper.extend(box("Headlight", (0.55, 0.2, 0.13), (0.2, 0.08, 0.02)))
    bumper.extend(box("Headlight", (-0.55, 0.2, 0.13), (0.2, 0.08, 0.02)))
    bumper.write("Pieces/Bumper")


# ---------------------------------------------------------------- props
def write_props():
    tree = cylinder("Bark", (0, 0.6, 0), 0.18, 1.2, "y", 7, radius2=0.12)
    tree.extend(cone("Leaf", (0, 1.0, 0), 1.2, 1.6, 8))
    tree.extend(cone("LeafLight", (0, 1.8, 0), 0.9, 1.4, 8))
    tree.extend(cone("Leaf", (0, 2.6, 0), 0.6, 1.1, 8))
    tree.write("Props/Tree")
    lamp = cylinder("Pole", (0, 1.6, 0), 0.09, 3.2, "y", 8, radius2=0.06)
    lamp.extend(box("Pole", (0, 0.08, 0), (0.35, 0.16, 0.35), 0.04))
    lamp.extend(box("Pole", (0.45, 3.2, 0), (0.9, 0.07, 0.08), 0.02))
    lamp.extend(box("Pole", (0.85, 3.12, 0), (0.4, 0.1, 0.25), 0.03))
    lamp.extend(box("Lamp", (0.85, 3.05, 0), (0.32, 0.04, 0.18)))
    lamp.write("Props/Lamp")
    barrier = extrude_x("Concrete", [(-0.35, 0), (0.35, 0), (0.12, 0.35), (0.1, 0.8), (-0.1, 0.8), (-0.12, 0.35)],
                        2.0, 0.05)
    for k in range(4):
        x = -0.75 + k * 0.5
        barrier.extend(box("Stripe", (x, 0.6, 0.115), (0.22, 0.14, 0.02)))
        barrier.extend(box("Stripe", (x, 0.6, -0.115), (0.22, 0.14, 0.02)))
    rotate_y(barrier, 90).write("Props/Barrier")
    rock = lump("Rock", (0, 0.45, 0), 0.8, 7, (1.2, 0.7, 1.0))
    rock.extend(lump("RockDark", (0.7, 0.25, 0.3), 0.45, 8, (1, 0.6, 1)))
    rock.write("Props/Rock")


# ---------------------------------------------------------------- gate frames
GATE_WIDTHS = [3.4, 4.0, 5.0]
FRAME_HEIGHT = 3.0


def gate_frame_round(width):
    """Posts with a rounded arch across the top: the frame of a good gate."""
    w = width / 2
    m = Mesh()
    t = 0.22
    for s in (-1, 1):
        m.extend(box("Frame", (s * w, 1.2, 0), (t, 2.4, 0.26), 0.08))
        m.extend(box("Frame", (s * w, 0.06, 0), (0.42, 0.12, 0.42), 0.05))
    # The arch: a ring quarter at each corner joined by a straight top bar.
    r = 0.6
    seg = 4
    for s in (-1, 1):
        cx, cy = s * (w - r), 2.4
        for i in range(seg):
            a0 = math.pi / 2 * i / seg
            a1 = math.pi / 2 * (i + 1) / seg
            p0 = (cx + s * r * math.cos(a0), cy + r * math.sin(a0))
            p1 = (cx + s * r * math.cos(a1), cy + r * math.sin(a1))
            mid = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
            length = math.hypot(p1[0] - p0[0], p1[1] - p0[1]) + 0.04
            angle = math.degrees(math.atan2(p1[1] - p0[1], p1[0] - p0[0]))
            piece = rotate_z(box("Frame", (0, 0, 0), (length, t, 0.26)), angle)
            m.extend(translate(piece, (mid[0], mid[1], 0)))
    m.extend(box("Frame", (0, 2.4 + r, 0), (2 * (w - r) + 0.05, t, 0.26), 0.08))
    # A round badge on top says "good" without colour.
    m.extend(translate(rotate_x(cylinder("Frame", (0, 0, 0), 0.28, 0.1, "y", 12), 90), (0, 3.3, 0)))
    return m


def gate_frame_jagged(width):
    """Square posts with black-and-colour hazard stripes and a saw-toothed top: the frame of
    a bad gate."""
    w = width / 2
    m = Mesh()
    t = 0.24
    for s in (-1, 1):
        for k in range(6):  # striped post
            material = "Frame" if k % 2 == 0 else "FrameDark"
            m.extend(box(material, (s * w, 0.25 + k * 0.5, 0), (t, 0.5, 0.26)))
    m.extend(box("Frame", (0, FRAME_HEIGHT, 0), (width + t, t, 0.26)))
    teeth = max(5, int(width / 0.55))
    step = (width + t) / teeth
    for k in range(teeth):
        x0 = -w - t / 2 + k * step
        for z in (0.13, -0.13):
            tri = [(x0, FRAME_HEIGHT + t / 2, z), (x0 + step, FRAME_HEIGHT + t / 2, z),
                   (x0 + step / 2, FRAME_HEIGHT + t / 2 + 0.4, z)]
            m.face("Frame" if k % 2 == 0 else "FrameDark", tri if z > 0 else list(reversed(tri)))
        for side in (0, 1):
            a = (x0 + side * step, FRAME_HEIGHT + t / 2)
            b = (x0 + step / 2, FRAME_HEIGHT + t / 2 + 0.4)
            quad = [(a[0], a[1], 0.13), (b[0], b[1], 0.13), (b[0], b[1], -0.13), (a[0], a[1], -0.13)]
            m.face("Frame" if k % 2 == 0 else "FrameDark", quad if side else list(reversed(quad)))
    # A warning triangle on top says "bad" without colour.
    m.face("FrameDark", [(-0.35, 3.2, -0.14), (0.35, 3.2, -0.14), (0, 3.75, -0.14)])
    return m


def write_gate_frames():
    for width in GATE_WIDTHS:
        tag = int(round(width * 100))
        gate_frame_round(width).write(f"Gates/FrameRound_{tag}")
        gate_frame_jagged(width).write(f"Gates/FrameJagged_{tag}")


# ---------------------------------------------------------------- stat icons
def write_icons():
    """White pictograms (tinted by the gate): speed chevrons, fire-rate bullets, range
    target."""
    white = (255, 255, 255, 255)
    size = 64
    speed = assets.canvas(size)
    for k in range(3):
        x0 = 8 + k * 16
        for y in range(12, 52):
            d = abs(y - 32)
            for x in range(x0 + d // 2, x0 + d // 2 + 10):
                if 0 <= x < size:
                    speed[y][x] = white
    assets.png("Models/Icons/Speed.png", speed, size)
    rate = assets.canvas(size)
    for k in range(3):
        assets.rect(rate, 8 + k * 18, 24, 18 + k * 18, 44, white)
        assets.disc(rate, 13 + k * 18, 22, 5, white)
    assets.png("Models/Icons/FireRate.png", rate, size)
    target = assets.canvas(size)
    assets.disc(target, 32, 32, 28, white)
    assets.disc(target, 32, 32, 21, (0, 0, 0, 0))
    assets.disc(target, 32, 32, 14, white)
    assets.disc(target, 32, 32, 7, (0, 0, 0, 0))
    assets.disc(target, 32, 32, 3, white)
    assets.png("Models/Icons/Range.png", target, size)


PROP_TEMPLATES = {
    # name: (shadow size, ground height the prop stands on, what it is)
    "Tree": ([2.6, 2.6], -0.48, "A low-poly fir beside the track, standing on the grass (y = -0.5)."),
    "Rock": ([2.4, 2.0], -0.48, "A pair of boulders on the ground beside the track (y = -0.5)."),
    "Lamp": ([0.9, 0.9], 0.02, "A street lamp at road level, its arm reaching over +x."),
    "Barrier": ([0.9, 2.2], 0.02, "A striped concrete barrier at road level, along the track."),
}


def write_prop_templates():
    """Templates placing each prop model with its contact shadow (assets/Props/)."""
    for name, (size, ground, note) in PROP_TEMPLATES.items():
        template = assets.obj(name, components=[
            {"type": "BlobShadow", "fields": {"size": size, "opacity": 0.5, "groundHeight": ground}}],
            children=[assets.obj("Model", components=[{"type": "MeshRenderer", "fields": {
                "mesh": 0, "material": {"asset": "Materials/Runner/Model"},
                "meshFile": f"Models/Props/{name}"}}])])
        assets.write(f"Props/{name}.json", template,
                     note + "\nWritten by scripts/gen_models.py; the shadow lies at that ground height.")


def main():
    assets.ROOT = ROOT
    write_cars()
    write_drag_cars()
    write_weapons()
    write_shapes()
    write_enemy_parts()
    write_pieces()
    write_props()
    write_gate_frames()
    write_icons()
    write_prop_templates()


if __name__ == "__main__":
    main()
