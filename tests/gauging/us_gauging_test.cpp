// The gauging library (gauging/us_gauging.hpp) against the rules' worked
// examples, hand computations from the tables' cells (in the comments), the
// density formula's values computed independently, round trips, and its
// refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "us_gauging.hpp"

namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

// ---- Proof and % vol at 20 °C ----

TEST(Proof, ConvertsToTheInternationalScaleByTheFormula) {
    // Computed independently from the formula (summed term by term, bisected):
    // 80 proof (40 % vol at 60 °F) is 40.0685 % vol at 20 °C; 40 % vol at
    // 20 °C is 39.9314 % vol at 60 °F, 79.8628 proof.
    EXPECT_NEAR(volume_percent_of_proof(80), 40.0685, 0.0001);
    EXPECT_NEAR(proof_of_volume_percent(40), 79.8628, 0.0001);
    EXPECT_EQ(volume_percent_of_proof(0), 0.0);
    EXPECT_EQ(volume_percent_of_proof(200), 100.0);
    EXPECT_EQ(proof_of_volume_percent(100), 200.0);
    for (double proof = 0.0; proof <= 200.0; proof += 12.5)
        EXPECT_NEAR(proof_of_volume_percent(volume_percent_of_proof(proof)), proof, 1e-9) << proof;
    EXPECT_TRUE(std::isnan(volume_percent_of_proof(200.5)));
    EXPECT_TRUE(std::isnan(volume_percent_of_proof(-1)));
    EXPECT_TRUE(std::isnan(proof_of_volume_percent(100.5)));
}

// ---- True proof by Table 1 and §30.23 ----

struct InterpolationCase {
    const char* what;
    double reading, fahrenheit;
    InstrumentCorrections corrections;
    double unrounded, true_proof;
};

// Each computed by hand from the cells named, as §30.23 does: the cell at the
// whole reading and degree below + the reading's fraction × (next reading's
// cell − cell) + the temperature's fraction × (next degree's cell − cell),
// then the tenth, a hundredths digit of five or over adding a unit.
const InterpolationCase interpolation_cases[] = {
    // §30.23: 192.85 − 0.03 = 192.82 at 72.10 + 0.05 = 72.15 °F. Cells 192/72
    // 189.1, 193/72 190.2, 192/73 188.9: 189.1 + 1.1 × 0.82 − 0.2 × 0.15 =
    // 189.1 + 0.902 − 0.03 = 189.972 → 190.0, as printed.
    {"the example of 30.23", 192.85, 72.10, {-0.03, 0.05}, 189.972, 190.0},
    // TTB's page: 80.35 − 0.03 = 80.32 at 20.1 + 0.1 = 20.2 °C = 68.36 °F
    // (20.1 °C = 68.18 °F, 0.1 °C = 0.18 °F). Cells 80/68 76.4, 81/68 77.4,
    // 80/69 76.0: 76.4 + 1.0 × 0.32 − 0.4 × 0.36 = 76.576 → 76.6.
    {"TTB's example", 80.35, 68.18, {-0.03, 0.18}, 76.576, 76.6},
    // A cell: 193 at 75 °F is 189.5 (§30.61).
    {"a cell", 193.0, 75.0, {}, 189.5, 189.5},
    // The reading's fraction alone: 76.4 + 0.5 × 1.0 = 76.9.
    {"half a reading", 80.5, 68.0, {}, 76.9, 76.9},
    // The temperature's fraction alone: 76.4 + 0.5 × (76.0 − 76.4) = 76.2.
    {"half a degree", 80.0, 68.5, {}, 76.2, 76.2},
    // 76.4 − 0.4 × 0.125 = 76.35: a half, rounded up to 76.4 (the double
    // nearest 76.35 lies below it: printf's %.1f would write 76.3).
    {"a half rounds up", 80.0, 68.125, {}, 76.35, 76.4},
    // Weak spirits in the cold, where the true proof rises with the
    // temperature: 1/32 °F 1.7, 1/33 °F 1.8: 1.7 + 0.5 × 0.1 = 1.75 → 1.8.
    {"rising with the temperature", 1.0, 32.5, {}, 1.75, 1.8},
    // The table's far corner: 206 at 100 °F is 199.6; at 99.5 °F,
    // 199.8 + 0.5 × (199.6 − 199.8) = 199.7.
    {"the corner", 206.0, 100.0, {}, 199.6, 199.6},
    {"beside the corner", 206.0, 99.5, {}, 199.7, 199.7},
    // Both fractions, the thermometer's correction taking the temperature
    // past a whole degree: 120.3 at 69.9 + 0.2 = 70.1 °F. Cells 120/70 116.1,
    // 121/70 117.1, 120/71 115.7: 116.1 + 0.3 × 1.0 − 0.1 × 0.4 = 116.36 → 116.4.
    {"a correction past a whole degree", 120.3, 69.9, {0.0, 0.2}, 116.36, 116.4},
};

