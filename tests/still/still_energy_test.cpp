#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enthalpy_model.hpp"
#include "equilibrium_curve.hpp"
#include "mixture_amount.hpp"
#include "phase_data.hpp"
#include "phase_enthalpies.hpp"
#include "held_run.hpp"
#include "still_run.hpp"

namespace {

const PhaseData& data_named(const char* name) { return *find_phase_data(name); }

StillHeat heat_of(double power, double loss = 0.0, double charge = 20.0, double distillate = 20.0,
                  double rise = 10.0) {
    StillHeat heat;
    heat.asked = true;
    heat.power = power;
    heat.heat_loss = loss;
    heat.charge_temperature = charge;
    heat.distillate_temperature = distillate;
    heat.coolant_rise = rise;
    return heat;
}

HeldRun heated_run(const char* data, double litres, double strength, StillUntil until,
                   const StillHeat& heat, int stages = 0, double reflux = 0.0,
                   double pressure = 101.325) {
    StillSetup setup{&data_named(data), pressure, stages, reflux};
    setup.heat = heat;
    const double x = mole_percent_of_volume_percent(strength);
    return HeldRun(still_run(setup, {mixture_mol_of_litres(litres, x), x}, until));
}

// What leaves the still with each mole of distillate of `top` mol %, J/mol,
// written out here from the enthalpy functions: a pot still's vapour at the
// pot's temperature; a column's top vapour at its dew point, (R + 1) of it,
// less R of saturated reflux.
double leaving_heat(const StillRun& run, double pot, double top) {
    const EquilibriumCurve& curve = run.curve;
    if (run.setup.stages == 0 || run.setup.reflux == 0.0)
        return vapour_enthalpy_of(top, bubble_on(curve, pot).temperature);
    const double r = run.setup.reflux;
    const double vapour = vapour_enthalpy_of(top, dew_on(curve, top).temperature);
    const double reflux = liquid_enthalpy_of(*curve.data, top, bubble_on(curve, top).temperature);
    return (r + 1.0) * vapour - r * reflux;
}

// The run and its heat integrated here by the classical Runge–Kutta method
// in u = ln(pot mol %), from the charge down to each pot of `pots`
// (falling): ln(W0/W) and E = ∫ e dD, with d ln(W0/W)/du = −x/(x_D − x) and
// dE/du = −e W x/(x_D − x). The tops are the run's (still_top_over_pot);
// the integration and the enthalpies are this test's own.
struct Integrated {
    double pot_mol;
    double heat;  // J
};

std::vector<Integrated> integrate_heat(const StillRun& run, const std::vector<double>& pots,
                                       int steps_per_unit) {
    const double w0 = run.charge.mol;
    const auto derivative = [&](double u, double lnw, double& dlnw, double& de) {
        const double x = std::exp(u);
        const double top = still_top_over_pot(run, x);
        const double f = x / (top - x);
        dlnw = -f;
        de = -leaving_heat(run, x, top) * w0 * std::exp(-lnw) * f;
    };
    std::vector<Integrated> found;
    double u = std::log(run.start), lnw = 0.0, e = 0.0;
    for (const double pot : pots) {
        const double target = std::log(pot);
        const int steps = static_cast<int>(std::ceil((u - target) * steps_per_unit)) + 1;
        const double h = (target - u) / steps;
        for (int i = 0; i < steps; ++i) {
            double k1w, k1e, k2w, k2e, k3w, k3e, k4w, k4e;
            derivative(u, lnw, k1w, k1e);
            derivative(u + 0.5 * h, lnw + 0.5 * h * k1w, k2w, k2e);
            derivative(u + 0.5 * h, lnw + 0.5 * h * k2w, k3w, k3e);
            derivative(u + h, lnw + h * k3w, k4w, k4e);
            lnw += h / 6.0 * (k1w + 2.0 * k2w + 2.0 * k3w + k4w);
            e += h / 6.0 * (k1e + 2.0 * k2e + 2.0 * k3e + k4e);
            u += h;
        }
        u = target;
        found.push_back({w0 * std::exp(-lnw), e});
    }
    return found;
}

// The still's heat balance at every row, closed against the integration
// above: power × time = the pot's heat + the heat leaving with the
// distillate + the loss × time, to 1e-9 of the heat put in.
void expect_balance_closes(const StillRun& run, double step, int steps_per_unit, double tolerance) {
    const long count = still_row_count(run, step);
    std::vector<StillRow> rows;
    std::vector<double> pots;
    for (long i = 1; i < count; ++i) {
        rows.push_back(still_row(run, step, i));
        pots.push_back(rows.back().pot_mole_percent);
    }
    const std::vector<Integrated> integrated = integrate_heat(run, pots, steps_per_unit);
    const StillHeat& heat = run.setup.heat;
    const StillRow start = still_start_row(run);
    const double w0 = run.charge.mol;
    const double start_heat = w0 * liquid_enthalpy_of(*run.setup.data, start.pot_mole_percent,
                                                      start.pot_temperature);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StillRow& row = rows[i];
        SCOPED_TRACE(testing::Message() << "row at " << row.collected_litres << " L");
        EXPECT_NEAR(w0 - row.collected_mol, integrated[i].pot_mol, 1e-9 * w0);
        const double seconds = row.time_minutes * 60.0;
        const double put_in = heat.power * 1000.0 * seconds;
        const double pot_heat =
            integrated[i].pot_mol *
                liquid_enthalpy_of(*run.setup.data, row.pot_mole_percent, row.pot_temperature) -
            start_heat;
        const double lost = heat.heat_loss * 1000.0 * seconds;
        EXPECT_NEAR(put_in, pot_heat + integrated[i].heat + lost, tolerance * put_in);
    }
}

