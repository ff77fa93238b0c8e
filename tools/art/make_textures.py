#!/usr/bin/env python3
"""Generate Vornix's raster textures into assets/textures/.

Pure standard library (zlib + struct for PNG). Every random source is seeded,
so two runs produce byte-identical files.

    python3 tools/art/make_textures.py            # writes assets/textures/*.png
    python3 tools/art/make_textures.py OUTDIR     # writes elsewhere

Board tiles are periodic (seamless), because a board cell only shows the
top-left 41x41 pixels of a tile and that corner has to look like the rest.
"""

import math
import os
import random
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "textures"))


# ---------------------------------------------------------------- PNG output

def _chunk(tag, data):
    return (struct.pack(">I", len(data)) + tag + data
            + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF))


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _filter_rows(rows, bpp):
    """Adaptive per-row filtering (minimum sum of absolute differences)."""
    out = bytearray()
    prev = bytes(len(rows[0]))
    for row in rows:
        n = len(row)
        cands = [bytes(row)]
        cands.append(bytes((row[i] - (row[i - bpp] if i >= bpp else 0)) & 255 for i in range(n)))
        cands.append(bytes((row[i] - prev[i]) & 255 for i in range(n)))
        cands.append(bytes((row[i] - (((row[i - bpp] if i >= bpp else 0) + prev[i]) >> 1)) & 255
                           for i in range(n)))
        cands.append(bytes((row[i] - _paeth(row[i - bpp] if i >= bpp else 0, prev[i],
                                            prev[i - bpp] if i >= bpp else 0)) & 255
                           for i in range(n)))
        best = min(range(5), key=lambda k: sum(v if v < 128 else 256 - v for v in cands[k]))
        out.append(best)
        out += cands[best]
        prev = row
    return bytes(out)


def write_png_rgb(path, w, h, pix):
    """pix: list of h rows, each a list of w (r, g, b) tuples."""
    rows = []
    for r in pix:
        b = bytearray()
        for c in r:
            b += bytes(c)
        rows.append(bytes(b))
    data = zlib.compress(_filter_rows(rows, 3), 9)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(_chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
        f.write(_chunk(b"IDAT", data))
        f.write(_chunk(b"IEND", b""))


def write_png_palette(path, w, h, idx_rows, palette):
    raw = bytearray()
    for r in idx_rows:
        raw.append(0)
        raw += bytes(r)
    data = zlib.compress(bytes(raw), 9)
    plte = bytearray()
    for c in palette:
        plte += bytes(c)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(_chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 3, 0, 0, 0)))
        f.write(_chunk(b"PLTE", bytes(plte)))
        f.write(_chunk(b"IDAT", data))
        f.write(_chunk(b"IEND", b""))


# ---------------------------------------------------------------- noise

def _fade(t):
    return t * t * t * (t * (t * 6 - 15) + 10)


class Lattice:
    """Value noise on a periodic lattice of cx by cy cells."""

    def __init__(self, seed, cx, cy):
        rnd = random.Random(seed)
        self.cx, self.cy = cx, cy
        self.g = [[rnd.random() for _ in range(cx)] for _ in range(cy)]

    def at(self, x, y):
        xi = math.floor(x)
        yi = math.floor(y)
        fx = _fade(x - xi)
        fy = _fade(y - yi)
        cx, cy = self.cx, self.cy
        x0 = xi % cx
        x1 = (x0 + 1) % cx
        r0 = self.g[yi % cy]
        r1 = self.g[(yi + 1) % cy]
        a = r0[x0] + (r0[x1] - r0[x0]) * fx
        b = r1[x0] + (r1[x1] - r1[x0]) * fx
        return a + (b - a) * fy


class Fbm:
    """Fractal sum of value noise. Coordinates are in units of the base cell.

    With periodic=(px, py) the base lattice has px by py cells and every
    octave doubles that, so the sum repeats exactly over [0,px) x [0,py).
    """

    def __init__(self, seed, octaves=4, periodic=(64, 64), gain=0.5, lacunarity=2):
        self.layers = []
        amp = 1.0
        total = 0.0
        px, py = periodic
        for o in range(octaves):
            m = lacunarity ** o
            self.layers.append((Lattice(seed * 7919 + o * 104729, px * m, py * m), m, amp))
            total += amp
            amp *= gain
        self.norm = 1.0 / total

    def at(self, x, y):
        s = 0.0
        for lat, m, amp in self.layers:
            s += lat.at(x * m, y * m) * amp
        return s * self.norm