TEST(TrueProof, InterpolatesTable1AsSection30_23Does) {
    for (const InterpolationCase& c : interpolation_cases) {
        const TrueProof answer = true_proof(c.reading, c.fahrenheit, c.corrections);
        ASSERT_EQ(answer.problem, GaugeProblem::none) << c.what;
        EXPECT_EQ(answer.method, GaugingMethod::tables) << c.what;
        EXPECT_DOUBLE_EQ(answer.unrounded, c.unrounded) << c.what;
        EXPECT_EQ(answer.true_proof, c.true_proof) << c.what;
    }
    // The corrected readings of §30.23's example, exactly.
    const TrueProof example = true_proof(192.85, 72.10, {-0.03, 0.05});
    EXPECT_EQ(example.reading, 192.82);
    EXPECT_EQ(example.fahrenheit, 72.15);
}

TEST(TrueProof, RefusesWhatTable1DoesNotHold) {
    struct Refusal {
        double reading, fahrenheit;
        InstrumentCorrections corrections;
        GaugeProblem problem;
        TableCell missing;
    };
    const Refusal refusals[] = {
        {206.5, 99.0, {}, GaugeProblem::reading_above_table, {-1, -1}},
        {206.0, 99.0, {0.05, 0.0}, GaugeProblem::reading_above_table, {-1, -1}},  // after its correction
        {-0.5, 60.0, {}, GaugeProblem::proof_below_zero, {-1, -1}},
        {100.0, 0.5, {}, GaugeProblem::temperature_below_table, {-1, -1}},  // the 0 °F column is not held
        {100.0, 100.5, {}, GaugeProblem::temperature_above_table, {-1, -1}},
        {10.0, 20.0, {}, GaugeProblem::not_tabulated, {10, 20}},  // weak spirits in the cold
        {0.5, 60.5, {}, GaugeProblem::not_tabulated, {0, 61}},    // needs 0 at 61 °F, empty
        {150.0, 30.0, {}, GaugeProblem::none, {-1, -1}},
        {nan_value, 60.0, {}, GaugeProblem::not_a_number, {-1, -1}},
        {100.0, 60.0, {0.0, INFINITY}, GaugeProblem::not_a_number, {-1, -1}},
        {1e300, 60.0, {}, GaugeProblem::reading_above_table, {-1, -1}},
    };
    for (const Refusal& r : refusals) {
        const TrueProof answer = true_proof(r.reading, r.fahrenheit, r.corrections);
        EXPECT_EQ(answer.problem, r.problem) << r.reading << " at " << r.fahrenheit;
        EXPECT_EQ(answer.missing.row, r.missing.row) << r.reading << " at " << r.fahrenheit;
        EXPECT_EQ(answer.missing.column, r.missing.column) << r.reading << " at " << r.fahrenheit;
        if (r.problem != GaugeProblem::none) {
            EXPECT_TRUE(std::isnan(answer.true_proof));
        }
    }
}

TEST(TrueProof, TheFormulaReadsLikeTheTableAndBeyondIt) {
    // The glass hydrometer in the density formula, as computed independently
    // for the cells the regulation text quotes: 189.46, 190.19, 189.13,
    // 188.88, 76.41, 77.42, 75.96 against the table's 189.5, 190.2, 189.1,
    // 188.9, 76.4, 77.4, 76.0.
    const struct {
        double reading, fahrenheit, computed;
    } quoted[] = {{193, 75, 189.46}, {193, 72, 190.19}, {192, 72, 189.13}, {192, 73, 188.88},
                  {80, 68, 76.41},   {81, 68, 77.42},   {80, 69, 75.96}};
    for (const auto& q : quoted) {
        const TrueProof answer = true_proof(q.reading, q.fahrenheit, {}, GaugingMethod::formula);
        ASSERT_EQ(answer.problem, GaugeProblem::none);
        EXPECT_EQ(answer.method, GaugingMethod::formula);
        EXPECT_NEAR(answer.unrounded, q.computed, 0.006) << q.reading << " at " << q.fahrenheit;
        EXPECT_EQ(answer.true_proof, std::round(answer.unrounded * 10.0) / 10.0);
    }
    // At 60 °F a reading is its own true proof.
    EXPECT_NEAR(true_proof(123.4, 60.0, {}, GaugingMethod::formula).unrounded, 123.4, 1e-9);
    // Where the table has no cell: below 1 °F and in the cold weak corner.
    EXPECT_EQ(true_proof(100.0, -2.0, {}, GaugingMethod::formula).problem, GaugeProblem::none);
    EXPECT_EQ(true_proof(10.0, 20.0, {}, GaugingMethod::formula).problem, GaugeProblem::none);
    // Its own limits: the formula's -4..104 °F, no proof above 200, and no
    // mixture denser than water at 100 °F.
    EXPECT_EQ(true_proof(100.0, 105.0, {}, GaugingMethod::formula).problem,
              GaugeProblem::temperature_outside_formula);
    EXPECT_EQ(true_proof(201.0, 60.0, {}, GaugingMethod::formula).problem, GaugeProblem::proof_above_200);
    EXPECT_EQ(true_proof(0.0, 100.0, {}, GaugingMethod::formula).problem, GaugeProblem::no_mixture);
}

