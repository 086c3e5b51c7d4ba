"""The measurements of data/reference/ (isobars and an isotherm), as the accuracy
report (docs/accuracy/make-accuracy-report) and the diagrams
(docs/diagrams/make-diagrams) read them, and where their liquid and vapour cross.

Python 3 standard library only."""
import os
from decimal import Decimal

SOURCE_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
REFERENCE_DIR = os.path.join(SOURCE_DIR, 'data', 'reference')
KELVIN_OFFSET = Decimal('273.15')  # K at 0 °C
NOT_MEASURED = 'NA'                # a value the source does not give (Voutsas et al.'s vapour)


class Point:
    """One measurement: temperature (°C, also as decimal text), pressure (kPa, as
    text), liquid and vapour (mol %; the vapour None where not measured)."""
    def __init__(self, temperature, pressure, x, y):
        self.temperature_text = str(temperature)
        self.temperature = float(temperature)
        self.pressure = pressure
        self.x = float(Decimal(x) * 100)
        self.y = None if y == NOT_MEASURED else float(Decimal(y) * 100)


class Isobar:
    def __init__(self, name, label, pressure, points):
        self.name, self.label, self.pressure, self.points = name, label, pressure, points

    def has_vapour(self):
        return all(point.y is not None for point in self.points)


class Isotherm:
    """Measured total pressures at one temperature (°C, as text and as a number)."""
    def __init__(self, name, label, temperature, points):
        self.name, self.label, self.points = name, label, points
        self.temperature_text = str(temperature)
        self.temperature = float(temperature)


def read_rows(name):
    """The rows of data/reference/<name> as dictionaries: tab-separated, '#'
    comment lines, then a header line of column names."""
    columns = None
    rows = []
    with open(os.path.join(REFERENCE_DIR, name), encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            fields = line.split('\t')
            if columns is None:
                columns = fields
                continue
            rows.append(dict(zip(columns, fields)))
    return rows


def liquid_and_vapour(row):
    """The ethanol mole fractions of a row, as text: columns x1, y1 or x, y."""
    return row.get('x1', row.get('x')), row.get('y1', row.get('y'))


def read_isobar(name, label, pressure=None):
    """The isobar in data/reference/<name>: columns T_K or T_C, x1 and y1 (or x
    and y; a vapour of NA is not measured), optionally p_kPa. Its pressure
    (kPa, as text) is the file's p_kPa column or else `pressure`."""
    points = []
    for row in read_rows(name):
        if 'T_K' in row:
            temperature = Decimal(row['T_K']) - KELVIN_OFFSET
        else:
            temperature = Decimal(row['T_C'])
        if 'p_kPa' in row:
            if pressure is not None and pressure != row['p_kPa']:
                raise SystemExit('%s: pressure %s differs from the isobar\'s %s' % (name, row['p_kPa'], pressure))
            pressure = row['p_kPa']
        points.append(Point(temperature, pressure, *liquid_and_vapour(row)))
    if pressure is None or not points:
        raise SystemExit('%s: no pressure or no points' % name)
    for point in points:
        point.pressure = pressure
    return Isobar(name, label, pressure, points)


def read_isotherm(name, label, kelvin):
    """The isotherm in data/reference/<name> at `kelvin` (K, as text): columns
    P_kPa, x and y."""
    temperature = Decimal(kelvin) - KELVIN_OFFSET
    points = [Point(temperature, row['P_kPa'], *liquid_and_vapour(row)) for row in read_rows(name)]
    if not points:
        raise SystemExit('%s: no points' % name)
    return Isotherm(name, label, temperature, points)


def crossing(isobar):
    """Where the measured liquid and vapour compositions cross (x = y), by
    linear interpolation between the two points around the crossing:
    (temperature, mol %), or None when the isobar does not reach it or has no
    measured vapour."""
    points = isobar.points
    if not isobar.has_vapour():
        return None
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
