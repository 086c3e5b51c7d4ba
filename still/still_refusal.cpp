/*
 * Turns the status of a still run into one English sentence in the caller's buffer. Most statuses
 * are worded directly from the run's setup and charge; the two heat temperatures share a helper,
 * and a limit passed or never met is worded by the kind of limit. The run's limit_reached carries
 * a different quantity from case to case (% vol, °C, litres or minutes), so each sentence relies
 * on what the run stored for that status. Numbers are formatted into local slots that last until
 * the sentence is written.
 */
#include "still_refusal.hpp"

#include <cstdarg>
#include <cstdio>

#include "short_number.hpp"

namespace {

[[gnu::format(printf, 3, 4)]] void write(char* text, std::size_t size, const char* format, ...) {
    // With no room even for the NUL, text is left untouched.
    if (size == 0) return;
    va_list arguments;
    va_start(arguments, format);
    // A sentence longer than size - 1 bytes is cut there and still ends in a NUL; the caller is
    // not told of the cut.
    std::vsnprintf(text, size, format, arguments);
    va_end(arguments);
}

// The pointer returned is the slot's own text, so the slot must outlive its use, and each number
// in one sentence needs a slot of its own.
const char* num(ShortNumber& slot, double value, int decimals) {
    slot = short_number(value, decimals);
    return slot.text;
}

// The run's end as the command line writes it: "distillate=95abv".
void write_condition(const StillUntil& until, char* text, std::size_t size) {
    const ShortNumber value = short_number(until.value, 6);
    switch (until.limit) {
    case StillLimit::pot_strength: write(text, size, "pot=%sabv", value.text); return;
    case StillLimit::distillate_strength: write(text, size, "distillate=%sabv", value.text); return;
    case StillLimit::collected_volume: write(text, size, "collected=%sL", value.text); return;
    case StillLimit::pot_temperature: write(text, size, "temperature=%sC", value.text); return;
    case StillLimit::head_temperature: write(text, size, "head=%sC", value.text); return;
    case StillLimit::run_time: write(text, size, "time=%smin", value.text); return;
    }
    // Each case above returns, so only a limit outside the listed ones comes here.
    write(text, size, "?");
}

// Why the run never meets its end, or starts past it: after "UNTIL: ".
void write_limit(const StillRun& run, const char* until, char* text, std::size_t size) {
    ShortNumber a, b, c;
    // Only limit_passed and limit_never_met lead here, so not passed means never met.
    const bool passed = run.status == StillStatus::limit_passed;
    // For a strength or temperature already passed this is its value at the start; for a limit
    // never met it is the furthest the run gets.
    const double reached = run.limit_reached;
    switch (run.until.limit) {
    case StillLimit::pot_strength:
        if (passed)
            return write(text, size,
                         "%s: the pot starts at %s %% vol; the strength to stop at must be below it",
                         until, num(a, reached, 2));
        // A strength of 0 comes here: it is below the pot's start, so not passed, but find_end
        // accepts only values above 0.
        return write(text, size, "%s: the pot's strength falls towards 0 but never reaches it",
                     until);
    case StillLimit::distillate_strength:
        // The exact comparison is sound because find_end stores a literal 0.0 when the strength
        // asked for is not above 0, and otherwise the first distillate's strength. That limit is
        // never marked as passed, so there is no such branch.
        if (reached == 0.0)
            return write(text, size, "%s: the distillate falls towards 0 but never reaches it",
                         until);
        return write(text, size,
                     "%s: the distillate never reaches %s %% vol; the strongest this still gives "
                     "from this charge is %s %% vol, at the start (more stages or reflux give more)",
                     until, num(a, run.until.value, 2), num(b, reached, 2));
    case StillLimit::collected_volume:
        if (passed)
            return write(text, size, "%s: a volume to collect must be more than 0", until);
        // The most is measured with the pot boiled dry, water included. Asking for exactly that
        // much is refused too, as the volume must be below it.
        return write(text, size,
                     "%s: the run never collects that much: at most about %s L, the whole %s L "
                     "charge boiled dry",
                     until, num(a, reached, 3),
                     num(b, mixture_litres(run.charge.mol, run.charge.ethanol), 3));
    // A temperature equal to the starting one counts as passed: a pot that first boils at 90 °C
    // cannot be asked to stop at 90.
    case StillLimit::pot_temperature:
        if (passed)
            return write(text, size, "%s: the pot boils at %s °C from the start", until,
                         num(a, reached, 2));
        return write(text, size,
                     "%s: the pot never boils that hot; it approaches water's %s °C at %s kPa",
                     until, num(a, reached, 2), num(c, run.setup.pressure, 3));
    case StillLimit::head_temperature:
        if (passed)
            return write(text, size,
                         "%s: the head reads %s °C from the first distillate; the temperature to "
                         "stop at must be above it",
                         until, num(a, reached, 2));
        return write(text, size,
                     "%s: the head never reads that hot; it approaches water's %s °C at %s kPa as "
                     "the distillate thins to water",
                     until, num(a, reached, 2), num(c, run.setup.pressure, 3));
    // A time limit without heat data has its own status, time_without_power, and does not get this
    // far.
    case StillLimit::run_time:
        if (passed)
            return write(text, size, "%s: a time to stop at must be more than 0", until);
        return write(text, size,
                     "%s: the run never lasts that long: the whole charge boils dry %s min after "
                     "the first boil",
                     until, num(a, reached, 2));
    }
    write(text, size, "%s: the run never meets its end", until);
}

// A temperature of the heat refused: `what` at `temperature` °C, above the
// boiling point of what `boils` names (StillRun::limit_reached), or below the
// enthalpies' 0 °C.
void write_heat_temperature(const StillRun& run, const char* what, double temperature,
                            const char* boils, char* text, std::size_t size) {
    ShortNumber a, b, c;
    // Only the upper bound is tested. Whatever is not above the boiling point, -5 or a NaN alike,
    // gets the second sentence, so this must be called only for a temperature already refused.
    if (temperature > run.limit_reached)
        return write(text, size,
                     "%s %s °C would be boiling: %s at %s °C at %s kPa; give a temperature at or "
                     "below it",
                     what, num(a, temperature, 2), boils, num(b, run.limit_reached, 2),
                     num(c, run.setup.pressure, 3));
    write(text, size, "%s %s °C: the enthalpies hold from 0 °C", what, num(a, temperature, 2));
}

}  // namespace

