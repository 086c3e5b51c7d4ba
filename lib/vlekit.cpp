// The C interface of libvlekit over the calculations the programs are made
// of: each function applies the program's range checks, calls the same code
// and widens its results the same way, so that its numbers are those the
// program prints before writing them with six decimals.
#include "vlekit.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "alcoholometry.hpp"
#include "column.hpp"
#include "equilibrium_curve.hpp"
#include "phase_data.hpp"
#include "phase_enthalpies.hpp"
#include "azeotrope_table.hpp"
#include "boiling_point_table.hpp"
#include "composition.hpp"
#include "edition_grids.hpp"
#include "equilibrium_lookup.hpp"
#include "nearest_single.hpp"
#include "phase_data.hpp"
#include "phase_points.hpp"
#include "reference_phase_data.hpp"
#include "mixture_amount.hpp"
#include "short_number.hpp"
#include "still_refusal.hpp"
#include "still_run.hpp"
#include "vle_model.hpp"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// One answer: a status and up to two results, both NaN without an answer.
struct Answer {
    vlekit_status status;
    double first;
    double second;
};

constexpr Answer no_answer{VLEKIT_NO_ANSWER, nan, nan};
constexpr Answer out_of_range{VLEKIT_OUT_OF_RANGE, nan, nan};

Answer answered(double first, double second = nan) { return {VLEKIT_ANSWERED, first, second}; }

// The calculations that answer NaN where there is no answer.
Answer answer_unless_nan(double first, double second) {
    if (std::isnan(first) || std::isnan(second)) return no_answer;
    return answered(first, second);
}

Answer answer_unless_nan(double only) {
    if (std::isnan(only)) return no_answer;
    return answered(only);
}

// Inclusive, as the programs' gates; a NaN lies in no range.
bool in_range(double value, double low, double high) { return low <= value && value <= high; }

// The programs read a temperature and a pressure as doubles and hand them to
// the equilibrium as the nearest singles.
struct SingleQuery {
    float temperature;
    float pressure;
};

SingleQuery as_singles(double temperature, double pressure) {
    return {nearest_single(temperature), nearest_single(pressure)};
}

Answer model_equilibrium(double temperature, double pressure) {
    const SingleQuery q = as_singles(temperature, pressure);
    if (std::isnan(q.temperature) || !in_range(q.pressure, p_min_kpa, p_max_kpa))
        return out_of_range;
    const EquilibriumPercent answer = vle_equilibrium_percent(q.temperature, q.pressure);
    if (!answer.answered) return no_answer;
    return answered(answer.liquid, answer.vapour);
}

// vletab's answer: the liquid when there is one, and the vapour where the
// grid has vapour data (a negative vapour otherwise, printed by no edition).
template <typename Grid>
Answer grid_equilibrium(const Grid& grid, double temperature, double pressure) {
    const SingleQuery q = as_singles(temperature, pressure);
    if (std::isnan(q.temperature) ||
        !in_range(q.pressure, lookup_pressure_min, lookup_pressure_max))
        return out_of_range;
    const EquilibriumResult result = lookup_equilibrium(grid, q.temperature, q.pressure);
    if (!(result.liquid >= 0.0f)) return no_answer;
    const double vapour = result.vapour >= 0.0f ? static_cast<double>(result.vapour) : nan;
    return answered(static_cast<double>(result.liquid), vapour);
}

// The grid's equilibrium as a function object, so that an array call picks
// the grid once and the loop inlines the lookup.
template <typename Grid>
struct GridQuestion {
    const Grid& grid;
    Answer operator()(double temperature, double pressure) const {
        return grid_equilibrium(grid, temperature, pressure);
    }
};

// The data set named, the default (the first: the reference model) where no
// name is given; null for a name no data set has.
const PhaseData* phase_data_named(const char* name) {
    return name == nullptr ? phase_data_sets[0] : find_phase_data(name);
}

// bubblepoint's and dewpoint's answer: a composition (mole percent) and a
// pressure in their ranges, both results where the grid has them.
bool phase_point_in_range(double composition, double pressure) {
    return in_range(composition, composition_percent_low, composition_percent_high) &&
           in_range(pressure, phase_point_pressure_low, phase_point_pressure_high);
}

Answer bubble(double liquid, double pressure) {
    if (!phase_point_in_range(liquid, pressure)) return out_of_range;
    const BubblePoint point = bubble_point(liquid, pressure);
    return answer_unless_nan(point.temperature, point.vapour);
}

Answer dew(double vapour, double pressure) {
    if (!phase_point_in_range(vapour, pressure)) return out_of_range;
    const DewPoint point = dew_point(vapour, pressure);
    return answer_unless_nan(point.temperature, point.liquid);
}

// A pressure-step table's row at a pressure within [low, high], both
// columns widened as boiltab and azeotab print them.
struct TableRow {
    bool in_range;
    double col0;
    double col1;
};

TableRow table_row(const PressureStepTable& table, double pressure, double low, double high) {
    if (!in_range(pressure, low, high)) return {false, nan, nan};
    const PressureRow row = value_at_pressure(table, pressure);
    return {true, static_cast<double>(row.col0), static_cast<double>(row.col1)};
}

Answer boiling(double pressure) {
    const TableRow row = table_row(boiling_point_table, pressure, boiling_point_pressure_low,
                                   boiling_point_pressure_high);
    if (!row.in_range) return out_of_range;
    return answered(row.col1, row.col0);  // water, ethanol
}

Answer azeotrope(double pressure) {
    const TableRow row = table_row(azeotrope_table, pressure, azeotrope_pressure_low,
                                   azeotrope_pressure_high);
    if (!row.in_range) return out_of_range;
    return answered(row.col0, row.col1);  // temperature, ethanol
}

Answer mol_to_mass(double mole_percent) {
    if (!in_range(mole_percent, composition_percent_low, composition_percent_high))
        return out_of_range;
    return answered(mole_to_mass_percent(mole_percent));
}

Answer mass_to_mol(double mass_percent) {
    if (!in_range(mass_percent, composition_percent_low, composition_percent_high))
        return out_of_range;
    return answered(mass_to_mole_percent(mass_percent));
}

// The alcoholometry programs take percentages (mass percent, % vol) from 0
// to 100, and an alcoholometer's temperature within its range.
bool percent_in_range(double percent) {
    return in_range(percent, composition_percent_low, composition_percent_high);
}