def normalise(field):
    lo = min(min(r) for r in field)
    hi = max(max(r) for r in field)
    k = 1.0 / (hi - lo) if hi > lo else 1.0
    return [[(v - lo) * k for v in r] for r in field]


def clamp01(v):
    return 0.0 if v < 0.0 else 1.0 if v > 1.0 else v


def smoothstep(a, b, v):
    t = clamp01((v - a) / (b - a))
    return t * t * (3 - 2 * t)


def mix(c0, c1, t):
    return tuple(c0[i] + (c1[i] - c0[i]) * t for i in range(3))


def to8(c):
    return tuple(max(0, min(255, int(round(v)))) for v in c)


# ---------------------------------------------------------------- board tiles

def mottled(w, h, seed, dark, light, spot, cells=(3, 3), spot_amount=0.35,
            relief=0.9, grain=6.0, warp_amount=0.8):
    """Quiet mottled stone: soft blotches, a second hue in patches, a faint
    relief lit from the top left and a little fine grain."""
    cx, cy = cells
    base = Fbm(seed, 5, (cx, cy), gain=0.55)
    hue = Fbm(seed + 1, 3, (cx, cy))
    warp = Fbm(seed + 2, 2, (cx, cy))
    rnd = random.Random(seed + 3)

    height = []
    for y in range(h):
        row = []
        for x in range(w):
            u, v = x / w * cx, y / h * cy
            wu = (warp.at(u, v) - 0.5) * warp_amount
            wv = (warp.at(u + 1.7, v + 2.3) - 0.5) * warp_amount
            row.append(base.at(u + wu, v + wv))
        height.append(row)
    height = normalise(height)
    patch = normalise([[hue.at(x / w * cx, y / h * cy) for x in range(w)] for y in range(h)])

    pix = []
    for y in range(h):
        row = []
        for x in range(w):
            hv = height[y][x]
            # relief: compare with the neighbour towards the light (top left)
            lit = hv - height[(y - 1) % h][(x - 1) % w]
            c = mix(dark, light, hv)
            c = mix(c, spot, smoothstep(0.45, 0.85, patch[y][x]) * spot_amount)
            k = 1.0 + lit * relief + (rnd.random() - 0.5) * grain / 128.0
            row.append(to8(tuple(v * k for v in c)))
        pix.append(row)
    return pix


def clouded(w, h, seed, grey, yellow, cells=(2, 2)):
    """Grey and yellow clouded marble: warped noise mixes the two colours."""
    cx, cy = cells
    a = Fbm(seed, 5, (cx, cy), gain=0.55)
    warp = Fbm(seed + 1, 3, (cx, cy))
    shade = Fbm(seed + 2, 4, (cx * 2, cy * 2))
    rnd = random.Random(seed + 3)
    f = []
    for y in range(h):
        row = []
        for x in range(w):
            u, v = x / w * cx, y / h * cy
            wu = (warp.at(u, v) - 0.5) * 1.6
            wv = (warp.at(u + 3.1, v + 1.3) - 0.5) * 1.6
            row.append(a.at(u + wu, v + wv))
        f.append(row)
    f = normalise(f)
    s = normalise([[shade.at(x / w * cx * 2, y / h * cy * 2) for x in range(w)] for y in range(h)])
    pix = []
    for y in range(h):
        row = []
        for x in range(w):
            t = smoothstep(0.3, 0.8, f[y][x])
            c = mix(grey, yellow, t)
            k = 0.88 + 0.2 * s[y][x] + (rnd.random() - 0.5) * 0.03
            row.append(to8(tuple(v * k for v in c)))
        pix.append(row)
    return pix


