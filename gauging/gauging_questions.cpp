// The faces' questions over the gauging library, and the sentences of their
// refusals.
#include "gauging_questions.hpp"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "federal_tables.hpp"
#include "gauging_arithmetic.hpp"
#include "physical_constants.hpp"
#include "short_number.hpp"
#include "us_gauging_facts.hpp"

namespace {

using gauging_arithmetic::decimal_units;
using gauging_arithmetic::decimal_value;

// Splits the units in two: pounds and kilograms go the weight route, and any other unit is taken
// as a volume. gauge_lot, blend_lots and the refusal writers all decide through this one test, so
// a new unit of weight must be added here or it would be gauged as wine gallons and asked for a
// temperature.
bool by_weight(QuantityUnit unit) { return unit == QuantityUnit::pounds || unit == QuantityUnit::kilograms; }

// Gallons or pounds, as the rules take them, of a quantity in its unit.
double rules_quantity(double quantity, QuantityUnit unit) {
    // Gallons and pounds break out and come back exactly as typed. Only litres and kilograms are
    // converted, so the number alone no longer tells volume from weight and callers must keep the
    // unit, or by_weight of it, beside the result.
    switch (unit) {
    case QuantityUnit::gallons:
    case QuantityUnit::pounds: break;
    case QuantityUnit::litres: return gallons_of_litres(quantity);
    case QuantityUnit::kilograms: return pounds_of_kilograms(quantity);
    }
    return quantity;
}

// The unit as typed, for quoting a quantity back. Gallons leave the switch and share the final
// return, which also serves any value that is not listed.
const char* unit_name(QuantityUnit unit) {
    switch (unit) {
    case QuantityUnit::gallons: break;
    case QuantityUnit::litres: return "L";
    case QuantityUnit::pounds: return "lb";
    case QuantityUnit::kilograms: return "kg";
    }
    return "gal";
}

// ---- Writing a sentence ----

// A sentence built piece by piece into text[0 .. size), cut where it runs out.
struct Sentence {
    // The buffer belongs to the caller. length counts the characters written so far without the
    // closing null, so text + length is where the next piece starts and overwrites the old null.
    char* text;
    std::size_t size;
    std::size_t length;
};

// The format attribute lets the compiler check each call's arguments against its format: parameter
// 2 is the format and the variable arguments start at 3.
[[gnu::format(printf, 2, 3)]] void add(Sentence& s, const char* format, ...) {
    // The size test comes first because an empty buffer has no room even for the null. The second
    // test makes further pieces do nothing once only the null's place is left.
    if (s.size == 0 || s.length + 1 >= s.size) return;
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vsnprintf(s.text + s.length, s.size - s.length, format, arguments);
    va_end(arguments);
    // vsnprintf returns the length the whole piece would have had, not what fitted, so the sum is
    // capped at size - 1. With size 10, length 6 and a piece of 8, three characters are stored and
    // length becomes 9, not 14. A negative return, an encoding error, leaves length as it was.
    if (written > 0) s.length = std::min(s.size - 1, s.length + static_cast<std::size_t>(written));
}

// Numbers as the sentences show them: as typed, to the thousandth at most.
struct Shown {
    // The number's text is held with the object. Callers use shown(x).text() inside the add call
    // itself, where the temporary lives until the call has finished; a pointer kept for a later
    // statement would outlast it.
    ShortNumber number;
    const char* text() const { return number.text; }
};
Shown shown(double value) { return {short_number(value, 3)}; }

// The first of the named values that is not a finite number, or null.
struct Named {
    const char* name;
    double value;
};
template <std::size_t n>
const char* first_not_finite(const Named (&values)[n]) {
    // The order of the array decides which name is reported when several values are bad, so
    // callers list them in the order a reader should hear of them.
    for (const Named& value : values)
        if (!std::isfinite(value.value)) return value.name;
    return nullptr;
}

// Table 1 prints a reading's row from one temperature to another: the first
// and last of its cells.
void table1_row_span(int reading, int& first, int& last) {
    using namespace federal_tables;
    // Both stay -1 if the row has no filled cell. The mark works only while the tabulated
    // temperatures are not negative, since first < 0 means that no cell has been found yet.
    first = last = -1;
    for (int t = table1_lowest_fahrenheit; t <= table1_highest_fahrenheit; ++t)
        if (table1_tenths(reading, t) != not_tabulated) {
            // first is set once, at the first filled cell, while last moves on with each one. An
            // empty cell between two filled ones does not end the span.
            if (first < 0) first = t;
            last = t;
        }
}

// The same scan over a row of Table 7, whose columns stand table7_fahrenheit_step degrees apart; t
// has to move by that step to land on columns that exist.
void table7_row_span(int proof, int& first, int& last) {
    using namespace federal_tables;
    first = last = -1;
    for (int t = table7_lowest_fahrenheit; t <= table7_highest_fahrenheit; t += table7_fahrenheit_step)
        if (table7_thousandths(proof, t) != not_tabulated) {
            if (first < 0) first = t;
            last = t;
        }
}

// The range as words. It repeats formula_lowest_fahrenheit and formula_highest_fahrenheit, so a
// change to those has to be made here too, and in the sentences that write -4 or 104 °F out
// themselves.
constexpr const char* formula_range = "-4 to 104 °F (-20 to 40 °C)";
constexpr const char* formula_offer = "; the density formula answers it (method formula)";

// ---- A hydrometer read ----

void write_true_proof_refusal(Sentence& s, double reading, double fahrenheit,
                              InstrumentCorrections corrections, GaugingMethod method,
                              const TrueProof& answer) {
    // The typed values are tested before the problem is looked at, so that the sentence can name
    // the one that is not finite. The later sentences can then count on finite inputs.
    const Named values[] = {{"the hydrometer reading", reading},
                            {"the temperature", fahrenheit},
                            {"the hydrometer's correction", corrections.hydrometer},
                            {"the thermometer's correction", corrections.thermometer}};
    if (const char* name = first_not_finite(values); name != nullptr)
        return add(s, "%s is not a finite number", name);
    // One nonzero correction is enough to turn both phrases into "corrected" ones, because the
    // numbers quoted below have the corrections in them.
    const bool corrected = corrections.hydrometer != 0.0 || corrections.thermometer != 0.0;
    // The answer's own reading is preferred, and the sum is worked out here only when the answer
    // stopped before filling it in. A reading of 100.2 with a correction of -0.3 is then quoted as
    // 99.9. The temperature is treated the same way.
    const double r = std::isfinite(answer.reading) ? answer.reading : reading + corrections.hydrometer;
    const double t = std::isfinite(answer.fahrenheit) ? answer.fahrenheit : fahrenheit + corrections.thermometer;
    const char* a_reading = corrected ? "a corrected reading" : "a reading";
    const char* a_temperature = corrected ? "a corrected temperature" : "a temperature";
    switch (answer.problem) {
    case GaugeProblem::proof_below_zero:
        return add(s, "%s of %s proof is below 0, where a hydrometer's scale begins", a_reading,
                   shown(r).text());
    case GaugeProblem::reading_above_table:
        return add(s, "%s of %s proof is above Table 1, whose readings end at %d proof", a_reading,
                   shown(r).text(), federal_tables::table1_highest_reading);
    case GaugeProblem::proof_above_200:
        return add(s, "%s of %s proof is above 200 proof, the highest the density formula reads",
                   a_reading, shown(r).text());
    case GaugeProblem::temperature_below_table:
        return add(s,
                   "%s of %s °F is below Table 1, which the kit holds from %d °F (the 0 °F column "
                   "is not in its transcription); the density formula answers from -4 °F (method "
                   "formula)",
                   a_temperature, shown(t).text(), federal_tables::table1_lowest_fahrenheit);
    case GaugeProblem::temperature_above_table:
        return add(s,
                   "%s of %s °F is above Table 1, which ends at %d °F; the density formula "
                   "answers to 104 °F (method formula)",
                   a_temperature, shown(t).text(), federal_tables::table1_highest_fahrenheit);
    // The sentence names both what was asked and the whole-number cell that was found empty, since
    // the two can differ, and then shows how far that row does run.
    case GaugeProblem::not_tabulated: {
        int first = 0, last = 0;
        table1_row_span(answer.missing.row, first, last);
        add(s,
            "Table 1 has no true proof for %s of %s proof at %s °F: it needs the cell of reading "
            "%d at %d °F, which is empty (Table 1 prints reading %d from %d to %d °F only)",
            a_reading, shown(r).text(), shown(t).text(), answer.missing.row, answer.missing.column,
            answer.missing.row, first, last);
        // The formula is offered only for a reading no higher than highest_proof.
        if (r <= highest_proof) add(s, "%s", formula_offer);
        return;
    }
    case GaugeProblem::temperature_outside_formula:
        return add(s, "%s of %s °F is outside the density formula's range, %s", a_temperature,
                   shown(t).text(), formula_range);
    case GaugeProblem::no_mixture:
        return add(s, "no ethanol-water mixture gives %s of %s proof at %s °F by the density formula",
                   a_reading, shown(r).text(), shown(t).text());
    // A problem with no case of its own leaves the switch and gets the general sentence at the
    // end, so the caller is not left with an empty text.
    default: break;
    }
    (void)method;
    add(s, "no true proof for %s of %s proof at %s °F", a_reading, shown(r).text(), shown(t).text());
}

// ---- Quantities, proofs and Table 7 ----

// A problem of a quantity, a proof or a volume's temperature, common to a
// gauge, a reduction and a lot of a blend. False for another problem.
bool write_lot_problem(Sentence& s, GaugeProblem problem, double quantity, QuantityUnit unit,
                       double proof, double fahrenheit, TableCell missing) {
    // Chosen from the typed unit, like unit_name below, so a quantity given in litres is quoted
    // back in litres although the gauging itself runs in gallons.
    const char* what = by_weight(unit) ? "a weight" : "a volume";
    switch (problem) {
    case GaugeProblem::negative_quantity:
        add(s, "%s of %s %s: a quantity of spirits cannot be negative", what, shown(quantity).text(),
            unit_name(unit));
        return true;
    // The quantity is shown in its typed unit but the limit in gallons or pounds, because
    // largest_gauged_quantity is compared after conversion. A volume in litres may therefore look
    // larger than the limit and still be accepted.
    case GaugeProblem::quantity_too_large:
        add(s, "%s of %s %s is more than the kit gauges (%s gallons or pounds at most)", what,
            shown(quantity).text(), unit_name(unit), short_number(largest_gauged_quantity, 0).text);
        return true;
    case GaugeProblem::proof_below_zero:
        add(s, "a proof of %s is below 0", shown(proof).text());
        return true;
    case GaugeProblem::proof_above_200:
        add(s, "a proof of %s is above 200 proof, ethanol alone", shown(proof).text());
        if (proof <= highest_proof) add(s, " (the rules take a proof to the tenth)");
        return true;
    case GaugeProblem::proof_below_table:
        add(s,
            "a proof of %s is below Table 4, which begins at 1.0 proof (water, 0 proof, is "
            "0.120074 wine gallons a pound)",
            shown(proof).text());
        return true;
    case GaugeProblem::temperature_below_table:
        add(s,
            "a temperature of %s °F is below Table 7, which begins at %d °F; the density formula "
            "answers from -4 °F (method formula)",
            shown(fahrenheit).text(), federal_tables::table7_lowest_fahrenheit);
        return true;
    case GaugeProblem::temperature_above_table:
        add(s,
            "a temperature of %s °F is above Table 7, which ends at %d °F; the density formula "
            "answers to 104 °F (method formula)",
            shown(fahrenheit).text(), federal_tables::table7_highest_fahrenheit);
        return true;
    // missing is read only in this case, so for other problems a caller may pass a cell that was
    // never set.
    case GaugeProblem::not_tabulated: {
        int first = 0, last = 0;
        table7_row_span(missing.row, first, last);
        add(s,
            "Table 7 has no factor for %s proof at %s °F: it needs the cell of %d proof at %d °F, "
            "which is empty (Table 7 prints %d proof from %d to %d °F only)%s",
            shown(proof).text(), shown(fahrenheit).text(), missing.row, missing.column, missing.row,
            first, last, formula_offer);
        return true;
    }
    case GaugeProblem::temperature_outside_formula:
        add(s, "a temperature of %s °F is outside the density formula's range, %s",
            shown(fahrenheit).text(), formula_range);
        return true;
    // Nothing has been added to the sentence on this path, so the caller can put its own general
    // ending where this one would have stood.
    default: return false;
    }
}

}  // namespace

