"""The column of vlekit (and of vle column) against an independent stepping
written here over the curve the processes step on (process_curve.py: the
library's own bubble and dew points for the reference model, the monotone
cubic through the fine grid's nodes for the grid): the minimum reflux by
bisection on a dense grid of liquids (every 0.01 mol %), the stages by plain
steps on the dew points, rating by shooting on the distillate; and the diagrams vle draws, parsed as XML and
rendered where a renderer is installed. Run by pytest with the module on
PYTHONPATH and VLEKIT_BIN_DIR naming the built programs."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import warnings
import xml.etree.ElementTree as ElementTree

import numpy as np
import pytest

import vlekit

import process_curve

BIN = os.environ.get('VLEKIT_BIN_DIR', '')
# The data set the cases step on: the fine grid (through the smooth curve
# the processes draw through its nodes); the reference model's curve is
# stepped too (test_design_on_the_reference_model).
DATA = 'fine'

# (pressure, feed, distillate, bottoms, q, reflux, efficiency, pinch)
CASES = [
    (101.325, 12.0, 85.0, 1.0, 1.0, 3.0, 1.0, 'tangent'),     # the textbook case
    (101.325, 20.0, 80.0, 2.0, 1.0, 5.0 / 3.0, 1.0, 'tangent'),
    (101.325, 5.0, 40.0, 0.5, 1.0, 2.0, 1.0, 'feed'),         # a dilute distillate
    (101.325, 10.0, 80.0, 1.0, 1.3, 3.0, 1.0, 'tangent'),     # subcooled feed
    (101.325, 30.0, 80.0, 1.0, 0.0, 4.0, 1.0, 'feed'),        # saturated vapour
    (101.325, 30.0, 80.0, 1.0, -0.4, 5.0, 1.0, 'feed'),       # superheated vapour
    (101.325, 10.0, 80.0, 1.0, 0.0, 10.0, 1.0, 'feed'),       # limited by the boil-up
    (101.325, 12.0, 80.0, 1.0, 1.0, 3.0, 0.7, 'tangent'),     # an efficiency
    (20.0, 10.0, 80.0, 1.0, 1.0, 3.0, 1.0, 'feed'),
    (20.0, 4.0, 30.0, 0.2, 0.5, 5.0, 0.8, 'feed'),
    (20.0, 12.0, 86.0, 1.0, 1.0, 4.0, 1.0, 'tangent'),
]
GRID = np.round(np.arange(0, 10001) * 0.01, 10)


def lines(feed, distillate, bottoms, q, reflux):
    """The operating lines from the balances, per unit of feed: the vapour
    under a liquid in the rectifying and the stripping section, and where
    they meet."""
    d = (feed - bottoms) / (distillate - bottoms)
    boil_up = (reflux + 1) * d - (1 - q)
    meet = (feed * (reflux + 1) + distillate * (q - 1)) / (reflux + q)

    def top(x):
        return (reflux * x + distillate) / (reflux + 1)

    def bottom(x):
        return ((reflux * d + q) * x - (1 - d) * bottoms) / boil_up
    return top, bottom, meet, boil_up


def clears(p, feed, distillate, bottoms, q, reflux):
    """Whether both lines stay on or below the curve between the bottoms
    and the distillate (looked at on the grid and where they meet)."""
    top, bottom, meet, boil_up = lines(feed, distillate, bottoms, q, reflux)
    if boil_up <= 0 or not bottoms < meet < distillate:
        return False
    x = GRID[(GRID > bottoms) & (GRID < distillate)]
    x = np.append(x, meet)
    line = np.where(x > meet, top(x), bottom(x))
    curve = process_curve.vapour(x, p, DATA)
    return bool(np.all(line <= curve + 1e-9))


def minimum_reflux(p, feed, distillate, bottoms, q):
    low, high = 0.0, 1.0
    while not clears(p, feed, distillate, bottoms, q, high):
        low, high = high, high * 2
    for _ in range(60):
        middle = (low + high) / 2
        if clears(p, feed, distillate, bottoms, q, middle):
            high = middle
        else:
            low = middle
    return high


def liquid_of_stage(p, vapour, line, efficiency):
    """The stage's liquid: the dew point's at full efficiency, else the
    liquid whose Murphree vapour is the vapour given (bisection)."""
    if efficiency == 1:
        return float(process_curve.liquid(vapour, p, DATA))
    low, high = 0.0, 100.0
    for _ in range(100):
        middle = (low + high) / 2
        made = line(middle) + efficiency * (float(process_curve.vapour(middle, p, DATA)) - line(middle))
        if made < vapour:
            low = middle
        else:
            high = middle
    return (low + high) / 2


def step(p, feed, distillate, bottoms, q, reflux, efficiency):
    top, bottom, meet, _ = lines(feed, distillate, bottoms, q, reflux)

    def line(x):
        return top(x) if x > meet else bottom(x)
    liquids, feed_stage = [], 0
    vapour = previous = distillate
    while len(liquids) < 1000:
        equilibrium = float(process_curve.liquid(vapour, p, DATA))
        if equilibrium <= bottoms:
            liquids.append(equilibrium)
            stages = len(liquids) - 1 + (previous - bottoms) / (previous - equilibrium)
            return stages, feed_stage or len(liquids), liquids
        x = liquid_of_stage(p, vapour, line, efficiency)
        liquids.append(x)
        if not feed_stage and x <= meet:
            feed_stage = len(liquids)
        vapour, previous = line(x), x
    raise AssertionError('no end to the steps')


def total_reflux(p, distillate, bottoms):
    vapour = previous = distillate
    for n in range(1, 1000):
        x = float(process_curve.liquid(vapour, p, DATA))
        if x <= bottoms:
            return n - 1 + (previous - bottoms) / (previous - x)
        vapour = previous = x
    raise AssertionError('no end to the steps')


@pytest.mark.parametrize('case', CASES, ids=lambda c: '-'.join(str(v) for v in c[:6]))
def test_design_is_an_independent_stepping(case):
    p, feed, distillate, bottoms, q, reflux, efficiency, pinch = case
    check_design(p, feed, distillate, bottoms, q, reflux, efficiency)
    assert vlekit.column(feed, distillate, bottoms, p=p, q=q, reflux=reflux,
                         efficiency=efficiency, data=DATA)['pinch'] == pinch


# The same on the reference model (the default data set), where the minimum
# reflux of a tangent pinch lies between nodes.
@pytest.mark.parametrize('case', CASES[:3] + CASES[8:9], ids=lambda c: '-'.join(str(v) for v in c[:6]))
def test_design_on_the_reference_model(case, monkeypatch):
    monkeypatch.setattr(sys.modules[__name__], 'DATA', 'reference')
    p, feed, distillate, bottoms, q, reflux, efficiency, _ = case
    check_design(p, feed, distillate, bottoms, q, reflux, efficiency)
    by_default = vlekit.column(feed, distillate, bottoms, p=p, q=q, reflux=reflux,
                               efficiency=efficiency)
    assert by_default['stages'] == vlekit.column(feed, distillate, bottoms, p=p, q=q, reflux=reflux,
                                                 efficiency=efficiency, data='reference')['stages']


def check_design(p, feed, distillate, bottoms, q, reflux, efficiency):
    answer = vlekit.column(feed, distillate, bottoms, p=p, q=q, reflux=reflux,
                           efficiency=efficiency, data=DATA)
    least = minimum_reflux(p, feed, distillate, bottoms, q)
    assert answer['minimum_reflux'] == pytest.approx(least, rel=1e-6)
    stages, feed_stage, liquids = step(p, feed, distillate, bottoms, q, reflux, efficiency)
    assert answer['stages'] == pytest.approx(stages, abs=1e-6)
    assert answer['stages_whole'] == len(liquids)
    assert answer['feed_stage'] == feed_stage
    np.testing.assert_allclose(answer['profile']['liquid_mol_percent'], liquids, rtol=0, atol=1e-9)
    assert answer['minimum_stages'] == pytest.approx(total_reflux(p, distillate, bottoms), abs=1e-9)


def shoot(p, feed, q, stages, feed_stage, reflux, rate, efficiency):
    """The distillate whose stepping down the built column ends on the
    bottoms the balance leaves: bisection on the distillate."""
    def miss(distillate):
        bottoms = (feed - rate * distillate) / (1 - rate)
        d = rate
        boil_up = (reflux + 1) * d - (1 - q)
        top = lambda x: (reflux * x + distillate) / (reflux + 1)  # noqa: E731
        bottom = lambda x: ((reflux * d + q) * x - (1 - d) * bottoms) / boil_up  # noqa: E731
        vapour = distillate
        x = distillate
        for n in range(1, stages + 1):
            if vapour < 0:
                return -np.inf
            if vapour > 100:
                return np.inf
            line = bottom if n >= feed_stage else top
            x = liquid_of_stage(p, vapour, line, efficiency if n < stages else 1)
            vapour = line(x)
        return x - bottoms
    azeotrope = vlekit.diagram(p, [50.0], data=DATA)['azeotrope_mol_percent']
    low, high = feed, min(feed / rate, azeotrope)
    for _ in range(200):
        middle = (low + high) / 2
        if middle in (low, high):
            break
        if miss(middle) < 0:
            low = middle
        else:
            high = middle
    return high, (feed - rate * high) / (1 - rate)


@pytest.mark.parametrize('case', CASES[:4] + CASES[6:8], ids=lambda c: '-'.join(str(v) for v in c[:6]))
def test_rating_the_design_meets_its_duty(case):
    p, feed, distillate, bottoms, q, reflux, efficiency, _ = case
    design = vlekit.column(feed, distillate, bottoms, p=p, q=q, reflux=reflux, efficiency=efficiency,
                           data=DATA)
    rate = design['distillate_per_feed']
    rating = vlekit.column(feed, p=p, q=q, stages=design['stages_whole'],
                           feed_stage=design['feed_stage'], reflux=reflux, distillate_rate=rate,
                           efficiency=efficiency, data=DATA)
    assert rating['distillate_mol_percent'] >= distillate - 1e-9
    assert rating['bottoms_mol_percent'] <= bottoms + 1e-9
    balance = rate * rating['distillate_mol_percent'] + (1 - rate) * rating['bottoms_mol_percent']
    assert balance == pytest.approx(feed, abs=1e-9)
    top, bottom = shoot(p, feed, q, design['stages_whole'], design['feed_stage'], reflux, rate,
                        efficiency)
    assert rating['distillate_mol_percent'] == pytest.approx(top, abs=1e-6)
    assert rating['bottoms_mol_percent'] == pytest.approx(bottom, abs=1e-6)


def test_refusals_say_why():
    with pytest.raises(ValueError, match='azeotrope'):
        vlekit.column(12, 90, 1)
    with pytest.raises(ValueError, match='at or below the minimum'):
        vlekit.column(12, 85, 1, reflux=1.5)
    with pytest.raises(ValueError, match='efficiency'):
        vlekit.column(12, 85, 1, reflux=3, efficiency=0)
    with pytest.raises(ValueError, match='not ordered'):
        vlekit.column(12, 10, 1)
    with pytest.raises(ValueError, match='1000 stages'):
        vlekit.column(10, 89.6721, 1, reflux=7.1, data='fine')
    for q in (1e300, 1e15, -2.0, np.inf, np.nan):
        with pytest.raises(ValueError, match='q outside'):
            vlekit.column(12, 85, 1, reflux=3, q=q)
    with pytest.raises(ValueError, match='pure ethanol'):
        vlekit.column(12, 100, 1, p=2, reflux=3, data='fine')


def test_a_pure_bottoms_is_refused_a_trace_is_counted():
    """A bottoms of 0 takes endless stages (the curve is a straight line
    through pure water): refused whatever q or the reflux. A trace is
    counted; a rating that strips its bottoms below the distillate's last
    digit finds the trace, with its own minimum stages."""
    for q, reflux in ((1.0, 3.0), (0.0, None), (1.3, 3.0)):
        with pytest.raises(ValueError, match=re.escape(
                'vlekit.column: a bottoms of 0 mol % is pure water, which no column makes (the '
                'stages to it never end); ask a bottoms with a trace of ethanol, as 0.01 mol %')):
            vlekit.column(10, 80, 0, q=q, reflux=reflux)
    assert vlekit.column(10, 80, 1e-6, reflux=3)['minimum_stages'] < 20
    rated = vlekit.column(10, stages=100, feed_stage=50, reflux=10, distillate_rate=0.12,
                          data='fine')
    assert 0 < rated['bottoms_mol_percent'] < 1e-12
    assert rated['profile']['liquid_mol_percent'][-1] == pytest.approx(
        rated['bottoms_mol_percent'], rel=1e-6)
    assert rated['minimum_stages'] < 100
    with pytest.raises(ValueError, match='purer than any number can say'):
        vlekit.column(10, stages=1000, feed_stage=10, reflux=10, distillate_rate=0.12,
                      data='fine')


def test_mole_fractions_warn_and_stand():
    """Feed, distillate and bottoms all from 0 to 1: the answer for those
    mol % and a warning, as `vle column` notes it; none for percent, nor for
    a rating's feed alone."""
    with pytest.warns(UserWarning, match=re.escape(
            'vlekit.column: mole fractions? 0.1 is read as 0.1 mol %; give 10 for 10 mol %')):
        fractions = vlekit.column(0.1, 0.8, 0.01, reflux=3, data='fine')
    with warnings.catch_warnings():
        warnings.simplefilter('error')
        vlekit.column(12, 85, 1, reflux=3)
        vlekit.column(0.5, stages=12, feed_stage=9, reflux=2, distillate_rate=0.005, data='fine')
    # The same answer vle gives for 0.1, 0.8 and 0.01 mol %.
    done = subprocess.run([os.path.join(BIN, 'vle'), 'column', '--data', 'fine', '0.1mol%',
                           '0.8mol%', '0.01mol%', '--reflux', '3', '--format', 'raw'],
                          capture_output=True, check=True, text=True)
    assert float(done.stdout.split()[2]) == pytest.approx(fractions['stages'], abs=5e-7)


