#!/usr/bin/python3
"""Fits the activity model of the reference data set to the measurements.

The model: NRTL activity coefficients with temperature-dependent
interactions, tau_ij = a_ij + b_ij / T + e_ij ln T (1 = ethanol, 2 = water,
T in K), alpha fixed at 0.3; an ideal vapour; the pure components'
saturation pressures from facts/saturation_pressure_facts.hpp (IAPWS water,
Wagner ethanol), read from that header so that there is one copy of their
constants.

The measurements: phase equilibrium (data/reference/, each file naming its
source) and the excess enthalpy (Larkin's correlation, from
facts/excess_enthalpy_facts.hpp), which fixes how the activity coefficients
change with temperature. Each residual is divided by the uncertainty below,
so a point counts by how well it was measured, not by how many points its
source has.

    fit_reference_model.py DATA_DIR FACTS_DIR OUTPUT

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
# No set's temperature weighs tighter than this (K): laboratories agree on
# the water-rich side of the isobars to 0.2-0.5 K only, whatever each states.
SIGMA_T_FLOOR = 0.1
MMHG_KPA = 0.133322387415

# The excess enthalpy: Larkin's correlation at these temperatures and
# liquids (its range up to 90 degC, the still's; not below x = 0.05, where it
# is uncertain), each value to 10 J/mol + 2 % (it is a smoothed correlation
# of flow-calorimetric measurements).
EXCESS_TEMPERATURES = [298.15, 308.15, 323.15, 338.15, 348.15, 363.15]
EXCESS_LIQUIDS = [round(0.05 * i, 2) for i in range(1, 20)]
SIGMA_EXCESS = (10.0, 0.02)


def constant_numbers(text, name):
    body = re.search(name + r"(?:\[\])?\s*=?\s*\{(.*?)\};", text, re.S).group(1)
    body = re.sub(r"//[^\n]*", "", body)
    return [float(v) for v in re.findall(r"-?\d+\.?\d*(?:[eE][-+]?\d+)?", body)]


def read_facts(facts_dir):
    saturation = Path(facts_dir, "saturation_pressure_facts.hpp").read_text()
    w = constant_numbers(saturation, "water_saturation")
    e = constant_numbers(saturation, "ethanol_saturation")
    excess = constant_numbers(Path(facts_dir, "excess_enthalpy_facts.hpp").read_text(),
                              "larkin_excess_enthalpy")
    gas = re.search(r"molar_gas_constant = ([0-9.]+);",
                    Path(facts_dir, "physical_constants.hpp").read_text()).group(1)
    return {"water": (w[0], w[1], w[2:8]), "ethanol": (e[0], e[1], e[2:6]),
            "larkin": [excess[k:k + 4] for k in range(0, len(excess), 4)],
            "R": float(gas)}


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


def larkin(x, t):
    return x * (1.0 - x) * sum((b + c * t + d * t * t) * x ** m for m, b, c, d in FACTS["larkin"])


def taus(params, t):
    """tau_12, tau_21 and their derivatives with respect to 1/T (K)."""
    a12, b12, e12, a21, b21, e21 = params
    return (a12 + b12 / t + e12 * math.log(t), a21 + b21 / t + e21 * math.log(t),
            b12 - e12 * t, b21 - e21 * t)


def nrtl_terms(params, x1, t):
    """tau_12, tau_21, their 1/T slopes, G_12, G_21 and the denominators
    d1 = x1 + x2 G21, d2 = x2 + x1 G12."""
    t12, t21, dt12, dt21 = taus(params, t)
    x2 = 1.0 - x1
    g12 = math.exp(-ALPHA * t12)
    g21 = math.exp(-ALPHA * t21)
    return t12, t21, dt12, dt21, g12, g21, x1 + x2 * g21, x2 + x1 * g12


def gammas(params, x1, t):
    t12, t21, _, _, g12, g21, d1, d2 = nrtl_terms(params, x1, t)
    x2 = 1.0 - x1
    ln1 = x2 * x2 * (t21 * (g21 / d1) ** 2 + t12 * g12 / d2 ** 2)
    ln2 = x1 * x1 * (t12 * (g12 / d2) ** 2 + t21 * g21 / d1 ** 2)
    return math.exp(ln1), math.exp(ln2)


def excess_enthalpy(params, x1, t):
    """H^E = R d(G^E/RT)/d(1/T), J/mol (Gibbs-Helmholtz)."""
    t12, t21, dt12, dt21, g12, g21, d1, d2 = nrtl_terms(params, x1, t)
    x2 = 1.0 - x1
    return FACTS["R"] * x1 * x2 * (dt21 * g21 / d1 * (1.0 - ALPHA * t21 * x1 / d1)
                                   + dt12 * g12 / d2 * (1.0 - ALPHA * t12 * x2 / d2))


def bubble_pressure(params, x1, t):
    g1, g2 = gammas(params, x1, t)
    p1 = x1 * g1 * p_ethanol(t)
    p2 = (1.0 - x1) * g2 * p_water(t)
    return p1 + p2, p1 / (p1 + p2)


def bubble_temperature(params, x1, p):
    t = brentq(lambda t: math.log(bubble_pressure(params, x1, t)[0] / p), 250.0, 480.0,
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
        if kind != "isotherm":
            sigma_t = max(sigma_t, SIGMA_T_FLOOR)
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


def excess_residuals(params):
    absolute, relative = SIGMA_EXCESS
    out = []
    for t in EXCESS_TEMPERATURES:
        for x in EXCESS_LIQUIDS:
            measured = larkin(x, t)
            out.append((excess_enthalpy(params, x, t) - measured)
                       / (absolute + relative * abs(measured)))
    return numpy.array(out)


# The azeotrope's composition at one atmosphere, which the points near it fix
# only weakly (there y - x is small against the vapour's uncertainty): where
# the handbook's table puts it (x = 0.8943 at 101.325 kPa) and where
# Kamihama et al.'s x - y changes sign (x = 0.8946 at 101.3 kPa, linear
# between their points at 0.869 and 0.901), each to 0.002.
AZEOTROPES = [(101.325, 0.8943), (101.3, 0.8946)]
SIGMA_AZEOTROPE = 0.002


def azeotrope(params, p):
    """(x, T) of the azeotrope at p, or None where there is none."""
    def excess(x):
        return bubble_temperature(params, x, p)[1] - x
    if excess(0.999999) < 0.0:
        x = brentq(excess, 0.5, 0.999999, xtol=1e-13)
        return x, bubble_temperature(params, x, p)[0]
    return None


def azeotrope_lowest_pressure(params):
    """Where the azeotrope reaches pure ethanol: gamma_2 at infinite dilution
    of water times p_water equals p_ethanol."""
    def ethanol_end(t):
        _, g2 = gammas(params, 1.0, t)
        return math.log(p_ethanol(t) / (g2 * p_water(t)))
    t = brentq(ethanol_end, 220.0, 420.0, xtol=1e-12)
    return p_ethanol(t)


def fitted_residuals(params, sets):
    extra = [(azeotrope(params, p)[0] - x) / SIGMA_AZEOTROPE for p, x in AZEOTROPES]
    return numpy.concatenate([residuals(params, sets), extra, excess_residuals(params)])


def fit(sets):
    # Start from the fit to phase equilibrium alone with tau = a + b/T (e = 0).
    start = [-1.03358, 322.144, 0.0, 3.9713, -751.742, 0.0]
    result = least_squares(fitted_residuals, start, args=(sets,),
                           x_scale=[1.0, 300.0, 0.1, 1.0, 300.0, 0.1],
                           xtol=1e-14, ftol=1e-14, gtol=1e-14, max_nfev=3000)
    # Six significant digits: the printed parameters are the model's.
    return [float(f"{v:.6g}") for v in result.x]


def residual_table(params, sets):
    lines = ["| measurements | points | weight | mean \\|ΔT\\| (K) | max \\|ΔT\\| (K) | mean ΔT (K) "
             "| mean \\|Δy\\| (mol %) | max \\|Δy\\| (mol %) | mean \\|ΔP\\| (%) |",
             "|---|---|---|---|---|---|---|---|---|"]
    for label, kind, sigma_t, sigma_y, points in sets:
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

        weight = (f"{100 * sigma_t:g} % in P" if kind == "isotherm" else f"{sigma_t:g} K") + \
            (f", {100 * sigma_y:g} mol % in y" if sigma_y is not None else "")
        mean_dt = f"{sum(dts) / len(dts):+.3f}" if dts else "–"
        lines.append(f"| {label} | {len(points)} | {weight} | {mean_abs(dts)} | {max_abs(dts)} "
                     f"| {mean_dt} | {mean_abs(dys)} | {max_abs(dys)} | {mean_abs(dps)} |")
    return "\n".join(lines) + "\n"


EXCESS_TABLE_LIQUIDS = [0.05, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9]


def excess_table(params):
    lines = ["| T (K) | | " + " | ".join(f"{x:g}" for x in EXCESS_TABLE_LIQUIDS) + " |",
             "|---|---|" + "---|" * len(EXCESS_TABLE_LIQUIDS)]
    for t in (298.15, 323.15, 348.15, 363.15):
        lines.append(f"| {t} | model | " + " | ".join(
            f"{excess_enthalpy(params, x, t):.0f}" for x in EXCESS_TABLE_LIQUIDS) + " |")
        lines.append("| | Larkin | " + " | ".join(
            f"{larkin(x, t):.0f}" for x in EXCESS_TABLE_LIQUIDS) + " |")
    return "\n".join(lines) + "\n"


AZEOTROPE_PRESSURES = [1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 101.325, 200.0, 300.0, 500.0]


def azeotrope_table(params):
    lines = ["| pressure (kPa) | temperature (°C) | ethanol (mol %) |", "|---|---|---|"]
    for p in AZEOTROPE_PRESSURES:
        found = azeotrope(params, p)
        if found is None:
            lines.append(f"| {p:g} | none | none |")
        else:
            x, t = found
            lines.append(f"| {p:g} | {t - KELVIN_AT_CELSIUS_ZERO:.3f} | {100 * x:.2f} |")
    return "\n".join(lines) + "\n"


EXPLANATION = """\
`--data reference`, the default of vle, the library, Python and the page, answers from the
kit's own model of boiling ethanol-water, built from the measurements in data/reference/ and
the measured heat of mixing:

