"""vlekit: ethanol-water equilibrium, boiling points and compositions.

Every answer of the vlekit calculators, computed by libvlekit with the very
numbers the programs print (before they are written with six decimals).
Units are those of the programs: temperatures in degrees Celsius, pressures
in kPa, compositions in percent of ethanol (mole percent for liquid and
vapour, unless named otherwise; strengths by volume in % vol at 20 degC).

Each function takes real numbers or numpy arrays of them (broadcast against
each other) and returns numbers or arrays of float64; an answer that does
not exist, or an input outside its range, gives nan. Anything that is not a
real number (None, a bool, a string, a complex number) raises TypeError. The
whole array is computed by one call into the library.

With reasons=True every function also returns, last, the library's status
of each value, telling why a nan is a nan: ANSWERED (0), NO_ANSWER (1: the
inputs lie in their ranges but the question has no answer) or OUT_OF_RANGE
(2: an input lies outside its range, or is nan); an int for scalar inputs,
an array of int32 of the broadcast shape otherwise.

    >>> import vlekit
    >>> vlekit.boiling(101.325)        # water, ethanol (degC)
    (100.45100402832031, 78.30294799804688)
    >>> vlekit.boiling([101.325, 200], reasons=True)[2]
    array([0, 2], dtype=int32)
"""
import ctypes
import os
import re
import warnings

import numpy as np

from . import _location

__all__ = ['equilibrium', 'bubble', 'dew', 'boiling', 'azeotrope', 'mol_to_mass', 'mass_to_mol',
           'mass_to_vol', 'vol_to_mass', 'mol_to_vol', 'vol_to_mol', 'alcoholometer', 'dilute',
           'boiling_liquids', 'phase_data_sets', 'liquid_enthalpy', 'vapour_enthalpy', 'column',
           'diagram', 'enthalpy_diagram', 'still', 'STILL_COLUMNS', 'true_proof', 'gauge', 'blend',
           'STILL_JAR_COLUMNS', 'STILL_POWER_COLUMNS', 'STILL_POWER_JAR_COLUMNS', 'version',
           'data_sets', 'library_path',
           'ANSWERED', 'NO_ANSWER', 'OUT_OF_RANGE']

# The statuses that reasons=True returns: those of vlekit.h.
ANSWERED, NO_ANSWER, OUT_OF_RANGE = 0, 1, 2

# The `data` names of equilibrium(), as `vle equilibrium --data`.
_DATA = {'fine': 0, 'compact': 1, 'liquid': 2, 'liquid-compact': 3, 'model': 4}


def _load():
    """libvlekit: $VLEKIT_LIBRARY if set, else the library installed with this
    module, else the one the dynamic loader finds."""
    candidates = []
    if os.environ.get('VLEKIT_LIBRARY'):
        candidates.append(os.environ['VLEKIT_LIBRARY'])
    else:
        here = os.path.dirname(os.path.abspath(__file__))
        candidates.append(os.path.normpath(os.path.join(here, _location.LIBRARY_DIR,
                                                        _location.LIBRARY_NAME)))
        candidates.append(_location.LIBRARY_NAME)
    errors = []
    for path in candidates:
        try:
            return ctypes.CDLL(path), path
        except OSError as error:
            errors.append(str(error))
    raise ImportError('vlekit: libvlekit not found: ' + '; '.join(errors))


_lib, library_path = _load()

_size = ctypes.c_size_t
_double_p = ctypes.POINTER(ctypes.c_double)
_int_p = ctypes.POINTER(ctypes.c_int)
_lib.vlekit_version.restype = ctypes.c_char_p
_lib.vlekit_version.argtypes = []
_lib.vlekit_data_set_count.restype = _size
_lib.vlekit_data_set_count.argtypes = []
for _name in ('vlekit_data_set_name', 'vlekit_data_set_identity'):
    getattr(_lib, _name).restype = ctypes.c_char_p
    getattr(_lib, _name).argtypes = [_size]


def _declare(name, inputs, outputs, leading=()):
    """Argument types of <name>_array: leading arguments, n, the input
    arrays, the output arrays, the status array."""
    function = getattr(_lib, name + '_array')
    function.restype = _size
    function.argtypes = list(leading) + [_size] + [_double_p] * (inputs + outputs) + [_int_p]
    return function


def _real_array(name, value):
    """value as an array of float64; TypeError for what is not real numbers,
    as numpy's own functions refuse it (a bool is not taken as 0 or 1)."""
    array = np.asarray(value)
    if array.dtype.kind not in 'iuf':
        shown = type(value).__name__ if array.ndim == 0 else 'an array of %s' % array.dtype
        raise TypeError('vlekit.%s: expected real numbers, not %s' % (name, shown))
    return array.astype(np.float64, copy=False)


def _call(name, function, leading, inputs, outputs, reasons):
    """Runs the array form of a function over the inputs broadcast against
    each other; returns `outputs` results (and the statuses with reasons),
    floats (and ints) for scalar inputs and arrays of the broadcast shape
    otherwise."""
    scalar = all(np.ndim(x) == 0 for x in inputs)
    arrays = np.broadcast_arrays(*[_real_array(name, x) for x in inputs])
    shape = arrays[0].shape
    flat = [np.ascontiguousarray(a).reshape(-1) for a in arrays]
    n = flat[0].size
    results = [np.empty(n, dtype=np.float64) for _ in range(outputs)]
    status = np.empty(n, dtype=np.int32)
    pointers = [a.ctypes.data_as(_double_p) for a in flat + results]
    function(*leading, n, *pointers, status.ctypes.data_as(_int_p))
    if reasons:
        results.append(status)
    if scalar:
        values = tuple(r[0].item() for r in results)
    else:
        values = tuple(r.reshape(shape) for r in results)
    return values if len(values) > 1 else values[0]


_equilibrium = _declare('vlekit_equilibrium', 2, 2, leading=[ctypes.c_int])
_bubble = _declare('vlekit_bubble', 2, 2)
_dew = _declare('vlekit_dew', 2, 2)
_boiling = _declare('vlekit_boiling', 1, 2)
_azeotrope = _declare('vlekit_azeotrope', 1, 2)

# ---- Phase data sets by name ("fine", "reference"), as `vle --data` ----
_lib.vlekit_phase_data_count.restype = _size
_lib.vlekit_phase_data_count.argtypes = []
_lib.vlekit_phase_data_name.restype = ctypes.c_char_p
_lib.vlekit_phase_data_name.argtypes = [_size]
_PHASE_DATA = [_lib.vlekit_phase_data_name(i).decode()
               for i in range(_lib.vlekit_phase_data_count())]
_phase_bubble = _declare('vlekit_phase_bubble', 2, 2, leading=[ctypes.c_char_p])
_phase_dew = _declare('vlekit_phase_dew', 2, 2, leading=[ctypes.c_char_p])
_phase_equilibrium = _declare('vlekit_phase_equilibrium', 2, 4, leading=[ctypes.c_char_p])
_phase_boiling = _declare('vlekit_phase_boiling', 1, 2, leading=[ctypes.c_char_p])
_phase_azeotrope = _declare('vlekit_phase_azeotrope', 1, 2, leading=[ctypes.c_char_p])
_phase_bubble_pressure = _declare('vlekit_phase_bubble_pressure', 2, 2, leading=[ctypes.c_char_p])
_phase_dew_pressure = _declare('vlekit_phase_dew_pressure', 2, 2, leading=[ctypes.c_char_p])
_phase_boiling_pressures = _declare('vlekit_phase_boiling_pressures', 1, 2,
                                    leading=[ctypes.c_char_p])
_phase_azeotrope_pressure = _declare('vlekit_phase_azeotrope_pressure', 1, 2,
                                     leading=[ctypes.c_char_p])
_phase_liquid_enthalpy = _declare('vlekit_phase_liquid_enthalpy', 2, 2, leading=[ctypes.c_char_p])
_phase_vapour_enthalpy = _declare('vlekit_phase_vapour_enthalpy', 2, 2, leading=[ctypes.c_char_p])


def _phase_data(function, data):
    """The name of a phase data set as the library takes it; ValueError for
    an unknown one."""
    if data not in _PHASE_DATA:
        raise ValueError('vlekit.%s: data must be one of %s, not %r'
                         % (function, ', '.join(_PHASE_DATA), data))
    return data.encode()