// Gives gallons to the hundredth: with 3.785411784 L to the gallon, 100 L is 26.4172 gallons and
// comes back as 26.42.
double gallons_of_litres(double litres) {
    const double gallons = litres / litres_per_us_gallon;
    // Written as a negated <= so that NaN, for which every comparison is false, also leaves here.
    // It keeps such values out of decimal_units, which needs a finite number below 1e12 in size.
    if (!(std::fabs(gallons) <= largest_gauged_quantity)) return gallons;  // NaN, or refused when gauged
    return decimal_value(decimal_units(gallons, 2), 2);
}

void true_proof_refusal(double reading, double fahrenheit, InstrumentCorrections corrections,
                        GaugingMethod method, const TrueProof& answer, char* text, std::size_t size) {
    Sentence s{text, size, 0};
    // Ends the text before anything is added, so the caller has a valid string even if no piece is
    // written. A size of 0 leaves the buffer untouched.
    if (size > 0) text[0] = '\0';
    write_true_proof_refusal(s, reading, fahrenheit, corrections, method, answer);
}

// ---- A lot gauged ----

namespace {

// Row and column of -1 stand for no cell at all.
constexpr TableCell no_cell{-1, -1};

// The state of a reading that was not taken: no problem, and no_value in its numbers. Later code
// tells an unfilled number by std::isnan, so these blanks must stay NaN.
TrueProof no_reading() {
    return TrueProof{GaugeProblem::none, GaugingMethod::tables, no_value, no_value, no_value, no_value, no_cell};
}

Reduction no_reduction() {
    return Reduction{GaugeProblem::none, GaugingMethod::tables, no_value, no_value, no_value, no_value, no_value};
}

Gauge no_gauge(GaugingMethod method) {
    return Gauge{GaugeProblem::none, method,   no_value, no_value, no_value, no_value,
                 no_value,           no_value, no_value, no_cell};
}

// Takes the answer by value and changes only the step and the problem, so whatever the earlier
// steps worked out goes back with the refusal. gauge_refusal needs those parts to quote the
// reading, the proof and the temperature.
GaugeAnswer refused(GaugeAnswer answer, GaugeStep step, GaugeProblem problem) {
    answer.failed = step;
    answer.problem = problem;
    return answer;
}

}  // namespace

