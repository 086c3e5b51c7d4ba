"""vlekit.still against an independent integration of Rayleigh's equation,
written here over the curve the processes step on (process_curve.py): at the pot's
composition of every row, ln(W0/W) = integral of dx / (x_D - x) from it to
the charge's, by the trapezoid rule on 2n and n intervals with Richardson's
extrapolation; x_D the bubble point's vapour (a pot still) or, with stages,
the top found by bisection whose stages, stepped down the operating line on
the dew points (a plate of Murphree efficiency E below 1 on its own
bisection: the liquid whose vapour from below, brought E of the way to the
vapour over it, is the vapour leaving), reach the pot. Every row within 0.01 % vol, 0.01 degC and
1e-4 relative in amounts. Run by pytest with the module on PYTHONPATH."""
import re
import sys

import numpy as np
import pytest

import vlekit

import process_curve

# Pure ethanol at 20 degC, kg/m3 (the alcoholometric tables): litres of a
# mixture are its ethanol's litres over its strength.
ETHANOL_DENSITY = 789.24
M_ETHANOL, M_WATER = 46.069, 18.01528

COLUMNS = {name: i for i, name in enumerate(vlekit.STILL_COLUMNS)}
# The data set the runs and the integration answer from: the fine grid for the
# cases below, the reference model (the default) for test_reference_runs.
DATA = 'fine'


def vol_percent(mol_percent):
    return vlekit.mass_to_vol(vlekit.mol_to_mass(mol_percent))


def kilograms(mol, mol_percent):
    x = np.asarray(mol_percent) / 100.0
    return mol * (x * M_ETHANOL + (1.0 - x) * M_WATER) / 1000.0


def litres(mol, mol_percent):
    ethanol_kg = mol * np.asarray(mol_percent) / 100.0 * M_ETHANOL / 1000.0
    return ethanol_kg / ETHANOL_DENSITY * 1000.0 / (vol_percent(mol_percent) / 100.0)


def murphree_liquid(vapour, top, reflux, pressure, efficiency):
    """The liquid on plates of efficiency E whose vapours leave at `vapour`
    (arrays): the x whose line(x) + E (y*(x) - line(x)) is the vapour."""
    low, high = np.zeros_like(vapour), np.full_like(vapour, 100.0)
    for _ in range(64):
        x = 0.5 * (low + high)
        line = reflux / (reflux + 1.0) * x + top / (reflux + 1.0)
        made = line + efficiency * (process_curve.vapour(x, pressure, DATA) - line)
        below = made < vapour
        low = np.where(below, x, low)
        high = np.where(below, high, x)
    return 0.5 * (low + high)


def tops(pots, stages, reflux, pressure, efficiency=1.0):
    """The tops over pots (arrays), by bisection between the pot and the azeotrope."""
    pots = np.asarray(pots, dtype=np.float64)
    azeotrope = vlekit.diagram(pressure, [50.0], data=DATA)['azeotrope_mol_percent']
    low, high = pots.copy(), np.full_like(pots, azeotrope - 1e-9)

    def pot_under(top):
        vapour = top
        for stage in range(stages + 1):
            if stage < stages and efficiency < 1.0:
                liquid = murphree_liquid(vapour, top, reflux, pressure, efficiency)
            else:
                liquid = process_curve.liquid(vapour, pressure, DATA)
            vapour = reflux / (reflux + 1.0) * liquid + top / (reflux + 1.0)
        return liquid

    for _ in range(64):
        middle = 0.5 * (low + high)
        below = pot_under(middle) < pots
        low = np.where(below, middle, low)
        high = np.where(below, high, middle)
    return 0.5 * (low + high)


def top_of(pots, stages, reflux, pressure, efficiency=1.0):
    if stages == 0:
        return process_curve.vapour(pots, pressure, DATA)
    return tops(pots, stages, reflux, pressure, efficiency)


