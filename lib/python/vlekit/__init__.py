"""vlekit: ethanol-water equilibrium, boiling points and compositions.

Every answer of the vlekit calculators, computed by libvlekit with the very
numbers the programs print (before they are written with six decimals).
Units are those of the programs: temperatures in degrees Celsius, pressures
in kPa, compositions in percent of ethanol (mole percent for liquid and
vapour, unless named otherwise; strengths by volume in % vol at 20 degC).

Each function takes numbers or numpy arrays (broadcast against each other)
and returns numbers or arrays of float64; an answer that does not exist, or
an input outside its range, gives nan. The whole array is computed by one
call into the library.

    >>> import vlekit
    >>> vlekit.boiling(101.325)        # water, ethanol (degC)
    (100.45100402832031, 78.30294799804688)
"""
import ctypes
import os

import numpy as np

from . import _location

__all__ = ['equilibrium', 'bubble', 'dew', 'boiling', 'azeotrope', 'mol_to_mass', 'mass_to_mol',
           'mass_to_vol', 'vol_to_mass', 'alcoholometer', 'dilute',
           'boiling_liquids', 'phase_data_sets', 'version', 'data_sets', 'library_path']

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


def _call(function, leading, inputs, outputs):
    """Runs the array form of a function over the inputs broadcast against
    each other; returns `outputs` results, floats for scalar inputs and
    arrays of the broadcast shape otherwise."""
    scalar = all(np.ndim(x) == 0 for x in inputs)
    arrays = np.broadcast_arrays(*[np.asarray(x, dtype=np.float64) for x in inputs])
    shape = arrays[0].shape
    flat = [np.ascontiguousarray(a).reshape(-1) for a in arrays]
    n = flat[0].size
    results = [np.empty(n, dtype=np.float64) for _ in range(outputs)]
    pointers = [a.ctypes.data_as(_double_p) for a in flat + results]
    function(*leading, n, *pointers, None)
    if scalar:
        values = tuple(float(r[0]) for r in results)
    else:
        values = tuple(r.reshape(shape) for r in results)
    return values if outputs > 1 else values[0]


_equilibrium = _declare('vlekit_equilibrium', 2, 2, leading=[ctypes.c_int])
_bubble = _declare('vlekit_bubble', 2, 2)
_dew = _declare('vlekit_dew', 2, 2)
_boiling = _declare('vlekit_boiling', 1, 2)
_azeotrope = _declare('vlekit_azeotrope', 1, 2)
_mol_to_mass = _declare('vlekit_mol_to_mass', 1, 1)
_mass_to_mol = _declare('vlekit_mass_to_mol', 1, 1)
_mass_to_vol = _declare('vlekit_mass_to_vol', 1, 1)
_vol_to_mass = _declare('vlekit_vol_to_mass', 1, 1)
_alcoholometer = _declare('vlekit_alcoholometer', 2, 1)
_dilute = _declare('vlekit_dilute', 2, 2)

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


def boiling_liquids(t, p, data='reference'):
    """Every liquid that boils at temperature t under pressure p, and its
    vapour: (liquid, vapour, ethanol_liquid, ethanol_vapour), ethanol mole
    percent. The first two are the water-rich liquid; the last two the one on
    the other side of the azeotrope where a second one boils (between the
    azeotrope's and pure ethanol's boiling points), nan otherwise.
    t: temperature, degC; p: pressure, kPa, 1 to 120; data: a name of
    phase_data_sets(); all nan where no liquid boils.
    """
    return _call(_phase_equilibrium, [_phase_data('boiling_liquids', data)], [t, p], 4)


def version():
    """The version of libvlekit, "MAJOR.MINOR.PATCH"."""
    return _lib.vlekit_version().decode()


def data_sets():
    """The compiled-in data sets: {name: identity}, the identity saying what
    the set holds and the SHA-256 of the files it was compiled from."""
    return {_lib.vlekit_data_set_name(i).decode(): _lib.vlekit_data_set_identity(i).decode()
            for i in range(_lib.vlekit_data_set_count())}