Answer mass_to_vol(double mass_percent) {
    if (!percent_in_range(mass_percent)) return out_of_range;
    return answer_unless_nan(mass_to_volume_percent(mass_percent));
}

Answer vol_to_mass(double volume_percent) {
    if (!percent_in_range(volume_percent)) return out_of_range;
    return answer_unless_nan(volume_to_mass_percent(volume_percent));
}

Answer alcoholometer(double reading, double temperature) {
    if (!percent_in_range(reading) ||
        !in_range(temperature, alcoholometer_celsius_low, alcoholometer_celsius_high))
        return out_of_range;
    return answer_unless_nan(alcoholometer_strength(reading, temperature));
}

Answer dilution(double strength, double target) {
    if (!percent_in_range(strength) || !percent_in_range(target)) return out_of_range;
    const Dilution result = dilute(strength, target);
    return answer_unless_nan(result.water, result.volume);
}

void store_count(size_t* count, size_t value) {
    if (count != nullptr) *count = value;
}

void store(double* result, double value) {
    if (result != nullptr) *result = value;
}

vlekit_status give(const Answer& answer, double* first, double* second = nullptr) {
    store(first, answer.first);
    store(second, answer.second);
    return answer.status;
}

// The array forms: one answer per input (or pair of inputs), each result and
// status stored where wanted; the count of answered inputs returned.
void store_each(size_t i, const Answer& answer, double* first, double* second, int* status) {
    if (first != nullptr) first[i] = answer.first;
    if (second != nullptr) second[i] = answer.second;
    if (status != nullptr) status[i] = answer.status;
}

template <typename Question>
size_t answer_each(Question question, size_t n, const double* a, double* first, double* second,
                   int* status) {
    if (a == nullptr) return 0;
    size_t count = 0;
    for (size_t i = 0; i < n; ++i) {
        const Answer answer = question(a[i]);
        store_each(i, answer, first, second, status);
        count += answer.status == VLEKIT_ANSWERED ? 1 : 0;
    }
    return count;
}

template <typename Question>
size_t answer_each(Question question, size_t n, const double* a, const double* b, double* first,
                   double* second, int* status) {
    if (a == nullptr || b == nullptr) return 0;
    size_t count = 0;
    for (size_t i = 0; i < n; ++i) {
        const Answer answer = question(a[i], b[i]);
        store_each(i, answer, first, second, status);
        count += answer.status == VLEKIT_ANSWERED ? 1 : 0;
    }
    return count;
}

// Answers every data source except an unknown one: out of range.
Answer unknown_data(double, double) { return out_of_range; }

// Calls `use` with the question of `data`, so that each array loop is
// compiled once per source.
template <typename Use>
auto with_equilibrium(int data, Use use) {
    switch (data) {
        case VLEKIT_DATA_FINE:
            return use(GridQuestion<FineGrid>{fine_grid});
        case VLEKIT_DATA_COMPACT:
            return use(GridQuestion<CompactGrid>{compact_grid});
        case VLEKIT_DATA_LIQUID:
            return use(GridQuestion<FineLiquidGrid>{fine_liquid_grid});
        case VLEKIT_DATA_LIQUID_COMPACT:
            return use(GridQuestion<CompactLiquidGrid>{compact_liquid_grid});
        case VLEKIT_DATA_MODEL:
            return use(model_equilibrium);
    }
    return use(unknown_data);
}


// Why there is no answer, into the caller's room for it (none when null or
// empty); `status` returned.
[[gnu::format(printf, 4, 5)]] vlekit_status refuse(vlekit_status status, char* reason,
                                                   size_t reason_size, const char* format, ...) {
    if (reason == nullptr || reason_size == 0) return status;
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(reason, reason_size, format, arguments);
    va_end(arguments);
    return status;
}

// The rows and jars of a run into the caller's arrays, as vlekit_still says
// (and vlekit_still_power, with the heat: its longer rows and jars, and the
// totals).
vlekit_status still_lines(const StillRun& run, double step, double jar, double* rows,
                          size_t row_capacity, size_t* row_count, double* jars, size_t jar_capacity,
                          size_t* jar_count, double* totals, char* reason, size_t reason_size) {
    const bool heated = run.setup.heat.asked;
    const int row_size = heated ? VLEKIT_STILL_POWER_ROW_SIZE : VLEKIT_STILL_ROW_SIZE;
    const int jar_size = heated ? VLEKIT_STILL_POWER_JAR_SIZE : VLEKIT_STILL_JAR_SIZE;
    vlekit_status status = VLEKIT_OUT_OF_RANGE;
    switch (run.status) {
    case StillStatus::ran: break;
    case StillStatus::beyond_azeotrope:
    case StillStatus::unresolved:
    case StillStatus::limit_passed:
    case StillStatus::limit_never_met:
    case StillStatus::run_too_short: status = VLEKIT_NO_ANSWER; [[fallthrough]];
    default:
        if (reason != nullptr && reason_size > 0) still_refusal(run, nullptr, reason, reason_size);
        return status;
    }
    const double collected = run.end_litres;
    const double row_step = step > 0.0 ? step : collected / 20.0;
    if (collected / row_step > still_max_lines)
        return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size,
                      "a row every %s L of the run's %s L would make more than %d rows",
                      short_number(row_step, 6).text, short_number(collected, 3).text,
                      VLEKIT_STILL_MAX_LINES);
    if (jar > 0.0 && collected / jar > still_max_lines)
        return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size,
                      "jars of %s L would cut the run's %s L into more than %d jars",
                      short_number(jar, 6).text, short_number(collected, 3).text,
                      VLEKIT_STILL_MAX_LINES);
    const long count = still_row_count(run, row_step);
    for (long i = 0; i < count && static_cast<size_t>(i) < row_capacity && rows != nullptr; ++i) {
        const StillRow r = still_row(run, row_step, i);
        const double values[VLEKIT_STILL_POWER_ROW_SIZE] = {
            r.collected_litres,         r.collected_kilograms,       r.collected_mol,
            r.collected_volume_percent, r.distillate_volume_percent, r.distillate_mole_percent,
            r.pot_litres,               r.pot_volume_percent,        r.pot_mole_percent,
            r.pot_temperature,          r.head_temperature,          r.ethanol_recovered_percent,
            r.time_minutes,             r.distillate_litres_per_hour, r.condenser_kw,
            r.reflux_condenser_kw,      r.coolant_litres_per_minute};
        for (int k = 0; k < row_size; ++k) rows[i * row_size + k] = values[k];
    }
    store_count(row_count, static_cast<size_t>(count));
    if (jar > 0.0) {
        const size_t room = jars == nullptr ? 0 : jar_capacity;
        auto* cut = static_cast<StillJar*>(std::malloc(sizeof(StillJar) * (room > 0 ? room : 1)));
        if (cut == nullptr)
            return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size, "no memory for the jars");
        const long total = still_jars(run, jar, cut, static_cast<long>(room));
        for (size_t i = 0; i < room && i < static_cast<size_t>(total); ++i) {
            const double values[VLEKIT_STILL_POWER_JAR_SIZE] = {
                cut[i].litres, cut[i].volume_percent, cut[i].ethanol_litres, cut[i].minutes,
                cut[i].time_minutes};
            for (int k = 0; k < jar_size; ++k) jars[i * jar_size + k] = values[k];
        }
        std::free(cut);
        store_count(jar_count, static_cast<size_t>(total));
    }
    if (heated && totals != nullptr) {
        const StillHeatTotals whole = still_heat_totals(run);
        totals[0] = whole.heat_up_minutes;
        totals[1] = whole.run_minutes;
        totals[2] = whole.energy_kwh;
        totals[3] = whole.coolant_litres;
    }
    return VLEKIT_ANSWERED;
}

