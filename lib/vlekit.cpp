// The C interface of libvlekit over the calculations the programs are made
// of: each function applies the program's range checks, calls the same code
// and widens its results the same way, so that its numbers are those the
// program prints before writing them with six decimals.
#include "vlekit.h"
#include "library_checks.hpp"

#include <cmath>
#include <limits>

#include "alcoholometry.hpp"
#include "equilibrium_curve.hpp"
#include "phase_data.hpp"
#include "phase_enthalpies.hpp"
#include "azeotrope_table.hpp"
#include "boiling_point_table.hpp"
#include "composition.hpp"
#include "edition_grids.hpp"
#include "equilibrium_lookup.hpp"
#include "nearest_single.hpp"
#include "phase_points.hpp"
#include "reference_phase_data.hpp"
#include "vle_model.hpp"

namespace {

// Marks a missing result throughout; since NaN compares unequal even to itself, it has to be
// tested with std::isnan, never with ==. Inside this namespace the name hides the nan function
// that <cmath> may also declare globally. The extern "C" functions lie outside it, where a bare
// nan could be ambiguous, so they spell the value out.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// One answer: a status and up to two results, both NaN without an answer.
struct Answer {
    // The status is what tells a refusal from an answer: an answered question may still hold NaN
    // in second, as with a one-result conversion or a grid without vapour data.
    vlekit_status status;
    // Which quantity comes first is fixed by each question below, and the C function's result
    // pointers must be passed in that same order.
    double first;
    double second;
};

// For an input within its ranges for which the calculation finds nothing; an input outside them
// gets out_of_range instead. Both carry NaN, so a refused question still overwrites the caller's
// results.
constexpr Answer no_answer{VLEKIT_NO_ANSWER, nan, nan};
constexpr Answer out_of_range{VLEKIT_OUT_OF_RANGE, nan, nan};

// One-result calculations leave second at NaN, and their C functions pass no pointer for it.
Answer answered(double first, double second = nan) { return {VLEKIT_ANSWERED, first, second}; }

// The calculations that answer NaN where there is no answer.
Answer answer_unless_nan(double first, double second) {
    // Half an answer counts as none: a pair such as (78.2, NaN) becomes no_answer and the 78.2 is
    // dropped too.
    if (std::isnan(first) || std::isnan(second)) return no_answer;
    return answered(first, second);
}

// One result needs its own overload: passing NaN as the second argument of the form above would
// turn each good value into no_answer.
Answer answer_unless_nan(double only) {
    if (std::isnan(only)) return no_answer;
    return answered(only);
}


// The programs read a temperature and a pressure as doubles and hand them to
// the equilibrium as the nearest singles.
struct SingleQuery {
    // Both fields are already rounded when the range checks see them, so the checks judge the
    // value that the lookup or model will really receive.
    float temperature;
    float pressure;
};

// Rounding comes before the gates in both callers. Where a limit is itself a single, a double
// beyond it by less than half the spacing of singles there lands on the limit and is accepted.
SingleQuery as_singles(double temperature, double pressure) {
    return {nearest_single(temperature), nearest_single(pressure)};
}

Answer model_equilibrium(double temperature, double pressure) {
    const SingleQuery q = as_singles(temperature, pressure);
    // Only the temperature needs a NaN test, because a NaN pressure already fails in_range. The
    // temperature has no limits here: any other value, even an infinite one, goes on to the model.
    if (std::isnan(q.temperature) || !in_range(q.pressure, p_min_kpa, p_max_kpa))
        return out_of_range;
    const EquilibriumPercent answer = vle_equilibrium_percent(q.temperature, q.pressure);
    // The model reports success by a flag, so this path tests the flag and not the results for
    // NaN.
    if (!answer.answered) return no_answer;
    return answered(answer.liquid, answer.vapour);
}

// vletab's answer: the liquid when there is one, and the vapour where the
// grid has vapour data (a negative vapour otherwise, printed by no edition).
template <typename Grid>
Answer grid_equilibrium(const Grid& grid, double temperature, double pressure) {
    // The same rounding as for the model, but the pressure limits checked next are those of the
    // lookup, so a pressure may suit one source and not another.
    const SingleQuery q = as_singles(temperature, pressure);
    if (std::isnan(q.temperature) ||
        !in_range(q.pressure, lookup_pressure_min, lookup_pressure_max))
        return out_of_range;
    const EquilibriumResult result = lookup_equilibrium(grid, q.temperature, q.pressure);
    // Written as a negated comparison so that a NaN liquid is refused along with a negative one;
    // 0.0, pure water, still counts as an answer.
    if (!(result.liquid >= 0.0f)) return no_answer;
    // A missing vapour does not cancel the liquid. A lookup giving liquid 35 and vapour -1 is
    // stored as answered with 35 and NaN, so callers must test the vapour separately.
    const double vapour = result.vapour >= 0.0f ? static_cast<double>(result.vapour) : nan;
    return answered(static_cast<double>(result.liquid), vapour);
}

// The grid's equilibrium as a function object, so that an array call picks
// the grid once and the loop inlines the lookup.
template <typename Grid>
struct GridQuestion {
    // Only a reference is held, so passing the object by value copies no grid data; the grid must
    // outlive the question.
    const Grid& grid;
    Answer operator()(double temperature, double pressure) const {
        return grid_equilibrium(grid, temperature, pressure);
    }
};


// bubblepoint's and dewpoint's answer: a composition (mole percent) and a
// pressure in their ranges, both results where the grid has them.
bool phase_point_in_range(double composition, double pressure) {
    // The doubles are tested as given, without the rounding to singles used for the equilibrium. A
    // NaN in either argument fails the check.
    return in_range(composition, composition_percent_low, composition_percent_high) &&
           in_range(pressure, phase_point_pressure_low, phase_point_pressure_high);
}

// Results come as temperature, then vapour. The gate runs first, so bubble_point is asked only
// within its ranges, and a NaN in either of its results makes the whole point no answer.
Answer bubble(double liquid, double pressure) {
    if (!phase_point_in_range(liquid, pressure)) return out_of_range;
    const BubblePoint point = bubble_point(liquid, pressure);
    return answer_unless_nan(point.temperature, point.vapour);
}

// The mirror of bubble: the composition given is the vapour's, and the second result is the
// liquid's.
Answer dew(double vapour, double pressure) {
    if (!phase_point_in_range(vapour, pressure)) return out_of_range;
    const DewPoint point = dew_point(vapour, pressure);
    return answer_unless_nan(point.temperature, point.liquid);
}

// A pressure-step table's row at a pressure within [low, high], both
// columns widened as boiltab and azeotab print them.
struct TableRow {
    // Says whether the table was read at all, so that callers choose the status from it and need
    // not infer it from NaN columns.
    bool in_range;
    double col0;
    double col1;
};

// The limits are parameters because each table has its own pair. Within this function in_range is
// still the shared gate, not the field of TableRow.
TableRow table_row(const PressureStepTable& table, double pressure, double low, double high) {
    if (!in_range(pressure, low, high)) return {false, nan, nan};
    // Reached only after the gate, so the table is never asked for a pressure outside the limits
    // given.
    const PressureRow row = value_at_pressure(table, pressure);
    return {true, static_cast<double>(row.col0), static_cast<double>(row.col1)};
}

Answer boiling(double pressure) {
    // The columns of this table are the reverse of the result order: a row of 78.3 and 100.0 is
    // answered as first 100.0 (water) and second 78.3 (ethanol).
    const TableRow row = table_row(boiling_point_table, pressure, boiling_point_pressure_low,
                                   boiling_point_pressure_high);
    if (!row.in_range) return out_of_range;
    return answered(row.col1, row.col0);  // water, ethanol
}

Answer azeotrope(double pressure) {
    // Unlike the boiling table, the columns already stand in the order of the results and are
    // passed on unswapped.
    const TableRow row = table_row(azeotrope_table, pressure, azeotrope_pressure_low,
                                   azeotrope_pressure_high);
    if (!row.in_range) return out_of_range;
    return answered(row.col0, row.col1);  // temperature, ethanol
}

// The macro below builds the exported names from this function's name, so renaming it renames the
// C function. An input within 0 to 100 is answered whatever the conversion returns; there is no
// NaN test as in mass_to_vol.
Answer mol_to_mass(double mole_percent) {
    if (!in_range(mole_percent, composition_percent_low, composition_percent_high))
        return out_of_range;
    return answered(mole_to_mass_percent(mole_percent));
}

// The inverse direction, with the same limits on its input and likewise no no_answer case.
Answer mass_to_mol(double mass_percent) {
    if (!in_range(mass_percent, composition_percent_low, composition_percent_high))
        return out_of_range;
    return answered(mass_to_mole_percent(mass_percent));
}


// Here the calculation may return NaN for a percentage within range, which becomes no_answer.
Answer mass_to_vol(double mass_percent) {
    if (!percent_in_range(mass_percent)) return out_of_range;
    return answer_unless_nan(mass_to_volume_percent(mass_percent));
}

// The gate is on the volume percentage given; a NaN mass percentage from the calculation becomes
// no_answer.
Answer vol_to_mass(double volume_percent) {
    if (!percent_in_range(volume_percent)) return out_of_range;
    return answer_unless_nan(volume_to_mass_percent(volume_percent));
}

// Both the reading and the temperature must lie in range; a pair that passes can still end as
// no_answer when the strength comes back NaN.
Answer alcoholometer(double reading, double temperature) {
    if (!percent_in_range(reading) ||
        !in_range(temperature, alcoholometer_celsius_low, alcoholometer_celsius_high))
        return out_of_range;
    return answer_unless_nan(alcoholometer_strength(reading, temperature));
}

// Each percentage is checked alone and their order is not compared here; a pair for which dilute
// returns NaN ends as no_answer.
Answer dilution(double strength, double target) {
    if (!percent_in_range(strength) || !percent_in_range(target)) return out_of_range;
    const Dilution result = dilute(strength, target);
    return answer_unless_nan(result.water, result.volume);
}


// A null pointer means the caller does not want that result.
void store(double* result, double value) {
    if (result != nullptr) *result = value;
}

// Writes to the pointers whatever the status, so after a refusal the caller's variables hold NaN
// and not the values of an earlier call. The default for second serves the one-result functions.
vlekit_status give(const Answer& answer, double* first, double* second = nullptr) {
    store(first, answer.first);
    store(second, answer.second);
    return answer.status;
}

// The array forms: one answer per input (or pair of inputs), each result and
// status stored where wanted; the count of answered inputs returned.
void store_each(size_t i, const Answer& answer, double* first, double* second, int* status) {
    // Each array is optional on its own, but one that is given must have room for all n elements,
    // since refused inputs are stored too, as NaN with their status.
    if (first != nullptr) first[i] = answer.first;
    if (second != nullptr) second[i] = answer.second;
    if (status != nullptr) status[i] = answer.status;
}

template <typename Question>
size_t answer_each(Question question, size_t n, const double* a, double* first, double* second,
                   int* status) {
    // Without inputs nothing is written: the result and status arrays keep what they held, unlike
    // the case of inputs that are merely out of range.
    if (a == nullptr) return 0;
    size_t count = 0;
    for (size_t i = 0; i < n; ++i) {
        // The input is read and the answer finished before anything is stored at i, so a result
        // array may be the input array itself.
        const Answer answer = question(a[i]);
        store_each(i, answer, first, second, status);
        // Counts only answered inputs. For inputs of 50, 120 and 80 to mol_to_mass the statuses
        // are answered, out of range, answered, and the count is 2.
        count += answer.status == VLEKIT_ANSWERED ? 1 : 0;
    }
    return count;
}

// The form for two inputs, told from the one above by its extra array argument. Calls with a
// single result must therefore still pass nullptr for second, or the wrong overload would be
// chosen.
template <typename Question>
size_t answer_each(Question question, size_t n, const double* a, const double* b, double* first,
                   double* second, int* status) {
    // Both inputs are required; if either is null, nothing is written and the count is 0.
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
    // The number comes from a C caller and may be anything. All branches must return the same type
    // from use, because the return type is deduced from them.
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
            // The model is a plain function, while the grids are function objects; use only has to
            // be able to call either with a temperature and a pressure.
            return use(model_equilibrium);
    }
    // An unknown source still goes through use, so an array call fills its results with NaN and
    // its statuses with out of range instead of leaving them untouched.
    return use(unknown_data);
}


}  // namespace

