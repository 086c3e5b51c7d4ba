/*
 * Runs the `still` subcommand: reads a charge, a strength and options typed as text, simulates a
 * batch distillation and writes it as text, csv, json or raw lines. add_still_command binds the
 * options to strings, and the callback it returns hands them to run_still once the command line is
 * parsed. There read_options fills one Parsed, still_run makes the run from it, and write_run cuts
 * the run into rows and jars for one of the writers. Parsed keeps litres, °C, kPa and minutes;
 * Shown says how they are converted for the answer.
 */
#include "still_command.hpp"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <CLI/CLI.hpp>

#include "answers.hpp"
#include "phase_data.hpp"
#include "physical_constants.hpp"
#include "plot_file.hpp"
#include "still_plot.hpp"
#include "still_refusal.hpp"
#include "still_run.hpp"
#include "svg_chart.hpp"
#include "unit_options.hpp"
#include "units.hpp"
#include "us_gauging.hpp"
#include "value_messages.hpp"

namespace {

// Exit statuses, which the readers return as well: 0 lets the caller go on, so `if (int status =
// ...) return status;` passes a refusal up unchanged. 2 is for input that cannot be understood or
// options that do not go together, 1 for input that was read but has no answer, such as a strength
// of 120 % vol.
constexpr int status_answered = 0;
constexpr int status_unanswered = 1;
constexpr int status_usage = 2;


// Formats into a 512-byte stack buffer and appends the result. vsnprintf returns the length the
// whole text would have had, so a longer text is cut to its first 511 bytes instead of being read
// past the buffer; a negative length, an encoding error, writes nothing. Text that may be longer
// belongs in output_text or output_bytes. The attribute has the compiler check the arguments
// against the format.
[[gnu::format(printf, 2, 3)]] void output_format(OutputBuffer& out, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (length > 0)
        output_bytes(out, text, static_cast<std::size_t>(length) < sizeof text
                                    ? static_cast<std::size_t>(length)
                                    : sizeof text - 1);
}


// Returns text held in one of eight static slots taken in turn, so a pointer stays good through
// seven more calls and the eighth overwrites it. A result needed for longer has to be copied into
// a std::string, as power_text and stages_text do.
const char* num(double value, int decimals) {
    // Up to eight numbers in one message; each its own slot.
    static ShortNumber slots[8];
    static int next = 0;
    ShortNumber& slot = slots[next++ % 8];
    slot = short_number(value, decimals);
    return slot.text;
}

// ---- Reading ---------------------------------------------------------------

// One value of `quantity`; false (and the message) when it cannot be read.
bool read_one(OutputBuffer& err, const char* what, Quantity quantity, const std::string& text,
              ValueRead& read) {
    // `read` is filled on failure too, since report_unread_value explains the refusal from it;
    // callers use its value only when this returns true.
    read = read_value(text.data(), text.size(), quantity);
    if (read.status == ValueStatus::ok) return true;
    report_unread_value(err, 0, what, quantity, text.data(), text.size(), read);
    return false;
}

// A volume: litres at 20 °C (L when no unit is given; mL, hL, gal), as
// --step, --jars and collected= take it. Status 0 when read.
int read_volume(OutputBuffer& err, const char* what, const std::string& text, double& litres) {
    ValueRead read{};
    if (!read_one(err, what, Quantity::amount, text, read)) return status_usage;
    // A bare number and a volume both pass. 2kg or 3mol also reads as an amount but is refused
    // here, because a step, a jar or a collected volume is measured in litres.
    if (read.basis != Basis::none && read.basis != Basis::volume) {
        output_text(err, "vle: ");
        output_text(err, what);
        output_text(err, " ");
        write_quoted_value(err, text.data(), text.size());
        output_text(err, " is a volume: L, mL, hL or gal (L when none)\n");
        return status_usage;
    }
    litres = read.value;
    // Written as a negation so that NaN, for which every comparison is false, is refused together
    // with zero, negative and infinite volumes.
    if (!(litres > 0.0 && std::isfinite(litres)))
        return report(err, status_unanswered, "%s %s L: a volume must be more than 0", what,
                    num(litres, 6));
    return status_answered;
}

// The units the answer is written in: temperatures and pressures as the
// unit options say, volumes in --volume-unit (the charge's by default).
struct Shown {
    OutputUnits units;
    // Its name is null between read_volume_unit and read_charge when --volume-unit was not given;
    // read_charge then fills it in.
    VolumeUnit volume;
    // Set at the end of read_options, once the unit is final; write_csv sets its own 3 for raw.
    int volume_decimals;  // as litres to the millilitre
};

// 25 L in a unit of 100 litres is 0.25. The same division serves rates such as litres per hour,
// since only the volume part of their unit changes.
double shown_volume(const Shown& shown, double litres) {
    return shown.volume.litres_per_unit == 1.0 ? litres : litres / shown.volume.litres_per_unit;
}
double shown_temperature(const Shown& shown, double celsius) {
    return temperature_in(shown.units.temperature, celsius);
}
const char* temperature_symbol_of(const Shown& shown) {
    return temperature_symbol(shown.units.temperature);
}

// What the options and operands come to once read. run_still value-initialises it and read_options
// fills it step by step, some readers using what an earlier one stored. `charge.ethanol` is a mol
// %, and `until.value` is a % vol, litres, °C or minutes according to `until.limit`. `data` points
// at a data set that this code does not free.
struct Parsed {
    const PhaseData* data;
    double pressure;
    PressureChoice pressure_choice;
    int stages;
    double reflux;
    // A fraction, kept above 0 and at most 1 by read_column; 1 makes a plate a theoretical stage.
    double efficiency;
    bool dry_plates;  // stages without reflux: noted, not refused
    Shown shown;
    MixtureAmount charge;
    double charge_litres;
    double charge_volume_percent;
    StillUntil until;
    // The condition as typed, or the default one; refusals, json and the plot's subtitle quote it.
    std::string until_text;
    double step;  // litres; 0 for a twentieth of the run
    double jars;  // litres; 0 for none
    StillHeat heat;  // asked with --power
    // The heat's temperatures as typed ("--charge-temperature 200F"), to
    // name them in a refusal; empty when not given.
    std::string typed_charge_temperature;
    std::string typed_distillate_temperature;
    std::string typed_coolant_rise;
};

// Turns CHARGE and STRENGTH into moles, litres and % vol. The strength has to be read before the
// charge becomes moles, because 25 L or 25 kg holds a different number of moles at each
// composition. read_volume_unit must have run first: a null unit name is how this function knows
// that --volume-unit was not given.
int read_charge(OutputBuffer& err, const std::vector<std::string>& operands, Parsed& parsed) {
    if (operands.size() != 2) {
        report(err, status_usage, "expected CHARGE and STRENGTH, found %zu value%s",
               operands.size(), operands.size() == 1 ? "" : "s");
        return report(err, status_usage, "see 'vle help still'");
    }
    ValueRead amount{}, strength{};
    // `unit_offset` is where the unit starts in the typed text: 2 in "25mL", so "mL" is looked up
    // and becomes the unit of the answer. "25kg" is no volume, the lookup fails and the answer is
    // in litres.
    if (!read_one(err, "charge", Quantity::amount, operands[0], amount)) return status_usage;
    // The answer's volumes in the charge's unit unless --volume-unit says.
    if (parsed.shown.volume.name == nullptr &&
        !find_volume_unit(operands[0].data() + amount.unit_offset,
                          operands[0].size() - amount.unit_offset, parsed.shown.volume))
        parsed.shown.volume = VolumeUnit{"L", 1.0};
    // Unlike --step and --jars, the charge may be a volume, a mass or moles, so a bare 25 is
    // refused instead of being taken as litres.
    if (amount.basis == Basis::none) {
        output_text(err, "vle: charge ");
        write_quoted_value(err, operands[0].data(), operands[0].size());
        output_text(err,
                    " has no unit: write it with one, as in 25L (litres at 20 °C; also mL, hL, "
                    "gal), 25kg or 25mol\n");
        return status_usage;
    }
    if (!read_one(err, "strength", Quantity::composition, operands[1], strength))
        return status_usage;
    // An offset at the end of the text means that nothing followed the number. For a typed 40 the
    // message offers 40abv, 40mol% and 40mass%, each ready to be typed back.
    if (strength.unit_offset == operands[1].size()) {
        const char* typed = operands[1].c_str();
        output_text(err, "vle: strength ");
        write_quoted_value(err, operands[1].data(), operands[1].size());
        output_text(err, " has no unit: write ");
        std::string number(typed);
        output_format(err, "%sabv (%% vol at 20 °C, as distillers do), %smol%% (as textbooks do) "
                           "or %smass%%", number.c_str(), number.c_str(), number.c_str());
        // The % vol equivalent is added only for a number above 0 and up to 100, the range in
        // which it can be the mol % of a mixture with ethanol in it.
        if (0.0 < strength.value && strength.value <= 100.0)
            output_format(err, "; read as mol %%, %s would be %s %% vol", num(strength.value, 6),
                          num(volume_percent_of_mole_percent(strength.value), 2));
        output_text(err, "\n");
        return status_usage;
    }
    const char* scale_name = strength.scale == Scale::mol    ? "mol %"
                             : strength.scale == Scale::mass ? "mass %"
                                                             : "% vol";
    // NaN fails both comparisons and is refused here too, before the conversion below.
    if (!(0.0 <= strength.value && strength.value <= 100.0))
        return report(err, status_unanswered, "strength %s %s is outside 0 to 100",
                    num(strength.value, 6), scale_name);
    if (strength.value == 0.0)
        return report(err, status_unanswered,
                      "a strength of 0 holds no ethanol: nothing to distil");
    // composition_scales fills mol %, mass % and % vol, in that order. The mol % is what the run
    // is made from, the % vol what the header and the plot show.
    double scales[3];
    composition_scales(strength.value, strength.scale, scales);
    parsed.charge.ethanol = scales[0];
    parsed.charge_volume_percent = scales[2];
    if (!(amount.value > 0.0))
        return report(err, status_unanswered,
                      "a charge of %s: nothing to distil (give more than 0)", operands[0].c_str());
    // Litres and kilograms are converted at the charge's own composition; a charge in moles is
    // taken as it stands. Basis::none was refused above, and its label only completes the switch.
    switch (amount.basis) {
    case Basis::volume: parsed.charge.mol = mixture_mol_of_litres(amount.value, scales[0]); break;
    case Basis::mass: parsed.charge.mol = mixture_mol_of_kilograms(amount.value, scales[0]); break;
    case Basis::moles:
    case Basis::none: parsed.charge.mol = amount.value; break;
    }
    // The negated test also catches infinity and NaN, either of which would spoil every later
    // figure.
    if (!(parsed.charge.mol < 1e300))
        return report(err, status_unanswered, "a charge of %s is beyond any still",
                      operands[0].c_str());
    // Worked back from the moles, so that a charge given in kg or mol has a volume to show as
    // well.
    parsed.charge_litres = mixture_litres(parsed.charge.mol, scales[0]);
    return status_answered;
}

// --stages, --reflux and --efficiency: plain numbers, the stages a whole
// one. A reflux or an efficiency without stages would change nothing: the
// pot still they would describe is not what was meant.
int read_column(OutputBuffer& err, const StillOptions& options, Parsed& parsed) {
    // The values that hold when an option is not given: 0 stages, reflux 0 and efficiency 1.
    // `reflux` is copied from `stages` before --stages is read and so starts at 0.
    ValueRead stages{ValueStatus::ok, 0.0, Scale::mol, Basis::none, 0};
    ValueRead reflux = stages;
    ValueRead efficiency{ValueStatus::ok, 1.0, Scale::mol, Basis::none, 0};
    if (!options.stages.empty() &&
        !read_one(err, "--stages", Quantity::number, options.stages, stages))
        return status_usage;
    // 2.5 is refused as badly written. NaN is unequal to itself and stops here as well; infinity
    // equals its own floor and goes on to the upper limit below.
    if (stages.value != std::floor(stages.value))
        return report(err, status_usage,
                      "--stages %s: a whole number of theoretical stages, as in 4",
                      num(stages.value, 6));
    if (stages.value < 0.0)
        return report(err, status_unanswered,
                      "--stages %s: the stages cannot be negative (0 for a pot still)",
                      num(stages.value, 0));
    if (stages.value > still_max_stages)
        return report(err, status_unanswered, "--stages %s: at most %d theoretical stages",
                    num(stages.value, 0), still_max_stages);
    // The cast loses nothing: by now the value is whole and between 0 and still_max_stages.
    parsed.stages = static_cast<int>(stages.value);
    if (!options.reflux.empty() &&
        !read_one(err, "--reflux", Quantity::number, options.reflux, reflux))
        return status_usage;
    // The reflux may be 0 even with stages; that case is marked as `dry_plates` further down.
    if (!(reflux.value >= 0.0 && std::isfinite(reflux.value)))
        return report(err, status_unanswered, "--reflux %s: the reflux ratio L/D is 0 or more",
                    num(reflux.value, 6));
    parsed.reflux = reflux.value;
    if (!options.efficiency.empty() &&
        !read_one(err, "--efficiency", Quantity::number, options.efficiency, efficiency))
        return status_usage;
    // The efficiency is a fraction and not a percentage: 0.65 passes and 65 is refused. 0 is shut
    // out, as a plate that does nothing is not a stage.
    if (!(efficiency.value > 0.0 && efficiency.value <= 1.0))
        return report(err, status_unanswered,
                      "--efficiency %s: the Murphree vapour efficiency of a plate is above 0 "
                      "and at most 1 (1: a theoretical stage)",
                      num(efficiency.value, 6));
    parsed.efficiency = efficiency.value;
    // This check and the next compare values, not whether an option was typed: --reflux 0 and
    // --efficiency 1 already describe a pot still and pass without --stages.
    if (parsed.stages == 0 && parsed.reflux > 0.0)
        return report_usage(err,
                            "--reflux " + options.reflux +
                                " without --stages: a reflux ratio returns liquid down a "
                                "column, and a pot still has none; give --stages N, the stages "
                                "above the pot",
                            "vle help still");
    if (parsed.stages == 0 && parsed.efficiency < 1.0)
        return report_usage(err,
                            "--efficiency " + options.efficiency +
                                " without --stages: the efficiency is that of the plates above "
                                "the pot; give --stages N",
                            "vle help still");
    // Stages at reflux 0 are accepted. The flag makes run_still put a note on err and write_text
    // repeat it in the header.
    parsed.dry_plates = parsed.stages > 0 && parsed.reflux == 0.0;
    return status_answered;
}

// Splits the condition at its first '=' and reads the right side as the quantity that the left
// side names: distillate=40abv gives the name "distillate" and the strength "40abv". An unknown
// name, or no '=' at all, falls through to the message at the end. `timed` changes only that
// message: time= is accepted here even without --power, and read_heat then refuses it.
int read_until(OutputBuffer& err, const std::string& typed, bool timed, Parsed& parsed) {
    const std::string text = typed.empty() ? still_default_until : typed;
    const std::size_t equals = text.find('=');
    // Without an '=' `equals` is npos and this takes the whole text, so a bare "pot" does get the
    // name of a condition; the tests on npos below keep it from being accepted as one.
    const std::string name = text.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : text.substr(equals + 1);
    ValueRead read{};
    parsed.until_text = text;
    if (equals != std::string::npos && (name == "pot" || name == "distillate")) {
        if (!read_one(err, name == "pot" ? "--until pot=" : "--until distillate=",
                      Quantity::strength, value, read))
            return status_usage;
        // A strength is stored as % vol whatever scale it was typed in, and the range is tested
        // after the conversion. limit_value relies on this when it prints the limit.
        double scales[3];
        composition_scales(read.value, read.scale, scales);
        if (!(0.0 <= scales[2] && scales[2] <= 100.0))
            return report(err, status_unanswered, "--until %s: a strength from 0 to 100",
                          text.c_str());
        parsed.until = {name == "pot" ? StillLimit::pot_strength : StillLimit::distillate_strength,
                        scales[2]};
        return status_answered;
    }
    if (equals != std::string::npos && name == "collected") {
        double litres = 0.0;
        const int status = read_volume(err, "--until collected", value, litres);
        // The limit is stored even when the volume was refused; the caller stops on the status and
        // does not use it.
        parsed.until = {StillLimit::collected_volume, litres};
        return status;
    }
    if (equals != std::string::npos && name == "time") {
        if (!read_one(err, "--until time=", Quantity::duration, value, read)) return status_usage;
        // In minutes from the first boil, the heat-up not counted, which is how limit_value words
        // it.
        parsed.until = {StillLimit::run_time, read.value};
        return status_answered;
    }
    if (equals != std::string::npos && (name == "temperature" || name == "head")) {
        if (!read_one(err, name == "head" ? "--until head=" : "--until temperature=",
                      Quantity::temperature, value, read))
            return status_usage;
        parsed.until = {name == "head" ? StillLimit::head_temperature : StillLimit::pot_temperature,
                        read.value};
        return status_answered;
    }
    output_text(err, "vle: --until ");
    write_quoted_value(err, text.data(), text.size());
    // time= where there is a power to time the run with.
    output_text(err, timed ? ": write pot=STRENGTH, distillate=STRENGTH, collected=VOLUME, "
                             "temperature=TEMPERATURE (the pot's), head=TEMPERATURE or "
                             "time=DURATION, as in distillate=40abv\n"
                           : ": write pot=STRENGTH, distillate=STRENGTH, collected=VOLUME, "
                             "temperature=TEMPERATURE (the pot's) or head=TEMPERATURE, as in "
                             "distillate=40abv\n");
    return status_usage;
}

// --power and what goes with it: --heat-loss, --charge-temperature,
// --distillate-temperature and --coolant-rise, each read in its own units;
// their ranges are the run's to check (still_energy.hpp), whose sentences the
// library gives too. The others without --power change nothing, and so are
// refused, as --until time= is.
int read_heat(OutputBuffer& err, const StillOptions& options, Parsed& parsed) {
    StillHeat& heat = parsed.heat;
    // Starts from the defaults of StillHeat, so that an option not given below leaves its field at
    // the default.
    heat = StillHeat{};
    if (options.power.empty()) {
        // Names the first one found, in this order, when several were given. The last test looks
        // at `parsed.until`, so read_until has to run before read_heat.
        const char* alone = !options.heat_loss.empty()                ? "--heat-loss"
                            : !options.charge_temperature.empty()     ? "--charge-temperature"
                            : !options.distillate_temperature.empty() ? "--distillate-temperature"
                            : !options.coolant_rise.empty()           ? "--coolant-rise"
                            : parsed.until.limit == StillLimit::run_time ? "--until time="
                                                                         : nullptr;
        if (alone == nullptr) return status_answered;
        return report_usage(err,
                            std::string(alone) +
                                " without --power: the run's time and heat follow from the heat "
                                "into the pot; give --power P (kW or W)",
                            "vle help still");
    }
    // From here on the run has a time and duties: the writers test `asked` before they write the
    // heat's lines, columns and keys.
    heat.asked = true;
    // One ValueRead serves all these options in turn, so each value has to be copied into `heat`
    // before the next is read.
    ValueRead read{};
    if (!read_one(err, "--power", Quantity::power, options.power, read)) return status_usage;
    heat.power = read.value;
    if (!options.heat_loss.empty()) {
        if (!read_one(err, "--heat-loss", Quantity::power, options.heat_loss, read)) return status_usage;
        heat.heat_loss = read.value;
    }
    if (!options.charge_temperature.empty()) {
        if (!read_one(err, "--charge-temperature", Quantity::temperature, options.charge_temperature,
                      read))
            return status_usage;
        heat.charge_temperature = read.value;
        parsed.typed_charge_temperature = "--charge-temperature " + options.charge_temperature;
    }
    if (!options.distillate_temperature.empty()) {
        if (!read_one(err, "--distillate-temperature", Quantity::temperature,
                      options.distillate_temperature, read))
            return status_usage;
        heat.distillate_temperature = read.value;
        parsed.typed_distillate_temperature =
            "--distillate-temperature " + options.distillate_temperature;
    }
    if (!options.coolant_rise.empty()) {
        // A rise is a difference and is read as a quantity of its own: 18 Fahrenheit degrees of
        // warming are 10 K, whereas a temperature of 18 °F is about -7.8 °C.
        if (!read_one(err, "--coolant-rise", Quantity::rise, options.coolant_rise, read))
            return status_usage;
        heat.coolant_rise = read.value;
        parsed.typed_coolant_rise = "--coolant-rise " + options.coolant_rise;
    }
    return status_answered;
}

// --volume-unit: any unit of litres at 20 °C a charge takes.
int read_volume_unit(OutputBuffer& err, const std::string& typed, Shown& shown) {
    // The null name means that no unit was chosen. read_charge replaces it with the charge's unit
    // or with litres, so it has to run before anything prints the name.
    shown.volume = VolumeUnit{nullptr, 1.0};
    if (typed.empty()) return status_answered;
    if (find_volume_unit(typed.data(), typed.size(), shown.volume)) return status_answered;
    return report_usage(err,
                        "--volume-unit '" + typed + "': not a unit of volume; use L, mL, hL or gal",
                        "vle help still");
}

// Calls the readers in an order that some of them depend on: read_until before read_heat, which
// looks at the limit, and read_volume_unit before read_charge, which fills in the unit when none
// was chosen. The first refusal ends the reading, so one problem is reported at a time and the
// later fields of `parsed` stay unset.
int read_options(OutputBuffer& err, const std::vector<std::string>& operands,
                 const StillOptions& options, Parsed& parsed) {
    parsed.data = find_phase_data(options.data.c_str());
    if (parsed.data == nullptr) {
        write_message(err, 0, unknown_data_message(options.data));
        return report(err, status_usage, "see 'vle help still'");
    }
    if (int status = read_unit_options(options.units, err, "vle help still", parsed.shown.units,
                                       parsed.pressure_choice))
        return status;
    if (int status = choose_pressure(options.units, options.pressure, "--pressure", err,
                                     "vle help still", parsed.pressure_choice))
        return status;
    // Taken only now because both calls above are given the same PressureChoice, and the second
    // settles it.
    parsed.pressure = parsed.pressure_choice.kpa;
    if (int status = read_column(err, options, parsed)) return status;
    if (int status = read_until(err, options.until, !options.power.empty(), parsed)) return status;
    if (int status = read_heat(err, options, parsed)) return status;
    // 0 stands for "not given". A typed 0 cannot be mistaken for it, because read_volume refuses a
    // volume that is not above 0.
    parsed.step = parsed.jars = 0.0;
    if (!options.step.empty())
        if (int status = read_volume(err, "--step", options.step, parsed.step)) return status;
    if (!options.jars.empty())
        if (int status = read_volume(err, "--jars", options.jars, parsed.jars)) return status;
    if (int status = read_volume_unit(err, options.volume_unit, parsed.shown)) return status;
    if (int status = read_charge(err, operands, parsed)) return status;
    // To the millilitre, whatever the unit.
    const double per_unit = parsed.shown.volume.litres_per_unit;
    // One millilitre is 1 mL, 0.001 L or 0.00001 hL, hence 0, 3 and 5 decimals; a gallon, lying
    // between the two bounds, gets 3. This needs the final unit and so comes after read_charge.
    parsed.shown.volume_decimals = per_unit < 0.01 ? 0 : per_unit > 10.0 ? 5 : 3;
    // Both ends of the range are allowed. Coming last, this reports a pressure only when every
    // option and operand could be read.
    if (!(parsed.data->pressure_low <= parsed.pressure &&
          parsed.pressure <= parsed.data->pressure_high))
        return report(err, status_unanswered,
                      "pressure %s kPa is outside the range of %s: %s to %s kPa",
                      num(parsed.pressure, 3), parsed.data->description,
                      num(parsed.data->pressure_low, 3), num(parsed.data->pressure_high, 3));
    return status_answered;
}

// Why the run cannot be made, in the words the library gives too.
int explain_run(OutputBuffer& err, const Parsed& p, const StillRun& run) {
    // A status of 0 tells the caller that there was nothing to explain.
    if (run.status == StillStatus::ran) return status_answered;
    char sentence[640];
    // The condition is passed with its option, as in "--until distillate=40abv". The temporary
    // string lives until the call has returned.
    still_refusal(run, ("--until " + p.until_text).c_str(), sentence, sizeof sentence);
    // A temperature refused is named as typed, in its own unit, before the
    // sentence's °C.
    const std::string* typed = run.status == StillStatus::charge_temperature_out_of_range
                                   ? &p.typed_charge_temperature
                               : run.status == StillStatus::distillate_temperature_out_of_range
                                   ? &p.typed_distillate_temperature
                               : run.status == StillStatus::coolant_rise_out_of_range
                                   ? &p.typed_coolant_rise
                                   : nullptr;
    // An empty text means that the option was not given, so there is nothing typed to name and the
    // sentence stands alone.
    if (typed != nullptr && !typed->empty())
        return report(err, status_unanswered, "%s: %s", typed->c_str(), sentence);
    return report(err, status_unanswered, "%s", sentence);
}

// ---- Writing ---------------------------------------------------------------

// The columns of a row for csv and json: a volume, a temperature, or a value
// with a key of its own.
enum class Column { volume, temperature, plain };
// When a run's rows have a column: always; with --strength-unit proof; with
// --power; with --power under a column.
enum class Asked { always, proof, heat, heat_of_column };
// One column of the csv, raw and json rows: the parts of its key, how its value is converted and
// when it is written.
struct RowKey {
    const char* key;  // the unit's name follows a volume's or temperature's
    Column column;
    // Used for a volume only; key_of leaves it out for the other kinds.
    const char* after = "";  // and this after the unit: "_per_h"
    Asked asked = Asked::always;
};
// The columns in the order they are written, matched by index with `values` in row_values: an
// entry added or moved here must be added or moved there too, and row_key_count changed with it.
// The first entry has to stay Asked::always, because the writers put a separator before each
// column whose index is above 0.
constexpr RowKey row_keys[] = {
    {"collected_", Column::volume},         {"collected_kg", Column::plain},
    {"collected_mol", Column::plain},       {"collected_vol_percent", Column::plain},
    {"collected_proof", Column::plain, "", Asked::proof},
    {"distillate_vol_percent", Column::plain},
    {"distillate_proof", Column::plain, "", Asked::proof},
    {"distillate_mol_percent", Column::plain},
    {"pot_", Column::volume},               {"pot_vol_percent", Column::plain},
    {"pot_proof", Column::plain, "", Asked::proof},
    {"pot_mol_percent", Column::plain},     {"pot_temperature_", Column::temperature},
    {"head_temperature_", Column::temperature}, {"ethanol_recovered_percent", Column::plain},
    // With --power: the time, the distillate's rate, the duties (the reflux
    // condenser's under a column only) and the cooling water.
    {"time_min", Column::plain, "", Asked::heat},
    {"distillate_", Column::volume, "_per_h", Asked::heat},
    {"condenser_kW", Column::plain, "", Asked::heat},
    {"reflux_condenser_kW", Column::plain, "", Asked::heat_of_column},
    {"coolant_", Column::volume, "_per_min", Asked::heat}};
// Sizes the arrays of row_values and bounds the loops over row_keys, so it must equal the number
// of entries above. A larger number would read past the table, a smaller one would drop the last
// columns.
constexpr int row_key_count = 20;

// Whether a run's rows have column `i` in the units shown (raw's has no proof).
bool has_key(const Parsed& p, const Shown& shown, int i) {
    // The reflux condenser needs both --power and stages: a pot still returns no reflux to
    // condense.
    switch (row_keys[i].asked) {
    case Asked::always: return true;
    case Asked::proof: return shown.units.proof;
    case Asked::heat: return p.heat.asked;
    case Asked::heat_of_column: return p.heat.asked && p.stages > 0;
    }
    // Reached only by a value that is none of the four; such a column is left out.
    return false;
}

// Makes the unit part of the key. With the volume unit mL, "collected_" becomes "collected_mL",
// and "distillate_" with "_per_h" becomes "distillate_mL_per_h".
std::string key_of(const RowKey& key, const Shown& shown) {
    switch (key.column) {
    case Column::volume: return std::string(key.key) + shown.volume.name + key.after;
    case Column::temperature: return std::string(key.key) + temperature_key(shown.units.temperature);
    case Column::plain: break;
    }
    return key.key;
}

// A row in the units shown (`raw` keeps the kit's: litres and °C, as every
// raw answer of vle does).
void row_values(const StillRow& row, const Shown& shown, double (&v)[row_key_count]) {
    // Computed for every column, asked for or not; the writers choose with has_key. The order must
    // be that of row_keys, as nothing else ties a value to its key.
    const double values[row_key_count] = {
        row.collected_litres,         row.collected_kilograms,      row.collected_mol,
        row.collected_volume_percent, proof_of_volume_percent(row.collected_volume_percent),
        row.distillate_volume_percent, proof_of_volume_percent(row.distillate_volume_percent),
        row.distillate_mole_percent,
        row.pot_litres,               row.pot_volume_percent,
        proof_of_volume_percent(row.pot_volume_percent), row.pot_mole_percent,
        row.pot_temperature,          row.head_temperature,         row.ethanol_recovered_percent,
        row.time_minutes,             row.distillate_litres_per_hour, row.condenser_kw,
        row.reflux_condenser_kw,      row.coolant_litres_per_minute};
    // A rate is marked as a volume and converts like one: 1500 L/h is 15 hL/h. Plain values, among
    // them the kilowatts and percentages, pass unchanged.
    for (int i = 0; i < row_key_count; ++i) {
        switch (row_keys[i].column) {
        case Column::volume: v[i] = shown_volume(shown, values[i]); break;
        case Column::temperature: v[i] = shown_temperature(shown, values[i]); break;
        case Column::plain: v[i] = values[i]; break;
        }
    }
}

// JSON has no spelling for NaN or infinity, so a value that is not finite becomes null; csv and
// raw write the same word and keep the column filled.
void write_number(OutputBuffer& out, double value) {
    if (!std::isfinite(value)) {
        output_text(out, "null");
        return;
    }
    char text[fixed6_max_length];
    // format_fixed6 is evaluated as an argument: it fills `text` and returns the length that
    // output_bytes needs.
    output_bytes(out, text, format_fixed6(value, text));
}

// Index 1 of what composition_scales fills is the mass %. The text table uses this for the
// distillate and the pot, whose mol % it has from the row.
double mass_percent_of_mol(double mole_percent) {
    double scales[3];
    composition_scales(mole_percent, Scale::mol, scales);
    return scales[1];
}

// `text` right-aligned in `width` columns (a UTF-8 character, as in "°C", one
// column).
std::string right_aligned(const std::string& text, std::size_t width) {
    // A UTF-8 continuation byte has 10 as its top bits and is not counted: "°C" is three bytes but
    // two columns, so a width of 7 adds five spaces. The width in a printf format counts bytes and
    // would add only four.
    std::size_t columns = 0;
    for (const char c : text) columns += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    return columns >= width ? text : std::string(width - columns, ' ') + text;
}

// With --strength-unit proof, a strength's US proof as a column of the
// table after its mol %; nothing otherwise.
void write_proof_cell(OutputBuffer& out, const Shown& shown, double volume_percent) {
    // Seven characters for a proof below 1000, as wide as the "  proof" heading that write_text
    // adds.
    if (shown.units.proof) output_format(out, " %6.2f", proof_of_volume_percent(volume_percent));
}

void write_text_row(OutputBuffer& out, const Shown& shown, const StillRow& r) {
    // The collected mixture's other scales are worked from its % vol. Each group prints % vol,
    // mass % and mol %, which is the order of composition_scales reversed, hence the indices 2, 1,
    // 0. The field widths in this function have to agree with the headings in write_text.
    double collected[3];
    composition_scales(r.collected_volume_percent, Scale::vol, collected);
    const int d = shown.volume_decimals;
    output_format(out, "%8.*f %8.3f %9.2f %6.2f %6.2f %6.2f", d,
                  shown_volume(shown, r.collected_litres), r.collected_kilograms, r.collected_mol,
                  collected[2], collected[1], collected[0]);
    write_proof_cell(out, shown, r.collected_volume_percent);
    output_format(out, "  %6.2f %6.2f %6.2f", r.distillate_volume_percent,
                  mass_percent_of_mol(r.distillate_mole_percent), r.distillate_mole_percent);
    write_proof_cell(out, shown, r.distillate_volume_percent);
    output_format(out, "  %8.*f %6.2f %6.2f %6.2f", d, shown_volume(shown, r.pot_litres),
                  r.pot_volume_percent, mass_percent_of_mol(r.pot_mole_percent),
                  r.pot_mole_percent);
    write_proof_cell(out, shown, r.pot_volume_percent);
    output_format(out, " %7.2f  %7.2f  %6.2f\n", shown_temperature(shown, r.pot_temperature),
                  shown_temperature(shown, r.head_temperature), r.ethanol_recovered_percent);
}

// ", 79.86 proof" after a strength with --strength-unit proof; "" otherwise.
std::string proof_words(const Shown& shown, double volume_percent, const char* before) {
    // `before` joins the proof to the words in front of it: ", " in the charge's line, " = " in
    // the closing sentence.
    if (!shown.units.proof) return "";
    char text[48];
    std::snprintf(text, sizeof text, "%s%.2f proof", before, proof_of_volume_percent(volume_percent));
    return text;
}

// Each phrase is followed by limit_value and has to read well after both "until" and "The run ends
// when", as in "the pot's strength falls to 1 % vol".
const char* limit_words(StillLimit limit) {
    switch (limit) {
    case StillLimit::pot_strength: return "the pot's strength falls to";
    case StillLimit::distillate_strength: return "the distillate falls to";
    case StillLimit::collected_volume: return "collected:";
    case StillLimit::pot_temperature: return "the pot boils at";
    case StillLimit::head_temperature: return "the head reads";
    case StillLimit::run_time: return "the run has lasted";
    }
    return "";
}

// The stopping condition's value in the units shown: "1 % vol", "2.5 L", "99 °C".
std::string limit_value(const Parsed& p) {
    // Converts from what read_until stored: litres, °C or minutes, and for the two strengths,
    // which are left to the last line, % vol. The text from num is copied into a string at once,
    // so its slot may be used again.
    const StillLimit limit = p.until.limit;
    if (limit == StillLimit::collected_volume)
        return std::string(num(shown_volume(p.shown, p.until.value), 3)) + " " + p.shown.volume.name;
    if (limit == StillLimit::pot_temperature || limit == StillLimit::head_temperature)
        return std::string(num(shown_temperature(p.shown, p.until.value), 3)) + " " +
               temperature_symbol_of(p.shown);
    if (limit == StillLimit::run_time)
        return std::string(num(p.until.value, 3)) + " min from the first boil";
    return std::string(num(p.until.value, 3)) + " % vol";
}

// The pressure as the header shows it: "101.325 kPa", "29.921 inHg
// (standard atmosphere at 1600 m)".
std::string pressure_text(const Parsed& p) {
    const PressureUnit& unit = *p.shown.units.pressure;
    std::string text = num(pressure_in(unit, p.pressure), unit.decimals);
    text += " ";
    text += unit.name;
    if (p.pressure_choice.altitude_given) text += " (" + p.pressure_choice.note + ")";
    return text;
}

// What a column above the pot is made of: "4 theoretical stages", "1 plate
// of Murphree efficiency 0.65".
std::string stages_text(const Parsed& p) {
    const bool one = p.stages == 1;
    std::string text = std::to_string(p.stages);
    // An exact comparison is enough here: 1 is the value read_column starts from, and a typed
    // efficiency is stored without arithmetic in this code. At 0.65 one stage reads "1 plate of
    // Murphree efficiency 0.65".
    if (p.efficiency == 1.0) return text + (one ? " theoretical stage" : " theoretical stages");
    return text + (one ? " plate" : " plates") + " of Murphree efficiency " + num(p.efficiency, 6);
}

// Used twice: run_still puts it on err whatever the format, and write_text puts it in the header
// of the text.
constexpr const char* dry_plates_note =
    "at reflux 0 the plates are dry: the column only adds stages of equilibrium if liquid "
    "returns; give --reflux R";

// A power as the header shows it: "3 kW".
std::string power_text(double kw) { return std::string(num(kw, 3)) + " kW"; }

// The heat's lines of the header: the power, the heat-up, the condenser.
void write_heat_header(OutputBuffer& out, const Parsed& p, const StillHeatTotals& totals,
                       const StillRow& start) {
    const StillHeat& heat = p.heat;
    const Shown& shown = p.shown;
    const char* degrees = temperature_symbol_of(shown);
    // Heat loss is stated as part of the power given, not as an addition to it.
    const std::string loss = heat.heat_loss > 0.0
                                 ? ", " + power_text(heat.heat_loss) + " of it lost to the room"
                                 : std::string(", no heat loss");
    output_format(out, "heat       %s into the pot%s;\n", power_text(heat.power).c_str(),
                  loss.c_str());
    // `start` is the first row, and its pot temperature is the charge's boiling point; the heat-up
    // runs from the charge's temperature to there.
    output_format(out, "           from %.2f %s the charge boils at %.2f %s in %.2f min\n",
                  shown_temperature(shown, heat.charge_temperature), degrees,
                  shown_temperature(shown, start.pot_temperature), degrees, totals.heat_up_minutes);
    // The rise in kelvin, or in degrees Fahrenheit where the answer is.
    const bool fahrenheit = shown.units.temperature == TemperatureUnit::fahrenheit;
    // A difference takes the factor without the offset of 32 that a temperature needs: a rise of
    // 10 K is 18 °F. Passing it through shown_temperature would print 50.
    const std::string rise =
        fahrenheit ? std::string(num(heat.coolant_rise * fahrenheit_per_kelvin, 3)) + " °F"
                   : std::string(num(heat.coolant_rise, 3)) + " K";
    // The inlet is a temperature and not a rise, so this one does go through shown_temperature.
    output_format(out,
                  "cooling    the distillate to %.2f %s, the cooling water warmed by %s from "
                  "%s %s\n",
                  shown_temperature(shown, heat.distillate_temperature), degrees, rise.c_str(),
                  num(shown_temperature(shown, still_coolant_inlet), 2), degrees);
}

// The heat of every row, and of the run as a whole.
void write_heat_rows(OutputBuffer& out, const Parsed& p, const std::vector<StillRow>& rows,
                     const StillHeatTotals& totals) {
    const Shown& shown = p.shown;
    const std::string volume = shown.volume.name;
    const int d = shown.volume_decimals;
    const bool column = p.stages > 0;
    // The reflux condenser has its column only under a still with stages. The heading, the line of
    // units and the rows all test the same flag; if one of them differed, the columns after it
    // would stand under the wrong heading.
    output_format(out, "\ncollected   since boil   distillate%s    condenser   cooling water\n",
                  column ? "   reflux condenser" : "");
    output_format(out, "%s          min %s%s           kW %s\n", right_aligned(volume, 9).c_str(),
                  right_aligned(volume + "/h", 12).c_str(),
                  column ? "                 kW" : "",
                  right_aligned(volume + "/min", 15).c_str());
    for (const StillRow& r : rows) {
        output_format(out, "%9.*f %12.2f %12.*f", d, shown_volume(shown, r.collected_litres),
                      r.time_minutes, d, shown_volume(shown, r.distillate_litres_per_hour));
        if (column) output_format(out, " %18.3f", r.reflux_condenser_kw);
        output_format(out, " %12.3f %15.*f\n", r.condenser_kw, d,
                      shown_volume(shown, r.coolant_litres_per_minute));
    }
    // The rows count time from the first boil, so the whole time adds the heat-up: 200 min of run
    // after 40 min of heat-up print as 200.00 and 240.00. The total of cooling water drops two
    // decimals, from 3 to 1 for litres and from 5 to 3 for hL, while mL keeps its 0.
    output_format(out,
                  "\nThe run lasts %.2f min from the first boil, %.2f min with the heat-up: "
                  "%.3f kWh from\nthe element, %.*f %s of cooling water.\n",
                  totals.run_minutes, totals.heat_up_minutes + totals.run_minutes,
                  totals.energy_kwh, d > 1 ? d - 2 : d, shown_volume(shown, totals.coolant_litres),
                  volume.c_str());
}

// Writes the answer for people: the header, the table of rows, a closing sentence, then the heat's
// table and the jars where they were asked for. `rows` must not be empty, because the first row
// gives the header its boiling point and the last one gives the end of the run.
void write_text(OutputBuffer& out, const Parsed& p, const std::vector<StillRow>& rows,
                const std::vector<StillJar>& jars, const StillHeatTotals& totals) {
    const Shown& shown = p.shown;
    const char* volume = shown.volume.name;
    const int d = shown.volume_decimals;
    const double mass = mixture_kilograms(p.charge.mol, p.charge.ethanol);
    output_format(out,
                  "charge     %.*f %s, %.3f kg, %.2f mol: %.2f %% vol, %.2f mass %%, %.2f mol %%%s\n",
                  d, shown_volume(shown, p.charge_litres), volume, mass, p.charge.mol,
                  p.charge_volume_percent, mass_percent_of_mol(p.charge.ethanol), p.charge.ethanol,
                  proof_words(shown, p.charge_volume_percent, ", ").c_str());
    if (p.stages == 0)
        output_format(out, "still      a pot still at %s, on %s\n", pressure_text(p).c_str(),
                      p.data->description);
    else
        output_format(
            out,
            "still      %s above the pot at reflux %s, %s, on %s;\n"
            "           the column's holdup neglected\n",
            stages_text(p).c_str(), num(p.reflux, 6), pressure_text(p).c_str(),
            p.data->description);
    if (p.dry_plates) output_format(out, "note       %s\n", dry_plates_note);
    if (p.heat.asked) write_heat_header(out, p, totals, rows.front());
    output_format(out, "until      %s %s\n\n", limit_words(p.until.limit), limit_value(p).c_str());
    const std::string degrees = temperature_symbol_of(shown);
    // Each group of strengths a column wider with proof.
    const char* proof = shown.units.proof ? "  proof" : "";
    const char* wider = shown.units.proof ? "       " : "";
    // Two heading lines in one call. The unit names are padded to 8 and 7 columns, the widths of
    // the numbers in write_text_row, by right_aligned and not by the format, since "°C" has more
    // bytes than columns.
    output_format(out,
                  "collected, all as one mixture               %sdistillate now         %spot"
                  "                                 %shead     ethanol\n"
                  "%s       kg       mol  %% vol mass %%  mol %%%s   %% vol mass %%  mol %%%s"
                  "  %s  %% vol mass %%  mol %%%s %s  %s  recovered %%\n",
                  wider, wider, wider, right_aligned(volume, 8).c_str(), proof, proof,
                  right_aligned(volume, 8).c_str(), proof, right_aligned(degrees, 7).c_str(),
                  right_aligned(degrees, 7).c_str());
    for (const StillRow& row : rows) write_text_row(out, shown, row);
    // The closing sentence takes its figures from the last row, so it agrees with the table by
    // construction.
    const StillRow& end = rows.back();
    output_format(out,
                  "\nThe run ends when %s %s: %.*f %s collected at %.2f %% vol%s, %.2f %% of the "
                  "ethanol;\nthe pot holds %.*f %s at %.2f %% vol%s, boiling at %.2f %s.\n",
                  limit_words(p.until.limit), limit_value(p).c_str(), d,
                  shown_volume(shown, end.collected_litres), volume, end.collected_volume_percent,
                  proof_words(shown, end.collected_volume_percent, " = ").c_str(),
                  end.ethanol_recovered_percent, d, shown_volume(shown, end.pot_litres), volume,
                  end.pot_volume_percent, proof_words(shown, end.pot_volume_percent, " = ").c_str(),
                  shown_temperature(shown, end.pot_temperature), degrees.c_str());
    if (p.heat.asked) write_heat_rows(out, p, rows, totals);
    // Without --jars the list is empty and the text ends here.
    if (jars.empty()) return;
    // As wide as "volume L" and "ethanol L" at the least.
    const std::string volume_label = std::string("volume ") + volume;
    const std::string ethanol_label = std::string("ethanol ") + volume;
    // "volume L" just fills the least width of 8, while "volume gal" widens its column to 10. The
    // same width goes to the `*` of the rows below, which keeps the numbers under their label.
    const int volume_width = static_cast<int>(std::max<std::size_t>(8, volume_label.size()));
    const int ethanol_width = static_cast<int>(std::max<std::size_t>(9, ethanol_label.size()));
    output_format(out, "\njar   %s   %% vol%s  %s%s\n",
                  right_aligned(volume_label, static_cast<std::size_t>(volume_width)).c_str(),
                  shown.units.proof ? "   proof" : "",
                  right_aligned(ethanol_label, static_cast<std::size_t>(ethanol_width)).c_str(),
                  p.heat.asked ? "   minutes   full at min" : "");
    for (std::size_t i = 0; i < jars.size(); ++i) {
        // Jars are numbered from 1, the vector from 0.
        output_format(out, "%3zu   %*.*f  %6.2f", i + 1, volume_width, d,
                      shown_volume(shown, jars[i].litres), jars[i].volume_percent);
        if (shown.units.proof)
            output_format(out, "  %6.2f", proof_of_volume_percent(jars[i].volume_percent));
        output_format(out, "  %*.*f", ethanol_width, d, shown_volume(shown, jars[i].ethanol_litres));
        if (p.heat.asked)
            output_format(out, " %9.2f %13.2f", jars[i].minutes, jars[i].time_minutes);
        output_text(out, "\n");
    }
}

void write_json_row(OutputBuffer& out, const Parsed& p, const StillRow& row) {
    const Shown& shown = p.shown;
    double v[row_key_count];
    row_values(row, shown, v);
    output_text(out, "{");
    for (int i = 0; i < row_key_count; ++i) {
        // A column not asked for is left out altogether. A null in the row therefore means a value
        // that is not finite, not a missing option.
        if (!has_key(p, shown, i)) continue;
        output_format(out, "%s\"%s\":", i > 0 ? "," : "", key_of(row_keys[i], shown).c_str());
        write_number(out, v[i]);
    }
    output_text(out, "}");
}

// Writes one object on one line, with the units inside the keys as in csv. "end" repeats the last
// row, so the result of the run can be read without going through "rows"; `rows` must therefore
// not be empty.
void write_json(OutputBuffer& out, const Parsed& p, const std::vector<StillRow>& rows,
                const std::vector<StillJar>& jars, const StillHeatTotals& totals) {
    const Shown& shown = p.shown;
    const char* volume = shown.volume.name;
    output_format(out, "{\"charge_%s\":", volume);
    write_number(out, shown_volume(shown, p.charge_litres));
    output_text(out, ",\"charge_mol\":");
    write_number(out, p.charge.mol);
    output_text(out, ",\"charge_vol_percent\":");
    write_number(out, p.charge_volume_percent);
    if (shown.units.proof) {
        output_text(out, ",\"charge_proof\":");
        write_number(out, proof_of_volume_percent(p.charge_volume_percent));
    }
    output_format(out, ",\"pressure_%s\":", shown.units.pressure->name);
    write_number(out, pressure_in(*shown.units.pressure, p.pressure));
    output_format(out, ",\"stages\":%d,\"reflux\":", p.stages);
    write_number(out, p.reflux);
    // The plates' efficiency where they are not theoretical stages.
    if (p.efficiency < 1.0) {
        output_text(out, ",\"efficiency\":");
        write_number(out, p.efficiency);
    }
    // The name of the data set is written without escaping, so it must hold no quote or backslash.
    // From the typed condition the loop below drops quotes, backslashes and control characters,
    // which keeps the string well formed.
    output_format(out, ",\"data\":\"%s\",\"until\":\"", p.data->name);
    // The condition as typed, read already: letters, digits, signs, '.', '=', '%', '°'.
    for (const char c : p.until_text)
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20)
            output_bytes(out, &c, 1);
    output_text(out, "\"");
    if (p.heat.asked) {
        const char* degrees = temperature_key(shown.units.temperature);
        output_text(out, ",\"power_kW\":");
        write_number(out, p.heat.power);
        output_text(out, ",\"heat_loss_kW\":");
        write_number(out, p.heat.heat_loss);
        output_format(out, ",\"charge_temperature_%s\":", degrees);
        write_number(out, shown_temperature(shown, p.heat.charge_temperature));
        output_format(out, ",\"distillate_temperature_%s\":", degrees);
        write_number(out, shown_temperature(shown, p.heat.distillate_temperature));
        // In kelvin whatever the temperature unit, as its key says; the two temperatures before it
        // follow the unit.
        output_text(out, ",\"coolant_rise_K\":");
        write_number(out, p.heat.coolant_rise);
    }
    output_text(out, ",\"rows\":[");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) output_text(out, ",");
        write_json_row(out, p, rows[i]);
    }
    output_text(out, "]");
    // Tests the option and not the list, so that "jars" is present, if need be empty, whenever
    // --jars was given.
    if (p.jars > 0.0) {
        output_text(out, ",\"jars\":[");
        for (std::size_t i = 0; i < jars.size(); ++i) {
            output_format(out, "%s{\"jar\":%zu,\"volume_%s\":", i > 0 ? "," : "", i + 1, volume);
            write_number(out, shown_volume(shown, jars[i].litres));
            output_text(out, ",\"vol_percent\":");
            write_number(out, jars[i].volume_percent);
            if (shown.units.proof) {
                output_text(out, ",\"proof\":");
                write_number(out, proof_of_volume_percent(jars[i].volume_percent));
            }
            output_format(out, ",\"ethanol_%s\":", volume);
            write_number(out, shown_volume(shown, jars[i].ethanol_litres));
            if (p.heat.asked) {
                output_text(out, ",\"minutes\":");
                write_number(out, jars[i].minutes);
                output_text(out, ",\"time_min\":");
                write_number(out, jars[i].time_minutes);
            }
            output_text(out, "}");
        }
        output_text(out, "]");
    }
    output_text(out, ",\"end\":");
    write_json_row(out, p, rows.back());
    // These totals belong to the whole run and so stand beside "end", not inside a row.
    if (p.heat.asked) {
        output_text(out, ",\"heat_up_min\":");
        write_number(out, totals.heat_up_minutes);
        output_text(out, ",\"run_min\":");
        write_number(out, totals.run_minutes);
        output_text(out, ",\"energy_kWh\":");
        write_number(out, totals.energy_kwh);
        output_format(out, ",\"coolant_%s\":", volume);
        write_number(out, shown_volume(shown, totals.coolant_litres));
    }
    output_text(out, "}\n");
}