def test_below_the_azeotropes_lowest_pressure_every_distillate_short_of_pure_ethanol():
    """At 2 kPa the fine grid's curve has no azeotrope (none below 4.1 kPa):
    a column answers, and agrees with the independent stepping."""
    answer = vlekit.column(12, 85, 1, p=2.0, reflux=3, data='fine')
    assert np.isnan(vlekit.diagram(2.0, [50.0], data='fine')['azeotrope_mol_percent'])
    assert answer['minimum_reflux'] == pytest.approx(minimum_reflux(2.0, 12, 85, 1, 1.0), rel=1e-6)


def test_the_library_and_vle_give_the_same_numbers():
    import json
    done = subprocess.run([os.path.join(BIN, 'vle'), 'column', '12', '85', '1', '--reflux-factor',
                           '1.5', '--format', 'json'], capture_output=True, check=True, text=True)
    shown = json.loads(done.stdout)
    answer = vlekit.column(12, 85, 1, reflux_factor=1.5)
    for key in ('minimum_reflux', 'minimum_stages', 'reflux', 'stages', 'pinch_liquid_mol_percent'):
        assert shown[key] == pytest.approx(answer[key], abs=5e-7)
    assert shown['stages_whole'] == answer['stages_whole']
    assert shown['feed_stage'] == answer['feed_stage']
    assert [s['liquid_mol_percent'] for s in shown['profile']] == pytest.approx(
        list(answer['profile']['liquid_mol_percent']), abs=5e-7)
    curve = vlekit.diagram(20, data=DATA)
    assert curve['azeotrope_mol_percent'] in curve['liquid_mol_percent']


