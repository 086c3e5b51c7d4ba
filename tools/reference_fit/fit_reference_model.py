#!/usr/bin/python3
"""Fits the activity model of the reference data set to the measurements.

The model: NRTL activity coefficients with temperature-dependent
interactions, tau_12 = a_12 + b_12 / T and tau_21 = a_21 + b_21 / T (1 =
ethanol, 2 = water, T in K), alpha fixed at 0.3; an ideal vapour; the pure
components' saturation pressures from facts/saturation_pressure_facts.hpp
(IAPWS water, Wagner ethanol), read from that header so that there is one
copy of their constants.

The measurements (data/reference/, each file naming its source) are
weighted by their quality: each residual is divided by the uncertainty
below, so a point counts by how well it was measured, not by how many
points its source has.

    fit_reference_model.py DATA_DIR FACTS_HEADER OUTPUT

writes the fitted parameters as a C++ include file (OUTPUT ending in .inc)
or the residuals of the fit, set by set, as a Markdown table (OUTPUT ending
in .md). Needs Debian's python3-scipy.
"""

import math
import re
import sys
from pathlib import Path

import numpy
from scipy.optimize import brentq, least_squares

ALPHA = 0.3
KELVIN_AT_CELSIUS_ZERO = 273.15

# Standard uncertainties used as weights: temperature (K), vapour mole
# fraction, relative total pressure. Kamihama et al. state about 0.1 K and
# 0.002-0.005 in composition; Voutsas et al. are precise in temperature;
# Pemberton and Mash's total pressures are precise to about 0.1 %, their
# vapour is not stated to be measured; the handbook's table and Kirschbaum's
# vacuum isobar are older; Beebe et al. scatter by about 1 K.
SOURCES = [
    # file, kind, label, sigma_T (K) or sigma_lnP, sigma_y
    ("kamihama2012_101.3kPa.tsv", "isobar_k", "Kamihama et al. 2012, 101.3 kPa", 0.05, 0.004),
    ("handbook_101.325kPa.tsv", "isobar_c", "handbook table, 101.325 kPa", 0.2, 0.01),
    ("beebe1942_50.66kPa.tsv", "isobar_c", "Beebe et al. 1942, 50.66 kPa", 1.0, 0.02),
    ("kirschbaum1939_33.33kPa.tsv", "isobar_k", "Kirschbaum and Gerstner 1939, 33.33 kPa", 0.3, 0.01),
    ("beebe1942_25.33kPa.tsv", "isobar_c", "Beebe et al. 1942, 25.33 kPa", 1.0, 0.02),
    ("voutsas2011_19.71kPa.tsv", "isobar_v", "Voutsas et al. 2011, 19.71 kPa", 0.05, None),
    ("voutsas2011_13.15kPa.tsv", "isobar_v", "Voutsas et al. 2011, 13.15 kPa", 0.05, None),
    ("beebe1942_12.67kPa.tsv", "isobar_c", "Beebe et al. 1942, 12.67 kPa", 1.0, 0.02),
    ("pembertonmash1978_303.15K.tsv", "isotherm", "Pemberton and Mash 1978, 303.15 K", 0.002, 0.02),
]
MMHG_KPA = 0.133322387415


def read_facts(header):
    text = Path(header).read_text()

    def numbers(name):
        body = re.search(name + r"\{(.*?)\};", text, re.S).group(1)
        body = re.sub(r"//[^\n]*", "", body)
        return [float(v) for v in re.findall(r"-?\d+\.?\d*(?:[eE]-?\d+)?", body)]

    w = numbers("water_saturation")
    e = numbers("ethanol_saturation")
    return {"water": (w[0], w[1], w[2:8]), "ethanol": (e[0], e[1], e[2:6])}


FACTS = None


def p_water(t):
    tc, pc, a = FACTS["water"]
    tau = 1.0 - t / tc
    s = (a[0] * tau + a[1] * tau ** 1.5 + a[2] * tau ** 3 + a[3] * tau ** 3.5
         + a[4] * tau ** 4 + a[5] * tau ** 7.5)
    return pc * math.exp(tc / t * s)


def p_ethanol(t):
    tc, pc, a = FACTS["ethanol"]
    tau = 1.0 - t / tc
    s = a[0] * tau + a[1] * tau ** 1.5 + a[2] * tau ** 2.5 + a[3] * tau ** 5
    return pc * math.exp(tc / t * s)


def gammas(params, x1, t):
    a12, b12, a21, b21 = params
    x2 = 1.0 - x1
    t12 = a12 + b12 / t
    t21 = a21 + b21 / t
    g12 = math.exp(-ALPHA * t12)
    g21 = math.exp(-ALPHA * t21)
    d1 = x1 + x2 * g21
    d2 = x2 + x1 * g12
    ln1 = x2 * x2 * (t21 * (g21 / d1) ** 2 + t12 * g12 / d2 ** 2)
    ln2 = x1 * x1 * (t12 * (g12 / d2) ** 2 + t21 * g21 / d1 ** 2)
    return math.exp(ln1), math.exp(ln2)