// CSV, or raw (`separator` ' ', no header, the kit's own units).
void write_csv(OutputBuffer& out, const Parsed& p, const std::vector<StillRow>& rows,
               const std::vector<StillJar>& jars, char separator) {
    // Raw is known by its separator alone, and this decides both the missing heading and the
    // units.
    const bool raw = separator != ',';
    Shown shown = p.shown;
    // Replaces the local copy only: the units asked for are set aside for raw while `p` stays as
    // it was.
    if (raw) shown = Shown{default_output_units(), VolumeUnit{"L", 1.0}, 3};
    // With --jars the jars take the place of the rows, and the function returns before the rows
    // are reached, so that all the lines of one answer have the same columns.
    if (p.jars > 0.0) {
        const bool proof = shown.units.proof;
        if (!raw)
            output_format(out, "jar,volume_%s,vol_percent%s,ethanol_%s%s\n", shown.volume.name,
                          proof ? ",proof" : "", shown.volume.name,
                          p.heat.asked ? ",minutes,time_min" : "");
        for (std::size_t i = 0; i < jars.size(); ++i) {
            output_format(out, "%zu", i + 1);
            // Index 2 is the proof, skipped unless asked for, and 4 and 5 are the jar's times,
            // written only with --power; the loop ends at 4 or 6 accordingly. With neither, a line
            // holds the jar's number and three values. The heading names them in the same order.
            const double values[6] = {shown_volume(shown, jars[i].litres), jars[i].volume_percent,
                                      proof_of_volume_percent(jars[i].volume_percent),
                                      shown_volume(shown, jars[i].ethanol_litres),
                                      jars[i].minutes, jars[i].time_minutes};
            for (int k = 0; k < (p.heat.asked ? 6 : 4); ++k) {
                if (k == 2 && !proof) continue;
                output_bytes(out, &separator, 1);
                write_number(out, values[k]);
            }
            output_text(out, "\n");
        }
        return;
    }
    if (!raw) {
        // The heading and the rows below it make the same has_key test with the same `shown`,
        // which is what keeps each value under its key.
        for (int i = 0; i < row_key_count; ++i)
            if (has_key(p, shown, i))
                output_format(out, "%s%s", i > 0 ? "," : "", key_of(row_keys[i], shown).c_str());
        output_text(out, "\n");
    }
    for (const StillRow& row : rows) {
        double v[row_key_count];
        row_values(row, shown, v);
        for (int i = 0; i < row_key_count; ++i) {
            if (!has_key(p, shown, i)) continue;
            if (i > 0) output_bytes(out, &separator, 1);
            write_number(out, v[i]);
        }
        output_text(out, "\n");
    }
}

