// True proof of a hydrometer reading: Table 1 with §30.23's interpolation,
// or the density formula with a glass hydrometer graduated at 60 °F; and the
// formula's mixture at 60 °F, which the other gauging functions share, and
// proof on the international scale.
#include <cmath>
#include <limits>

#include "alcoholometry.hpp"
#include "bracketed_solver.hpp"
#include "federal_tables.hpp"
#include "gauging_arithmetic.hpp"
#include "physical_constants.hpp"
#include "us_gauging.hpp"
#include "us_gauging_facts.hpp"

namespace gauging_arithmetic {

double celsius_of_fahrenheit(double fahrenheit) {
    return (fahrenheit - fahrenheit_at_celsius_zero) / fahrenheit_per_kelvin;
}

namespace {

const double reference_celsius = celsius_of_fahrenheit(gauging_reference_fahrenheit);
const double ethanol_density_60 = mixture_density(1.0, reference_celsius);

}  // namespace

double proof_of_mass_fraction(double p) {
    // Twice the % vol at 60 °F: the ethanol's volume over the mixture's, both at 60 °F.
    return proof_per_volume_percent * (100.0 * (p * (mixture_density(p, reference_celsius) / ethanol_density_60)));
}

double mass_fraction_of_proof(double proof) {
    if (!(0.0 <= proof && proof <= highest_proof)) return std::numeric_limits<double>::quiet_NaN();
    // The proof rises with p over 0..1, as the strength at 20 °C does.
    return solve_bracketed([proof](double p) { return proof_of_mass_fraction(p) - proof; }, 0.0, 1.0);
}

double density_at_fahrenheit(double p, double fahrenheit) {
    return mixture_density(p, celsius_of_fahrenheit(fahrenheit));
}

}  // namespace gauging_arithmetic

double volume_percent_of_proof(double proof) {
    return volume_percent_of_mass_fraction(gauging_arithmetic::mass_fraction_of_proof(proof));
}

double proof_of_volume_percent(double volume_percent) {
    const double p = mass_fraction_of_volume_percent(volume_percent);
    return std::isnan(p) ? p : gauging_arithmetic::proof_of_mass_fraction(p);
}

