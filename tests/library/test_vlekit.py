"""The Python module vlekit against the programs: on seeded random inputs,
every answer written with six decimals as the programs write it must be the
program's line; no answer and out of range give nan. Run by pytest with the
module on PYTHONPATH and VLEKIT_BIN_DIR naming the built programs."""
import os
import re
import subprocess
import sys
import warnings
from decimal import Decimal, ROUND_HALF_UP

import numpy as np
import pytest

import vlekit

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'reference'))
from common import EntryDriver  # noqa: E402  pylint: disable=wrong-import-position

BIN = os.environ.get('VLEKIT_BIN_DIR', '')
# Queries per equilibrium program, each a call of its entry point
# (entry_driver_<program>, beside the programs).
QUERIES = int(os.environ.get('VLEKIT_QUERIES', '300'))
DRIVERS = {}


def fixed6(value):
    """The kit's six-decimal writing: from the exact binary value, a halfway
    case away from zero, a zero without sign."""
    text = str(Decimal(value).quantize(Decimal('0.000001'), rounding=ROUND_HALF_UP))
    return text[1:] if text.startswith('-') and Decimal(text) == 0 else text


def run(program, *operands):
    if program not in DRIVERS:
        DRIVERS[program] = EntryDriver(BIN, program)
    out, status = DRIVERS[program].run([repr(float(x)) for x in operands])
    return status, out.split()


EDITIONS = {'fine': 'vletab', 'compact': 'vletab-compact', 'liquid': 'vletab-liquid',
            'liquid-compact': 'vletab-liquid-compact', 'model': 'vlemodel'}


@pytest.mark.parametrize('data', sorted(EDITIONS))
def test_equilibrium_is_what_the_program_prints(data):
    random = np.random.default_rng(1800 + len(data))
    t = random.uniform(-10.0, 130.0, QUERIES)
    p = random.uniform(0.5, 125.0, QUERIES)
    liquid, vapour = vlekit.equilibrium(t, p, data=data)
    answered = 0
    for i in range(QUERIES):
        status, lines = run(EDITIONS[data], t[i], p[i])
        if status != 0:
            assert np.isnan(liquid[i]) and np.isnan(vapour[i]), (t[i], p[i])
            continue
        answered += 1
        got = [fixed6(liquid[i])] + ([] if np.isnan(vapour[i]) else [fixed6(vapour[i])])
        assert got == lines, (t[i], p[i])
    assert QUERIES / 10 < answered < QUERIES


def stream(program, leading, values):
    """A stream program's lines for values that all lie in its range."""
    done = subprocess.run([os.path.join(BIN, program)] + leading, input=' '.join(
        repr(float(v)) for v in values).encode(), capture_output=True, check=True)
    return done.stdout.decode().split()


def interleave(*columns):
    return [fixed6(v) for row in zip(*columns) for v in row]


def test_boiling_and_azeotrope_are_what_the_programs_print():
    random = np.random.default_rng(18)
    p = np.concatenate([random.uniform(4.0, 125.0, 3000), np.arange(40, 1251) / 10])
    water, ethanol = vlekit.boiling(p, data='fine')
    assert interleave(water, ethanol) == stream('boiltab', ['we'], p)
    temperature, composition = vlekit.azeotrope(p, data='fine')
    assert interleave(temperature, composition) == stream('azeotab', ['tc'], p)


def pair_stream(program, pairs, results):
    """Runs a pair program over the pairs and compares each answer with the
    library's results (a list of arrays, one per line of an answer). The
    program stops quietly at a pair without an answer, where the library's
    results must be nan: so each run takes the pairs up to the library's next
    nan, as operands, and must answer all but that last one."""
    start = 0
    while start < len(pairs):
        stop = start
        while stop < len(pairs) and not np.isnan(results[0][stop]):
            stop += 1
        if stop < len(pairs):
            assert all(np.isnan(r[stop]) for r in results), (program, pairs[stop])
        status, lines = run(program, *[v for pair in pairs[start:stop + 1] for v in pair])
        expected = [fixed6(r[i]) for i in range(start, stop) for r in results]
        assert status == 0 and lines == expected, (program, pairs[start:stop + 1][-1:])
        start = stop + 1


