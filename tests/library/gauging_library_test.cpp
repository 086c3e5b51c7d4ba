// The C interface of US federal gauging: the rules' worked examples through
// vlekit_true_proof, vlekit_gauge and vlekit_blend, the array form against the
// single calls, statuses, the refusals' reasons and unknown enumerations.
// The numbers are the printed ones of 27 CFR Part 30 (docs/gauging.md); the
// hand computations from the tables' cells are in the comments.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "c_header.h"
#include "vlekit.h"

namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();

TEST(LibraryGauging, TrueProofAsSection30_23ReadsTable1) {
    double proof = 0.0, unrounded = 0.0;
    // 30.23: 192.85 - 0.03 at 72.10 + 0.05 °F: 189.1 + 0.82 x 1.1 - 0.15 x 0.2 = 189.972, 190.0.
    EXPECT_EQ(vlekit_true_proof(192.85, 72.10, -0.03, 0.05, VLEKIT_GAUGING_TABLES, &proof), VLEKIT_ANSWERED);
    EXPECT_EQ(proof, 190.0);
    char reason[640] = "x";
    EXPECT_EQ(vlekit_true_proof_explained(192.85, 72.10, -0.03, 0.05, VLEKIT_GAUGING_TABLES, &proof,
                                          &unrounded, reason, sizeof reason),
              VLEKIT_ANSWERED);
    EXPECT_EQ(unrounded, 189.972);
    EXPECT_STREQ(reason, "");
    // Cells quoted in the rules: 193 at 75 °F 189.5, 80 at 68 °F 76.4.
    EXPECT_EQ(vlekit_true_proof(193, 75, 0, 0, VLEKIT_GAUGING_TABLES, &proof), VLEKIT_ANSWERED);
    EXPECT_EQ(proof, 189.5);
    EXPECT_EQ(vlekit_true_proof(80, 68, 0, 0, VLEKIT_GAUGING_TABLES, &proof), VLEKIT_ANSWERED);
    EXPECT_EQ(proof, 76.4);
}

TEST(LibraryGauging, TrueProofWithoutACellIsExplained) {
    double proof = 0.0;
    char reason[640];
    // Table 1 prints reading 20 from 31 °F only: no answer, the cell named.
    EXPECT_EQ(vlekit_true_proof_explained(20, 30, 0, 0, VLEKIT_GAUGING_TABLES, &proof, nullptr, reason,
                                          sizeof reason),
              VLEKIT_NO_ANSWER);
    EXPECT_TRUE(std::isnan(proof));
    EXPECT_NE(std::strstr(reason, "the cell of reading 20 at 30 °F, which is empty"), nullptr) << reason;
    // The formula answers it, as near Table 1's neighbouring cell (reading 20
    // at 31 °F: 22.3) as it comes to the table in the cold, 0.4 proof
    // (docs/gauging.md).
    EXPECT_EQ(vlekit_true_proof(20, 30, 0, 0, VLEKIT_GAUGING_FORMULA, &proof), VLEKIT_ANSWERED);
    EXPECT_NEAR(proof, 22.3, 0.4);
    EXPECT_EQ(vlekit_true_proof(250, 60, 0, 0, VLEKIT_GAUGING_TABLES, &proof), VLEKIT_OUT_OF_RANGE);
    EXPECT_EQ(vlekit_true_proof(none, 60, 0, 0, VLEKIT_GAUGING_TABLES, &proof), VLEKIT_OUT_OF_RANGE);
    // An unknown method is out of range, and said so.
    EXPECT_EQ(vlekit_true_proof_explained(80, 60, 0, 0, 7, &proof, nullptr, reason, sizeof reason),
              VLEKIT_OUT_OF_RANGE);
    EXPECT_NE(std::strstr(reason, "VLEKIT_GAUGING_TABLES"), nullptr);
    // A reason cut to the room given, NUL included.
    char small[12];
    vlekit_true_proof_explained(20, 30, 0, 0, VLEKIT_GAUGING_TABLES, &proof, nullptr, small, sizeof small);
    EXPECT_EQ(std::strlen(small), sizeof small - 1);
}