// Reads the run without its pieces, but follows setup.data for the pressure range, so that data
// must still exist.
void still_refusal(const StillRun& run, const char* until, char* text, std::size_t size) {
    ShortNumber a, b, c, d;
    const StillSetup& setup = run.setup;
    // still_run stops at the first check that fails, so a run with both a bad pressure and an
    // empty charge is explained by its pressure alone.
    switch (run.status) {
    case StillStatus::ran: return write(text, size, "the run was made");
    case StillStatus::pressure_out_of_range:
        return write(text, size, "pressure %s kPa is outside the range of %s: %s to %s kPa",
                     num(a, setup.pressure, 3), setup.data->description,
                     num(b, setup.data->pressure_low, 3), num(c, setup.data->pressure_high, 3));
    case StillStatus::no_charge:
        // Every finite amount above 0 is accepted, so a positive one refused here is infinite;
        // zero, negative and NaN amounts take the second sentence.
        if (run.charge.mol > 0.0)
            return write(text, size, "a charge of %s mol is beyond any still",
                         num(a, run.charge.mol, 6));
        return write(text, size, "a charge of %s mol: nothing to distil (give more than 0)",
                     num(a, run.charge.mol, 6));
    case StillStatus::no_ethanol:
        return write(text, size, "a strength of 0 holds no ethanol: nothing to distil");
    // Strengths not above 0 were caught as no_ethanol before this, so what arrives is above 100.
    case StillStatus::strength_out_of_range:
        return write(text, size, "strength %s mol %% is outside 0 to 100",
                     num(a, run.charge.ethanol, 6));
    // The charge and the azeotrope are held in mol % and converted for the % vol figures.
    case StillStatus::beyond_azeotrope:
        return write(text, size,
                     "a charge of %s %% vol lies at or beyond the azeotrope at %s kPa (%s mol %%, "
                     "%s %% vol): its vapour is no stronger than the pot, and the still run starts "
                     "below it",
                     num(a, volume_percent_of_mole_percent(run.charge.ethanol), 2),
                     num(b, setup.pressure, 3), num(c, run.curve.azeotrope, 2),
                     num(d, volume_percent_of_mole_percent(run.curve.azeotrope), 2));
    case StillStatus::stages_out_of_range:
        return write(text, size, "%d stages: from 0 (a pot still) to %d theoretical stages",
                     setup.stages, still_max_stages);
    case StillStatus::reflux_out_of_range:
        return write(text, size, "a reflux of %s: the reflux ratio L/D is 0 or more, and finite",
                     num(a, setup.reflux, 6));
    case StillStatus::efficiency_out_of_range:
        return write(text, size,
                     "an efficiency of %s: the Murphree vapour efficiency of a plate is above 0 "
                     "and at most 1 (1: a theoretical stage)",
                     num(a, setup.efficiency, 6));
    // Also given when the integral would need more than 1 << 20 pieces, or when the heat
    // integration fails.
    case StillStatus::no_memory:
        return write(text, size, "the run found no memory to be followed in");
    // Set when a piece's integral is negative or not finite, or when the ethanol collected exceeds
    // what the first distillate's strength allows.
    case StillStatus::unresolved:
        return write(text, size,
                     "the run cannot be followed: with %d stages at reflux %s the distillate "
                     "could not be resolved from the pot's composition",
                     setup.stages, num(a, setup.reflux, 6));
    case StillStatus::power_out_of_range:
        // With both figures above 0, the fault lies in their balance: 2 kW against a loss of 3 kW
        // is worded here, a power of 0 below.
        if (setup.heat.heat_loss > 0.0 && setup.heat.power > 0.0)
            return write(text, size,
                         "a power of %s kW with a heat loss of %s kW: the element must give more "
                         "than the still loses",
                         num(a, setup.heat.power, 6), num(b, setup.heat.heat_loss, 6));
        return write(text, size, "a power of %s kW: the heat into the pot is more than 0",
                     num(a, setup.heat.power, 6));
    case StillStatus::heat_loss_out_of_range:
        return write(text, size, "a heat loss of %s kW: the heat lost to the room is 0 or more",
                     num(a, setup.heat.heat_loss, 6));
    case StillStatus::charge_temperature_out_of_range:
        // The fragments join up as "a charge at 105 °C would be boiling: it boils at ...", so
        // their wording must fit the helper's format.
        return write_heat_temperature(run, "a charge at", setup.heat.charge_temperature,
                                      "it boils", text, size);
    case StillStatus::distillate_temperature_out_of_range:
        return write_heat_temperature(run, "a distillate cooled to",
                                      setup.heat.distillate_temperature,
                                      "the first distillate boils", text, size);
    case StillStatus::coolant_rise_out_of_range:
        return write(text, size,
                     "a cooling water rise of %s K: more than 0 and at most %s K (the water enters "
                     "at %s °C)",
                     num(a, setup.heat.coolant_rise, 6), num(b, still_coolant_rise_most, 0),
                     num(c, still_coolant_inlet, 0));
    case StillStatus::time_without_power:
        return write(text, size,
                     "a run ends by time only when the heat into its pot, its power, is given");
    case StillStatus::run_too_short: {
        const double charge = mixture_litres(run.charge.mol, run.charge.ethanol);
        // Here limit_reached is the volume collected. The test uses still_least_share while "a
        // millionth" is fixed text, so the two must change together. Six decimals keep a volume
        // such as 0.000004 L from showing as 0.
        return write(text, size,
                     "the run would end after about %s L of a %s L charge, under a millionth of it: too "
                     "little to follow; end it later, or distil a smaller charge",
                     num(a, run.limit_reached, 6), num(b, charge, 3));
    }
    case StillStatus::limit_passed:
    // These two leave the switch because their sentence needs a name for the end; every other
    // status has returned.
    case StillStatus::limit_never_met: break;
    }
    // Declared outside the if because until may point at it until write_limit returns. It fits:
    // "until " takes 6 characters, the condition at most 79, and the NUL 1, so 86 of 96.
    char named[96];
    if (until == nullptr) {
        char condition[80];
        write_condition(run.until, condition, sizeof condition);
        write(named, sizeof named, "until %s", condition);
        until = named;
    }
    write_limit(run, until, text, size);
}