// A still run as vlekit_still_efficiency and vlekit_still_power answer it,
// `totals` written only with the heat.
vlekit_status still_answer(const StillSetup& setup, double charge,
                           int charge_basis, double strength, int strength_scale, int until,
                           double until_value, double step, double jar, double* rows,
                           size_t row_capacity, size_t* row_count, double* jars,
                           size_t jar_capacity, size_t* jar_count, double* totals, char* reason,
                           size_t reason_size) {
    store_count(row_count, 0);
    store_count(jar_count, 0);
    refuse(VLEKIT_ANSWERED, reason, reason_size, "%s", "");
    const PhaseData* phase_data = setup.data;
    if (phase_data == nullptr)
        return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size,
                      "no phase data set of that name (vlekit_phase_data_name names them)");
    const int last_until = setup.heat.asked ? VLEKIT_UNTIL_TIME : 4;
    if (!(0 <= until && until <= last_until))
        return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size,
                      "until %d is no vlekit_still_until (0 to %d)", until, last_until);
    if (!(0 <= charge_basis && charge_basis <= 2))
        return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size,
                      "charge_basis %d is no vlekit_basis (0 to 2)", charge_basis);
    if (!(step >= 0.0))
        return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size,
                      "a step of %s L: 0 (a twentieth of the run) or more",
                      short_number(step, 6).text);
    if (!(jar >= 0.0))
        return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size,
                      "jars of %s L: 0 (no jars) or more", short_number(jar, 6).text);
    if (!percent_in_range(strength))
        return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size,
                      "strength %s is outside 0 to 100", short_number(strength, 6).text);
    double mole_percent = strength;
    if (strength_scale == VLEKIT_MASS_PERCENT) mole_percent = mass_to_mole_percent(strength);
    else if (strength_scale == VLEKIT_VOL_PERCENT) mole_percent = mole_percent_of_volume_percent(strength);
    else if (strength_scale != VLEKIT_MOL_PERCENT)
        return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size,
                      "strength_scale %d is no vlekit_scale (0 to 2)", strength_scale);
    double mol = charge;
    if (charge_basis == VLEKIT_LITRES) mol = mixture_mol_of_litres(charge, mole_percent);
    else if (charge_basis == VLEKIT_KILOGRAMS) mol = mixture_mol_of_kilograms(charge, mole_percent);
    const StillLimit limits[6] = {StillLimit::pot_strength, StillLimit::distillate_strength,
                                  StillLimit::collected_volume, StillLimit::pot_temperature,
                                  StillLimit::head_temperature, StillLimit::run_time};
    StillRun run = still_run(setup, {mol, mole_percent}, {limits[until], until_value});
    const vlekit_status status = still_lines(run, step, jar, rows, row_capacity, row_count, jars,
                                             jar_capacity, jar_count, totals, reason, reason_size);
    still_release(run);
    return status;
}

}  // namespace

extern "C" {

const char* vlekit_version(void) { return VLEKIT_LIBRARY_VERSION; }

vlekit_status vlekit_equilibrium(int data, double temperature, double pressure,
                                 double* liquid, double* vapour) {
    const Answer answer = with_equilibrium(
        data, [&](auto question) { return question(temperature, pressure); });
    return give(answer, liquid, vapour);
}

size_t vlekit_equilibrium_array(int data, size_t n, const double* temperature,
                                const double* pressure, double* liquid, double* vapour,
                                int* status) {
    return with_equilibrium(data, [&](auto question) {
        return answer_each(question, n, temperature, pressure, liquid, vapour, status);
    });
}

vlekit_status vlekit_bubble(double liquid, double pressure, double* temperature, double* vapour) {
    return give(bubble(liquid, pressure), temperature, vapour);
}

size_t vlekit_bubble_array(size_t n, const double* liquid, const double* pressure,
                           double* temperature, double* vapour, int* status) {
    return answer_each(bubble, n, liquid, pressure, temperature, vapour, status);
}

vlekit_status vlekit_dew(double vapour, double pressure, double* temperature, double* liquid) {
    return give(dew(vapour, pressure), temperature, liquid);
}

size_t vlekit_dew_array(size_t n, const double* vapour, const double* pressure,
                        double* temperature, double* liquid, int* status) {
    return answer_each(dew, n, vapour, pressure, temperature, liquid, status);
}

vlekit_status vlekit_boiling(double pressure, double* water, double* ethanol) {
    return give(boiling(pressure), water, ethanol);
}

size_t vlekit_boiling_array(size_t n, const double* pressure, double* water, double* ethanol,
                            int* status) {
    return answer_each(boiling, n, pressure, water, ethanol, status);
}

vlekit_status vlekit_azeotrope(double pressure, double* temperature, double* ethanol) {
    return give(azeotrope(pressure), temperature, ethanol);
}

size_t vlekit_azeotrope_array(size_t n, const double* pressure, double* temperature,
                              double* ethanol, int* status) {
    return answer_each(azeotrope, n, pressure, temperature, ethanol, status);
}

// The four conversions of one percentage into another, each a single call
// and an array form: vlekit_<name>(input, &result) and
// vlekit_<name>_array(n, inputs, results, statuses).
#define VLEKIT_CONVERSION(name, input, result)                                           \
    vlekit_status vlekit_##name(double input, double* result) {                          \
        return give(name(input), result);                                                \
    }                                                                                    \
    size_t vlekit_##name##_array(size_t n, const double* input, double* result,          \
                                 int* status) {                                          \
        return answer_each(name, n, input, result, nullptr, status);                     \
    }

