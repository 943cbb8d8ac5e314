#!/usr/bin/python3
"""The plan for cutting machines from outside, as their users would check it: the DXF
read back by ezdxf (audit clean, R12, millimetres, each cut one closed polyline on
layer 1, the extents those of the lines, the sail as wide as the one-sheet SVG's), and
the laser SVG (only its cuts red hairlines, the port first, its mat warning, and the
test square measuring 100 mm in a render at 254 dpi)."""
import os
import subprocess
import sys
import tempfile
from xml.etree import ElementTree

import ezdxf
from ezdxf import bbox

from plan_checks import check, failures, plan

SVG = "{http://www.w3.org/2000/svg}"


def path_points(d):
    """The corners of an SVG path of M, L and Z."""
    words = d.replace("M", " ").replace("L", " ").replace("Z", " ").split()
    return [(float(words[i]), float(words[i + 1])) for i in range(0, len(words), 2)]


def svg_cuts(svg):
    """The one-sheet SVG's cut lines (the sail's and the pieces'), and the sail's box."""
    root = ElementTree.parse(svg).getroot()
    cuts = [e for g in root.iter(SVG + "g") if g.get("id") in ("cut", "patches-cut")
            for e in g if e.tag in (SVG + "path", SVG + "circle")]
    sail = path_points(cuts[0].get("d"))
    xs, ys = [p[0] for p in sail], [p[1] for p in sail]
    return cuts, (max(xs) - min(xs), max(ys) - min(ys))


def check_dxf(folder, args):
    dxf, svg = os.path.join(folder, "kite.dxf"), os.path.join(folder, "kite.svg")
    result = plan(*args, "-o", dxf)
    check(result.returncode == 0 and "kite.dxf: " in result.stdout and "cut lines in millimetres" in result.stdout,
          f"dxf {args}: status {result.returncode} {result.stdout!r} {result.stderr!r}")
    check(plan(*args, "-o", svg).returncode == 0, f"dxf {args}: no SVG beside it")
    doc = ezdxf.readfile(dxf)
    auditor = doc.audit()
    check(not auditor.errors, f"dxf {args}: audit errors {[str(e) for e in auditor.errors]}")
    check(doc.dxfversion == "AC1009", f"dxf {args}: version {doc.dxfversion}, not R12")
    check(doc.header.get("$INSUNITS") == 4, f"dxf {args}: $INSUNITS {doc.header.get('$INSUNITS')}")
    with open(dxf, encoding="ascii") as f:
        check("millimetres" in f.readline() + f.readline(), f"dxf {args}: no mm in its header comment")
    msp = doc.modelspace()
    cuts = [e for e in msp if e.dxf.layer == "1"]
    svg_lines, (sail_w, sail_h) = svg_cuts(svg)
    check(len(cuts) == len(svg_lines) and all(e.dxftype() == "POLYLINE" and e.is_closed for e in cuts),
          f"dxf {args}: layer 1 holds {[(e.dxftype(), e.is_closed) for e in cuts]}, "
          f"not {len(svg_lines)} closed polylines")
    layers = {"1", "7", "13", "15"} | (set() if "--hem" in args else {"14"})  # no sew line with no hem
    check(layers <= {e.dxf.layer for e in msp}, f"dxf {args}: layers {layers} not all used")
    lines = bbox.extents(e for e in msp if e.dxftype() != "TEXT")
    ext_min, ext_max = doc.header["$EXTMIN"], doc.header["$EXTMAX"]
    check(all(abs(a - b) < 0.01 for a, b in zip((ext_min[0], ext_min[1], ext_max[0], ext_max[1]),
                                              (lines.extmin.x, lines.extmin.y, lines.extmax.x, lines.extmax.y))),
          f"dxf {args}: extents {ext_min} {ext_max}, lines within {lines.extmin} {lines.extmax}")
    sail = max((bbox.extents([e]) for e in cuts), key=lambda b: b.size.x)
    check(abs(sail.size.x - sail_w) < 0.01 and abs(sail.size.y - sail_h) < 0.01,
          f"dxf {args}: the sail {sail.size} is not the SVG's {sail_w} x {sail_h}")


def red_box(png):
    """The box of the reddish pixels in the PNG (rendered on white), via ImageMagick's
    text form, as (x0, y0, x1, y1)."""
    out = subprocess.run(["convert", png, "-fx", "(r-g>0.02)?1:0", "-trim", "info:"],
                         capture_output=True, text=True, check=True).stdout
    size, offset = out.split()[2], out.split()[3]
    w, h = (int(v) for v in size.split("x"))
    x, y = (int(v) for v in offset.split("+")[1:3])
    return x, y, x + w, y + h


def check_laser(folder):
    svg = os.path.join(folder, "laser.svg")
    result = plan("30", "cm", "--laser", "-o", svg)
    check(result.returncode == 0, f"laser: status {result.returncode} {result.stderr}")
    check("warning: the sheet, " in result.stderr and "12 × 24 in cutter mat" in result.stderr,
          f"laser: no mat warning in {result.stderr!r}")
    root = ElementTree.parse(svg).getroot()
    groups = {g.get("id"): g for g in root.iter(SVG + "g")}
    cut, square = groups.get("cut"), groups.get("test-square")
    check(cut is not None and square is not None, f"laser: groups {list(groups)}")
    for g in (cut, square):
        check(g.get("stroke") == "#ff0000" and g.get("stroke-width") == "0.01",
              f"laser: {g.get('id')} stroke {g.get('stroke')} {g.get('stroke-width')}")
        check(all(e.get("stroke") is None and e.get("stroke-width") is None for e in g),
              f"laser: a line of {g.get('id')} is set apart")
    check(cut[0].tag == SVG + "circle", f"laser: the cut group starts with {cut[0].tag}, not the port")
    cut_parts = set(cut.iter()) | set(square.iter())
    others = {e.get(a) for e in root.iter() if e not in cut_parts for a in ("stroke", "fill")}
    check(others <= {None, "none", "#000000"}, f"laser: colours outside the cuts {others}")
    # The square, cut at 0.01 mm, still shows in a render on white: 100 mm is 1000 px
    # at 254 dpi; it stands alone in the sheet's lower left.
    png = os.path.join(folder, "laser.png")
    subprocess.run(["rsvg-convert", "-d", "254", "-p", "254", "-b", "white", "-o", png, svg], check=True)
    height_mm = float(root.get("height").rstrip("m"))
    crop = os.path.join(folder, "square.png")
    top = int((height_mm - 128) * 10)
    subprocess.run(["convert", png, "-crop", f"1300x1280+0+{top}", "+repage", crop], check=True)
    x0, y0, x1, y1 = red_box(crop)
    check(abs((x1 - x0) - 1000) <= 2 and abs((y1 - y0) - 1000) <= 2,
          f"laser: the test square measures {x1 - x0} x {y1 - y0} px, not 1000 at 10 px/mm")


def main():
    with tempfile.TemporaryDirectory() as folder:
        for args in (["30", "cm"], ["2000", "mm", "--hem", "0"], ["12", "in"]):
            check_dxf(folder, args)
        check_laser(folder)
    print(f"{'FAILED' if failures else 'passed'}: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