// Runs reading, obscuration, gauge and reduction in that order and stops at the first problem. NaN
// in the question means "not given": no typed proof calls for a hydrometer reading, while no
// obscuration or no target proof skips that step. An infinity is not NaN, so it counts as given
// and goes on to the step that uses it.
GaugeAnswer gauge_lot(const GaugeQuestion& q) {
    // Every part starts blank, so a step that is skipped or not reached reads as not done. failed
    // holds GaugeStep::gauge from the start and means something only when problem is not none.
    GaugeAnswer answer{GaugeProblem::none, GaugeStep::gauge, by_weight(q.unit), no_value, no_value,
                       no_reading(),       no_gauge(q.method), no_reduction(), no_value, no_value};
    double proof = q.proof;
    if (std::isnan(proof)) {
        answer.reading = true_proof(q.reading, q.reading_fahrenheit, q.corrections, q.method);
        if (answer.reading.problem != GaugeProblem::none)
            return refused(answer, GaugeStep::reading, answer.reading.problem);
        proof = answer.reading.true_proof;
    }
    if (!std::isnan(q.obscuration)) {
        // The proof so far, typed or read, is taken here as the apparent one; from this step on,
        // proof holds the true one.
        const ObscuredProof obscured = true_proof_of_apparent(proof, q.obscuration);
        if (obscured.problem != GaugeProblem::none)
            return refused(answer, GaugeStep::obscuration, obscured.problem);
        // Filled in only after the obscuration was accepted, and before proof is overwritten.
        // gauge_refusal takes an apparent_proof that is not NaN as the sign that this step passed.
        // Halves go up: 85.25 is 85,250,000 millionths, which divided by 100,000 gives 853 tenths,
        // shown as 85.3.
        answer.apparent_proof = decimal_value(decimal_units(proof, 1), 1);
        answer.obscuration = decimal_value(decimal_units(q.obscuration, 1), 1);
        proof = obscured.true_proof;
    }
    const double quantity = rules_quantity(q.quantity, q.unit);
    if (answer.by_weight) {
        answer.gauge = gauge_by_weight(quantity, proof);
    } else {
        // The temperature of the hydrometer reading stands in for the volume's only if none was
        // given and the proof came from that reading. With a typed proof there is no reading to
        // borrow from, so a missing temperature stays NaN and gauge_refusal can ask for it.
        answer.fahrenheit = std::isnan(q.fahrenheit) && std::isnan(q.proof) ? answer.reading.fahrenheit
                                                                            : q.fahrenheit;
        // The volume for display, to the hundredth; the gauge below is handed quantity itself. A
        // quantity that is NaN or beyond the limit fails the comparison and is kept unrounded, as
        // decimal_units could not take it.
        answer.gallons = std::fabs(quantity) <= largest_gauged_quantity
                             ? decimal_value(decimal_units(quantity, 2), 2)
                             : quantity;
        answer.gauge = gauge_by_volume(quantity, proof, answer.fahrenheit, q.method);
    }
    if (answer.gauge.problem != GaugeProblem::none)
        return refused(answer, GaugeStep::gauge, answer.gauge.problem);
    // With no target the answer is complete, and its reduction stays blank.
    if (std::isnan(q.to_proof)) return answer;
    // By volume Table 6 takes the wine gallons at 60 °F.
    answer.reduction = answer.by_weight ? reduce_by_weight(answer.gauge.pounds, proof, q.to_proof)
                                        : reduce_by_volume(answer.gauge.wine_gallons, proof, q.to_proof);
    if (answer.reduction.problem != GaugeProblem::none)
        return refused(answer, GaugeStep::reduction, answer.reduction.problem);
    return answer;
}