@pytest.mark.parametrize('basis, pressure', [('mol', '1atm'), ('mass', '1atm'), ('mass', '30')])
def test_enthalpy_diagram_is_what_vle_shows(basis, pressure):
    """The library's tie lines, rows and keys, are vle diagram --enthalpy's."""
    shown = json.loads(subprocess.run(
        [os.path.join(BIN, 'vle'), 'diagram', '--enthalpy', '--basis', basis, pressure,
         '--format', 'json'], check=True, capture_output=True, text=True).stdout)
    answer = vlekit.enthalpy_diagram(101.325 if pressure == '1atm' else float(pressure),
                                     basis=basis)
    keys = [k for k in shown['points'][0]]
    assert sorted(keys) == sorted(k for k in answer if k != 'pressure_kPa')
    for key in keys:
        assert [row[key] for row in shown['points']] == pytest.approx(list(answer[key]), abs=5e-7)


def test_enthalpy_diagram_ends_are_the_pure_liquids_latent_heats():
    """At one atmosphere the tie lines at the ends span water's latent heat
    (IAPWS: 2256.47 kJ/kg at 99.974 degC, 419.10 and 2675.57 kJ/kg from the
    triple point) and ethanol's calorimetric 38.56 kJ/mol at its normal
    boiling point; outside 0 to 100 and beyond the enthalpy model, nan."""
    mass = vlekit.enthalpy_diagram(101.325, [0.0, 100.0, 101.0], basis='mass')
    water_latent = mass['vapour_enthalpy_kJ_kg'][0] - mass['liquid_enthalpy_kJ_kg'][0]
    assert water_latent == pytest.approx(2256.5, abs=0.3)
    mol = vlekit.enthalpy_diagram(101.325, [100.0])
    assert mol['vapour_enthalpy_kJ_mol'][0] - mol['liquid_enthalpy_kJ_mol'][0] == pytest.approx(
        38.56, abs=0.01)
    assert np.isnan(mass['temperature_C'][2]) and np.isnan(mass['liquid_enthalpy_kJ_kg'][2])
    # At 1 kPa ethanol boils below 0 degC, where the model stops.
    cold = vlekit.enthalpy_diagram(1.0, [100.0])
    assert np.isnan(cold['liquid_enthalpy_kJ_mol'][0])
    with pytest.raises(ValueError):
        vlekit.enthalpy_diagram(101.325, basis='volume')


