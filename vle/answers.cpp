/*
 * Answers the `vle` subcommands from operands already read into numbers: it checks their ranges,
 * looks the result up in a grid, a table, the model or a chosen phase data set, and fills either
 * an Answer or an Explanation of the refusal. The `commands` table ties a command name to its
 * operand kinds, its output fields and the function that answers it. The answer functions share
 * one order: refuse what is out of range, look up, refuse when nothing was found, and only then
 * store the result. Compositions pass through `composition_scales`, which turns one percentage
 * into mol, mass and volume percent; refusals are worded through `explain`.
 */
#include "answers.hpp"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>

#include "alcoholometry.hpp"
#include "azeotab_entry.hpp"
#include "azeotrope_table.hpp"
#include "boiling_point_table.hpp"
#include "boiltab_entry.hpp"
#include "composition.hpp"
#include "dilute_answer.hpp"
#include "edition_grids.hpp"
#include "equilibrium_lookup.hpp"
#include "phase_points.hpp"
#include "value_messages.hpp"
#include "vle_model.hpp"
#include "vletab_query.hpp"

namespace {

// Marks a number that does not exist, such as a vapour the liquid-only grids cannot give. NaN
// compares unequal even to itself, so it has to be tested with std::isnan.
constexpr double not_available = std::numeric_limits<double>::quiet_NaN();

// These two return by value, and callers hand `.text` of the temporary straight to `explain`. The
// temporary lasts until that whole call ends; keeping the pointer for later would not work.
ShortNumber celsius(double value) { return short_number(value, 2); }
ShortNumber kilopascal(double value) { return short_number(value, 3); }

// Both ends belong to the range. A NaN fails either comparison, so every range check built on this
// refuses it.
bool within(double value, double low, double high) { return low <= value && value <= high; }

// ---- Compositions -------------------------------------------------------

const char* scale_unit(Scale scale) {
    // These strings are passed as `%s` arguments and never as a format, so their percent sign
    // stands single, unlike the doubled ones inside the messages.
    switch (scale) {
    case Scale::mol: return "mol %";
    case Scale::mass: return "mass %";
    case Scale::vol: return "% vol";
    }
    return "";
}


// ---- vle equilibrium ----------------------------------------------------

constexpr const char* fine_grid_description = "the fine grid (vletab)";

// Names the source both in successful answers and in refusals. There is no default label, so a
// compiler that warns about unhandled enumerators can point here when a new data set is added.
const char* data_description(EquilibriumData data) {
    switch (data) {
    case EquilibriumData::fine: return fine_grid_description;
    case EquilibriumData::compact: return "the compact grid (vletab-compact)";
    case EquilibriumData::liquid: return "the liquid-only grid (vletab-liquid)";
    case EquilibriumData::liquid_compact:
        return "the compact liquid-only grid (vletab-liquid-compact)";
    case EquilibriumData::model: return "the model (vlemodel)";
    }
    return "";
}

// The grids are different types, so the choice made at run time has to be spelled out as one call
// of the lookup template per grid.
EquilibriumResult lookup_grid(EquilibriumData data, float temperature, float pressure) {
    switch (data) {
    case EquilibriumData::fine: return lookup_equilibrium(fine_grid, temperature, pressure);
    case EquilibriumData::compact: return lookup_equilibrium(compact_grid, temperature, pressure);
    case EquilibriumData::liquid:
        return lookup_equilibrium(fine_liquid_grid, temperature, pressure);
    case EquilibriumData::liquid_compact:
        return lookup_equilibrium(compact_liquid_grid, temperature, pressure);
    // The model has no grid to read; `answer_equilibrium` takes its own branch for it and does not
    // come here with this value.
    case EquilibriumData::model: break;
    }
    return no_equilibrium;
}

// Temperatures at which a grid answers at a pressure: above `low` (the
// lowest bubble temperature of the rows read, the grid's azeotrope) up to
// `high` (their pure-water temperature). The lookup reads one row, or two
// between rows, and needs an answer from each.
struct BoilingSpan {
    // Exclusive end: a temperature equal to `low` is not counted as answered.
    double low;
    double high;
};

// Intersects the boiling ranges of the rows the lookup would read. If two neighbouring rows span
// 78.1 to 99.9 °C and 78.3 to 100.1 °C, the result is 78.3 to 99.9 °C, since outside it at least
// one of the rows has no answer.
template <typename Grid>
BoilingSpan grid_boiling_span(const Grid& grid, float pressure) {
    constexpr int nx = Grid::concentration_count;
    const int r = find_pressure_row(grid, pressure, 0, Grid::pressure_count - 1);
    // The exact float comparison is deliberate in effect: only a pressure identical to an index
    // entry uses a single row, and the slightest difference brings in the next row too.
    const bool on_row = pressure == grid.pressure_index[static_cast<std::size_t>(r)];
    // Infinite ends leave the first row free to set both, because fmax and fmin then return that
    // row's own temperatures.
    BoilingSpan span{-std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::infinity()};
    // Row r + 1 is read only for a pressure off the rows, so the caller must already have refused
    // pressures beyond the last row; at the last row itself `on_row` keeps the loop inside the
    // dataset.
    for (int i = r; i <= (on_row ? r : r + 1); ++i) {
        const auto* row = &grid.dataset[static_cast<std::size_t>(i) * nx];
        // Column 0 is pure water, which also supplies `high` below. The minimum is searched over
        // the whole row because the lowest boiling temperature can lie at an inner column, the
        // azeotrope, and not at the ethanol end.
        float lowest = row[0].temperature;
        for (int j = 1; j < nx; ++j) lowest = std::fmin(lowest, row[j].temperature);
        span.low = std::fmax(span.low, static_cast<double>(lowest));
        span.high = std::fmin(span.high, static_cast<double>(row[0].temperature));
    }
    return span;
}

// For the model the lower end is the boiling point of pure ethanol, not an azeotrope as in the
// grids; `explain_no_boiling` words its message to match.
BoilingSpan boiling_span(EquilibriumData data, float pressure) {
    switch (data) {
    case EquilibriumData::fine: return grid_boiling_span(fine_grid, pressure);
    case EquilibriumData::compact: return grid_boiling_span(compact_grid, pressure);
    case EquilibriumData::liquid: return grid_boiling_span(fine_liquid_grid, pressure);
    case EquilibriumData::liquid_compact: return grid_boiling_span(compact_liquid_grid, pressure);
    case EquilibriumData::model:
        return BoilingSpan{model_boiling_point_ethanol(pressure),
                           model_boiling_point_water(pressure)};
    }
    return BoilingSpan{0.0, 0.0};
}

// Expects a pressure that has passed the range check of the same data set, because the span is
// read from the rows around it. `pressure` is the rounded value the lookup used, while the message
// quotes the operands in `values`.
void explain_no_boiling(const QueryValues& values, EquilibriumData data, float pressure,
                        Explanation& why) {
    const BoilingSpan span = boiling_span(data, pressure);
    // Below the azeotrope table's pressures the lowest-boiling liquid is
    // nearly pure ethanol.
    const char* low_end = data == EquilibriumData::model
                              ? "pure ethanol; the model has no answer nearer the azeotrope"
                          : values.value[1].value >= azeotab_program.gate_low
                              ? "the azeotrope"
                              : "the lowest-boiling liquid, nearly pure ethanol";
    explain(why,
            "no liquid boils at %s and %s in %s: at that pressure mixtures boil between "
            "%.2f °C (%s) and %.2f °C (water); to ask from the liquid's side, use `vle bubble`",
            quoted_temperature(values.value[0]).text, quoted_pressure(values.value[1]).text,
            data_description(data), span.low, low_end, span.high);
}

// The order here is the index into `answer.values`: field 2, the liquid, is read from `values[2]`.
// A composition fills all three scale slots of its entry, a temperature or pressure only slot 0.
// Reordering the fields means changing both `equilibrium_from` and `answer_equilibrium`.
constexpr FieldDef equilibrium_fields[] = {
    {"temperature", "temperature", FieldKind::temperature},
    {"pressure", "pressure", FieldKind::pressure},
    {"liquid", "liquid", FieldKind::composition},
    {"vapour", "vapour", FieldKind::composition},
};

// ---- Any phase data set (--data reference) -------------------------------

bool pressure_in_phase_data(const ValueRead& pressure, const PhaseData& data, Explanation& why) {
    // `why` is written only on refusal, so a caller can return at once on false without adding a
    // message. Unlike the grid path, the double is compared here without rounding to single
    // precision.
    if (within(pressure.value, data.pressure_low, data.pressure_high)) return true;
    explain(why, "pressure %s is outside the range of %s: %s to %s kPa",
            quoted_pressure(pressure).text, data.description, kilopascal(data.pressure_low).text,
            kilopascal(data.pressure_high).text);
    return false;
}

// The water-rich liquid where two boil (on either side of the azeotrope),
// as the grids answer.
QueryOutcome equilibrium_from(const PhaseData& data, const QueryValues& values, Answer& answer,
                              Explanation& why) {
    const double temperature = values.value[0].value;
    const double pressure = values.value[1].value;
    if (!pressure_in_phase_data(values.value[1], data, why)) return QueryOutcome::out_of_range;
    const BoilingLiquids boiling = data.equilibrium(temperature, pressure);
    // No boiling liquid is a refusal with advice: the azeotrope and pure boiling points are
    // fetched only now, to tell the user which temperatures would have worked.
    if (boiling.count == 0) {
        const AzeotropePoint azeotrope = data.azeotrope(pressure);
        const BoilingPoints pure = data.boiling(pressure);
        // A NaN temperature means that the data set has no azeotrope at this pressure; the low end
        // of the quoted range is then the boiling point of pure ethanol.
        const bool has_azeotrope = !std::isnan(azeotrope.temperature);
        explain(why,
                "no liquid boils at %s and %s in %s: at that pressure mixtures boil "
                "between %s °C (%s) and %s °C (water); to ask from the liquid's side, use "
                "`vle bubble`",
                quoted_temperature(values.value[0]).text, quoted_pressure(values.value[1]).text,
                data.description,
                celsius(has_azeotrope ? azeotrope.temperature : pure.ethanol).text,
                has_azeotrope ? "the azeotrope" : "ethanol", celsius(pure.water).text);
        return QueryOutcome::unanswered;
    }
    // Safe to index because a count of zero has returned above. The first entry is the one
    // reported even when a second liquid boils at the same temperature.
    const BoilingLiquid& liquid = boiling.liquids[0];
    answer.data = data.description;
    answer.raw[0] = liquid.liquid;
    answer.raw[1] = liquid.vapour;
    answer.raw_count = 2;
    answer.values[0][0] = temperature;
    answer.values[1][0] = pressure;
    composition_scales(liquid.liquid, Scale::mol, answer.values[2]);
    composition_scales(liquid.vapour, Scale::mol, answer.values[3]);
    return QueryOutcome::answered;
}

// Stores the results in the same slots as the table path of `answer_boiling`, water before
// ethanol, so that both sources fit `boiling_fields`.
QueryOutcome boiling_from(const PhaseData& data, const ValueRead& pressure, Answer& answer,
                          Explanation& why) {
    if (!pressure_in_phase_data(pressure, data, why)) return QueryOutcome::out_of_range;
    const BoilingPoints pure = data.boiling(pressure.value);
    answer.data = data.description;
    answer.raw[0] = pure.water;
    answer.raw[1] = pure.ethanol;
    answer.raw_count = 2;
    answer.values[0][0] = pressure.value;
    answer.values[1][0] = pure.water;
    answer.values[2][0] = pure.ethanol;
    return QueryOutcome::answered;
}

QueryOutcome azeotrope_from(const PhaseData& data, const ValueRead& pressure, Answer& answer,
                            Explanation& why) {
    if (!pressure_in_phase_data(pressure, data, why)) return QueryOutcome::out_of_range;
    const AzeotropePoint azeotrope = data.azeotrope(pressure.value);
    // Either value being NaN counts as no azeotrope, so a half-filled point is never stored as an
    // answer.
    if (std::isnan(azeotrope.temperature) || std::isnan(azeotrope.ethanol)) {
        explain(why,
                "no azeotrope at %s in %s: at that pressure the vapour is richer in ethanol "
                "than its liquid all the way to pure ethanol",
                quoted_pressure(pressure).text, data.description);
        return QueryOutcome::unanswered;
    }
    answer.data = data.description;
    answer.raw[0] = azeotrope.temperature;
    answer.raw[1] = azeotrope.ethanol;
    answer.raw_count = 2;
    answer.values[0][0] = pressure.value;
    answer.values[1][0] = azeotrope.temperature;
    composition_scales(azeotrope.ethanol, Scale::mol, answer.values[2]);
    return QueryOutcome::answered;
}

// A chosen phase data set takes precedence over `options.data`, which is then not looked at.
// Otherwise the model and the four grids share the range check and the storing of results and
// differ only in the lookup between them.
QueryOutcome answer_equilibrium(const QueryValues& values, const QueryOptions& options,
                                Answer& answer, Explanation& why) {
    if (options.phase_data != nullptr)
        return equilibrium_from(*options.phase_data, values, answer, why);
    // Both the model and the lookups take single-precision values and judge
    // the pressure after rounding, as vlemodel and vletab do.
    const float temperature = static_cast<float>(values.value[0].value);
    const float pressure = static_cast<float>(values.value[1].value);
    const bool model = options.data == EquilibriumData::model;
    const double low = model ? p_min_kpa : lookup_pressure_min;
    const double high = model ? p_max_kpa : lookup_pressure_max;
    // The rounded pressure is judged, so a value a hair beyond a limit can still pass: 1000.00001
    // becomes exactly 1000 in single precision, where neighbouring values lie about 0.00006 apart.
    if (!within(static_cast<double>(pressure), low, high)) {
        explain(why, "pressure %s is outside the range of %s: %s to %s kPa",
                quoted_pressure(values.value[1]).text, data_description(options.data),
                kilopascal(low).text, kilopascal(high).text);
        return QueryOutcome::out_of_range;
    }
    double liquid = 0.0;
    double vapour = 0.0;
    if (model) {
        const EquilibriumPercent percent = vle_equilibrium_percent(temperature, pressure);
        if (!percent.answered) {
            explain_no_boiling(values, options.data, pressure, why);
            return QueryOutcome::unanswered;
        }
        liquid = answer.raw[0] = percent.liquid;
        vapour = answer.raw[1] = percent.vapour;
        answer.raw_count = 2;
    } else {
        // `equilibrium_lines` writes straight into `answer.raw` and returns how many numbers it
        // put there; zero means the grid has no answer at this point.
        answer.raw_count = equilibrium_lines(lookup_grid(options.data, temperature, pressure),
                                             answer.raw);
        if (answer.raw_count == 0) {
            explain_no_boiling(values, options.data, pressure, why);
            return QueryOutcome::unanswered;
        }
        liquid = answer.raw[0];
        // One number means a liquid without its vapour. NaN then fills the vapour field, and
        // `raw[1]` must not be read because nothing was stored in it.
        vapour = answer.raw_count == 2 ? answer.raw[1] : not_available;
    }
    answer.data = data_description(options.data);
    // The operands are echoed in double precision, not from the rounded floats: 80.1 would
    // otherwise come back as about 80.0999985.
    answer.values[0][0] = values.value[0].value;
    answer.values[1][0] = values.value[1].value;
    composition_scales(liquid, Scale::mol, answer.values[2]);
    composition_scales(vapour, Scale::mol, answer.values[3]);
    return QueryOutcome::answered;
}

// ---- vle boiling, vle azeotrope -------------------------------------------

bool pressure_in_table(const ValueRead& pressure, const SelectorProgram& table_program,
                       const char* table, Explanation& why) {
    // The limits come from the selector program of the table itself, so the accepted range and the
    // range quoted in the message cannot drift apart.
    if (within(pressure.value, table_program.gate_low, table_program.gate_high)) return true;
    explain(why, "pressure %s is outside the range of %s: %s to %s kPa",
            quoted_pressure(pressure).text, table, kilopascal(table_program.gate_low).text,
            kilopascal(table_program.gate_high).text);
    return false;
}

constexpr FieldDef boiling_fields[] = {
    {"pressure", "pressure", FieldKind::pressure},
    {"water", "water boils", FieldKind::temperature},
    {"ethanol", "ethanol boils", FieldKind::temperature},
};

// The boiling-point table read as boiltab reads it; the water line first.
QueryOutcome answer_boiling(const QueryValues& values, const QueryOptions& options,
                            Answer& answer, Explanation& why) {
    const ValueRead& pressure = values.value[0];
    if (options.phase_data != nullptr)
        return boiling_from(*options.phase_data, pressure, answer, why);
    if (!pressure_in_table(pressure, boiltab_program, "the boiling-point table (boiltab)", why))
        return QueryOutcome::out_of_range;
    const PressureRow row = value_at_pressure(boiling_point_table, pressure.value);
    answer.data = "the boiling-point table (boiltab)";
    // The table holds ethanol in its first column and water in its second, so the columns are
    // swapped here to put water first.
    answer.raw[0] = static_cast<double>(row.col1);  // water
    answer.raw[1] = static_cast<double>(row.col0);  // ethanol
    answer.raw_count = 2;
    answer.values[0][0] = pressure.value;
    answer.values[1][0] = answer.raw[0];
    answer.values[2][0] = answer.raw[1];
    return QueryOutcome::answered;
}

constexpr FieldDef azeotrope_fields[] = {
    {"pressure", "pressure", FieldKind::pressure},
    {"temperature", "boils at", FieldKind::temperature},
    {"ethanol", "ethanol", FieldKind::composition},
};

// Here the table's columns are already in output order, temperature and then mole percent, so they
// are not swapped as in `answer_boiling`. The mole percent goes to `raw` as it is and to the field
// on all three scales.
QueryOutcome answer_azeotrope(const QueryValues& values, const QueryOptions& options,
                              Answer& answer, Explanation& why) {
    const ValueRead& pressure = values.value[0];
    if (options.phase_data != nullptr)
        return azeotrope_from(*options.phase_data, pressure, answer, why);
    if (!pressure_in_table(pressure, azeotab_program, "the azeotrope table (azeotab)", why))
        return QueryOutcome::out_of_range;
    const PressureRow row = value_at_pressure(azeotrope_table, pressure.value);
    answer.data = "the azeotrope table (azeotab)";
    answer.raw[0] = static_cast<double>(row.col0);  // temperature
    answer.raw[1] = static_cast<double>(row.col1);  // mole percent
    answer.raw_count = 2;
    answer.values[0][0] = pressure.value;
    answer.values[1][0] = answer.raw[0];
    composition_scales(answer.raw[1], Scale::mol, answer.values[2]);
    return QueryOutcome::answered;
}

// ---- vle convert ----------------------------------------------------------

constexpr FieldDef convert_fields[] = {
    {"ethanol", "ethanol", FieldKind::composition},
};

// Converts to all three scales first and then picks the wanted ones. With `every_scale` the loop
// copies slots 0, 1 and 2; with a target of volume percent `first` is 2, and the single pass
// copies `values[0][2]` into `raw[0]`.
QueryOutcome answer_convert(const QueryValues& values, const QueryOptions& options,
                            Answer& answer, Explanation& why) {
    const ValueRead& composition = values.value[0];
    if (!composition_in_range(composition, "composition", why)) return QueryOutcome::out_of_range;
    composition_scales(composition.value, composition.scale, answer.values[0]);
    // NaN unless the composition was typed as proof.
    answer.proof = typed_proof(composition);
    const int first = options.every_scale ? 0 : static_cast<int>(options.to);
    // `raw_count` is itself the loop counter, so it ends at 3 or 1 without a separate assignment.
    // After an early return it holds the number of scales stored before the failing one.
    for (answer.raw_count = 0; answer.raw_count < (options.every_scale ? 3 : 1); ++answer.raw_count) {
        const Scale scale = static_cast<Scale>(first + answer.raw_count);
        answer.raw[answer.raw_count] = answer.values[0][first + answer.raw_count];
        // A scale can be missing although the input is in range, because the conversions may yield
        // NaN. With `every_scale` one missing scale refuses the whole query. `explain` returns
        // nothing, so the comma operator runs it and then yields the outcome.
        if (std::isnan(answer.raw[answer.raw_count]))
            return explain(why, "no %s for %s %s: outside the alcoholometric tables", scale_unit(scale),
                           short_number(composition.value, 6).text, scale_unit(composition.scale)),
                   QueryOutcome::unanswered;
    }
    return QueryOutcome::answered;
}

// ---- vle bubble, vle dew ----------------------------------------------------

// The composition (0 to 100 on its scale) and pressure of a phase point, as
// bubblepoint and dewpoint take them.
bool phase_point_in_range(const QueryValues& values, const char* what, Explanation& why) {
    // The composition is checked first, so when both operands are out of range the message is
    // about the composition.
    if (!composition_in_range(values.value[0], what, why)) return false;
    const double pressure = values.value[1].value;
    if (within(pressure, phase_point_pressure_low, phase_point_pressure_high)) return true;
    explain(why, "pressure %s is outside the range of the fine grid (vletab): %s to %s kPa",
            quoted_pressure(values.value[1]).text, kilopascal(phase_point_pressure_low).text,
            kilopascal(phase_point_pressure_high).text);
    return false;
}

// The answer of bubble or dew at the composition `given` (mol %): the
// temperature found and the other phase's mol %, the two lines bubblepoint
// and dewpoint print; no answer when either is NaN.
QueryOutcome phase_point_answer(const QueryValues& values, const char* question, double given,
                                double temperature, double other, Answer& answer,
                                Explanation& why) {
    // The slots follow the layout that `bubble_fields` and `dew_fields` share: given phase,
    // pressure, temperature, other phase. That shared order is what lets one function serve both
    // commands.
    const double pressure = values.value[1].value;
    if (std::isnan(temperature) || std::isnan(other)) {
        // `given` has already been converted, so the message names the mole percent even when the
        // user typed another scale.
        explain(why, "no %s of %s mol %% at %s", question, short_number(given, 6).text,
                quoted_pressure(values.value[1]).text);
        return QueryOutcome::unanswered;
    }
    answer.raw[0] = temperature;
    answer.raw[1] = other;
    answer.raw_count = 2;
    composition_scales(given, Scale::mol, answer.values[0]);
    answer.values[1][0] = pressure;
    answer.values[2][0] = temperature;
    composition_scales(other, Scale::mol, answer.values[3]);
    return QueryOutcome::answered;
}

constexpr FieldDef bubble_fields[] = {
    {"liquid", "liquid", FieldKind::composition},
    {"pressure", "pressure", FieldKind::pressure},
    {"temperature", "boils at", FieldKind::temperature},
    {"vapour", "vapour", FieldKind::composition},
};

QueryOutcome answer_bubble(const QueryValues& values, const QueryOptions& options,
                           Answer& answer, Explanation& why) {
    const PhaseData* data = options.phase_data;
    // The short-circuit `||` stops at the first failed check, so its message is not overwritten by
    // a second one.
    if (data != nullptr ? !composition_in_range(values.value[0], "liquid", why) ||
                              !pressure_in_phase_data(values.value[1], *data, why)
                        : !phase_point_in_range(values, "liquid", why))
        return QueryOutcome::out_of_range;
    // Both sources take the liquid in mole percent, whatever scale was typed. The conversion
    // follows the range check, which works on the typed scale.
    const double liquid = on_scale(values.value[0], Scale::mol);
    const BubblePoint point = data != nullptr ? data->bubble(liquid, values.value[1].value)
                                              : bubble_point(liquid, values.value[1].value);
    answer.data = data != nullptr ? data->description : fine_grid_description;
    return phase_point_answer(values, "bubble point for a liquid", liquid, point.temperature,
                              point.vapour, answer, why);
}

constexpr FieldDef dew_fields[] = {
    {"vapour", "vapour", FieldKind::composition},
    {"pressure", "pressure", FieldKind::pressure},
    {"temperature", "condenses at", FieldKind::temperature},
    {"liquid", "liquid", FieldKind::composition},
};

// The mirror of `answer_bubble`: the vapour is given and the liquid found. A change to the checks
// or to the choice of source usually belongs in both.
QueryOutcome answer_dew(const QueryValues& values, const QueryOptions& options, Answer& answer,
                        Explanation& why) {
    const PhaseData* data = options.phase_data;
    if (data != nullptr ? !composition_in_range(values.value[0], "vapour", why) ||
                              !pressure_in_phase_data(values.value[1], *data, why)
                        : !phase_point_in_range(values, "vapour", why))
        return QueryOutcome::out_of_range;
    const double vapour = on_scale(values.value[0], Scale::mol);
    const DewPoint point = data != nullptr ? data->dew(vapour, values.value[1].value)
                                           : dew_point(vapour, values.value[1].value);
    answer.data = data != nullptr ? data->description : fine_grid_description;
    return phase_point_answer(values, "dew point for a vapour", vapour, point.temperature,
                              point.liquid, answer, why);
}

// ---- vle alcoholometer ------------------------------------------------------
// (vle dilute: dilute_answer.cpp)

constexpr FieldDef alcoholometer_fields[] = {
    {"reading", "reading", FieldKind::composition},
    {"temperature", "read at", FieldKind::temperature},
    {"strength", "real strength", FieldKind::composition},
};

// The proof test has to come before the range check: a reading of 80 proof would pass as an
// ordinary composition and be corrected as if taken at 20 °C.
QueryOutcome answer_alcoholometer(const QueryValues& values, const QueryOptions&, Answer& answer,
                                  Explanation& why) {
    // A hydrometer graduated in proof is read against 60 °F: the federal
    // Table 1 corrects it, not the international tables.
    if (!std::isnan(typed_proof(values.value[0])))
        return explain(why, "a reading in proof is a US hydrometer's, graduated at 60 °F: the "
                            "federal gauging tables correct it (27 CFR 30.61), not the "
                            "international alcoholometer's, graduated in %% vol at 20 °C"),
               QueryOutcome::out_of_range;
    if (!composition_in_range(values.value[0], "reading", why)) return QueryOutcome::out_of_range;
    // This local hides the function `celsius` for the rest of the body, which is why the message
    // below calls `short_number` directly.
    const double celsius = values.value[1].value;
    if (!within(celsius, alcoholometer_celsius_low, alcoholometer_celsius_high)) {
        explain(why, "temperature %s is outside the alcoholometric tables' range: %s to %s °C",
                quoted_temperature(values.value[1]).text, short_number(alcoholometer_celsius_low, 2).text,
                short_number(alcoholometer_celsius_high, 2).text);
        return QueryOutcome::out_of_range;
    }
    // The tables work in volume percent, so a reading given on another scale is converted first;
    // the result is on the volume scale as well.
    const double reading = on_scale(values.value[0], Scale::vol);
    const double strength = alcoholometer_strength(reading, celsius);
    if (std::isnan(strength)) {
        explain(why,
                "no strength from 0 to 100 %% vol reads %s %% vol at %s: the liquid is denser "
                "than water or lighter than ethanol at that temperature",
                short_number(reading, 6).text, quoted_temperature(values.value[1]).text);
        return QueryOutcome::unanswered;
    }
    answer.raw[0] = strength;
    answer.raw_count = 1;
    composition_scales(reading, Scale::vol, answer.values[0]);
    answer.values[1][0] = celsius;
    composition_scales(strength, Scale::vol, answer.values[2]);
    return QueryOutcome::answered;
}

}  // namespace

