// The kit's copy of the federal gauging tables (gauging/federal_tables.hpp):
// the relations that tie the tables to one another hold on every row, the
// tables agree with the density formula of the alcoholometric tables as far
// as they should, every value the regulation text quotes is there to its
// printed digits, and every correction the kit makes is applied and listed in
// docs/gauging.md.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "alcoholometry.hpp"
#include "federal_tables.hpp"

namespace {

using namespace federal_tables;

// n / d to the nearest whole number, halves up (n, d > 0).
long long rounded_quotient(long long n, long long d) { return (2 * n + d) / (2 * d); }

// ---- The density formula at 60 °F, written here from its definitions ----

double celsius(double fahrenheit) { return (fahrenheit - 32.0) / 1.8; }
const double celsius_60 = celsius(60.0);

// Proof: twice the ethanol's volume over the mixture's, both at 60 °F.
double proof_of(double p) { return 200.0 * p * mixture_density(p, celsius_60) / mixture_density(1.0, celsius_60); }

// Bisection of an increasing function on [0, 1].
template <typename F>
double bisect(F f, double target) {
    double lo = 0.0, hi = 1.0;
    for (int i = 0; i < 60; ++i) {
        const double middle = (lo + hi) / 2.0;
        (f(middle) < target ? lo : hi) = middle;
    }
    return (lo + hi) / 2.0;
}

double mass_fraction(double proof) { return bisect(proof_of, proof); }

// A glass hydrometer graduated at 60 °F (expansion 25e-6/°C) reading R at t:
// the proof of the liquid whose density at t is that of proof R at 60 °F
// times 1 - 25e-6 (t - 60 °F).
double hydrometer_true_proof(int reading, int fahrenheit) {
    const double t = celsius(fahrenheit);
    const double density = mixture_density(mass_fraction(reading), celsius_60) * (1.0 - 25e-6 * (t - celsius_60));
    return proof_of(bisect([t](double p) { return -mixture_density(p, t); }, -density));
}

// ---- Table 4 ----

TEST(FederalTables, Table4ProofGallonsAreWineGallonsTimesProofOnEveryRow) {
    for (int tenths = table4_lowest_tenths; tenths <= table4_highest_tenths; ++tenths) {
        const GallonsPerPound row = table4(tenths);
        // 1e-5 gallons times tenths of proof / 100: units of 1e-8, to 1e-5.
        EXPECT_EQ(row.proof_gallons, rounded_quotient(static_cast<long long>(row.wine_gallons) * tenths, 1000))
            << "at " << tenths / 10.0 << " proof";
    }
}

TEST(FederalTables, Table4IsTheReciprocalOfTable5AtEveryWholeProof) {
    for (int proof = 1; proof <= 200; ++proof)
        EXPECT_EQ(table4(10 * proof).wine_gallons, rounded_quotient(10000000000LL, table5(proof).wine_gallon))
            << "at " << proof << " proof";
}

TEST(FederalTables, Table4RisesSmoothlyThroughEveryTenth) {
    // A typing slip in any but the last digit moves a second difference by
    // 10 units or more; the table's own rounding keeps them within 3.
    for (int tenths = table4_lowest_tenths + 1; tenths < table4_highest_tenths; ++tenths) {
        const GallonsPerPound below = table4(tenths - 1), row = table4(tenths), above = table4(tenths + 1);
        EXPECT_LE(below.wine_gallons, row.wine_gallons) << tenths / 10.0;
        EXPECT_LT(below.proof_gallons, row.proof_gallons) << tenths / 10.0;
        EXPECT_LE(std::abs(above.wine_gallons - 2 * row.wine_gallons + below.wine_gallons), 3) << tenths / 10.0;
        EXPECT_LE(std::abs(above.proof_gallons - 2 * row.proof_gallons + below.proof_gallons), 3) << tenths / 10.0;
    }
}

// ---- Tables 5 and 6 ----

TEST(FederalTables, Table5IsTable6GravityInAirTimesTheWeightOfAGallonOfWater) {
    for (int proof = 1; proof <= 200; ++proof) {
        const PoundsPerGallon row = table5(proof);
        // 8.32823 lb per gallon of water in air (27 CFR 21.161); 1e-5 × 1e-5, to 1e-5.
        EXPECT_EQ(row.wine_gallon, rounded_quotient(static_cast<long long>(table6(proof).gravity_in_air) * 832823, 100000))
            << "at " << proof << " proof";
        if (proof < 60) {
            EXPECT_EQ(row.proof_gallon, not_tabulated) << proof;
            continue;
        }
        // lb per proof gallon = lb per wine gallon × 100 / proof, within half a unit of each.
        const long long off = static_cast<long long>(row.proof_gallon) * proof - 100LL * row.wine_gallon;
        EXPECT_LE(2 * std::abs(off), proof + 100) << "at " << proof << " proof";
    }
}

TEST(FederalTables, Table6AlcoholIsHalfTheProofAndItsWaterFollowsTheLegalGravity) {
    int water_rounded_exactly = 0;
    for (int proof = 1; proof <= 200; ++proof) {
        const VolumesAndGravity row = table6(proof);
        EXPECT_EQ(row.alcohol, 50 * proof) << proof;
        // water = 100 × SG in vacuum − proof/2 × 0.7939 (the legal gravity of
        // ethanol, 27 CFR 30.11), in 1e-5: SG × 100 − proof × 39695.
        const long long exact = static_cast<long long>(row.gravity_in_vacuum) * 100 - proof * 39695LL;
        EXPECT_LT(std::abs(1000LL * row.water - exact), 1000) << "at " << proof << " proof";
        water_rounded_exactly += row.water == rounded_quotient(exact, 1000);
        if (proof > 1) {
            EXPECT_LT(row.water, table6(proof - 1).water) << proof;
            EXPECT_LT(row.gravity_in_vacuum, table6(proof - 1).gravity_in_vacuum) << proof;
        }
    }
    // 188 rows are that value rounded; 12 lie a unit off, where the table
    // rounded from more digits of the gravity than it prints.
    EXPECT_EQ(water_rounded_exactly, 188);
}

TEST(FederalTables, Table6GravitiesInAirAndVacuumDifferByTheAirsBuoyancy) {
    // SG in air = (ρ − ρa) / (ρw − ρa): in vacuum − in air = k (1 − in vacuum),
    // k = ρa / (ρw − ρa) ≈ 0.00116 (air of 1.16 kg/m³), within 2 units.
    for (int proof = 1; proof <= 200; ++proof) {
        const VolumesAndGravity row = table6(proof);
        const long long off = 100000LL * (row.gravity_in_vacuum - row.gravity_in_air) -
                              116LL * (100000 - row.gravity_in_vacuum);
        EXPECT_LE(std::abs(off), 200000) << "at " << proof << " proof";
    }
}

// ---- Table 7 ----

TEST(FederalTables, Table7IsTheFormulasRatioOfDensities) {
    int cells = 0, exact = 0;
    for (int proof = 0; proof <= 200; proof += table7_proof_step) {
        const double p = mass_fraction(proof);
        int previous = not_tabulated;
        for (int f = table7_lowest_fahrenheit; f <= table7_highest_fahrenheit; f += table7_fahrenheit_step) {
            const int cell = table7_thousandths(proof, f);
            if (cell == not_tabulated) {
                EXPECT_EQ(previous, not_tabulated) << "a gap at " << proof << " proof, " << f << " F";
                continue;
            }
            if (previous != not_tabulated) {
                EXPECT_LE(cell, previous) << proof << " proof, " << f << " F";
            }
            previous = cell;
            const double ratio = mixture_density(p, celsius(f)) / mixture_density(p, celsius_60);
            EXPECT_NEAR(cell / 1000.0, ratio, 0.0008) << "at " << proof << " proof, " << f << " F";
            ++cells;
            exact += cell == std::lround(ratio * 1000.0);
        }
        EXPECT_EQ(table7_thousandths(proof, 60), 1000) << proof;
    }
    EXPECT_EQ(cells, 1663);
    // 1,591 of the 1,663 cells are the ratio rounded; the others lie on a
    // rounding edge (unrounded within 0.0008).
    EXPECT_GE(exact, 1580);
}

// ---- Table 1 ----

TEST(FederalTables, Table1GivesTheReadingItselfAt60F) {
    for (int reading = 0; reading <= 200; ++reading) EXPECT_EQ(table1_tenths(reading, 60), 10 * reading);
}

TEST(FederalTables, Table1RisesWithTheReadingAtEveryTemperature) {
    for (int f = table1_lowest_fahrenheit; f <= table1_highest_fahrenheit; ++f)
        for (int reading = 1; reading <= table1_highest_reading; ++reading) {
            const int below = table1_tenths(reading - 1, f), cell = table1_tenths(reading, f);
            if (below != not_tabulated && cell != not_tabulated) {
                EXPECT_GT(cell, below) << "at reading " << reading << ", " << f << " F";
            }
        }
}

// The value at (reading, f) of the quadratic in reading and temperature
// fitted by least squares to the cells of the 5 × 5 block around it (the
// cell itself left out); NaN where fewer than 12 cells are there.
double surface_of_neighbours(int reading, int f) {
    double normal[6][7] = {};
    int count = 0;
    for (int dr = -2; dr <= 2; ++dr)
        for (int dt = -2; dt <= 2; ++dt) {
            const int cell = table1_tenths(reading + dr, f + dt);
            if ((dr == 0 && dt == 0) || cell == not_tabulated) continue;
            const double basis[6] = {1.0, 1.0 * dr, 1.0 * dt, 1.0 * dr * dr, 1.0 * dr * dt, 1.0 * dt * dt};
            for (int i = 0; i < 6; ++i) {
                for (int j = 0; j < 6; ++j) normal[i][j] += basis[i] * basis[j];
                normal[i][6] += basis[i] * cell / 10.0;
            }
            ++count;
        }
    if (count < 12) return NAN;
    for (int c = 0; c < 6; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 6; ++r)
            if (std::fabs(normal[r][c]) > std::fabs(normal[pivot][c])) pivot = r;
        if (std::fabs(normal[pivot][c]) < 1e-9) return NAN;
        for (int k = 0; k < 7; ++k) std::swap(normal[c][k], normal[pivot][k]);
        for (int r = 0; r < 6; ++r) {
            if (r == c) continue;
            const double factor = normal[r][c] / normal[c][c];
            for (int k = c; k < 7; ++k) normal[r][k] -= factor * normal[c][k];
        }
    }
    return normal[0][6] / normal[0][0];
}