TEST(StillHeat, BalanceClosesOnEveryRowOfAPotStill) {
    const HeldRun run = heated_run("reference", 25.0, 10.0, {StillLimit::distillate_strength, 1.0},
                                   heat_of(3.0, 0.5));
    ASSERT_EQ(run.status(), StillStatus::ran);
    expect_balance_closes(run, 0.5, 2000, 1e-10);
}

TEST(StillHeat, BalanceClosesOnEveryRowUnderAColumn) {
    const HeldRun run = heated_run("reference", 25.0, 10.0, {StillLimit::distillate_strength, 40.0},
                                   heat_of(3.0), 4, 3.0);
    ASSERT_EQ(run.status(), StillStatus::ran);
    expect_balance_closes(run, 0.1, 400, 1e-10);
}

TEST(StillHeat, BalanceOnTheFineGrid) {
    const HeldRun run = heated_run("fine", 25.0, 10.0, {StillLimit::distillate_strength, 1.0},
                                   heat_of(3.0));
    ASSERT_EQ(run.status(), StillStatus::ran);
    expect_balance_closes(run, 0.5, 4000, 1e-10);
}

// Water alone (a trace of ethanol) against the IAPWS release's own table
// (its Table 1, and h′ at 298.15 K from IAPWS-95): at 101.325 kPa water
// boils at 373.1243 K with h′ = 419.054 kJ/kg and h″ = 2675.72 kJ/kg; at
// 298.15 K h′ = 104.828 kJ/kg. 10 L at 20 °C are 9.982 kg (998.2 kg/m³,
// the alcoholometric tables' water). From 25 °C on 3 kW:
//   heat-up     9.982 kg × (419.054 − 104.828) kJ/kg / 3 kW = 1045.5 s = 17.43 min;
//   rate        3 kW / (2675.72 − 419.054) kJ/kg = 1.329393 g/s = 4.785816 kg/h,
//               4.794446 L/h at 20 °C;
//   condenser   1.32939 g/s × (2675.72 − 104.828) kJ/kg = 3.41770 kW, the
//               distillate cooled to 25 °C.
TEST(StillHeat, WaterAloneAsTheSteamTablesSay) {
    const HeldRun run = heated_run("reference", 10.0, volume_percent_of_mole_percent(1e-9),
                                   {StillLimit::collected_volume, 5.0}, heat_of(3.0, 0.0, 25.0, 25.0));
    ASSERT_EQ(run.status(), StillStatus::ran);
    const double kilograms = 9.982;
    const double latent = 2675.72 - 419.054;  // kJ/kg
    const StillHeatTotals totals = still_heat_totals(run);
    EXPECT_NEAR(totals.heat_up_minutes, kilograms * (419.054 - 104.828) / 3.0 / 60.0, 2e-3);
    const double kilograms_per_second = 3.0 / latent;
    for (const double litres : {0.0, 2.5, 5.0}) {
        const StillRow row = still_row_at_collected(run, litres);
        EXPECT_NEAR(row.distillate_litres_per_hour, kilograms_per_second * 3600.0 / 0.9982, 5e-4);
        EXPECT_NEAR(row.condenser_kw, kilograms_per_second * (2675.72 - 104.828), 2e-4);
        EXPECT_EQ(row.reflux_condenser_kw, 0.0);
        // 5 L of water boiled off take 5 × 0.9982 kg / rate.
        EXPECT_NEAR(row.time_minutes, litres * 0.9982 / kilograms_per_second / 60.0, 2e-3);
    }
    // The cooling water: the condenser's heat over water's enthalpy from 15
    // to 25 °C (IAPWS-95 h′: 62.98 and 104.83 kJ/kg, 41.85 kJ/kg), in litres
    // at 20 °C.
    const double per_minute = kilograms_per_second * (2675.72 - 104.828) * 60.0 / 41.85 / 0.9982;
    EXPECT_NEAR(still_end_row(run).coolant_litres_per_minute, per_minute, 2e-3);
    EXPECT_NEAR(totals.coolant_litres, per_minute * totals.run_minutes, 0.1);
}

