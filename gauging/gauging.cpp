// Gallons and proof gallons by volume and by weight, proofing down, blends
// and fill weights, after 27 CFR Part 30 and its Tables 4, 6 and 7.
#include <cmath>
#include <limits>

#include "federal_tables.hpp"
#include "gauging_arithmetic.hpp"
#include "physical_constants.hpp"
#include "us_gauging.hpp"
#include "us_gauging_facts.hpp"

namespace {

using namespace gauging_arithmetic;
using federal_tables::not_tabulated;

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
constexpr TableCell no_cell{-1, -1};

// Beyond this a temperature lies off every table and formula.
constexpr double far_off = 1e6;

// ---- Checks of the values given ----

GaugeProblem quantity_problem(double amount) {
    if (!std::isfinite(amount)) return GaugeProblem::not_a_number;
    if (amount < 0.0) return GaugeProblem::negative_quantity;
    if (amount > largest_gauged_quantity) return GaugeProblem::quantity_too_large;
    return GaugeProblem::none;
}

// A proof is used to the tenth (§30.31(a)); one that rounds above 200.0 is
// refused, as is any below 0.
GaugeProblem proof_problem(double proof) {
    if (!std::isfinite(proof)) return GaugeProblem::not_a_number;
    if (proof < 0.0) return GaugeProblem::proof_below_zero;
    if (proof > 2.0 * highest_proof || decimal_units(proof, 1) > 10 * static_cast<long long>(highest_proof))
        return GaugeProblem::proof_above_200;
    return GaugeProblem::none;
}

GaugeProblem temperature_problem(double fahrenheit, GaugingMethod method) {
    if (!std::isfinite(fahrenheit)) return GaugeProblem::not_a_number;
    if (method == GaugingMethod::formula)
        return formula_lowest_fahrenheit <= fahrenheit && fahrenheit <= formula_highest_fahrenheit
                   ? GaugeProblem::none
                   : GaugeProblem::temperature_outside_formula;
    if (fahrenheit < -far_off) return GaugeProblem::temperature_below_table;
    if (fahrenheit > far_off) return GaugeProblem::temperature_above_table;
    return GaugeProblem::none;
}

// Gallons per pound of Table 4 at a proof in tenths, in 1e-5 (water, at 0,
// from §30.41's 0.120074: 12007.4); not_tabulated between 0 and 1.0.
struct PerPound {
    double wine_gallons;
    double proof_gallons;
};
PerPound per_pound(long long proof_tenths) {
    if (proof_tenths == 0) return {decimal_value(water_wine_gallons_per_pound.units, 1), 0.0};
    const federal_tables::GallonsPerPound row = federal_tables::table4(static_cast<int>(proof_tenths));
    return {static_cast<double>(row.wine_gallons), static_cast<double>(row.proof_gallons)};
}
bool in_table4(long long proof_tenths) {
    return proof_tenths == 0 || proof_tenths >= federal_tables::table4_lowest_tenths;
}

// ---- Table 7, exactly ----

// The factor in units of 1e-8: the four cells around the proof (tenths) and
// temperature (thousandths of °F), weighted by the fractions of the 5-proof
// and 2-degree steps (exact, as the cells are thousandths).
struct ExactFactor {
    GaugeProblem problem;
    long long hundred_millionths;
    TableCell missing;
};
constexpr int factor_places = 8;

ExactFactor table7_factor(long long proof_tenths, long long fahrenheit_thousandths) {
    using namespace federal_tables;
    constexpr long long proof_step = 10 * table7_proof_step;           // in tenths
    constexpr long long degree_step = 1000 * table7_fahrenheit_step;    // in thousandths
    if (fahrenheit_thousandths < 1000LL * table7_lowest_fahrenheit)
        return {GaugeProblem::temperature_below_table, 0, no_cell};
    if (fahrenheit_thousandths > 1000LL * table7_highest_fahrenheit)
        return {GaugeProblem::temperature_above_table, 0, no_cell};
    const int proof = static_cast<int>(proof_tenths / proof_step) * table7_proof_step;
    const long long proof_part = proof_tenths % proof_step;
    const long long offset = fahrenheit_thousandths - 1000LL * table7_lowest_fahrenheit;
    const int degree = table7_lowest_fahrenheit + static_cast<int>(offset / degree_step) * table7_fahrenheit_step;
    const long long degree_part = offset % degree_step;
    const struct {
        int proof, degree;
        long long weight;
    } corners[4] = {
        {proof, degree, (proof_step - proof_part) * (degree_step - degree_part)},
        {proof + table7_proof_step, degree, proof_part * (degree_step - degree_part)},
        {proof, degree + table7_fahrenheit_step, (proof_step - proof_part) * degree_part},
        {proof + table7_proof_step, degree + table7_fahrenheit_step, proof_part * degree_part},
    };
    long long sum = 0;
    for (const auto& corner : corners) {
        if (corner.weight == 0) continue;
        const int cell = table7_thousandths(corner.proof, corner.degree);
        if (cell == not_tabulated) return {GaugeProblem::not_tabulated, 0, {corner.proof, corner.degree}};
        sum += corner.weight * cell;
    }
    // Thousandths times weights summing to 50 × 2000 = 10^5: units of 1e-8.
    return {GaugeProblem::none, sum, no_cell};
}

// Table 6's water in 100 volumes at a proof in tenths, in 1e-3 volumes,
// linear between whole proofs (proof 0: water itself).
long long water_thousandths(long long proof_tenths) {
    const int whole = static_cast<int>(proof_tenths / 10);
    const long long part = proof_tenths % 10;
    const long long below = federal_tables::table6(whole).water;
    if (part == 0) return 10 * below;
    return 10 * below + (federal_tables::table6(whole + 1).water - below) * part;
}

// Proof gallons (tenths) of wine gallons (hundredths) at a proof (tenths):
// gallons × proof / 100 (§30.51).
long long proof_gallon_tenths(Wide wine_gallon_hundredths, long long proof_tenths) {
    return static_cast<long long>(divide_half_up(wine_gallon_hundredths * proof_tenths, 10000));
}

}  // namespace