// ---- Table 7 ----

TEST(VolumeFactor, InterpolatesTable7InTemperatureAndProof) {
    const struct {
        double proof, fahrenheit, factor;
    } cases[] = {
        {115, 68, 0.996},     // §30.25, a cell
        {190, 76, 0.991},     // 1000 wine gallons at 76 °F are 991 at 60 °F
        {86.8, 72, 0.995},    // §30.51: 85 and 90 proof both 0.995 at 72 °F
        {180, 51, 1.0055},    // (1.006 + 1.005) / 2
        {180, 53, 1.004},     // (1.005 + 1.003) / 2
        {97, 93, 0.9851},     // 95: (0.986 + 0.985)/2 = 0.9855; 100: 0.9845; 0.9855 − 0.4 × 0.001
        {120, 75, 0.9925},    // (0.993 + 0.992) / 2
        {120, 68.36, 0.99582},  // 20.2 °C: 0.996 − 0.18 × 0.001
        {200, 100, 0.976},    // the corner cell
    };
    for (const auto& c : cases) {
        const VolumeFactor answer = volume_factor(c.proof, c.fahrenheit);
        ASSERT_EQ(answer.problem, GaugeProblem::none) << c.proof << " at " << c.fahrenheit;
        EXPECT_DOUBLE_EQ(answer.factor, c.factor) << c.proof << " at " << c.fahrenheit;
    }
    // §30.25: a specific-gravity hydrometer's 1.1525 at 115 proof and 68 °F is
    // 1.1525 / 0.996 = 1.1571 at 60 °F.
    EXPECT_EQ(std::round(1.1525 / volume_factor(115, 68).factor * 1e4) / 1e4, 1.1571);
    // The formula's factor lies within 0.0008 of the table's cells.
    EXPECT_NEAR(volume_factor(120, 74, GaugingMethod::formula).factor, 0.993, 0.0008);
    EXPECT_NEAR(volume_factor(30, 90, GaugingMethod::formula).factor, 0.995, 0.0008);
    EXPECT_EQ(volume_factor(120, 60, GaugingMethod::formula).factor, 1.0);
}

TEST(VolumeFactor, RefusesWhatTable7DoesNotHold) {
    EXPECT_EQ(volume_factor(100, 17.9).problem, GaugeProblem::temperature_below_table);
    EXPECT_EQ(volume_factor(100, 100.1).problem, GaugeProblem::temperature_above_table);
    EXPECT_EQ(volume_factor(200.1, 60).problem, GaugeProblem::proof_above_200);
    EXPECT_EQ(volume_factor(-1, 60).problem, GaugeProblem::proof_below_zero);
    // Row 0 begins at 40 °F: at 30 °F the cell is empty.
    const VolumeFactor cold_water = volume_factor(0, 30);
    EXPECT_EQ(cold_water.problem, GaugeProblem::not_tabulated);
    EXPECT_EQ(cold_water.missing.row, 0);
    EXPECT_EQ(cold_water.missing.column, 30);
    // The formula answers there, and below the table.
    EXPECT_EQ(volume_factor(0, 35, GaugingMethod::formula).problem, GaugeProblem::none);
    EXPECT_EQ(volume_factor(100, 10, GaugingMethod::formula).problem, GaugeProblem::none);
    EXPECT_EQ(volume_factor(100, -5, GaugingMethod::formula).problem, GaugeProblem::temperature_outside_formula);
}

// ---- Gauging by volume (§30.51) ----

