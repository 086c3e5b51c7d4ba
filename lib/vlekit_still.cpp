// The C interface of the still run (vlekit.h): the run of still/ with its
// rows and jars copied into the caller's arrays, and its refusals in the
// words `vle still` gives.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "alcoholometry.hpp"
#include "composition.hpp"
#include "library_checks.hpp"
#include "mixture_amount.hpp"
#include "short_number.hpp"
#include "still_refusal.hpp"
#include "still_run.hpp"
#include "vlekit.h"

namespace {

// Why there is no answer, into the caller's room for it (none when null or
// empty); `status` returned.
[[gnu::format(printf, 4, 5)]] vlekit_status refuse(vlekit_status status, char* reason,
                                                   size_t reason_size, const char* format, ...) {
    // Leaves before the arguments are touched, so a caller who wants no reason pays for no
    // formatting and still gets the status.
    if (reason == nullptr || reason_size == 0) return status;
    va_list arguments;
    va_start(arguments, format);
    // Cuts the text to the caller's room and ends it with a terminator.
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
    // Whether heat was asked decides the layout of the rows and jars and whether totals are
    // written. The caller's arrays must be sized for the same layout.
    const bool heated = run.setup.heat.asked;
    const int row_size = heated ? VLEKIT_STILL_POWER_ROW_SIZE : VLEKIT_STILL_ROW_SIZE;
    const int jar_size = heated ? VLEKIT_STILL_POWER_JAR_SIZE : VLEKIT_STILL_JAR_SIZE;
    // The status for a refused run, raised below for the cases where the inputs were fine but the
    // run had no answer.
    vlekit_status status = VLEKIT_OUT_OF_RANGE;
    switch (run.status) {
    case StillStatus::ran: break;
    case StillStatus::beyond_azeotrope:
    case StillStatus::unresolved:
    case StillStatus::limit_passed:
    case StillStatus::limit_never_met:
    // Falls through on purpose, so that both kinds of refusal share the one place that words the
    // reason.
    case StillStatus::run_too_short: status = VLEKIT_NO_ANSWER; [[fallthrough]];
    default:
        if (reason != nullptr && reason_size > 0) still_refusal(run, nullptr, reason, reason_size);
        return status;
    }
    const double collected = run.end_litres;
    // A step of 0 asks for a twentieth of what was collected: a run of 5 L gets a row every 0.25
    // L. still_answer has already turned away negative and NaN steps.
    const double row_step = step > 0.0 ? step : collected / 20.0;
    // Compared as doubles before any rows are counted, so a tiny step is refused while its row
    // count is still only a ratio and not an integer that could overflow.
    if (collected / row_step > still_max_lines)
        return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size,
                      "a row every %s L of the run's %s L would make more than %d rows",
                      short_number(row_step, 6).text, short_number(collected, 3).text,
                      VLEKIT_STILL_MAX_LINES);
    // The test for a jar above 0 comes first, because 0 means no jars and must not be divided by.
    if (jar > 0.0 && collected / jar > still_max_lines)
        return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size,
                      "jars of %s L would cut the run's %s L into more than %d jars",
                      short_number(jar, 6).text, short_number(collected, 3).text,
                      VLEKIT_STILL_MAX_LINES);
    const long count = still_row_count(run, row_step);
    // Writes no more rows than the caller has room for, and none when `rows` is null.
    for (long i = 0; i < count && static_cast<size_t>(i) < row_capacity && rows != nullptr; ++i) {
        const StillRow r = still_row(run, row_step, i);
        // Holds the longer row of a heated run. An unheated row is its first row_size values, so
        // the order is part of the interface: a value put in the middle would shift those after it
        // in both layouts.
        const double values[VLEKIT_STILL_POWER_ROW_SIZE] = {
            r.collected_litres,         r.collected_kilograms,       r.collected_mol,
            r.collected_volume_percent, r.distillate_volume_percent, r.distillate_mole_percent,
            r.pot_litres,               r.pot_volume_percent,        r.pot_mole_percent,
            r.pot_temperature,          r.head_temperature,          r.ethanol_recovered_percent,
            r.time_minutes,             r.distillate_litres_per_hour, r.condenser_kw,
            r.reflux_condenser_kw,      r.coolant_litres_per_minute};
        // The rows lie end to end with no gaps, so value k of row i is at i * row_size + k. Row 2
        // therefore begins after 2 * row_size numbers.
        for (int k = 0; k < row_size; ++k) rows[i * row_size + k] = values[k];
    }
    // The full count, not the number written. A caller can pass null rows to learn the room needed
    // and then call again. It is stored before the jars are cut, so it stands even if they fail
    // for want of memory.
    store_count(row_count, static_cast<size_t>(count));
    if (jar > 0.0) {
        // Null jars count as no room, yet the jars are still cut below so that their number can be
        // reported.
        const size_t room = jars == nullptr ? 0 : jar_capacity;
        // At least one jar is allocated, because malloc of 0 bytes may return null, which would be
        // taken for a lack of memory. malloc reports failure by null, so the refusal can be
        // returned as a status and no exception crosses the C interface.
        auto* cut = static_cast<StillJar*>(std::malloc(sizeof(StillJar) * (room > 0 ? room : 1)));
        if (cut == nullptr)
            return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size, "no memory for the jars");
        // Told how many jars fit, it returns the number for the whole run, which can differ from
        // the room in either direction.
        const long total = still_jars(run, jar, cut, static_cast<long>(room));
        // Bounded by both the room and the total, so only entries that were filled are read.
        for (size_t i = 0; i < room && i < static_cast<size_t>(total); ++i) {
            const double values[VLEKIT_STILL_POWER_JAR_SIZE] = {
                cut[i].litres, cut[i].volume_percent, cut[i].ethanol_litres, cut[i].minutes,
                cut[i].time_minutes};
            // Laid out like the rows, with a heated run adding its time value at the end of each
            // jar.
            for (int k = 0; k < jar_size; ++k) jars[i * jar_size + k] = values[k];
        }
        // There is no return between the allocation and this line, so the jars are freed on each
        // path that obtained them.
        std::free(cut);
        store_count(jar_count, static_cast<size_t>(total));
    }
    // Reached only by a run that was not refused; otherwise the totals keep what the caller or
    // vlekit_still_power put there.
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
    // Both counts go to 0 before the first check, so a refusal cannot leave an old count that
    // invites the caller to read rows. With no jars asked for, jar_count simply stays 0.
    store_count(row_count, 0);
    store_count(jar_count, 0);
    // Used only to empty the reason: it prints an empty text, and the status it returns is
    // dropped.
    refuse(VLEKIT_ANSWERED, reason, reason_size, "%s", "");
    const PhaseData* phase_data = setup.data;
    if (phase_data == nullptr)
        return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size,
                      "no phase data set of that name (vlekit_phase_data_name names them)");
    // A limit on time is open only to a run with heat. Without it the last choice is 4, so the
    // run_time entry at index 5 of the table below is out of reach.
    const int last_until = setup.heat.asked ? VLEKIT_UNTIL_TIME : 4;
    // This check is also what keeps limits[until] inside its array.
    if (!(0 <= until && until <= last_until))
        return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size,
                      "until %d is no vlekit_still_until (0 to %d)", until, last_until);
    // With the basis held to three values here, the conversion below can treat whatever is neither
    // litres nor kilograms as moles.
    if (!(0 <= charge_basis && charge_basis <= 2))
        return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size,
                      "charge_basis %d is no vlekit_basis (0 to 2)", charge_basis);
    // Written as a negation so that NaN is refused as well as a negative step; the jar test does
    // the same.
    if (!(step >= 0.0))
        return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size,
                      "a step of %s L: 0 (a twentieth of the run) or more",
                      short_number(step, 6).text);
    if (!(jar >= 0.0))
        return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size,
                      "jars of %s L: 0 (no jars) or more", short_number(jar, 6).text);
    // Comes before the conversions, which are then given only percentages from 0 to 100.
    if (!percent_in_range(strength))
        return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size,
                      "strength %s is outside 0 to 100", short_number(strength, 6).text);
    // The run works in mole percent, so the other two scales are converted. Mole percent passes
    // through unchanged, and an unknown scale is caught by the last branch of the chain.
    double mole_percent = strength;
    if (strength_scale == VLEKIT_MASS_PERCENT) mole_percent = mass_to_mole_percent(strength);
    else if (strength_scale == VLEKIT_VOL_PERCENT) mole_percent = mole_percent_of_volume_percent(strength);
    else if (strength_scale != VLEKIT_MOL_PERCENT)
        return refuse(VLEKIT_OUT_OF_RANGE, reason, reason_size,
                      "strength_scale %d is no vlekit_scale (0 to 2)", strength_scale);
    // Has to follow the strength, since the moles in a litre or a kilogram depend on the mole
    // percent just found. A charge already in moles is used as given.
    double mol = charge;
    if (charge_basis == VLEKIT_LITRES) mol = mixture_mol_of_litres(charge, mole_percent);
    else if (charge_basis == VLEKIT_KILOGRAMS) mol = mixture_mol_of_kilograms(charge, mole_percent);
    // Indexed by the caller's `until`, so the order must follow vlekit_still_until: until = 2
    // picks collected_volume. Reordering the entries would stop runs at the wrong limit without
    // any error.
    const StillLimit limits[6] = {StillLimit::pot_strength, StillLimit::distillate_strength,
                                  StillLimit::collected_volume, StillLimit::pot_temperature,
                                  StillLimit::head_temperature, StillLimit::run_time};
    // The run holds resources of its own and must be released once, after its last use.
    StillRun run = still_run(setup, {mol, mole_percent}, {limits[until], until_value});
    const vlekit_status status = still_lines(run, step, jar, rows, row_capacity, row_count, jars,
                                             jar_capacity, jar_count, totals, reason, reason_size);
    // still_lines may refuse, but it returns here either way, so the run is released after both
    // outcomes. Its status is kept aside because the run can no longer be read afterwards.
    still_release(run);
    return status;
}

}  // namespace

extern "C" {

// ---- The still run ------------------------------------------------------

static_assert(VLEKIT_STILL_MAX_LINES == still_max_lines);

// The explained form with no room for a reason.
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

// Passes an efficiency of 1, so each stage reaches equilibrium.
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

// Leaves the setup's heat as it is by default and passes no totals. An unknown data name goes in
// as null and is refused by still_answer, after the counts have been cleared.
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
    // The leading true asks for the heat, which selects the longer rows and jars, allows a limit
    // on time and has the totals worked out.
    setup.heat = {true, power, heat_loss, charge_temperature, distillate_temperature, coolant_rise};
    // Cleared before still_answer can refuse, so a refused run leaves zeros here and not NaN. The
    // totals are filled last of all, once the rows and jars are done.
    if (totals != nullptr)
        for (int i = 0; i < VLEKIT_STILL_TOTALS_SIZE; ++i) totals[i] = 0.0;
    return still_answer(setup, charge, charge_basis, strength, strength_scale, until,
                        until_value, step, jar, rows, row_capacity, row_count, jars, jar_capacity,
                        jar_count, totals, reason, reason_size);
}

}  // extern "C"
