"""The pictures of vle's --plot, looked at as a reader of a report would:
every text inside the canvas and clear of every curve, ring, other text,
legend and inset (text measured with the advance widths of the font the
pictures name, DejaVu Sans, read from its TrueType file); legends and insets
where no curve passes; no negative zero; below an efficiency of 1 the
pseudo-equilibrium curve through the stages the column prints (its --format
csv profile), E in the legend; the inset near the azeotrope, numbered
stages in it; the jars of a still run shaded where their volumes put them;
the fine grid's note; the H-x-y chart's tie lines from curve to curve.

    plot_check.py BIN_DIR [FONT_DIR]

FONT_DIR holds DejaVuSans.ttf and DejaVuSans-Bold.ttf (Debian:
fonts-dejavu-core, /usr/share/fonts/truetype/dejavu)."""
import csv
import io
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

SVG = '{http://www.w3.org/2000/svg}'
FAILURES = []


def fail(where, message):
    FAILURES.append('%s: %s' % (where, message))


# ---- the font's advance widths ----------------------------------------------

def advances(path):
    """The advance width (em) of each character the font maps (cmap format 4)."""
    data = open(path, 'rb').read()
    tables = {}
    for i in range(struct.unpack('>H', data[4:6])[0]):
        tag, _, offset, length = struct.unpack('>4sIII', data[12 + 16 * i:28 + 16 * i])
        tables[tag.decode()] = offset
    units = struct.unpack('>H', data[tables['head'] + 18:tables['head'] + 20])[0]
    metrics = struct.unpack('>H', data[tables['hhea'] + 34:tables['hhea'] + 36])[0]
    widths = [struct.unpack('>H', data[tables['hmtx'] + 4 * i:tables['hmtx'] + 4 * i + 2])[0]
              for i in range(metrics)]
    cmap = tables['cmap']
    glyphs = {}
    for i in range(struct.unpack('>H', data[cmap + 2:cmap + 4])[0]):
        platform, _, offset = struct.unpack('>HHI', data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
        sub = cmap + offset
        if platform != 3 or struct.unpack('>H', data[sub:sub + 2])[0] != 4:
            continue
        twice = struct.unpack('>H', data[sub + 6:sub + 8])[0]
        count = twice // 2

        def array(at, signed=False):
            return struct.unpack('>%d%s' % (count, 'h' if signed else 'H'), data[at:at + twice])
        ends, starts = array(sub + 14), array(sub + 16 + twice)
        deltas, ranges = array(sub + 16 + 2 * twice, True), array(sub + 16 + 3 * twice)
        range_at = sub + 16 + 3 * twice
        for s in range(count):
            for code in range(starts[s], ends[s] + 1):
                if code == 0xFFFF:
                    continue
                if ranges[s] == 0:
                    glyph = (code + deltas[s]) & 0xFFFF
                else:
                    at = range_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                    glyph = struct.unpack('>H', data[at:at + 2])[0]
                    glyph = (glyph + deltas[s]) & 0xFFFF if glyph else 0
                glyphs[code] = glyph
    return {code: widths[min(glyph, metrics - 1)] / units for code, glyph in glyphs.items()}


class Fonts:
    def __init__(self, folder):
        self.book = advances(os.path.join(folder, 'DejaVuSans.ttf'))
        self.bold = advances(os.path.join(folder, 'DejaVuSans-Bold.ttf'))

    def width(self, words, size, bold):
        table = self.bold if bold else self.book
        return sum(table.get(ord(c), 1.0) for c in words) * size


# ---- the picture's parts ----------------------------------------------------

class Box:
    def __init__(self, left, top, right, bottom, what):
        self.left, self.top, self.right, self.bottom, self.what = left, top, right, bottom, what

    def overlaps(self, other):
        return (self.left < other.right and other.left < self.right and
                self.top < other.bottom and other.top < self.bottom)

    def __repr__(self):
        return '%s [%.1f, %.1f]x[%.1f, %.1f]' % (self.what, self.left, self.right, self.top, self.bottom)


def clip_segment(x0, y0, x1, y1, rect):
    """The part of a segment within a rectangle (Liang-Barsky), or None."""
    left, top, right, bottom = rect
    t0, t1 = 0.0, 1.0
    dx, dy = x1 - x0, y1 - y0
    for p, q in ((-dx, x0 - left), (dx, right - x0), (-dy, y0 - top), (dy, bottom - y0)):
        if p == 0:
            if q < 0:
                return None
        else:
            t = q / p
            if p < 0:
                t0 = max(t0, t)
            else:
                t1 = min(t1, t)
    if t0 > t1:
        return None
    return (x0 + t0 * dx, y0 + t0 * dy, x0 + t1 * dx, y0 + t1 * dy)


def segment_crosses(segment, box):
    return clip_segment(*segment, (box.left, box.top, box.right, box.bottom)) is not None


class Picture:
    def __init__(self, where, path, fonts):
        self.where = where
        self.source = open(path, encoding='utf-8').read()
        root = ElementTree.fromstring(self.source)
        self.width, self.height = float(root.get('width')), float(root.get('height'))
        clips = {}
        for clip in root.iter(SVG + 'clipPath'):
            rect = clip.find(SVG + 'rect')
            x, y = float(rect.get('x')), float(rect.get('y'))
            clips[clip.get('id')] = (x, y, x + float(rect.get('width')), y + float(rect.get('height')))
        self.frames = clips
        # The curves as seen: each polyline's segments within its group's clip.
        self.curves = []  # (clip id, stroke, points, visible segments)
        for group in root.iter(SVG + 'g'):
            clip_id = re.match(r'url\(#(.*)\)', group.get('clip-path')).group(1)
            for line in group.iter(SVG + 'polyline'):
                points = [tuple(map(float, p.split(','))) for p in line.get('points').split()]
                segments = []
                for a, b in zip(points, points[1:]):
                    seen = clip_segment(a[0], a[1], b[0], b[1], clips[clip_id])
                    if seen is not None:
                        segments.append(seen)
                self.curves.append((clip_id, line.get('stroke'), points, segments))
        self.texts = []
        for element in root.iter(SVG + 'text'):
            words = ''.join(element.itertext())
            size = float(element.get('font-size'))
            width = fonts.width(words, size, element.get('font-weight') == 'bold')
            x, y = float(element.get('x')), float(element.get('y'))
            anchor = element.get('text-anchor', 'start')
            left = x - {'start': 0, 'middle': width / 2, 'end': width}[anchor]
            box = Box(left, y - 0.76 * size, left + width, y + 0.24 * size, repr(words))
            turn = re.match(r'rotate\((-?90) ([-\d.]+) ([-\d.]+)\)', element.get('transform', ''))
            if turn:  # a quarter turn about (cx, cy)
                cx, cy = float(turn.group(2)), float(turn.group(3))
                corners = [(cx - (py - cy), cy + (px - cx)) for px, py in
                           ((box.left, box.top), (box.right, box.bottom))]
                xs, ys = [c[0] for c in corners], [c[1] for c in corners]
                box = Box(min(xs), min(ys), max(xs), max(ys), box.what)
            self.texts.append((element, words, box))
        self.rings = [Box(float(c.get('cx')) - float(c.get('r')), float(c.get('cy')) - float(c.get('r')),
                          float(c.get('cx')) + float(c.get('r')), float(c.get('cy')) + float(c.get('r')),
                          'ring')
                      for c in root.iter(SVG + 'circle') if c.get('class') == 'marker']
        self.rects = {}
        for rect in root.iter(SVG + 'rect'):
            if rect.get('class'):
                x, y = float(rect.get('x')), float(rect.get('y'))
                self.rects.setdefault(rect.get('class'), []).append(
                    Box(x, y, x + float(rect.get('width')), y + float(rect.get('height')),
                        rect.get('class')))

    def text_of(self, kind):
        return [words for element, words, _ in self.texts if element.get('class') == kind]

    def main_frame(self):
        return self.frames['frame1']

    def curve_coloured(self, colour, clip='frame1'):
        for clip_id, stroke, points, _ in self.curves:
            if clip_id == clip and stroke == colour:
                return points
        return None


def check_layout(picture):
    """What every picture must hold, whatever it shows."""
    where = picture.where
    for element, words, box in picture.texts:
        if box.left < 0 or box.top < 0 or box.right > picture.width or box.bottom > picture.height:
            fail(where, 'text %r leaves the canvas (%.0fx%.0f): %s' %
                 (words, picture.width, picture.height, box))
    # No text on a curve, a ring or another text.
    for element, words, box in picture.texts:
        for clip_id, stroke, _, segments in picture.curves:
            if any(segment_crosses(s, box) for s in segments):
                fail(where, 'a curve (%s) crosses the text %r' % (stroke, words))
                break
        for ring in picture.rings:
            if ring.overlaps(box):
                fail(where, 'the text %r covers a marker %s' % (words, ring))
    texts = [t for t in picture.texts]
    for i, (_, words, box) in enumerate(texts):
        for _, other_words, other in texts[i + 1:]:
            if box.overlaps(other):
                fail(where, 'the texts %r and %r overlap' % (words, other_words))
    # Legends and insets hide no curve of the chart under them.
    for kind in ('legend-box', 'inset'):
        for box in picture.rects.get(kind, []):
            for clip_id, stroke, _, segments in picture.curves:
                inside_inset = kind == 'inset' and clip_id != 'frame1' and all(
                    box.left <= s[0] <= box.right and box.top <= s[1] <= box.bottom for s in segments)
                if inside_inset:
                    continue  # the inset's own curves
                if any(segment_crosses(s, box) for s in segments):
                    fail(where, 'a curve (%s) passes under the %s %s' % (stroke, kind, box))
                    break
    # A negative zero nowhere: neither in a number shown nor in the drawing.
    for match in re.finditer(r'(?<![\w.])-0(\.0*)?(?![\d.])', picture.source):
        fail(where, 'a negative zero %r at %d' % (match.group(0), match.start()))
        break


# ---- running vle ------------------------------------------------------------

def vle(bin_dir, arguments):
    done = subprocess.run([os.path.join(bin_dir, 'vle')] + arguments, capture_output=True, text=True,
                          check=False)
    if done.returncode != 0:
        raise RuntimeError('vle %s: status %d: %s' % (' '.join(arguments), done.returncode, done.stderr))
    return done.stdout


def picture_of(bin_dir, fonts, folder, name, arguments):
    path = os.path.join(folder, name + '.svg')
    vle(bin_dir, arguments + ['--plot', path])
    picture = Picture('vle ' + ' '.join(arguments), path, fonts)
    check_layout(picture)
    return picture


def distance_to_polyline(x, y, points):
    best = math.inf
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        dx, dy = x1 - x0, y1 - y0
        length = dx * dx + dy * dy
        t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length))
        best = min(best, math.hypot(x - x0 - t * dx, y - y0 - t * dy))
    return best