TEST(GaugeByVolume, ReproducesSection30_51) {
    // 48.96 wine gallons per inch × 88 inches = 4308.48 wine gallons at 72 °F,
    // 86.8 proof: × 0.995 = 4286.9376 → 4286.94 wine gallons; × 0.868 =
    // 3721.06392 → 3721.1 proof gallons.
    const Gauge gauge = gauge_by_volume(48.96 * 88, 86.8, 72);
    ASSERT_EQ(gauge.problem, GaugeProblem::none);
    EXPECT_EQ(gauge.method, GaugingMethod::tables);
    EXPECT_EQ(gauge.volume_factor, 0.995);
    EXPECT_EQ(gauge.wine_gallons, 4286.94);
    EXPECT_EQ(gauge.proof_gallons, 3721.1);
    EXPECT_EQ(gauge.proof, 86.8);
}

TEST(GaugeByVolume, CorrectsToSixtyDegreesAndRoundsAsTheRulesSay) {
    // 53 gal at 120 proof and 75 °F: × 0.9925 = 52.6025 → 52.60; × 1.2 =
    // 63.12 → 63.1 proof gallons.
    const Gauge tank = gauge_by_volume(53, 120, 75);
    EXPECT_EQ(tank.volume_factor, 0.9925);
    EXPECT_EQ(tank.wine_gallons, 52.6);
    EXPECT_EQ(tank.proof_gallons, 63.1);
    // 1000 gal at 190 proof and 76 °F: 991.00 wine gallons, 1882.9 proof gallons.
    EXPECT_EQ(gauge_by_volume(1000, 190, 76).wine_gallons, 991.0);
    EXPECT_EQ(gauge_by_volume(1000, 190, 76).proof_gallons, 1882.9);
    // 1.5 gal at 10 proof, 60 °F: 0.15 proof gallons, a half: 0.2 (the double
    // nearest 0.15 lies below it).
    EXPECT_EQ(gauge_by_volume(1.5, 10, 60).proof_gallons, 0.2);
    // The proof used is the tenth (§30.31(a)): 86.85 is used as 86.9.
    EXPECT_EQ(gauge_by_volume(100, 86.85, 60).proof, 86.9);
    EXPECT_EQ(gauge_by_volume(100, 86.85, 60).proof_gallons, 86.9);
    // By the formula: its factor (0.99268 at 120 proof, 75 °F).
    const Gauge formula = gauge_by_volume(53, 120, 75, GaugingMethod::formula);
    EXPECT_EQ(formula.method, GaugingMethod::formula);
    EXPECT_EQ(formula.wine_gallons, 52.61);
    EXPECT_EQ(formula.proof_gallons, 63.1);
}

TEST(GaugeByVolume, Refuses) {
    EXPECT_EQ(gauge_by_volume(-1, 100, 60).problem, GaugeProblem::negative_quantity);
    EXPECT_EQ(gauge_by_volume(2e9, 100, 60).problem, GaugeProblem::quantity_too_large);
    EXPECT_EQ(gauge_by_volume(100, 200.1, 60).problem, GaugeProblem::proof_above_200);
    EXPECT_EQ(gauge_by_volume(100, 100, 10).problem, GaugeProblem::temperature_below_table);
    EXPECT_EQ(gauge_by_volume(100, 0, 30).problem, GaugeProblem::not_tabulated);
    EXPECT_EQ(gauge_by_volume(nan_value, 100, 60).problem, GaugeProblem::not_a_number);
    EXPECT_TRUE(std::isnan(gauge_by_volume(-1, 100, 60).proof_gallons));
    EXPECT_EQ(gauge_by_volume(0, 100, 60).proof_gallons, 0.0);
}

// ---- Gauging by weight (§30.41, Table 4) ----