// ---- Table 7 ----

VolumeFactor volume_factor(double proof, double fahrenheit, GaugingMethod method) {
    VolumeFactor answer{GaugeProblem::none, method, not_a_number, no_cell};
    if ((answer.problem = proof_problem(proof)) != GaugeProblem::none) return answer;
    if ((answer.problem = temperature_problem(fahrenheit, method)) != GaugeProblem::none) return answer;
    const long long proof_tenths = decimal_units(proof, 1);
    if (method == GaugingMethod::formula) {
        const double p = mass_fraction_of_proof(decimal_value(proof_tenths, 1));
        answer.factor = density_at_fahrenheit(p, fahrenheit) / density_at_fahrenheit(p, gauging_reference_fahrenheit);
        return answer;
    }
    const ExactFactor factor = table7_factor(proof_tenths, decimal_units(fahrenheit, 3));
    answer.problem = factor.problem;
    answer.missing = factor.missing;
    if (factor.problem == GaugeProblem::none) answer.factor = decimal_value(factor.hundred_millionths, factor_places);
    return answer;
}

// ---- Gauging ----

namespace {

Gauge empty_gauge(GaugingMethod method) {
    return Gauge{GaugeProblem::none, method,     not_a_number, not_a_number, not_a_number, not_a_number,
                 not_a_number,       not_a_number, not_a_number, no_cell};
}

}  // namespace

Gauge gauge_by_volume(double wine_gallons, double proof, double fahrenheit, GaugingMethod method) {
    Gauge answer = empty_gauge(method);
    if ((answer.problem = quantity_problem(wine_gallons)) != GaugeProblem::none) return answer;
    const VolumeFactor factor = volume_factor(proof, fahrenheit, method);
    answer.problem = factor.problem;
    answer.missing = factor.missing;
    if (factor.problem != GaugeProblem::none) return answer;
    const long long proof_tenths = decimal_units(proof, 1);
    const long long gallon_hundredths = decimal_units(wine_gallons, 2);
    // The gallons at 60 °F to the hundredth: exactly from Table 7's decimal
    // factor; the formula's factor is no decimal, its product is rounded.
    const long long at_60 =
        method == GaugingMethod::tables
            ? static_cast<long long>(divide_half_up(
                  static_cast<Wide>(gallon_hundredths) *
                      table7_factor(proof_tenths, decimal_units(fahrenheit, 3)).hundred_millionths,
                  power_of_ten(factor_places)))
            : decimal_units(decimal_value(gallon_hundredths, 2) * factor.factor, 2);
    answer.proof = decimal_value(proof_tenths, 1);
    answer.volume_factor = factor.factor;
    answer.wine_gallons = decimal_value(at_60, 2);
    answer.proof_gallons = decimal_value(proof_gallon_tenths(at_60, proof_tenths), 1);
    return answer;
}