// The distillate's rate is the run's own time differentiated: the moles
// collected between two rows over the time between them, at the middle
// (central differences, against the row's rate in mol/s).
TEST(StillHeat, RateIsTheTimeDifferentiated) {
    for (const int stages : {0, 4}) {
        SCOPED_TRACE(testing::Message() << stages << " stages");
        const HeldRun run = heated_run("reference", 25.0, 10.0,
                                       {StillLimit::distillate_strength, 40.0}, heat_of(3.0, 0.3),
                                       stages, stages > 0 ? 3.0 : 0.0);
        ASSERT_EQ(run.status(), StillStatus::ran);
        const double end = still_end_row(run).collected_litres;
        for (const double share : {0.1, 0.5, 0.9}) {
            const double litres = share * end, h = 1e-3;
            const StillRow at = still_row_at_collected(run, litres);
            const StillRow before = still_row_at_collected(run, litres - h);
            const StillRow after = still_row_at_collected(run, litres + h);
            const double mol_per_second = (after.collected_mol - before.collected_mol) /
                                          ((after.time_minutes - before.time_minutes) * 60.0);
            const double litres_per_mol = mixture_litres(1.0, at.distillate_mole_percent);
            EXPECT_NEAR(at.distillate_litres_per_hour / 3600.0 / litres_per_mol / mol_per_second,
                        1.0, 1e-6);
        }
    }
}