def legend_colour(picture, words):
    """The stroke of the line beside a legend's text."""
    root = ElementTree.fromstring(picture.source)
    children = list(root)
    for i, element in enumerate(children):
        if element.tag == SVG + 'text' and ''.join(element.itertext()) == words and i > 0:
            return children[i - 1].get('stroke')
    return None


def check_pseudo_equilibrium(bin_dir, fonts, folder):
    duty = ['column', '30', '80', '1', '--reflux', '3', '--efficiency', '0.6']
    picture = picture_of(bin_dir, fonts, folder, 'efficiency', duty)
    where = picture.where
    legends = picture.text_of('legend')
    named = [w for w in legends if w.startswith('pseudo-equilibrium') and 'E = 0.6' in w]
    if not named:
        fail(where, 'no legend names the pseudo-equilibrium curve with E = 0.6: %s' % legends)
        return
    pseudo = picture.curve_coloured(legend_colour(picture, named[0]))
    curve = picture.curve_coloured(legend_colour(picture, 'equilibrium curve'))
    if pseudo is None or curve is None:
        fail(where, 'the pseudo-equilibrium curve or the curve is not drawn')
        return
    # The stages the column prints, on the page: every one but the reboiler
    # on the pseudo-equilibrium curve, the reboiler (an equilibrium stage) on
    # the curve; none of the others there.
    left, top, right, bottom = picture.main_frame()
    rows = list(csv.DictReader(io.StringIO(vle(bin_dir, duty + ['--format', 'csv']))))
    for k, row in enumerate(rows):
        px = left + float(row['liquid_mol_percent']) / 100 * (right - left)
        py = bottom - float(row['vapour_mol_percent']) / 100 * (bottom - top)
        on_pseudo, on_curve = distance_to_polyline(px, py, pseudo), distance_to_polyline(px, py, curve)
        last = k + 1 == len(rows)
        if (on_curve if last else on_pseudo) > 0.6 or (on_pseudo if last else on_curve) < 2:
            fail(where, 'stage %s (%.1f, %.1f): %.2f px from the pseudo-equilibrium curve, '
                        '%.2f px from the curve' % (row['stage'], px, py, on_pseudo, on_curve))
    # At an efficiency of 1 there is none.
    plain = picture_of(bin_dir, fonts, folder, 'plain', ['column', '30', '80', '1', '--reflux', '3'])
    if any(w.startswith('pseudo-equilibrium') for w in plain.text_of('legend')):
        fail(plain.where, 'a pseudo-equilibrium curve at an efficiency of 1')
    if plain.rects.get('inset'):
        fail(plain.where, 'an inset where every step reads')


