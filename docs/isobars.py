"""The measured isobars of data/reference/, as the accuracy report
(docs/accuracy/make-accuracy-report) and the diagrams (docs/diagrams/make-diagrams)
read them, and where their liquid and vapour cross.

Python 3 standard library only."""
import os
from decimal import Decimal

SOURCE_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
REFERENCE_DIR = os.path.join(SOURCE_DIR, 'data', 'reference')
KELVIN_OFFSET = Decimal('273.15')  # K at 0 °C


class Point:
    """One measurement: temperature (°C, also as decimal text), liquid and vapour (mol %)."""
    def __init__(self, temperature, x, y):
        self.temperature_text = str(temperature)
        self.temperature = float(temperature)
        self.x = float(Decimal(x) * 100)
        self.y = float(Decimal(y) * 100)


class Isobar:
    def __init__(self, name, label, pressure, points):
        self.name, self.label, self.pressure, self.points = name, label, pressure, points


def read_isobar(name, label, pressure=None):
    """The isobar in data/reference/<name>: tab-separated, a header line of
    column names (T_K or T_C, x1, y1, optionally p_kPa), '#' comments. Its
    pressure (kPa, as text) is the file's p_kPa column or else `pressure`."""
    columns = None
    points = []
    with open(os.path.join(REFERENCE_DIR, name), encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            fields = line.split('\t')
            if columns is None:
                columns = fields
                continue
            row = dict(zip(columns, fields))
            if 'T_K' in row:
                temperature = Decimal(row['T_K']) - KELVIN_OFFSET
            else:
                temperature = Decimal(row['T_C'])
            if 'p_kPa' in row:
                if pressure is not None and pressure != row['p_kPa']:
                    raise SystemExit('%s: pressure %s differs from the isobar\'s %s' % (name, row['p_kPa'], pressure))
                pressure = row['p_kPa']
            points.append(Point(temperature, row['x1'], row['y1']))
    if pressure is None or not points:
        raise SystemExit('%s: no pressure or no points' % name)
    return Isobar(name, label, pressure, points)


def crossing(isobar):
    """Where the measured liquid and vapour compositions cross (x = y), by
    linear interpolation between the two points around the crossing:
    (temperature, mol %), or None when the isobar does not reach it."""
    points = isobar.points
    for a, b in zip(points, points[1:]):
        da, db = a.x - a.y, b.x - b.y
        if da == 0:
            return a.temperature, a.x
        if da < 0 < db:
            s = da / (da - db)
            return a.temperature + s * (b.temperature - a.temperature), a.x + s * (b.x - a.x)
    if points[-1].x == points[-1].y:
        return points[-1].temperature, points[-1].x
    return None