TEST(GaugeByWeight, ReproducesTheRegulationsExamples) {
    // §30.64: 81,000 × 0.14718 = 11,921.58 → 11,921.6 wine gallons;
    // 81,000 × 0.27964 = 22,650.84 → 22,650.8 proof gallons.
    const Gauge bulk = gauge_by_weight(81000, 190);
    ASSERT_EQ(bulk.problem, GaugeProblem::none);
    EXPECT_EQ(bulk.wine_gallons, 11921.6);
    EXPECT_EQ(bulk.proof_gallons, 22650.8);
    EXPECT_EQ(bulk.wine_gallons_per_pound, 0.14718);
    EXPECT_EQ(bulk.proof_gallons_per_pound, 0.27964);
    // §30.63 (Table 3): 190 proof, 60,000 lb = 16,778.4, 300 lb = 83.9,
    // 70 lb = 19.6, 8 lb = 2.2; 86 proof (0.10906 per lb), 300 lb = 32.7,
    // 20 lb = 2.2, 1 lb and 0.5 lb = 0.1 each, 321½ lb = 35.1.
    EXPECT_EQ(gauge_by_weight(60000, 190).proof_gallons, 16778.4);
    EXPECT_EQ(gauge_by_weight(300, 190).proof_gallons, 83.9);
    EXPECT_EQ(gauge_by_weight(70, 190).proof_gallons, 19.6);
    EXPECT_EQ(gauge_by_weight(8, 190).proof_gallons, 2.2);
    EXPECT_EQ(gauge_by_weight(300, 86).proof_gallons, 32.7);
    EXPECT_EQ(gauge_by_weight(20, 86).proof_gallons, 2.2);
    EXPECT_EQ(gauge_by_weight(1, 86).proof_gallons, 0.1);
    EXPECT_EQ(gauge_by_weight(0.5, 86).proof_gallons, 0.1);
    EXPECT_EQ(gauge_by_weight(321.5, 86).proof_gallons, 35.1);  // 321.5 × 0.10906 = 35.06279
    // §30.64: 1000 lb at 200 proof = 302.58 proof gallons, 302.6 to the tenth.
    EXPECT_EQ(gauge_by_weight(1000, 200).proof_gallons, 302.6);
    // §30.65: 100 wine gallons at 190 proof weigh 6.79434 × 100 = 679.43 lb.
    EXPECT_EQ(gauge_by_weight(679.43, 190).wine_gallons, 100.0);  // 679.43 × 0.14718 = 99.9985
}

TEST(GaugeByWeight, RoundsExactlyAndConvertsKilograms) {
    // 400 lb at 120 proof: 400 × 0.13147 = 52.588 → 52.6; 400 × 0.15776 = 63.104 → 63.1.
    const Gauge drum = gauge_by_weight(400, 120);
    EXPECT_EQ(drum.wine_gallons, 52.6);
    EXPECT_EQ(drum.proof_gallons, 63.1);
    // 1.2 lb at 67.6 proof (0.12500 per lb): 0.15 wine gallons exactly, 0.2.
    EXPECT_EQ(gauge_by_weight(1.2, 67.6).wine_gallons, 0.2);
    // 100 kg = 220.462262 lb → 220.46 lb; at 100 proof 220.46 × 0.12853 = 28.3357 → 28.3.
    EXPECT_EQ(pounds_of_kilograms(100), 220.46);
    EXPECT_EQ(gauge_by_weight(pounds_of_kilograms(100), 100).proof_gallons, 28.3);
    // Water: 0.120074 wine gallons per pound (§30.41): 1000 lb = 120.074 → 120.1.
    const Gauge water = gauge_by_weight(1000, 0);
    EXPECT_EQ(water.wine_gallons, 120.1);
    EXPECT_EQ(water.proof_gallons, 0.0);
}

TEST(GaugeByWeight, Refuses) {
    EXPECT_EQ(gauge_by_weight(-400, 120).problem, GaugeProblem::negative_quantity);
    EXPECT_EQ(gauge_by_weight(400, 200.05).problem, GaugeProblem::proof_above_200);  // 200.1 to the tenth
    EXPECT_EQ(gauge_by_weight(400, 200.04).problem, GaugeProblem::none);            // 200.0
    EXPECT_EQ(gauge_by_weight(400, 250).problem, GaugeProblem::proof_above_200);
    EXPECT_EQ(gauge_by_weight(400, -1).problem, GaugeProblem::proof_below_zero);
    EXPECT_EQ(gauge_by_weight(400, 0.5).problem, GaugeProblem::proof_below_table);
    EXPECT_EQ(gauge_by_weight(1e10, 120).problem, GaugeProblem::quantity_too_large);
    EXPECT_EQ(gauge_by_weight(400, nan_value).problem, GaugeProblem::not_a_number);
    EXPECT_TRUE(std::isnan(pounds_of_kilograms(nan_value)));
}

// ---- Proofing down ----

TEST(ReduceByWeight, ReproducesSection30_64) {
    // 1000 lb at 200 proof to 190: 302.58 / 0.27964 = 1,082.03 lb;
    // 1,082.03 − 1,000 = 82.03 lb of water. The result: 1082.03 × 0.14718 =
    // 159.25 → 159.3 wine gallons, × 0.27964 = 302.58 → 302.6 proof gallons.
    const Reduction r = reduce_by_weight(1000, 200, 190);
    ASSERT_EQ(r.problem, GaugeProblem::none);
    EXPECT_EQ(r.water, 82.03);
    EXPECT_EQ(r.pounds, 1082.03);
    EXPECT_EQ(r.proof, 190.0);
    EXPECT_EQ(r.wine_gallons, 159.3);
    EXPECT_EQ(r.proof_gallons, 302.6);
}