- **Pure components.** Water: the IAPWS saturation-pressure equation (Wagner and Pruss 1993),
  373.124 K at 101.325 kPa. Ethanol: the Wagner 2.5, 5 equation of Poling, Prausnitz and
  O'Connell (5th ed.), 351.44 K at 101.325 kPa, valid from 159 K to the critical point. Both in
  facts/saturation_pressure_facts.hpp with their sources and ranges.
- **The liquid.** NRTL activity coefficients with tau_ij = a_ij + b_ij / T + e_ij ln T and
  alpha fixed at 0.3. The temperature dependence is what the excess enthalpy needs: by
  Gibbs-Helmholtz, H^E = R d(G^E/RT)/d(1/T), and with tau = a + b/T alone (the first fit,
  to phase equilibrium only) H^E came out half as exothermic as measured at 25 °C and of the
  wrong sign at 80-100 °C. The e ln T term lets the interactions' temperature slope itself
  change with temperature, which is what a heat of mixing that turns from exothermic to
  endothermic between 25 and 90 °C requires. A further f T term, or alpha fitted, gained
  nothing the measurements can tell apart (tried while choosing: with f T every residual moved
  by less than 0.002 K and 10 J/mol; alpha free went to 0.13 and cost Kamihama et al.'s
  isobar 0.03 K).