TEST(LibraryGauging, TheArrayFormMatchesTheSingleCalls) {
    const double reading[] = {192.85, 20, 80.5, 250, 80};
    const double fahrenheit[] = {72.10, 30, 68, 60, 68.5};
    const double hydrometer[] = {-0.03, 0, 0, 0, 0};
    const double thermometer[] = {0.05, 0, 0, 0, 0};
    double proof[5];
    int status[5];
    EXPECT_EQ(vlekit_true_proof_array(VLEKIT_GAUGING_TABLES, 5, reading, fahrenheit, hydrometer, thermometer,
                                      proof, status),
              3u);
    for (int i = 0; i < 5; ++i) {
        double single = 0.0;
        EXPECT_EQ(status[i], vlekit_true_proof(reading[i], fahrenheit[i], hydrometer[i], thermometer[i],
                                               VLEKIT_GAUGING_TABLES, &single));
        EXPECT_TRUE(proof[i] == single || (std::isnan(proof[i]) && std::isnan(single))) << i;
    }
    // 80.5 at 68 °F: 76.4 + 0.5 x (77.4 - 76.4) = 76.9; 80 at 68.5 °F: 76.4 + 0.5 x (76.0 - 76.4) = 76.2.
    EXPECT_EQ(proof[2], 76.9);
    EXPECT_EQ(proof[4], 76.2);
    EXPECT_EQ(vlekit_true_proof_array(VLEKIT_GAUGING_TABLES, 5, reading, nullptr, hydrometer, thermometer,
                                      proof, status),
              0u);
    EXPECT_EQ(vlekit_true_proof_array(9, 2, reading, fahrenheit, hydrometer, thermometer, proof, status), 0u);
    EXPECT_EQ(status[0], VLEKIT_OUT_OF_RANGE);
}

TEST(LibraryGauging, TheThreeFiguresAndTheRulesExamples) {
    vlekit_gauge_answer a{};
    // 53 gal at 120 proof and 75 °F: Table 7 0.993 (74 °F), 0.992 (76 °F): 0.9925;
    // 53 x 0.9925 = 52.6025 = 52.60; x 1.2 = 63.12 = 63.1.
    EXPECT_EQ(vlekit_gauge(53, VLEKIT_GAUGE_GALLONS, 120, 75, none, none, 0, 0, VLEKIT_GAUGING_TABLES, none,
                           &a, nullptr, 0),
              VLEKIT_ANSWERED);
    EXPECT_EQ(a.by_weight, 0);
    EXPECT_EQ(a.volume_factor, 0.9925);
    EXPECT_EQ(a.wine_gallons, 52.60);
    EXPECT_EQ(a.proof_gallons, 63.1);
    // 400 lb at 120 proof: 400 x 0.13147 = 52.588 = 52.6; 400 x 0.15776 = 63.104 = 63.1.
    EXPECT_EQ(vlekit_gauge(400, VLEKIT_GAUGE_POUNDS, 120, none, none, none, 0, 0, VLEKIT_GAUGING_TABLES, none,
                           &a, nullptr, 0),
              VLEKIT_ANSWERED);
    EXPECT_EQ(a.by_weight, 1);
    EXPECT_EQ(a.wine_gallons, 52.6);
    EXPECT_EQ(a.proof_gallons, 63.1);
    // 30.64: 81,000 lb at 190 proof, 11,921.58 = 11,921.6 and 22,650.84 = 22,650.8.
    EXPECT_EQ(vlekit_gauge(81000, VLEKIT_GAUGE_POUNDS, 190, none, none, none, 0, 0, VLEKIT_GAUGING_TABLES,
                           none, &a, nullptr, 0),
              VLEKIT_ANSWERED);
    EXPECT_EQ(a.wine_gallons, 11921.6);
    EXPECT_EQ(a.proof_gallons, 22650.8);
    // 30.51: 4308.48 gal at 72 °F and 86.8 proof: 0.995, 4286.94, 3721.1.
    EXPECT_EQ(vlekit_gauge(4308.48, VLEKIT_GAUGE_GALLONS, 86.8, 72, none, none, 0, 0, VLEKIT_GAUGING_TABLES,
                           none, &a, nullptr, 0),
              VLEKIT_ANSWERED);
    EXPECT_EQ(a.wine_gallons, 4286.94);
    EXPECT_EQ(a.proof_gallons, 3721.1);
    // 30.64: 1000 lb at 200 proof to 190: 302.58 / 0.27964 = 1,082.03 lb, 82.03 lb of water.
    EXPECT_EQ(vlekit_gauge(1000, VLEKIT_GAUGE_POUNDS, 200, none, none, none, 0, 0, VLEKIT_GAUGING_TABLES, 190,
                           &a, nullptr, 0),
              VLEKIT_ANSWERED);
    EXPECT_EQ(a.water, 82.03);
    EXPECT_EQ(a.reduced_pounds, 1082.03);
    EXPECT_EQ(a.to_proof, 190.0);
}