def ln_w_ratio(pot, charge, stages, reflux, pressure, n, efficiency=1.0):
    def trapezoid(intervals):
        x = np.linspace(pot, charge, intervals + 1)
        f = 1.0 / (top_of(x, stages, reflux, pressure, efficiency) - x)
        return (f.sum() - 0.5 * (f[0] + f[-1])) * (charge - pot) / intervals
    return (4.0 * trapezoid(2 * n) - trapezoid(n)) / 3.0


CASES = [
    # charge, unit, strength, strength unit, pressure, stages, reflux, until
    (25.0, 'L', 10.0, 'abv', 101.325, 0, 0.0, ('distillate', 40.0)),
    (20.0, 'L', 30.0, 'abv', 101.325, 0, 0.0, ('distillate', 60.0)),
    (100.0, 'mol', 18.0, 'mol%', 101.325, 0, 0.0, ('pot', float(vol_percent(6.0)))),
    (25.0, 'L', 10.0, 'abv', 50.0, 0, 0.0, ('pot', 1.0)),
    (25.0, 'L', 10.0, 'abv', 101.325, 4, 3.0, ('distillate', 40.0)),
    (20.0, 'kg', 8.0, 'mass%', 101.325, 2, 1.5, ('temperature', 98.0)),
    # and the efficiency of the plates, where it is not 1
    (25.0, 'L', 10.0, 'abv', 101.325, 4, 3.0, ('head', 85.0), 0.6),
]


@pytest.mark.parametrize('case', CASES)
def test_rows_match_an_independent_integration(case):
    check_rows(case)


@pytest.mark.parametrize('case', [CASES[0], CASES[4]])
def test_reference_runs(case, monkeypatch):
    monkeypatch.setattr(sys.modules[__name__], 'DATA', 'reference')
    check_rows(case)
    charge, _, strength, _, _, _, _, until = case[:8]
    assert np.array_equal(vlekit.still(charge, strength, until=until)['end'],
                          vlekit.still(charge, strength, until=until, data='reference')['end'])


def check_rows(case):
    charge, unit, strength, strength_unit, pressure, stages, reflux, until = case[:8]
    efficiency = case[8] if len(case) > 8 else 1.0
    run = vlekit.still(charge, strength, charge_unit=unit, strength_unit=strength_unit,
                       pressure=pressure, stages=stages, reflux=reflux, until=until,
                       step=0.0 if stages == 0 else 0.5, data=DATA, efficiency=efficiency)
    rows = run['rows']
    first = rows[0]
    x0 = first[COLUMNS['pot_mol_percent']]
    w0 = {'L': lambda: charge / litres(1.0, x0), 'kg': lambda: charge / kilograms(1.0, x0),
          'mol': lambda: charge}[unit]()
    assert abs(first[COLUMNS['pot_L']] - litres(w0, x0)) <= 1e-4 * first[COLUMNS['pot_L']]
    n = 1 << 15 if stages == 0 else 1 << 10
    for row in rows[1:]:
        x = row[COLUMNS['pot_mol_percent']]
        w = w0 * np.exp(-ln_w_ratio(x, x0, stages, reflux, pressure, n, efficiency))
        d = w0 - w
        collected = (w0 * x0 - w * x) / d
        top = float(top_of(np.array([x]), stages, reflux, pressure, efficiency)[0])
        expected = {
            'collected_mol': d, 'collected_kg': kilograms(d, collected),
            'collected_L': litres(d, collected), 'pot_L': litres(w, x),
        }
        for name, value in expected.items():
            assert abs(row[COLUMNS[name]] - value) <= 1e-4 * value, name
        strengths = {
            'collected_vol_percent': vol_percent(collected), 'distillate_vol_percent': vol_percent(top),
            'pot_vol_percent': vol_percent(x),
            'ethanol_recovered_percent': 100.0 * (w0 * x0 - w * x) / (w0 * x0),
        }
        for name, value in strengths.items():
            assert abs(row[COLUMNS[name]] - value) <= 0.01, name
        temperatures = {'pot_temperature_C': vlekit.bubble(x, pressure, data=DATA)[0],
                        'head_temperature_C': process_curve.dew_temperature(top, pressure, DATA)}
        for name, value in temperatures.items():
            assert abs(row[COLUMNS[name]] - value) <= 0.01, name
    end = run['end']
    condition, value = until
    column = {'pot': 'pot_vol_percent', 'distillate': 'distillate_vol_percent',
              'temperature': 'pot_temperature_C', 'head': 'head_temperature_C'}[condition]
    assert abs(end[COLUMNS[column]] - value) <= 1e-9