// Declared here because run_still comes before the definition. The unnamed namespace opened again
// below is the same one within a source file, so both name one function.
int write_run(OutputBuffer& out, OutputBuffer& err, const Parsed& parsed, const StillRun& run,
              const std::string& format, const std::string& plot);

}  // namespace

// Answers one command and returns its exit status. All input is read before the run is made, so a
// refused option leaves nothing on `out`; messages and notes go to `err`.
int run_still(const std::vector<std::string>& operands, const StillOptions& options,
              const std::string& format, OutputBuffer& out, OutputBuffer& err) {
    Parsed parsed{};
    if (int status = read_options(err, operands, options, parsed)) return status;
    // Answered as asked: dry plates are a pot still, which may be meant.
    if (parsed.dry_plates) report(err, status_answered, "note: %s", dry_plates_note);
    StillSetup setup{parsed.data, parsed.pressure, parsed.stages, parsed.reflux};
    setup.efficiency = parsed.efficiency;
    setup.heat = parsed.heat;
    // The run has to be given back with still_release, so the status of write_run is kept and
    // returned only afterwards. A return placed between the two calls would skip the release.
    StillRun run = still_run(setup, parsed.charge, parsed.until);
    const int status = write_run(out, err, parsed, run, format, options.plot);
    still_release(run);
    return status;
}