Gauge gauge_by_weight(double pounds, double proof) {
    Gauge answer = empty_gauge(GaugingMethod::tables);
    if ((answer.problem = quantity_problem(pounds)) != GaugeProblem::none) return answer;
    if ((answer.problem = proof_problem(proof)) != GaugeProblem::none) return answer;
    const long long proof_tenths = decimal_units(proof, 1);
    if (!in_table4(proof_tenths)) return answer.problem = GaugeProblem::proof_below_table, answer;
    const long long pound_hundredths = decimal_units(pounds, 2);
    answer.proof = decimal_value(proof_tenths, 1);
    answer.pounds = decimal_value(pound_hundredths, 2);
    if (proof_tenths == 0) {
        // Water: 0.120074 wine gallons per pound (§30.41), no proof gallons.
        const GaugingDecimal water = water_wine_gallons_per_pound;
        answer.wine_gallons_per_pound = decimal_value(water.units, water.places);
        answer.proof_gallons_per_pound = 0.0;
        answer.wine_gallons = decimal_value(
            divide_half_up(static_cast<Wide>(pound_hundredths) * water.units, power_of_ten(water.places + 1)), 1);
        answer.proof_gallons = 0.0;
        return answer;
    }
    const federal_tables::GallonsPerPound row = federal_tables::table4(static_cast<int>(proof_tenths));
    answer.wine_gallons_per_pound = decimal_value(row.wine_gallons, 5);
    answer.proof_gallons_per_pound = decimal_value(row.proof_gallons, 5);
    // Hundredths of a pound times 1e-5 gallons per pound: 1e-7 gallons, to the tenth.
    answer.wine_gallons = decimal_value(divide_half_up(static_cast<Wide>(pound_hundredths) * row.wine_gallons, 1000000), 1);
    answer.proof_gallons =
        decimal_value(divide_half_up(static_cast<Wide>(pound_hundredths) * row.proof_gallons, 1000000), 1);
    return answer;
}

double pounds_of_kilograms(double kilograms) {
    const double pounds = kilograms / kilograms_per_pound;
    if (!(std::fabs(pounds) <= largest_gauged_quantity)) return pounds;  // NaN, or refused when gauged
    return decimal_value(decimal_units(pounds, 2), 2);
}

// ---- Proofing down ----

namespace {

Reduction empty_reduction() {
    return Reduction{GaugeProblem::none, GaugingMethod::tables, not_a_number, not_a_number,
                     not_a_number,       not_a_number,          not_a_number};
}

// The proofs of a reduction, or why they will not do: a proof 0..200, a
// target above 0 and below it (and, by weight, both in Table 4).
GaugeProblem reduction_problem(double proof, double target, bool by_weight) {
    if (const GaugeProblem problem = proof_problem(proof); problem != GaugeProblem::none) return problem;
    if (!std::isfinite(target)) return GaugeProblem::not_a_number;
    if (by_weight && !in_table4(decimal_units(proof, 1))) return GaugeProblem::proof_below_table;
    const long long from = decimal_units(proof, 1);
    if (!(0.0 < target && target < proof)) return GaugeProblem::target_not_below_proof;
    const long long to = decimal_units(target, 1);
    if (!(0 < to && to < from)) return GaugeProblem::target_not_below_proof;
    if (by_weight && !in_table4(to)) return GaugeProblem::proof_below_table;
    return GaugeProblem::none;
}

}  // namespace

Reduction reduce_by_weight(double pounds, double proof, double target_proof) {
    Reduction answer = empty_reduction();
    if ((answer.problem = quantity_problem(pounds)) != GaugeProblem::none) return answer;
    if ((answer.problem = reduction_problem(proof, target_proof, true)) != GaugeProblem::none) return answer;
    const long long from = decimal_units(proof, 1);
    const long long to = decimal_units(target_proof, 1);
    const long long before = decimal_units(pounds, 2);
    const Wide proof_gallons = static_cast<Wide>(before) * federal_tables::table4(static_cast<int>(from)).proof_gallons;
    const long long target_per_pound = federal_tables::table4(static_cast<int>(to)).proof_gallons;
    // Proof gallons over the target's proof gallons per pound: the weight after, in hundredths.
    const long long after = static_cast<long long>(divide_half_up(proof_gallons, target_per_pound));
    const Gauge reduced = gauge_by_weight(decimal_value(after, 2), decimal_value(to, 1));
    answer.water = decimal_value(after - before, 2);
    answer.proof = reduced.proof;
    answer.pounds = reduced.pounds;
    answer.wine_gallons = reduced.wine_gallons;
    answer.proof_gallons = reduced.proof_gallons;
    return answer;
}