VLEKIT_CONVERSION(mol_to_mass, mole_percent, mass_percent)
VLEKIT_CONVERSION(mass_to_mol, mass_percent, mole_percent)
VLEKIT_CONVERSION(mass_to_vol, mass_percent, volume_percent)
VLEKIT_CONVERSION(vol_to_mass, volume_percent, mass_percent)

#undef VLEKIT_CONVERSION

vlekit_status vlekit_alcoholometer(double reading, double temperature, double* strength) {
    return give(alcoholometer(reading, temperature), strength);
}

size_t vlekit_alcoholometer_array(size_t n, const double* reading, const double* temperature,
                                  double* strength, int* status) {
    return answer_each(alcoholometer, n, reading, temperature, strength, nullptr, status);
}

vlekit_status vlekit_dilute(double strength, double target, double* water, double* volume) {
    return give(dilution(strength, target), water, volume);
}

size_t vlekit_dilute_array(size_t n, const double* strength, const double* target, double* water,
                           double* volume, int* status) {
    return answer_each(dilution, n, strength, target, water, volume, status);
}

// ---- The still run ------------------------------------------------------

static_assert(VLEKIT_STILL_MAX_LINES == still_max_lines);

vlekit_status vlekit_still(const char* data, double pressure, int stages, double reflux,
                           double charge, int charge_basis, double strength, int strength_scale,
                           int until, double until_value, double step, double jar, double* rows,
                           size_t row_capacity, size_t* row_count, double* jars, size_t jar_capacity,
                           size_t* jar_count) {
    return vlekit_still_explained(data, pressure, stages, reflux, charge, charge_basis, strength,
                                  strength_scale, until, until_value, step, jar, rows,
                                  row_capacity, row_count, jars, jar_capacity, jar_count, nullptr,
                                  0);
}

vlekit_status vlekit_still_explained(const char* data, double pressure, int stages, double reflux,
                                     double charge, int charge_basis, double strength,
                                     int strength_scale, int until, double until_value,
                                     double step, double jar, double* rows, size_t row_capacity,
                                     size_t* row_count, double* jars, size_t jar_capacity,
                                     size_t* jar_count, char* reason, size_t reason_size) {
    return vlekit_still_efficiency(data, pressure, stages, reflux, 1.0, charge, charge_basis,
                                   strength, strength_scale, until, until_value, step, jar, rows,
                                   row_capacity, row_count, jars, jar_capacity, jar_count, reason,
                                   reason_size);
}

vlekit_status vlekit_still_efficiency(const char* data, double pressure, int stages, double reflux,
                                      double efficiency, double charge, int charge_basis,
                                      double strength, int strength_scale, int until,
                                      double until_value, double step, double jar, double* rows,
                                      size_t row_capacity, size_t* row_count, double* jars,
                                      size_t jar_capacity, size_t* jar_count, char* reason,
                                      size_t reason_size) {
    return still_answer({phase_data_named(data), pressure, stages, reflux, efficiency},
                        charge, charge_basis, strength, strength_scale, until, until_value, step,
                        jar, rows, row_capacity, row_count, jars, jar_capacity, jar_count,
                        nullptr, reason, reason_size);
}

vlekit_status vlekit_still_power(const char* data, double pressure, int stages, double reflux,
                                 double efficiency, double power, double heat_loss,
                                 double charge_temperature, double distillate_temperature,
                                 double coolant_rise, double charge, int charge_basis,
                                 double strength, int strength_scale, int until,
                                 double until_value, double step, double jar, double* rows,
                                 size_t row_capacity, size_t* row_count, double* jars,
                                 size_t jar_capacity, size_t* jar_count, double* totals,
                                 char* reason, size_t reason_size) {
    StillSetup setup{phase_data_named(data), pressure, stages, reflux, efficiency};
    setup.heat = {true, power, heat_loss, charge_temperature, distillate_temperature, coolant_rise};
    if (totals != nullptr)
        for (int i = 0; i < VLEKIT_STILL_TOTALS_SIZE; ++i) totals[i] = 0.0;
    return still_answer(setup, charge, charge_basis, strength, strength_scale, until,
                        until_value, step, jar, rows, row_capacity, row_count, jars, jar_capacity,
                        jar_count, totals, reason, reason_size);
}

}  // extern "C"

// ---- Phase data sets by name ------------------------------------------------

