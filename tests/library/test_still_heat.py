"""vlekit.still with power: the still's heat balance closed on every row from
the rows' own states, summed here. At each row the heat put in, power x time,
must be the pot's heat (W h_L(x_W, T_W) less the charge's at its boil, the
module's liquid_enthalpy), the heat that left with the distillate (the sum
over the rows of e dD, e from vapour_enthalpy and liquid_enthalpy: a pot
still's vapour at the pot's temperature; a column's top vapour at its dew
point, R + 1 of it, less R of reflux at its bubble point; by the trapezoid
rule on the rows and on every second row, Richardson's extrapolation of the
two) and the heat lost, to 1e-9 of the heat put in. And the distillers'
rules of thumb against the model. Run by pytest with the module on
PYTHONPATH."""
import re

import numpy as np
import pytest

import vlekit

COLUMNS = {name: i for i, name in enumerate(vlekit.STILL_POWER_COLUMNS)}


def column(rows, name):
    return rows[:, COLUMNS[name]]


def leaving_heat(rows, stages, reflux, pressure, data):
    """What leaves the still with each mole of distillate, J/mol."""
    top = column(rows, 'distillate_mol_percent')
    if stages == 0 or reflux == 0.0:
        return 1e3 * vlekit.vapour_enthalpy(top, column(rows, 'pot_temperature_C'), data=data)[0]
    vapour = 1e3 * vlekit.vapour_enthalpy(top, column(rows, 'head_temperature_C'), data=data)[0]
    boiling = vlekit.bubble(top, pressure, data=data)[0]
    liquid = 1e3 * vlekit.liquid_enthalpy(top, boiling, data=data)[0]
    return (reflux + 1.0) * vapour - reflux * liquid


CASES = [
    # data, charge mol, strength mol %, stages, reflux, until, power kW, loss kW
    ('reference', 1300.0, 3.3, 0, 0.0, 'distillate=40abv', 3.0, 0.5),
    ('reference', 1300.0, 3.3, 4, 3.0, 'distillate=60abv', 3.0, 0.0),
    ('reference', 900.0, 11.3, 2, 1.5, 'time=45min', 2.0, 0.25),
    ('fine', 1300.0, 3.3, 0, 0.0, 'pot=2abv', 3.0, 0.0),
]


@pytest.mark.parametrize('case', CASES)
def test_the_balance_closes_on_every_row(case):
    data, charge, strength, stages, reflux, until, power, loss = case
    pressure = 101.325
    run = vlekit.still(charge, strength, charge_unit='mol', strength_unit='mol%', stages=stages,
                       reflux=reflux, until=until, step=0.005, data=data, power=power,
                       heat_loss=loss)
    # The rows a whole step apart, an even number of steps (the end, a
    # partial step, left out).
    rows = run['rows'][:-1]
    rows = rows[:1 + 2 * ((len(rows) - 1) // 2)]
    assert len(rows) > 100
    collected = column(rows, 'collected_mol')
    h_pot = 1e3 * vlekit.liquid_enthalpy(column(rows, 'pot_mol_percent'),
                                         column(rows, 'pot_temperature_C'), data=data)[0]
    pot_heat = (charge - collected) * h_pot - charge * h_pot[0]
    e = leaving_heat(rows, stages, reflux, pressure, data)

    def summed(stride):
        d, f = collected[::stride], e[::stride]
        return np.concatenate(([0.0], np.cumsum(0.5 * (f[1:] + f[:-1]) * np.diff(d))))

    left = (4.0 * summed(1)[::2] - summed(2)) / 3.0
    seconds = 60.0 * column(rows, 'time_min')[::2]
    put_in = 1e3 * power * seconds
    lost = 1e3 * loss * seconds
    balance = pot_heat[::2] + left + lost
    worst = np.max(np.abs(put_in[1:] - balance[1:]) / put_in[1:])
    assert worst <= 1e-9, worst


def test_the_goal_figures_beside_the_rules_of_thumb():
    """25 L of a 10 % vol wash from 20 degC on 3 kW, no losses: the heat-up
    within 2 % of the charge's mass x 4.18 kJ/(kg K) x (boil - 20 K), and the
    first distillate's rate 4 to 9 % below what mass-weighted latent heats
    (846 kJ/kg ethanol, 2257 kJ/kg water at their boiling points) give."""
    run = vlekit.still(25.0, 10.0, power=3.0, jars=1.0, step=0.01)
    first, second = run['rows'][0], run['rows'][1]
    kilograms = 24.618
    boil = first[COLUMNS['pot_temperature_C']]
    rule = kilograms * 4.18 * (boil - 20.0) / 3.0 / 60.0
    assert abs(run['heat_up_min'] / rule - 1.0) < 0.02
    mass = float(vlekit.mol_to_mass(first[COLUMNS['distillate_mol_percent']])) / 100.0
    rule_kg_per_h = 3.0 / (mass * 846.0 + (1.0 - mass) * 2257.0) * 3600.0
    density = second[COLUMNS['collected_kg']] / second[COLUMNS['collected_L']]
    model_kg_per_h = first[COLUMNS['distillate_L_per_h']] * density
    assert 1.04 < rule_kg_per_h / model_kg_per_h < 1.09
    # The jars' minutes add up to the run; the element's kWh are its power
    # over the heat-up and the run.
    assert abs(run['jars'][:, 3].sum() - run['run_min']) < 1e-9
    assert abs(run['energy_kWh'] - 3.0 * (run['heat_up_min'] + run['run_min']) / 60.0) < 1e-12


def test_rows_gain_the_heat_and_lose_nothing():
    plain = vlekit.still(25.0, 10.0, stages=4, reflux=3.0, jars=1.0)
    heated = vlekit.still(25.0, 10.0, stages=4, reflux=3.0, jars=1.0, power=3.0)
    assert plain['rows'].shape[1] == 12 and heated['rows'].shape[1] == 17
    assert heated['jars'].shape[1] == 5
    assert np.array_equal(plain['rows'], heated['rows'][:, :12])
    assert np.array_equal(plain['jars'], heated['jars'][:, :3])
    assert set(('heat_up_min', 'run_min', 'energy_kWh', 'coolant_L')) <= set(heated)
    assert 'run_min' not in plain
    assert np.all(column(heated['rows'], 'reflux_condenser_kW') > 0.0)
    pot = vlekit.still(25.0, 10.0, power=3.0)
    assert np.all(column(pot['rows'], 'reflux_condenser_kW') == 0.0)
    assert np.array_equal(vlekit.still(25.0, 10.0, power=3.0, until='time=1.5h')['end'],
                          vlekit.still(25.0, 10.0, power=3.0, until=('time', 90.0))['end'])


@pytest.mark.parametrize('arguments, says', [
    (dict(heat_loss=0.5), 'heat_loss, charge_temperature, distillate_temperature and coolant_rise '
                          'go with power'),
    (dict(until='time=60min'), 'until time: a run ends by time only when its power is given'),
    (dict(power=3.0, heat_loss=3.0), 'a power of 3 kW with a heat loss of 3 kW: the element must '
                                     'give more than the still loses'),
    (dict(power=3.0, distillate_temperature=90.0), 'a distillate cooled to 90 °C would be boiling'),
    (dict(power=3.0, coolant_rise=0.0), 'a cooling water rise of 0 K: more than 0 and at most 80 K'),
    (dict(power=3.0, until='time=1000min'), 'until time=1000min: the run never lasts that long'),
])
def test_mistakes_are_named(arguments, says):
    with pytest.raises(ValueError, match=re.escape(says)):
        vlekit.still(25.0, 10.0, **arguments)
