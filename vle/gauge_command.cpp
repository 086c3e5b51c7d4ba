// `vle gauge QUANTITY PROOF [TEMPERATURE]`: the wine gallons (at 60 °F) and
// proof gallons of spirits gauged by volume (27 CFR 30.51, Table 7) or by
// weight (27 CFR 30.41, Table 4), from a true proof or a hydrometer reading,
// and proofed down to a target (27 CFR 30.64, 30.66) when asked; one answer
// per invocation, from the operands.
#include <cmath>
#include <memory>

#include <CLI/CLI.hpp>

#include "gauging_commands.hpp"
#include "gauging_values.hpp"
#include "value_messages.hpp"

namespace {

// The last member is the help text with worked examples, which have to agree with what the code
// prints. 53 gal x 0.9925 = 52.6025, shown as 52.60, and 52.60 x 1.2 = 63.12, shown as 63.1. A
// change to labels, keys or decimals in the reports below therefore needs the same change here.
constexpr CommandHelp help_text = {
    "gauge", "wine gallons and proof gallons by volume or by weight; proofing down",
    "QUANTITY PROOF [TEMPERATURE]",
    "The wine gallons at 60 °F and the proof gallons of spirits, as US federal gauging\n"
    "finds them (27 CFR Part 30). One answer per invocation, from the operands (no\n"
    "standard input is read).\n"
    "\n"
    "QUANTITY is a volume (gal, US gallons of 231 in³; L, mL or hL, taken to gallons) or a\n"
    "net weight (lb; kg, taken to pounds at 0.45359237 kg), PROOF the true proof (120 or\n"
    "120proof), taken to the tenth, TEMPERATURE the spirits' (°F without a unit; any unit).\n"
    "  by volume (27 CFR 30.51): the gallons at TEMPERATURE times Table 7's factor to 60 °F\n"
    "            (interpolated, not rounded) are the wine gallons, to the hundredth; times\n"
    "            the proof / 100, the proof gallons, to the tenth. A volume needs its\n"
    "            temperature (60F for gallons at 60 °F already).\n"
    "  by weight (27 CFR 30.41): the pounds (to the hundredth) times Table 4's wine and\n"
    "            proof gallons per pound at the proof, each to the tenth; no temperature.\n"
    "Every rounding is of the decimal, halves up, as the rules say. --method formula takes a\n"
    "volume to 60 °F by the density formula instead, where Table 7 has no cell (below 18 °F,\n"
    "cold weak spirits).\n"
    "\n"
    "From a hydrometer instead of a true proof: --reading R --reading-temperature T (and the\n"
    "instruments' --hydrometer-correction and --thermometer-correction, as 'vle proof'\n"
    "takes them) give the true proof by Table 1 (by the formula with --method formula); the\n"
    "operands are then QUANTITY [TEMPERATURE], the spirits' temperature being the reading's\n"
    "when left out.\n"
    "\n"
    "Proofing down, --to-proof P: the water that brings the spirits to P proof and the\n"
    "result's wine and proof gallons. By weight (27 CFR 30.64): the proof gallons over\n"
    "Table 4's proof gallons per pound at P are the weight after, less the weight before\n"
    "the pounds of water. By volume (Table 6, 27 CFR 30.66): to 100 wine gallons at 60 °F add\n"
    "(alcohol at the proof / alcohol at P) x water at P - water at the proof, the quotient\n"
    "not cut to two decimals as the old printed example does (docs/gauging.md).\n"
    "\n"
    "Dissolved solids, --obscuration P: PROOF (or the reading's proof by Table 1) is then\n"
    "the apparent proof, and the obscuration the distiller determined (27 CFR 30.31(b),\n"
    "30.32), to the tenth, is added to it to give the true proof gauged at. From 0 to 2.4\n"
    "degrees: 600 mg of solids per 100 mL obscure 2.4 at the rules' 0.4 a 100 mg, and above\n"
    "600 mg the true proof is found by distilling a sample instead (30.31(c)).\n"
    "\n"
    "--strength-unit vol or mass also shows the proofs in % vol at 20 °C or mass %.\n"
    "JSON and CSV keys: by volume gallons, temperature_F, proof, volume_factor,\n"
    "wine_gallons (at 60 °F), proof_gallons; by weight pounds, proof,\n"
    "wine_gallons_per_pound, proof_gallons_per_pound, wine_gallons, proof_gallons; with a\n"
    "reading also reading, reading_temperature_F; with --obscuration apparent_proof and\n"
    "obscuration (proof the true one); with --to-proof the spirits' gallons as\n"
    "spirits_wine_gallons and spirits_proof_gallons, then to_proof, water_lb (by weight,\n"
    "with reduced_pounds) or water_gal (by volume, at 60 °F), and the result's wine_gallons\n"
    "and proof_gallons; method (tables or formula). Raw: the wine and proof gallons (the\n"
    "water first with --to-proof).\n"
    "\n"
    "Examples:\n"
    "  $ vle gauge 53gal 120proof 75F\n"
    "  spirits        53.00 gal at 75.0 °F, 120.0 proof\n"
    "  volume factor  0.9925 to 60 °F (Table 7, 27 CFR 30.51)\n"
    "  wine gallons   52.60 at 60 °F\n"
    "  proof gallons  63.1\n"
    "  $ vle gauge 81000lb 190proof --format json\n"
    "  {\"pounds\":81000.000000,\"proof\":190.000000,\"wine_gallons_per_pound\":0.147180,\"proof_gallons_per_pound\":0.279640,\"wine_gallons\":11921.600000,\"proof_gallons\":22650.800000,\"method\":\"tables\"}\n"};

// The options as the command line typed them. They stay text because units may follow the numbers,
// and read_question turns them into values. An empty string stands for an option that was not
// given.
struct GaugeChoices {
    GaugingOptions common;
    ReadingOptions instruments;  // --method and the corrections
    std::string reading;
    std::string reading_temperature;
    std::string to_proof;
    std::string obscuration;
};

// The question the operands and options ask; 0, or the status of a usage
// error written on `err`.
struct Parsed {
    // What gauge_lot is asked. read_question leaves reading and to_proof untouched when they are
    // not typed, and the reports recognise that case by NaN, so both have to start as NaN.
    GaugeQuestion question;
    // Kept beside question.quantity so that the report can show the quantity in the unit it was
    // typed in.
    TypedQuantity quantity;
    TypedTemperature temperature;        // the spirits' (by volume)
    TypedTemperature reading_temperature;
    // When false, `temperature` was never read, and report_gauge shows the temperature held in the
    // answer instead.
    bool temperature_given;
    StrengthUnit unit;
};

// Fills `p` from the typed text, stopping at the first error, which is already written on `err`
// when the status comes back. The `if (int status = ...)` chain takes nonzero for failure, so
// gauging_answered has to be 0. The rules that combine several options come last, once each value
// is known.
int read_question(const GaugeChoices& choices, OutputBuffer& err, Parsed& p) {
    const std::vector<std::string>& values = choices.common.values;
    const bool with_reading = !choices.reading.empty();
    // How many operands are a proof: one normally, none when a hydrometer reading replaces it. The
    // count allowed is then 2 or 3 without --reading (53gal 120proof 75F) and 1 or 2 with it
    // (53gal 75F).
    const std::size_t proofs = with_reading ? 0 : 1;
    // This has to come before any indexing: it guarantees values[0], and values[1] as well when
    // there is no --reading.
    if (values.size() < 1 + proofs || values.size() > 2 + proofs) {
        if (with_reading)
            return gauging_usage_error(err, "gauge",
                                       "with --reading, expected QUANTITY and optionally TEMPERATURE, "
                                       "found %zu value%s",
                                       values.size(), values.size() == 1 ? "" : "s");
        return gauging_usage_error(err, "gauge",
                                   "expected QUANTITY and PROOF, and TEMPERATURE by volume, found %zu "
                                   "value%s",
                                   values.size(), values.size() == 1 ? "" : "s");
    }
    GaugeQuestion& q = p.question;
    if (int status = read_quantity(err, "quantity", values[0], p.quantity)) return status;
    q.quantity = p.quantity.amount;
    q.unit = p.quantity.unit;
    // Decides which later rules apply: a volume needs a temperature from somewhere, while a weight
    // ignores one.
    const bool by_weight = q.unit == QuantityUnit::pounds || q.unit == QuantityUnit::kilograms;
    if (!with_reading)
        if (int status = read_proof(err, "proof", values[1], q.proof)) return status;
    // The temperature is the last operand, so it is present exactly when the count is at its
    // maximum: 3 values without --reading, 2 with it. values.back() is then the temperature in
    // both layouts.
    p.temperature_given = values.size() == 2 + proofs;
    if (p.temperature_given) {
        if (int status = read_temperature(err, "temperature", values.back(), p.temperature)) return status;
        q.fahrenheit = p.temperature.fahrenheit;
    }
    if (int status = read_method(err, "gauge", choices.instruments.method, q.method)) return status;
    if (int status = read_strength_unit(err, "gauge", choices.common.strength_unit, p.unit)) return status;
    if (with_reading) {
        // A hydrometer reading means nothing without the temperature it was taken at, and the
        // spirits' temperature operand is not taken in its place.
        if (choices.reading_temperature.empty())
            return gauging_usage_error(err, "gauge",
                                       "--reading needs --reading-temperature, the thermometer's "
                                       "reading beside the hydrometer");
        if (int status = read_proof(err, "--reading", choices.reading, q.reading)) return status;
        if (int status = read_temperature(err, "--reading-temperature", choices.reading_temperature,
                                          p.reading_temperature))
            return status;
        q.reading_fahrenheit = p.reading_temperature.fahrenheit;
        // A correction that is not typed leaves the question's own starting value, which
        // report_reading compares with 0 to decide whether to show a corrected line.
        if (!choices.instruments.hydrometer_correction.empty())
            if (int status = read_proof(err, "--hydrometer-correction", choices.instruments.hydrometer_correction,
                                        q.corrections.hydrometer))
                return status;
        // The reading's temperature must already be parsed here, because a correction without a
        // unit takes that temperature's unit: 0.5 beside 20C is half a degree Celsius, so 0.9 °F.
        if (!choices.instruments.thermometer_correction.empty())
            if (int status = read_temperature_correction(err, choices.instruments.thermometer_correction,
                                                         p.reading_temperature, q.corrections.thermometer))
                return status;
    } else {
        // Without --reading these three options would have no effect, so they are refused rather
        // than silently dropped. The loop goes over pointers to avoid copying the strings.
        for (const std::string* option : {&choices.reading_temperature, &choices.instruments.hydrometer_correction,
                                          &choices.instruments.thermometer_correction})
            if (!option->empty())
                return gauging_usage_error(err, "gauge",
                                           "--reading-temperature and the instruments' corrections go "
                                           "with --reading R, a hydrometer reading");
    }
    // Left out, to_proof stays NaN, which is how run_gauge and report_gauge know that no proofing
    // down was asked.
    if (!choices.to_proof.empty())
        if (int status = read_proof(err, "--to-proof", choices.to_proof, q.to_proof)) return status;
    if (!choices.obscuration.empty())
        if (int status = read_proof(err, "--obscuration", choices.obscuration, q.obscuration))
            return status;
    // With a --reading the formula still has work to do by weight, as it finds the true proof, so
    // only the case without a reading is refused.
    if (by_weight && q.method == GaugingMethod::formula && !with_reading)
        return gauging_usage_error(err, "gauge",
                                   "--method formula: by weight Table 4 alone gives the gallons "
                                   "(27 CFR 30.41); the formula takes a volume to 60 °F or reads a "
                                   "--reading");
    // With --reading, the reading's temperature can stand in for the spirits', so only a typed
    // proof makes the operand compulsory. values[1] can be used in the message because the count
    // check required two values when there is no reading.
    if (!by_weight && !p.temperature_given && !with_reading)
        return gauging_usage_error(err, "gauge",
                                   "a volume needs the spirits' temperature, as in 'vle gauge %s %s "
                                   "75F': Table 7 corrects the gallons to 60 °F (60F for gallons at "
                                   "60 °F already)",
                                   values[0].c_str(), values[1].c_str());
    // Only a note: the gauging goes on and the status stays answered. It comes after the usage
    // checks so that it does not accompany a usage error, and it goes to `err` to keep `out` for
    // the answer alone.
    if (by_weight && p.temperature_given)
        write_message(err, 0,
                      "note: by weight the temperature plays no part (27 CFR 30.41); " +
                          values.back() + " is not used");
    return gauging_answered;
}

// Table 7's factor as exact as the interpolation made it, to the table's
// thousandth at least: "1.000", "0.9925".
std::string table7_factor_words(double factor) {
    // At most eight decimals, without padding, so an interpolated factor keeps its digits where a
    // fixed count of decimals would cut or pad them.
    std::string text = shortest(factor, 8);
    // The loop below counts characters from the point, so there must be one. "1" becomes "1." and
    // is then padded to "1.000"; without the point the same loop would turn "1" into "100".
    // "0.9925" already has four decimals and is left alone.
    if (text.find('.') == std::string::npos) text += '.';
    while (text.size() - text.find('.') < 4) text += '0';
    return text;
}

// Writes only text lines; report_gauge adds the matching fields for JSON and CSV. It is called
// only when a reading was typed, since otherwise a.reading describes nothing that was asked.
void report_reading(const Parsed& p, const GaugeAnswer& a, GaugingReport& report) {
    const TrueProof& r = a.reading;
    // With dissolved solids Table 1 gives the apparent proof (27 CFR 30.1(b)).
    report.line("hydrometer", "%s proof at %s: %s proof %s (%s)", as_typed(p.question.reading).c_str(),
                temperature_words(p.reading_temperature).c_str(),
                std::isnan(a.apparent_proof) ? "true" : "apparent", places(r.true_proof, 1).c_str(),
                r.method == GaugingMethod::tables ? "Table 1, 27 CFR 30.23" : "the density formula");
    // The line above shows the reading as typed, so the corrected values need a line of their own,
    // and only when a correction changed something.
    if (p.question.corrections.hydrometer != 0.0 || p.question.corrections.thermometer != 0.0)
        report.line("corrected", "%s proof at %s", as_typed(r.reading).c_str(),
                    temperature_words(r.fahrenheit).c_str());
}

// Writes the gauging of the spirits before any proofing down, first as text lines and then as
// fields. The two are stored separately, so the order of the fields sets the order of the JSON
// keys and CSV columns without moving the text. report_reduction has to come after it.
void report_gauge(const Parsed& p, const GaugeAnswer& a, GaugingReport& report) {
    const Gauge& g = a.gauge;
    const bool reduced = !std::isnan(p.question.to_proof);
    if (!std::isnan(p.question.reading)) report_reading(p, a, report);
    // The answer, not the typed option, decides this: a.apparent_proof is a number only when an
    // obscuration was applied, and g.proof is then the true proof after the addition.
    const bool obscured = !std::isnan(a.apparent_proof);
    if (obscured)
        report.line("obscuration", "%s proof added to the apparent %s proof (27 CFR 30.31(b)): %s true proof",
                    places(a.obscuration, 1).c_str(), places(a.apparent_proof, 1).c_str(),
                    places(g.proof, 1).c_str());
    if (a.by_weight) {
        report.line("spirits", "%s, %s proof%s", quantity_words(p.quantity, g.pounds).c_str(),
                    places(g.proof, 1).c_str(), report.strength_words(g.proof).c_str());
        report.line("per pound", "%s wine gallons, %s proof gallons (Table 4, 27 CFR 30.41)",
                    places(g.wine_gallons_per_pound, 5).c_str(), places(g.proof_gallons_per_pound, 5).c_str());
        // By weight the wine gallons are shown to the tenth, by volume to the hundredth. 81000 lb
        // x 0.14718 = 11921.58, shown as 11921.6.
        report.line("wine gallons", "%s at 60 °F", places(g.wine_gallons, 1).c_str());
    } else {
        // With --reading the temperature operand may be left out; the one gauged at is then shown.
        // Its null unit makes temperature_words write °F alone, with no typed value in brackets.
        const TypedTemperature shown = p.temperature_given ? p.temperature : TypedTemperature{a.fahrenheit, nullptr, 0.0};
        report.line("spirits", "%s at %s, %s proof%s", quantity_words(p.quantity, a.gallons).c_str(),
                    temperature_words(shown).c_str(), places(g.proof, 1).c_str(),
                    report.strength_words(g.proof).c_str());
        // The method that produced the factor chooses its wording: Table 7's factor is shown with
        // the digits it has, the formula's cut to six decimals.
        if (g.method == GaugingMethod::tables)
            report.line("volume factor", "%s to 60 °F (Table 7, 27 CFR 30.51)",
                        table7_factor_words(g.volume_factor).c_str());
        else
            report.line("volume factor", "%s to 60 °F (the density formula, OIML R 22)",
                        places(g.volume_factor, 6).c_str());
        report.line("wine gallons", "%s at 60 °F", places(g.wine_gallons, 2).c_str());
    }
    report.line("proof gallons", "%s", places(g.proof_gallons, 1).c_str());
    if (!std::isnan(p.question.reading)) {
        report.number("reading", p.question.reading);
        report.number("reading_temperature_F", p.question.reading_fahrenheit);
    }
    if (obscured) {
        // Adds the same strength in the --strength-unit scale under a second key, which a plain
        // number() would not do.
        report.strength("apparent_proof", a.apparent_proof);
        report.number("obscuration", a.obscuration);
    }
    if (a.by_weight) {
        report.number("pounds", g.pounds);
        report.strength("proof", g.proof);
        report.number("wine_gallons_per_pound", g.wine_gallons_per_pound);
        report.number("proof_gallons_per_pound", g.proof_gallons_per_pound);
    } else {
        report.number("gallons", a.gallons);
        report.number("temperature_F", a.fahrenheit);
        report.strength("proof", g.proof);
        report.number("volume_factor", g.volume_factor);
    }
    // With a target, the plain names wine_gallons and proof_gallons belong to the result and are
    // added by report_reduction. Renaming the spirits' own gallons here keeps each key unique
    // within a JSON object or CSV header.
    report.number(reduced ? "spirits_wine_gallons" : "wine_gallons", g.wine_gallons);
    report.number(reduced ? "spirits_proof_gallons" : "proof_gallons", g.proof_gallons);
}

// Adds the target, the water and the result after report_gauge has written the spirits. It is
// called only when a target proof was asked.
void report_reduction(const GaugeAnswer& a, GaugingReport& report) {
    const Reduction& r = a.reduction;
    if (a.by_weight) {
        report.line("proofed down", "to %s proof%s with %s lb of water (27 CFR 30.64)",
                    places(r.proof, 1).c_str(), report.strength_words(r.proof).c_str(),
                    places(r.water, 2).c_str());
        report.line("reduced", "%s lb: %s wine gallons at 60 °F, %s proof gallons", places(r.pounds, 2).c_str(),
                    places(r.wine_gallons, 1).c_str(), places(r.proof_gallons, 1).c_str());
        report.strength("to_proof", r.proof);
        // The unit is part of the key, so a script cannot take pounds of water for gallons:
        // water_lb by weight, water_gal by volume.
        report.number("water_lb", r.water);
        report.number("reduced_pounds", r.pounds);
    } else {
        report.line("proofed down", "to %s proof%s with %s gal of water at 60 °F (Table 6, 27 CFR 30.66)",
                    places(r.proof, 1).c_str(), report.strength_words(r.proof).c_str(),
                    places(r.water, 2).c_str());
        report.line("reduced", "%s wine gallons at 60 °F, %s proof gallons", places(r.wine_gallons, 2).c_str(),
                    places(r.proof_gallons, 1).c_str());
        report.strength("to_proof", r.proof);
        report.number("water_gal", r.water);
    }
    // The names that report_gauge left free, so a script finds the final gallons under the same
    // keys with or without a target.
    report.number("wine_gallons", r.wine_gallons);
    report.number("proof_gallons", r.proof_gallons);
}

// Parses, gauges, then reports. Nothing is written on `out` until there is an answer, so a usage
// error or a refusal leaves it untouched and explains itself on `err`. The return value tells the
// three endings apart: answered, unanswered or usage.
int run_gauge(const GaugeChoices& choices, OutputBuffer& out, OutputBuffer& err) {
    Parsed parsed{};
    if (int status = read_question(choices, err, parsed)) return status;
    const GaugeAnswer answer = gauge_lot(parsed.question);
    // A question that is well formed but has no answer. It returns before the reports, which would
    // otherwise print a gauge that was not found.
    if (answer.problem != GaugeProblem::none) {
        char sentence[640];
        gauge_refusal(parsed.question, answer, sentence, sizeof sentence);
        write_message(err, 0, sentence);
        return gauging_unanswered;
    }
    // Raw: the water first with a target, then the wine and proof gallons.
    GaugingReport numbers(StrengthUnit::proof);
    // Kept apart from `numbers` because strength() also adds each proof to a report's raw values.
    // Raw output from this one would list those proofs and not the gallons.
    GaugingReport report(parsed.unit);
    report_gauge(parsed, answer, report);
    const bool reduced = !std::isnan(parsed.question.to_proof);
    if (reduced) report_reduction(answer, report);
    // Added last so that it closes the JSON object and the CSV row, whether or not a reduction
    // came before it.
    report.word("method", method_key(answer.gauge.method));
    if (choices.common.format == "raw") {
        // Raw lines carry no labels, so their order is the contract: water if there is a target,
        // then wine gallons, then proof gallons, the last two being the result's when proofed
        // down.
        if (reduced) numbers.raw(answer.reduction.water);
        numbers.raw(reduced ? answer.reduction.wine_gallons : answer.gauge.wine_gallons);
        numbers.raw(reduced ? answer.reduction.proof_gallons : answer.gauge.proof_gallons);
        numbers.write("raw", out);
        return gauging_answered;
    }
    report.write(choices.common.format, out);
    return gauging_answered;
}

}  // namespace