@pytest.mark.parametrize('function, program', [('bubble', 'bubblepoint'), ('dew', 'dewpoint')])
def test_phase_points_are_what_the_programs_print(function, program):
    random = np.random.default_rng(1313)
    composition = np.concatenate([random.uniform(0.0, 100.0, 3000), [0.0, 100.0, 89.0]])
    p = np.concatenate([random.uniform(1.0, 120.0, 3000), [101.325, 1.0, 120.0]])
    temperature, other = getattr(vlekit, function)(composition, p, data='fine')
    pair_stream(program, list(zip(composition, p)), [temperature, other])
    assert np.count_nonzero(~np.isnan(temperature)) > 2000


@pytest.mark.parametrize('function, program', [
    ('mol_to_mass', 'mol2mass'), ('mass_to_mol', 'mass2mol'),
    ('mass_to_vol', 'mass2vol'), ('vol_to_mass', 'vol2mass')])
def test_conversions_are_what_the_programs_print(function, program):
    random = np.random.default_rng(1818)
    x = np.concatenate([random.uniform(0.0, 100.0, 3000), [0.0, 100.0, 50.0]])
    assert [fixed6(v) for v in getattr(vlekit, function)(x)] == stream(program, [], x)


def test_alcoholometer_and_dilution_are_what_the_programs_print():
    random = np.random.default_rng(1414)
    reading = np.concatenate([random.uniform(0.0, 100.0, 2000), [0.0, 100.0, 40.0]])
    t = np.concatenate([random.uniform(-20.0, 40.0, 2000), [-20.0, 40.0, 20.0]])
    strength = vlekit.alcoholometer(reading, t)
    pair_stream('alcoholometer', list(zip(reading, t)), [strength])
    assert np.count_nonzero(~np.isnan(strength)) > 1500
    spirit = random.uniform(0.0, 100.0, 2000)
    target = spirit * random.uniform(0.0, 1.2, 2000)
    water, volume = vlekit.dilute(spirit, target)
    pair_stream('dilute', list(zip(spirit, target)), [water, volume])
    assert np.count_nonzero(~np.isnan(water)) > 1000


def test_dilution_of_fractions_warns_and_stands():
    """Strengths all from 0 to 1 read as % vol, with a warning as `vle
    dilute` notes it; percent, or any strength above 1, none."""
    with pytest.warns(UserWarning, match=re.escape(
            'vlekit.dilute: volume fractions? 0.96 is read as 0.96 % vol; give 96 for 96 % vol')):
        water, volume = vlekit.dilute(0.96, 0.4)
    assert volume == pytest.approx(0.96 / 0.4)  # the ethanol kept, in litres at 20 degC
    with warnings.catch_warnings():
        warnings.simplefilter('error')
        vlekit.dilute(96, 40)
        vlekit.dilute([0.96, 40.0], [0.4, 0.5])


@pytest.mark.parametrize('function, outside', [
    (lambda p: vlekit.boiling(p, data='fine'), [0.999, 125.001, np.nan, -np.inf]),
    (lambda p: vlekit.azeotrope(p, data='fine'), [3.999, 125.001, np.nan]),
    (vlekit.boiling, [0.999, 500.001, np.nan, -np.inf]),
    (vlekit.azeotrope, [0.999, 500.001, np.nan]),
    (vlekit.mol_to_mass, [-0.001, 100.001, np.nan]),
    (vlekit.mass_to_mol, [-1e-9, 1e9, np.nan]),
    (vlekit.mass_to_vol, [-0.001, 100.001, np.nan]),
    (vlekit.vol_to_mass, [-0.001, 100.001, np.nan]),
])
def test_outside_the_range_is_nan(function, outside):
    results = function(np.array(outside))
    for result in results if isinstance(results, tuple) else (results,):
        assert np.isnan(result).all()


