// The C interface of US federal gauging (vlekit.h): the questions of
// gauging/gauging_questions.hpp, which `vle proof`, `vle gauge` and `vle
// blend` ask too, with their answers copied out and their refusals in the
// same words.
#include <cmath>
#include <cstdio>
#include <limits>

#include "gauging_questions.hpp"
#include "vlekit.h"

namespace {

// Answers the C calls on proof, gauging and blending by turning their plain integers into the
// library's enumerations, asking true_proof, gauge_lot or blend_lots, and copying the result out.
// The calls that can give a reason begin by setting their results to NaN and emptying the reason,
// so a refusal leaves no stale value behind. An unknown method or unit is refused here with its
// own words, while other refusals are worded by the library. vlekit_true_proof and vlekit_gauge
// are shorter forms that pass on to the fuller calls. Nothing is kept between calls.
constexpr double none = std::numeric_limits<double>::quiet_NaN();

// The C enumerations are the library's, value for value.
static_assert(VLEKIT_GAUGE_OK == static_cast<int>(GaugeProblem::none));
// Problems are handed to C by a plain cast, so each pair must stay equal. Renumbering one side
// alone stops the build instead of silently changing what a caller reads.
static_assert(VLEKIT_GAUGE_NOT_A_NUMBER == static_cast<int>(GaugeProblem::not_a_number));
static_assert(VLEKIT_GAUGE_NEGATIVE_QUANTITY == static_cast<int>(GaugeProblem::negative_quantity));
static_assert(VLEKIT_GAUGE_QUANTITY_TOO_LARGE == static_cast<int>(GaugeProblem::quantity_too_large));
static_assert(VLEKIT_GAUGE_PROOF_BELOW_ZERO == static_cast<int>(GaugeProblem::proof_below_zero));
static_assert(VLEKIT_GAUGE_PROOF_ABOVE_200 == static_cast<int>(GaugeProblem::proof_above_200));
static_assert(VLEKIT_GAUGE_PROOF_BELOW_TABLE == static_cast<int>(GaugeProblem::proof_below_table));
static_assert(VLEKIT_GAUGE_READING_ABOVE_TABLE == static_cast<int>(GaugeProblem::reading_above_table));
static_assert(VLEKIT_GAUGE_TEMPERATURE_BELOW_TABLE ==
              static_cast<int>(GaugeProblem::temperature_below_table));
static_assert(VLEKIT_GAUGE_TEMPERATURE_ABOVE_TABLE ==
              static_cast<int>(GaugeProblem::temperature_above_table));
static_assert(VLEKIT_GAUGE_NOT_TABULATED == static_cast<int>(GaugeProblem::not_tabulated));
static_assert(VLEKIT_GAUGE_TEMPERATURE_OUTSIDE_FORMULA ==
              static_cast<int>(GaugeProblem::temperature_outside_formula));
static_assert(VLEKIT_GAUGE_NO_MIXTURE == static_cast<int>(GaugeProblem::no_mixture));
static_assert(VLEKIT_GAUGE_TARGET_NOT_BELOW_PROOF ==
              static_cast<int>(GaugeProblem::target_not_below_proof));
static_assert(VLEKIT_GAUGE_NOTHING_TO_BLEND == static_cast<int>(GaugeProblem::nothing_to_blend));
static_assert(VLEKIT_GAUGE_OBSCURATION_OUTSIDE_RULES ==
              static_cast<int>(GaugeProblem::obscuration_outside_rules));
// These matter in both directions: method_of casts the caller's integer straight to GaugingMethod,
// and the answers cast it back.
static_assert(VLEKIT_GAUGING_TABLES == static_cast<int>(GaugingMethod::tables));
static_assert(VLEKIT_GAUGING_FORMULA == static_cast<int>(GaugingMethod::formula));

// The inputs lie in their ranges but the tables or the rules give nothing:
// no answer; every other problem is an input out of range.
vlekit_status status_of(GaugeProblem problem) {
    // A GaugeProblem added later counts as out of range until it is listed here.
    switch (problem) {
    case GaugeProblem::none: return VLEKIT_ANSWERED;
    case GaugeProblem::not_tabulated:
    case GaugeProblem::no_mixture:
    case GaugeProblem::target_not_below_proof:
    case GaugeProblem::nothing_to_blend: return VLEKIT_NO_ANSWER;
    default: return VLEKIT_OUT_OF_RANGE;
    }
}

// With a size of 0 there is no room even for the terminator, so nothing is written.
void clear(char* reason, size_t size) {
    if (reason != nullptr && size > 0) reason[0] = '\0';
}

// The text goes through "%s" so that a percent sign in it would not be read as a format. Longer
// text is cut to fit: a size of 8 keeps 7 characters and the terminator.
void say(char* reason, size_t size, const char* text) {
    if (reason != nullptr && size > 0) std::snprintf(reason, size, "%s", text);
}

// The range is tested before the cast, so no unknown number becomes a GaugingMethod. On false,
// `chosen` keeps the value it had.
bool method_of(int method, GaugingMethod& chosen) {
    if (method != VLEKIT_GAUGING_TABLES && method != VLEKIT_GAUGING_FORMULA) return false;
    chosen = static_cast<GaugingMethod>(method);
    return true;
}

// Maps the units one by one, since no assertion above ties their numbers to QuantityUnit. On
// false, `chosen` is left alone.
bool unit_of(int unit, QuantityUnit& chosen) {
    switch (unit) {
    case VLEKIT_GAUGE_GALLONS: chosen = QuantityUnit::gallons; return true;
    case VLEKIT_GAUGE_LITRES: chosen = QuantityUnit::litres; return true;
    case VLEKIT_GAUGE_POUNDS: chosen = QuantityUnit::pounds; return true;
    case VLEKIT_GAUGE_KILOGRAMS: chosen = QuantityUnit::kilograms; return true;
    }
    return false;
}

constexpr const char* unknown_method = "the method must be VLEKIT_GAUGING_TABLES or VLEKIT_GAUGING_FORMULA";
constexpr const char* unknown_unit =
    "the unit must be VLEKIT_GAUGE_GALLONS, VLEKIT_GAUGE_LITRES, VLEKIT_GAUGE_POUNDS or "
    "VLEKIT_GAUGE_KILOGRAMS";

// Gathers the two corrections into the struct that true_proof takes, for the array call.
TrueProof proof_of(double reading, double fahrenheit, double hydrometer, double thermometer,
                   GaugingMethod method) {
    return true_proof(reading, fahrenheit, InstrumentCorrections{hydrometer, thermometer}, method);
}

// Lets a caller pass null for a result it does not want.
void store(double* result, double value) {
    if (result != nullptr) *result = value;
}

}  // namespace