namespace {


bool phase_pressure(const PhaseData& data, double pressure) {
    return in_range(pressure, data.pressure_low, data.pressure_high);
}

Answer phase_bubble(const PhaseData* data, double liquid, double pressure) {
    if (data == nullptr || !phase_pressure(*data, pressure) ||
        !in_range(liquid, composition_percent_low, composition_percent_high))
        return out_of_range;
    const BubblePoint point = data->bubble(liquid, pressure);
    return answer_unless_nan(point.temperature, point.vapour);
}

Answer phase_dew(const PhaseData* data, double vapour, double pressure) {
    if (data == nullptr || !phase_pressure(*data, pressure) ||
        !in_range(vapour, composition_percent_low, composition_percent_high))
        return out_of_range;
    const DewPoint point = data->dew(vapour, pressure);
    return answer_unless_nan(point.temperature, point.liquid);
}

Answer phase_boiling(const PhaseData* data, double pressure) {
    if (data == nullptr || !phase_pressure(*data, pressure)) return out_of_range;
    const BoilingPoints points = data->boiling(pressure);
    return answer_unless_nan(points.water, points.ethanol);
}

Answer phase_azeotrope(const PhaseData* data, double pressure) {
    if (data == nullptr || !phase_pressure(*data, pressure)) return out_of_range;
    const AzeotropePoint point = data->azeotrope(pressure);
    return answer_unless_nan(point.temperature, point.ethanol);
}

// At a temperature: a pressure where the data set has one within its range,
// no answer otherwise (a pressure beyond its range, or no azeotrope).
Answer phase_bubble_pressure(const PhaseData* data, double liquid, double temperature) {
    if (data == nullptr || !in_range(liquid, composition_percent_low, composition_percent_high) ||
        !std::isfinite(temperature))
        return out_of_range;
    const BubblePressure at = data->bubble_pressure(liquid, temperature);
    return answer_unless_nan(at.pressure, at.vapour);
}

Answer phase_dew_pressure(const PhaseData* data, double vapour, double temperature) {
    if (data == nullptr || !in_range(vapour, composition_percent_low, composition_percent_high) ||
        !std::isfinite(temperature))
        return out_of_range;
    const DewPressure at = data->dew_pressure(vapour, temperature);
    return answer_unless_nan(at.pressure, at.liquid);
}

Answer phase_boiling_pressures(const PhaseData* data, double temperature) {
    if (data == nullptr || !std::isfinite(temperature)) return out_of_range;
    const BoilingPressures at = data->boiling_pressures(temperature);
    return answer_unless_nan(at.water, at.ethanol);
}

Answer phase_azeotrope_pressure(const PhaseData* data, double temperature) {
    if (data == nullptr || !std::isfinite(temperature)) return out_of_range;
    const AzeotropePressure at = data->azeotrope_pressure(temperature);
    return answer_unless_nan(at.pressure, at.ethanol);
}

Answer activity_coefficients(double liquid, double temperature) {
    if (!in_range(liquid, composition_percent_low, composition_percent_high) ||
        !in_range(temperature, reference_temperature_low, reference_temperature_high))
        return out_of_range;
    const ActivityCoefficients gamma = reference_activity_coefficients(liquid, temperature);
    return answer_unless_nan(gamma.ethanol, gamma.water);
}

Answer excess_enthalpy(double liquid, double temperature) {
    if (!in_range(liquid, composition_percent_low, composition_percent_high) ||
        !in_range(temperature, reference_temperature_low, reference_temperature_high))
        return out_of_range;
    return answer_unless_nan(reference_excess_enthalpy(liquid, temperature));
}

// The enthalpy model's point enthalpies: kJ/mol and kJ/kg from the pure
// liquids at 0 °C, a liquid with the data set's excess enthalpy.
bool enthalpy_state_in_range(const PhaseData* data, double percent, double temperature) {
    return data != nullptr && in_range(percent, composition_percent_low, composition_percent_high) &&
           in_range(temperature, enthalpy_temperature_low, enthalpy_temperature_high);
}

Answer molar_and_specific(double molar, double percent) {
    return answer_unless_nan(molar / 1000.0, specific_enthalpy(molar, percent));
}

Answer phase_liquid_enthalpy(const PhaseData* data, double liquid, double temperature) {
    if (!enthalpy_state_in_range(data, liquid, temperature)) return out_of_range;
    return molar_and_specific(liquid_enthalpy_of(*data, liquid, temperature), liquid);
}

Answer phase_vapour_enthalpy(const PhaseData* data, double vapour, double temperature) {
    if (!enthalpy_state_in_range(data, vapour, temperature)) return out_of_range;
    return molar_and_specific(vapour_enthalpy_of(vapour, temperature), vapour);
}

// Both liquids: the water-rich one, then the other (NaN where one boils).
struct TwoLiquids {
    Answer water_side;
    Answer ethanol_side;
};

TwoLiquids phase_equilibrium(const PhaseData* data, double temperature, double pressure) {
    if (data == nullptr || !phase_pressure(*data, pressure) || std::isnan(temperature))
        return {out_of_range, out_of_range};
    const BoilingLiquids boiling = data->equilibrium(temperature, pressure);
    if (boiling.count == 0) return {no_answer, no_answer};
    const Answer first = answered(boiling.liquids[0].liquid, boiling.liquids[0].vapour);
    if (boiling.count == 1) return {first, {VLEKIT_ANSWERED, nan, nan}};
    return {first, answered(boiling.liquids[1].liquid, boiling.liquids[1].vapour)};
}

}  // namespace

// ---- Distillation columns ---------------------------------------------------