namespace {

// Samples the finished run into rows and jars, writes them in one format and, if asked, draws the
// picture. Both limits on the number of lines are checked before a vector is sized, so a tiny
// --step cannot ask for a huge allocation. A run that could not be made is explained on `err` and
// puts nothing on `out`.
int write_run(OutputBuffer& out, OutputBuffer& err, const Parsed& parsed, const StillRun& run,
              const std::string& format, const std::string& plot) {
    if (run.status != StillStatus::ran) return explain_run(err, parsed, run);
    const double collected = run.end_litres;
    // Without --step a run of 4 L gets a row every 0.2 L.
    const double step = parsed.step > 0.0 ? parsed.step : collected / 20.0;
    // 4 L collected in steps of 0.001 L make 4000 steps, and it is this number that is held
    // against still_max_lines.
    if (collected / step > still_max_lines)
        return report(err, status_unanswered,
                      "--step %s L: the run of %s L would take more than %s rows", num(step, 6),
                      num(collected, 3), num(still_max_lines, 0));
    if (parsed.jars > 0.0 && collected / parsed.jars > still_max_lines)
        return report(err, status_unanswered,
                      "--jars %s L: the run of %s L would fill more than %s jars",
                      num(parsed.jars, 6), num(collected, 3), num(still_max_lines, 0));
    // still_row_count settles the number of rows and still_row fills each from its index. The
    // writers take the last one as the end of the run.
    std::vector<StillRow> rows(static_cast<std::size_t>(still_row_count(run, step)));
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = still_row(run, step, static_cast<long>(i));
    std::vector<StillJar> jars;
    if (parsed.jars > 0.0) {
        // Two places more than the check above lets through, which leaves room for a last jar that
        // is only part full. still_jars is told the size and returns how many it used, and the
        // vector is then cut to that number.
        jars.resize(static_cast<std::size_t>(still_max_lines) + 2);
        jars.resize(static_cast<std::size_t>(still_jars(run, parsed.jars, jars.data(),
                                                        static_cast<long>(jars.size()))));
    }
    // Fetched for every run, but the writers read the totals only when `heat.asked` is set.
    const StillHeatTotals totals = still_heat_totals(run);
    // A format that is none of the three names is written as text; the command line lets through
    // only these and "text".
    if (format == "json") write_json(out, parsed, rows, jars, totals);
    else if (format == "csv") write_csv(out, parsed, rows, jars, ',');
    else if (format == "raw") write_csv(out, parsed, rows, jars, ' ');
    else write_text(out, parsed, rows, jars, totals);
    // The answer is in `out` by now, so a picture that cannot be written gives status 1 and a
    // message beside a complete answer.
    if (!plot.empty()) {
        char charge[80];
        std::snprintf(charge, sizeof charge, "%.*f %s at %.2f %% vol; ",
                      parsed.shown.volume_decimals,
                      shown_volume(parsed.shown, parsed.charge_litres), parsed.shown.volume.name,
                      parsed.charge_volume_percent);
        std::string subtitle = charge;
        if (parsed.stages == 0) subtitle += "a pot still";
        else
            subtitle += std::to_string(parsed.stages) +
                        (parsed.stages == 1 ? " stage" : " stages") +
                        (parsed.efficiency < 1.0
                             ? std::string(" at E ") + num(parsed.efficiency, 6)
                             : std::string()) +
                        " at reflux " + num(parsed.reflux, 6);
        subtitle += "; until " + parsed.until_text;
        // Without --jars the list is empty and the count 0, and `parsed.jars` is 0 as well.
        const std::string svg = still_run_svg(run, subtitle.c_str(), jars.data(),
                                              static_cast<int>(jars.size()), parsed.jars);
        // errno is read while the arguments of report are prepared, before another call could
        // change it.
        if (!write_text_file(plot.c_str(), svg))
            return report(err, status_unanswered, "cannot write the picture to '%s': %s",
                          plot.c_str(), std::strerror(errno));
    }
    return status_answered;
}

}  // namespace