Reduction reduce_by_volume(double wine_gallons, double proof, double target_proof) {
    Reduction answer = empty_reduction();
    if ((answer.problem = quantity_problem(wine_gallons)) != GaugeProblem::none) return answer;
    if ((answer.problem = reduction_problem(proof, target_proof, false)) != GaugeProblem::none) return answer;
    const long long from = decimal_units(proof, 1);
    const long long to = decimal_units(target_proof, 1);
    const long long gallons = decimal_units(wine_gallons, 2);
    // Alcohol (proof/2, in hundredths: tenths of proof × 5) and water (thousandths) in 100 volumes.
    const Wide alcohol_from = 5 * from, alcohol_to = 5 * to;
    const Wide excess = alcohol_from * water_thousandths(to) - water_thousandths(from) * alcohol_to;
    // gallons/100 × excess / alcohol_to / 1000, in hundredths of a gallon.
    answer.water = decimal_value(divide_half_up(gallons * excess, alcohol_to * 100000), 2);
    answer.proof = decimal_value(to, 1);
    const Wide reduced = divide_half_up(gallons * alcohol_from, alcohol_to);
    answer.wine_gallons = decimal_value(reduced, 2);
    answer.proof_gallons = decimal_value(proof_gallon_tenths(gallons, from), 1);
    return answer;
}

// ---- Blending ----

namespace {

Blend refused_blend(Blend answer, GaugeProblem problem, int lot, TableCell missing = no_cell) {
    answer.problem = problem;
    answer.lot = lot;
    answer.missing = missing;
    return answer;
}

// What is known of a lot once its volume is at 60 °F or its weight read.
struct LotAt60 {
    long long proof_tenths;
    bool by_weight;
    double quantity;  // wine gallons at 60 °F, or pounds
};

// By Table 6: the alcohol and water volumes of the lots added; the proof is
// the one whose water over alcohol is theirs, Table 6 read linearly between
// whole proofs as it was for the lots.
Blend blend_by_volume(const LotAt60 (&lots)[2], Blend answer) {
    double alcohol = 0.0, water = 0.0, gallons = 0.0;
    for (const LotAt60& lot : lots) {
        alcohol += lot.quantity * (decimal_value(lot.proof_tenths, 1) / 200.0);
        water += lot.quantity * (static_cast<double>(water_thousandths(lot.proof_tenths)) / 1e5);
        gallons += lot.quantity;
    }
    if (gallons == 0.0) return refused_blend(answer, GaugeProblem::nothing_to_blend, 0);
    double proof = 0.0, volume = gallons;  // water alone
    if (alcohol > 0.0) {
        const double ratio = water / alcohol;  // falls as the proof rises
        const auto water_at = [](int whole) { return federal_tables::table6(whole).water / 100.0; };
        int whole = 0;
        while (whole < 199 && water_at(whole + 1) / ((whole + 1) / 2.0) > ratio) ++whole;
        // On [whole, whole + 1]: water(P) = w + dw (P - whole) = ratio P / 2.
        const double w = water_at(whole), dw = water_at(whole + 1) - w;
        proof = (w - dw * whole) / (ratio / 2.0 - dw);
        volume = 200.0 * alcohol / proof;
    }
    const long long proof_tenths = decimal_units(proof, 1);
    const long long at_60 = decimal_units(volume, 2);
    answer.proof = decimal_value(proof_tenths, 1);
    answer.wine_gallons = decimal_value(at_60, 2);
    answer.proof_gallons = decimal_value(proof_gallon_tenths(at_60, proof_tenths), 1);
    return answer;
}

// By Table 4: the weights and proof gallons of the lots added; the proof is
// the one at which Table 4 gives their proof gallons per pound (linear
// between its tenths), and the blend is gauged by weight at it.
Blend blend_by_weight(const LotAt60 (&lots)[2], Blend answer) {
    double pounds = 0.0, proof_gallons = 0.0;
    for (int i = 0; i < 2; ++i) {
        const PerPound row = per_pound(lots[i].proof_tenths);
        const double lot_pounds = lots[i].by_weight ? lots[i].quantity : lots[i].quantity / (row.wine_gallons * 1e-5);
        pounds += lot_pounds;
        proof_gallons += lot_pounds * (row.proof_gallons * 1e-5);
    }
    if (pounds == 0.0) return refused_blend(answer, GaugeProblem::nothing_to_blend, 0);
    const double per_pound_units = proof_gallons / pounds * 1e5;
    long long proof_tenths = 0;
    if (per_pound_units > 0.0) {
        using namespace federal_tables;
        if (per_pound_units < table4(table4_lowest_tenths).proof_gallons)
            return refused_blend(answer, GaugeProblem::proof_below_table, 0);
        int low = table4_lowest_tenths, high = table4_highest_tenths;  // pg(low) <= target
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            (table4(middle).proof_gallons <= per_pound_units ? low : high) = middle;
        }
        double tenths = low;
        if (table4(high).proof_gallons <= per_pound_units) {
            tenths = high;
        } else {
            const double below = table4(low).proof_gallons, above = table4(high).proof_gallons;
            tenths = low + (per_pound_units - below) / (above - below);
        }
        proof_tenths = decimal_units(tenths / 10.0, 1);
    }
    const Gauge gauge = gauge_by_weight(decimal_value(decimal_units(pounds, 2), 2), decimal_value(proof_tenths, 1));
    if (gauge.problem != GaugeProblem::none) return refused_blend(answer, gauge.problem, 0);
    answer.proof = gauge.proof;
    answer.pounds = gauge.pounds;
    answer.wine_gallons = gauge.wine_gallons;
    answer.proof_gallons = gauge.proof_gallons;
    return answer;
}