def bubble_pressure(params, x1, t):
    g1, g2 = gammas(params, x1, t)
    p1 = x1 * g1 * p_ethanol(t)
    p2 = (1.0 - x1) * g2 * p_water(t)
    return p1 + p2, p1 / (p1 + p2)


def bubble_temperature(params, x1, p):
    t = brentq(lambda t: math.log(bubble_pressure(params, x1, t)[0] / p), 250.0, 420.0,
               xtol=1e-12)
    return t, bubble_pressure(params, x1, t)[1]


def read_table(path):
    rows = []
    header = None
    for line in Path(path).read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if header is None:
            header = fields
            continue
        rows.append(dict(zip(header, fields)))
    return rows


def number(text):
    return None if text in ("NA", "") else float(text)


def measurements(data_dir):
    """(label, kind, sigma_t, sigma_y, points); a point is (P kPa, T K, x, y or None)."""
    sets = []
    for name, kind, label, sigma_t, sigma_y in SOURCES:
        rows = read_table(Path(data_dir) / name)
        points = []
        for r in rows:
            if kind == "isobar_k":
                points.append((float(r["p_kPa"]), float(r["T_K"]), float(r["x1"]), float(r["y1"])))
            elif kind == "isobar_c":
                pressure = 101.325 if name.startswith("handbook") else \
                    float(re.search(r"P = (\d+) mmHg", Path(data_dir, name).read_text()).group(1)) * MMHG_KPA
                x = number(r.get("x1", r.get("x")))
                y = number(r.get("y1", r.get("y")))
                points.append((pressure, float(r["T_C"]) + KELVIN_AT_CELSIUS_ZERO, x, y))
            elif kind == "isobar_v":
                pressure = float(re.search(r"_(\d+\.\d+)kPa", name).group(1))
                points.append((pressure, float(r["T_K"]), float(r["x"]), None))
            else:
                points.append((float(r["P_kPa"]), 303.15, float(r["x"]), float(r["y"])))
        sets.append((label, kind, sigma_t, sigma_y, points))
    return sets


def residuals(params, sets):
    out = []
    for label, kind, sigma_t, sigma_y, points in sets:
        for p, t, x, y in points:
            if kind == "isotherm":
                pb, yb = bubble_pressure(params, x, t)
                out.append(math.log(pb / p) / sigma_t)
            else:
                tb, yb = bubble_temperature(params, x, p)
                out.append((tb - t) / sigma_t)
            if y is not None and sigma_y is not None:
                out.append((yb - y) / sigma_y)
    return numpy.array(out)


# The azeotrope's composition at one atmosphere, which the points near it fix
# only weakly (there y - x is small against the vapour's uncertainty): where
# the handbook's table puts it (x = 0.8943 at 101.325 kPa) and where
# Kamihama et al.'s x - y changes sign (x = 0.8946 at 101.3 kPa, linear
# between their points at 0.869 and 0.901), each to 0.002.
AZEOTROPES = [(101.325, 0.8943), (101.3, 0.8946)]
SIGMA_AZEOTROPE = 0.002


def azeotrope(params, p):
    x = brentq(lambda x: bubble_temperature(params, x, p)[1] - x, 0.7, 0.999, xtol=1e-13)
    return x, bubble_temperature(params, x, p)[0]


def fitted_residuals(params, sets):
    extra = [(azeotrope(params, p)[0] - x) / SIGMA_AZEOTROPE for p, x in AZEOTROPES]
    return numpy.concatenate([residuals(params, sets), extra])


def fit(sets):
    # Start from a published NRTL set regressed at one atmosphere (the
    # "a + b/T" set of docs/reference-model.md).
    start = [-0.8009, 246.18, 3.4578, -586.0809]
    result = least_squares(fitted_residuals, start, args=(sets,), x_scale=[1.0, 300.0, 1.0, 300.0],
                           xtol=1e-14, ftol=1e-14, gtol=1e-14, max_nfev=2000)
    # Six significant digits: the printed parameters are the model's.
    return [float(f"{v:.6g}") for v in result.x]


def residual_table(params, sets):
    lines = ["| measurements | points | mean \\|ΔT\\| (K) | max \\|ΔT\\| (K) | mean ΔT (K) "
             "| mean \\|Δy\\| (mol %) | max \\|Δy\\| (mol %) | mean \\|ΔP\\| (%) |",
             "|---|---|---|---|---|---|---|---|"]
    for label, kind, _, _, points in sets:
        dts, dys, dps = [], [], []
        for p, t, x, y in points:
            if kind == "isotherm":
                pb, yb = bubble_pressure(params, x, t)
                dps.append(100.0 * (pb - p) / p)
            else:
                tb, yb = bubble_temperature(params, x, p)
                dts.append(tb - t)
            if y is not None:
                dys.append(100.0 * (yb - y))

        def mean_abs(v):
            return f"{sum(abs(d) for d in v) / len(v):.3f}" if v else "–"

        def max_abs(v):
            return f"{max(abs(d) for d in v):.3f}" if v else "–"

        mean_dt = f"{sum(dts) / len(dts):+.3f}" if dts else "–"
        lines.append(f"| {label} | {len(points)} | {mean_abs(dts)} | {max_abs(dts)} | {mean_dt} "
                     f"| {mean_abs(dys)} | {max_abs(dys)} | {mean_abs(dps)} |")
    return "\n".join(lines) + "\n"