TEST(ReduceByVolume, FollowsTable6) {
    // §30.66, 191 to 188 proof: 95.5 / 94.0 × 7.36 − 5.59 = 1.88745 gallons
    // of water per 100 gallons → 1.89. (The old printed example cuts the
    // quotient to 1.01 and gets 1.01 × 7.36 − 5.59 = 1.84.) 100 × 191/188 =
    // 101.5957 → 101.60 gallons.
    const Reduction r = reduce_by_volume(100, 191, 188);
    ASSERT_EQ(r.problem, GaugeProblem::none);
    EXPECT_EQ(r.water, 1.89);
    EXPECT_EQ(r.wine_gallons, 101.6);
    EXPECT_EQ(r.proof_gallons, 191.0);
    // To 100 proof from 112: 1.12 × 53.73 − 47.75 = 12.4276 → 12.43 (printed,
    // cut: 12.42).
    EXPECT_EQ(reduce_by_volume(100, 112, 100).water, 12.43);
    // 10 gal at 190 proof to 80: 95/40 × 63.42 − 6.18 = 144.4425 per 100 →
    // 14.44 gal, 23.75 gal after (an independent Table 6 computation gives
    // 14.444, the density formula 14.445 and 23.750).
    const Reduction ten = reduce_by_volume(10, 190, 80);
    EXPECT_EQ(ten.water, 14.44);
    EXPECT_EQ(ten.wine_gallons, 23.75);
    EXPECT_EQ(ten.proof_gallons, 19.0);
    // Between whole proofs Table 6 is read linearly: 150.5 proof, water
    // 28.19 + 0.5 × (27.66 − 28.19) = 27.925 per 100; to 100 proof:
    // 75.25/50 × 53.73 − 27.925 = 52.93865 per 100 → 52.94.
    EXPECT_EQ(reduce_by_volume(100, 150.5, 100).water, 52.94);
}

TEST(Reduce, Refuses) {
    EXPECT_EQ(reduce_by_weight(1000, 190, 190).problem, GaugeProblem::target_not_below_proof);
    EXPECT_EQ(reduce_by_weight(1000, 190, 195).problem, GaugeProblem::target_not_below_proof);
    EXPECT_EQ(reduce_by_weight(1000, 190, 0).problem, GaugeProblem::target_not_below_proof);
    EXPECT_EQ(reduce_by_weight(1000, 190, -10).problem, GaugeProblem::target_not_below_proof);
    EXPECT_EQ(reduce_by_weight(1000, 190, 0.5).problem, GaugeProblem::proof_below_table);
    EXPECT_EQ(reduce_by_weight(-1000, 190, 100).problem, GaugeProblem::negative_quantity);
    EXPECT_EQ(reduce_by_weight(1000, 210, 100).problem, GaugeProblem::proof_above_200);
    EXPECT_EQ(reduce_by_weight(1000, -5, -10).problem, GaugeProblem::proof_below_zero);
    EXPECT_EQ(reduce_by_volume(100, 80, 100).problem, GaugeProblem::target_not_below_proof);
    EXPECT_EQ(reduce_by_volume(100, 80, nan_value).problem, GaugeProblem::not_a_number);
    EXPECT_TRUE(std::isnan(reduce_by_volume(100, 80, 100).water));
}

// ---- Blends ----

TEST(Blend, AddsAlcoholAndWaterByTable6) {
    // 100 gal at 160 proof + 100 gal of water: alcohol 80, water 22.87 + 100 =
    // 122.87, 1.535875 volumes of water per volume of alcohol. Table 6 has
    // that between 81 (62.95/40.5) and 82 proof (62.47/41): 62.95 − 0.48 (P −
    // 81) = 1.535875 P/2 → P = 101.83 / 1.2479375 = 81.5986 → 81.6; the
    // volume 200 × 80 / 81.5986 = 196.08 gal (a forum's case: 81.6 proof and
    // 196.1 gal by Table 6 and by the formula).
    const Blend b = blend({100, LotMeasure::wine_gallons, 160}, {100, LotMeasure::wine_gallons, 0});
    ASSERT_EQ(b.problem, GaugeProblem::none);
    EXPECT_EQ(b.method, GaugingMethod::tables);
    EXPECT_EQ(b.proof, 81.6);
    EXPECT_EQ(b.wine_gallons, 196.08);
    EXPECT_EQ(b.proof_gallons, 160.0);
    EXPECT_TRUE(std::isnan(b.pounds));
    // A volume at another temperature is first taken to 60 °F by Table 7:
    // 100 gal at 160 proof and 80 °F × 0.989 = 98.90 gal at 60 °F.
    const Blend warm = blend({100, LotMeasure::wine_gallons, 160, 80}, {0, LotMeasure::wine_gallons, 0});
    EXPECT_EQ(warm.proof, 160.0);
    EXPECT_EQ(warm.wine_gallons, 98.9);
    // The same spirits in two lots blend to themselves.
    const Blend same = blend({30, LotMeasure::wine_gallons, 123.4}, {70, LotMeasure::wine_gallons, 123.4});
    EXPECT_EQ(same.proof, 123.4);
    EXPECT_EQ(same.wine_gallons, 100.0);
}