// By the density formula: the masses of the lots at their temperatures (a
// weight by its Table 4 gallons at 60 °F) and of their ethanol added; the
// blend's mass fraction gives its proof and its volume at 60 °F.
Blend blend_by_formula(const Lot* const (&lots)[2], Blend answer) {
    answer.method = GaugingMethod::formula;
    double mass = 0.0, ethanol = 0.0;
    for (int i = 0; i < 2; ++i) {
        const Lot& lot = *lots[i];
        const long long proof_tenths = decimal_units(lot.proof, 1);
        double gallons = lot.amount, fahrenheit = lot.fahrenheit;
        if (lot.measure == LotMeasure::pounds) {
            gallons = lot.amount * (per_pound(proof_tenths).wine_gallons * 1e-5);
            fahrenheit = gauging_reference_fahrenheit;
        }
        if (temperature_problem(fahrenheit, GaugingMethod::formula) != GaugeProblem::none)
            return refused_blend(answer, GaugeProblem::temperature_outside_formula, i + 1);
        const double p = mass_fraction_of_proof(decimal_value(proof_tenths, 1));
        const double lot_mass = gallons * density_at_fahrenheit(p, fahrenheit);
        mass += lot_mass;
        ethanol += p * lot_mass;
    }
    if (mass == 0.0) return refused_blend(answer, GaugeProblem::nothing_to_blend, 0);
    const double p = ethanol / mass;
    const long long proof_tenths = decimal_units(proof_of_mass_fraction(p), 1);
    const long long at_60 = decimal_units(mass / density_at_fahrenheit(p, gauging_reference_fahrenheit), 2);
    answer.proof = decimal_value(proof_tenths, 1);
    answer.wine_gallons = decimal_value(at_60, 2);
    answer.proof_gallons = decimal_value(proof_gallon_tenths(at_60, proof_tenths), 1);
    return answer;
}

}  // namespace