def test_numbers_in_numbers_out_arrays_broadcast():
    liquid, vapour = vlekit.equilibrium(80, 101.3)
    assert isinstance(liquid, float) and isinstance(vapour, float)
    grid_liquid, grid_vapour = vlekit.equilibrium([[70.0], [80.0]], [101.3, 50.0, 10.0])
    assert grid_liquid.shape == (2, 3) and grid_vapour.shape == (2, 3)
    assert grid_liquid[1, 0] == liquid and grid_vapour[1, 0] == vapour
    assert vlekit.mol_to_mass(np.float32(50)) == vlekit.mol_to_mass(50.0)
    assert vlekit.mass_to_mol([]).shape == (0,)
    assert np.isnan(vlekit.equilibrium(20, 101.3)[0])


def test_liquid_only_grids_give_nan_vapour():
    for data in ('liquid', 'liquid-compact'):
        liquid, vapour = vlekit.equilibrium(80, 101.3, data=data)
        assert liquid > 0 and np.isnan(vapour)


def test_unknown_data_is_an_error():
    with pytest.raises(ValueError):
        vlekit.equilibrium(80, 101.3, data='coarse')


def test_version_and_data_sets():
    assert vlekit.version().count('.') == 2
    sets = vlekit.data_sets()
    assert {'fine', 'compact', 'liquid', 'liquid-compact', 'model', 'boiling', 'azeotrope',
            'alcoholometry', 'reference'} == set(sets)
    for identity in sets.values():
        assert len(identity) > 18 and identity[16] == ' ', identity
        int(identity[:16], 16)


def fnv1a64(data):
    """64-bit FNV-1a of bytes: offset basis and prime of the published
    definition."""
    value = 0xcbf29ce484222325
    for byte in data:
        value = ((value ^ byte) * 0x100000001b3) & 0xffffffffffffffff
    return value


def test_data_set_identity_is_the_hash_vle_prints():
    hashes = [line.split()[0] for line in
              subprocess.run([os.path.join(BIN, 'vle'), '--version'], check=True,
                             capture_output=True, text=True).stdout.splitlines()[2:]]
    identities = [identity[:16] for identity in vlekit.data_sets().values()]
    assert identities == hashes


def test_alcoholometry_identity_is_the_hash_of_its_values():
    """The hash computed here from the source of the values: the density
    formula's coefficients, then the strength nodes, each double's bytes
    least significant first."""
    import re
    import struct
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
    coefficients = open(os.path.join(source, 'facts', 'oiml_r22_coefficients.hpp')).read()
    values = []
    for name in ('a', 'b', 'c1', 'c2', 'c3', 'c4', 'c5'):
        body = re.search(r'inline constexpr double %s\[\d+\] = \{([^}]*)\};' % name,
                         coefficients).group(1)
        body = re.sub(r'//[^\n]*', '', body)
        values += [float(x) for x in body.replace('\n', ' ').split(',') if x.strip()]
    nodes = open(os.path.join(source, 'alcohol', 'strength_nodes.inc')).read()
    values += [float.fromhex(line.split(',')[0]) for line in nodes.splitlines()
               if line.startswith('0x')]
    assert len(values) == 12 + 6 + 11 + 10 + 9 + 4 + 2 + 2049
    expected = fnv1a64(b''.join(struct.pack('<d', v) for v in values))
    assert vlekit.data_sets()['alcoholometry'][:16] == '%016x' % expected