// Mass percent is the hub: there is no direct step between mole and volume percent, so mass has to
// be computed first in those two cases. The slots are ordered mol, mass, vol, and `on_scale` and
// `answer_convert` index them by the value of the Scale enumerator, so the two orders must agree.
void composition_scales(double percent, Scale scale, double (&values)[3]) {
    double& mol = values[0];
    double& mass = values[1];
    double& vol = values[2];
    // Presetting NaN means that a scale matching no case leaves all three marked as missing
    // instead of uninitialised.
    mol = mass = vol = not_available;
    switch (scale) {
    case Scale::mol:
        mol = percent;
        mass = mole_to_mass_percent(mol);
        vol = mass_to_volume_percent(mass);
        break;
    case Scale::mass:
        mass = percent;
        mol = mass_to_mole_percent(mass);
        vol = mass_to_volume_percent(mass);
        break;
    case Scale::vol:
        vol = percent;
        mass = volume_to_mass_percent(vol);
        mol = mass_to_mole_percent(mass);
        break;
    }
}

// The test from 0 to 100 also covers proof, whose message states the same limits as 0 to 200.
// Proof is tried first so that users see the number in the unit they typed.
bool composition_in_range(const ValueRead& read, const char* what, Explanation& why) {
    if (within(read.value, 0.0, 100.0)) return true;
    if (const double proof = typed_proof(read); !std::isnan(proof))
        return explain(why, "%s %s proof is outside 0 to 200", what, short_number(proof, 6).text),
               false;
    explain(why, "%s %s %s is outside 0 to 100", what, short_number(read.value, 6).text,
            scale_unit(read.scale));
    return false;
}