Blend blend(const Lot& first, const Lot& second) {
    Blend answer{GaugeProblem::none, GaugingMethod::tables, not_a_number, not_a_number, not_a_number,
                 not_a_number,       0,                     no_cell};
    const Lot* const lots[2] = {&first, &second};
    bool any_weight = false;
    for (int i = 0; i < 2; ++i) {
        const Lot& lot = *lots[i];
        GaugeProblem problem = quantity_problem(lot.amount);
        if (problem == GaugeProblem::none) problem = proof_problem(lot.proof);
        if (problem == GaugeProblem::none && lot.measure == LotMeasure::wine_gallons)
            problem = temperature_problem(lot.fahrenheit, GaugingMethod::tables);
        if (problem == GaugeProblem::none && lot.measure == LotMeasure::pounds &&
            !in_table4(decimal_units(lot.proof, 1)))
            problem = GaugeProblem::proof_below_table;
        if (problem != GaugeProblem::none) return refused_blend(answer, problem, i + 1);
        any_weight = any_weight || lot.measure == LotMeasure::pounds;
    }
    LotAt60 at_60[2];
    for (int i = 0; i < 2; ++i) {
        const Lot& lot = *lots[i];
        const long long proof_tenths = decimal_units(lot.proof, 1);
        at_60[i] = {proof_tenths, lot.measure == LotMeasure::pounds, lot.amount};
        if (lot.measure == LotMeasure::pounds) {
            at_60[i].quantity = decimal_value(decimal_units(lot.amount, 2), 2);
            continue;
        }
        const long long fahrenheit = decimal_units(lot.fahrenheit, 3);
        const ExactFactor factor =
            fahrenheit == 1000LL * static_cast<long long>(gauging_reference_fahrenheit)
                ? ExactFactor{GaugeProblem::none, power_of_ten(factor_places), no_cell}
                : table7_factor(proof_tenths, fahrenheit);
        // A volume Table 7 cannot take to 60 °F: the whole blend by the formula.
        if (factor.problem != GaugeProblem::none) return blend_by_formula(lots, answer);
        const Wide product = static_cast<Wide>(decimal_units(lot.amount, 2)) * factor.hundred_millionths;
        // A volume lot in a volume blend is its own gauge: gallons at 60 °F to
        // the hundredth; beside a weight, unrounded into pounds.
        at_60[i].quantity = any_weight ? decimal_value(product, 2 + factor_places)
                                       : decimal_value(divide_half_up(product, power_of_ten(factor_places)), 2);
    }
    return any_weight ? blend_by_weight(at_60, answer) : blend_by_volume(at_60, answer);
}

// ---- Fill weights (§30.44(c)) ----

FillWeight fill_weight(double wine_gallons, double proof) {
    FillWeight answer{GaugeProblem::none, not_a_number, 0, 0};
    if ((answer.problem = quantity_problem(wine_gallons)) != GaugeProblem::none) return answer;
    if ((answer.problem = proof_problem(proof)) != GaugeProblem::none) return answer;
    const long long proof_tenths = decimal_units(proof, 1);
    if (!in_table4(proof_tenths)) return answer.problem = GaugeProblem::proof_below_table, answer;
    const long long gallons = decimal_units(wine_gallons, 2);
    // Hundredths of a gallon over 1e-5 gallons per pound: hundredths of a pound.
    const Wide pounds =
        proof_tenths == 0
            ? divide_half_up(static_cast<Wide>(gallons) * power_of_ten(water_wine_gallons_per_pound.places),
                             water_wine_gallons_per_pound.units)
            : divide_half_up(static_cast<Wide>(gallons) * 100000,
                             federal_tables::table4(static_cast<int>(proof_tenths)).wine_gallons);
    answer.pounds = decimal_value(pounds, 2);
    answer.whole_pounds = static_cast<long long>(pounds / 100);
    // "Reduce the decimal fraction of a pound to ounces by multiplying by 16,
    // calling any fraction of an ounce a whole ounce."
    answer.ounces = static_cast<int>((pounds % 100 * 16 + 99) / 100);
    if (answer.ounces == 16) ++answer.whole_pounds, answer.ounces = 0;
    return answer;
}

ObscuredProof true_proof_of_apparent(double apparent_proof, double obscuration) {
    if (!all_finite(apparent_proof, obscuration) || !(std::fabs(apparent_proof) < 1e9))
        return {GaugeProblem::not_a_number, std::numeric_limits<double>::quiet_NaN()};
    if (!(0.0 <= obscuration && obscuration <= largest_obscuration))
        return {GaugeProblem::obscuration_outside_rules, std::numeric_limits<double>::quiet_NaN()};
    // Tenths added exactly: 118.2 + 1.8 is 120.0, not the double nearest 119.99999.
    const long long tenths = decimal_units(apparent_proof, 1) + decimal_units(obscuration, 1);
    return {GaugeProblem::none, decimal_value(tenths, 1)};
}