extern "C" {

const char* vlekit_version(void) { return VLEKIT_LIBRARY_VERSION; }

vlekit_status vlekit_equilibrium(int data, double temperature, double pressure,
                                 double* liquid, double* vapour) {
    // The lambda takes its question as auto because each source arrives as a different type.
    const Answer answer = with_equilibrium(
        data, [&](auto question) { return question(temperature, pressure); });
    return give(answer, liquid, vapour);
}

size_t vlekit_equilibrium_array(int data, size_t n, const double* temperature,
                                const double* pressure, double* liquid, double* vapour,
                                int* status) {
    // The source is chosen once, outside the loop: with_equilibrium instantiates this lambda, and
    // with it answer_each, for each type of question.
    return with_equilibrium(data, [&](auto question) {
        return answer_each(question, n, temperature, pressure, liquid, vapour, status);
    });
}

// For both this and the dew call, the temperature comes first and the composition of the other
// phase second.
vlekit_status vlekit_bubble(double liquid, double pressure, double* temperature, double* vapour) {
    return give(bubble(liquid, pressure), temperature, vapour);
}

size_t vlekit_bubble_array(size_t n, const double* liquid, const double* pressure,
                           double* temperature, double* vapour, int* status) {
    // The function itself is the question, so the array form applies exactly the checks of the
    // single call.
    return answer_each(bubble, n, liquid, pressure, temperature, vapour, status);
}

vlekit_status vlekit_dew(double vapour, double pressure, double* temperature, double* liquid) {
    return give(dew(vapour, pressure), temperature, liquid);
}

size_t vlekit_dew_array(size_t n, const double* vapour, const double* pressure,
                        double* temperature, double* liquid, int* status) {
    return answer_each(dew, n, vapour, pressure, temperature, liquid, status);
}

// Water is stored before ethanol, which relies on the column swap in boiling.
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

// Each name must be a one-input function of the namespace above. For mol_to_mass the macro defines
// vlekit_mol_to_mass and vlekit_mol_to_mass_array; the array form passes nullptr as the second
// result.
VLEKIT_CONVERSION(mol_to_mass, mole_percent, mass_percent)
VLEKIT_CONVERSION(mass_to_mol, mass_percent, mole_percent)
VLEKIT_CONVERSION(mass_to_vol, mass_percent, volume_percent)
VLEKIT_CONVERSION(vol_to_mass, volume_percent, mass_percent)

#undef VLEKIT_CONVERSION

vlekit_status vlekit_alcoholometer(double reading, double temperature, double* strength) {
    // The answer's second value is NaN by construction and is not offered to the caller.
    return give(alcoholometer(reading, temperature), strength);
}

size_t vlekit_alcoholometer_array(size_t n, const double* reading, const double* temperature,
                                  double* strength, int* status) {
    // The nullptr stands for the missing second result and keeps the argument count of the
    // two-input overload.
    return answer_each(alcoholometer, n, reading, temperature, strength, nullptr, status);
}

vlekit_status vlekit_dilute(double strength, double target, double* water, double* volume) {
    return give(dilution(strength, target), water, volume);
}

size_t vlekit_dilute_array(size_t n, const double* strength, const double* target, double* water,
                           double* volume, int* status) {
    return answer_each(dilution, n, strength, target, water, volume, status);
}

}  // extern "C"