// Computes all three scales and returns one. The result can be NaN when the conversion has no
// value there, even for a composition that passed the range check.
double on_scale(const ValueRead& read, Scale scale) {
    double values[3] = {};
    composition_scales(read.value, read.scale, values);
    return values[static_cast<int>(scale)];
}

// Replaces any earlier text, and cuts a message that is too long for the buffer, still ending it
// with a null character. `format` is a printf format: literal percent signs must be doubled and
// the arguments must match their conversions, since nothing here checks them. No argument may
// point into `why.text`, which is being overwritten.
void explain(Explanation& why, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(why.text, sizeof why.text, format, arguments);
    va_end(arguments);
}

// Expands to two initialisers, the array and its length. It needs a real array whose size is
// visible here; given a pointer, the division would yield a wrong count.
#define FIELDS(array) array, static_cast<int>(sizeof array / sizeof array[0])

// Each row holds the name, the operand count, the operand kinds and names, the fields and the
// answering function. Operand k of a row arrives as `values.value[k]`, so the kinds must stand in
// the order the function reads them. One-operand commands fill the second place with a filler that
// the helpers below do not reach, as they stop at `arity`.
const CommandDef commands[] = {
    {"equilibrium", 2, {Quantity::temperature, Quantity::pressure}, {"temperature", "pressure"},
     FIELDS(equilibrium_fields), answer_equilibrium},
    {"bubble", 2, {Quantity::composition, Quantity::pressure}, {"liquid", "pressure"},
     FIELDS(bubble_fields), answer_bubble},
    {"dew", 2, {Quantity::composition, Quantity::pressure}, {"vapour", "pressure"},
     FIELDS(dew_fields), answer_dew},
    {"boiling", 1, {Quantity::pressure, Quantity::pressure}, {"pressure", ""},
     FIELDS(boiling_fields), answer_boiling},
    {"azeotrope", 1, {Quantity::pressure, Quantity::pressure}, {"pressure", ""},
     FIELDS(azeotrope_fields), answer_azeotrope},
    {"convert", 1, {Quantity::composition, Quantity::composition}, {"composition", ""},
     FIELDS(convert_fields), answer_convert},
    {"alcoholometer", 2, {Quantity::strength, Quantity::temperature}, {"reading", "temperature"},
     FIELDS(alcoholometer_fields), answer_alcoholometer},
    {"dilute", 3, {Quantity::strength, Quantity::strength, Quantity::volume},
     {"strength", "target", "volume"}, FIELDS(dilute_fields), answer_dilute},
};
const std::size_t command_count = sizeof commands / sizeof commands[0];