def azeotrope_table(params):
    lines = ["The azeotrope (model; measured at one atmosphere: x = 0.8943 to 0.8946):\n",
             "| pressure (kPa) | temperature (°C) | ethanol (mol %) |", "|---|---|---|"]
    for p in (101.325, 50.66, 33.33, 19.71, 13.15):
        x, t = azeotrope(params, p)
        lines.append(f"| {p} | {t - KELVIN_AT_CELSIUS_ZERO:.3f} | {100 * x:.2f} |")
    return "\n".join(lines) + "\n"


EXPLANATION = """\
`--data reference` (vle, the library, Python and the processes) answers from the kit's own
model of boiling ethanol-water, built from the measurements in data/reference/:

- **Pure components.** Water: the IAPWS saturation-pressure equation (Wagner and Pruss 1993),
  373.124 K at 101.325 kPa. Ethanol: the Wagner 2.5, 5 equation of Poling, Prausnitz and
  O'Connell (5th ed.), 351.44 K at 101.325 kPa, valid from 159 K to the critical point. Both in
  facts/saturation_pressure_facts.hpp with their sources and ranges.
- **The liquid.** NRTL activity coefficients with tau_ij = a_ij + b_ij / T and alpha fixed at
  0.3, the usual choice for this system: with alpha free the fit drifts to alpha near 0.07,
  gains 0.02 K on the vacuum isobars and loses 0.05 K on Kamihama et al.'s (tried while
  choosing; Wilson and UNIQUAC were not tried).
- **The vapour** is ideal: y_i P = x_i gamma_i p_i. This neglects the second virial
  coefficients (fugacity coefficients of 0.96 to 0.99 at one atmosphere, nearer one in vacuum),
  which largely cancel between the saturated pure vapour and the mixture; the fitted activity
  coefficients take up the rest. It keeps pure water and pure ethanol boiling exactly where
  their equations say.
- **The fit** (tools/reference_fit/fit_reference_model.py, Debian's python3-scipy) minimises
  the sum of squares of residuals each divided by the measurement's uncertainty: the bubble
  temperature at the measured liquid and pressure (Kamihama et al. and Voutsas et al. 0.05 K;
  the handbook 0.2 K; Kirschbaum and Gerstner 0.3 K; Beebe et al. 1 K, their scatter), the
  vapour (0.004 for Kamihama et al., 0.01 the handbook and Kirschbaum, 0.02 Beebe et al.), the
  total pressure of Pemberton and Mash's isotherm (0.2 %; their vapour to 0.02, not stated to be
  measured) and the azeotrope's composition at one atmosphere (0.002). A point counts by how
  well it was measured, not by how many points its source has.

"""


def main(argv):
    global FACTS
    if len(argv) != 4 or not argv[3].endswith((".inc", ".md")):
        sys.exit(__doc__)
    data_dir, header, output = argv[1:]
    FACTS = read_facts(header)
    sets = measurements(data_dir)
    params = fit(sets)
    a12, b12, a21, b21 = params
    if output.endswith(".inc"):
        Path(output).write_text(
            "// Written by tools/reference_fit/fit_reference_model.py (build target\n"
            "// regenerate-data); do not edit. The NRTL parameters of the reference data\n"
            "// set, fitted to the measurements of data/reference/ (residuals in\n"
            "// docs/reference-fit.md). 1 = ethanol, 2 = water;\n"
            "// tau_12 = a_12 + b_12 / T, tau_21 = a_21 + b_21 / T, T in K.\n"
            f"inline constexpr NrtlParameters fitted_nrtl{{{a12!r}, {b12!r}, {a21!r}, {b21!r}, {ALPHA!r}}};\n")
    else:
        Path(output).write_text(
            "<!-- Written by tools/reference_fit/fit_reference_model.py; do not edit. -->\n"
            "# The reference data set: its model and its fit\n\n"
            + EXPLANATION +
            "## The fitted parameters\n\n"
            f"NRTL, alpha = {ALPHA}: a_12 = {a12}, b_12 = {b12} K, a_21 = {a21}, b_21 = {b21} K "
            "(1 = ethanol, 2 = water).\n\n"
            "## Residuals per set of measurements\n\n"
            "Model minus measurement at each measured liquid: the bubble temperature at the "
            "measured pressure (ΔT) and its vapour (Δy); for the isotherm, the bubble pressure "
            "at the measured temperature (ΔP) and its vapour.\n\n"
            + residual_table(params, sets) + "\n" + azeotrope_table(params))


if __name__ == "__main__":
    main(sys.argv)
