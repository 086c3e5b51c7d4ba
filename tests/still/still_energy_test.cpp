#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enthalpy_model.hpp"
#include "equilibrium_curve.hpp"
#include "mixture_amount.hpp"
#include "phase_data.hpp"
#include "phase_enthalpies.hpp"
#include "still_run.hpp"

namespace {

const PhaseData& data_named(const char* name) { return *find_phase_data(name); }

// A run, released when it goes out of scope.
struct HeldRun {
    StillRun run;
    explicit HeldRun(StillRun made) : run(made) {}
    HeldRun(const HeldRun&) = delete;
    HeldRun& operator=(const HeldRun&) = delete;
    ~HeldRun() { still_release(run); }
    operator const StillRun&() const { return run; }
    StillStatus status() const { return run.status; }
};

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

}  // namespace