// ---- Phase data sets by name ------------------------------------------------

namespace {


// Each data set brings its own inclusive pressure limits, so the same pressure may be in range for
// one set and out of range for another. The caller must have ruled out null first.
bool phase_pressure(const PhaseData& data, double pressure) {
    return in_range(pressure, data.pressure_low, data.pressure_high);
}

Answer phase_bubble(const PhaseData* data, double liquid, double pressure) {
    // The null test must stay first, as the next condition dereferences the set. Null means a name
    // that no set has, reported as out of range just like an unknown source number.
    if (data == nullptr || !phase_pressure(*data, pressure) ||
        !in_range(liquid, composition_percent_low, composition_percent_high))
        return out_of_range;
    const BubblePoint point = data->bubble(liquid, pressure);
    return answer_unless_nan(point.temperature, point.vapour);
}

// As phase_bubble, with the vapour given and the liquid found.
Answer phase_dew(const PhaseData* data, double vapour, double pressure) {
    if (data == nullptr || !phase_pressure(*data, pressure) ||
        !in_range(vapour, composition_percent_low, composition_percent_high))
        return out_of_range;
    const DewPoint point = data->dew(vapour, pressure);
    return answer_unless_nan(point.temperature, point.liquid);
}

// Both pure components must have a boiling point: if either is NaN, the other is dropped as well.
Answer phase_boiling(const PhaseData* data, double pressure) {
    if (data == nullptr || !phase_pressure(*data, pressure)) return out_of_range;
    const BoilingPoints points = data->boiling(pressure);
    return answer_unless_nan(points.water, points.ethanol);
}

// A set that gives NaN for a pressure in its range yields no_answer, not out_of_range.
Answer phase_azeotrope(const PhaseData* data, double pressure) {
    if (data == nullptr || !phase_pressure(*data, pressure)) return out_of_range;
    const AzeotropePoint point = data->azeotrope(pressure);
    return answer_unless_nan(point.temperature, point.ethanol);
}

// At a temperature: a pressure where the data set has one within its range,
// no answer otherwise (a pressure beyond its range, or no azeotrope).
Answer phase_bubble_pressure(const PhaseData* data, double liquid, double temperature) {
    // There are no temperature limits to check against, so only NaN and infinite temperatures are
    // out of range; a finite one without a matching pressure shows up as NaN from the set, hence
    // no_answer.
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

// Both pressures must exist: at a temperature where one component's pressure is NaN, neither is
// reported.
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

// Takes no data set: the numbers come from the reference model, with that model's temperature
// limits. Ethanol comes first here, the opposite of the boiling functions.
Answer activity_coefficients(double liquid, double temperature) {
    if (!in_range(liquid, composition_percent_low, composition_percent_high) ||
        !in_range(temperature, reference_temperature_low, reference_temperature_high))
        return out_of_range;
    const ActivityCoefficients gamma = reference_activity_coefficients(liquid, temperature);
    return answer_unless_nan(gamma.ethanol, gamma.water);
}

// The same limits as for the activity coefficients, with a single result.
Answer excess_enthalpy(double liquid, double temperature) {
    if (!in_range(liquid, composition_percent_low, composition_percent_high) ||
        !in_range(temperature, reference_temperature_low, reference_temperature_high))
        return out_of_range;
    return answer_unless_nan(reference_excess_enthalpy(liquid, temperature));
}

// The enthalpy model's point enthalpies: kJ/mol and kJ/kg from the pure
// liquids at 0 °C, a liquid with the data set's excess enthalpy.
bool enthalpy_state_in_range(const PhaseData* data, double percent, double temperature) {
    // Includes the null test, so that callers may dereference the set once this returns true. No
    // pressure is involved, so the set's pressure limits play no part.
    return data != nullptr && in_range(percent, composition_percent_low, composition_percent_high) &&
           in_range(temperature, enthalpy_temperature_low, enthalpy_temperature_high);
}

// The molar value arrives in J/mol: 5000 becomes 5 kJ/mol as the first result. specific_enthalpy
// is given the undivided value, so the division must not be moved ahead of it.
Answer molar_and_specific(double molar, double percent) {
    return answer_unless_nan(molar / 1000.0, specific_enthalpy(molar, percent));
}

Answer phase_liquid_enthalpy(const PhaseData* data, double liquid, double temperature) {
    if (!enthalpy_state_in_range(data, liquid, temperature)) return out_of_range;
    // The composition is needed twice, once for the enthalpy itself and once for the conversion
    // from molar to specific.
    return molar_and_specific(liquid_enthalpy_of(*data, liquid, temperature), liquid);
}

Answer phase_vapour_enthalpy(const PhaseData* data, double vapour, double temperature) {
    // The data set does not enter the vapour's enthalpy, so each known name gives the same
    // numbers, yet an unknown name is still out of range.
    if (!enthalpy_state_in_range(data, vapour, temperature)) return out_of_range;
    return molar_and_specific(vapour_enthalpy_of(vapour, temperature), vapour);
}

// Both liquids: the water-rich one, then the other (NaN where one boils).
struct TwoLiquids {
    // This side decides the outcome: the C functions return, store and count its status alone.
    Answer water_side;
    Answer ethanol_side;
};

TwoLiquids phase_equilibrium(const PhaseData* data, double temperature, double pressure) {
    // Only a NaN temperature is refused here; any other value is left to the set, which answers
    // with a count of liquids.
    if (data == nullptr || !phase_pressure(*data, pressure) || std::isnan(temperature))
        return {out_of_range, out_of_range};
    const BoilingLiquids boiling = data->equilibrium(temperature, pressure);
    if (boiling.count == 0) return {no_answer, no_answer};
    const Answer first = answered(boiling.liquids[0].liquid, boiling.liquids[0].vapour);
    // A single liquid goes to the water side whatever its composition. The other side is marked
    // answered but holds NaN, so a count of 1 with liquid 12 and vapour 50 gives (12, 50) and
    // (NaN, NaN).
    if (boiling.count == 1) return {first, {VLEKIT_ANSWERED, nan, nan}};
    // Relies on the set listing the water-rich liquid first.
    return {first, answered(boiling.liquids[1].liquid, boiling.liquids[1].vapour)};
}

}  // namespace


extern "C" {

size_t vlekit_phase_data_count(void) { return static_cast<size_t>(phase_data_set_count); }

// Valid indices run from 0 to the count minus 1; beyond them the result is null. Index 0 is the
// set used when a data name is null. The string belongs to the library and is not the caller's to
// free.
const char* vlekit_phase_data_name(size_t index) {
    return index < static_cast<size_t>(phase_data_set_count) ? phase_data_sets[index]->name
                                                             : nullptr;
}

vlekit_status vlekit_phase_bubble(const char* data, double liquid, double pressure,
                                  double* temperature, double* vapour) {
    // A null name selects the default set; a name that matches none becomes a null set, which
    // phase_bubble reports as out of range.
    return give(phase_bubble(phase_data_named(data), liquid, pressure), temperature, vapour);
}

size_t vlekit_phase_bubble_array(const char* data, size_t n, const double* liquid,
                                 const double* pressure, double* temperature, double* vapour,
                                 int* status) {
    // The name is resolved once, before the loop. An unknown name does not stop the call: the null
    // set is captured, so each element is stored as NaN and out of range, and the count is 0.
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
    // The status returned here is dropped on purpose, since the water side's status speaks for the
    // whole question.
    give(both.ethanol_side, ethanol_liquid, ethanol_vapour);
    return give(both.water_side, liquid, vapour);
}

size_t vlekit_phase_equilibrium_array(const char* data, size_t n, const double* temperature,
                                      const double* pressure, double* liquid, double* vapour,
                                      double* ethanol_liquid, double* ethanol_vapour,
                                      int* status) {
    // Four results per input do not fit answer_each, so this loop repeats its rules, including the
    // return of 0 with nothing written when an input array is null.
    if (temperature == nullptr || pressure == nullptr) return 0;
    const PhaseData* set = phase_data_named(data);
    size_t count = 0;
    for (size_t i = 0; i < n; ++i) {
        const TwoLiquids both = phase_equilibrium(set, temperature[i], pressure[i]);
        store_each(i, both.water_side, liquid, vapour, status);
        // The status pointer is null here so that the second store does not overwrite the status
        // just written for the water side.
        store_each(i, both.ethanol_side, ethanol_liquid, ethanol_vapour, nullptr);
        // Counts temperatures and pressures answered, not liquids: an input with two liquids adds
        // 1.
        count += both.water_side.status == VLEKIT_ANSWERED ? 1 : 0;
    }
    return count;
}

// The set's own boiling calculation, with the results in the order of vlekit_boiling.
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

// The inverse of vlekit_phase_bubble: the temperature is given and the pressure found.
vlekit_status vlekit_phase_bubble_pressure(const char* data, double liquid, double temperature,
                                          double* pressure, double* vapour) {
    return give(phase_bubble_pressure(phase_data_named(data), liquid, temperature), pressure,
                vapour);
}

size_t vlekit_phase_bubble_pressure_array(const char* data, size_t n, const double* liquid,
                                          const double* temperature, double* pressure,
                                          double* vapour, int* status) {
    const PhaseData* set = phase_data_named(data);
    // The lambda binds the set, leaving the two arguments that answer_each supplies; the input
    // arrays must follow in the same order, composition before temperature.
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

// Stores water before ethanol, as the boiling temperatures do.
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
    // With one input left after binding the set, this selects the one-input form of answer_each.
    return answer_each([set](double t) { return phase_azeotrope_pressure(set, t); }, n,
                       temperature, pressure, ethanol, status);
}

vlekit_status vlekit_activity_coefficients(double liquid, double temperature, double* ethanol,
                                          double* water) {
    // Ethanol is stored before water, in the order activity_coefficients answers.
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
    // One result only, so nullptr fills the place of the second.
    return answer_each(excess_enthalpy, n, liquid, temperature, enthalpy, nullptr, status);
}

vlekit_status vlekit_phase_liquid_enthalpy(const char* data, double liquid, double temperature,
                                          double* kj_per_mol, double* kj_per_kg) {
    // One state in two units: per mole first, then per kilogram. Either pointer may be null if
    // only one unit is wanted.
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
    // The set is bound only for its null test, which turns an unknown name into out of range for
    // each element.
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

size_t vlekit_diagram(const char* data, double pressure, size_t n, const double* liquid,
                      double* temperature, double* vapour, double* azeotrope) {
    const PhaseData* phase_data = phase_data_named(data);
    // Set before the early return, so that an unknown name leaves NaN and not the caller's old
    // value.
    if (azeotrope != nullptr) *azeotrope = std::numeric_limits<double>::quiet_NaN();
    if (phase_data == nullptr) return 0;
    // The curve is computed here only for its azeotrope; the points below come from the set's own
    // bubble calculation at the exact liquids asked for.
    const EquilibriumCurve curve = equilibrium_curve(*phase_data, pressure);
    if (azeotrope != nullptr) *azeotrope = curve.azeotrope;
    // A caller who wants only the azeotrope may pass no liquids: it is already stored by now.
    if (liquid == nullptr) return 0;
    size_t answered_count = 0;
    for (size_t i = 0; i < n; ++i) {
        // A liquid or pressure out of range gives NaN for that point without asking the set. There
        // is no status array, so NaN is the only sign of it.
        const bool inside = in_range(liquid[i], 0.0, 100.0) &&
                            in_range(pressure, phase_data->pressure_low, phase_data->pressure_high);
        const BubblePoint point = inside ? phase_data->bubble(liquid[i], pressure)
                                          : BubblePoint{std::numeric_limits<double>::quiet_NaN(),
                                                        std::numeric_limits<double>::quiet_NaN()};
        if (temperature != nullptr) temperature[i] = point.temperature;
        if (vapour != nullptr) vapour[i] = point.vapour;
        // The temperature alone decides whether a point counts; the vapour is stored as the set
        // returned it.
        if (!std::isnan(point.temperature)) ++answered_count;
    }
    return answered_count;
}

size_t vlekit_enthalpy_diagram(const char* data, double pressure, int scale, size_t n,
                               const double* liquid, double* temperature, double* vapour,
                               double* liquid_enthalpy, double* vapour_enthalpy) {
    const PhaseData* phase_data = phase_data_named(data);
    // The null test comes first because the pressure limits are read through the pointer. An
    // unknown scale is treated like an unknown name: all points become NaN.
    const bool known = phase_data != nullptr &&
                       (scale == VLEKIT_MOL_PERCENT || scale == VLEKIT_MASS_PERCENT) &&
                       in_range(pressure, phase_data->pressure_low, phase_data->pressure_high);
    const bool by_mass = scale == VLEKIT_MASS_PERCENT;
    // One curve serves all the liquids, since they share the pressure. Without valid arguments an
    // empty curve stands in; it is never read, as the loop tests known again.
    const EquilibriumCurve curve = known ? equilibrium_curve(*phase_data, pressure) : EquilibriumCurve{};
    size_t answered_count = 0;
    // The loop runs even when the arguments are not known, so that the result arrays are filled
    // with NaN. With no liquids it does not run, and the arrays stay untouched.
    for (size_t i = 0; liquid != nullptr && i < n; ++i) {
        constexpr double none = std::numeric_limits<double>::quiet_NaN();
        // Starts as NaN in all five fields, which is what a point outside the diagram stores.
        TieLineEnthalpies tie{none, none, none, none, none};
        if (known && in_range(liquid[i], 0.0, 100.0)) {
            // The curve is asked in mole percent, so a mass percentage is converted first: 50 mass
            // % becomes about 28.1 mol %. The flag passes the caller's scale on for the results.
            tie = tie_line_enthalpies(curve, by_mass ? mass_to_mole_percent(liquid[i]) : liquid[i],
                                      by_mass);
            // The liquid as given, not its round trip through mol %.
            tie.liquid = liquid[i];
            // A tie line lacking either enthalpy is discarded whole, its temperature and vapour
            // included, so a point is either complete in its enthalpies or NaN throughout.
            if (!std::isfinite(tie.liquid_enthalpy) || !std::isfinite(tie.vapour_enthalpy))
                tie = {none, none, none, none, none};
        }
        if (temperature != nullptr) temperature[i] = tie.temperature;
        if (vapour != nullptr) vapour[i] = tie.vapour;
        if (liquid_enthalpy != nullptr) liquid_enthalpy[i] = tie.liquid_enthalpy;
        if (vapour_enthalpy != nullptr) vapour_enthalpy[i] = tie.vapour_enthalpy;
        // Testing the temperature is enough, because the step above has set it to NaN wherever an
        // enthalpy was missing.
        if (!std::isnan(tie.temperature)) ++answered_count;
    }
    return answered_count;
}

}  // extern "C"