def check_inset(bin_dir, fonts, folder):
    for name, arguments in (('azeotrope', ['column', '30', '89', '1', '--reflux', '8']),
                            ('pinch', ['column', '30', '80', '1', '--reflux', '1.05'])):
        picture = picture_of(bin_dir, fonts, folder, name, arguments)
        insets = picture.rects.get('inset', [])
        if len(insets) != 1:
            fail(picture.where, '%d insets, expected one' % len(insets))
            continue
        inset = insets[0]
        caption = picture.text_of('inset-caption')
        magnified = re.match(r'magnified ×(\d+)$', caption[0]) if caption else None
        if not magnified or int(magnified.group(1)) < 4:
            fail(picture.where, 'the inset says %r, expected a magnification of 4 or more' % caption)
        numbers = [box for element, words, box in picture.texts
                   if element.get('class') == 'label' and words.isdigit() and int(words) % 5 == 0]
        in_inset = [b for b in numbers if inset.left <= b.left and b.right <= inset.right and
                    inset.top <= b.top and b.bottom <= inset.bottom]
        if len(in_inset) < 2:
            fail(picture.where, 'the inset numbers %d stages, expected 2 or more' % len(in_inset))
    picture = Picture('azeotrope', os.path.join(folder, 'azeotrope.svg'), fonts)
    labels = picture.text_of('label')
    if '5' not in labels or '45' not in labels:
        fail(picture.where, 'stages 5 (in the inset) and 45 (on the diagram) not numbered: %s' % labels)