def test_every_function_says_its_units_and_ranges():
    ranges = {'equilibrium': ['degC', 'kPa, 1 to 120', 'mole percent'],
              'bubble': ['degC', 'mole percent, 0 to 100', 'kPa, 1 to 120'],
              'dew': ['degC', 'mole percent, 0 to 100', 'kPa, 1 to 120'],
              'boiling': ['degC', 'kPa, 1 to 500', '1 to 125 with'],
              'azeotrope': ['degC', 'kPa, 1 to 500', '4 to 125 with'],
              'mol_to_mass': ['mole percent (0 to 100)', 'Mass percent'],
              'mass_to_mol': ['mass percent (0 to 100)', 'Mole percent'],
              'mass_to_vol': ['% vol at 20 degC', 'mass percent of ethanol (0 to 100)'],
              'vol_to_mass': ['% vol at 20 degC', '(0 to 100)', 'Mass percent'],
              'alcoholometer': ['% vol at 20 degC', '0 to 100', 'degC, -20 to 40'],
              'dilute': ['% vol at', '0 to 100', 'litres', '0 < target < strength'],
              'activity_coefficients': ['mole percent, 0 to 100', 'degC', '-10 to 160'],
              'excess_enthalpy': ['J/mol', 'mole percent, 0 to 100', 'degC', '-10 to 160'],
              'liquid_enthalpy': ['kJ/mol, kJ/kg', 'pure liquids at 0 degC',
                                  'mole percent, 0 to 100', 'degC', '0 to 160'],
              'vapour_enthalpy': ['kJ/mol, kJ/kg', 'pure liquids at 0 degC',
                                  'mole percent, 0 to 100', 'degC', '0 to 160']}
    for name, words in ranges.items():
        doc = ' '.join(getattr(vlekit, name).__doc__.split())
        for word in words:
            assert word in doc, (name, word)


# reasons=True: the library's status of each value, beside the values.
@pytest.mark.parametrize('call, expected', [
    (lambda: vlekit.boiling([101.325, 200.0, np.nan], data='fine', reasons=True), [0, 2, 2]),
    (lambda: vlekit.boiling([101.325, 200.0, 600.0], reasons=True), [0, 0, 2]),
    (lambda: vlekit.azeotrope([50.0, 2.0], data='fine', reasons=True), [0, 2]),
    (lambda: vlekit.azeotrope([50.0, 2.0, 0.5], reasons=True), [0, 1, 2]),
    (lambda: vlekit.equilibrium([80.0, 78.0, 80.0], [101.325, 101.325, 130.0],
                                data='fine', reasons=True), [0, 1, 2]),
    (lambda: vlekit.equilibrium([80.0, 78.0, 80.0], [101.325, 101.325, 600.0],
                                reasons=True), [0, 1, 2]),
    (lambda: vlekit.equilibrium([80.0, 50.0], 101.325, data='model', reasons=True), [0, 1]),
    (lambda: vlekit.bubble([10.0, 120.0], 101.325, reasons=True), [0, 2]),
    (lambda: vlekit.dew([95.0, -1.0], [101.3, 101.3], reasons=True), [0, 2]),
    (lambda: vlekit.bubble([10.0, 10.0], [101.325, 130.0], data='fine', reasons=True), [0, 2]),
    (lambda: vlekit.mol_to_mass([50.0, 101.0], reasons=True), [0, 2]),
    (lambda: vlekit.mass_to_mol([50.0, -0.5], reasons=True), [0, 2]),
    (lambda: vlekit.mass_to_vol([50.0, np.inf], reasons=True), [0, 2]),
    (lambda: vlekit.vol_to_mass([40.0, 100.5], reasons=True), [0, 2]),
    (lambda: vlekit.mol_to_vol([50.0, 101.0], reasons=True), [0, 2]),
    (lambda: vlekit.vol_to_mol([40.0, -3.0], reasons=True), [0, 2]),
    (lambda: vlekit.alcoholometer([50.0, 50.0], [10.0, 45.0], reasons=True), [0, 2]),
    (lambda: vlekit.dilute([96.0, 40.0, 40.0], [40.0, 60.0, 120.0], reasons=True), [0, 1, 2]),
    (lambda: vlekit.activity_coefficients([10.0, 10.0, 101.0], [80.0, 170.0, 80.0],
                                          reasons=True), [0, 2, 2]),
    (lambda: vlekit.excess_enthalpy([10.0, 10.0, np.nan], [25.0, -11.0, 25.0],
                                    reasons=True), [0, 2, 2]),
    (lambda: vlekit.liquid_enthalpy([10.0, 10.0, 10.0, 101.0], [80.0, -0.5, 160.5, 80.0],
                                    reasons=True), [0, 2, 2, 2]),
    (lambda: vlekit.vapour_enthalpy([60.0, np.nan, 60.0], [80.0, 80.0, np.inf], data='fine',
                                    reasons=True), [0, 2, 2]),
])
def test_reasons_give_the_status_of_each_value(call, expected):
    *values, status = call()
    assert status.dtype == np.int32 and status.tolist() == expected
    for value in values:
        # nan exactly where there is no answer (the liquid-only vapour aside).
        assert np.isnan(value).tolist() == [s != vlekit.ANSWERED for s in expected]