def phase_data_sets():
    """The names of the data sets that bubble, dew, boiling, azeotrope and
    boiling_liquids take as `data`, the default first."""
    return list(_PHASE_DATA)


def boiling_liquids(t, p, data='reference', reasons=False):
    """Every liquid that boils at temperature t under pressure p, and its
    vapour: (liquid, vapour, ethanol_liquid, ethanol_vapour), ethanol mole
    percent. The first two are the water-rich liquid; the last two the one on
    the other side of the azeotrope where a second one boils (between the
    azeotrope's and pure ethanol's boiling points), nan otherwise.
    t: temperature, degC; p: pressure, kPa, 1 to 120; data: a name of
    phase_data_sets(); all nan where no liquid boils. With reasons=True, also
    the status of each value (ANSWERED, NO_ANSWER, OUT_OF_RANGE).
    """
    return _call('boiling_liquids', _phase_equilibrium, [_phase_data('boiling_liquids', data)],
                 [t, p], 4, reasons)
_activity_coefficients = _declare('vlekit_activity_coefficients', 2, 2)
_excess_enthalpy = _declare('vlekit_excess_enthalpy', 2, 1)
_mol_to_mass = _declare('vlekit_mol_to_mass', 1, 1)
_mass_to_mol = _declare('vlekit_mass_to_mol', 1, 1)
_mass_to_vol = _declare('vlekit_mass_to_vol', 1, 1)
_vol_to_mass = _declare('vlekit_vol_to_mass', 1, 1)
_alcoholometer = _declare('vlekit_alcoholometer', 2, 1)
_dilute = _declare('vlekit_dilute', 2, 2)


def version():
    """The version of libvlekit, "MAJOR.MINOR.PATCH"."""
    return _lib.vlekit_version().decode()


# The module is built with the library: their versions are one.
__version__ = version()


def data_sets():
    """The compiled-in data sets: {name: identity}, the identity saying what
    the set holds and the SHA-256 of the files it was compiled from."""
    return {_lib.vlekit_data_set_name(i).decode(): _lib.vlekit_data_set_identity(i).decode()
            for i in range(_lib.vlekit_data_set_count())}


def equilibrium(t, p, data='reference', reasons=False):
    """The boiling liquid at temperature t and its vapour: (liquid, vapour).

    t: temperature, degC; p: pressure, kPa, 1 to 120 (both rounded to single
    precision first, as the programs read them).
    data: 'reference' (the kit's own model, solved exactly, the default; the
    water-rich liquid where two boil, see boiling_liquids; p 1 to 500),
    'fine' (vletab's grid), 'compact' (vletab-compact), 'liquid'
    (vletab-liquid), 'liquid-compact' (vletab-liquid-compact) or 'model'
    (vlemodel's thermodynamic model).
    Returns the ethanol mole percent of the liquid and of the vapour; nan
    where no liquid boils at t under p, and a nan vapour from the
    liquid-only grids ('liquid', 'liquid-compact').
    """
    if data not in _DATA and data in _PHASE_DATA:
        values = _call('equilibrium', _phase_equilibrium, [data.encode()], [t, p], 4, reasons)
        return values[:2] + values[4:]
    if data not in _DATA:
        raise ValueError('vlekit.equilibrium: data must be one of %s, not %r'
                         % (', '.join(list(_DATA) + [d for d in _PHASE_DATA if d not in _DATA]),
                            data))
    return _call('equilibrium', _equilibrium, [_DATA[data]], [t, p], 2, reasons)


def bubble(liquid, p, data='reference', reasons=False):
    """The bubble point of a liquid: (t, vapour), the temperature in degC at
    which it boils and its vapour's ethanol mole percent, as bubblepoint.

    liquid: the liquid's ethanol mole percent, 0 to 100; p: pressure, kPa, 1
    to 120 (1 to 500 with 'reference'); nan outside. data: 'reference' (the
    default) or another name of phase_data_sets(), such as 'fine' (as
    bubblepoint).
    """
    if data != 'fine':
        return _call('bubble', _phase_bubble, [_phase_data('bubble', data)], [liquid, p], 2, reasons)
    return _call('bubble', _bubble, [], [liquid, p], 2, reasons)


def dew(vapour, p, data='reference', reasons=False):
    """The dew point of a vapour: (t, liquid), the temperature in degC at
    which it starts to condense and the condensing liquid's ethanol mole
    percent, as dewpoint.

    vapour: the vapour's ethanol mole percent, 0 to 100; p: pressure, kPa, 1
    to 120 (1 to 500 with 'reference'); nan outside. data: 'reference' (the
    default) or another name of phase_data_sets(), such as 'fine' (as
    dewpoint).
    """
    if data != 'fine':
        return _call('dew', _phase_dew, [_phase_data('dew', data)], [vapour, p], 2, reasons)
    return _call('dew', _dew, [], [vapour, p], 2, reasons)


def boiling(p, data='reference', reasons=False):
    """Boiling points of pure water and pure ethanol: (water, ethanol), degC.

    p: pressure, kPa, 1 to 500 (the reference model, the default), 1 to 125
    with data='fine' (boiltab's table); nan outside. data: a name of
    phase_data_sets().
    """
    if data != 'fine':
        return _call('boiling', _phase_boiling, [_phase_data('boiling', data)], [p], 2, reasons)
    return _call('boiling', _boiling, [], [p], 2, reasons)


def azeotrope(p, data='reference', reasons=False):
    """The azeotrope: (t, ethanol), its boiling temperature in degC and its
    ethanol mole percent.

    p: pressure, kPa, 1 to 500 (the reference model, the default; nan below
    the pressure where the azeotrope reaches pure ethanol), 4 to 125 with
    data='fine' (azeotab's table); nan outside. data: a name of
    phase_data_sets().
    """
    if data != 'fine':
        return _call('azeotrope', _phase_azeotrope, [_phase_data('azeotrope', data)], [p], 2, reasons)
    return _call('azeotrope', _azeotrope, [], [p], 2, reasons)


def bubble_pressure(liquid, t, data='reference', reasons=False):
    """The bubble pressure of a liquid at a temperature: (p, vapour), the
    pressure in kPa at which it starts to boil at t and its vapour's ethanol
    mole percent (vle bubble --temperature).

    liquid: ethanol mole percent, 0 to 100; t: temperature, degC; nan where
    the pressure lies outside the data set's range (1 to 500 kPa for
    'reference', 1 to 120 for 'fine'). data: a name of phase_data_sets().
    """
    return _call('bubble_pressure', _phase_bubble_pressure,
                 [_phase_data('bubble_pressure', data)], [liquid, t], 2, reasons)


def dew_pressure(vapour, t, data='reference', reasons=False):
    """The dew pressure of a vapour at a temperature: (p, liquid), the
    pressure in kPa at which it starts to condense at t and the condensing
    liquid's ethanol mole percent (vle dew --temperature).

    vapour: ethanol mole percent, 0 to 100; t: temperature, degC; nan where
    the pressure lies outside the data set's range. data: a name of
    phase_data_sets().
    """
    return _call('dew_pressure', _phase_dew_pressure, [_phase_data('dew_pressure', data)],
                 [vapour, t], 2, reasons)


def boiling_pressures(t, data='reference', reasons=False):
    """The pressures (kPa) at which pure water and pure ethanol boil at
    temperature t (degC): (water, ethanol), their vapour pressures (vle
    boiling --temperature); nan where either lies outside the data set's
    range. data: a name of phase_data_sets().
    """
    return _call('boiling_pressures', _phase_boiling_pressures,
                 [_phase_data('boiling_pressures', data)], [t], 2, reasons)


def azeotrope_pressure(t, data='reference', reasons=False):
    """The azeotrope at a temperature: (p, ethanol), the pressure in kPa at
    which it boils at t (degC) and its ethanol mole percent (vle azeotrope
    --temperature); nan below the temperature at which it reaches pure ethanol
    or where the pressure lies outside the data set's range. data: a name of
    phase_data_sets().
    """
    return _call('azeotrope_pressure', _phase_azeotrope_pressure,
                 [_phase_data('azeotrope_pressure', data)], [t], 2, reasons)