TEST(Blend, ByWeightAddsProofGallonsAndReadsTable4Back) {
    // 600 lb at 190 proof (× 0.27964 = 167.784 PG) + 400 lb at 100 proof
    // (× 0.12853 = 51.412 PG): 1000 lb with 0.219196 PG per lb; Table 4 has
    // 0.21914 at 158.1 proof and 0.21931 at 158.2: 158.1 + 0.1 × 0.000056 /
    // 0.00017 = 158.133 → 158.1. Gauged: 1000 × 0.13861 = 138.6 wine
    // gallons, 1000 × 0.21914 = 219.1 proof gallons.
    const Blend b = blend({600, LotMeasure::pounds, 190}, {400, LotMeasure::pounds, 100});
    ASSERT_EQ(b.problem, GaugeProblem::none);
    EXPECT_EQ(b.method, GaugingMethod::tables);
    EXPECT_EQ(b.proof, 158.1);
    EXPECT_EQ(b.pounds, 1000.0);
    EXPECT_EQ(b.wine_gallons, 138.6);
    EXPECT_EQ(b.proof_gallons, 219.1);
    // A volume beside a weight enters by Table 4: 51.41 gal at 100 proof are
    // 51.41 / 0.12853 = 399.98 lb, and the blend is the same but for that.
    const Blend mixed = blend({600, LotMeasure::pounds, 190}, {51.41, LotMeasure::wine_gallons, 100});
    EXPECT_EQ(mixed.proof, 158.1);
    EXPECT_EQ(mixed.pounds, 999.98);
}

TEST(Blend, TakesTheFormulaWhereTable7Ends) {
    // One lot at 10 °F, below Table 7: by the formula. A lot with an empty
    // one is that lot taken to 60 °F by the formula's factor.
    const double factor = volume_factor(160, 10, GaugingMethod::formula).factor;
    const Blend cold = blend({100, LotMeasure::wine_gallons, 160, 10}, {0, LotMeasure::wine_gallons, 0});
    ASSERT_EQ(cold.problem, GaugeProblem::none);
    EXPECT_EQ(cold.method, GaugingMethod::formula);
    EXPECT_EQ(cold.proof, 160.0);
    EXPECT_NEAR(cold.wine_gallons, 100 * factor, 0.005);
    // With water: the formula contracts the blend as Table 6 does, to 0.1 gal
    // and 0.1 proof (the water at 60 °F, the spirits' volume at 60 °F the same).
    const Blend with_water =
        blend({100 / factor, LotMeasure::wine_gallons, 160, 10}, {100, LotMeasure::wine_gallons, 0, 60});
    EXPECT_EQ(with_water.method, GaugingMethod::formula);
    EXPECT_NEAR(with_water.proof, 81.6, 0.1);
    EXPECT_NEAR(with_water.wine_gallons, 196.08, 0.1);
}

TEST(Blend, Refuses) {
    EXPECT_EQ(blend({0, LotMeasure::pounds, 100}, {0, LotMeasure::pounds, 150}).problem,
              GaugeProblem::nothing_to_blend);
    const Blend negative = blend({10, LotMeasure::pounds, 100}, {-1, LotMeasure::pounds, 150});
    EXPECT_EQ(negative.problem, GaugeProblem::negative_quantity);
    EXPECT_EQ(negative.lot, 2);
    const Blend strong = blend({10, LotMeasure::wine_gallons, 201}, {1, LotMeasure::wine_gallons, 150});
    EXPECT_EQ(strong.problem, GaugeProblem::proof_above_200);
    EXPECT_EQ(strong.lot, 1);
    EXPECT_EQ(blend({10, LotMeasure::pounds, 0.5}, {1, LotMeasure::pounds, 150}).problem,
              GaugeProblem::proof_below_table);
    // 110 °F is beyond Table 7 and the formula.
    const Blend hot = blend({10, LotMeasure::wine_gallons, 100}, {10, LotMeasure::wine_gallons, 100, 110});
    EXPECT_EQ(hot.problem, GaugeProblem::temperature_outside_formula);
    EXPECT_EQ(hot.lot, 2);
    // A weight blend weaker than Table 4's 1.0 proof.
    EXPECT_EQ(blend({1, LotMeasure::pounds, 1.0}, {100, LotMeasure::pounds, 0}).problem,
              GaugeProblem::proof_below_table);
}