// A run ended by time ends at that time; its jars' minutes add up to it; the
// element's energy is its power over the heat-up and the run.
TEST(StillHeat, TimeJarsAndEnergyAddUp) {
    const StillHeat heat = heat_of(2.5, 0.25);
    const HeldRun by_time = heated_run("reference", 25.0, 10.0, {StillLimit::run_time, 60.0}, heat);
    ASSERT_EQ(by_time.status(), StillStatus::ran);
    const StillRow end = still_end_row(by_time);
    EXPECT_NEAR(end.time_minutes, 60.0, 1e-9);
    const StillHeatTotals totals = still_heat_totals(by_time);
    EXPECT_NEAR(totals.run_minutes, 60.0, 1e-9);
    EXPECT_NEAR(totals.energy_kwh, 2.5 * (totals.heat_up_minutes + 60.0) / 60.0, 1e-12);
    // The same moment by the volume collected.
    const HeldRun by_volume = heated_run("reference", 25.0, 10.0,
                                         {StillLimit::collected_volume, end.collected_litres}, heat);
    EXPECT_NEAR(still_end_row(by_volume).time_minutes, 60.0, 1e-9);
    std::vector<StillJar> jars(100);
    jars.resize(static_cast<std::size_t>(still_jars(by_time, 0.5, jars.data(), 100)));
    double minutes = 0.0;
    for (const StillJar& jar : jars) minutes += jar.minutes;
    EXPECT_NEAR(minutes, 60.0, 1e-9);
    EXPECT_NEAR(jars.back().time_minutes, 60.0, 1e-9);
    // Under a column the pot's ethanol is gone long before it is dry, and
    // water alone boils over: a run that never lasts so long says how long
    // the whole charge takes, and one to nine tenths of that ends in the
    // water, as long as it was asked to.
    const HeldRun too_long =
        heated_run("reference", 25.0, 10.0, {StillLimit::run_time, 1e4}, heat, 4, 3.0);
    ASSERT_EQ(too_long.status(), StillStatus::limit_never_met);
    const double dry = too_long.run.limit_reached;
    const HeldRun into_water =
        heated_run("reference", 25.0, 10.0, {StillLimit::run_time, 0.9 * dry}, heat, 4, 3.0);
    ASSERT_EQ(into_water.status(), StillStatus::ran);
    const StillRow wet = still_end_row(into_water);
    EXPECT_EQ(wet.pot_mole_percent, 0.0);
    EXPECT_NEAR(wet.time_minutes, 0.9 * dry, 1e-9 * dry);
    // Boiling water alone at reflux 3, on 2.25 kW net: (R + 1) of its latent
    // heat per mole collected, 40.654 kJ/mol at 99.97 °C (the IAPWS table).
    EXPECT_NEAR(wet.distillate_litres_per_hour,
                2.25 / (4.0 * 40.654) * 3600.0 * 18.015268e-3 / 0.9982, 1e-4);
}

// The cooling water of a run is the rows' flow summed over it: the
// trapezoid rule on 400 rows a hundredth of a litre apart and on every
// second one, Richardson's extrapolation of the two.
TEST(StillHeat, CoolingWaterIsTheFlowSummed) {
    for (const int stages : {0, 4}) {
        SCOPED_TRACE(testing::Message() << stages << " stages");
        const HeldRun run = heated_run("reference", 25.0, 10.0, {StillLimit::collected_volume, 4.0},
                                       heat_of(3.0), stages, stages > 0 ? 3.0 : 0.0);
        ASSERT_EQ(run.status(), StillStatus::ran);
        ASSERT_EQ(still_row_count(run, 0.01), 401);
        std::vector<double> times, flows;
        for (long i = 0; i < 401; ++i) {
            const StillRow row = still_row(run, 0.01, i);
            times.push_back(row.time_minutes);
            flows.push_back(row.coolant_litres_per_minute);
        }
        const auto trapezoid = [&](std::size_t stride) {
            double sum = 0.0;
            for (std::size_t i = 0; i + stride < times.size(); i += stride)
                sum += 0.5 * (flows[i] + flows[i + stride]) * (times[i + stride] - times[i]);
            return sum;
        };
        const double summed = (4.0 * trapezoid(1) - trapezoid(2)) / 3.0;
        EXPECT_NEAR(still_heat_totals(run).coolant_litres / summed, 1.0, 1e-8);
    }
}