def activity_coefficients(x, t, reasons=False):
    """The reference model's activity coefficients of a liquid:
    (ethanol, water), dimensionless.

    x: the liquid's ethanol mole percent, 0 to 100; t: temperature, degC,
    -10 to 160 (where the model's liquids boil between 1 and 500 kPa); nan
    outside.
    """
    return _call('activity_coefficients', _activity_coefficients, [], [x, t], 2, reasons)


def excess_enthalpy(x, t, reasons=False):
    """The reference model's excess enthalpy H^E of a liquid, J/mol: the
    heat taken up (positive) or given off (negative) in mixing the pure
    liquids at t, from Gibbs-Helmholtz on the model.

    x: the liquid's ethanol mole percent, 0 to 100; t: temperature, degC,
    -10 to 160; nan outside.
    """
    return _call('excess_enthalpy', _excess_enthalpy, [], [x, t], 1, reasons)


def liquid_enthalpy(x, t, data='reference', reasons=False):
    """The enthalpy model's enthalpy of a liquid: (kJ/mol, kJ/kg) from the
    pure liquids at 0 degC, its pure components' (IAPWS water, Perry's
    ethanol) plus the data set's excess enthalpy (the fine grid takes the
    reference model's; docs/energy.md). Saturated or subcooled alike: at its
    bubble point, take t from bubble().

    x: the liquid's ethanol mole percent, 0 to 100; t: temperature, degC,
    0 to 160; data: a name of phase_data_sets(); nan outside.
    """
    return _call('liquid_enthalpy', _phase_liquid_enthalpy,
                 [_phase_data('liquid_enthalpy', data)], [x, t], 2, reasons)


def vapour_enthalpy(y, t, data='reference', reasons=False):
    """The enthalpy model's enthalpy of a vapour: (kJ/mol, kJ/kg) from the
    pure liquids at 0 degC, an ideal mixture of the pure vapours saturated at
    t (the same for every data set). At its dew point, take t from dew().

    y: the vapour's ethanol mole percent, 0 to 100; t: temperature, degC,
    0 to 160; data: a name of phase_data_sets(); nan outside.
    """
    return _call('vapour_enthalpy', _phase_vapour_enthalpy,
                 [_phase_data('vapour_enthalpy', data)], [y, t], 2, reasons)


def mol_to_mass(x, reasons=False):
    """Mass percent of ethanol of a mixture of x mole percent (0 to 100), as
    mol2mass; nan outside."""
    return _call('mol_to_mass', _mol_to_mass, [], [x], 1, reasons)


def mass_to_mol(w, reasons=False):
    """Mole percent of ethanol of a mixture of w mass percent (0 to 100), as
    mass2mol; nan outside."""
    return _call('mass_to_mol', _mass_to_mol, [], [w], 1, reasons)


def mass_to_vol(w, reasons=False):
    """Strength by volume, % vol at 20 degC, of a mixture of w mass percent of
    ethanol (0 to 100), as mass2vol; nan outside."""
    return _call('mass_to_vol', _mass_to_vol, [], [w], 1, reasons)


def vol_to_mass(v, reasons=False):
    """Mass percent of ethanol of a mixture of strength v, % vol at 20 degC
    (0 to 100), as vol2mass; nan outside."""
    return _call('vol_to_mass', _vol_to_mass, [], [v], 1, reasons)


def _first_failure(first, second):
    """The status of two steps: the first's where it has no answer."""
    status = np.where(np.asarray(first) != ANSWERED, first, second).astype(np.int32)
    return status.item() if status.ndim == 0 else status


def mol_to_vol(x, reasons=False):
    """Strength by volume, % vol at 20 degC, of a mixture of x mole percent of
    ethanol (0 to 100): mol_to_mass, then mass_to_vol; nan outside. With
    reasons, the status is the first step's where it has no answer."""
    mass, first = mol_to_mass(x, reasons=True)
    vol, second = mass_to_vol(mass, reasons=True)
    return (vol, _first_failure(first, second)) if reasons else vol


def vol_to_mol(v, reasons=False):
    """Mole percent of ethanol of a mixture of strength v, % vol at 20 degC
    (0 to 100): vol_to_mass, then mass_to_mol; nan outside. With reasons, the
    status is the first step's where it has no answer."""
    mass, first = vol_to_mass(v, reasons=True)
    mol, second = mass_to_mol(mass, reasons=True)
    return (mol, _first_failure(first, second)) if reasons else mol


def alcoholometer(reading, t, reasons=False):
    """The real strength, % vol at 20 degC, of a glass alcoholometer's reading
    (% vol, 0 to 100) taken at temperature t (degC, -20 to 40), as
    alcoholometer; nan outside, or where no strength from 0 to 100 % vol
    matches.
    """
    return _call('alcoholometer', _alcoholometer, [], [reading, t], 1, reasons)


def _warn_fractions(function, kind, unit, *compositions):
    """Warns, as `vle` notes, where every composition lies from 0 to 1 (and
    not all are 0): fractions given where percent are read."""
    values = [np.asarray(c, dtype=np.float64).reshape(-1) for c in compositions]
    every = np.concatenate(values)
    if every.size and np.all((every >= 0) & (every <= 1)) and np.any(every != 0):
        shown = float(every[every != 0][0])
        warnings.warn('vlekit.%s: %s fractions? %g is read as %g %s; give %g for %g %s'
                      % (function, kind, shown, shown, unit, shown * 100, shown * 100, unit),
                      stacklevel=3)


def dilute(strength, target, reasons=False):
    """Diluting one litre of spirit of `strength` to `target` (both % vol at
    20 degC, 0 to 100): (water, volume), the litres of water to add and the
    litres of the mixture that result, both at 20 degC, as dilute; nan
    unless 0 < target < strength. Both from 0 to 1 warn: fractions where
    percent are read (0.4 is 0.4 % vol).
    """
    answer = _call('dilute', _dilute, [], [strength, target], 2, reasons)
    _warn_fractions('dilute', 'volume', '% vol', strength, target)
    return answer


_REASONS_DOC = """
    reasons=True: also returns, last, the library's status of each value:
    ANSWERED, NO_ANSWER (no answer for inputs in range) or OUT_OF_RANGE (an
    input outside its range, or nan); an int for scalar inputs, an int32
    array otherwise. Not real numbers (None, bool, str, complex): TypeError.
    """
for _function in (equilibrium, bubble, dew, boiling, azeotrope, bubble_pressure, dew_pressure,
                  boiling_pressures, azeotrope_pressure, activity_coefficients, excess_enthalpy,
                  liquid_enthalpy, vapour_enthalpy, mol_to_mass, mass_to_mol, mass_to_vol, vol_to_mass, mol_to_vol, vol_to_mol,
                  alcoholometer, dilute):
    _function.__doc__ = _function.__doc__.rstrip() + '\n' + _REASONS_DOC


# ---- The still run ----------------------------------------------------------

# The columns of a still run's rows and jars, as `vle still --format csv`.
STILL_COLUMNS = ('collected_L', 'collected_kg', 'collected_mol', 'collected_vol_percent',
                 'distillate_vol_percent', 'distillate_mol_percent', 'pot_L', 'pot_vol_percent',
                 'pot_mol_percent', 'pot_temperature_C', 'head_temperature_C',
                 'ethanol_recovered_percent')
STILL_JAR_COLUMNS = ('volume_L', 'vol_percent', 'ethanol_L')
# With the heat (still's `power`): the rows' and jars' columns that follow.
STILL_POWER_COLUMNS = STILL_COLUMNS + ('time_min', 'distillate_L_per_h', 'condenser_kW',
                                       'reflux_condenser_kW', 'coolant_L_per_min')
STILL_POWER_JAR_COLUMNS = STILL_JAR_COLUMNS + ('minutes', 'time_min')
_STILL_MAX_LINES = 10000
_CHARGE_UNITS = {'L': (0, 1.0), 'mL': (0, 1e-3), 'hL': (0, 100.0), 'gal': (0, 3.785411784),
                 'kg': (1, 1.0), 'mol': (2, 1.0)}
_STRENGTH_UNITS = {'mol%': 0, 'mass%': 1, 'abv': 2, '%vol': 2}
_UNTIL = {'pot': 0, 'distillate': 1, 'collected': 2, 'temperature': 3, 'head': 4, 'time': 5}