TEST(FederalTables, Table1LiesOnTheSurfaceOfItsNeighbours) {
    // A rounded smooth table lies within 0.05 of its surface, and the fit adds
    // a few hundredths; every typing slip found lay 0.19 or more off it.
    int cells = 0;
    double largest = 0.0;
    for (int reading = table1_lowest_reading; reading <= table1_highest_reading; ++reading)
        for (int f = table1_lowest_fahrenheit; f <= table1_highest_fahrenheit; ++f) {
            const int cell = table1_tenths(reading, f);
            if (cell == not_tabulated) continue;
            const double surface = surface_of_neighbours(reading, f);
            if (std::isnan(surface)) continue;
            ++cells;
            largest = std::fmax(largest, std::fabs(cell / 10.0 - surface));
            EXPECT_LE(std::fabs(cell / 10.0 - surface), 0.15) << "at reading " << reading << ", " << f << " F";
        }
    EXPECT_GT(cells, 17000);
    EXPECT_GT(largest, 0.1);  // the bound is not loose: the table's own spread reaches it
}

TEST(FederalTables, Table1AgreesWithTheFormulaForAGlassHydrometer) {
    // From 30 to 100 °F: 97 % of the cells within 0.15 proof, none beyond
    // 0.45, rms about 0.06; below 30 °F the table and the formula part further
    // (up to 0.47). Readings above 200 have no mixture in the formula.
    int cells = 0, close = 0;
    double sum_of_squares = 0.0;
    for (int reading = 0; reading <= 200; ++reading)
        for (int f = table1_lowest_fahrenheit; f <= table1_highest_fahrenheit; ++f) {
            const int cell = table1_tenths(reading, f);
            if (cell == not_tabulated) continue;
            const double off = cell / 10.0 - hydrometer_true_proof(reading, f);
            EXPECT_LE(std::fabs(off), f >= 30 ? 0.45 : 0.5) << "at reading " << reading << ", " << f << " F";
            if (f < 30) continue;
            ++cells;
            close += std::fabs(off) <= 0.15;
            sum_of_squares += off * off;
        }
    EXPECT_EQ(cells, 13912);
    EXPECT_GE(close, 0.97 * cells);
    EXPECT_LT(std::sqrt(sum_of_squares / cells), 0.065);
}

