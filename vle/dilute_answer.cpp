/*
 * Answers one dilution query from its strength, its target and an optional volume of spirit. The
 * inputs are checked in turn, and each refusal explains itself and returns before the answer is
 * written to. Both compositions are then taken to % vol, the per-litre figures come from dilute,
 * and the values are stored in the order of dilute_fields, which the writers rely on.
 */
#include "dilute_answer.hpp"

#include <cmath>
#include <limits>

#include "alcoholometry.hpp"
#include "dilution_heat.hpp"
#include "physical_constants.hpp"
#include "value_messages.hpp"

const char* const dilute_temperature_help =
    "the temperature of the spirit and the water before mixing (20 °C by default; C, F or K), "
    "0 to 40 °C";

QueryOutcome answer_dilute(const QueryValues& values, const QueryOptions& options, Answer& answer,
                           Explanation& why) {
    if (!composition_in_range(values.value[0], "strength", why) ||
        !composition_in_range(values.value[1], "target", why))
        return QueryOutcome::out_of_range;
    // Spirit and water at the temperature asked, or at 20 °C, room temperature
    // and the tables' own.
    const double celsius =
        std::isnan(options.temperature) ? alcoholometric_reference_celsius : options.temperature;
    if (!(mixing_celsius_low <= celsius && celsius <= mixing_celsius_high)) {
        explain(why,
                "temperature %s is outside %s to %s °C: the enthalpy model holds from 0 °C, "
                "the alcoholometric tables to 40 °C",
                quoted_temperature(options.temperature_read).text,
                short_number(mixing_celsius_low, 2).text,
                short_number(mixing_celsius_high, 2).text);
        return QueryOutcome::out_of_range;
    }
    // The third operand is optional; once given it must be a positive finite number, since it
    // multiplies both per-litre figures below.
    if (values.given > 2 &&
        !(values.value[2].value > 0.0 && std::isfinite(values.value[2].value))) {
        explain(why, "volume of spirit %s L is outside its range: more than 0 L",
                short_number(values.value[2].value, 6).text);
        return QueryOutcome::out_of_range;
    }
    const double strength = on_scale(values.value[0], Scale::vol);
    const double target = on_scale(values.value[1], Scale::vol);
    const Dilution dilution = dilute(strength, target);
    // A NaN in either figure is how dilute reports that no water can reach the target.
    if (std::isnan(dilution.water) || std::isnan(dilution.volume)) {
        explain(why,
                "water cannot bring %s %% vol to %s %% vol: the target must lie above 0 and "
                "below the spirit's strength",
                short_number(strength, 6).text, short_number(target, 6).text);
        return QueryOutcome::unanswered;
    }
    // The raw numbers stay per litre of spirit even when a volume was given.
    answer.raw[0] = dilution.water;
    answer.raw[1] = dilution.volume;
    answer.raw_count = 2;
    composition_scales(strength, Scale::vol, answer.values[0]);
    composition_scales(target, Scale::vol, answer.values[1]);
    answer.values[2][0] = dilution.water;
    answer.values[3][0] = dilution.volume;
    // For a volume of spirit: the same per-litre figures scaled to it.
    const bool volume_given = values.given > 2;
    const double spirit =
        volume_given ? values.value[2].value : std::numeric_limits<double>::quiet_NaN();
    // Without a volume this is NaN, and so are the two products after it, which makes the text
    // layout drop all three lines. With 2 L of spirit and 0.5 L of water per litre, the water to
    // add is 1 L.
    answer.values[4][0] = spirit;
    answer.values[5][0] = dilution.water * spirit;
    answer.values[6][0] = dilution.volume * spirit;
    answer.values[7][0] = celsius;
    // Takes the water per litre, so the temperature does not depend on the volume asked for.
    answer.values[8][0] = temperature_after_mixing(strength, dilution.water, celsius);
    return QueryOutcome::answered;
}

