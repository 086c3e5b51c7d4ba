/*
 * Turns a temperature into a pressure for a given liquid, a given vapour, the two pure substances
 * and the azeotrope. read_isothermal_temperature has to fill the options first; isothermal_command
 * then finds the command whose answer function reads that temperature back from them. The answer
 * functions look the pressure up in the chosen data set and take NaN as "no such pressure". On NaN
 * they write an explanation built from the data set's boiling temperatures at the limits of its
 * pressures. Otherwise they fill the answer's values by index, in the order of the field table
 * that the command carries.
 */
#include "isothermal.hpp"

#include <cmath>
#include <cstring>

#include "phase_data.hpp"
#include "value_messages.hpp"

// A const pointer at namespace scope is private to its source file unless declared extern before;
// the declaration in isothermal.hpp, included above, is what lets other files link to it.
const char* const isothermal_option_help =
    "ask at this temperature instead of a pressure: the pressure at which it boils "
    "(C by default, F or K)";

namespace {

// The phase data set asked for; the fine grid where --data names it (vle's
// point commands then answer from their own grid and tables, the same data).
const PhaseData& data_of(const QueryOptions& options) {
    // "fine" must stay a name that find_phase_data knows, since its result is dereferenced with no
    // test for null.
    return options.phase_data != nullptr ? *options.phase_data : *find_phase_data("fine");
}

// Callers use .text within the same call that formats it: the returned temporary lasts until the
// end of that full expression, so the text should not be kept in a pointer beyond it.
ShortNumber celsius(double value) { return short_number(value, 2); }
ShortNumber kilopascal(double value) { return short_number(value, 3); }

// Why no pressure in the data set's range answers: the temperatures at which
// the same thing boils at the range's two ends.
void explain_beyond(Explanation& why, const char* what, const ValueRead& temperature,
                    const PhaseData& data, double at_low, double at_high) {
    // The seven arguments follow the order of the seven %s. at_low belongs to pressure_low and
    // at_high to pressure_high, so the temperatures are named in the same order as the pressures.
    explain(why,
            "%s boils at %s under no pressure from %s to %s kPa in %s: between those "
            "pressures it boils from %s to %s °C",
            what, quoted_temperature(temperature).text, kilopascal(data.pressure_low).text,
            kilopascal(data.pressure_high).text, data.description, celsius(at_low).text,
            celsius(at_high).text);
}

// ---- the liquid's and the vapour's boiling pressure ------------------------

constexpr FieldDef bubble_fields[] = {
    {"liquid", "liquid", FieldKind::composition},
    {"temperature", "temperature", FieldKind::temperature},
    {"pressure", "boils at", FieldKind::pressure},
    {"vapour", "vapour", FieldKind::composition},
};

// Same order as bubble_fields with the phases exchanged: given phase, temperature, pressure, other
// phase. phase_answer fills both by index 0 to 3, so the two tables must keep this order together.
constexpr FieldDef dew_fields[] = {
    {"vapour", "vapour", FieldKind::composition},
    {"temperature", "temperature", FieldKind::temperature},
    {"pressure", "condenses at", FieldKind::pressure},
    {"liquid", "liquid", FieldKind::composition},
};

// One phase's composition given (mol %), the pressure found and the other
// phase's composition: the answer's fields and the raw lines (pressure,
// other phase), as bubblepoint's and dewpoint's lines are temperature and
// other phase.
void phase_answer(const ValueRead& given, double temperature, double pressure, double other,
                  const PhaseData& data, Answer& answer) {
    answer.data = data.description;
    answer.raw[0] = pressure;
    answer.raw[1] = other;
    answer.raw_count = 2;
    // The given composition starts from the number and scale it was read in, not from its mol %
    // conversion; the other phase comes from the data set and is in mol % already.
    composition_scales(given.value, given.scale, answer.values[0]);
    answer.values[1][0] = temperature;
    answer.values[2][0] = pressure;
    composition_scales(other, Scale::mol, answer.values[3]);
}

// The answer of bubble or dew at a temperature: the pressure found and the
// other phase; beyond the data set's pressures, the temperatures at which the
// given phase boils (condenses) at the range's ends explain why.
template <typename EndTemperature>
QueryOutcome phase_pressure_answer(const QueryValues& values, const QueryOptions& options,
                                   const PhaseData& data, const char* what, double given,
                                   double pressure, double other, EndTemperature end_temperature,
                                   Answer& answer, Explanation& why) {
    // One missing number is enough to refuse, so an answer never carries a pressure without the
    // other phase's composition. NaN equals nothing, itself included, hence isnan.
    if (std::isnan(pressure) || std::isnan(other)) {
        char phase[64];
        // The doubled %% leaves a single % in the buffer. The buffer is later an argument for a
        // %s, not a format, so that sign is not interpreted a second time.
        std::snprintf(phase, sizeof phase, "a %s of %s mol %%", what, short_number(given, 2).text);
        // end_temperature runs in this branch alone, so the two additional lookups at the range's
        // ends cost nothing when there is an answer.
        explain_beyond(why, phase, options.temperature_read, data, end_temperature(data.pressure_low),
                       end_temperature(data.pressure_high));
        return QueryOutcome::out_of_range;
    }
    phase_answer(values.value[0], options.temperature, pressure, other, data, answer);
    return QueryOutcome::answered;
}

// The range check comes before the conversion to mol % and the lookup, and is handed `why` to
// explain its own refusal. The lambda gives the temperature at which this same liquid boils at a
// pressure, the reverse of the question asked.
QueryOutcome answer_bubble_pressure(const QueryValues& values, const QueryOptions& options,
                                    Answer& answer, Explanation& why) {
    if (!composition_in_range(values.value[0], "liquid", why)) return QueryOutcome::out_of_range;
    const PhaseData& data = data_of(options);
    const double liquid = on_scale(values.value[0], Scale::mol);
    const BubblePressure at = data.bubble_pressure(liquid, options.temperature);
    return phase_pressure_answer(
        values, options, data, "liquid", liquid, at.pressure, at.vapour,
        [&](double p) { return data.bubble(liquid, p).temperature; }, answer, why);
}

// Mirror of answer_bubble_pressure: the given phase is the vapour, the other phase found is the
// liquid, and the end temperatures come from the dew lookup.
QueryOutcome answer_dew_pressure(const QueryValues& values, const QueryOptions& options,
                                 Answer& answer, Explanation& why) {
    if (!composition_in_range(values.value[0], "vapour", why)) return QueryOutcome::out_of_range;
    const PhaseData& data = data_of(options);
    const double vapour = on_scale(values.value[0], Scale::mol);
    const DewPressure at = data.dew_pressure(vapour, options.temperature);
    return phase_pressure_answer(
        values, options, data, "vapour", vapour, at.pressure, at.liquid,
        [&](double p) { return data.dew(vapour, p).temperature; }, answer, why);
}

// ---- pure water and pure ethanol ------------------------------------------

constexpr FieldDef boiling_fields[] = {
    {"temperature", "temperature", FieldKind::temperature},
    {"water", "water boils", FieldKind::pressure},
    {"ethanol", "ethanol boils", FieldKind::pressure},
};

QueryOutcome answer_boiling_pressures(const QueryValues&, const QueryOptions& options,
                                      Answer& answer, Explanation& why) {
    const PhaseData& data = data_of(options);
    const BoilingPressures at = data.boiling_pressures(options.temperature);
    // Both substances need a pressure. If one has none within the range, the whole question is
    // refused even though the other could be answered, which is why the sentence says "water or
    // ethanol" and gives both temperature spans.
    if (std::isnan(at.water) || std::isnan(at.ethanol)) {
        const BoilingPoints low = data.boiling(data.pressure_low);
        const BoilingPoints high = data.boiling(data.pressure_high);
        explain(why,
                "water or ethanol boils at %s under no pressure from %s to %s kPa in %s: "
                "between those pressures water boils from %s to %s °C, ethanol from %s to %s °C",
                quoted_temperature(options.temperature_read).text, kilopascal(data.pressure_low).text,
                kilopascal(data.pressure_high).text, data.description,
                celsius(low.water).text, celsius(high.water).text, celsius(low.ethanol).text,
                celsius(high.ethanol).text);
        return QueryOutcome::out_of_range;
    }
    answer.data = data.description;
    answer.raw[0] = at.water;
    answer.raw[1] = at.ethanol;
    answer.raw_count = 2;
    answer.values[0][0] = options.temperature;
    answer.values[1][0] = at.water;
    answer.values[2][0] = at.ethanol;
    return QueryOutcome::answered;
}

// ---- the azeotrope -----------------------------------------------------------

constexpr FieldDef azeotrope_fields[] = {
    {"temperature", "temperature", FieldKind::temperature},
    {"pressure", "boils at", FieldKind::pressure},
    {"ethanol", "ethanol", FieldKind::composition},
};

// The lowest pressure of the data set at which it has an azeotrope (it has
// one at every pressure above): by halving, from the highest.
double lowest_azeotrope_pressure(const PhaseData& data) {
    // `without` stays a pressure that has no azeotrope and `with` one that has. The test below
    // settles the case where even the lowest pressure has one; the highest is taken to have one
    // and is not tested.
    double without = data.pressure_low;
    double with = data.pressure_high;
    if (!std::isnan(data.azeotrope(without).temperature)) return without;
    for (int i = 0; i < 60; ++i) {
        // Between 10 and 110 kPa the first middle is 60: with an azeotrope there `with` becomes 60
        // and the next middle is 35, without one `without` becomes 60 and the next is 85. Sixty
        // halvings take the gap down to the limit of a double.
        const double middle = without + (with - without) / 2.0;
        (std::isnan(data.azeotrope(middle).temperature) ? without : with) = middle;
    }
    // The upper bound is returned because an azeotrope was found there, so the caller can look up
    // its temperature at this pressure without getting NaN.
    return with;
}

QueryOutcome answer_azeotrope_pressure(const QueryValues&, const QueryOptions& options,
                                       Answer& answer, Explanation& why) {
    const PhaseData& data = data_of(options);
    const AzeotropePressure at = data.azeotrope_pressure(options.temperature);
    if (std::isnan(at.pressure) || std::isnan(at.ethanol)) {
        const AzeotropePoint highest = data.azeotrope(data.pressure_high);
        // Too hot means the pressure would lie above the data, which is out_of_range. Any other
        // failure falls through to the search for the lowest azeotrope and ends as unanswered.
        if (options.temperature > highest.temperature) {
            explain(why,
                    "the azeotrope boils at %s above %s kPa, the highest pressure of %s: "
                    "there it boils at %s °C",
                    quoted_temperature(options.temperature_read).text, kilopascal(data.pressure_high).text,
                    data.description, celsius(highest.temperature).text);
            return QueryOutcome::out_of_range;
        }
        // Up to 61 lookups, made only once the question has failed on the low side.
        const double lowest = lowest_azeotrope_pressure(data);
        explain(why,
                "no azeotrope boils at %s in %s: its azeotrope boils at %s °C at the least "
                "(at %s kPa, below which it has none)",
                quoted_temperature(options.temperature_read).text, data.description,
                celsius(data.azeotrope(lowest).temperature).text, kilopascal(lowest).text);
        return QueryOutcome::unanswered;
    }
    answer.data = data.description;
    answer.raw[0] = at.pressure;
    answer.raw[1] = at.ethanol;
    answer.raw_count = 2;
    answer.values[0][0] = options.temperature;
    answer.values[1][0] = at.pressure;
    composition_scales(at.ethanol, Scale::mol, answer.values[2]);
    return QueryOutcome::answered;
}

// Expands to two initialisers, the array and its length: FIELDS(bubble_fields) gives
// bubble_fields, 4. It needs a real array, as sizeof on a pointer would give a wrong count.
#define FIELDS(array) array, static_cast<int>(sizeof array / sizeof array[0])

// The number after the name is how many values the command takes; bubble and dew read
// values.value[0] and so need 1, while the other two ignore their values. The field table and the
// answer function in a row must agree on the order of the fields.
const CommandDef isothermal_commands[] = {
    {"bubble", 1, {Quantity::composition}, {"liquid"}, FIELDS(bubble_fields),
     answer_bubble_pressure},
    {"dew", 1, {Quantity::composition}, {"vapour"}, FIELDS(dew_fields), answer_dew_pressure},
    {"boiling", 0, {}, {}, FIELDS(boiling_fields), answer_boiling_pressures},
    {"azeotrope", 0, {}, {}, FIELDS(azeotrope_fields), answer_azeotrope_pressure},
};

#undef FIELDS

}  // namespace

// Exact, case-sensitive comparison; `name` must not be null. The pointer leads into the static
// table, so it stays valid and is not the caller's to free.
const CommandDef* isothermal_command(const char* name) {
    for (const CommandDef& command : isothermal_commands)
        if (std::strcmp(command.name, name) == 0) return &command;
    return nullptr;
}

// `options` is written only on success and `message` only on failure, so a refused text leaves an
// earlier temperature as it was.
bool read_isothermal_temperature(const std::string& text, QueryOptions& options,
                                 std::string& message) {
    const ValueRead read = read_value(text.data(), text.size(), Quantity::temperature);
    if (read.status != ValueStatus::ok) {
        message = unread_value_message("--temperature", Quantity::temperature, text.data(),
                                       text.size(), read);
        return false;
    }
    // A text can be read without error and still give an infinity or NaN; stopping it here keeps
    // it out of the lookups, where NaN stands for a missing result.
    if (!std::isfinite(read.value)) {
        message = "--temperature ";
        append_quoted(message, text.data(), text.size());
        message += " is not a finite temperature";
        return false;
    }
    // The number goes to the lookups; the read value is kept beside it so that explanations can
    // quote the temperature.
    options.temperature = read.value;
    options.temperature_read = read;
    return true;
}