// ---- The values the regulation text quotes ----

TEST(FederalTables, TheValuesTheRegulationQuotesAreThereToTheirPrintedDigits) {
    // 27 CFR 30.61 (193 at 75 °F) and 30.23 (the interpolation's cells).
    EXPECT_EQ(table1_tenths(193, 75), 1895);
    EXPECT_EQ(table1_tenths(193, 72), 1902);
    EXPECT_EQ(table1_tenths(192, 72), 1891);
    EXPECT_EQ(table1_tenths(192, 73), 1889);
    // TTB's page on proofing interpolation.
    EXPECT_EQ(table1_tenths(80, 68), 764);
    EXPECT_EQ(table1_tenths(81, 68), 774);
    EXPECT_EQ(table1_tenths(80, 69), 760);
    // §30.64: 0.14718 wine gallons and 0.27964 proof gallons per pound at 190
    // proof; 1000 lb at 200 proof = 302.58 proof gallons.
    EXPECT_EQ(table4(1900).wine_gallons, 14718);
    EXPECT_EQ(table4(1900).proof_gallons, 27964);
    EXPECT_EQ(table4(2000).proof_gallons, 30258);
    // §30.65: 6.79434 lb per wine gallon and 3.57597 per proof gallon at 190 proof.
    EXPECT_EQ(table5(190).wine_gallon, 679434);
    EXPECT_EQ(table5(190).proof_gallon, 357597);
    // §30.66: alcohol and water at 191 and 188 proof; water at 100 and 112 proof.
    EXPECT_EQ(table6(191).alcohol, 9550);
    EXPECT_EQ(table6(191).water, 559);
    EXPECT_EQ(table6(188).alcohol, 9400);
    EXPECT_EQ(table6(188).water, 736);
    EXPECT_EQ(table6(100).water, 5373);
    EXPECT_EQ(table6(112).water, 4775);
    // §30.25: 0.996 at 115 proof and 68 °F; 1000 gallons at 190 proof and 76 °F
    // are 991 at 60 °F.
    EXPECT_EQ(table7_thousandths(115, 68), 996);
    EXPECT_EQ(table7_thousandths(190, 76), 991);
    // §30.51's 0.995 for 86.8 proof at 72 °F: both rows around it have it.
    EXPECT_EQ(table7_thousandths(85, 72), 995);
    EXPECT_EQ(table7_thousandths(90, 72), 995);
    // §30.41's 0.120074 wine gallons per pound of water is 1 / 8.32823 (27 CFR
    // 21.161) to its six decimals.
    EXPECT_EQ(rounded_quotient(1000000LL * 100000, 832823), 120074);
}