def test_textbook_molar_case():
    """100 mol at 18 mol % run down to 6 mol %: about 70 mol left and 30 mol
    of distillate at about 46 mol %."""
    end = vlekit.still(100.0, 18.0, charge_unit='mol', strength_unit='mol%',
                       until=('pot', float(vol_percent(6.0))), data=DATA)['end']
    collected = end[COLUMNS['collected_mol']]
    assert 28.0 < collected < 32.0
    assert 44.0 < (18.0 - (100.0 - collected) * 0.06) / collected * 100.0 < 48.0


def test_jars_add_up():
    run = vlekit.still(25.0, 10.0, until=('distillate', 40.0), jars=0.5, data=DATA)
    jars, end = run['jars'], run['end']
    assert np.all(np.abs(jars[:-1, 0] - 0.5) < 1e-12)
    ethanol = 25.0 * 0.10 * end[COLUMNS['ethanol_recovered_percent']] / 100.0
    assert abs(jars[:, 2].sum() / ethanol - 1.0) < 1e-9
    assert jars[:, 0].sum() > end[COLUMNS['collected_L']]


@pytest.mark.parametrize('arguments', [
    dict(charge=0.0, strength=10.0), dict(charge=25.0, strength=0.0),
    dict(charge=25.0, strength=10.0, stages=-1), dict(charge=25.0, strength=10.0, stages=201),
    dict(charge=25.0, strength=10.0, stages=2, reflux=-1.0),
    dict(charge=25.0, strength=10.0, until=('distillate', 95.0)),
    dict(charge=25.0, strength=10.0, pressure=600.0), dict(charge=25.0, strength=10.0, data='none'),
    dict(charge=25.0, strength=10.0, pressure=200.0, data='fine'),
])
def test_out_of_range_raises(arguments):
    with pytest.raises(ValueError):
        vlekit.still(**arguments)


# What a Python user mistypes is named in the error, as the command line names it.
@pytest.mark.parametrize('arguments, error, says', [
    (dict(charge_unit='litre'), ValueError, "charge_unit must be one of 'L'"),
    (dict(strength_unit='proof'), ValueError, "strength_unit must be one of 'mol%'"),
    (dict(until='distillate'), ValueError, "until must be (condition, value) or 'condition=value'"),
    (dict(until='vapour=80C'), ValueError, 'with a condition of pot, distillate'),
    (dict(stages=4, reflux=3.0, efficiency=1.5), ValueError, 'efficiency 1.5: the Murphree'),
    (dict(stages=4, reflux=3.0, efficiency=0.0), ValueError, 'efficiency 0.0: the Murphree'),
    (dict(stages=4, reflux=3.0, until='head=70C'), ValueError,
     'until head=70C: the head reads 78.75 °C from the first distillate'),
    (dict(until='distillate=forty'), ValueError, "'forty' is not a number"),
    (dict(until=('pot',)), ValueError, 'until must be'),
    (dict(charge=[25.0, 30.0]), TypeError, 'charge must be one number, not an array'),
    (dict(reflux='three'), TypeError, "reflux must be a number, not 'three'"),
    (dict(stages=2.5), ValueError, 'stages must be a whole number'),
    (dict(p=50.0, pressure=50.0), ValueError, 'give p or pressure, not both'),
])
def test_mistakes_are_named(arguments, error, says):
    call = dict(charge=25.0, strength=10.0)
    call.update(arguments)
    with pytest.raises(error, match=re.escape(says)):
        vlekit.still(**call)