def test_reasons_of_a_scalar_are_an_int_and_the_constants_are_named():
    assert (vlekit.ANSWERED, vlekit.NO_ANSWER, vlekit.OUT_OF_RANGE) == (0, 1, 2)
    t, ethanol, status = vlekit.azeotrope(101.325, reasons=True)
    assert isinstance(status, int) and status == vlekit.ANSWERED and isinstance(t, float)
    assert vlekit.dilute(40, 60, reasons=True)[2] == vlekit.NO_ANSWER
    assert vlekit.mol_to_mass(150, reasons=True)[1] == vlekit.OUT_OF_RANGE
    # Without reasons, the values alone, as before.
    assert isinstance(vlekit.mol_to_mass(50), float)
    for name in ('equilibrium', 'bubble', 'dew', 'boiling', 'azeotrope', 'mol_to_mass',
                 'mass_to_mol', 'mass_to_vol', 'vol_to_mass', 'mol_to_vol', 'vol_to_mol',
                 'alcoholometer', 'dilute'):
        doc = getattr(vlekit, name).__doc__
        assert 'reasons=True' in doc and 'OUT_OF_RANGE' in doc and 'NO_ANSWER' in doc, name


@pytest.mark.parametrize('value', [None, True, False, 'a', '80', 1j, [80.0, None],
                                   np.array([True, False])])
def test_what_is_not_a_real_number_is_refused(value):
    with pytest.raises(TypeError):
        vlekit.bubble(value, 101.325)
    with pytest.raises(TypeError):
        vlekit.bubble(10.0, value)
    with pytest.raises(TypeError):
        vlekit.mol_to_vol(value)


def test_integers_and_numpy_numbers_are_real_numbers():
    assert vlekit.mol_to_mass(50) == vlekit.mol_to_mass(50.0) == vlekit.mol_to_mass(np.int8(50))
    assert vlekit.boiling(np.float32(20.0))[0] == vlekit.boiling(20.0)[0]


def test_module_version_is_the_library_version():
    assert vlekit.__version__ == vlekit.version()
    assert [int(part) for part in vlekit.__version__.split('.')]


def test_mol_to_vol_and_vol_to_mol_are_what_vle_convert_prints():
    random = np.random.default_rng(2205)
    x = random.uniform(0.0, 100.0, 40)
    strength = vlekit.mol_to_vol(x)
    mol = vlekit.vol_to_mol(strength)
    vle = DRIVERS.setdefault('vle', EntryDriver(BIN, 'vle'))
    for i in range(x.size):
        out, status = vle.run(['convert', '--to', 'vol', '--format', 'raw', repr(float(x[i]))])
        assert status == 0 and out.split() == [fixed6(strength[i])], x[i]
    # And back, within the solver's last bits.
    assert np.max(np.abs(mol - x)) < 1e-9


# ---- Phase data sets by name: the reference model --------------------------

def test_reference_boils_pure_water_and_ethanol_where_their_equations_do():
    """IAPWS: 373.1243 K at 101.325 kPa (the release's check value); Poling's
    appendix: ethanol's normal boiling point 351.44 K."""
    water, ethanol = vlekit.boiling(101.325, data='reference')
    assert abs(water - (373.1243 - 273.15)) < 1e-4
    assert abs(ethanol - (351.44 - 273.15)) < 0.005
    t, vapour = vlekit.bubble(0, 101.325, data='reference')
    assert abs(t - water) < 1e-12 and vapour == 0


