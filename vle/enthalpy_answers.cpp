/*
 * Derives, on request, a command that answers as its base does and then adds two enthalpies.
 * enthalpy_command copies the base into a slot of a static table, appends the two fields and
 * installs the answer function made for that slot number. When that function runs, its number
 * leads back to the slot, and answer_with_enthalpies runs the base's own answer before adding to
 * it.
 */
#include "enthalpy_answers.hpp"

#include <cmath>
#include <cstring>

#include "phase_enthalpies.hpp"

const char* const enthalpy_option_help =
    "also the enthalpies of the liquid and the vapour, kJ/mol and kJ/kg from the pure liquids "
    "at 0 °C";

namespace {

// The commands extended: their base, its fields with the two enthalpies
// after them, and where the base answers the temperature and the two phases.
struct Extended {
    // Null marks a free slot; static storage starts out that way.
    const CommandDef* base;
    CommandDef command;
    // Kept beside the command because its field pointer refers to this array; the slot is static,
    // so the pointer stays valid.
    FieldDef fields[max_fields];
    // Positions in the base's fields, and so in Answer::values.
    int temperature, liquid, vapour;
};

// bubble, dew and equilibrium, at a pressure and (bubble, dew) at a
// temperature.
constexpr int slots = 5;
Extended extended[slots];

int field_index(const CommandDef& command, const char* key) {
    for (int i = 0; i < command.field_count; ++i)
        if (std::strcmp(command.fields[i].key, key) == 0) return i;
    return -1;
}

// The data set whose excess enthalpy the liquid takes: the one asked for, or
// the fine grid's (the reference model's) for the commands' own grids.
const PhaseData& data_of(const QueryOptions& options) {
    return options.phase_data != nullptr ? *options.phase_data : *find_phase_data("fine");
}

QueryOutcome answer_with_enthalpies(const Extended& e, const QueryValues& values,
                                    const QueryOptions& options, Answer& answer, Explanation& why) {
    const QueryOutcome outcome = e.base->answer(values, options, answer, why);
    // A base that found no answer has already set its outcome, which passes through unchanged.
    if (outcome != QueryOutcome::answered) return outcome;
    const double temperature = answer.values[e.temperature][0];
    const double low = enthalpy_temperature_low;
    const double high = enthalpy_temperature_high;
    // Written as a negated range so that a NaN temperature is refused too.
    if (!(low <= temperature && temperature <= high)) {
        explain(why,
                "no enthalpies at %s °C: the enthalpy model holds from %s to %s °C (water's "
                "equations from its triple point)",
                short_number(temperature, 2).text, short_number(low, 2).text,
                short_number(high, 2).text);
        return QueryOutcome::unanswered;
    }
    const double liquid = answer.values[e.liquid][0];
    const double vapour = answer.values[e.vapour][0];
    const PhaseEnthalpies molar = phase_enthalpies(data_of(options), temperature, liquid, vapour);
    // The first place after the base's own values, matching where enthalpy_command puts the two
    // new fields. The raw numbers are left as the base set them.
    const int first = e.base->field_count;
    // From J/mol to kJ/mol: 5000 becomes 5. The second value is the same enthalpy per kilogram,
    // which needs the phase's composition.
    answer.values[first][0] = molar.liquid / 1000.0;
    answer.values[first][1] = specific_enthalpy(molar.liquid, liquid);
    answer.values[first + 1][0] = molar.vapour / 1000.0;
    answer.values[first + 1][1] = specific_enthalpy(molar.vapour, vapour);
    return QueryOutcome::answered;
}

template <int Slot>
QueryOutcome answer_slot(const QueryValues& values, const QueryOptions& options, Answer& answer,
                         Explanation& why) {
    return answer_with_enthalpies(extended[Slot], values, options, answer, why);
}

// One entry per slot: raising `slots` without adding an entry here would leave a null function in
// the table.
constexpr QueryOutcome (*slot_answers[slots])(const QueryValues&, const QueryOptions&, Answer&,
                                              Explanation&) = {
    answer_slot<0>, answer_slot<1>, answer_slot<2>, answer_slot<3>, answer_slot<4>};

}  // namespace

const CommandDef* enthalpy_command(const CommandDef& base) {
    const int temperature = field_index(base, "temperature");
    const int liquid = field_index(base, "liquid");
    const int vapour = field_index(base, "vapour");
    if (temperature < 0 || liquid < 0 || vapour < 0 || base.field_count + 2 > max_fields)
        return nullptr;
    for (int slot = 0; slot < slots; ++slot) {
        Extended& e = extended[slot];
        // A base is recognised by its address, so asking again returns the same command instead of
        // using up another slot.
        if (e.base == &base) return &e.command;
        if (e.base != nullptr) continue;
        e = Extended{&base, base, {}, temperature, liquid, vapour};
        for (int i = 0; i < base.field_count; ++i) e.fields[i] = base.fields[i];
        e.fields[base.field_count] = {"liquid_enthalpy", "h of liquid", FieldKind::enthalpy};
        e.fields[base.field_count + 1] = {"vapour_enthalpy", "H of vapour", FieldKind::enthalpy};
        // The copied command still points at the base's fields until this line redirects it to the
        // extended ones.
        e.command.fields = e.fields;
        e.command.field_count = base.field_count + 2;
        e.command.answer = slot_answers[slot];
        return &e.command;
    }
    // Also null once every slot is taken by another base.
    return nullptr;
}