// The heat-up of a 10 % vol wash against what distillers reckon with and the
// energy data notes' bounds: the water's heat capacity, 4.18 kJ/(kg K), over
// the charge's mass from 20 °C to its boil, within 2 %; and above the heat
// of an ideal mixture (no excess enthalpy: 7.26 MJ from 20 to 92.41 °C in
// the notes) by at most Larkin's measured excess heat capacity's 8 %.
TEST(StillHeat, HeatUpAsDistillersReckon) {
    const HeldRun run = heated_run("reference", 25.0, 10.0, {StillLimit::distillate_strength, 40.0},
                                   heat_of(3.0));
    ASSERT_EQ(run.status(), StillStatus::ran);
    const double minutes = still_heat_totals(run).heat_up_minutes;
    const double boil = still_start_row(run).pot_temperature;
    const double kilograms = mixture_kilograms(run.run.charge.mol, run.run.charge.ethanol);
    EXPECT_NEAR(kilograms, 24.618, 1e-3);
    const double rule = kilograms * 4.18 * (boil - 20.0) / 3.0 / 60.0;
    EXPECT_NEAR(minutes / rule, 1.0, 0.02);
    const double x = run.run.charge.ethanol / 100.0;
    const double ideal = run.run.charge.mol *
                         (ideal_liquid_enthalpy(x, boil + 273.15) - ideal_liquid_enthalpy(x, 293.15)) /
                         3000.0 / 60.0;
    EXPECT_NEAR(ideal * 3.0 * 60.0 / 1e3, 7.26 * (boil - 20.0) / (92.41 - 20.0), 0.05);
    EXPECT_GT(minutes, ideal);
    EXPECT_LT(minutes, 1.08 * ideal);
    // A heat loss takes its share of the power, in the heat-up as in the run.
    const HeldRun lossy = heated_run("reference", 25.0, 10.0, {StillLimit::distillate_strength, 40.0},
                                     heat_of(3.0, 0.5));
    EXPECT_NEAR(still_heat_totals(lossy).heat_up_minutes, minutes * 3.0 / 2.5, 1e-9);
    EXPECT_NEAR(still_end_row(lossy).time_minutes, still_end_row(run).time_minutes * 3.0 / 2.5, 1e-9);
}

TEST(StillHeat, RefusesWhatCannotBeHeated) {
    const StillUntil until{StillLimit::distillate_strength, 40.0};
    const auto status = [&](const StillHeat& heat) {
        return heated_run("reference", 25.0, 10.0, until, heat).status();
    };
    EXPECT_EQ(status(heat_of(0.0)), StillStatus::power_out_of_range);
    EXPECT_EQ(status(heat_of(0.5, 0.5)), StillStatus::power_out_of_range);
    EXPECT_EQ(status(heat_of(std::nan(""))), StillStatus::power_out_of_range);
    EXPECT_EQ(status(heat_of(3.0, -0.1)), StillStatus::heat_loss_out_of_range);
    EXPECT_EQ(status(heat_of(3.0, 0.0, -1.0)), StillStatus::charge_temperature_out_of_range);
    const HeldRun boiling = heated_run("reference", 25.0, 10.0, until, heat_of(3.0, 0.0, 95.0));
    EXPECT_EQ(boiling.status(), StillStatus::charge_temperature_out_of_range);
    EXPECT_NEAR(boiling.run.limit_reached, 92.616840, 1e-6);
    EXPECT_EQ(status(heat_of(3.0, 0.0, 92.6)), StillStatus::ran);
    // The first distillate, 25.84 mol %, boils at 82.4 °C.
    EXPECT_EQ(status(heat_of(3.0, 0.0, 20.0, 85.0)), StillStatus::distillate_temperature_out_of_range);
    EXPECT_EQ(status(heat_of(3.0, 0.0, 20.0, 80.0)), StillStatus::ran);
    EXPECT_EQ(status(heat_of(3.0, 0.0, 20.0, 20.0, 0.0)), StillStatus::coolant_rise_out_of_range);
    EXPECT_EQ(status(heat_of(3.0, 0.0, 20.0, 20.0, 81.0)), StillStatus::coolant_rise_out_of_range);
    // A run by time needs the heat; without heat the rows have none.
    StillSetup setup{&data_named("reference"), 101.325, 0, 0.0};
    const double x = mole_percent_of_volume_percent(10.0);
    const HeldRun cold(still_run(setup, {mixture_mol_of_litres(25.0, x), x}, {StillLimit::run_time, 60.0}));
    EXPECT_EQ(cold.status(), StillStatus::time_without_power);
    const HeldRun plain(still_run(setup, {mixture_mol_of_litres(25.0, x), x}, until));
    EXPECT_TRUE(std::isnan(still_end_row(plain).time_minutes));
    EXPECT_TRUE(std::isnan(still_heat_totals(plain).run_minutes));
}

}  // namespace