_lib.vlekit_still_explained.restype = ctypes.c_int
_lib.vlekit_still_explained.argtypes = [
    ctypes.c_char_p, ctypes.c_double, ctypes.c_int, ctypes.c_double, ctypes.c_double,
    ctypes.c_int, ctypes.c_double, ctypes.c_int, ctypes.c_int, ctypes.c_double, ctypes.c_double,
    ctypes.c_double, _double_p, _size, ctypes.POINTER(_size), _double_p, _size,
    ctypes.POINTER(_size), ctypes.c_char_p, _size]
# Room for the longest reason the library gives.
_REASON_SIZE = 640
_lib.vlekit_still_efficiency.restype = ctypes.c_int
_lib.vlekit_still_efficiency.argtypes = (_lib.vlekit_still_explained.argtypes[:4] + [ctypes.c_double]
                                         + _lib.vlekit_still_explained.argtypes[4:])
_lib.vlekit_still_power.restype = ctypes.c_int
_lib.vlekit_still_power.argtypes = (_lib.vlekit_still_explained.argtypes[:4] + [ctypes.c_double] * 6
                                    + _lib.vlekit_still_explained.argtypes[4:18] + [_double_p]
                                    + _lib.vlekit_still_explained.argtypes[18:])


# The units a stopping condition's value may carry, as `vle still --until`
# writes them (pot=1abv, distillate=40abv, collected=2.5L, temperature=99C).
_UNTIL_SUFFIXES = {'pot': ('abv', '%vol', '%'), 'distillate': ('abv', '%vol', '%'),
                   'collected': ('L',), 'temperature': ('C', 'degC'), 'head': ('C', 'degC'),
                   'time': ('min', 'h', 's')}
# A time's units in minutes.
_MINUTES = {'min': 1.0, 'h': 60.0, 's': 1.0 / 60.0}


def _number(function, name, value):
    """A scalar input as a float; TypeError naming it for an array or a
    non-number (the process functions answer one case per call)."""
    if np.ndim(value) != 0:
        raise TypeError('vlekit.%s: %s must be one number, not an array (one %s per call: '
                        'loop for a sweep)' % (function, name, 'run' if function == 'still' else function))
    try:
        return float(value)
    except (TypeError, ValueError):
        raise TypeError('vlekit.%s: %s must be a number, not %r' % (function, name, value)) from None


def _choice(function, name, value, choices):
    if value not in choices:
        raise ValueError('vlekit.%s: %s must be one of %s, not %r'
                         % (function, name, ', '.join(repr(c) for c in choices), value))
    return choices[value]


def _until(value):
    """The stopping condition as (condition, value): a pair, or the command
    line's text 'distillate=40abv'."""
    if isinstance(value, str):
        condition, equals, amount = value.partition('=')
        condition = condition.strip()
        if not equals or condition not in _UNTIL:
            raise ValueError("vlekit.still: until must be (condition, value) or 'condition=value' "
                             "with a condition of %s, not %r" % (', '.join(_UNTIL), value))
        amount = amount.strip()
        factor = 1.0
        for suffix in _UNTIL_SUFFIXES[condition]:
            if amount.endswith(suffix):
                amount = amount[:-len(suffix)]
                factor = _MINUTES.get(suffix, 1.0) if condition == 'time' else 1.0
                break
        try:
            return condition, float(amount) * factor
        except ValueError:
            raise ValueError('vlekit.still: until %r: %r is not a number' % (value, amount)) from None
    try:
        condition, amount = value
    except (TypeError, ValueError):
        raise ValueError("vlekit.still: until must be (condition, value) or 'condition=value', "
                         "not %r" % (value,)) from None
    _choice('still', 'the condition of until', condition, _UNTIL)
    return condition, _number('still', 'the value of until', amount)


def still(charge, strength, charge_unit='L', strength_unit='abv', pressure=None,
          data='reference', stages=0, reflux=0.0, until=('distillate', 1.0), step=0.0, jars=0.0,
          p=None, efficiency=1.0, power=None, heat_loss=0.0, charge_temperature=20.0,
          distillate_temperature=20.0, coolant_rise=10.0):
    """A batch distillation from charge to cut, as `vle still`.

    `charge` of mixture in `charge_unit` ('L', 'mL', 'hL', 'gal': litres at
    20 degC; 'kg'; 'mol') at `strength` on `strength_unit` ('abv' or '%vol',
    'mass%', 'mol%'), in a pot still (`stages` 0) or under `stages`
    stages (0 to 200) at the reflux ratio `reflux` (L/D), each a plate of
    Murphree vapour `efficiency` (0 < E <= 1; 1, the default, a theoretical
    stage), at pressure `p` kPa (101.325 by default; `pressure` is the same)
    on the phase data set `data` ('reference' by default, or 'fine'). A
    reflux or an efficiency without stages, and stages at reflux 0 (dry
    plates: a pot still), are answered with a warning. The run ends at
    `until`, a pair (condition, value): ('pot', % vol), ('distillate',
    % vol), ('collected', litres), ('temperature', degC: the pot's) or
    ('head', degC: the head's, the dew point of the top vapour), or the same
    as the command line writes it ('distillate=40abv', 'collected=2.5L',
    'head=80C'); by default when the distillate falls to 1 % vol. With
    `power`, also ('time', minutes since the first boil) or 'time=90min'
    ('1.5h', '5400s').

    Returns a dict: 'rows', an array of shape (n, 12) with a row every `step`
    litres collected (0: a twentieth of the run) from the start to the end,
    columns STILL_COLUMNS; 'end', the last row; 'jars', an array of shape
    (m, 3) of the run cut into jars of `jars` litres each (columns
    STILL_JAR_COLUMNS; empty unless `jars` > 0). The rows are a table:
    pandas.DataFrame(run['rows'], columns=vlekit.STILL_COLUMNS). Raises
    ValueError with the reason `vle still` gives for an input out of range or
    a run that never meets its end ("until distillate=95abv: the distillate
    never reaches 95 % vol; the strongest this still gives ..."), and
    TypeError for an array where one number goes (one run per call).

    With `power` (kW into the pot), the run's heat, as `vle still --power`:
    `heat_loss` kW lost to the room (0 by default), the charge heated from
    `charge_temperature` degC (20) to its first boil, the distillate cooled
    to `distillate_temperature` degC (20), the cooling water warmed by
    `coolant_rise` K (10) from 15 degC. The rows gain the columns time_min,
    distillate_L_per_h, condenser_kW, reflux_condenser_kW, coolant_L_per_min
    (STILL_POWER_COLUMNS, shape (n, 17)), the jars minutes and time_min
    (STILL_POWER_JAR_COLUMNS), and the dict 'heat_up_min', 'run_min' (from
    the first boil to the end), 'energy_kWh' (the heat-up included) and
    'coolant_L'.
    """
    if p is not None and pressure is not None:
        raise ValueError('vlekit.still: give p or pressure, not both')
    if power is None and any(value != default for value, default in (
            (heat_loss, 0.0), (charge_temperature, 20.0), (distillate_temperature, 20.0),
            (coolant_rise, 10.0))):
        raise ValueError('vlekit.still: heat_loss, charge_temperature, distillate_temperature '
                         'and coolant_rise go with power: the heat into the pot')
    pressure = _number('still', 'p', 101.325 if p is None and pressure is None
                       else (p if p is not None else pressure))
    basis, factor = _choice('still', 'charge_unit', charge_unit, _CHARGE_UNITS)
    scale = _choice('still', 'strength_unit', strength_unit, _STRENGTH_UNITS)
    condition, value = _until(until)
    charge = _number('still', 'charge', charge)
    strength = _number('still', 'strength', strength)
    stages = _number('still', 'stages', stages)
    if stages != int(stages):
        raise ValueError('vlekit.still: stages must be a whole number, not %r' % stages)
    reflux = _number('still', 'reflux', reflux)
    efficiency = _number('still', 'efficiency', efficiency)
    if not 0.0 < efficiency <= 1.0:
        raise ValueError('vlekit.still: efficiency %r: the Murphree vapour efficiency of a plate '
                         'is above 0 and at most 1 (1: a theoretical stage)' % efficiency)
    if condition == 'time' and power is None:
        raise ValueError('vlekit.still: until time: a run ends by time only when its power is '
                         'given')
    heated = power is not None
    rows = np.empty((_STILL_MAX_LINES + 2, 17 if heated else 12), dtype=np.float64)
    jar_rows = np.empty((_STILL_MAX_LINES + 2, 5 if heated else 3), dtype=np.float64)
    row_count = _size(0)
    jar_count = _size(0)
    reason = ctypes.create_string_buffer(_REASON_SIZE)
    common = (float(charge) * factor, basis, float(strength), scale, _UNTIL[condition],
              float(value), float(step), float(jars), rows.ctypes.data_as(_double_p), rows.shape[0],
              ctypes.byref(row_count), jar_rows.ctypes.data_as(_double_p), jar_rows.shape[0],
              ctypes.byref(jar_count))
    totals = np.zeros(4, dtype=np.float64)
    if heated:
        heat = [_number('still', name, value) for name, value in (
            ('power', power), ('heat_loss', heat_loss), ('charge_temperature', charge_temperature),
            ('distillate_temperature', distillate_temperature), ('coolant_rise', coolant_rise))]
        status = _lib.vlekit_still_power(
            _phase_data('still', data), pressure, int(stages), reflux, efficiency, *heat, *common,
            totals.ctypes.data_as(_double_p), reason, _REASON_SIZE)
    else:
        status = _lib.vlekit_still_efficiency(
            _phase_data('still', data), pressure, int(stages), reflux, efficiency, *common,
            reason, _REASON_SIZE)
    if status != ANSWERED:
        raise ValueError('vlekit.still: ' + reason.value.decode('utf-8', 'replace'))
    # What `vle still` says of a column that does nothing; the command line
    # refuses the first, but a sweep over stages from 0 is a fair use here.
    if stages == 0 and (reflux > 0.0 or efficiency < 1.0):
        warnings.warn('vlekit.still: %s without stages: a pot still has no plates; the run is a '
                      'pot still\'s' % ('reflux' if reflux > 0.0 else 'efficiency'), stacklevel=2)
    elif stages > 0 and reflux == 0.0:
        warnings.warn('vlekit.still: at reflux 0 the plates are dry: the column only adds '
                      'stages of equilibrium if liquid returns; give reflux', stacklevel=2)
    found = rows[:row_count.value].copy()
    answer = {'rows': found, 'end': found[-1].copy(), 'jars': jar_rows[:jar_count.value].copy()}
    if heated:
        answer.update(zip(('heat_up_min', 'run_min', 'energy_kWh', 'coolant_L'),
                          (float(total) for total in totals)))
    return answer