TEST(LibraryGauging, ObscurationIsAddedToTheApparentProof) {
    vlekit_gauge_answer a{};
    // 118.2 apparent + 1.8 obscuration = 120.0 true proof: the 53 gal at 75 °F
    // of the rules' example, 52.60 wine gallons and 63.1 proof gallons.
    EXPECT_EQ(vlekit_gauge_obscured(53, VLEKIT_GAUGE_GALLONS, 118.2, 75, none, none, 0, 0,
                                    VLEKIT_GAUGING_TABLES, none, 1.8, &a, nullptr, 0),
              VLEKIT_ANSWERED);
    EXPECT_EQ(a.proof, 120.0);
    EXPECT_EQ(a.wine_gallons, 52.60);
    EXPECT_EQ(a.proof_gallons, 63.1);
    // Reading 120 at 75 °F: Table 1's cell 114.1, the apparent proof; + 1.2 =
    // 115.3; Table 7 at 115 and 120 proof 0.993 (74 °F), 0.992 (76 °F): 0.9925;
    // 52.60 x 1.153 = 60.6478 = 60.6.
    EXPECT_EQ(vlekit_gauge_obscured(53, VLEKIT_GAUGE_GALLONS, none, none, 120, 75, 0, 0,
                                    VLEKIT_GAUGING_TABLES, none, 1.2, &a, nullptr, 0),
              VLEKIT_ANSWERED);
    EXPECT_EQ(a.true_proof, 114.1);
    EXPECT_EQ(a.proof, 115.3);
    EXPECT_EQ(a.proof_gallons, 60.6);
    // Negative, or above 2.4 (600 mg of solids per 100 mL at 0.4 a 100 mg).
    char reason[640];
    for (const double obscuration : {-0.1, 2.5, none}) {
        EXPECT_EQ(vlekit_gauge_obscured(53, VLEKIT_GAUGE_GALLONS, 120, 75, none, none, 0, 0,
                                        VLEKIT_GAUGING_TABLES, none, obscuration, &a, reason,
                                        sizeof reason),
                  std::isnan(obscuration) ? VLEKIT_ANSWERED : VLEKIT_OUT_OF_RANGE)
            << obscuration;
        if (std::isnan(obscuration)) continue;
        EXPECT_EQ(a.problem, VLEKIT_GAUGE_OBSCURATION_OUTSIDE_RULES);
        EXPECT_EQ(a.step, 3);
        EXPECT_NE(std::strstr(reason, "obscuration of"), nullptr) << reason;
    }
    // 2.4 is the bound, answered; 199.0 + 2.0 is above 200.
    EXPECT_EQ(vlekit_gauge_obscured(53, VLEKIT_GAUGE_GALLONS, 120, 75, none, none, 0, 0,
                                    VLEKIT_GAUGING_TABLES, none, 2.4, &a, nullptr, 0),
              VLEKIT_ANSWERED);
    EXPECT_EQ(a.proof, 122.4);
    EXPECT_EQ(vlekit_gauge_obscured(53, VLEKIT_GAUGE_GALLONS, 199, 75, none, none, 0, 0,
                                    VLEKIT_GAUGING_TABLES, none, 2, &a, nullptr, 0),
              VLEKIT_OUT_OF_RANGE);
    EXPECT_EQ(a.problem, VLEKIT_GAUGE_PROOF_ABOVE_200);
}