def wood_field(w, h, seed, rings, along_x=True, warp_amount=0.35, sharp=3, fibre_amount=0.5,
               spacing=1.5):
    """Returns a 0..1 'darkness' field of wood grain: growth rings as a sine of
    one coordinate, bent by noise, plus long fibres along the grain."""
    if along_x:
        cells_warp = (2, 3)
        cells_fibre = (3, 29)
    else:
        cells_warp = (3, 2)
        cells_fibre = (40, 3)
    bend = Fbm(seed, 4, cells_warp)
    fibre = Fbm(seed + 1, 3, cells_fibre)
    # slow noise across the grain, so the rings are not evenly spaced
    cells_space = (1, 4) if along_x else (4, 1)
    space = Fbm(seed + 2, 2, cells_space)
    out = []
    for y in range(h):
        row = []
        for x in range(w):
            u, v = x / w, y / h
            b = bend.at(u * cells_warp[0], v * cells_warp[1])
            across = v if along_x else u
            sp = space.at(u * cells_space[0], v * cells_space[1])
            t = across * rings + (b - 0.5) * warp_amount * 2.0 + (sp - 0.5) * spacing * 2.0
            ring = 0.5 + 0.5 * math.cos(2 * math.pi * t)
            line = ring ** sharp                 # darker late-wood lines
            soft = ring * 0.35
            fb = fibre.at(u * cells_fibre[0], v * cells_fibre[1])
            row.append(clamp01(line * 0.55 + soft + (fb - 0.5) * fibre_amount))
        out.append(row)
    return out


def tile_wood(w, h, seed, light, dark):
    f = wood_field(w, h, seed, rings=4, along_x=True, warp_amount=0.3, sharp=3, fibre_amount=0.8)
    rnd = random.Random(seed + 9)
    return [[to8(mix(light, dark, clamp01(f[y][x] + (rnd.random() - 0.5) * 0.04)))
             for x in range(w)] for y in range(h)]


# ---------------------------------------------------------------- score sheet wood

def sheet_wood(seed):
    """A 256x128 wooden board with a lighter frame all round; cut in two
    halves (left: frame left/top/bottom, right: top/right/bottom)."""
    W, H = 256, 128
    side, topb = 10, 5          # stretched to 160x312 per half this reads ~12 px each
    panel = wood_field(W, H, seed, rings=16, along_x=False, warp_amount=0.3, fibre_amount=0.7,
                       spacing=3.0)
    rails = wood_field(W, H, seed + 5, rings=3, along_x=True)
    stiles = wood_field(W, H, seed + 11, rings=2, along_x=False)
    p_light, p_dark = (152, 100, 54), (108, 64, 30)
    f_light, f_dark = (196, 146, 86), (150, 102, 54)
    rnd = random.Random(seed + 21)
    pix = []
    for y in range(H):
        row = []
        for x in range(W):
            dl, dr, dt, db = x, W - 1 - x, y, H - 1 - y
            # distance into the frame measured in 'band units' so corners mitre
            in_side = min(dl, dr) < side
            in_rail = min(dt, db) < topb
            if in_side or in_rail:
                if in_side and in_rail:
                    use_rail = min(dt, db) / topb < min(dl, dr) / side
                else:
                    use_rail = in_rail
                g = rails[y][x] if use_rail else stiles[y][x]
                c = mix(f_light, f_dark, g * 0.8)
                # bevel: outer edge lit on top/left, shaded on bottom/right
                if dt == 0 or dl == 0:
                    c = mix(c, (235, 200, 140), 0.45)
                elif db == 0 or dr == 0:
                    c = mix(c, (70, 40, 18), 0.45)
                # inner edge of the frame
                if use_rail:
                    if dt == topb - 1:
                        c = mix(c, (70, 40, 18), 0.35)
                    elif db == topb - 1:
                        c = mix(c, (235, 200, 140), 0.35)
                else:
                    if dl == side - 1:
                        c = mix(c, (70, 40, 18), 0.35)
                    elif dr == side - 1:
                        c = mix(c, (235, 200, 140), 0.35)
            else:
                c = mix(p_light, p_dark, panel[y][x])
                # soft shadow thrown by the frame (light from the top left)
                sh = 0.0
                if dt - topb < 3:
                    sh = max(sh, (3 - (dt - topb)) / 3 * 0.22)
                if dl - side < 4:
                    sh = max(sh, (4 - (dl - side)) / 4 * 0.22)
                c = tuple(v * (1 - sh) for v in c)
            k = 1 + (rnd.random() - 0.5) * 0.03
            row.append(to8(tuple(v * k for v in c)))
        pix.append(row)
    left = [r[:128] for r in pix]
    right = [r[128:] for r in pix]
    return left, right