@pytest.mark.parametrize('command', [
    ['column', '12', '85', '1', '--reflux', '3'],
    ['column', '5', '40', '0.5'],
    ['column', '12', '85', '1', '--reflux', '3', '--method', 'enthalpy'],
    ['column', '30', '80', '1', '--q', '0', '--method', 'enthalpy'],
    ['column', '12', '--stages', '22', '--feed-stage', '20', '--reflux', '3', '--distillate-rate',
     '0.130952', '--method', 'enthalpy', '--efficiency', '0.8'],
    ['column', '12', '--stages', '12', '--feed-stage', '9', '--reflux', '2', '--distillate-rate', '0.15'],
    ['diagram', '20'],
    ['diagram', '1atm'],
])
def test_diagrams_are_well_formed_svg(command):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'picture.svg')
        subprocess.run([os.path.join(BIN, 'vle')] + command + ['--plot', path], check=True,
                       capture_output=True)
        root = ElementTree.parse(path).getroot()
        assert root.tag == '{http://www.w3.org/2000/svg}svg'
        texts = ' '.join(t.text or '' for t in root.iter('{http://www.w3.org/2000/svg}text'))
        assert 'kPa' in texts and 'mol %' in texts and 'azeotrope' in texts
        polylines = list(root.iter('{http://www.w3.org/2000/svg}polyline'))
        assert len(polylines) >= 2
        for line in polylines:
            for point in line.get('points').split():
                x, y = (float(v) for v in point.split(','))
                assert np.isfinite(x) and np.isfinite(y)
        if command[0] == 'column':
            assert 'pinch' in texts
        else:
            assert 'T–x–y' in texts and 'x–y' in texts
        # Rendered, where a renderer is installed.
        renderer = shutil.which('rsvg-convert')
        if renderer:
            png = os.path.join(folder, 'picture.png')
            subprocess.run([renderer, '-o', png, path], check=True)
            assert os.path.getsize(png) > 1000