const CommandHelp* still_help() { return command_help("still"); }

// The units shown in the command's help: first the operands and options with the units they are
// read in, then the option that sets the unit of the answer. The names come from unit_list and
// litre_unit_list and are not spelled out here.
CommandUnitsHelp still_units() {
    // A strength without its unit is refused: the scale is the distiller's to say.
    std::string strengths = unit_list(Quantity::composition);
    // Cuts the list at its first " (", where a remark in brackets begins, and puts this command's
    // own remark there. With no bracket, find gives npos and the whole list stays.
    strengths = strengths.substr(0, strengths.find(" (")) + " (one is needed)";
    const std::string litres = litre_unit_list();
    return {{{"CHARGE", unit_list(Quantity::amount)},
             {"STRENGTH", strengths},
             {"--until", "pot=S, distillate=S: " + std::string(unit_list(Quantity::strength)) +
                             "\ncollected=V: " + litres + " (L when none)" +
                             "\ntemperature=T, head=T: " + unit_list(Quantity::temperature) +
                             "\ntime=D: " + unit_list(Quantity::duration)},
             {"--step", litres + " (L when none)"},
             {"--jars", litres + " (L when none)"},
             {"--power", unit_list(Quantity::power)},
             {"--heat-loss", unit_list(Quantity::power)},
             {"--charge-temperature", unit_list(Quantity::temperature)},
             {"--distillate-temperature", unit_list(Quantity::temperature)},
             {"--coolant-rise", unit_list(Quantity::rise)}},
            {{"--volume-unit", litres + " (the charge's when none)"}}};
}

