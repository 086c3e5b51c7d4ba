#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "mixture_amount.hpp"
#include "equilibrium_curve.hpp"
#include "phase_data.hpp"
#include "stage_stepping.hpp"
#include "held_run.hpp"
#include "still_run.hpp"

namespace {

const PhaseData& fine() { return *find_phase_data("fine"); }

// The curve a run on the fine grid steps on, at a pressure.
EquilibriumCurve fine_curve(double pressure) { return equilibrium_curve(fine(), pressure); }

// ∫ f over [a, b]: the trapezoid rule on n and 2n intervals, Richardson's
// extrapolation of the two.
double trapezoid_richardson(const std::function<double(double)>& f, double a, double b, int n) {
    const auto trapezoid = [&](int intervals) {
        const double h = (b - a) / intervals;
        double sum = 0.5 * (f(a) + f(b));
        for (int i = 1; i < intervals; ++i) sum += f(a + i * h);
        return sum * h;
    };
    const double coarse = trapezoid(n);
    const double fine_sum = trapezoid(2 * n);
    return (4.0 * fine_sum - coarse) / 3.0;
}

// The liquid on a plate of Murphree vapour efficiency E whose vapour leaves
// at `vapour`, by bisection: the liquid x whose vapour from below,
// line(x), brought E of the way to the vapour over x gives `vapour`.
double murphree_liquid(const EquilibriumCurve& curve, double vapour, double reflux, double top,
                       double efficiency) {
    const auto line = [&](double x) { return reflux / (reflux + 1.0) * x + top / (reflux + 1.0); };
    double low = 0.0, high = 100.0;
    for (int i = 0; i < 200; ++i) {
        const double x = 0.5 * (low + high);
        const double made = line(x) + efficiency * (vapour_over(curve, x) - line(x));
        (made < vapour ? low : high) = x;
    }
    return 0.5 * (low + high);
}

// A top composition by plain bisection: the top whose N stages (plates of
// Murphree efficiency E) and the pot (an equilibrium stage), stepped down
// the operating line, on the curve's dew points for an equilibrium stage,
// give the pot's liquid (the other direction from the run's own).
double top_by_bisection(double pot, int stages, double reflux, double pressure,
                        double efficiency = 1.0) {
    const EquilibriumCurve curve = fine_curve(pressure);
    const auto pot_under = [&](double top) {
        double vapour = top, liquid = top;
        for (int stage = 0; stage <= stages; ++stage) {
            liquid = stage < stages && efficiency < 1.0
                         ? murphree_liquid(curve, vapour, reflux, top, efficiency)
                         : liquid_under(curve, vapour);
            vapour = reflux / (reflux + 1.0) * liquid + top / (reflux + 1.0);
        }
        return liquid;
    };
    double low = pot, high = 89.0;
    for (int i = 0; i < 100; ++i) {
        const double middle = 0.5 * (low + high);
        (pot_under(middle) < pot ? low : high) = middle;
    }
    return 0.5 * (low + high);
}

TEST(MixtureAmount, LitresFollowTheAlcoholometricTables) {
    // One litre of 40 % vol at 20 °C weighs 948.05 g (the tables' density,
    // 948.05 kg/m³), 33.30 % of it ethanol.
    const double x = mole_percent_of_volume_percent(40.0);
    const double mol = mixture_mol_of_litres(1.0, x);
    EXPECT_NEAR(mixture_kilograms(mol, x), 0.94805, 2e-5);
    EXPECT_NEAR(volume_percent_of_mole_percent(x), 40.0, 1e-9);
    EXPECT_NEAR(mixture_litres(mol, x), 1.0, 1e-12);
    // Its ethanol: 0.4 L at 20 °C.
    EXPECT_NEAR(ethanol_litres(mol, x), 0.4, 1e-9);
    // Water: 1 L is 998.2 g, 55.41 mol.
    EXPECT_NEAR(mixture_mol_of_litres(1.0, 0.0), 998.2 / 18.01528, 0.01);
}

HeldRun pot_still_run(double litres, double strength, StillUntil until, double pressure = 101.325,
                  int stages = 0, double reflux = 0.0, double efficiency = 1.0) {
    const double x = mole_percent_of_volume_percent(strength);
    return HeldRun(still_run({&fine(), pressure, stages, reflux, efficiency},
                             {mixture_mol_of_litres(litres, x), x}, until));
}

std::vector<StillJar> jars_of(const StillRun& run, double litres) {
    std::vector<StillJar> jars(10002);
    jars.resize(static_cast<std::size_t>(still_jars(run, litres, jars.data(), 10002)));
    return jars;
}

// The pot still and a column, each to a pot strength, against the trapezoid
// rule with Richardson's extrapolation over the same bubble and dew points.
TEST(StillRun, MatchesAnIndependentIntegration) {
    struct Case {
        double strength;
        double pot_end;  // % vol
        double pressure;
        int stages;
        double reflux;
        double efficiency;
    };
    for (const Case c : {Case{10.0, 1.0, 101.325, 0, 0.0, 1.0}, Case{30.0, 5.0, 101.325, 0, 0.0, 1.0},
                         Case{10.0, 2.0, 50.0, 0, 0.0, 1.0}, Case{10.0, 3.0, 101.325, 4, 3.0, 1.0},
                         Case{30.0, 10.0, 101.325, 2, 1.0, 1.0},
                         Case{10.0, 3.0, 101.325, 4, 3.0, 0.6},
                         Case{10.0, 3.0, 101.325, 8, 4.0, 1.0}}) {
        SCOPED_TRACE(testing::Message() << c.strength << " % vol, " << c.stages << " stages at E "
                                        << c.efficiency);
        const HeldRun run = pot_still_run(25.0, c.strength, {StillLimit::pot_strength, c.pot_end},
                                           c.pressure, c.stages, c.reflux, c.efficiency);
        ASSERT_EQ(run.status(), StillStatus::ran);
        const double x0 = mole_percent_of_volume_percent(c.strength);
        const double x1 = mole_percent_of_volume_percent(c.pot_end);
        const double w0 = mixture_mol_of_litres(25.0, x0);
        const int intervals = c.stages == 0 ? 1 << 16 : 1 << 11;
        const EquilibriumCurve curve = fine_curve(c.pressure);
        const double lnw = trapezoid_richardson(
            [&](double x) {
                const double top =
                    c.stages == 0 ? vapour_over(curve, x)
                                  : top_by_bisection(x, c.stages, c.reflux, c.pressure, c.efficiency);
                return 1.0 / (top - x);
            },
            x1, x0, intervals);
        const double pot_mol = w0 * std::exp(-lnw);
        const StillRow end = still_end_row(run);
        EXPECT_NEAR(end.collected_mol / (w0 - pot_mol), 1.0, 1e-6);
        const double recovered = 100.0 * (w0 * x0 - pot_mol * x1) / (w0 * x0);
        EXPECT_NEAR(end.ethanol_recovered_percent, recovered, 1e-5);
        EXPECT_NEAR(end.pot_volume_percent, c.pot_end, 1e-9);
        const double collected = (w0 * x0 - pot_mol * x1) / (w0 - pot_mol);
        EXPECT_NEAR(end.collected_volume_percent, volume_percent_of_mole_percent(collected), 1e-4);
    }
}

// The textbook molar case: 100 mol at 18 mol % run down to 6 mol % leaves
// about 70 mol; the 30 mol collected hold about 46 mol %.
TEST(StillRun, TextbookMolarCase) {
    const HeldRun run(still_run({&fine(), 101.325, 0, 0.0}, {100.0, 18.0},
                            {StillLimit::pot_strength, volume_percent_of_mole_percent(6.0)}));
    ASSERT_EQ(run.status(), StillStatus::ran);
    const StillRow end = still_end_row(run);
    EXPECT_NEAR(end.collected_mol, 30.0, 2.0);
    EXPECT_NEAR(100.0 * (18.0 - (100.0 - end.collected_mol) * 0.06) / end.collected_mol, 46.0, 2.0);
    EXPECT_NEAR(end.pot_mole_percent, 6.0, 1e-9);
}

// Jars add up: their ethanol is the ethanol recovered; their volumes, each
// its own, add up to more than the whole collected at once (mixing contracts).
TEST(StillRun, JarsAddUpWithContraction) {
    const HeldRun run = pot_still_run(25.0, 10.0, {StillLimit::distillate_strength, 40.0});
    ASSERT_EQ(run.status(), StillStatus::ran);
    const StillRow end = still_end_row(run);
    const std::vector<StillJar> jars = jars_of(run, 0.5);
    ASSERT_GT(jars.size(), 2u);
    double volume = 0.0, ethanol = 0.0;
    for (std::size_t i = 0; i + 1 < jars.size(); ++i) EXPECT_NEAR(jars[i].litres, 0.5, 1e-12);
    for (const StillJar& jar : jars) volume += jar.litres, ethanol += jar.ethanol_litres;
    const double charge_ethanol = 25.0 * 0.10;
    EXPECT_NEAR(ethanol / (charge_ethanol * end.ethanol_recovered_percent / 100.0), 1.0, 1e-9);
    EXPECT_GT(volume, end.collected_litres);
    // The jars weaken one after the other.
    for (std::size_t i = 1; i < jars.size(); ++i)
        EXPECT_LT(jars[i].volume_percent, jars[i - 1].volume_percent);
    // Where each jar ends on the run: all collected by then, as one mixture,
    // holds the ethanol of the jars so far (its strength times its volume),
    // and the last ends with the run.
    double so_far = 0.0;
    for (const StillJar& jar : jars) {
        so_far += jar.ethanol_litres;
        const StillRow row = still_row_at_collected(run, jar.collected_litres);
        EXPECT_NEAR(row.collected_volume_percent / 100.0 * jar.collected_litres / so_far, 1.0, 1e-9);
    }
    EXPECT_EQ(jars.back().collected_litres, end.collected_litres);
}

// Each stopping condition ends the run where it says, and rows every step
// collected end with the end.
TEST(StillRun, EachStoppingConditionHolds) {
    const HeldRun by_distillate = pot_still_run(25.0, 10.0, {StillLimit::distillate_strength, 40.0});
    EXPECT_NEAR(still_end_row(by_distillate).distillate_volume_percent, 40.0, 1e-9);
    const HeldRun by_volume = pot_still_run(25.0, 10.0, {StillLimit::collected_volume, 5.0});
    EXPECT_NEAR(still_end_row(by_volume).collected_litres, 5.0, 1e-9);
    const HeldRun by_temperature = pot_still_run(25.0, 10.0, {StillLimit::pot_temperature, 99.0});
    EXPECT_NEAR(still_end_row(by_temperature).pot_temperature, 99.0, 1e-9);
    // The head, with a column, where it reads below the pot.
    const HeldRun by_head =
        pot_still_run(25.0, 10.0, {StillLimit::head_temperature, 85.0}, 101.325, 4, 3.0);
    const StillRow head_end = still_end_row(by_head);
    EXPECT_NEAR(head_end.head_temperature, 85.0, 1e-9);
    EXPECT_GT(head_end.pot_temperature, 85.0);
    // Each row before the end reads cooler at the head, the first the coolest.
    for (long i = 0; i + 1 < still_row_count(by_head, 0.2); ++i)
        EXPECT_LT(still_row(by_head, 0.2, i).head_temperature, 85.0);
    ASSERT_EQ(still_row_count(by_volume, 1.0), 6);
    for (long i = 0; i < 6; ++i) EXPECT_NEAR(still_row(by_volume, 1.0, i).collected_litres, i, 1e-9);
    // The same moment found by volume or by condition.
    const StillRow at_40 = still_row_at_collected(
        by_volume, still_end_row(by_distillate).collected_litres);
    EXPECT_NEAR(at_40.distillate_volume_percent, 40.0, 1e-7);
}

// The pot's mole percent moves by less than its last digits over a cut of a
// few parts in 10^16 of the charge: a run that short is refused, not answered
// with a volume off by its resolution (8 L asked of 1.3e14 L once gave 8.04 L,
// and cutting it into jars never ended).
TEST(StillRun, RunsTooShortToFollowAreRefused) {
    const HeldRun tiny = pot_still_run(25.0, 10.0, {StillLimit::collected_volume, 20e-6});
    EXPECT_EQ(tiny.status(), StillStatus::run_too_short);
    EXPECT_EQ(pot_still_run(1.26e14, 60.0, {StillLimit::collected_volume, 8.0}).status(),
              StillStatus::run_too_short);
    // Just above the least share the run is answered, and collects what was asked.
    const HeldRun least = pot_still_run(25.0, 10.0, {StillLimit::collected_volume, 30e-6});
    ASSERT_EQ(least.status(), StillStatus::ran);
    EXPECT_NEAR(still_end_row(least).collected_litres, 30e-6, 30e-6 * 1e-9);
    const HeldRun big = pot_still_run(1.26e14, 60.0, {StillLimit::collected_volume, 2e8});
    ASSERT_EQ(big.status(), StillStatus::ran);
    EXPECT_NEAR(still_end_row(big).collected_litres, 2e8, 2e8 * 1e-9);
    EXPECT_EQ(jars_of(big, 2e7).size(), 10u);
}

TEST(StillRun, ConditionsNeverMetSayTheBestReached) {
    const HeldRun pot = pot_still_run(25.0, 10.0, {StillLimit::distillate_strength, 95.0});
    EXPECT_EQ(pot.status(), StillStatus::limit_never_met);
    const HeldRun to_one = pot_still_run(25.0, 10.0, {StillLimit::pot_strength, 1.0});
    EXPECT_NEAR(pot.run.limit_reached, still_start_row(to_one).distillate_volume_percent, 1e-12);
    EXPECT_EQ(pot_still_run(25.0, 10.0, {StillLimit::collected_volume, 30.0}).status(),
              StillStatus::limit_never_met);
    EXPECT_EQ(pot_still_run(25.0, 10.0, {StillLimit::pot_strength, 12.0}).status(),
              StillStatus::limit_passed);
    EXPECT_EQ(pot_still_run(25.0, 10.0, {StillLimit::pot_temperature, 101.0}).status(),
              StillStatus::limit_never_met);
    EXPECT_EQ(pot_still_run(25.0, 98.0, {StillLimit::pot_strength, 1.0}).status(),
              StillStatus::beyond_azeotrope);
    EXPECT_EQ(pot_still_run(25.0, 10.0, {StillLimit::pot_strength, 1.0}, 101.325, 201, 1.0).status(),
              StillStatus::stages_out_of_range);
    EXPECT_EQ(pot_still_run(25.0, 10.0, {StillLimit::pot_strength, 1.0}, 101.325, 2, -1.0).status(),
              StillStatus::reflux_out_of_range);
    for (const double efficiency : {0.0, -0.5, 1.5, std::nan("")})
        EXPECT_EQ(pot_still_run(25.0, 10.0, {StillLimit::pot_strength, 1.0}, 101.325, 2, 3.0,
                                efficiency)
                      .status(),
                  StillStatus::efficiency_out_of_range);
    // A head temperature the first distillate is already past, or one
    // beyond water's boiling point, which the head only approaches.
    const HeldRun column = pot_still_run(25.0, 10.0, {StillLimit::head_temperature, 78.5},
                                         101.325, 4, 3.0);
    EXPECT_EQ(column.status(), StillStatus::limit_passed);
    const HeldRun column_to_one =
        pot_still_run(25.0, 10.0, {StillLimit::pot_strength, 1.0}, 101.325, 4, 3.0);
    EXPECT_EQ(column.run.limit_reached, still_start_row(column_to_one).head_temperature);
    const HeldRun hot = pot_still_run(25.0, 10.0, {StillLimit::head_temperature, 100.5});
    EXPECT_EQ(hot.status(), StillStatus::limit_never_met);
    EXPECT_EQ(hot.run.limit_reached, fine().bubble(0.0, 101.325).temperature);
}

// A column with reflux gives a stronger first distillate than the pot still,
// and more stages more still.
TEST(StillRun, StagesAndRefluxEnrich) {
    const StillUntil until{StillLimit::pot_strength, 1.0};
    const auto first = [&](int stages, double reflux) {
        const HeldRun run = pot_still_run(25.0, 10.0, until, 101.325, stages, reflux);
        return still_start_row(run);
    };
    const double pot = first(0, 0.0).distillate_volume_percent;
    const double two = first(2, 3.0).distillate_volume_percent;
    const double four = first(4, 3.0).distillate_volume_percent;
    EXPECT_LT(pot, two);
    EXPECT_LT(two, four);
    // Without reflux the stages add nothing.
    const double dry = first(4, 0.0).distillate_mole_percent;
    const double x0 = mole_percent_of_volume_percent(10.0);
    EXPECT_NEAR(liquid_under(fine_curve(101.325), dry), x0, 1e-9);
}

// Plates below equilibrium: at E = 1 the run is that of theoretical stages
// to the bit; over the same pot a lower efficiency gives a weaker distillate
// than E = 1, but four plates at E 0.65 (about 2.6 theoretical stages) a
// stronger one than two theoretical stages; the weaker the plates, the
// weaker the distillate.
TEST(StillRun, PlateEfficiencyWeakensTheDistillate) {
    const StillUntil until{StillLimit::pot_strength, 0.5};
    const auto first = [&](double strength, int stages, double efficiency) {
        const HeldRun run = pot_still_run(25.0, strength, until, 101.325, stages, 3.0, efficiency);
        return still_start_row(run).distillate_mole_percent;
    };
    for (const double strength : {2.0, 5.0, 10.0, 30.0}) {
        SCOPED_TRACE(strength);
        const double at_one = first(strength, 4, 1.0);
        const double at_plates = first(strength, 4, 0.65);
        EXPECT_LT(at_plates, at_one);
        EXPECT_GT(at_plates, first(strength, 2, 1.0));
        EXPECT_LT(first(strength, 4, 0.3), at_plates);
        EXPECT_GT(first(strength, 4, 0.3), first(strength, 0, 1.0));
    }
    // E = 1 given is the run without it, row for row.
    const double x = mole_percent_of_volume_percent(10.0);
    const HeldRun implied(still_run({&fine(), 101.325, 4, 3.0}, {mixture_mol_of_litres(25.0, x), x},
                                    until));
    const HeldRun one = pot_still_run(25.0, 10.0, until, 101.325, 4, 3.0, 1.0);
    ASSERT_EQ(still_row_count(implied, 0.25), still_row_count(one, 0.25));
    for (long i = 0; i < still_row_count(one, 0.25); ++i) {
        const StillRow a = still_row(implied, 0.25, i);
        const StillRow b = still_row(one, 0.25, i);
        EXPECT_EQ(a.distillate_mole_percent, b.distillate_mole_percent);
        EXPECT_EQ(a.pot_mole_percent, b.pot_mole_percent);
        EXPECT_EQ(a.collected_litres, b.collected_litres);
    }
}

// One plate of efficiency 0.5 over a pot of 5 mol % at reflux 2, stepped by
// hand: the pot's vapour y_W = y*(5); the plate's liquid x1 on the line,
// y_W = (2 x1 + x_D)/3; the plate's vapour y_W + 0.5 (y*(x1) − y_W) is the
// top x_D. Solved here by bisection on x_D, apart from the run's search.
TEST(StillRun, OneMurphreePlateByHand) {
    const EquilibriumCurve curve = fine_curve(101.325);
    const double pot = 5.0;
    const double y_pot = vapour_over(curve, pot);
    const auto top_made = [&](double top) {
        const double x1 = (3.0 * y_pot - top) / 2.0;
        return y_pot + 0.5 * (vapour_over(curve, x1) - y_pot);
    };
    double low = y_pot, high = 89.0;
    for (int i = 0; i < 200; ++i) {
        const double top = 0.5 * (low + high);
        (top_made(top) > top ? low : high) = top;
    }
    const double by_hand = 0.5 * (low + high);
    const HeldRun run(still_run({&fine(), 101.325, 1, 2.0, 0.5}, {1000.0, pot},
                                {StillLimit::pot_strength, 1.0}));
    ASSERT_EQ(run.status(), StillStatus::ran);
    EXPECT_NEAR(still_start_row(run).distillate_mole_percent, by_hand, 1e-9);
    // Between the pot's vapour and a theoretical plate's top.
    const HeldRun theoretical(still_run({&fine(), 101.325, 1, 2.0}, {1000.0, pot},
                                        {StillLimit::pot_strength, 1.0}));
    EXPECT_GT(by_hand, y_pot);
    EXPECT_LT(by_hand, still_start_row(theoretical).distillate_mole_percent);
}

// Many stages at much reflux, where the top sits at the azeotrope and then
// falls away: rows at exactly the volumes asked, what is collected never
// stronger than the strongest distillate, the jars' ethanol the ethanol
// recovered; on both data sets.
TEST(StillRun, ManyStagesNearTheAzeotrope) {
    for (const char* name : {"fine", "reference"}) {
        SCOPED_TRACE(name);
        const double x = mole_percent_of_volume_percent(10.0);
        const HeldRun run(still_run({find_phase_data(name), 101.325, 200, 20.0},
                                    {mixture_mol_of_litres(25.0, x), x},
                                    {StillLimit::distillate_strength, 40.0}));
        ASSERT_EQ(run.status(), StillStatus::ran);
        const StillRow start = still_start_row(run);
        const long rows = still_row_count(run, 0.25);
        ASSERT_GT(rows, 8);
        double previous_distillate = start.distillate_mole_percent;
        for (long i = 0; i < rows; ++i) {
            const StillRow row = still_row(run, 0.25, i);
            if (i + 1 < rows) {
                EXPECT_NEAR(row.collected_litres, 0.25 * i, 1e-9);
            }
            EXPECT_LE(row.collected_volume_percent, start.distillate_volume_percent + 1e-9);
            EXPECT_LE(row.distillate_mole_percent, previous_distillate + 1e-9);
            previous_distillate = row.distillate_mole_percent;
        }
        const StillRow end = still_end_row(run);
        EXPECT_NEAR(end.distillate_volume_percent, 40.0, 1e-9);
        double ethanol = 0.0;
        for (const StillJar& jar : jars_of(run, 0.3)) ethanol += jar.ethanol_litres;
        const double recovered = ethanol_litres(mixture_mol_of_litres(25.0, x), x) *
                                 end.ethanol_recovered_percent / 100.0;
        EXPECT_NEAR(ethanol / recovered, 1.0, 1e-9);
    }
}

// Every row's distillate is the top of its column, checked by stepping alone:
// the operating line through a trial a part in 1e12 leaner, stepped up from
// the pot's vapour through the 200 stages, comes out richer than the trial,
// and one a part in 1e12 richer comes out leaner (the run's searches start
// from guesses and stop stepping at a pinch; this checks their answers
// without either), at the azeotrope's pinch, past the bend and down at the
// pot's pinch.
void expect_rows_are_tops(const char* data, double pressure, double strength, int stages,
                          double reflux, StillUntil until) {
    const double x = mole_percent_of_volume_percent(strength);
    const HeldRun run(still_run({find_phase_data(data), pressure, stages, reflux},
                                {mixture_mol_of_litres(25.0, x), x}, until));
    ASSERT_EQ(run.status(), StillStatus::ran);
    const EquilibriumCurve& curve = run.run.curve;
    const auto comes_out = [&](double pot, double top) {
        const OperatingLine line = rectifying_line_of(reflux, top);
        double vapour = vapour_over(curve, pot);
        for (int stage = 0; stage < stages; ++stage) vapour = vapour_above(curve, line, vapour, 1.0);
        return vapour;
    };
    const long rows = still_row_count(run, 0.05);
    ASSERT_GT(rows, 40);
    for (long i = 0; i < rows; ++i) {
        const StillRow row = still_row(run, 0.05, i);
        const double top = row.distillate_mole_percent;
        SCOPED_TRACE(testing::Message() << "row " << i << ", pot " << row.pot_mole_percent);
        const double leaner = top * (1.0 - 1e-12);
        const double richer = top * (1.0 + 1e-12);
        EXPECT_GT(comes_out(row.pot_mole_percent, leaner), leaner);
        EXPECT_LT(comes_out(row.pot_mole_percent, richer), richer);
    }
}

TEST(StillRun, RowsDistillatesAreTheColumnsTops) {
    expect_rows_are_tops("reference", 101.325, 10.0, 200, 20.0,
                         {StillLimit::distillate_strength, 40.0});
    expect_rows_are_tops("fine", 50.0, 40.0, 30, 3.0, {StillLimit::pot_strength, 1.0});
}

// A run boils on once the pot's ethanol is gone: water comes over until the
// pot is dry, with a column as without one; more than the charge holds is
// never collected.
TEST(StillRun, RunsOnUntilThePotIsDry) {
    for (const int stages : {0, 4, 50}) {
        SCOPED_TRACE(stages);
        const HeldRun run = pot_still_run(25.0, 10.0, {StillLimit::collected_volume, 24.9}, 101.325,
                                          stages, 3.0);
        ASSERT_EQ(run.status(), StillStatus::ran);
        const StillRow end = still_end_row(run);
        EXPECT_NEAR(end.collected_litres, 24.9, 1e-9);
        EXPECT_NEAR(end.ethanol_recovered_percent, 100.0, 1e-6);
        EXPECT_LT(end.pot_volume_percent, 1e-6);
        EXPECT_NEAR(end.pot_litres, 0.1, 0.01);
        EXPECT_EQ(end.pot_temperature, fine().bubble(0.0, 101.325).temperature);
        // Rows every litre run through the ethanol and on into the water.
        for (long i = 0; i + 1 < still_row_count(run, 1.0); ++i)
            EXPECT_NEAR(still_row(run, 1.0, i).collected_litres, i, 1e-9);
        const HeldRun too_much = pot_still_run(25.0, 10.0, {StillLimit::collected_volume, 25.5},
                                               101.325, stages, 3.0);
        EXPECT_EQ(too_much.status(), StillStatus::limit_never_met);
        EXPECT_NEAR(too_much.run.limit_reached, 25.0, 1e-6);
    }
}

// A charge just short of the azeotrope: x_D − x_W is small there and the
// integrand carries the rounding of x_D magnified; the run is followed in a
// few pieces all the same, not split in chase of that rounding.
TEST(StillRun, ChargesJustShortOfTheAzeotrope) {
    const struct {
        double strength;
        int stages;
        double reflux;
    } cases[] = {{97.0, 0, 0.0}, {97.2, 0, 0.0}, {97.23, 3, 2.0}, {97.235, 30, 10.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strength);
        const double x = mole_percent_of_volume_percent(c.strength);
        const HeldRun run(still_run({find_phase_data("reference"), 101.325, c.stages, c.reflux},
                                    {mixture_mol_of_litres(25.0, x), x},
                                    {StillLimit::distillate_strength, 1.0}));
        ASSERT_EQ(run.status(), StillStatus::ran);
        EXPECT_LT(run.run.piece_count, 2000);
        const StillRow start = still_start_row(run);
        const StillRow end = still_end_row(run);
        EXPECT_LE(end.collected_volume_percent, start.distillate_volume_percent + 1e-9);
        EXPECT_NEAR(end.ethanol_recovered_percent, 100.0, 0.01);
    }
}

}  // namespace