// An operand may be left out only if it and all those after it are pressures or volumes. For
// `equilibrium` position 1, the pressure, is optional and position 0, the temperature, is not; for
// `dilute` only the volume at position 2 is.
bool operand_optional(const CommandDef& command, int position) {
    // Only the last values: those before them are read by position.
    for (int k = position; k < command.arity; ++k)
        if (command.quantity[k] != Quantity::pressure && command.quantity[k] != Quantity::volume)
            return false;
    // A position past the last operand skips the loop and must give false here.
    return position < command.arity;
}

// Walks back from the end while the last operand is optional: `equilibrium` goes from 2 to 1,
// `dilute` from 3 to 2, `boiling` from 1 to 0, and `convert` stays at 1.
int required_operands(const CommandDef& command) {
    int required = command.arity;
    while (required > 0 && operand_optional(command, required - 1)) --required;
    return required;
}

// Gives the position of the first pressure, such as 1 for `bubble` and 0 for `azeotrope`. The
// result is -1 for `convert`, `alcoholometer` and `dilute`, so callers must test it before using
// it as an index.
int pressure_operand(const CommandDef& command) {
    for (int k = 0; k < command.arity; ++k)
        if (command.quantity[k] == Quantity::pressure) return k;
    return -1;
}

// The match is exact and case-sensitive, with no abbreviations, and `name` must not be null. The
// pointer leads into the static table, so it stays valid and must not be freed; an unknown name
// gives null.
const CommandDef* find_command(const char* name) {
    for (const CommandDef& command : commands)
        if (std::strcmp(command.name, name) == 0) return &command;
    return nullptr;
}