namespace {

// An obscuration the rules do not add (§30.31(b), (c)).
void write_obscuration_refusal(Sentence& s, const GaugeQuestion& q, GaugeProblem problem) {
    // The obscuration is tested by itself first, because not_a_number may come from either
    // operand. Once it is known to be finite, the next line can lay that problem on the proof.
    if (!std::isfinite(q.obscuration)) return add(s, "the obscuration is not a finite number");
    if (problem == GaugeProblem::not_a_number) return add(s, "the proof is not a finite number");
    // Opens the sentence, and one of the two pieces below completes it. What is left here is an
    // obscuration below 0 or above the largest allowed, so the sign alone decides between them.
    add(s, "an obscuration of %s degrees of proof is ", shown(q.obscuration).text());
    if (q.obscuration < 0.0)
        return add(s, "below 0: dissolved solids make a hydrometer read low, so the obscuration is "
                      "added to the apparent proof");
    // The figures in the words must agree with largest_obscuration, which is printed beside them:
    // 600 mg at 0.4 degree for each 100 mg is 6 × 0.4 = 2.4 degrees.
    add(s,
        "above %.1f, what 600 mg of solids per 100 mL obscure at 0.4 degree a 100 mg; above 600 mg "
        "27 CFR 30.31(c) has the true proof found by distilling a sample: gauge at that true proof",
        largest_obscuration);
}

}  // namespace