// ---- The corrections ----

struct Correction {
    std::string table, row, column, transcribed, corrected;
};

std::vector<Correction> corrections() {
    std::ifstream file(std::string(VLEKIT_SOURCE_DIR) + "/data/us-gauging/corrections.tsv");
    std::vector<Correction> list;
    std::string line;
    bool header = true;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::istringstream fields(line);
        Correction c;
        std::getline(fields, c.table, '\t');
        std::getline(fields, c.row, '\t');
        std::getline(fields, c.column, '\t');
        std::getline(fields, c.transcribed, '\t');
        std::getline(fields, c.corrected, '\t');
        list.push_back(c);
    }
    return list;
}

// The corrected cell as the kit holds it, in the printed decimals.
std::string held_value(const Correction& c) {
    const auto text = [](long long units, int places) {
        std::ostringstream out;
        out.setf(std::ios::fixed);
        out.precision(places);
        out << units / std::pow(10.0, places);
        return out.str();
    };
    if (c.table == "1") return text(table1_tenths(std::stoi(c.row), std::stoi(c.column)), 1);
    if (c.table == "7") return text(table7_thousandths(std::stoi(c.row), std::stoi(c.column)), 3);
    if (c.table == "4") {
        const GallonsPerPound row = table4(static_cast<int>(std::lround(std::stod(c.row) * 10)));
        return text(c.column == "wine_gallons_per_lb" ? row.wine_gallons : row.proof_gallons, 5);
    }
    if (c.table == "5") {
        const PoundsPerGallon row = table5(std::stoi(c.row));
        return text(c.column == "lb_per_wine_gallon" ? row.wine_gallon : row.proof_gallon, 5);
    }
    const VolumesAndGravity row = table6(std::stoi(c.row));
    if (c.column == "alcohol_parts") return text(row.alcohol, 2);
    if (c.column == "water_parts") return text(row.water, 2);
    return text(c.column == "sg_air_60_60" ? row.gravity_in_air : row.gravity_in_vacuum, 5);
}

TEST(FederalTables, EveryCorrectionIsAppliedAndListedInTheDocument) {
    const std::vector<Correction> list = corrections();
    EXPECT_EQ(list.size(), 57u);
    std::ifstream doc(std::string(VLEKIT_SOURCE_DIR) + "/docs/gauging.md");
    std::stringstream text;
    text << doc.rdbuf();
    for (const Correction& c : list) {
        EXPECT_EQ(held_value(c), c.corrected) << "Table " << c.table << ", " << c.row << ", " << c.column;
        // docs/gauging.md lists each as "| table | row | column | transcribed | corrected |".
        const std::string row = "| " + c.table + " | " + c.row + " | " + c.column + " | " + c.transcribed +
                                " | " + c.corrected + " |";
        EXPECT_NE(text.str().find(row), std::string::npos) << "docs/gauging.md lacks " << row;
    }
}

}  // namespace