// ---- Round trips: proofing down, then the blend of the spirits and the water ----

TEST(RoundTrip, ProofingDownThenBlendingGivesTheTarget) {
    // §30.64's case: 1000 lb at 200 proof and its 82.03 lb of water blend to
    // 190.0 proof, 1082.03 lb and 302.6 proof gallons.
    const Reduction r = reduce_by_weight(1000, 200, 190);
    const Blend b = blend({1000, LotMeasure::pounds, 200}, {r.water, LotMeasure::pounds, 0});
    EXPECT_EQ(b.proof, 190.0);
    EXPECT_EQ(b.pounds, r.pounds);
    EXPECT_EQ(b.proof_gallons, r.proof_gallons);
    EXPECT_EQ(b.wine_gallons, r.wine_gallons);
    // Every target from every proof, by weight and by volume.
    for (int proof = 40; proof <= 200; proof += 8)
        for (int target = 10; target < proof; target += 7) {
            const Reduction weight = reduce_by_weight(2500, proof, target);
            const Blend by_weight = blend({2500, LotMeasure::pounds, 1.0 * proof}, {weight.water, LotMeasure::pounds, 0});
            EXPECT_EQ(by_weight.proof, target) << proof << " to " << target << " by weight";
            EXPECT_EQ(by_weight.proof_gallons, weight.proof_gallons) << proof << " to " << target;
            const Reduction volume = reduce_by_volume(250, proof, target);
            const Blend by_volume =
                blend({250, LotMeasure::wine_gallons, 1.0 * proof}, {volume.water, LotMeasure::wine_gallons, 0});
            EXPECT_EQ(by_volume.proof, target) << proof << " to " << target << " by volume";
            EXPECT_NEAR(by_volume.wine_gallons, volume.wine_gallons, 0.011) << proof << " to " << target;
            // And the reduced spirits gauged by volume at 60 °F carry the
            // spirits' proof gallons.
            EXPECT_NEAR(gauge_by_volume(volume.wine_gallons, target, 60).proof_gallons, volume.proof_gallons, 0.1)
                << proof << " to " << target;
        }
}

// ---- Fill weights (§30.44) ----

TEST(FillWeight, ReproducesTheTableOfSection30_44) {
    // 1, 2, 5 and 10 wine gallons at 190, 192 and 200 proof; the rule's
    // pounds to two decimals (gallons / Table 4), ounces rounded up, and the
    // table's decimal pounds of those pounds and ounces: 190 proof, 1 gal:
    // 1 / 0.14718 = 6.79 lb, 0.79 × 16 = 12.64 → 13 oz, 6 13/16 = 6.8125,
    // printed 6.81.
    const struct {
        double gallons, proof;
        long long whole_pounds;
        int ounces;
        double printed;
    } table[] = {
        {1, 190, 6, 13, 6.81},  {2, 190, 13, 10, 13.63}, {5, 190, 34, 0, 34.00}, {10, 190, 68, 0, 68.00},
        {1, 192, 6, 13, 6.81},  {2, 192, 13, 9, 13.56},  {5, 192, 33, 13, 33.81}, {10, 192, 67, 10, 67.63},
        {1, 200, 6, 10, 6.63},  {2, 200, 13, 4, 13.25},  {5, 200, 33, 1, 33.06},  {10, 200, 66, 2, 66.12},
    };
    for (const auto& row : table) {
        const FillWeight fill = fill_weight(row.gallons, row.proof);
        ASSERT_EQ(fill.problem, GaugeProblem::none);
        EXPECT_EQ(fill.whole_pounds, row.whole_pounds) << row.gallons << " gal at " << row.proof;
        EXPECT_EQ(fill.ounces, row.ounces) << row.gallons << " gal at " << row.proof;
        // The decimal pounds to two places, halves up; the table prints
        // 66 lb 2 oz (66.125) as 66.12 where it prints 13.625 and 67.625 as
        // 13.63 and 67.63.
        const double decimal = std::floor((fill.whole_pounds + fill.ounces / 16.0) * 100.0 + 0.5) / 100.0;
        EXPECT_EQ(decimal, row.printed == 66.12 ? 66.13 : row.printed) << row.gallons << " gal at " << row.proof;
    }
    EXPECT_EQ(fill_weight(10, 200).pounds, 66.1);
    EXPECT_EQ(fill_weight(1, 0.5).problem, GaugeProblem::proof_below_table);
    EXPECT_EQ(fill_weight(-1, 100).problem, GaugeProblem::negative_quantity);
}

}  // namespace
