// `vle blend QUANTITY PROOF [TEMPERATURE] QUANTITY PROOF [TEMPERATURE]`: the
// proof, wine gallons and proof gallons of two lots of spirits mixed, the
// contraction of the mixing included; one answer per invocation, from the
// operands.
#include <cmath>
#include <memory>

#include <CLI/CLI.hpp>

#include "gauging_commands.hpp"
#include "gauging_values.hpp"
#include "units.hpp"
#include "value_messages.hpp"

namespace {

// The first example shows the contraction in numbers: 100 gal at 160 proof hold 80 gal of alcohol,
// and 80 over half of 81.6 proof (0.408) gives 196.08 gal, less than the 200 gal put together. The
// operands member serves twice, as the usage line here and as the description passed to
// add_gauging_options.
constexpr CommandHelp help_text = {
    "blend", "proof, wine gallons and proof gallons of two lots of spirits mixed",
    "QUANTITY PROOF [TEMPERATURE] QUANTITY PROOF [TEMPERATURE]",
    "Two lots mixed: the blend's proof (to the tenth), wine gallons at 60 °F and proof\n"
    "gallons, the contraction of the mixing included. One answer per invocation, from the\n"
    "operands (no standard input is read).\n"
    "\n"
    "Each lot is a QUANTITY (gal, L, mL, hL by volume; lb, kg by weight), its true PROOF (120\n"
    "or 120proof; 0 for water) and, for a volume, its TEMPERATURE (°F without a unit; 60 °F,\n"
    "as gauged wine gallons are, when left out).\n"
    "  both by volume: each lot taken to 60 °F by Table 7, the volumes of alcohol and water\n"
    "            of Table 6 added and the proof found whose water over alcohol they have;\n"
    "            the blend's volume is its alcohol over half that proof (tables)\n"
    "  a lot by weight: both by weight (a volume converted with Table 4 at its proof), the\n"
    "            proof gallons added and the proof found whose proof gallons a pound\n"
    "            (Table 4) the blend has; the blend gauged by weight at it (tables)\n"
    "  a volume at a temperature Table 7 has no cell for: the masses of ethanol and water\n"
    "            added by the density formula at each lot's temperature (formula)\n"
    "The answer says which.\n"
    "\n"
    "--strength-unit vol or mass also shows the blend's strength in % vol at 20 °C or mass %.\n"
    "JSON and CSV keys: proof, wine_gallons, proof_gallons, pounds (by weight; null\n"
    "otherwise), method (tables or formula). Raw: the proof, wine gallons and proof gallons.\n"
    "\n"
    "Examples:\n"
    "  $ vle blend 100gal 160proof 100gal 0proof\n"
    "  first lot      100.00 gal at 60.0 °F, 160.0 proof\n"
    "  second lot     100.00 gal at 60.0 °F, 0.0 proof\n"
    "  blend          81.6 proof\n"
    "  wine gallons   196.08 at 60 °F\n"
    "  proof gallons  160.0\n"
    "  by             Tables 7 and 6: the lots' alcohol and water added\n"
    "  $ vle blend 1000lb 200proof 82.03lb 0 --format json\n"
    "  {\"proof\":190.000000,\"wine_gallons\":159.300000,\"proof_gallons\":302.600000,\"pounds\":1082.030000,\"method\":\"tables\"}\n"};

// One lot in two forms: the quantity and temperature as typed, which lot_words quotes back, and
// the question made from them, which is what blend_lots calculates with. read_lots copies the
// amount, unit and °F across, so a change to one form has to reach the other.
struct TypedLot {
    TypedQuantity quantity;
    TypedTemperature temperature;
    bool temperature_given;
    LotQuestion question;
};

// Weights are gauged without a temperature, so this decides both the note in read_lots and whether
// lot_words mentions a temperature.
bool is_weight(QuantityUnit unit) { return unit == QuantityUnit::pounds || unit == QuantityUnit::kilograms; }

// The lots from the operands: a quantity, a proof and, where the next value
// is a temperature (a bare number or one with a temperature's unit: a
// quantity always has its unit), its temperature.
int read_lots(const std::vector<std::string>& values, OutputBuffer& err, TypedLot (&lots)[2]) {
    // Index of the first operand not yet used. For 100gal 160 70 50gal 0 the first lot takes two
    // values and then 70 as its temperature, so the second lot starts at 3 and next ends at 5, the
    // number of values.
    std::size_t next = 0;
    const char* names[2] = {"first", "second"};
    for (int i = 0; i < 2; ++i) {
        TypedLot& lot = lots[i];
        // Too few values for a whole lot: the loop stops before indexing past the end, and the
        // count check after it words the error.
        if (next + 2 > values.size()) break;
        const std::string quantity_name = std::string(names[i]) + " lot's quantity";
        const std::string proof_name = std::string(names[i]) + " lot's proof";
        if (int status = read_quantity(err, quantity_name.c_str(), values[next], lot.quantity)) return status;
        if (int status = read_proof(err, proof_name.c_str(), values[next + 1], lot.question.proof))
            return status;
        next += 2;
        lot.question.quantity = lot.quantity.amount;
        lot.question.unit = lot.quantity.unit;
        // A lot without a typed temperature stands at 60 °F, so the question's fahrenheit is set
        // on both paths.
        lot.temperature = TypedTemperature{60.0, nullptr, 60.0};
        lot.temperature_given = false;
        if (next < values.size()) {
            // A trial read that writes no message: a value that is no temperature, such as 50gal,
            // stays where it is and becomes the next lot's quantity. Only when the trial succeeds
            // does read_temperature read the value again, this time with messages.
            const ValueRead read = read_value(values[next].data(), values[next].size(), Quantity::temperature);
            if (read.status == ValueStatus::ok) {
                const std::string name = std::string(names[i]) + " lot's temperature";
                if (int status = read_temperature(err, name.c_str(), values[next], lot.temperature))
                    return status;
                lot.temperature_given = true;
                ++next;
            }
        }
        lot.question.fahrenheit = lot.temperature.fahrenheit;
        // The temperature is ignored, not refused: the note goes to err and the blend is still
        // answered. next has already moved past the temperature, hence values[next - 1].
        if (lot.temperature_given && is_weight(lot.question.unit))
            write_message(err, 0,
                          std::string("note: the ") + names[i] +
                              " lot is a weight: its temperature plays no part; " + values[next - 1] +
                              " is not used");
    }
    // Both tests are needed. With 100gal 160 70 the first lot uses all three values, so next
    // equals the size, and only the minimum of four shows that the second lot is absent.
    if (next != values.size() || values.size() < 4)
        return gauging_usage_error(err, "blend",
                                   "expected two lots, each QUANTITY PROOF [TEMPERATURE], found %zu "
                                   "value%s%s",
                                   values.size(), values.size() == 1 ? "" : "s",
                                   next < values.size() && values.size() >= 4 ? " (too many)" : "");
    return gauging_answered;
}

// The amount and proof come from the lot as blend_lots returned it, the unit and temperature from
// what was typed.
std::string lot_words(const TypedLot& lot, const Lot& blended, const GaugingReport& report) {
    std::string words = quantity_words(lot.quantity, blended.amount);
    if (!is_weight(lot.question.unit)) words += " at " + temperature_words(lot.temperature);
    return words + ", " + as_typed(blended.proof) + " proof" +
           report.strength_words(blended.proof);
}

// Operands are read first, then the strength unit, then the blend is calculated. Nothing reaches
// out before report.write at the end, so a refused blend leaves it empty and explains itself on
// err.
int run_blend(const GaugingOptions& options, OutputBuffer& out, OutputBuffer& err) {
    TypedLot lots[2]{};
    if (int status = read_lots(options.values, err, lots)) return status;
    StrengthUnit unit = StrengthUnit::proof;
    if (int status = read_strength_unit(err, "blend", options.strength_unit, unit)) return status;
    const BlendAnswer answer = blend_lots(lots[0].question, lots[1].question);
    const Blend& b = answer.blend;
    if (b.problem != GaugeProblem::none) {
        char sentence[640];
        blend_refusal(lots[0].question, lots[1].question, answer, sentence, sizeof sentence);
        write_message(err, 0, sentence);
        return gauging_unanswered;
    }
    GaugingReport report(unit);
    report.line("first lot", "%s", lot_words(lots[0], answer.lots[0], report).c_str());
    report.line("second lot", "%s", lot_words(lots[1], answer.lots[1], report).c_str());
    report.line("blend", "%s proof%s", places(b.proof, 1).c_str(), report.strength_words(b.proof).c_str());
    // NaN pounds mark a blend made by volume. The flag drops the pounds line, and gives wine
    // gallons two decimals instead of the one used for a weighed blend.
    const bool weighed = !std::isnan(b.pounds);
    if (weighed) report.line("pounds", "%s", places(b.pounds, 2).c_str());
    report.line("wine gallons", "%s at 60 °F", places(b.wine_gallons, weighed ? 1 : 2).c_str());
    report.line("proof gallons", "%s", places(b.proof_gallons, 1).c_str());
    // The formula is tested first, so a blend it answered is named that way whether or not it has
    // pounds.
    if (b.method == GaugingMethod::formula)
        report.line("by", "the density formula (OIML R 22): a lot's temperature is off Table 7");
    else if (weighed)
        report.line("by", "Table 4: the lots' pounds and proof gallons added");
    else
        report.line("by", "Tables 7 and 6: the lots' alcohol and water added");
    report.strength("proof", b.proof);
    report.number("wine_gallons", b.wine_gallons);
    report.raw(b.wine_gallons);
    report.number("proof_gallons", b.proof_gallons);
    report.raw(b.proof_gallons);
    report.number("pounds", b.pounds);
    report.word("method", method_key(b.method));
    report.write(options.format, out);
    return gauging_answered;
}

}  // namespace

// help_text has static storage, so the pointer stays valid for the whole run.
const CommandHelp* blend_help() { return &help_text; }

// CLI11 fills the options while parsing, after this function has returned. The shared pointer
// captured by the returned function keeps them alive until the command runs.
CommandAnswer add_blend_command(CLI::App& app) {
    auto options = std::make_shared<GaugingOptions>();
    add_gauging_options(add_command_of(app, help_text), *options, help_text.operands);
    return [options](const CommandStreams& streams) { return run_blend(*options, streams.out, streams.err); };
}
