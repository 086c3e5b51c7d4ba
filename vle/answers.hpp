// The questions `vle` answers: for each command its values, the fields of its
// answer, and the calculation, done by the same library code as the small
// programs. A query either gets an answer or an explanation of why not.
#pragma once

#include <cstddef>
#include <limits>

#include "phase_data.hpp"
#include "short_number.hpp"
#include "units.hpp"

// Which data answers `vle equilibrium`.
enum class EquilibriumData { fine, compact, liquid, liquid_compact, model };

struct QueryOptions {
    EquilibriumData data;
    Scale to;  // `vle convert --to`
    // `--data` naming a phase data set that answers equilibrium, bubble, dew,
    // boiling and azeotrope through its one interface; null for each
    // command's own data (the grids and tables above, as the small programs).
    const PhaseData* phase_data = nullptr;
    // `--temperature` (°C) of the questions at a temperature; NaN otherwise.
    double temperature = std::numeric_limits<double>::quiet_NaN();
    // The same as read, for explanations that quote it in the unit typed.
    ValueRead temperature_read{};
    // `vle convert` without --to: every scale, mol, mass, % vol.
    bool every_scale = false;
};

// What a field holds, and so how it is written.
enum class FieldKind {
    temperature,  // °C
    pressure,     // kPa
    composition,  // percent of ethanol on all three scales
    volume,       // litres per litre of spirit
    amount,       // a volume of liquid: litres, shown in the unit it was given in; left
                  // out of the text where there is none
    enthalpy,     // kJ/mol, then kJ/kg
};

struct FieldDef {
    const char* key;    // CSV column and JSON member, before the unit's suffix
    const char* label;  // the line's label for people
    FieldKind kind;
};

constexpr int max_fields = 9;
constexpr int max_values = 3;
constexpr int max_raw_lines = 3;

// One answer: every field's value (a composition's on the mol, mass and vol
// scales, NaN where the data set has none), and the numbers the small program
// for the same question prints.
struct Answer {
    double values[max_fields][3];
    double raw[max_raw_lines];
    int raw_count;
    VolumeUnit amount_unit;  // the unit FieldKind::amount is shown in to people
    const char* data;        // the data set that answered, for people; null for none
    // A composition given in US proof: the proof, which the text shows as
    // the % vol at 60 °F beside the answer's % vol at 20 °C; NaN otherwise.
    double proof = std::numeric_limits<double>::quiet_NaN();
};

// Why a query has no answer, in words for people.
struct Explanation {
    char text[640];
};

// The values of one query as read (units converted; compositions on the
// scale they were given on).
struct QueryValues {
    ValueRead value[max_values];
    int given;  // how many were typed; the rest are left out (operand_optional)
};

// unanswered: the values lie in their ranges but the question has no answer;
// out_of_range: a value lies outside what the command answers for.
enum class QueryOutcome { answered, unanswered, out_of_range };

// arity counts every value a command takes; a trailing pressure or volume
// may be left out (operand_optional): the pressure is then one atmosphere or
// that of --altitude, filled in before the command answers; a left-out
// volume is not read.
struct CommandDef {
    const char* name;
    int arity;
    Quantity quantity[max_values];
    const char* value_name[max_values];  // "temperature", "pressure", ...
    const FieldDef* fields;
    int field_count;
    QueryOutcome (*answer)(const QueryValues& values, const QueryOptions& options, Answer& answer,
                           Explanation& why);
};

// The commands, in the order help lists them.
extern const CommandDef commands[];
extern const std::size_t command_count;

const CommandDef* find_command(const char* name);

// Whether the command's value `position` may be left out, and how many must
// be given.
bool operand_optional(const CommandDef& command, int position);
int required_operands(const CommandDef& command);
// The position of the command's pressure, -1 when it takes none.
int pressure_operand(const CommandDef& command);

// A composition on all three scales from a value on one of them: values[0]
// mole percent, values[1] mass percent, values[2] % vol at 20 °C.
void composition_scales(double percent, Scale scale, double (&values)[3]);

// A composition given as a value (`what`: "liquid") lies on its own scale
// from 0 to 100; otherwise `why` says so.
bool composition_in_range(const ValueRead& read, const char* what, Explanation& why);

// The value on one scale of a composition given on any.
double on_scale(const ValueRead& read, Scale scale);

// Writes `format` with its arguments into `why`.
[[gnu::format(printf, 2, 3)]] void explain(Explanation& why, const char* format, ...);
