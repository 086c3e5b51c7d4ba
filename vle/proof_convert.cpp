#include "proof_convert.hpp"

#include <cmath>

#include "us_gauging.hpp"

namespace {

constexpr FieldDef fields[] = {
    {"ethanol", "ethanol", FieldKind::composition},
};

QueryOutcome answer_proof(const QueryValues& values, const QueryOptions& options, Answer& answer,
                          Explanation& why) {
    QueryOptions every_scale = options;
    every_scale.every_scale = true;
    const QueryOutcome outcome = find_command("convert")->answer(values, every_scale, answer, why);
    if (outcome != QueryOutcome::answered) return outcome;
    // A proof typed is its own answer; any other scale goes through its % vol at 20 °C.
    const double typed = typed_proof(values.value[0]);
    const double proof = std::isnan(typed) ? proof_of_volume_percent(answer.values[0][2]) : typed;
    answer.proof = std::numeric_limits<double>::quiet_NaN();  // the composition's line says it
    answer.raw[0] = proof;
    answer.raw_count = 1;
    return QueryOutcome::answered;
}

const CommandDef command = {"convert", 1, {Quantity::composition, Quantity::composition},
                            {"composition", ""}, fields, 1, answer_proof};

}  // namespace

const CommandDef* proof_convert_command() { return &command; }