// Declares the options and returns the function that answers the command. Quantities are bound as
// plain text and read later by read_options, which can then quote them as typed and choose the
// exit status. The caller has to keep the returned function until the command line has been
// parsed, because it holds the strings that the options write to.
CommandAnswer add_still_command(CLI::App& app) {
    const CommandHelp& help = *still_help();
    CLI::App& command = add_command_of(app, help);
    struct Typed {
        std::vector<std::string> values;
        std::string format = "text";
        StillOptions still;
    };
    // Shared with the returned function because CLI11 keeps references to these fields and fills
    // them after add_still_command has returned; local variables would be gone by then.
    auto typed = std::make_shared<Typed>();
    command
        .add_option("--format", typed->format,
                    "text (for people, the default), csv or json (a row for every query), or raw "
                    "(the small program's lines, answered queries only)")
        ->type_name("FORMAT")
        ->check(CLI::IsMember({"text", "csv", "json", "raw"}));
    // A name without dashes makes this positional, and the vector takes more than two values, so
    // that read_charge can count them and give its own message.
    command.add_option("values", typed->values, help.operands);
    // A reference into the shared object and not a copy, so that the options below write where
    // run_still reads.
    StillOptions& still = typed->still;
    command.add_option("--pressure", still.pressure, "the pressure (101.325 kPa by default)")
        ->type_name("P");
    add_unit_options(command, still.units, true);
    add_strength_unit_option(command, still.units);
    command.add_option("--data", still.data, "the equilibrium data (reference by default)")
        ->type_name("DATA");
    command.add_option("--stages", still.stages, "stages above the pot (0: a pot still)")
        ->type_name("N");
    command.add_option("--reflux", still.reflux, "the reflux ratio L/D (0 by default; needs --stages)")
        ->type_name("R");
    command
        .add_option("--efficiency", still.efficiency,
                    "Murphree vapour efficiency of each stage, 0 < E <= 1 (1: theoretical)")
        ->type_name("E");
    command.add_option("--until", still.until, "where the run ends (distillate=1abv by default)")
        ->type_name("CONDITION");
    command.add_option("--step", still.step, "a row every V collected (a twentieth of the run)")
        ->type_name("V");
    command.add_option("--jars", still.jars, "the run cut into jars of V each")->type_name("V");
    command
        .add_option("--volume-unit", still.volume_unit,
                    "volumes of the answer in L, mL, hL or gal (the charge's by default)")
        ->type_name("UNIT");
    // The check runs while the command line is parsed, so an unsuitable file name is refused
    // before a run is made.
    command.add_option("--plot", still.plot, "also draw the run into an SVG file")
        ->type_name("FILE.svg")
        ->check(plot_file_problem);
    command
        .add_option("--power", still.power,
                    "heat into the pot, kW or W: the heat-up, times, rates, duties, cooling water")
        ->type_name("P");
    // This option and the three after it need --power; that rule is kept by read_heat, not
    // declared to CLI11 here.
    command
        .add_option("--heat-loss", still.heat_loss,
                    "heat lost to the room, kW or W (0 by default; a bare keg about 0.5 kW)")
        ->type_name("L");
    command
        .add_option("--charge-temperature", still.charge_temperature,
                    "the charge's temperature before the heat-up (20 °C by default)")
        ->type_name("T");
    command
        .add_option("--distillate-temperature", still.distillate_temperature,
                    "the distillate leaving the condenser (20 °C by default)")
        ->type_name("T");
    command
        .add_option("--coolant-rise", still.coolant_rise,
                    "the cooling water's warming (10 K by default, from 15 °C)")
        ->type_name("K");
    // Captures the shared pointer by value, which keeps the strings alive. It is to be called
    // after parsing, when they hold what was typed.
    return [typed](const CommandStreams& streams) {
        return run_still(typed->values, typed->still, typed->format, streams.out, streams.err);
    };
}