def equilibrium(t, p, data='fine'):
    """The boiling liquid at temperature t and its vapour: (liquid, vapour).

    t: temperature, degC; p: pressure, kPa, 1 to 120 (both rounded to single
    precision first, as the programs read them).
    data: 'fine' (vletab's grid, the default), 'compact' (vletab-compact),
    'liquid' (vletab-liquid), 'liquid-compact' (vletab-liquid-compact) or
    'model' (vlemodel's thermodynamic model) or 'reference' (the kit's own
    model, solved exactly; the water-rich liquid where two boil, see
    boiling_liquids).
    Returns the ethanol mole percent of the liquid and of the vapour; nan
    where no liquid boils at t under p, and a nan vapour from the
    liquid-only grids ('liquid', 'liquid-compact').
    """
    if data not in _DATA and data in _PHASE_DATA:
        return _call(_phase_equilibrium, [data.encode()], [t, p], 4)[:2]
    if data not in _DATA:
        raise ValueError('vlekit.equilibrium: data must be one of %s, not %r'
                         % (', '.join(list(_DATA) + [d for d in _PHASE_DATA if d not in _DATA]),
                            data))
    return _call(_equilibrium, [_DATA[data]], [t, p], 2)


def bubble(liquid, p, data='fine'):
    """The bubble point of a liquid: (t, vapour), the temperature in degC at
    which it boils and its vapour's ethanol mole percent, as bubblepoint.

    liquid: the liquid's ethanol mole percent, 0 to 100; p: pressure, kPa, 1
    to 120; nan outside. data: 'fine' (the default) or another name of
    phase_data_sets(), such as 'reference'.
    """
    if data != 'fine':
        return _call(_phase_bubble, [_phase_data('bubble', data)], [liquid, p], 2)
    return _call(_bubble, [], [liquid, p], 2)


def dew(vapour, p, data='fine'):
    """The dew point of a vapour: (t, liquid), the temperature in degC at
    which it starts to condense and the condensing liquid's ethanol mole
    percent, as dewpoint.

    vapour: the vapour's ethanol mole percent, 0 to 100; p: pressure, kPa, 1
    to 120; nan outside. data: 'fine' (the default) or another name of
    phase_data_sets(), such as 'reference'.
    """
    if data != 'fine':
        return _call(_phase_dew, [_phase_data('dew', data)], [vapour, p], 2)
    return _call(_dew, [], [vapour, p], 2)


def boiling(p, data='fine'):
    """Boiling points of pure water and pure ethanol: (water, ethanol), degC.

    p: pressure, kPa, 1 to 125 (as boiltab); nan outside. data: 'fine' (the
    default, boiltab's table) or another name of phase_data_sets(), such as
    'reference' (1 to 120 kPa).
    """
    if data != 'fine':
        return _call(_phase_boiling, [_phase_data('boiling', data)], [p], 2)
    return _call(_boiling, [], [p], 2)


def azeotrope(p, data='fine'):
    """The azeotrope: (t, ethanol), its boiling temperature in degC and its
    ethanol mole percent.

    p: pressure, kPa, 4 to 125 (as azeotab); nan outside. data: 'fine' (the
    default, azeotab's table) or another name of phase_data_sets(), such as
    'reference' (1 to 120 kPa; nan below the pressure where the azeotrope
    reaches pure ethanol).
    """
    if data != 'fine':
        return _call(_phase_azeotrope, [_phase_data('azeotrope', data)], [p], 2)
    return _call(_azeotrope, [], [p], 2)


def mol_to_mass(x):
    """Mass percent of ethanol of a mixture of x mole percent (0 to 100), as
    mol2mass; nan outside."""
    return _call(_mol_to_mass, [], [x], 1)


def mass_to_mol(w):
    """Mole percent of ethanol of a mixture of w mass percent (0 to 100), as
    mass2mol; nan outside."""
    return _call(_mass_to_mol, [], [w], 1)


def mass_to_vol(w):
    """Strength by volume, % vol at 20 degC, of a mixture of w mass percent of
    ethanol (0 to 100), as mass2vol; nan outside."""
    return _call(_mass_to_vol, [], [w], 1)


def vol_to_mass(v):
    """Mass percent of ethanol of a mixture of strength v, % vol at 20 degC
    (0 to 100), as vol2mass; nan outside."""
    return _call(_vol_to_mass, [], [v], 1)


def alcoholometer(reading, t):
    """The real strength, % vol at 20 degC, of a glass alcoholometer's reading
    (% vol, 0 to 100) taken at temperature t (degC, -20 to 40), as
    alcoholometer; nan outside, or where no strength from 0 to 100 % vol
    matches.
    """
    return _call(_alcoholometer, [], [reading, t], 1)


def dilute(strength, target):
    """Diluting one litre of spirit of `strength` to `target` (both % vol at
    20 degC, 0 to 100): (water, volume), the litres of water to add and the
    litres of the mixture that result, both at 20 degC, as dilute; nan
    unless 0 < target < strength.
    """
    return _call(_dilute, [], [strength, target], 2)