# ---- Distillation columns ----------------------------------------------------

class _ColumnAnswer(ctypes.Structure):
    _fields_ = [('refusal', ctypes.c_int), ('pressure', ctypes.c_double),
                ('feed', ctypes.c_double), ('q', ctypes.c_double),
                ('distillate', ctypes.c_double), ('bottoms', ctypes.c_double),
                ('distillate_per_feed', ctypes.c_double), ('minimum_reflux', ctypes.c_double),
                ('pinch', ctypes.c_int), ('pinch_section', ctypes.c_int),
                ('pinch_liquid', ctypes.c_double), ('minimum_stages', ctypes.c_double),
                ('reflux', ctypes.c_double), ('efficiency', ctypes.c_double),
                ('stages', ctypes.c_double), ('stages_whole', ctypes.c_int),
                ('feed_stage', ctypes.c_int), ('stage_count', ctypes.c_int),
                ('azeotrope', ctypes.c_double)]


_COLUMN_REFUSALS = ['ok', 'pressure out of range', 'composition out of range',
                    'compositions not ordered bottoms < feed < distillate',
                    'no column passes the azeotrope', 'efficiency outside (0, 1]',
                    'reflux not a number above 0', 'reflux at or below the minimum',
                    'the feed brings more vapour than the column carries up',
                    'more than 1000 stages needed', 'stages, feed stage or distillate rate out of range',
                    'no column with those values closes the balance', 'unknown data set',
                    'q outside -1 to 1.5, the feeds a column takes (or a feed temperature '
                    'outside 0 to 160 degC)',
                    'a bottoms of 0 mol % is pure water, which no column makes (the stages to it '
                    'never end); ask a bottoms with a trace of ethanol, as 0.01 mol %',
                    'no duties: the column boils outside 0 to 160 degC, where the enthalpy model '
                    'holds', 'the feed rate must be above 0']
_MAX_STAGES = 1000
_column_answer_p = ctypes.POINTER(_ColumnAnswer)
_lib.vlekit_column.restype = ctypes.c_int
_lib.vlekit_column.argtypes = [ctypes.c_char_p] + [ctypes.c_double] * 7 + [
    _column_answer_p, _size, _double_p, _double_p, _double_p]
_lib.vlekit_column_rating.restype = ctypes.c_int
_lib.vlekit_column_rating.argtypes = [ctypes.c_char_p, ctypes.c_double, ctypes.c_double,
                                      ctypes.c_double, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_double, ctypes.c_double, ctypes.c_double,
                                      _column_answer_p, _size, _double_p, _double_p, _double_p]
_lib.vlekit_diagram.restype = _size
_lib.vlekit_diagram.argtypes = [ctypes.c_char_p, ctypes.c_double, _size, _double_p, _double_p,
                                _double_p, _double_p]
_lib.vlekit_enthalpy_diagram.restype = _size
_lib.vlekit_enthalpy_diagram.argtypes = [ctypes.c_char_p, ctypes.c_double, ctypes.c_int, _size,
                                         _double_p, _double_p, _double_p, _double_p, _double_p]


class _ColumnDuties(ctypes.Structure):
    _fields_ = [('method', ctypes.c_int)] + [(name, ctypes.c_double) for name in (
        'q', 'reflux', 'feed_rate', 'distillate_rate', 'bottoms_rate', 'reflux_rate',
        'top_vapour_rate', 'boilup_rate', 'condenser_kw', 'reboiler_kw', 'condenser_kj_per_kg',
        'reboiler_kj_per_kg', 'feed_enthalpy', 'distillate_enthalpy', 'bottoms_enthalpy')]


_METHODS = {'mccabe-thiele': 0, 'enthalpy': 1}
# Feed rates: (vlekit_basis, its unit a second per unit given), as vle reads them.
_RATE_UNITS = {'mol/s': (2, 1.0), 'mol/min': (2, 1 / 60), 'mol/h': (2, 1 / 3600),
               'kmol/h': (2, 1000 / 3600), 'kg/s': (1, 1.0), 'kg/min': (1, 1 / 60),
               'kg/h': (1, 1 / 3600), 't/h': (1, 1000 / 3600), 'L/s': (0, 1.0),
               'L/min': (0, 1 / 60), 'L/h': (0, 1 / 3600), 'mL/min': (0, 1e-3 / 60),
               'gal/min': (0, 3.785411784 / 60), 'gal/h': (0, 3.785411784 / 3600)}
_lib.vlekit_column_energy.restype = ctypes.c_int
_lib.vlekit_column_energy.argtypes = [ctypes.c_char_p] + [ctypes.c_double] * 8 + [
    ctypes.c_int, ctypes.c_double, ctypes.c_int, _column_answer_p,
    ctypes.POINTER(_ColumnDuties), _size, _double_p, _double_p, _double_p]
_lib.vlekit_column_rating_energy.restype = ctypes.c_int
_lib.vlekit_column_rating_energy.argtypes = [
    ctypes.c_char_p, ctypes.c_double, ctypes.c_double, ctypes.c_double, ctypes.c_double,
    ctypes.c_int, ctypes.c_int, ctypes.c_double, ctypes.c_double, ctypes.c_double, ctypes.c_int,
    ctypes.c_double, ctypes.c_int, _column_answer_p, ctypes.POINTER(_ColumnDuties), _size,
    _double_p, _double_p, _double_p]


def _feed_rate(value):
    """A feed rate as (value, vlekit_basis): mol/s for a number, or the
    command line's text '100kmol/h', or a pair (100, 'kmol/h')."""
    if isinstance(value, str):
        match = re.fullmatch(r'\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)\s*(\S+)\s*', value)
        if not match:
            raise ValueError("vlekit.column: feed_rate must be a number (mol/s), a pair (100, "
                             "'kmol/h') or text like '100kmol/h', not %r" % value)
        value = (float(match.group(1)), match.group(2))
    if isinstance(value, tuple):
        amount, unit = value
        units = {name.lower(): name for name in _RATE_UNITS}
        if not isinstance(unit, str) or unit.lower() not in units:
            raise ValueError('vlekit.column: the feed rate\'s unit must be one of %s, not %r'
                             % (', '.join(_RATE_UNITS), unit))
        basis, factor = _RATE_UNITS[units[unit.lower()]]
        return _number('column', 'feed_rate', amount) * factor, basis
    return _number('column', 'feed_rate', value), 2