def check_jars(bin_dir, fonts, folder):
    run = ['still', '25L', '10abv', '--jars', '2L']
    picture = picture_of(bin_dir, fonts, folder, 'jars', run)
    jars = [float(row['volume_L']) for row in
            csv.DictReader(io.StringIO(vle(bin_dir, run + ['--format', 'csv'])))]
    bands = sorted(picture.rects.get('band', []), key=lambda b: b.left)
    left, _, right, _ = picture.main_frame()
    if len(bands) != len(jars):
        fail(picture.where, '%d jars shaded, the run fills %d' % (len(bands), len(jars)))
        return
    if abs(bands[0].left - left) > 0.01 or abs(bands[-1].right - right) > 0.01:
        fail(picture.where, 'the jars do not span the run from its start to its end')
    # Each jar ends where the jars so far hold their share of the run (the
    # jars mixed shrink a little: within 1 % of the run).
    total = sum(jars)
    for k in range(len(jars)):
        shown = (bands[k].right - left) / (right - left)
        held = sum(jars[:k + 1]) / total
        if abs(shown - held) > 0.01:
            fail(picture.where, 'jar %d ends at %.3f of the run, its volumes say %.3f' % (k + 1, shown, held))
    if picture.text_of('band-label') != [str(k + 1) for k in range(len(jars))]:
        fail(picture.where, 'the jars are numbered %s' % picture.text_of('band-label'))
    if not any(w.startswith('jars of 2 L') for w in picture.text_of('legend')):
        fail(picture.where, 'the legend does not name the jars')
    # Many narrow jars: shaded, named every so often.
    many = picture_of(bin_dir, fonts, folder, 'many-jars', ['still', '25L', '10abv', '--jars', '0.1L'])
    if len(many.rects.get('band', [])) < 100:
        fail(many.where, 'not every jar shaded')


def check_notes(bin_dir, fonts, folder):
    kinds = (('column', ['column', '30', '80', '1', '--reflux', '3']),
             ('diagram', ['diagram', '101.325kPa']),
             ('still', ['still', '25L', '10abv', '--stages', '4', '--reflux', '3']))
    for name, arguments in kinds:
        for data in ('reference', 'fine'):
            picture = picture_of(bin_dir, fonts, folder, name + '-' + data, arguments + ['--data', data])
            note = ' '.join(picture.text_of('note'))
            description = 'the reference model (IAPWS water' if data == 'reference' else 'the fine grid'
            if description not in note:
                fail(picture.where, 'the note %r does not name the data set in full' % note)
            bends = 'bend at the grid' in note
            if bends != (data == 'fine'):
                fail(picture.where, 'the note %r %s the bends at the nodes' %
                     (note, 'leaves out' if data == 'fine' else 'tells of'))
            if not picture.text_of('legend'):
                fail(picture.where, 'no legend')


