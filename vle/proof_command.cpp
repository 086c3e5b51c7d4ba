// `vle proof READING TEMPERATURE`: the true proof of a US hydrometer's
// reading at a thermometer's temperature, by Table 1 as 27 CFR 30.23 reads
// it, or by the density formula; one answer per invocation, from the
// operands.
#include "gauging_commands.hpp"

#include <cmath>
#include <memory>

#include <CLI/CLI.hpp>

#include "gauging_values.hpp"
#include "value_messages.hpp"

namespace {

// The initialisers follow CommandHelp's order: name, summary, operands, details. The examples at
// the end repeat what run_proof prints, so a change to its lines or keys has to be made here too.
constexpr CommandHelp help_text = {
    "proof", "true proof from a US hydrometer reading and a thermometer", "READING TEMPERATURE",
    "The true proof (at 60 °F, to the tenth) of spirits whose US hydrometer reads READING\n"
    "(proof, as 122 or 122proof) at TEMPERATURE. A temperature without a unit is in °F, as US\n"
    "hydrometers and thermometers are read; 20C and 293.15K are taken to °F. One answer per\n"
    "invocation, from the operands (no standard input is read).\n"
    "\n"
    "The corrections of the instruments' certificates are added to the readings first:\n"
    "--hydrometer-correction C (proof) and --thermometer-correction D (a difference: °F, or\n"
    "in the unit TEMPERATURE was typed in when D has none). Then Table 1 (27 CFR 30.61) is\n"
    "read as 27 CFR 30.23 says: the cell at the whole reading and degree below, plus the\n"
    "reading's fraction times the difference to the next reading, plus the degree's\n"
    "fraction times the difference to the next degree, rounded to the tenth with halves up.\n"
    "The kit holds Table 1 for readings 0 to 206 at 1 to 100 °F where it prints cells (none\n"
    "for weak spirits below 31 °F, nor for the strongest in the cold); a reading it does not\n"
    "cover is explained, with the cell it lacks. --method formula answers by the density\n"
    "formula of the International Alcoholometric Tables for a glass hydrometer graduated at\n"
    "60 °F (cubic expansion 25e-6/°C): readings 0 to 200 at -4 to 104 °F, within about 0.1\n"
    "proof of Table 1 (docs/gauging.md); Table 1 is the law.\n"
    "\n"
    "--strength-unit vol or mass also shows the true strength in % vol at 20 °C or mass %.\n"
    "JSON and CSV keys: reading, temperature_F, corrected_reading, corrected_temperature_F,\n"
    "true_proof, unrounded (before the rounding), method (tables or formula).\n"
    "\n"
    "Examples:\n"
    "  $ vle proof 192.85 72.1 --hydrometer-correction -0.03 --thermometer-correction 0.05\n"
    "  hydrometer     192.85 proof at 72.1 °F\n"
    "  corrected      192.82 proof at 72.15 °F\n"
    "  true proof     190.0 proof at 60 °F\n"
    "  by             Table 1 read as 27 CFR 30.23 says: 189.972, rounded to the tenth\n"
    "  $ vle proof 20 30 --method formula --format json\n"
    "  {\"reading\":20.000000,\"temperature_F\":30.000000,\"corrected_reading\":20.000000,\"corrected_temperature_F\":30.000000,\"true_proof\":22.000000,\"unrounded\":22.025481,\"method\":\"formula\"}\n"};

// What the command line gave, largely still as text. run_proof turns it into numbers and choices,
// so a wrong value is reported when the command runs and not while options are parsed.
struct ProofChoices {
    GaugingOptions common;
    ReadingOptions reading;
};

// Reads the inputs, computes, then either refuses on `err` or reports on `out`. Nothing reaches
// `out` before the final write, so a failed run leaves no partial answer there.
int run_proof(const ProofChoices& choices, OutputBuffer& out, OutputBuffer& err) {
    const std::vector<std::string>& values = choices.common.values;
    if (values.size() != 2)
        return gauging_usage_error(err, "proof", "expected READING and TEMPERATURE, found %zu value%s",
                                   values.size(), values.size() == 1 ? "" : "s");
    double reading = 0.0;
    TypedTemperature temperature{};
    GaugingMethod method = GaugingMethod::tables;
    StrengthUnit unit = StrengthUnit::proof;
    InstrumentCorrections corrections{};
    // The readers return zero on success; another status is passed on unchanged as the command's
    // own, and the first failure ends the run. They are given `err` for their message.
    if (int status = read_proof(err, "reading", values[0], reading)) return status;
    if (int status = read_temperature(err, "temperature", values[1], temperature)) return status;
    if (int status = read_method(err, "proof", choices.reading.method, method)) return status;
    if (int status = read_strength_unit(err, "proof", choices.common.strength_unit, unit)) return status;
    // An empty text means that the option was not given, and the correction keeps its initial
    // value.
    if (!choices.reading.hydrometer_correction.empty())
        if (int status = read_proof(err, "--hydrometer-correction", choices.reading.hydrometer_correction,
                                    corrections.hydrometer))
            return status;
    // This must come after the temperature is read, because a correction without a unit takes the
    // unit the temperature was typed in: 0.5 beside 20C is half a degree Celsius, or 0.9 °F.
    if (!choices.reading.thermometer_correction.empty())
        if (int status = read_temperature_correction(err, choices.reading.thermometer_correction, temperature,
                                                     corrections.thermometer))
            return status;

    // The readings go in uncorrected, with the corrections apart; the answer returns the sums. For
    // 192.85 and -0.03 its reading is 192.82, and for 72.1 and 0.05 its temperature is 72.15.
    // Adding them here as well would count them twice.
    const TrueProof answer = true_proof(reading, temperature.fahrenheit, corrections, method);
    if (answer.problem != GaugeProblem::none) {
        char sentence[640];
        true_proof_refusal(reading, temperature.fahrenheit, corrections, method, answer, sentence,
                           sizeof sentence);
        write_message(err, 0, sentence);
        return gauging_unanswered;
    }
    // The report collects two forms of the same answer: the line calls hold the text for reading,
    // the number, strength and word calls the keys of JSON and CSV. The order of the calls is the
    // order shown in the help's examples.
    GaugingReport report(unit);
    report.line("hydrometer", "%s proof at %s", as_typed(reading).c_str(),
                temperature_words(temperature).c_str());
    // Left out of the text when nothing was corrected, whereas the corrected keys below are always
    // given and then repeat the typed values.
    if (corrections.hydrometer != 0.0 || corrections.thermometer != 0.0)
        report.line("corrected", "%s proof at %s", as_typed(answer.reading).c_str(),
                    temperature_words(answer.fahrenheit).c_str());
    report.line("true proof", "%s proof at 60 °F%s", places(answer.true_proof, 1).c_str(),
                report.strength_words(answer.true_proof).c_str());
    // True when the answer is a printed cell: whole reading, whole degree and nothing lost in
    // rounding. 192.82 at 72.15 °F fails this, so its line shows the unrounded 189.972 instead.
    const bool cell = answer.unrounded == answer.true_proof && answer.reading == std::floor(answer.reading) &&
                      answer.fahrenheit == std::floor(answer.fahrenheit);
    // The formula is tested first because a whole reading and degree could make `cell` true for it
    // too, and the line would then name Table 1 wrongly.
    if (method == GaugingMethod::formula)
        report.line("by", "the density formula (OIML R 22), a glass hydrometer: %s, rounded to the tenth",
                    shortest(answer.unrounded, 4).c_str());
    else if (cell)
        report.line("by", "Table 1, the cell of reading %s at %s °F", places(answer.reading, 0).c_str(),
                    places(answer.fahrenheit, 0).c_str());
    else
        report.line("by", "Table 1 read as 27 CFR 30.23 says: %s, rounded to the tenth",
                    shortest(answer.unrounded, 4).c_str());
    report.number("reading", reading);
    report.number("temperature_F", temperature.fahrenheit);
    report.number("corrected_reading", answer.reading);
    report.number("corrected_temperature_F", answer.fahrenheit);
    report.strength("true_proof", answer.true_proof);
    report.number("unrounded", answer.unrounded);
    report.word("method", method_key(method));
    // The format matters only here; everything above is gathered alike for text, JSON and CSV.
    report.write(choices.common.format, out);
    return gauging_answered;
}

}  // namespace

// help_text has static storage, so the pointer is valid for the whole run.
const CommandHelp* proof_help() { return &help_text; }

// The options are bound to members of `choices` now but filled when the command line is parsed,
// after this function has returned. The shared pointer in the returned function keeps them alive,
// so the caller must hold on to that function through parsing and call it afterwards.
CommandAnswer add_proof_command(CLI::App& app) {
    auto choices = std::make_shared<ProofChoices>();
    CLI::App& command = add_command_of(app, help_text);
    add_gauging_options(command, choices->common, help_text.operands);
    add_reading_options(command, choices->reading);
    return [choices](const CommandStreams& streams) { return run_proof(*choices, streams.out, streams.err); };
}