# ---------------------------------------------------------------- clouds

def clouds(seed):
    """Dark storm clouds over a dark sea, 640x960, computed at half size and
    smoothly enlarged, then reduced to a 256-colour palette."""
    W, H = 640, 960
    w, h = W // 2, H // 2
    HOR = 205                    # horizon row at half size (410 at full size)
    cloud = Fbm(seed, 6, (256, 256), gain=0.52)
    smooth = Fbm(seed, 3, (256, 256), gain=0.52)   # the same big shapes, without the fine octaves
    warp = Fbm(seed + 1, 3, (256, 256))
    sea = Fbm(seed + 2, 4, (256, 256), gain=0.55)
    gx, gy = 0.46, 0.84          # where the storm light breaks through (fraction of sky)

    top = (14, 16, 19)
    low = (50, 53, 50)
    c_dark = (24, 26, 30)
    c_mid = (46, 49, 54)
    c_lit = (108, 110, 102)
    glow = (112, 110, 84)

    half = []
    for y in range(h):
        row = []
        if y < HOR:
            d = (HOR - y) / HOR                    # 1 at top, 0 at horizon
            pz = 1.0 / (d + 0.35)                  # distance on the cloud plane
            bg = mix(low, top, d ** 0.7)
            for x in range(w):
                u = x / w
                px = (u - 0.4) * pz * 2.2 + 40.0
                py = pz * 3.4 + 40.0
                wx = (warp.at(px * 0.7, py * 0.7) - 0.5) * 1.6
                wy = (warp.at(px * 0.7 + 9.3, py * 0.7 + 4.1) - 0.5) * 1.2
                qx, qy = px + wx, py * 1.25 + wy
                n = cloud.at(qx, qy)
                ns = smooth.at(qx, qy)
                nl = smooth.at(qx - 0.12, qy - 0.14)   # towards the light
                cover = smoothstep(0.3, 0.56, n)
                lit = clamp01((ns - nl) * 9.0 + 0.05) * cover
                under = clamp01((nl - ns) * 6.0) * cover
                core = smoothstep(0.55, 0.75, n)
                c = mix(bg, c_mid, cover)
                c = mix(c, c_dark, core * 0.8)
                c = mix(c, c_lit, lit * (0.35 + 0.45 * d))
                c = mix(c, (12, 13, 16), under * 0.45)
                # storm light behind thin cloud near the horizon
                dx, dy = (u - gx) / 0.25, (y / HOR - gy) / 0.25
                g = math.exp(-(dx * dx + dy * dy)) * (1 - cover * 0.85)
                c = mix(c, glow, g * 0.5)
                row.append(c)
        else:
            t = (y - HOR) / (h - HOR)              # 0 at horizon, 1 at bottom
            pz = 1.0 / (t + 0.04)
            base = mix((46, 50, 48), (10, 14, 17), t ** 0.45)
            amp = smoothstep(0.0, 0.12, t)
            for x in range(w):
                u = x / w
                px = (u - 0.5) * pz * 1.2 + 80.0
                py = pz * 5.0 + 80.0
                wv = sea.at(px * 0.8, py)
                crest = smoothstep(0.55, 0.8, wv) * amp
                trough = smoothstep(0.45, 0.2, wv) * amp
                dx = (u - gx) / (0.12 + 0.25 * t)
                refl = math.exp(-dx * dx) * (1 - t) ** 1.5
                c = mix(base, (8, 11, 14), trough * 0.5)
                c = mix(c, (90, 92, 80), crest * (0.2 + 0.55 * refl))
                c = mix(c, glow, refl * 0.12 * (1 - amp * 0.5))
                row.append(c)
        half.append(row)

    # enlarge 2x (bilinear) with a faint dither, then quantise
    rnd = random.Random(seed + 7)
    full = []
    for Y in range(H):
        fy = (Y + 0.5) / 2 - 0.5
        y0 = max(0, min(h - 1, math.floor(fy)))
        y1 = min(h - 1, y0 + 1)
        ty = clamp01(fy - y0)
        r0, r1 = half[y0], half[y1]
        row = []
        for X in range(W):
            fx = (X + 0.5) / 2 - 0.5
            x0 = max(0, min(w - 1, math.floor(fx)))
            x1 = min(w - 1, x0 + 1)
            tx = clamp01(fx - x0)
            a = mix(r0[x0], r0[x1], tx)
            b = mix(r1[x0], r1[x1], tx)
            c = mix(a, b, ty)
            j = (rnd.random() - 0.5) * 1.5
            row.append(to8((c[0] + j, c[1] + j, c[2] + j)))
        full.append(row)
    return W, H, full