- **The vapour** is ideal: y_i P = x_i gamma_i p_i. This neglects the second virial
  coefficients (fugacity coefficients of 0.96 to 0.99 at one atmosphere, nearer one in vacuum),
  which largely cancel between the saturated pure vapour and the mixture; the fitted activity
  coefficients take up the rest. It keeps pure water and pure ethanol boiling exactly where
  their equations say. Above one atmosphere the neglect grows with the pressure: B P / RT, the
  vapour's departure from ideal, is about −2 % for water and −3 to −4 % for ethanol at
  101 kPa, and rises about in proportion to the pressure (less the fall of |B| with the higher
  boiling temperature), so near −6 to −9 % at 500 kPa; as the two largely cancel in the
  K-values, expect the model's temperatures there to be a few tenths of a kelvin, its
  vapours some tenths of a mol %, less certain than at one atmosphere.
- **The fit** (tools/reference_fit/fit_reference_model.py, Debian's python3-scipy) minimises
  the sum of squares of residuals each divided by the measurement's uncertainty (the weights
  in the table below): the bubble temperature at the measured liquid and pressure, no set
  tighter than 0.1 K (laboratories agree on the water-rich side to 0.2-0.5 K only: a modern
  isobar at one atmosphere lies 0.3-0.5 K above Kamihama et al.'s at x near 0.1); the vapour;
  the total pressure of Pemberton and Mash's isotherm; the azeotrope's composition at one
  atmosphere (0.002); and Larkin's excess enthalpy (facts/excess_enthalpy_facts.hpp) at 25,
  35, 50, 65, 75 and 90 °C and x = 0.05 to 0.95, each to 10 J/mol + 2 %. A point counts by
  how well it was measured, not by how many points its source has.
- **What the fit cannot do.** On the water-rich side at 25-75 °C the model's H^E stays less
  exothermic than Larkin's correlation (about −240 against −430 J/mol at x = 0.1, 50 °C),
  however heavily H^E is weighted (tried down to 5 J/mol + 1 %: every H^E below moved by
  less than 10 J/mol). There the phase-equilibrium sets, measured from 30 to 100 °C, fix
  how ln gamma of dilute ethanol changes with temperature, which is its partial molar excess
  enthalpy at infinite dilution (Gibbs-Helmholtz again), and an NRTL that follows them gives
  the value below; the correlation's own limit, −22.7 kJ/mol at 25 °C, extrapolates its
  smoothing below its lowest liquids and is about twice the calorimetric enthalpy of solution
  of ethanol in water usually quoted (about −10 kJ/mol, not verified here).
"""


def main(argv):
    global FACTS
    if len(argv) != 4 or not argv[3].endswith((".inc", ".md")):
        sys.exit(__doc__)
    data_dir, facts_dir, output = argv[1:]
    FACTS = read_facts(facts_dir)
    sets = measurements(data_dir)
    params = fit(sets)
    a12, b12, e12, a21, b21, e21 = params
    if output.endswith(".inc"):
        Path(output).write_text(
            "// Written by tools/reference_fit/fit_reference_model.py (build target\n"
            "// regenerate-data); do not edit. The NRTL parameters of the reference data\n"
            "// set, fitted to the measurements of data/reference/ and the excess enthalpy\n"
            "// (residuals in docs/reference-fit.md). 1 = ethanol, 2 = water;\n"
            "// tau_ij = a_ij + b_ij / T + e_ij ln T, T in K.\n"
            f"inline constexpr NrtlParameters fitted_nrtl{{{a12!r}, {b12!r}, {e12!r}, "
            f"{a21!r}, {b21!r}, {e21!r}, {ALPHA!r}}};\n")
    else:
        t298 = 298.15
        _, _, dt12, dt21 = taus(params, t298)
        t12, t21, _, _ = taus(params, t298)
        # Partial molar excess enthalpy of ethanol at infinite dilution:
        # R d ln gamma_1(x=0) / d(1/T), ln gamma_1(0) = tau_21 + tau_12 G12.
        g12 = math.exp(-ALPHA * t12)
        dilute = FACTS["R"] * (dt21 + dt12 * g12 * (1.0 - ALPHA * t12))
        lowest = azeotrope_lowest_pressure(params)
        Path(output).write_text(
            "<!-- Written by tools/reference_fit/fit_reference_model.py; do not edit. -->\n"
            "# The reference data set: its model and its fit\n\n"
            + EXPLANATION +
            "## The fitted parameters\n\n"
            f"NRTL, alpha = {ALPHA}: a_12 = {a12}, b_12 = {b12} K, e_12 = {e12}, "
            f"a_21 = {a21}, b_21 = {b21} K, e_21 = {e21} (1 = ethanol, 2 = water).\n\n"
            "## Residuals per set of measurements\n\n"
            "Model minus measurement at each measured liquid: the bubble temperature at the "
            "measured pressure (ΔT) and its vapour (Δy); for the isotherm, the bubble pressure "
            "at the measured temperature (ΔP) and its vapour.\n\n"
            + residual_table(params, sets) + "\n"
            "## The excess enthalpy against Larkin's correlation\n\n"
            "H^E in J/mol at the ethanol mole fractions of the header; the model's from "
            "Gibbs-Helmholtz on its fitted tau(T). The partial molar excess enthalpy of ethanol "
            f"at infinite dilution is {dilute / 1000:.1f} kJ/mol at 298.15 K in the model.\n\n"
            + excess_table(params) + "\n"
            "## The azeotrope against pressure\n\n"
            "Measured at one atmosphere: x = 0.8943 to 0.8946. The model has an azeotrope "
            f"down to {lowest:.2f} kPa, where it reaches pure ethanol; below, none.\n\n"
            + azeotrope_table(params))


if __name__ == "__main__":
    main(sys.argv)