// Must be given the same question that gauge_lot answered, because the answer holds the failed
// step and the computed values but the typed ones are read from q. The steps are tested in the
// order they ran, except that the reduction comes before the gauge, whose sentences take up the
// rest.
void gauge_refusal(const GaugeQuestion& q, const GaugeAnswer& answer, char* text, std::size_t size) {
    Sentence s{text, size, 0};
    if (size > 0) text[0] = '\0';
    if (answer.failed == GaugeStep::reading) {
        // A reading is tried only when no proof was typed, so a missing reading means that neither
        // was given. That deserves a request for one of them rather than a complaint about a
        // number.
        if (std::isnan(q.reading) && std::isnan(q.proof))
            return add(s, "no proof: give the true proof or a hydrometer reading and its temperature");
        return write_true_proof_refusal(s, q.reading, q.reading_fahrenheit, q.corrections, q.method,
                                        answer.reading);
    }
    if (answer.failed == GaugeStep::obscuration) return write_obscuration_refusal(s, q, answer.problem);
    // Retraces gauge_lot's choice of proof: the apparent proof with its obscuration added if that
    // step passed, else the true proof of the reading, else the typed proof.
    const double proof =
        !std::isnan(answer.apparent_proof)
            ? true_proof_of_apparent(answer.apparent_proof, q.obscuration).true_proof
        : std::isnan(q.proof) ? answer.reading.true_proof
                              : q.proof;
    if (answer.failed == GaugeStep::reduction) {
        // Only an infinite target gets this sentence, since a NaN target means no reduction was
        // asked for.
        if (!std::isfinite(q.to_proof)) return add(s, "the target proof is not a finite number");
        // Quoted to the tenth, as the comparison is made: spirits of 120.04 proof count as 120.0,
        // so a target of 120.0 is not below them.
        const double from = decimal_value(decimal_units(proof, 1), 1);
        if (answer.problem == GaugeProblem::proof_below_table)
            return add(s,
                       "a target of %s proof is below Table 4, which begins at 1.0 proof; by weight "
                       "the spirits cannot be proofed down to it",
                       shown(q.to_proof).text());
        return add(s,
                   "a target of %s proof: proofing down needs a target above 0 and below the "
                   "spirits' %.1f proof (both taken to the tenth)",
                   shown(q.to_proof).text(), from);
    }
    // Comes before the test for not_a_number so that a missing temperature is asked for rather
    // than called not finite. It waits until the quantity and the proof are known to be finite,
    // since otherwise the fault to name is theirs. An infinite temperature is not NaN and goes on
    // to the next test.
    if (!answer.by_weight && std::isnan(answer.fahrenheit) && std::isfinite(q.quantity) &&
        std::isfinite(proof))
        return add(s, "a volume needs the spirits' temperature: Table 7 corrects it to 60 °F");
    // A weight needs no temperature, so 0.0 takes its place and an unset one is not blamed.
    const Named values[] = {{"the quantity", q.quantity}, {"the proof", proof},
                            {"the temperature", answer.by_weight ? 0.0 : answer.fahrenheit}};
    if (answer.problem == GaugeProblem::not_a_number) {
        const char* name = first_not_finite(values);
        return add(s, "%s is not a finite number", name != nullptr ? name : "a value");
    }
    // The typed quantity and unit are passed, not the converted ones, so the sentence repeats what
    // was entered.
    if (!write_lot_problem(s, answer.problem, q.quantity, q.unit, proof, answer.fahrenheit,
                           answer.gauge.missing))
        add(s, "no gauge of these spirits");
}