def quantise(rows, ncol=256, seed=5):
    """Weighted k-means on a 6-bit-per-channel histogram."""
    hist = {}
    for r in rows:
        for c in r:
            k = (c[0] >> 2, c[1] >> 2, c[2] >> 2)
            hist[k] = hist.get(k, 0) + 1
    keys = sorted(hist)
    pts = [((k[0] << 2) + 2, (k[1] << 2) + 2, (k[2] << 2) + 2) for k in keys]
    wts = [hist[k] for k in keys]
    if len(pts) <= ncol:
        centres = list(pts)
    else:
        order = sorted(range(len(pts)), key=lambda i: sum(pts[i]))
        # initial centres spread evenly through the brightness-sorted colours
        centres = [pts[order[(i * len(order)) // ncol]] for i in range(ncol)]
        for _ in range(8):
            acc = [[0.0, 0.0, 0.0, 0] for _ in centres]
            for p, wt in zip(pts, wts):
                best, bd = 0, 1e18
                for ci, c in enumerate(centres):
                    d = (p[0] - c[0]) ** 2 + (p[1] - c[1]) ** 2 + (p[2] - c[2]) ** 2
                    if d < bd:
                        bd, best = d, ci
                a = acc[best]
                a[0] += p[0] * wt
                a[1] += p[1] * wt
                a[2] += p[2] * wt
                a[3] += wt
            centres = [(a[0] / a[3], a[1] / a[3], a[2] / a[3]) if a[3] else centres[i]
                       for i, a in enumerate(acc)]
    centres = sorted(to8(c) for c in centres)
    lut = {}
    for k, p in zip(keys, pts):
        best, bd = 0, 1e18
        for ci, c in enumerate(centres):
            d = (p[0] - c[0]) ** 2 + (p[1] - c[1]) ** 2 + (p[2] - c[2]) ** 2
            if d < bd:
                bd, best = d, ci
        lut[k] = best
    idx = [[lut[(c[0] >> 2, c[1] >> 2, c[2] >> 2)] for c in r] for r in rows]
    return idx, centres


# ---------------------------------------------------------------- main

def main():
    out = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    os.makedirs(out, exist_ok=True)

    def save(name, pix):
        write_png_rgb(os.path.join(out, name), len(pix[0]), len(pix), pix)
        print("wrote", name)

    save("tile0.png", mottled(61, 58, 101, dark=(26, 22, 58), light=(62, 56, 112),
                              spot=(78, 48, 110), cells=(3, 3)))
    save("tile1.png", mottled(50, 56, 202, dark=(64, 76, 96), light=(110, 124, 144),
                              spot=(92, 114, 142), cells=(2, 2), spot_amount=0.35,
                              relief=0.5, warp_amount=0.45))
    save("tile2.png", tile_wood(51, 58, 303, light=(176, 102, 46), dark=(118, 60, 24)))
    save("tile3.png", clouded(50, 48, 404, grey=(112, 112, 108), yellow=(168, 148, 66)))
    save("tile4.png", mottled(62, 59, 505, dark=(70, 12, 14), light=(128, 30, 30),
                              spot=(100, 36, 22), cells=(3, 3)))

    left, right = sheet_wood(606)
    save("wood_left.png", left)
    save("wood_right.png", right)

    W, H, full = clouds(707)
    idx, pal = quantise(full)
    write_png_palette(os.path.join(out, "clouds.png"), W, H, idx, pal)
    print("wrote clouds.png")


if __name__ == "__main__":
    main()