namespace {

// The column's own answer, one per thread (it holds the longest profile).
thread_local ColumnAnswer column_scratch;

vlekit_status column_status(ColumnStatus status) {
    switch (status) {
    case ColumnStatus::ok: return VLEKIT_ANSWERED;
    case ColumnStatus::past_azeotrope:
    case ColumnStatus::reflux_at_or_below_minimum:
    case ColumnStatus::no_boil_up:
    case ColumnStatus::too_many_stages:
    case ColumnStatus::no_enthalpies:
    case ColumnStatus::rating_unmet:
    case ColumnStatus::pure_bottoms: return VLEKIT_NO_ANSWER;
    default: return VLEKIT_OUT_OF_RANGE;
    }
}

int column_refusal(ColumnStatus status) {
    switch (status) {
    case ColumnStatus::ok: return VLEKIT_COLUMN_OK;
    case ColumnStatus::pressure_out_of_range: return VLEKIT_COLUMN_PRESSURE_OUT_OF_RANGE;
    case ColumnStatus::composition_out_of_range: return VLEKIT_COLUMN_COMPOSITION_OUT_OF_RANGE;
    case ColumnStatus::not_ordered: return VLEKIT_COLUMN_NOT_ORDERED;
    case ColumnStatus::past_azeotrope: return VLEKIT_COLUMN_PAST_AZEOTROPE;
    case ColumnStatus::bad_efficiency: return VLEKIT_COLUMN_BAD_EFFICIENCY;
    case ColumnStatus::bad_reflux: return VLEKIT_COLUMN_BAD_REFLUX;
    case ColumnStatus::reflux_at_or_below_minimum: return VLEKIT_COLUMN_REFLUX_AT_OR_BELOW_MINIMUM;
    case ColumnStatus::no_boil_up: return VLEKIT_COLUMN_NO_BOIL_UP;
    case ColumnStatus::too_many_stages: return VLEKIT_COLUMN_TOO_MANY_STAGES;
    case ColumnStatus::bad_rating: return VLEKIT_COLUMN_BAD_RATING;
    case ColumnStatus::rating_unmet: return VLEKIT_COLUMN_RATING_UNMET;
    case ColumnStatus::bad_q: return VLEKIT_COLUMN_BAD_Q;
    case ColumnStatus::pure_bottoms: return VLEKIT_COLUMN_PURE_BOTTOMS;
    case ColumnStatus::no_enthalpies: return VLEKIT_COLUMN_NO_ENTHALPIES;
    }
    return VLEKIT_COLUMN_BAD_RATING;
}


// The answer and profile copied out; the status returned.
vlekit_status give_column(const ColumnAnswer& column, vlekit_column_answer* answer, size_t capacity,
                          double* temperature, double* liquid, double* vapour) {
    if (answer != nullptr) {
        *answer = {column_refusal(column.status), column.pressure, column.feed, column.q,
                   column.distillate, column.bottoms, column.distillate_per_feed,
                   column.minimum_reflux, column.pinch == Pinch::tangent ? VLEKIT_PINCH_TANGENT
                                                                         : VLEKIT_PINCH_FEED,
                   column.pinch_section == ColumnSection::stripping ? VLEKIT_SECTION_STRIPPING
                                                                    : VLEKIT_SECTION_RECTIFYING,
                   column.pinch_liquid, column.minimum_stages,
                   column.stepped ? column.reflux : nan, column.stepped ? column.efficiency : nan,
                   column.stepped ? column.stages : nan, column.stages_whole, column.feed_stage,
                   column.stage_count, column.azeotrope};
    }
    const size_t count = column.status == ColumnStatus::ok ? static_cast<size_t>(column.stage_count) : 0;
    for (size_t i = 0; i < count && i < capacity; ++i) {
        if (temperature != nullptr) temperature[i] = column.profile[i].temperature;
        if (liquid != nullptr) liquid[i] = column.profile[i].liquid;
        if (vapour != nullptr) vapour[i] = column.profile[i].vapour;
    }
    return column_status(column.status);
}

vlekit_status refused_column(int refusal, vlekit_column_answer* answer) {
    if (answer != nullptr) {
        *answer = {refusal, nan, nan, nan, nan, nan, nan, nan, 0, 0, nan, nan,
                   nan, nan, nan, 0, 0, 0, nan};
    }
    return VLEKIT_OUT_OF_RANGE;
}

vlekit_status unknown_data(vlekit_column_answer* answer) {
    return refused_column(VLEKIT_COLUMN_UNKNOWN_DATA, answer);
}

// ---- A column's flows and duties ----

// What a column with its duties is asked besides its own values: the feed's
// condition by q or by temperature, the method, the feed's rate.
struct DutyQuestion {
    const PhaseData* data;
    double pressure;
    double feed;
    double q;
    double feed_temperature;
    int method;
    double feed_rate;
    int feed_rate_basis;
};

// The refusal of a question's own values (0 for none), q found from the
// feed's temperature where asked so, and the feed's rate in mol/s.
int check_duty_question(const DutyQuestion& question, const EquilibriumCurve& curve, double& q,
                        double& rate) {
    if (question.data == nullptr) return VLEKIT_COLUMN_UNKNOWN_DATA;
    if (!(question.method == VLEKIT_METHOD_MCCABE_THIELE || question.method == VLEKIT_METHOD_ENTHALPY))
        return VLEKIT_COLUMN_BAD_RATING;
    const bool by_temperature = !std::isnan(question.feed_temperature);
    if (by_temperature == !std::isnan(question.q)) return VLEKIT_COLUMN_BAD_Q;
    q = question.q;
    if (by_temperature) {
        if (!in_range(question.feed, 0.0, 100.0) ||
            !in_range(question.pressure, question.data->pressure_low, question.data->pressure_high))
            return 0;  // the column's own checks refuse these
        q = feed_q_at_temperature(curve, question.feed, question.feed_temperature);
        if (std::isnan(q)) return VLEKIT_COLUMN_BAD_Q;
    }
    const double value = question.feed_rate;
    if (!(value > 0.0 && value < 1e300)) return VLEKIT_COLUMN_BAD_FEED_RATE;
    switch (question.feed_rate_basis) {
    case VLEKIT_LITRES: rate = mixture_mol_of_litres(value, question.feed); break;
    case VLEKIT_KILOGRAMS: rate = mixture_mol_of_kilograms(value, question.feed); break;
    case VLEKIT_MOLES: rate = value; break;
    default: return VLEKIT_COLUMN_BAD_FEED_RATE;
    }
    return 0;
}

// The curve, q and feed rate of a question with its duties, or its refusal.
struct PreparedDuty {
    EquilibriumCurve curve;
    double q;
    double rate;
    int refusal;
};

PreparedDuty prepare_duty(const DutyQuestion& question) {
    PreparedDuty prepared{question.data != nullptr ? equilibrium_curve(*question.data, question.pressure)
                                                   : EquilibriumCurve{},
                          question.q, 0.0, 0};
    prepared.refusal = check_duty_question(question, prepared.curve, prepared.q, prepared.rate);
    return prepared;
}

ColumnMethod method_of(int method) {
    return method == VLEKIT_METHOD_ENTHALPY ? ColumnMethod::enthalpy : ColumnMethod::mccabe_thiele;
}

// The duties copied out, at `rate` mol/s of feed; NaN where there are none.
// The status: the column's, or no answer where it stands without duties.
vlekit_status give_duties(const ColumnAnswer& column, vlekit_status status, double rate,
                          vlekit_column_answer* answer, vlekit_column_duties* duties) {
    const ColumnEnergy& e = column.energy;
    const bool known = status == VLEKIT_ANSWERED && e.answered;
    if (status == VLEKIT_ANSWERED && !known) {
        status = VLEKIT_NO_ANSWER;
        if (answer != nullptr) answer->refusal = VLEKIT_COLUMN_NO_ENTHALPIES;
    }
    if (duties == nullptr) return status;
    const double f = known ? rate : nan;
    const auto per_kg = [&](double joules) {
        return specific_enthalpy(joules / e.distillate, column.distillate);
    };
    *duties = {column.method == ColumnMethod::enthalpy ? VLEKIT_METHOD_ENTHALPY : VLEKIT_METHOD_MCCABE_THIELE,
               known ? column.q : nan, known ? e.reflux : nan, f, e.distillate * f, e.bottoms * f,
               e.reflux_flow * f, e.top_vapour * f, e.boil_up * f, e.condenser * f / 1000.0,
               e.reboiler * f / 1000.0, known ? per_kg(e.condenser) : nan,
               known ? per_kg(e.reboiler) : nan, known ? e.feed_enthalpy / 1000.0 : nan,
               known ? e.distillate_enthalpy / 1000.0 : nan, known ? e.bottoms_enthalpy / 1000.0 : nan};
    return status;
}

vlekit_status refused_duties(int refusal, int method, vlekit_column_answer* answer,
                             vlekit_column_duties* duties) {
    if (duties != nullptr)
        *duties = {method, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan};
    return refused_column(refusal, answer);
}

}  // namespace