def _duties_result(duties, feed_temperature):
    return {'method': 'enthalpy' if duties.method == 1 else 'mccabe-thiele',
            'feed_rate_mol_s': duties.feed_rate,
            'feed_temperature_C': np.nan if feed_temperature is None else float(feed_temperature),
            'duties_reflux': duties.reflux,
            'distillate_rate_mol_s': duties.distillate_rate,
            'bottoms_rate_mol_s': duties.bottoms_rate, 'reflux_rate_mol_s': duties.reflux_rate,
            'top_vapour_rate_mol_s': duties.top_vapour_rate,
            'boilup_rate_mol_s': duties.boilup_rate, 'condenser_kW': duties.condenser_kw,
            'reboiler_kW': duties.reboiler_kw,
            'condenser_kJ_per_kg_distillate': duties.condenser_kj_per_kg,
            'reboiler_kJ_per_kg_distillate': duties.reboiler_kj_per_kg,
            'feed_enthalpy_kJ_mol': duties.feed_enthalpy}


def _column_result(answer, profile):
    result = {
        'pressure_kPa': answer.pressure, 'feed_mol_percent': answer.feed, 'q': answer.q,
        'distillate_mol_percent': answer.distillate, 'bottoms_mol_percent': answer.bottoms,
        'distillate_per_feed': answer.distillate_per_feed,
        'minimum_reflux': answer.minimum_reflux,
        'pinch': 'tangent' if answer.pinch == 1 else 'feed',
        'pinch_section': 'stripping' if answer.pinch_section == 1 else 'rectifying',
        'pinch_liquid_mol_percent': answer.pinch_liquid,
        'minimum_stages': answer.minimum_stages,
    }
    if not np.isnan(answer.reflux):
        n = answer.stage_count
        result.update({
            'reflux': answer.reflux, 'efficiency': answer.efficiency, 'stages': answer.stages,
            'stages_whole': answer.stages_whole, 'feed_stage': answer.feed_stage,
            'profile': {'stage': np.arange(1, n + 1), 'temperature_C': profile[0][:n],
                        'liquid_mol_percent': profile[1][:n], 'vapour_mol_percent': profile[2][:n]},
        })
    return result


def column(feed, distillate=None, bottoms=None, p=None, q=None, reflux=None,
           reflux_factor=None, efficiency=1.0, data='reference', stages=None, feed_stage=None,
           distillate_rate=None, pressure=None, feed_rate=None, feed_temperature=None,
           method=None):
    """A distillation column stepped on the equilibrium curve (McCabe-Thiele,
    or the enthalpy balance), as `vle column` answers it; docs/column.md has
    the method.

    Design: feed, distillate, bottoms (ethanol mol %, bottoms < feed <
    distillate, the distillate short of the azeotrope) at pressure p (kPa);
    q the feed's condition (1 saturated liquid, the default, 0 saturated
    vapour, above 1 subcooled, below 0 superheated), or feed_temperature
    (degC) instead: q from the enthalpies; reflux L/D, or reflux_factor (the reflux
    that many times the minimum); efficiency the Murphree vapour efficiency,
    0 < E <= 1, of every stage but the reboiler (an equilibrium stage).
    Rating: feed with stages (the reboiler included), feed_stage (from the
    top), reflux and distillate_rate (D/F, 0 < D/F < 1), and no distillate
    or bottoms: the distillate and bottoms such a column makes.
    data: the phase data set stepped on ('reference', the default, or 'fine').
    p: the pressure, kPa (101.325 by default; `pressure` is the same).

    Returns a dict with the keys of `vle column --format json`:
    pressure_kPa, feed_mol_percent, q, distillate_mol_percent,
    bottoms_mol_percent, distillate_per_feed, minimum_reflux, pinch ('feed'
    or 'tangent'), pinch_section, pinch_liquid_mol_percent, minimum_stages
    and, with a reflux, reflux, efficiency, stages (fractional), stages_whole,
    feed_stage and profile: a dict of arrays (stage, temperature_C,
    liquid_mol_percent, vapour_mol_percent) from the top.
    Raises ValueError, saying why, where no column answers (a distillate at
    or past the azeotrope, a bottoms of 0, a reflux at or below the minimum,
    more than 1000 stages, values out of range), and TypeError for an array
    where one number goes (one column per call). A design whose feed,
    distillate and bottoms all lie from 0 to 1 warns (UserWarning): mole
    fractions where mol % are read. The profile is a table:
    pandas.DataFrame(answer['profile']).

    Duties: with feed_rate (mol/s as a number, or '100kmol/h', '500kg/h',
    '600L/h', or a pair (100, 'kmol/h'); per mole of feed when not given),
    feed_temperature or method ('mccabe-thiele', the default, or 'enthalpy':
    Ponchon-Savarit, a heat balance on every stage) the dict also holds the
    keys of vle column's duties: method, feed_rate_mol_s, feed_temperature_C,
    duties_reflux (the reflux they are at: the minimum without a reflux),
    distillate_rate_mol_s, bottoms_rate_mol_s, reflux_rate_mol_s,
    top_vapour_rate_mol_s, boilup_rate_mol_s, condenser_kW, reboiler_kW,
    condenser_kJ_per_kg_distillate, reboiler_kJ_per_kg_distillate,
    feed_enthalpy_kJ_mol (a total condenser, the reflux a saturated liquid;
    enthalpies from the pure liquids at 0 degC).
    """
    name = _phase_data('column', data)
    if p is not None and pressure is not None:
        raise ValueError('vlekit.column: give p or pressure, not both')
    p = _number('column', 'p', 101.325 if p is None and pressure is None
                else (p if p is not None else pressure))
    feed = _number('column', 'feed', feed)
    if q is not None and feed_temperature is not None:
        raise ValueError('vlekit.column: give q or feed_temperature, not both')
    q = _number('column', 'q', 1.0 if q is None else q)
    efficiency = _number('column', 'efficiency', efficiency)
    with_duties = feed_rate is not None or feed_temperature is not None or method is not None
    method_code = _choice('column', 'method', 'mccabe-thiele' if method is None else method, _METHODS)
    rate, basis = _feed_rate(1.0 if feed_rate is None else feed_rate)
    temperature = np.nan
    if feed_temperature is not None:
        temperature = _number('column', 'feed_temperature', feed_temperature)
        q = np.nan
    duties = _ColumnDuties()
    for label, value in (('distillate', distillate), ('bottoms', bottoms), ('reflux', reflux),
                         ('reflux_factor', reflux_factor), ('distillate_rate', distillate_rate),
                         ('stages', stages), ('feed_stage', feed_stage)):
        if value is not None:
            _number('column', label, value)
    answer = _ColumnAnswer()
    profile = [np.full(_MAX_STAGES, np.nan) for _ in range(3)]
    pointers = [a.ctypes.data_as(_double_p) for a in profile]
    if stages is not None:
        if distillate is not None or bottoms is not None or reflux_factor is not None:
            raise ValueError('vlekit.column: rating (stages) takes the feed, feed_stage, reflux '
                             'and distillate_rate, not a distillate, bottoms or reflux_factor')
        if feed_stage is None or reflux is None or distillate_rate is None:
            raise ValueError('vlekit.column: rating needs feed_stage, reflux and distillate_rate')
        if with_duties:
            _lib.vlekit_column_rating_energy(name, p, feed, q, temperature, int(stages),
                                             int(feed_stage), reflux, distillate_rate, efficiency,
                                             method_code, rate, basis, ctypes.byref(answer),
                                             ctypes.byref(duties), _MAX_STAGES, *pointers)
        else:
            _lib.vlekit_column_rating(name, p, feed, q, int(stages), int(feed_stage), reflux,
                                      distillate_rate, efficiency, ctypes.byref(answer),
                                      _MAX_STAGES, *pointers)
    else:
        if distillate is None or bottoms is None:
            raise ValueError('vlekit.column: a design takes feed, distillate and bottoms')
        _warn_fractions('column', 'mole', 'mol %', feed, distillate, bottoms)
        if reflux is not None and reflux_factor is not None:
            raise ValueError('vlekit.column: give reflux or reflux_factor, not both')
        def design(at, capacity, wanted):
            if with_duties:
                _lib.vlekit_column_energy(name, p, feed, distillate, bottoms, q, temperature, at,
                                          efficiency, method_code, rate, basis,
                                          ctypes.byref(answer), ctypes.byref(duties), capacity,
                                          *wanted)
            else:
                _lib.vlekit_column(name, p, feed, distillate, bottoms, q, at, efficiency,
                                   ctypes.byref(answer), capacity, *wanted)
        if reflux_factor is not None:
            if not reflux_factor > 1:
                raise ValueError('vlekit.column: reflux_factor must exceed 1')
            design(np.nan, 0, (None, None, None))
            reflux = reflux_factor * answer.minimum_reflux if answer.refusal == 0 else np.nan
        design(np.nan if reflux is None else reflux, _MAX_STAGES, pointers)
    if answer.refusal != 0:
        reason = _COLUMN_REFUSALS[answer.refusal]
        if answer.refusal == 4:
            if np.isnan(answer.azeotrope):
                reason = ('no column makes pure ethanol (no azeotrope at %g kPa; ask a '
                          'distillate below 100 mol %%)' % p)
            else:
                reason += ' (%.2f mol %% at %g kPa)' % (answer.azeotrope, p)
        if answer.refusal == 14 and stages is not None:
            reason = ('this column strips its bottoms purer than any number can say (below '
                      '2e-308 mol %), where the stages cannot be counted; rate fewer stages '
                      'below the feed')
        if answer.refusal == 7:
            reason += ' %.6f (a %s pinch)' % (answer.minimum_reflux,
                                              'tangent' if answer.pinch == 1 else 'feed')
        raise ValueError('vlekit.column: ' + reason)
    result = _column_result(answer, profile)
    if with_duties:
        result.update(_duties_result(duties, feed_temperature))
    return result