namespace {

using namespace gauging_arithmetic;

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

TrueProof refused(TrueProof answer, GaugeProblem problem) {
    answer.problem = problem;
    return answer;
}

// §30.23 in thousandths of proof and of a degree: the cell at the whole
// reading and degree below, plus the fractions times the differences to the
// next reading and the next degree, in ten-thousandths of proof (tenths times
// thousandths, exact), rounded to the tenth with halves up.
TrueProof by_table(long long reading, long long fahrenheit, TrueProof answer) {
    using namespace federal_tables;
    if (reading < 0) return refused(answer, GaugeProblem::proof_below_zero);
    if (reading > 1000LL * table1_highest_reading) return refused(answer, GaugeProblem::reading_above_table);
    if (fahrenheit < 1000LL * table1_lowest_fahrenheit)
        return refused(answer, GaugeProblem::temperature_below_table);
    if (fahrenheit > 1000LL * table1_highest_fahrenheit)
        return refused(answer, GaugeProblem::temperature_above_table);
    const int whole_reading = static_cast<int>(reading / 1000);
    const int whole_degree = static_cast<int>(fahrenheit / 1000);
    const long long reading_fraction = reading % 1000;
    const long long degree_fraction = fahrenheit % 1000;
    const auto cell = [&answer](int r, int t) {
        const int value = table1_tenths(r, t);
        if (value == not_tabulated && answer.missing.row < 0) answer.missing = {r, t};
        return value;
    };
    const long long base = cell(whole_reading, whole_degree);
    const long long next_reading = reading_fraction > 0 ? cell(whole_reading + 1, whole_degree) : base;
    const long long next_degree = degree_fraction > 0 ? cell(whole_reading, whole_degree + 1) : base;
    if (answer.missing.row >= 0) return refused(answer, GaugeProblem::not_tabulated);
    const long long sum =
        base * 1000 + (next_reading - base) * reading_fraction + (next_degree - base) * degree_fraction;
    answer.unrounded = decimal_value(sum, 4);
    answer.true_proof = decimal_value(divide_half_up(sum, 1000), 1);
    return answer;
}

// The hydrometer floats as deep in the liquid at t as in the mixture of its
// reading at 60 °F, once the glass has expanded from 60 °F to t: the liquid's
// density at t is that mixture's times 1 - 25e-6 (t - 60 °F) in °C.
TrueProof by_formula(double reading, double fahrenheit, TrueProof answer) {
    if (reading < 0.0) return refused(answer, GaugeProblem::proof_below_zero);
    if (reading > highest_proof) return refused(answer, GaugeProblem::proof_above_200);
    if (!(formula_lowest_fahrenheit <= fahrenheit && fahrenheit <= formula_highest_fahrenheit))
        return refused(answer, GaugeProblem::temperature_outside_formula);
    const double glass =
        1.0 - alcoholometer_glass_expansion * (celsius_of_fahrenheit(fahrenheit) -
                                               celsius_of_fahrenheit(gauging_reference_fahrenheit));
    const double density =
        density_at_fahrenheit(mass_fraction_of_proof(reading), gauging_reference_fahrenheit) * glass;
    // The density falls as p rises at every temperature of the formula's range.
    const double p = solve_bracketed(
        [density, fahrenheit](double x) { return density_at_fahrenheit(x, fahrenheit) - density; }, 0.0, 1.0);
    if (std::isnan(p)) return refused(answer, GaugeProblem::no_mixture);
    answer.unrounded = proof_of_mass_fraction(p);
    answer.true_proof = decimal_value(decimal_units(answer.unrounded, 1), 1);
    return answer;
}

// Beyond this a reading or temperature lies off every table and formula, and
// its thousandths would not be exact.
constexpr double far_off = 1e6;

}  // namespace

TrueProof true_proof(double reading, double fahrenheit, InstrumentCorrections corrections,
                     GaugingMethod method) {
    TrueProof answer{GaugeProblem::none, method, not_a_number, not_a_number, not_a_number, not_a_number, {-1, -1}};
    if (!all_finite(reading, fahrenheit, corrections.hydrometer, corrections.thermometer))
        return refused(answer, GaugeProblem::not_a_number);
    // The corrections are added in decimals: 192.85 - 0.03 is 192.82 exactly.
    const double corrected_reading = reading + corrections.hydrometer;
    const double corrected_fahrenheit = fahrenheit + corrections.thermometer;
    if (std::fabs(corrected_reading) > far_off)
        return refused(answer, corrected_reading < 0.0             ? GaugeProblem::proof_below_zero
                               : method == GaugingMethod::formula ? GaugeProblem::proof_above_200
                                                                  : GaugeProblem::reading_above_table);
    if (std::fabs(corrected_fahrenheit) > far_off)
        return refused(answer, method == GaugingMethod::formula ? GaugeProblem::temperature_outside_formula
                               : corrected_fahrenheit < 0.0     ? GaugeProblem::temperature_below_table
                                                                : GaugeProblem::temperature_above_table);
    const long long reading_thousandths = decimal_units(reading, 3) + decimal_units(corrections.hydrometer, 3);
    const long long fahrenheit_thousandths =
        decimal_units(fahrenheit, 3) + decimal_units(corrections.thermometer, 3);
    answer.reading = decimal_value(reading_thousandths, 3);
    answer.fahrenheit = decimal_value(fahrenheit_thousandths, 3);
    return method == GaugingMethod::tables ? by_table(reading_thousandths, fahrenheit_thousandths, answer)
                                           : by_formula(answer.reading, answer.fahrenheit, answer);
}