TEST(LibraryGauging, FromAHydrometerAndInOtherUnits) {
    vlekit_gauge_answer a{};
    // 122 at 75 °F is 116.2 (Table 1); the volume at the reading's temperature:
    // 53 x 0.9925 = 52.60 wine gallons, x 1.162 = 61.12 = 61.1.
    EXPECT_EQ(vlekit_gauge(53, VLEKIT_GAUGE_GALLONS, none, none, 122, 75, 0, 0, VLEKIT_GAUGING_TABLES, none,
                           &a, nullptr, 0),
              VLEKIT_ANSWERED);
    EXPECT_EQ(a.true_proof, 116.2);
    EXPECT_EQ(a.fahrenheit, 75.0);
    EXPECT_EQ(a.proof_gallons, 61.1);
    // 200 L = 52.834 gal = 52.83; 100 kg = 220.462 lb = 220.46.
    EXPECT_EQ(vlekit_gauge(200, VLEKIT_GAUGE_LITRES, 80, 68, none, none, 0, 0, VLEKIT_GAUGING_TABLES, none,
                           &a, nullptr, 0),
              VLEKIT_ANSWERED);
    EXPECT_EQ(a.gallons, 52.83);
    EXPECT_EQ(vlekit_gauge(100, VLEKIT_GAUGE_KILOGRAMS, 80, none, none, none, 0, 0, VLEKIT_GAUGING_TABLES,
                           none, &a, nullptr, 0),
              VLEKIT_ANSWERED);
    EXPECT_EQ(a.pounds, 220.46);
}

TEST(LibraryGauging, RefusalsSayWhyAndWhichStep) {
    vlekit_gauge_answer a{};
    char reason[640];
    EXPECT_EQ(vlekit_gauge(-5, VLEKIT_GAUGE_POUNDS, 120, none, none, none, 0, 0, VLEKIT_GAUGING_TABLES, none,
                           &a, reason, sizeof reason),
              VLEKIT_OUT_OF_RANGE);
    EXPECT_EQ(a.problem, VLEKIT_GAUGE_NEGATIVE_QUANTITY);
    EXPECT_EQ(a.step, 1);
    EXPECT_STREQ(reason, "a weight of -5 lb: a quantity of spirits cannot be negative");
    EXPECT_TRUE(std::isnan(a.wine_gallons));
    EXPECT_EQ(vlekit_gauge(400, VLEKIT_GAUGE_POUNDS, 210, none, none, none, 0, 0, VLEKIT_GAUGING_TABLES, none,
                           &a, reason, sizeof reason),
              VLEKIT_OUT_OF_RANGE);
    EXPECT_EQ(a.problem, VLEKIT_GAUGE_PROOF_ABOVE_200);
    EXPECT_EQ(vlekit_gauge(53, VLEKIT_GAUGE_GALLONS, 120, 10, none, none, 0, 0, VLEKIT_GAUGING_TABLES, none,
                           &a, reason, sizeof reason),
              VLEKIT_OUT_OF_RANGE);
    EXPECT_EQ(a.problem, VLEKIT_GAUGE_TEMPERATURE_BELOW_TABLE);
    EXPECT_EQ(vlekit_gauge(53, VLEKIT_GAUGE_GALLONS, 20, 30, none, none, 0, 0, VLEKIT_GAUGING_TABLES, none,
                           &a, reason, sizeof reason),
              VLEKIT_NO_ANSWER);
    EXPECT_EQ(a.problem, VLEKIT_GAUGE_NOT_TABULATED);
    EXPECT_NE(std::strstr(reason, "Table 7 has no factor for 20 proof at 30 °F"), nullptr) << reason;
    // A reading off Table 1: the first step.
    EXPECT_EQ(vlekit_gauge(53, VLEKIT_GAUGE_GALLONS, none, none, 20, 30, 0, 0, VLEKIT_GAUGING_TABLES, none,
                           &a, reason, sizeof reason),
              VLEKIT_NO_ANSWER);
    EXPECT_EQ(a.step, 0);
    // A target above the proof: the last.
    EXPECT_EQ(vlekit_gauge(100, VLEKIT_GAUGE_GALLONS, 191, 60, none, none, 0, 0, VLEKIT_GAUGING_TABLES, 195,
                           &a, reason, sizeof reason),
              VLEKIT_NO_ANSWER);
    EXPECT_EQ(a.step, 2);
    EXPECT_EQ(a.problem, VLEKIT_GAUGE_TARGET_NOT_BELOW_PROOF);
    EXPECT_EQ(vlekit_gauge(53, 9, 120, 60, none, none, 0, 0, VLEKIT_GAUGING_TABLES, none, &a, reason,
                           sizeof reason),
              VLEKIT_OUT_OF_RANGE);
    EXPECT_NE(std::strstr(reason, "VLEKIT_GAUGE_GALLONS"), nullptr);
    // No answer wanted: only the status.
    EXPECT_EQ(vlekit_gauge(53, VLEKIT_GAUGE_GALLONS, 120, 75, none, none, 0, 0, VLEKIT_GAUGING_TABLES, none,
                           nullptr, nullptr, 0),
              VLEKIT_ANSWERED);
}