def test_reference_answers_are_consistent():
    """Dew of a bubble point's vapour gives back the liquid; both liquids
    that boil between the azeotrope and pure ethanol have that bubble point;
    arrays give what single calls give."""
    liquids = np.linspace(0, 100, 41)
    t, vapour = vlekit.bubble(liquids, 101.325, data='reference')
    t_dew, liquid = vlekit.dew(vapour, 101.325, data='reference')
    assert np.max(np.abs(liquid - liquids)) < 1e-8
    assert np.max(np.abs(t_dew - t)) < 1e-8
    assert vlekit.bubble(liquids[7], 101.325, data='reference') == (t[7], vapour[7])
    t_az, x_az = vlekit.azeotrope(101.325, data='reference')
    assert 89.3 <= x_az <= 89.7
    low, low_vapour, high, high_vapour = vlekit.boiling_liquids(t_az + 0.05, 101.325)
    assert low < x_az < high
    for x, y in ((low, low_vapour), (high, high_vapour)):
        t_x, y_x = vlekit.bubble(x, 101.325, data='reference')
        assert abs(t_x - (t_az + 0.05)) < 1e-9 and abs(y_x - y) < 1e-9
    assert vlekit.equilibrium(t_az + 0.05, 101.325, data='reference') == (low, low_vapour)
    assert all(np.isnan(vlekit.boiling_liquids(t_az - 0.05, 101.325)))


def test_phase_data_names():
    assert vlekit.phase_data_sets() == ['reference', 'fine']  # the default first
    with pytest.raises(ValueError):
        vlekit.bubble(10, 101.325, data='coarse')


def test_excess_enthalpy_is_gibbs_helmholtz_on_the_activity_coefficients():
    """H^E = R d(G^E/RT)/d(1/T), G^E/RT = x ln g1 + (1 - x) ln g2: the
    derivative taken numerically over activity_coefficients; pure liquids
    have coefficient one of their own and no heat of mixing."""
    gas_constant = 8.314462618
    x = np.array([1.0, 10.0, 30.0, 50.0, 89.4, 99.0])
    for t in (0.0, 25.0, 78.3, 100.0, 150.0):
        u = 1.0 / (t + 273.15)
        h = 1e-4 * u

        def reduced(u_at):
            g1, g2 = vlekit.activity_coefficients(x, 1.0 / u_at - 273.15)
            return x / 100 * np.log(g1) + (1 - x / 100) * np.log(g2)
        numeric = gas_constant * (reduced(u + h) - reduced(u - h)) / (2 * h)
        assert np.allclose(vlekit.excess_enthalpy(x, t), numeric, rtol=1e-4, atol=1e-2)
        assert vlekit.activity_coefficients(100.0, t)[0] == 1.0
        assert vlekit.activity_coefficients(0.0, t)[1] == 1.0
        assert vlekit.excess_enthalpy([0.0, 100.0], t).tolist() == [0.0, 0.0]
    # Mixing water and ethanol at 25 degC gives off heat (about 0.6-0.8
    # kJ/mol near 15-30 mol %, measured).
    assert vlekit.excess_enthalpy(20.0, 25.0) < -500


def test_the_default_data_set_is_the_reference_model():
    """Every function that takes data= answers from the reference model when
    none is named."""
    assert vlekit.bubble(10, 101.325) == vlekit.bubble(10, 101.325, data='reference')
    assert vlekit.dew(60, 50) == vlekit.dew(60, 50, data='reference')
    assert vlekit.boiling(101.325) == vlekit.boiling(101.325, data='reference')
    assert vlekit.azeotrope(101.325) == vlekit.azeotrope(101.325, data='reference')
    assert vlekit.equilibrium(85, 101.325) == vlekit.equilibrium(85, 101.325, data='reference')
    # IAPWS: pure water boils at 99.97 degC at one atmosphere, not the
    # fine grid's 100.45.
    assert abs(vlekit.boiling(101.325)[0] - 99.974) < 0.001