def test_until_as_the_command_line_writes_it_and_p_as_elsewhere():
    for text, pair in (('distillate=40abv', ('distillate', 40.0)), ('pot=1%vol', ('pot', 1.0)),
                       ('collected=2.5L', ('collected', 2.5)), ('temperature=99C', ('temperature', 99.0)),
                       ('head=96C', ('head', 96.0))):
        assert np.array_equal(vlekit.still(25.0, 10.0, until=text)['end'],
                              vlekit.still(25.0, 10.0, until=pair)['end'])
    assert np.array_equal(vlekit.still(25.0, 10.0, p=50.0)['end'],
                          vlekit.still(25.0, 10.0, pressure=50.0)['end'])


def test_efficiency_one_is_theoretical_stages():
    """E = 1 is the run without it; a lower E a weaker first distillate,
    though four plates at 0.65 still beat two theoretical stages."""
    def first(stages, **arguments):
        return vlekit.still(25.0, 10.0, stages=stages, reflux=3.0, **arguments)['rows'][0]
    run = vlekit.still(25.0, 10.0, stages=4, reflux=3.0, until='head=85C')
    assert np.array_equal(run['rows'],
                          vlekit.still(25.0, 10.0, stages=4, reflux=3.0, until='head=85C',
                                       efficiency=1.0)['rows'])
    distillate = COLUMNS['distillate_mol_percent']
    assert first(2)[distillate] < first(4, efficiency=0.65)[distillate] < first(4)[distillate]


def test_a_still_without_its_column_warns():
    """Reflux without stages, or stages without reflux, is a pot still:
    answered, with a warning saying so."""
    with pytest.warns(UserWarning, match='reflux without stages'):
        pot = vlekit.still(25.0, 10.0, reflux=3.0)
    assert np.array_equal(pot['end'], vlekit.still(25.0, 10.0)['end'])
    with pytest.warns(UserWarning, match='at reflux 0 the plates are dry'):
        vlekit.still(25.0, 10.0, stages=4)


def test_a_run_that_cannot_be_made_says_why_as_the_command_line_does():
    """The reason is the library's, the sentence `vle still` writes: for a
    distillate stronger than the still gives, the strongest it gives is the
    vapour over the charge (a pot still's first distillate), found here on
    the independent curve."""
    charge = float(vlekit.vol_to_mol(10.0))
    strongest = float(vol_percent(process_curve.vapour(charge, 101.325, DATA)))
    says = ('vlekit.still: until distillate=95abv: the distillate never reaches 95 %% vol; the '
            'strongest this still gives from this charge is %.2f %% vol, at the start (more '
            'stages or reflux give more)' % strongest)
    for until in ('distillate=95abv', ('distillate', 95.0)):
        with pytest.raises(ValueError) as raised:
            vlekit.still(25.0, 10.0, until=until, data=DATA)
        assert str(raised.value) == says
    for arguments, says in (
            (dict(until='collected=30L'), 'until collected=30L: the run never collects that much: '
                                          'at most about 25 L, the whole 25 L charge boiled dry'),
            (dict(until='pot=12abv'), 'until pot=12abv: the pot starts at 10 % vol; the strength '
                                      'to stop at must be below it'),
            (dict(until='temperature=90C'), 'until temperature=90C: the pot boils at'),
            (dict(strength=98.0), 'a charge of 98 % vol lies at or beyond the azeotrope at '
                                  '101.325 kPa'),
            (dict(stages=201, reflux=1.0), '201 stages: from 0 (a pot still) to 200 theoretical '
                                           'stages'),
            (dict(p=200.0), 'pressure 200 kPa is outside the range of the fine grid (vletab): 1 '
                            'to 120 kPa'),
            (dict(step=1e-5), 'a row every 0.00001 L of the run'),
    ):
        call = dict(charge=25.0, strength=10.0, data=DATA)
        call.update(arguments)
        with pytest.raises(ValueError, match=re.escape('vlekit.still: ' + says)):
            vlekit.still(**call)