@pytest.mark.parametrize('arguments, error, says', [
    (dict(feed=[10, 20]), TypeError, 'feed must be one number, not an array (one column per call'),
    (dict(reflux=np.array([2.0, 3.0])), TypeError, 'reflux must be one number'),
    (dict(q='liquid'), TypeError, "q must be a number, not 'liquid'"),
    (dict(p=50.0, pressure=50.0), ValueError, 'give p or pressure, not both'),
])
def test_mistakes_are_named(arguments, error, says):
    call = dict(feed=12.0, distillate=85.0, bottoms=1.0, reflux=3.0)
    call.update(arguments)
    with pytest.raises(error, match=re.escape(says)):
        vlekit.column(**call)


def test_pressure_is_p_by_either_name():
    assert vlekit.column(12, 85, 1, reflux=3, pressure=50.0)['stages'] == \
        vlekit.column(12, 85, 1, reflux=3, p=50.0)['stages']


# ---- Duties and the enthalpy method ------------------------------------------

def saturated(p, liquid=None, vapour=None):
    """A saturated liquid's or vapour's enthalpy (kJ/mol) at its bubble or
    dew point, by the library's point functions (not the column's)."""
    if liquid is not None:
        t = float(vlekit.bubble(liquid, p)[0])
        return float(vlekit.liquid_enthalpy(liquid, t)[0])
    t = float(vlekit.dew(vapour, p)[0])
    return float(vlekit.vapour_enthalpy(vapour, t)[0])