def bracketed_pressure(boils_at, t, low, high):
    """The pressure (kPa) at which boils_at(p) reaches t, by halving ln p 80
    times between low and high: an independent search over the library's
    answers at a pressure."""
    lo = np.full_like(np.asarray(t, dtype=float), np.log(low))
    hi = np.full_like(lo, np.log(high))
    for _ in range(80):
        middle = (lo + hi) / 2
        below = boils_at(np.exp(middle)) < t
        lo = np.where(below, middle, lo)
        hi = np.where(below, hi, middle)
    return np.exp((lo + hi) / 2)


@pytest.mark.parametrize('data, low, high, tolerance', [
    ('reference', 1.0, 500.0, 1e-9), ('fine', 1.0, 120.0, 2e-6)])
def test_questions_at_a_temperature_against_a_bracketed_search(data, low, high, tolerance):
    random = np.random.default_rng(4040)
    x = random.uniform(0.0, 100.0, 200)
    t = random.uniform(20.0, 95.0, 200)
    p, vapour = vlekit.bubble_pressure(x, t, data=data)
    inside = ~np.isnan(p)
    assert inside.sum() > 150
    searched = bracketed_pressure(lambda q: vlekit.bubble(x[inside], q, data=data)[0], t[inside],
                                  low, high)
    np.testing.assert_allclose(p[inside], searched, rtol=tolerance)
    np.testing.assert_allclose(vapour[inside], vlekit.bubble(x[inside], p[inside], data=data)[1],
                               atol=1e-6)
    # Outside: the liquid boils at t only beyond the data set's pressures.
    cold, hot = vlekit.bubble(x[~inside], low, data=data)[0], vlekit.bubble(x[~inside], high, data=data)[0]
    assert np.all((t[~inside] < cold) | (t[~inside] > hot))
    y = random.uniform(0.0, 100.0, 200)
    p, liquid = vlekit.dew_pressure(y, t, data=data)
    inside = ~np.isnan(p)
    searched = bracketed_pressure(lambda q: vlekit.dew(y[inside], q, data=data)[0], t[inside],
                                  low, high)
    np.testing.assert_allclose(p[inside], searched, rtol=tolerance)
    water, ethanol = vlekit.boiling_pressures([30.0, 60.0, 78.0], data=data)
    np.testing.assert_allclose(water, bracketed_pressure(
        lambda q: vlekit.boiling(q, data=data)[0], [30.0, 60.0, 78.0], low, high), rtol=tolerance)
    np.testing.assert_allclose(ethanol, bracketed_pressure(
        lambda q: vlekit.boiling(q, data=data)[1], [30.0, 60.0, 78.0], low, high), rtol=tolerance)
    p, ethanol = vlekit.azeotrope_pressure([30.0, 60.0, 78.0], data=data)
    np.testing.assert_allclose(p, bracketed_pressure(
        lambda q: vlekit.azeotrope(q, data=data)[0], [30.0, 60.0, 78.0], 4.5, high),
        rtol=tolerance)


def test_reference_bubble_and_dew_pressures_invert_each_other():
    x = np.linspace(0.0, 100.0, 41)
    for t in (10.0, 40.0, 78.0, 120.0):
        p, y = vlekit.bubble_pressure(x, t)
        p_dew, x_dew = vlekit.dew_pressure(y, t)
        np.testing.assert_allclose(p_dew, p, rtol=1e-10)
        np.testing.assert_allclose(x_dew, x, atol=1e-10)
    # The azeotrope at 40 degC boils at the highest pressure of the isotherm.
    p_azeotrope, x_azeotrope = vlekit.azeotrope_pressure(40.0)
    assert p_azeotrope >= np.nanmax(vlekit.bubble_pressure(np.linspace(0, 100, 1001), 40.0)[0])
    assert 90.0 < x_azeotrope < 95.0