def diagram(p, liquid=None, data='reference'):
    """The equilibrium curve at pressure p (kPa), as `vle diagram` shows it:
    a dict with pressure_kPa, azeotrope_mol_percent (the curve's own, nan
    where it has none) and arrays liquid_mol_percent, temperature_C (the
    bubble temperature) and vapour_mol_percent.

    liquid: the liquids (mol %, 0 to 100) to answer; by default every 10 mol %
    and the azeotrope, as vle diagram; nan outside.
    """
    name = _phase_data('diagram', data)
    if liquid is None:
        azeotrope = ctypes.c_double()
        _lib.vlekit_diagram(name, p, 0, None, None, None, ctypes.byref(azeotrope))
        liquid = [float(x) for x in range(0, 101, 10)]
        if not np.isnan(azeotrope.value):
            liquid = sorted(liquid + [azeotrope.value])
    x = np.ascontiguousarray(np.asarray(liquid, dtype=np.float64).reshape(-1))
    t = np.empty_like(x)
    y = np.empty_like(x)
    azeotrope = ctypes.c_double()
    _lib.vlekit_diagram(name, p, x.size, x.ctypes.data_as(_double_p), t.ctypes.data_as(_double_p),
                        y.ctypes.data_as(_double_p), ctypes.byref(azeotrope))
    return {'pressure_kPa': float(p), 'azeotrope_mol_percent': azeotrope.value,
            'liquid_mol_percent': x, 'temperature_C': t, 'vapour_mol_percent': y}


_BASES = {'mol': (0, 'mol_percent', 'kJ_mol'), 'mass': (1, 'mass_percent', 'kJ_kg')}


def enthalpy_diagram(p, liquid=None, basis='mol', data='reference'):
    """The enthalpy-composition (H-x-y) diagram at pressure p (kPa), as `vle
    diagram --enthalpy` shows it: each liquid at its bubble point and the
    vapour over it at the same temperature (a tie line), with their
    enthalpies from the pure liquids at 0 degC. A dict with pressure_kPa and
    arrays liquid_<b>, temperature_C, vapour_<b>, liquid_enthalpy_<e> and
    vapour_enthalpy_<e>: <b> mol_percent and <e> kJ_mol for basis 'mol',
    mass_percent and kJ_kg for 'mass'.

    liquid: the liquids (0 to 100 on the basis) to answer; by default 0, 2, 5
    and every 10 % and the azeotrope, as vle diagram --enthalpy; nan outside,
    or where the liquid boils outside the enthalpy model's 0 to 160 degC.
    """
    name = _phase_data('enthalpy_diagram', data)
    if basis not in _BASES:
        raise ValueError(f"enthalpy_diagram: basis {basis!r}: 'mol' or 'mass'")
    scale, composition, enthalpy = _BASES[basis]
    if liquid is None:
        azeotrope = ctypes.c_double()
        _lib.vlekit_diagram(name, p, 0, None, None, None, ctypes.byref(azeotrope))
        liquid = [0.0, 2.0, 5.0] + [float(x) for x in range(10, 101, 10)]
        if not np.isnan(azeotrope.value):
            on_basis = azeotrope.value if basis == 'mol' else float(mol_to_mass(azeotrope.value))
            liquid = sorted(liquid + [on_basis])
    x = np.ascontiguousarray(np.asarray(liquid, dtype=np.float64).reshape(-1))
    t, y, h, big_h = (np.empty_like(x) for _ in range(4))
    _lib.vlekit_enthalpy_diagram(name, p, scale, x.size, x.ctypes.data_as(_double_p),
                                 t.ctypes.data_as(_double_p), y.ctypes.data_as(_double_p),
                                 h.ctypes.data_as(_double_p), big_h.ctypes.data_as(_double_p))
    return {'pressure_kPa': float(p), 'liquid_' + composition: x, 'temperature_C': t,
            'vapour_' + composition: y, 'liquid_enthalpy_' + enthalpy: h,
            'vapour_enthalpy_' + enthalpy: big_h}


# ---- US federal gauging (27 CFR Part 30) ------------------------------------

_GAUGING_METHODS = {'table': 0, 'tables': 0, 'formula': 1}
_GAUGE_UNITS = {'gal': (0, 1.0), 'L': (1, 1.0), 'mL': (1, 1e-3), 'hL': (1, 100.0),
                'lb': (2, 1.0), 'kg': (3, 1.0)}
_true_proof = _declare('vlekit_true_proof', 4, 1, leading=[ctypes.c_int])


class _GaugeAnswer(ctypes.Structure):
    _fields_ = [('problem', ctypes.c_int), ('step', ctypes.c_int), ('method', ctypes.c_int),
                ('by_weight', ctypes.c_int)] + [
        (name, ctypes.c_double) for name in (
            'true_proof', 'proof', 'gallons', 'fahrenheit', 'volume_factor', 'pounds',
            'wine_gallons_per_pound', 'proof_gallons_per_pound', 'wine_gallons', 'proof_gallons',
            'to_proof', 'water', 'reduced_pounds', 'reduced_wine_gallons', 'reduced_proof_gallons')]


class _BlendAnswer(ctypes.Structure):
    _fields_ = [('problem', ctypes.c_int), ('lot', ctypes.c_int), ('method', ctypes.c_int),
                ('proof', ctypes.c_double), ('wine_gallons', ctypes.c_double),
                ('proof_gallons', ctypes.c_double), ('pounds', ctypes.c_double)]


_lib.vlekit_gauge.restype = ctypes.c_int
_lib.vlekit_gauge.argtypes = [ctypes.c_double, ctypes.c_int] + [ctypes.c_double] * 6 + [
    ctypes.c_int, ctypes.c_double, ctypes.POINTER(_GaugeAnswer), ctypes.c_char_p, _size]
_lib.vlekit_gauge_obscured.restype = ctypes.c_int
_lib.vlekit_gauge_obscured.argtypes = [ctypes.c_double, ctypes.c_int] + [ctypes.c_double] * 6 + [
    ctypes.c_int, ctypes.c_double, ctypes.c_double, ctypes.POINTER(_GaugeAnswer), ctypes.c_char_p,
    _size]
_lib.vlekit_blend.restype = ctypes.c_int
_lib.vlekit_blend.argtypes = ([ctypes.c_double, ctypes.c_int, ctypes.c_double, ctypes.c_double] * 2
                              + [ctypes.POINTER(_BlendAnswer), ctypes.c_char_p, _size])