// ---- Two lots blended ----

BlendAnswer blend_lots(const LotQuestion& first, const LotQuestion& second) {
    BlendAnswer answer{};
    // Pointers let one loop treat both lots alike; index 0 is the first lot and index 1 the
    // second.
    const LotQuestion* questions[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        const LotQuestion& q = *questions[i];
        // The measure is stored beside the converted amount, because after conversion the number
        // no longer says whether it is gallons or pounds. The two lots may be measured
        // differently.
        answer.lots[i] = Lot{rules_quantity(q.quantity, q.unit),
                             by_weight(q.unit) ? LotMeasure::pounds : LotMeasure::wine_gallons, q.proof,
                             q.fahrenheit};
        const double amount = answer.lots[i].amount;
        // Here the rounded amount is what goes into the blend. An amount that is not finite or is
        // beyond the limit is passed on as it is, because decimal_units has a bounded range and
        // blend should see the real value.
        if (std::isfinite(amount) && std::fabs(amount) <= largest_gauged_quantity)
            answer.lots[i].amount = decimal_value(decimal_units(amount, 2), 2);
    }
    answer.blend = blend(answer.lots[0], answer.lots[1]);
    return answer;
}

void blend_refusal(const LotQuestion& first, const LotQuestion& second, const BlendAnswer& answer,
                   char* text, std::size_t size) {
    Sentence s{text, size, 0};
    if (size > 0) text[0] = '\0';
    const Blend& b = answer.blend;
    // Tested before the lot number, since this problem belongs to both lots together.
    if (b.problem == GaugeProblem::nothing_to_blend) return add(s, "both lots are empty: nothing to blend");
    // Lot 0 means that the problem lies in the blend as a whole and not in one of its parts, so no
    // lot's numbers are quoted.
    if (b.lot == 0) {
        if (b.problem == GaugeProblem::proof_below_table)
            return add(s, "the blend is weaker than 1.0 proof, where Table 4 begins: by weight it "
                          "cannot be gauged");
        return add(s, "no blend of these lots");
    }
    // Lots are numbered from 1 here, unlike the array index in blend_lots. The question is used
    // rather than the stored lot so that the typed quantity and unit are shown.
    const LotQuestion& q = b.lot == 1 ? first : second;
    // Each sentence after this one continues the same line, which is why they begin in lower case
    // and say "its".
    add(s, "the %s lot: ", b.lot == 1 ? "first" : "second");
    const Named values[] = {{"its quantity", q.quantity}, {"its proof", q.proof},
                            {"its temperature", by_weight(q.unit) ? 0.0 : q.fahrenheit}};
    if (b.problem == GaugeProblem::not_a_number) {
        const char* name = first_not_finite(values);
        return add(s, "%s is not a finite number", name != nullptr ? name : "a value");
    }
    // Must come before write_lot_problem, which has a sentence of its own for this problem that
    // does not mention Table 7.
    if (b.problem == GaugeProblem::temperature_outside_formula) {
        // Table 7 does not take this volume to 60 °F, and the formula's range ends too.
        return add(s,
                   "a temperature of %s °F is off Table 7 and outside the density formula's range, "
                   "%s",
                   shown(q.fahrenheit).text(), formula_range);
    }
    if (!write_lot_problem(s, b.problem, q.quantity, q.unit, q.proof, q.fahrenheit, b.missing))
        add(s, "no blend with it");
}