# ---- The enthalpy model's point enthalpies ----------------------------------

def test_point_enthalpies_are_what_vle_answers():
    """vle bubble --enthalpy at random liquids and pressures: the library's
    enthalpies at vle's own bubble temperature and vapour, written with six
    decimals, are vle's."""
    random = np.random.default_rng(3201)
    x = random.uniform(0.0, 100.0, 40)
    p = random.uniform(20.0, 300.0, 40)
    vle = DRIVERS.setdefault('vle', EntryDriver(BIN, 'vle'))
    for data in ('reference', 'fine'):
        t, y = vlekit.bubble(x, np.minimum(p, 120.0) if data == 'fine' else p, data=data)
        liquid = vlekit.liquid_enthalpy(x, t, data=data)
        vapour = vlekit.vapour_enthalpy(y, t, data=data)
        for i in range(x.size):
            pressure = min(p[i], 120.0) if data == 'fine' else p[i]
            out, status = vle.run(['bubble', '--enthalpy', '--data', data, '--format', 'json',
                                   repr(float(x[i])), repr(float(pressure))])
            assert status == 0, (x[i], pressure)
            keys = ['liquid_enthalpy_kJ_mol', 'liquid_enthalpy_kJ_kg', 'vapour_enthalpy_kJ_mol',
                    'vapour_enthalpy_kJ_kg']
            members = dict(part.split(':') for part in out.strip('{}\n').replace('"', '').split(','))
            expected = [liquid[0][i], liquid[1][i], vapour[0][i], vapour[1][i]]
            assert [members[k] for k in keys] == [fixed6(v) for v in expected], (data, x[i])


def test_point_enthalpies_against_the_steam_tables_and_by_hand():
    """Water boiling at 373.1243 K: the IAPWS release's 419.05 and 2675.7
    kJ/kg, plus 0.042 (the release's zero lies that far above 0 degC); pure
    ethanol at its normal boiling point 351.44 K: the integral of Perry's heat
    capacity from 0 degC, 9.326 kJ/mol, and that plus the calorimetric
    38.56 kJ/mol. Arrays broadcast; the vapour is the same from either data
    set, and so is the liquid (the fine grid takes the reference model's
    heat of mixing)."""
    t = 373.1243 - 273.15
    kj_mol, kj_kg = vlekit.liquid_enthalpy(0.0, t)
    assert abs(kj_kg - 419.092) < 0.005 and abs(kj_mol - kj_kg * 18.01528 / 1000) < 1e-12
    assert abs(vlekit.vapour_enthalpy(0.0, t)[1] - 2675.742) < 0.05
    t = 351.44 - 273.15
    assert abs(vlekit.liquid_enthalpy(100.0, t)[0] - 9.326) < 0.001
    assert abs(vlekit.vapour_enthalpy(100.0, t)[0] - (9.326 + 38.560)) < 0.001
    assert vlekit.liquid_enthalpy(0.0, 0.0) == (0.0, 0.0)
    x = np.array([[0.0], [30.0], [100.0]])
    t = np.array([0.0, 25.0, 80.0, 160.0])
    for function in (vlekit.liquid_enthalpy, vlekit.vapour_enthalpy):
        kj_mol, kj_kg = function(x, t)
        assert kj_mol.shape == kj_kg.shape == (3, 4)
        assert np.array_equal(function(x, t, data='fine')[0], kj_mol)
        # kJ/kg from kJ/mol by the kit's molar masses.
        molar_mass = x / 100 * 46.069 + (1 - x / 100) * 18.01528
        np.testing.assert_allclose(kj_kg, kj_mol * 1000 / molar_mass, rtol=1e-14)
    # Mixing at 25 degC gives off heat: the liquid holds less than its parts.
    assert vlekit.liquid_enthalpy(20.0, 25.0)[0] < (0.2 * vlekit.liquid_enthalpy(100.0, 25.0)[0] +
                                                    0.8 * vlekit.liquid_enthalpy(0.0, 25.0)[0])