@pytest.mark.parametrize('method', ['mccabe-thiele', 'enthalpy'])
@pytest.mark.parametrize('case', [c for c in CASES if c[6] == 1.0],
                         ids=lambda c: '-'.join(str(v) for v in c[:6]))
def test_duties_close_the_balances_by_the_point_enthalpies(case, method):
    """On the reference model: the condenser condenses (R + 1) D of the top
    vapour, F h_F + Q_R = D h_D + B h_B + Q_C, the feed's enthalpy as its q
    says; by the enthalpy method every stage's heat balances with the flows
    its compositions give, each phase at the stage's temperature."""
    p, feed, distillate, bottoms, q, reflux, _, _ = case
    answer = vlekit.column(feed, distillate, bottoms, p=p, q=q, reflux=reflux,
                           feed_rate='3600mol/h', method=method)
    d = (feed - bottoms) / (distillate - bottoms)
    h_d, h_b = saturated(p, liquid=distillate), saturated(p, liquid=bottoms)
    top = saturated(p, vapour=distillate)
    h_f = saturated(p, vapour=feed) - q * (saturated(p, vapour=feed) - saturated(p, liquid=feed))
    assert answer['feed_rate_mol_s'] == pytest.approx(1.0, rel=1e-15)
    assert answer['condenser_kW'] == pytest.approx((reflux + 1) * d * (top - h_d), rel=1e-9)
    assert h_f + answer['reboiler_kW'] == pytest.approx(
        d * h_d + (1 - d) * h_b + answer['condenser_kW'], rel=1e-9)
    assert answer['feed_enthalpy_kJ_mol'] == pytest.approx(h_f, rel=1e-9)
    if method == 'mccabe-thiele':
        assert answer['boilup_rate_mol_s'] == pytest.approx((reflux + 1) * d - (1 - q), rel=1e-12)
        return
    profile = answer['profile']
    x, y, t = (profile[k] for k in ('liquid_mol_percent', 'vapour_mol_percent', 'temperature_C'))
    top_out = d * h_d + answer['condenser_kW']
    bottom_out = (1 - d) * h_b - answer['reboiler_kW']
    for k in range(answer['stages_whole'] - 1):
        h = float(vlekit.liquid_enthalpy(x[k], t[k])[0])
        H = float(vlekit.vapour_enthalpy(y[k + 1], t[k + 1])[0])
        if k + 1 < answer['feed_stage']:
            V = d * (distillate - x[k]) / (y[k + 1] - x[k])
            assert V * H - (V - d) * h == pytest.approx(top_out, rel=1e-9)
        else:
            V = (1 - d) * (x[k] - bottoms) / (y[k + 1] - x[k])
            assert (V + 1 - d) * h - V * H == pytest.approx(bottom_out, rel=1e-9, abs=1e-9)