// The object has static storage, so the pointer stays valid for the whole run.
const CommandHelp* gauge_help() { return &help_text; }

// Registers the command and returns what runs it. CLI11 writes the parsed text through references
// to the strings in `choices`, so these must still exist when parsing happens, after this function
// has returned.
CommandAnswer add_gauge_command(CLI::App& app) {
    auto choices = std::make_shared<GaugeChoices>();
    CLI::App& command = add_command_of(app, help_text);
    add_gauging_options(command, choices->common, help_text.operands);
    add_reading_options(command, choices->instruments);
    // Bound to a string and not to a double, so that a unit such as "proof" can follow the number;
    // read_question does the parsing and words the errors.
    command.add_option("--reading", choices->reading, "a hydrometer reading (proof) instead of PROOF")
        ->type_name("R");
    command.add_option("--reading-temperature", choices->reading_temperature, "the reading's temperature (°F)")
        ->type_name("T");
    command.add_option("--to-proof", choices->to_proof, "proof down to P: the water to add and the result")
        ->type_name("P");
    command
        .add_option("--obscuration", choices->obscuration,
                    "degrees of proof dissolved solids obscure, added to the apparent proof (0 to 2.4)")
        ->type_name("P");
    // Capturing the shared pointer by value keeps the strings alive for as long as the callable
    // exists. A reference capture would dangle once this function returned.
    return [choices](const CommandStreams& streams) { return run_gauge(*choices, streams.out, streams.err); };
}
