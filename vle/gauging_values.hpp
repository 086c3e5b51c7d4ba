// What `vle proof`, `vle gauge` and `vle blend` share: their values as a US
// distiller types them (proofs, temperatures in °F when no unit is given,
// quantities in gallons or pounds), their options (--method,
// --strength-unit, the instruments' corrections) and their answers as text,
// CSV, JSON or the raw numbers.
#pragma once

#include <string>
#include <vector>

#include "gauging_questions.hpp"
#include "numio.hpp"

namespace CLI {
class App;
}

// Exit statuses, as every vle command has them.
inline constexpr int gauging_answered = 0;
inline constexpr int gauging_unanswered = 1;
inline constexpr int gauging_usage = 2;

// A usage error (status 2): the message, then "see 'vle help <command>'".
[[gnu::format(printf, 3, 4)]] int gauging_usage_error(OutputBuffer& err, const char* command,
                                                     const char* format, ...);

// A temperature as typed: °F when no unit is given (US hydrometers and
// thermometers are read in °F), else in its unit.
struct TypedTemperature {
    double fahrenheit;
    const char* unit;  // as the kit names it ("C", "K"; null for none or F)
    double typed;      // the number as typed
};

// Each returns 0 when read, or the status of the message written on `err`
// (2: not a value of that kind). `what` names the value in the message.
int read_proof(OutputBuffer& err, const char* what, const std::string& text, double& proof);
int read_temperature(OutputBuffer& err, const char* what, const std::string& text,
                     TypedTemperature& temperature);
// A thermometer's correction, a difference of temperature in °F: with no
// unit, in the unit `of` was typed in.
int read_temperature_correction(OutputBuffer& err, const std::string& text,
                                const TypedTemperature& of, double& fahrenheit);
// A quantity of spirits: gal, L, mL, hL (by volume) or lb, kg (by weight).
struct TypedQuantity {
    double amount;  // in `unit` (mL and hL as litres)
    QuantityUnit unit;
    std::string text;  // as typed, for the answer
};
int read_quantity(OutputBuffer& err, const char* what, const std::string& text,
                  TypedQuantity& quantity);
int read_method(OutputBuffer& err, const char* command, const std::string& text,
                GaugingMethod& method);

// --strength-unit: the unit the answer's strengths are shown in beside the
// proof (proof alone by default; % vol at 20 °C or mass %).
enum class StrengthUnit { proof, vol, mass };
int read_strength_unit(OutputBuffer& err, const char* command, const std::string& text,
                       StrengthUnit& unit);

// The options every gauging command has: --format, --strength-unit.
struct GaugingOptions {
    std::vector<std::string> values;
    std::string format = "text";
    std::string strength_unit = "proof";
};
void add_gauging_options(CLI::App& command, GaugingOptions& options, const char* operands);

// The options of a hydrometer read (vle proof, vle gauge --reading): --method
// and the instruments' corrections, as typed.
struct ReadingOptions {
    std::string method = "table";
    std::string hydrometer_correction;
    std::string thermometer_correction;
};
void add_reading_options(CLI::App& command, ReadingOptions& options);

// "tables" or "formula", as JSON and CSV say the method.
const char* method_key(GaugingMethod method);

// ---- Answers ----

// One answer: its text for people, its named fields for CSV and JSON (in
// order), and its raw numbers.
class GaugingReport {
public:
    explicit GaugingReport(StrengthUnit unit) : strength_unit_(unit) {}
    // A labelled line of the text.
    [[gnu::format(printf, 3, 4)]] void line(const char* label, const char* format, ...);
    void number(const std::string& key, double value);
    void word(const std::string& key, const char* value);
    void raw(double value);
    // A strength (a proof): its field, and with --strength-unit vol or mass
    // its field in that unit too ("<key>_vol_percent"); the raw number in the
    // unit asked.
    void strength(const std::string& key, double proof);
    // " (52.09 mass %)" for --strength-unit mass: the words a text line adds
    // after a proof; empty for proof.
    std::string strength_words(double proof) const;
    // Writes it in `format` (text, csv, json, raw).
    void write(const std::string& format, OutputBuffer& out) const;

private:
    struct Field {
        std::string key;
        double number;
        std::string word;
        bool is_word;
    };
    StrengthUnit strength_unit_;
    std::string text_;
    std::vector<Field> fields_;
    std::vector<double> raw_;
};

// Numbers as the text shows them: to `places` decimals, or as typed (to the
// thousandth at most, one decimal at least: "75.0", "72.15").
std::string places(double value, int decimals);
std::string as_typed(double value);
// At most `decimals` places, trailing zeros dropped ("189.972").
std::string shortest(double value, int decimals);
// "75.0 °F", or "68.18 °F (20.1 °C)" for a temperature typed in another unit.
std::string temperature_words(const TypedTemperature& temperature);
std::string temperature_words(double fahrenheit);
// "53.00 gal", "400.00 lb", "200 L (52.83 gal)", "82.5 kg (181.88 lb)".
std::string quantity_words(const TypedQuantity& typed, double rules_amount);