def test_duties_are_what_vle_answers():
    import json
    for extra, call in (
            (['--feed-rate', '100kmol/h'], dict(feed_rate='100kmol/h')),
            (['--feed-rate', '2500kg/h', '--method', 'enthalpy'],
             dict(feed_rate=(2500, 'kg/h'), method='enthalpy')),
            (['--feed-temperature', '20C', '--feed-rate', '3000L/h'],
             dict(feed_temperature=20, feed_rate='3000 L/h')),
            (['--method', 'enthalpy'], dict(method='enthalpy'))):
        done = subprocess.run([os.path.join(BIN, 'vle'), 'column', '12', '85', '1', '--reflux', '3',
                               '--format', 'json'] + extra, capture_output=True, check=True, text=True)
        shown = json.loads(done.stdout)
        answer = vlekit.column(12, 85, 1, reflux=3, **call)
        for key in ('q', 'stages', 'minimum_reflux', 'feed_rate_mol_s', 'distillate_rate_mol_s',
                    'bottoms_rate_mol_s', 'reflux_rate_mol_s', 'top_vapour_rate_mol_s',
                    'boilup_rate_mol_s', 'condenser_kW', 'reboiler_kW',
                    'condenser_kJ_per_kg_distillate', 'reboiler_kJ_per_kg_distillate',
                    'feed_enthalpy_kJ_mol'):
            assert shown[key] == pytest.approx(answer[key], abs=5e-7), key
        assert shown['method'] == answer['method']


def test_duties_per_mole_of_feed_and_at_the_minimum():
    per_mole = vlekit.column(12, 85, 1, reflux=3, method='enthalpy')
    hourly = vlekit.column(12, 85, 1, reflux=3, method='enthalpy', feed_rate='3.6kmol/h')
    assert per_mole['feed_rate_mol_s'] == 1.0
    assert per_mole['condenser_kW'] == pytest.approx(hourly['condenser_kW'], rel=1e-12)
    least = vlekit.column(12, 85, 1, method='enthalpy')
    assert least['duties_reflux'] == least['minimum_reflux']
    assert least['condenser_kW'] < per_mole['condenser_kW']


@pytest.mark.parametrize('arguments, says', [
    (dict(q=1.1, feed_temperature=20), 'give q or feed_temperature, not both'),
    (dict(feed_rate='100kmol/d'), "the feed rate's unit must be one of"),
    (dict(feed_rate='fast'), 'feed_rate must be a number'),
    (dict(method='ponchon'), "method must be one of 'mccabe-thiele', 'enthalpy'"),
    (dict(feed_rate=-1), 'the feed rate must be above 0'),
    (dict(feed_temperature=200), 'feed temperature outside 0 to 160'),
    (dict(p=1.0, method='enthalpy'), 'the column boils outside 0 to 160 degC'),
])
def test_duty_mistakes_are_named(arguments, says):
    call = dict(feed=12.0, distillate=85.0, bottoms=1.0, reflux=3.0)
    call.update(arguments)
    with pytest.raises(ValueError, match=re.escape(says)):
        vlekit.column(**call)