extern "C" {

size_t vlekit_phase_data_count(void) { return static_cast<size_t>(phase_data_set_count); }

const char* vlekit_phase_data_name(size_t index) {
    return index < static_cast<size_t>(phase_data_set_count) ? phase_data_sets[index]->name
                                                             : nullptr;
}

vlekit_status vlekit_phase_bubble(const char* data, double liquid, double pressure,
                                  double* temperature, double* vapour) {
    return give(phase_bubble(phase_data_named(data), liquid, pressure), temperature, vapour);
}

size_t vlekit_phase_bubble_array(const char* data, size_t n, const double* liquid,
                                 const double* pressure, double* temperature, double* vapour,
                                 int* status) {
    const PhaseData* set = phase_data_named(data);
    return answer_each([set](double x, double p) { return phase_bubble(set, x, p); }, n, liquid,
                       pressure, temperature, vapour, status);
}

vlekit_status vlekit_phase_dew(const char* data, double vapour, double pressure,
                               double* temperature, double* liquid) {
    return give(phase_dew(phase_data_named(data), vapour, pressure), temperature, liquid);
}

size_t vlekit_phase_dew_array(const char* data, size_t n, const double* vapour,
                              const double* pressure, double* temperature, double* liquid,
                              int* status) {
    const PhaseData* set = phase_data_named(data);
    return answer_each([set](double y, double p) { return phase_dew(set, y, p); }, n, vapour,
                       pressure, temperature, liquid, status);
}

vlekit_status vlekit_phase_equilibrium(const char* data, double temperature, double pressure,
                                       double* liquid, double* vapour, double* ethanol_liquid,
                                       double* ethanol_vapour) {
    const TwoLiquids both = phase_equilibrium(phase_data_named(data), temperature, pressure);
    give(both.ethanol_side, ethanol_liquid, ethanol_vapour);
    return give(both.water_side, liquid, vapour);
}

size_t vlekit_phase_equilibrium_array(const char* data, size_t n, const double* temperature,
                                      const double* pressure, double* liquid, double* vapour,
                                      double* ethanol_liquid, double* ethanol_vapour,
                                      int* status) {
    if (temperature == nullptr || pressure == nullptr) return 0;
    const PhaseData* set = phase_data_named(data);
    size_t count = 0;
    for (size_t i = 0; i < n; ++i) {
        const TwoLiquids both = phase_equilibrium(set, temperature[i], pressure[i]);
        store_each(i, both.water_side, liquid, vapour, status);
        store_each(i, both.ethanol_side, ethanol_liquid, ethanol_vapour, nullptr);
        count += both.water_side.status == VLEKIT_ANSWERED ? 1 : 0;
    }
    return count;
}

vlekit_status vlekit_phase_boiling(const char* data, double pressure, double* water,
                                   double* ethanol) {
    return give(phase_boiling(phase_data_named(data), pressure), water, ethanol);
}

size_t vlekit_phase_boiling_array(const char* data, size_t n, const double* pressure,
                                  double* water, double* ethanol, int* status) {
    const PhaseData* set = phase_data_named(data);
    return answer_each([set](double p) { return phase_boiling(set, p); }, n, pressure, water,
                       ethanol, status);
}

vlekit_status vlekit_phase_bubble_pressure(const char* data, double liquid, double temperature,
                                          double* pressure, double* vapour) {
    return give(phase_bubble_pressure(phase_data_named(data), liquid, temperature), pressure,
                vapour);
}

size_t vlekit_phase_bubble_pressure_array(const char* data, size_t n, const double* liquid,
                                          const double* temperature, double* pressure,
                                          double* vapour, int* status) {
    const PhaseData* set = phase_data_named(data);
    return answer_each([set](double x, double t) { return phase_bubble_pressure(set, x, t); }, n,
                       liquid, temperature, pressure, vapour, status);
}

vlekit_status vlekit_phase_dew_pressure(const char* data, double vapour, double temperature,
                                       double* pressure, double* liquid) {
    return give(phase_dew_pressure(phase_data_named(data), vapour, temperature), pressure, liquid);
}

size_t vlekit_phase_dew_pressure_array(const char* data, size_t n, const double* vapour,
                                       const double* temperature, double* pressure,
                                       double* liquid, int* status) {
    const PhaseData* set = phase_data_named(data);
    return answer_each([set](double y, double t) { return phase_dew_pressure(set, y, t); }, n,
                       vapour, temperature, pressure, liquid, status);
}

vlekit_status vlekit_phase_boiling_pressures(const char* data, double temperature, double* water,
                                            double* ethanol) {
    return give(phase_boiling_pressures(phase_data_named(data), temperature), water, ethanol);
}

size_t vlekit_phase_boiling_pressures_array(const char* data, size_t n, const double* temperature,
                                            double* water, double* ethanol, int* status) {
    const PhaseData* set = phase_data_named(data);
    return answer_each([set](double t) { return phase_boiling_pressures(set, t); }, n,
                       temperature, water, ethanol, status);
}

vlekit_status vlekit_phase_azeotrope_pressure(const char* data, double temperature,
                                             double* pressure, double* ethanol) {
    return give(phase_azeotrope_pressure(phase_data_named(data), temperature), pressure, ethanol);
}

size_t vlekit_phase_azeotrope_pressure_array(const char* data, size_t n, const double* temperature,
                                             double* pressure, double* ethanol, int* status) {
    const PhaseData* set = phase_data_named(data);
    return answer_each([set](double t) { return phase_azeotrope_pressure(set, t); }, n,
                       temperature, pressure, ethanol, status);
}

vlekit_status vlekit_activity_coefficients(double liquid, double temperature, double* ethanol,
                                          double* water) {
    return give(activity_coefficients(liquid, temperature), ethanol, water);
}

size_t vlekit_activity_coefficients_array(size_t n, const double* liquid,
                                          const double* temperature, double* ethanol,
                                          double* water, int* status) {
    return answer_each(activity_coefficients, n, liquid, temperature, ethanol, water, status);
}

vlekit_status vlekit_excess_enthalpy(double liquid, double temperature, double* enthalpy) {
    return give(excess_enthalpy(liquid, temperature), enthalpy);
}

size_t vlekit_excess_enthalpy_array(size_t n, const double* liquid, const double* temperature,
                                    double* enthalpy, int* status) {
    return answer_each(excess_enthalpy, n, liquid, temperature, enthalpy, nullptr, status);
}

vlekit_status vlekit_phase_liquid_enthalpy(const char* data, double liquid, double temperature,
                                          double* kj_per_mol, double* kj_per_kg) {
    return give(phase_liquid_enthalpy(phase_data_named(data), liquid, temperature), kj_per_mol,
                kj_per_kg);
}

size_t vlekit_phase_liquid_enthalpy_array(const char* data, size_t n, const double* liquid,
                                          const double* temperature, double* kj_per_mol,
                                          double* kj_per_kg, int* status) {
    const PhaseData* set = phase_data_named(data);
    return answer_each([set](double x, double t) { return phase_liquid_enthalpy(set, x, t); }, n,
                       liquid, temperature, kj_per_mol, kj_per_kg, status);
}

vlekit_status vlekit_phase_vapour_enthalpy(const char* data, double vapour, double temperature,
                                          double* kj_per_mol, double* kj_per_kg) {
    return give(phase_vapour_enthalpy(phase_data_named(data), vapour, temperature), kj_per_mol,
                kj_per_kg);
}

size_t vlekit_phase_vapour_enthalpy_array(const char* data, size_t n, const double* vapour,
                                          const double* temperature, double* kj_per_mol,
                                          double* kj_per_kg, int* status) {
    const PhaseData* set = phase_data_named(data);
    return answer_each([set](double y, double t) { return phase_vapour_enthalpy(set, y, t); }, n,
                       vapour, temperature, kj_per_mol, kj_per_kg, status);
}

vlekit_status vlekit_phase_azeotrope(const char* data, double pressure, double* temperature,
                                     double* ethanol) {
    return give(phase_azeotrope(phase_data_named(data), pressure), temperature, ethanol);
}

size_t vlekit_phase_azeotrope_array(const char* data, size_t n, const double* pressure,
                                    double* temperature, double* ethanol, int* status) {
    const PhaseData* set = phase_data_named(data);
    return answer_each([set](double p) { return phase_azeotrope(set, p); }, n, pressure,
                       temperature, ethanol, status);
}

vlekit_status vlekit_column(const char* data, double pressure, double feed, double distillate,
                            double bottoms, double q, double reflux, double efficiency,
                            vlekit_column_answer* answer, size_t capacity, double* temperature,
                            double* liquid, double* vapour) {
    const PhaseData* phase_data = phase_data_named(data);
    if (phase_data == nullptr) return unknown_data(answer);
    design_column(equilibrium_curve(*phase_data, pressure),
                  {feed, distillate, bottoms, q, reflux, efficiency}, column_scratch);
    return give_column(column_scratch, answer, capacity, temperature, liquid, vapour);
}

vlekit_status vlekit_column_rating(const char* data, double pressure, double feed, double q,
                                   int stages, int feed_stage, double reflux,
                                   double distillate_per_feed, double efficiency,
                                   vlekit_column_answer* answer, size_t capacity,
                                   double* temperature, double* liquid, double* vapour) {
    const PhaseData* phase_data = phase_data_named(data);
    if (phase_data == nullptr) return unknown_data(answer);
    rate_column(equilibrium_curve(*phase_data, pressure),
                {feed, q, stages, feed_stage, reflux, distillate_per_feed, efficiency},
                column_scratch);
    return give_column(column_scratch, answer, capacity, temperature, liquid, vapour);
}

vlekit_status vlekit_column_energy(const char* data, double pressure, double feed,
                                   double distillate, double bottoms, double q,
                                   double feed_temperature, double reflux, double efficiency,
                                   int method, double feed_rate, int feed_rate_basis,
                                   vlekit_column_answer* answer, vlekit_column_duties* duties,
                                   size_t capacity, double* temperature, double* liquid,
                                   double* vapour) {
    const PreparedDuty p = prepare_duty({phase_data_named(data), pressure, feed, q, feed_temperature,
                                         method, feed_rate, feed_rate_basis});
    if (p.refusal != 0) return refused_duties(p.refusal, method, answer, duties);
    design_column(p.curve, {feed, distillate, bottoms, p.q, reflux, efficiency, method_of(method)},
                  column_scratch);
    return give_duties(column_scratch,
                       give_column(column_scratch, answer, capacity, temperature, liquid, vapour),
                       p.rate, answer, duties);
}

vlekit_status vlekit_column_rating_energy(const char* data, double pressure, double feed, double q,
                                          double feed_temperature, int stages, int feed_stage,
                                          double reflux, double distillate_per_feed,
                                          double efficiency, int method, double feed_rate,
                                          int feed_rate_basis, vlekit_column_answer* answer,
                                          vlekit_column_duties* duties, size_t capacity,
                                          double* temperature, double* liquid, double* vapour) {
    const PreparedDuty p = prepare_duty({phase_data_named(data), pressure, feed, q, feed_temperature,
                                         method, feed_rate, feed_rate_basis});
    if (p.refusal != 0) return refused_duties(p.refusal, method, answer, duties);
    rate_column(p.curve,
                {feed, p.q, stages, feed_stage, reflux, distillate_per_feed, efficiency, method_of(method)},
                column_scratch);
    return give_duties(column_scratch,
                       give_column(column_scratch, answer, capacity, temperature, liquid, vapour),
                       p.rate, answer, duties);
}

size_t vlekit_diagram(const char* data, double pressure, size_t n, const double* liquid,
                      double* temperature, double* vapour, double* azeotrope) {
    const PhaseData* phase_data = phase_data_named(data);
    if (azeotrope != nullptr) *azeotrope = std::numeric_limits<double>::quiet_NaN();
    if (phase_data == nullptr) return 0;
    const EquilibriumCurve curve = equilibrium_curve(*phase_data, pressure);
    if (azeotrope != nullptr) *azeotrope = curve.azeotrope;
    if (liquid == nullptr) return 0;
    size_t answered_count = 0;
    for (size_t i = 0; i < n; ++i) {
        const bool inside = in_range(liquid[i], 0.0, 100.0) &&
                            in_range(pressure, phase_data->pressure_low, phase_data->pressure_high);
        const BubblePoint point = inside ? phase_data->bubble(liquid[i], pressure)
                                          : BubblePoint{std::numeric_limits<double>::quiet_NaN(),
                                                        std::numeric_limits<double>::quiet_NaN()};
        if (temperature != nullptr) temperature[i] = point.temperature;
        if (vapour != nullptr) vapour[i] = point.vapour;
        if (!std::isnan(point.temperature)) ++answered_count;
    }
    return answered_count;
}

}  // extern "C"