extern "C" {

// The explained form with no room for the unrounded proof or a reason, so both give the same proof
// and status.
vlekit_status vlekit_true_proof(double reading, double fahrenheit, double hydrometer_correction,
                                double thermometer_correction, int method, double* result) {
    return vlekit_true_proof_explained(reading, fahrenheit, hydrometer_correction,
                                       thermometer_correction, method, result, nullptr, nullptr, 0);
}

// Answers each reading by itself, so one refused reading does not stop the others. The count
// returned says how many were answered, and `status` says which: if only the second of three is
// refused, the result is 2 and status[1] holds the refusal.
size_t vlekit_true_proof_array(int method, size_t n, const double* reading, const double* fahrenheit,
                               const double* hydrometer_correction,
                               const double* thermometer_correction, double* result, int* status) {
    // All four inputs are required. Without one of them nothing is written, not even to `result`
    // or `status`.
    if (reading == nullptr || fahrenheit == nullptr || hydrometer_correction == nullptr ||
        thermometer_correction == nullptr)
        return 0;
    GaugingMethod chosen = GaugingMethod::tables;
    // The method is the same for the whole array, so it is checked once. The loop still runs when
    // it is unknown, to fill each element.
    const bool known = method_of(method, chosen);
    size_t answered = 0;
    for (size_t i = 0; i < n; ++i) {
        // With an unknown method this stands in for an answer: NaN throughout, with true_proof not
        // called. The status below is then set directly, without going through status_of.
        const TrueProof answer =
            known ? proof_of(reading[i], fahrenheit[i], hydrometer_correction[i], thermometer_correction[i], chosen)
                  : TrueProof{GaugeProblem::not_a_number, chosen, none, none, none, none, {-1, -1}};
        const vlekit_status s = known ? status_of(answer.problem) : VLEKIT_OUT_OF_RANGE;
        // Either output array may be null, for a caller who wants only the values, the statuses or
        // the count.
        if (result != nullptr) result[i] = answer.true_proof;
        if (status != nullptr) status[i] = s;
        answered += s == VLEKIT_ANSWERED ? 1 : 0;
    }
    return answered;
}

vlekit_status vlekit_true_proof_explained(double reading, double fahrenheit,
                                          double hydrometer_correction, double thermometer_correction,
                                          int method, double* result, double* unrounded, char* reason,
                                          size_t reason_size) {
    // Set before anything can fail, so that each early return below leaves NaN and not the
    // caller's old numbers.
    store(result, none);
    store(unrounded, none);
    clear(reason, reason_size);
    GaugingMethod chosen = GaugingMethod::tables;
    if (!method_of(method, chosen)) {
        say(reason, reason_size, unknown_method);
        return VLEKIT_OUT_OF_RANGE;
    }
    // Kept as a named value because the refusal's wording needs the same corrections as the
    // calculation.
    const InstrumentCorrections corrections{hydrometer_correction, thermometer_correction};
    const TrueProof answer = true_proof(reading, fahrenheit, corrections, chosen);
    if (answer.problem != GaugeProblem::none) {
        // Tested first so that the wording is not composed when there is nowhere to put it.
        if (reason != nullptr && reason_size > 0)
            true_proof_refusal(reading, fahrenheit, corrections, chosen, answer, reason, reason_size);
        return status_of(answer.problem);
    }
    store(result, answer.true_proof);
    // The value before rounding, beside the proof as stated.
    store(unrounded, answer.unrounded);
    return VLEKIT_ANSWERED;
}

// The obscured form with NaN for the obscuration, which this call has no way to give.
vlekit_status vlekit_gauge(double quantity, int unit, double proof, double fahrenheit, double reading,
                           double reading_fahrenheit, double hydrometer_correction,
                           double thermometer_correction, int method, double to_proof,
                           vlekit_gauge_answer* answer, char* reason, size_t reason_size) {
    return vlekit_gauge_obscured(quantity, unit, proof, fahrenheit, reading, reading_fahrenheit,
                                 hydrometer_correction, thermometer_correction, method, to_proof,
                                 none, answer, reason, reason_size);
}

vlekit_status vlekit_gauge_obscured(double quantity, int unit, double proof, double fahrenheit,
                                    double reading, double reading_fahrenheit,
                                    double hydrometer_correction, double thermometer_correction,
                                    int method, double to_proof, double obscuration,
                                    vlekit_gauge_answer* answer, char* reason, size_t reason_size) {
    // Matched by position with vlekit_gauge_answer: four integers, then NaN for each number. It is
    // built locally and copied to the caller just before each return, so the caller gets a whole
    // answer on a refusal too.
    vlekit_gauge_answer out{VLEKIT_GAUGE_OK, 0, VLEKIT_GAUGING_TABLES, 0, none, none, none, none, none, none,
                            none, none, none, none, none, none, none, none, none};
    clear(reason, reason_size);
    GaugeQuestion q;
    // The method is tried first, and the unit is not looked at if that fails. The next line asks
    // about the method again to pick the text, so when both are wrong the method is the one named.
    if (!method_of(method, q.method) || !unit_of(unit, q.unit)) {
        say(reason, reason_size, method_of(method, q.method) ? unknown_unit : unknown_method);
        out.problem = VLEKIT_GAUGE_NOT_A_NUMBER;
        if (answer != nullptr) *answer = out;
        return VLEKIT_OUT_OF_RANGE;
    }
    q.quantity = quantity;
    q.proof = proof;
    q.fahrenheit = fahrenheit;
    q.reading = reading;
    q.reading_fahrenheit = reading_fahrenheit;
    q.corrections = {hydrometer_correction, thermometer_correction};
    q.to_proof = to_proof;
    q.obscuration = obscuration;
    // Does the whole chain of steps and stops at the first that fails, which `failed` then names.
    const GaugeAnswer a = gauge_lot(q);
    out.problem = static_cast<int>(a.problem);
    out.step = static_cast<int>(a.failed);
    // On a refusal this is the method asked for; on success it is replaced below by the one the
    // gauge reports.
    out.method = static_cast<int>(q.method);
    out.by_weight = a.by_weight ? 1 : 0;
    // Problem, step, method and by_weight are already set here, so a refusal carries those four
    // while the numbers stay NaN.
    if (a.problem != GaugeProblem::none) {
        if (reason != nullptr && reason_size > 0) gauge_refusal(q, a, reason, reason_size);
        if (answer != nullptr) *answer = out;
        return status_of(a.problem);
    }
    // The step has meaning only beside a problem, so it goes back to 0.
    out.step = 0;
    out.method = static_cast<int>(a.gauge.method);
    // Copied as gauge_lot left them, with no test here of whether a reading or a target proof was
    // part of the question.
    out.true_proof = a.reading.true_proof;
    out.proof = a.gauge.proof;
    out.gallons = a.gallons;
    out.fahrenheit = a.fahrenheit;
    out.volume_factor = a.gauge.volume_factor;
    out.pounds = a.gauge.pounds;
    out.wine_gallons_per_pound = a.gauge.wine_gallons_per_pound;
    out.proof_gallons_per_pound = a.gauge.proof_gallons_per_pound;
    out.wine_gallons = a.gauge.wine_gallons;
    out.proof_gallons = a.gauge.proof_gallons;
    out.to_proof = a.reduction.proof;
    out.water = a.reduction.water;
    out.reduced_pounds = a.reduction.pounds;
    out.reduced_wine_gallons = a.reduction.wine_gallons;
    out.reduced_proof_gallons = a.reduction.proof_gallons;
    if (answer != nullptr) *answer = out;
    return VLEKIT_ANSWERED;
}

vlekit_status vlekit_blend(double first_quantity, int first_unit, double first_proof,
                           double first_fahrenheit, double second_quantity, int second_unit,
                           double second_proof, double second_fahrenheit, vlekit_blend_answer* answer,
                           char* reason, size_t reason_size) {
    vlekit_blend_answer out{VLEKIT_GAUGE_OK, 0, VLEKIT_GAUGING_TABLES, none, none, none, none};
    clear(reason, reason_size);
    // Gallons only fills the field; unit_of replaces it below or the call is refused.
    LotQuestion first{first_quantity, QuantityUnit::gallons, first_proof, first_fahrenheit};
    LotQuestion second{second_quantity, QuantityUnit::gallons, second_proof, second_fahrenheit};
    if (!unit_of(first_unit, first.unit) || !unit_of(second_unit, second.unit)) {
        say(reason, reason_size, unknown_unit);
        out.problem = VLEKIT_GAUGE_NOT_A_NUMBER;
        // The test above stops at the first bad unit, so the first is asked again: if it is good
        // the second must be at fault. When both are unknown, lot 1 is named.
        out.lot = unit_of(first_unit, first.unit) ? 2 : 1;
        if (answer != nullptr) *answer = out;
        return VLEKIT_OUT_OF_RANGE;
    }
    const BlendAnswer a = blend_lots(first, second);
    const Blend& b = a.blend;
    out.problem = static_cast<int>(b.problem);
    // Copied ahead of the problem test, so that a refusal can tell which lot it concerns.
    out.lot = b.lot;
    out.method = static_cast<int>(b.method);
    if (b.problem != GaugeProblem::none) {
        // The wording needs both lots as they were asked, beside the answer.
        if (reason != nullptr && reason_size > 0) blend_refusal(first, second, a, reason, reason_size);
        if (answer != nullptr) *answer = out;
        return status_of(b.problem);
    }
    // Reached only when the blend succeeded; before this the four results are NaN.
    out.proof = b.proof;
    out.wine_gallons = b.wine_gallons;
    out.proof_gallons = b.proof_gallons;
    out.pounds = b.pounds;
    if (answer != nullptr) *answer = out;
    return VLEKIT_ANSWERED;
}

}  // extern "C"