def check_enthalpy_diagram(bin_dir, fonts, folder):
    """The H-x-y chart: a tie line every 10 % on the basis, each from the
    saturated liquid's curve (at the liquid of its table row) to the
    vapour's; the enthalpy axis in the basis's unit."""
    for basis, unit in (('mol', 'kJ/mol'), ('mass', 'kJ/kg')):
        ask = ['diagram', '--enthalpy', '--basis', basis, '1atm']
        picture = picture_of(bin_dir, fonts, folder, 'hxy-' + basis, ask)
        where = picture.where
        if not any(('enthalpy (%s' % unit) in words for _, words, _ in picture.texts):
            fail(where, 'no enthalpy axis in %s' % unit)
        legend = 'tie lines, every 10 %s %%' % basis
        if legend not in picture.text_of('legend'):
            fail(where, 'the legend does not name the tie lines: %s' % picture.text_of('legend'))
            continue
        liquid = picture.curve_coloured(legend_colour(picture, 'saturated liquid, h(x)'))
        vapour = picture.curve_coloured(legend_colour(picture, 'saturated vapour, H(y)'))
        tie_colour = legend_colour(picture, legend)
        ties = [points for clip, stroke, points, _ in picture.curves
                if clip == 'frame1' and stroke == tie_colour and len(points) == 2]
        if liquid is None or vapour is None or len(ties) != 9:
            fail(where, 'the curves or the 9 tie lines are not drawn (%d tie lines)' % len(ties))
            continue
        left, _, right, _ = picture.main_frame()
        rows = {float(r['liquid_%s_percent' % basis]): r for r in
                csv.DictReader(io.StringIO(vle(bin_dir, ask + ['--format', 'csv'])))}
        for k, (start, end) in enumerate(sorted(ties)):
            row = rows[10.0 * (k + 1)]
            at = left + float(row['liquid_%s_percent' % basis]) / 100 * (right - left)
            to = left + float(row['vapour_%s_percent' % basis]) / 100 * (right - left)
            if abs(start[0] - at) > 0.01 or abs(end[0] - to) > 0.01:
                fail(where, 'tie line %d runs from x = %.2f to %.2f px, its row from %.2f to %.2f'
                     % (k + 1, start[0], end[0], at, to))
            if distance_to_polyline(*start, liquid) > 0.6 or distance_to_polyline(*end, vapour) > 0.6:
                fail(where, 'tie line %d does not join the two curves' % (k + 1))


def check_negative_zero(bin_dir, fonts, folder):
    # A saturated vapour written as -0, and a run of a pot still from zero.
    picture_of(bin_dir, fonts, folder, 'q', ['column', '30', '80', '1', '--reflux', '3', '--q', '-0'])
    picture_of(bin_dir, fonts, folder, 'rating', ['column', '10', '--stages', '8', '--feed-stage', '5',
                                                  '--reflux', '3', '--distillate-rate', '0.1',
                                                  '--efficiency', '0.7'])
    picture_of(bin_dir, fonts, folder, 'low', ['column', '12', '85', '1', '--reflux', '3', '--pressure',
                                               '2kPa', '--data', 'fine'])


def main():
    bin_dir = sys.argv[1]
    font_dir = sys.argv[2] if len(sys.argv) > 2 else '/usr/share/fonts/truetype/dejavu'
    fonts = Fonts(font_dir)
    with tempfile.TemporaryDirectory() as folder:
        check_pseudo_equilibrium(bin_dir, fonts, folder)
        check_inset(bin_dir, fonts, folder)
        check_jars(bin_dir, fonts, folder)
        check_notes(bin_dir, fonts, folder)
        check_enthalpy_diagram(bin_dir, fonts, folder)
        check_negative_zero(bin_dir, fonts, folder)
    for failure in FAILURES:
        print(failure)
    print('%d problems' % len(FAILURES))
    return 1 if FAILURES else 0


if __name__ == '__main__':
    sys.exit(main())
