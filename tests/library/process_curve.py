"""The equilibrium curve the column and the still step on, written here
independently of the library: for the reference model its own bubble and dew
points; for the fine grid the monotone cubic (PCHIP, by scipy) through the
grid's given liquids and the vapours the library answers there, its dew
point found by bisection on it."""
import functools

import numpy as np
import vlekit
from scipy.interpolate import PchipInterpolator

# The liquids (mol %) of the fine grid's columns, as the grid gives them.
FINE_NODES = np.array([0, 0.1, 0.2, 0.3, 0.4, 0.6, 0.8, 1, 2, 3, 4, 6, 8, 10, 15, 20, 25, 30, 35,
                       40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 92, 94, 96, 97, 98, 99, 99.2,
                       99.4, 99.6, 99.7, 99.8, 99.9, 100], dtype=np.float64)


@functools.lru_cache(maxsize=64)
def _fine_curve(pressure):
    _, vapours = vlekit.bubble(FINE_NODES, pressure, data='fine')
    return PchipInterpolator(FINE_NODES, vapours)


def vapour(liquid, pressure, data):
    """The vapour over liquids (mol %), as the processes see it."""
    if data == 'fine':
        return _fine_curve(pressure)(np.asarray(liquid, dtype=np.float64))
    return vlekit.bubble(liquid, pressure, data=data)[1]


def liquid(vapours, pressure, data):
    """The liquid under vapours (mol %): the inverse of `vapour`, for the
    fine grid by bisection on the interpolant (a scalar for a scalar)."""
    if data != 'fine':
        return vlekit.dew(vapours, pressure, data=data)[1]
    curve = _fine_curve(pressure)
    target = np.asarray(vapours, dtype=np.float64)
    low, high = np.zeros_like(target), np.full_like(target, 100.0)
    for _ in range(64):
        middle = 0.5 * (low + high)
        below = curve(middle) < target
        low = np.where(below, middle, low)
        high = np.where(below, high, middle)
    found = 0.5 * (low + high)
    return float(found) if found.ndim == 0 else found


def dew_temperature(vapours, pressure, data):
    """The dew temperature of vapours: the bubble temperature of the liquid
    under them."""
    if data != 'fine':
        return vlekit.dew(vapours, pressure, data=data)[0]
    return vlekit.bubble(liquid(vapours, pressure, data), pressure, data=data)[0]