TEST(LibraryGauging, BlendsAndTheRoundTrip) {
    vlekit_blend_answer b{};
    char reason[640];
    // 100 gal at 160 proof and 100 of water: alcohol 80, water 122.87 (Table
    // 6), proof 81.6 between 81 (62.95/40.5) and 82 (62.47/41); 80 / 0.408 =
    // 196.08 wine gallons.
    EXPECT_EQ(vlekit_blend(100, VLEKIT_GAUGE_GALLONS, 160, 60, 100, VLEKIT_GAUGE_GALLONS, 0, 60, &b, reason,
                           sizeof reason),
              VLEKIT_ANSWERED);
    EXPECT_EQ(b.proof, 81.6);
    EXPECT_EQ(b.wine_gallons, 196.08);
    EXPECT_EQ(b.proof_gallons, 160.0);
    EXPECT_EQ(b.method, VLEKIT_GAUGING_TABLES);
    EXPECT_TRUE(std::isnan(b.pounds));
    // Proofed down by weight, then blended back: the target and the proof gallons.
    vlekit_gauge_answer a{};
    vlekit_gauge(1000, VLEKIT_GAUGE_POUNDS, 200, none, none, none, 0, 0, VLEKIT_GAUGING_TABLES, 190, &a,
                 nullptr, 0);
    EXPECT_EQ(vlekit_blend(1000, VLEKIT_GAUGE_POUNDS, 200, 60, a.water, VLEKIT_GAUGE_POUNDS, 0, 60, &b,
                           reason, sizeof reason),
              VLEKIT_ANSWERED);
    EXPECT_EQ(b.proof, 190.0);
    EXPECT_EQ(b.pounds, a.reduced_pounds);
    EXPECT_EQ(b.proof_gallons, a.reduced_proof_gallons);
    // A lot Table 7 cannot take to 60 °F: the formula.
    EXPECT_EQ(vlekit_blend(100, VLEKIT_GAUGE_GALLONS, 160, 10, 100, VLEKIT_GAUGE_GALLONS, 100, 60, &b, reason,
                           sizeof reason),
              VLEKIT_ANSWERED);
    EXPECT_EQ(b.method, VLEKIT_GAUGING_FORMULA);
    EXPECT_EQ(vlekit_blend(100, VLEKIT_GAUGE_GALLONS, 210, 60, 100, VLEKIT_GAUGE_GALLONS, 0, 60, &b, reason,
                           sizeof reason),
              VLEKIT_OUT_OF_RANGE);
    EXPECT_EQ(b.lot, 1);
    EXPECT_STREQ(reason, "the first lot: a proof of 210 is above 200 proof, ethanol alone");
    EXPECT_EQ(vlekit_blend(0, VLEKIT_GAUGE_GALLONS, 160, 60, 0, VLEKIT_GAUGE_GALLONS, 0, 60, &b, reason,
                           sizeof reason),
              VLEKIT_NO_ANSWER);
    EXPECT_EQ(b.problem, VLEKIT_GAUGE_NOTHING_TO_BLEND);
}

TEST(LibraryGauging, CallableFromC) {
    double wine = 0.0, proof = 0.0;
    EXPECT_EQ(c_gauge_by_weight(400, 120, &wine, &proof), VLEKIT_ANSWERED);
    EXPECT_EQ(wine, 52.6);
    EXPECT_EQ(proof, 63.1);
}

}  // namespace