_GAUGING_METHOD_NAMES = ('tables', 'formula')


def true_proof(reading, fahrenheit, hydrometer_correction=0.0, thermometer_correction=0.0,
               method='table', reasons=False):
    """The true proof (at 60 degF, to the tenth) of a US hydrometer's reading
    (proof) at `fahrenheit` (degF: US hydrometers and thermometers are read in
    degF), as `vle proof`: the certificates' corrections (proof, degF) added
    first, then Table 1 read as 27 CFR 30.23 says (method 'table'; readings 0
    to 206 at 1 to 100 degF where it prints a cell) or the density formula for
    a glass hydrometer ('formula'; readings 0 to 200 at -4 to 104 degF); nan
    where there is no answer. Arrays broadcast against each other; `vle proof`
    says why a reading has none.
    """
    code = _choice('true_proof', 'method', method, _GAUGING_METHODS)
    return _call('true_proof', _true_proof, [code],
                 [reading, fahrenheit, hydrometer_correction, thermometer_correction], 1, reasons)


true_proof.__doc__ = true_proof.__doc__.rstrip() + '\n' + _REASONS_DOC


def _maybe(function, name, value):
    """A float, or nan for None."""
    return np.nan if value is None else _number(function, name, value)


def gauge(quantity, proof=None, fahrenheit=None, unit='gal', reading=None,
          reading_fahrenheit=None, hydrometer_correction=0.0, thermometer_correction=0.0,
          method='table', to_proof=None, obscuration=None):
    """Wine gallons (at 60 degF) and proof gallons of spirits, as `vle gauge`.

    `quantity` in `unit`: a volume ('gal', US gallons; 'L', 'mL', 'hL', taken
    to gallons) gauged at its temperature `fahrenheit` (degF) by Table 7 (27
    CFR 30.51; method 'formula': the density formula), or a net weight ('lb';
    'kg', taken to pounds) by Table 4 (27 CFR 30.41); `proof` the true proof.
    Instead of a proof, a hydrometer `reading` at `reading_fahrenheit` with
    the certificates' corrections gives it by Table 1, a volume's temperature
    being the reading's when `fahrenheit` is None. `to_proof`: proof the
    spirits down to it (27 CFR 30.64 by weight, Table 6 by volume).
    `obscuration`: the degrees of proof that dissolved solids hide (27 CFR
    30.31, 0 to 2.4), added to the proof or the reading's proof, which is
    then the apparent proof.

    Returns a dict with the keys of `vle gauge --format json`: by volume
    gallons, temperature_F, proof, volume_factor; by weight pounds, proof,
    wine_gallons_per_pound, proof_gallons_per_pound; then wine_gallons and
    proof_gallons (with to_proof: spirits_wine_gallons,
    spirits_proof_gallons, to_proof, water_gal or water_lb and
    reduced_pounds, and the result's wine_gallons and proof_gallons);
    reading and reading_temperature_F with a reading, apparent_proof and
    obscuration with an obscuration; method ('tables' or
    'formula'). Raises ValueError with the reason `vle gauge` gives ("a
    weight of -5 lb: a quantity of spirits cannot be negative", "Table 7 has
    no factor for 20 proof at 30 degF: ..."), TypeError for an array where
    one number goes (one gauge per call).
    """
    code, factor = _choice('gauge', 'unit', unit, _GAUGE_UNITS)
    if proof is None and reading is None:
        raise ValueError('vlekit.gauge: give the proof or a hydrometer reading')
    if proof is not None and reading is not None:
        raise ValueError('vlekit.gauge: give the proof or a reading, not both')
    if reading is not None and reading_fahrenheit is None:
        raise ValueError('vlekit.gauge: a reading needs reading_fahrenheit, its temperature')
    answer = _GaugeAnswer()
    reason = ctypes.create_string_buffer(_REASON_SIZE)
    hidden = 0.0 if obscuration is None else _number('gauge', 'obscuration', obscuration)
    _lib.vlekit_gauge_obscured(
        _number('gauge', 'quantity', quantity) * factor, code, _maybe('gauge', 'proof', proof),
        _maybe('gauge', 'fahrenheit', fahrenheit), _maybe('gauge', 'reading', reading),
        _maybe('gauge', 'reading_fahrenheit', reading_fahrenheit),
        _number('gauge', 'hydrometer_correction', hydrometer_correction),
        _number('gauge', 'thermometer_correction', thermometer_correction),
        _choice('gauge', 'method', method, _GAUGING_METHODS), _maybe('gauge', 'to_proof', to_proof),
        hidden, ctypes.byref(answer), reason, _REASON_SIZE)
    if answer.problem != 0:
        raise ValueError('vlekit.gauge: ' + reason.value.decode('utf-8', 'replace'))
    result = {}
    if reading is not None:
        result.update(reading=float(reading), reading_temperature_F=float(reading_fahrenheit))
    if obscuration is not None:
        # Both taken to the tenth, as the true proof is their sum.
        result.update(apparent_proof=round(answer.proof - round(hidden, 1), 1),
                      obscuration=round(hidden, 1))
    if answer.by_weight:
        result.update(pounds=answer.pounds, proof=answer.proof,
                      wine_gallons_per_pound=answer.wine_gallons_per_pound,
                      proof_gallons_per_pound=answer.proof_gallons_per_pound)
    else:
        result.update(gallons=answer.gallons, temperature_F=answer.fahrenheit, proof=answer.proof,
                      volume_factor=answer.volume_factor)
    if to_proof is None:
        result.update(wine_gallons=answer.wine_gallons, proof_gallons=answer.proof_gallons)
    else:
        result.update(spirits_wine_gallons=answer.wine_gallons,
                      spirits_proof_gallons=answer.proof_gallons, to_proof=answer.to_proof)
        if answer.by_weight:
            result.update(water_lb=answer.water, reduced_pounds=answer.reduced_pounds)
        else:
            result['water_gal'] = answer.water
        result.update(wine_gallons=answer.reduced_wine_gallons,
                      proof_gallons=answer.reduced_proof_gallons)
    result['method'] = _GAUGING_METHOD_NAMES[answer.method]
    return result


def _lot(name, lot):
    """(quantity, unit, proof) or (quantity, unit, proof, fahrenheit) as the
    library takes a lot."""
    try:
        quantity, unit, proof, *rest = lot
    except (TypeError, ValueError):
        raise ValueError('vlekit.blend: %s must be (quantity, unit, proof) or (quantity, unit, '
                         'proof, fahrenheit), not %r' % (name, lot)) from None
    if len(rest) > 1:
        raise ValueError('vlekit.blend: %s has more than four values: %r' % (name, lot))
    code, factor = _choice('blend', 'the unit of ' + name, unit, _GAUGE_UNITS)
    fahrenheit = _number('blend', 'the temperature of ' + name, rest[0]) if rest else 60.0
    return [_number('blend', 'the quantity of ' + name, quantity) * factor, code,
            _number('blend', 'the proof of ' + name, proof), fahrenheit]


def blend(first, second):
    """Two lots of spirits mixed, as `vle blend`: each (quantity, unit, proof)
    or (quantity, unit, proof, fahrenheit), the unit as gauge() takes it, a
    volume at 60 degF unless its temperature (degF) is given. Both by volume:
    Table 7 then Table 6's volumes of alcohol and water; a lot by weight:
    Table 4 for both; a volume Table 7 has no cell for: the density formula.

    Returns a dict with the keys of `vle blend --format json`: proof,
    wine_gallons (at 60 degF), proof_gallons, pounds (by weight; nan
    otherwise) and method ('tables' or 'formula'). Raises ValueError with the
    reason `vle blend` gives ("the first lot: a proof of 210 is above 200
    proof, ethanol alone").
    """
    answer = _BlendAnswer()
    reason = ctypes.create_string_buffer(_REASON_SIZE)
    _lib.vlekit_blend(*_lot('the first lot', first), *_lot('the second lot', second),
                      ctypes.byref(answer), reason, _REASON_SIZE)
    if answer.problem != 0:
        raise ValueError('vlekit.blend: ' + reason.value.decode('utf-8', 'replace'))
    return {'proof': answer.proof, 'wine_gallons': answer.wine_gallons,
            'proof_gallons': answer.proof_gallons, 'pounds': answer.pounds,
            'method': _GAUGING_METHOD_NAMES[answer.method]}
