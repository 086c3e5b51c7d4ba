#include "still_energy.hpp"

#include <cmath>
#include <cstdlib>

#include "chebyshev_series.hpp"
#include "enthalpy_model.hpp"
#include "mixture_amount.hpp"
#include "phase_enthalpies.hpp"
#include "physical_constants.hpp"
#include "portable_math.hpp"
#include "still_run.hpp"

static_assert(still_heat_terms == chebyshev_terms);
static_assert(still_piece_order == chebyshev_order);

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

bool has_reflux(const StillRun& run) { return run.setup.stages > 0 && run.setup.reflux > 0.0; }

// A liquid of `liquid` mol % at `temperature` °C, J/mol.
double liquid_at(const StillRun& run, double liquid, double temperature) {
    return liquid_enthalpy_of(*run.setup.data, liquid, temperature);
}

// The pot's liquid at its bubble point, J/mol.
double boiling_pot(const StillRun& run, double pot) {
    return liquid_at(run, pot, bubble_on(run.curve, pot).temperature);
}

// How the boiling pot's enthalpy changes with its strength, J/mol per mol %,
// along its bubble points: the heat it takes to warm as it leans.
double boiling_pot_slope(const StillRun& run, double pot) {
    if (!(pot > 0.0)) return 0.0;
    const double up = pot * (1.0 + 1e-4);
    const double down = pot * (1.0 - 1e-4);
    return (boiling_pot(run, up) - boiling_pot(run, down)) / (up - down);
}

// What leaves the still's top with each mole of distillate of `top` mol %:
// the vapour to the head at `head` °C (its dew point; a pot still's vapour
// leaves at the pot's temperature), and, under a column with reflux, the
// reflux returned as saturated liquid. J/mol.
struct TopHeat {
    double vapour;   // H_V(x_D, T_head)
    double reflux;   // h_L(x_D, T_bubble); the vapour's without reflux
    double leaving;  // e: (R + 1) H_V − R h_L
};

TopHeat top_heat(const StillRun& run, double top, double head) {
    const double vapour = vapour_enthalpy_of(top, head);
    if (!has_reflux(run)) return {vapour, vapour, vapour};
    const double r = run.setup.reflux;
    const double reflux = liquid_at(run, top, bubble_on(run.curve, top).temperature);
    return {vapour, reflux, (r + 1.0) * vapour - r * reflux};
}

// The distillate cooled in the condenser, J/mol.
double cooled_distillate(const StillRun& run, double top) {
    return liquid_at(run, top, run.setup.heat.distillate_temperature);
}

// Joules a litre (at 20 °C) of cooling water takes as it warms by the rise
// from its inlet temperature.
double coolant_joules_per_litre(const StillRun& run) {
    const double inlet = still_coolant_inlet + celsius_zero_k;
    const double warmed = water_liquid_enthalpy(inlet + run.setup.heat.coolant_rise) -
                          water_liquid_enthalpy(inlet);
    return warmed * mixture_mol_of_litres(1.0, 0.0);
}

// ---- The heat over the run's pieces -------------------------------------------

// The two integrands at one of a piece's points, J per unit of t = ln(pot
// mol %): the heat leaving with the distillate, e W f, and what the cooling
// water takes of it, (e − h_cold) W f, with f = x_W/(x_D − x_W) the run's
// integrand (d ln(W0/W) = f dt).
struct HeatAt {
    double leaving;
    double cooling;
};

HeatAt heat_at(const StillRun& run, const StillPiece& piece, double t, int k) {
    const double pot = portable_exp(t);
    const double half = 0.5 * (portable_log(piece.high) - portable_log(piece.low));
    const double xi = chebyshev_point(k);
    double top, f, head;
    if (has_reflux(run)) {
        // The top from the run's own series: its integrand is x_W/(x_D − x_W).
        f = chebyshev_slope(piece.series, still_piece_order + 2, xi) / half;
        top = pot + pot / f;
        head = dew_on(run.curve, top).temperature;
    } else {
        const CurvePoint bubble = bubble_on(run.curve, pot);
        top = bubble.vapour;
        f = pot / (top - pot);
        head = bubble.temperature;
    }
    const double lnw = piece.integral_at_high + piece.series_at_high -
                       chebyshev_sum(piece.series, still_piece_order + 2, xi);
    const double w0 = run.charge.mol;
    const double pot_mol = w0 + w0 * portable_expm1(-lnw);
    const double leaving = top_heat(run, top, head).leaving;
    const double per_t = pot_mol * f;
    return {leaving * per_t, (leaving - cooled_distillate(run, top)) * per_t};
}

// ∫ from the start to the pot's `pot` (end <= pot <= start) of integrand
// `which`, J.
double heat_to(const StillRun& run, int which, double pot) {
    if (run.energy.piece_count == 0 || pot >= run.start) return 0.0;
    const int index = still_piece_holding(run, pot);
    const StillPiece& piece = run.pieces[index];
    const StillHeatPiece& heat = run.energy.pieces[index];
    if (pot >= piece.high) return heat.at_high[which];
    const double t_low = portable_log(piece.low);
    const double t_high = portable_log(piece.high);
    double xi = (2.0 * portable_log(pot) - t_low - t_high) / (t_high - t_low);
    if (xi < -1.0) xi = -1.0;
    return heat.at_high[which] + heat.series_at_high[which] -
           chebyshev_sum(heat.series[which], still_heat_terms, xi);
}

// The same when the pot holds `pot_mol` moles: past the run's end, once the
// ethanol is gone (`pot` 0), the water boiled over since.
double heat_taken(const StillRun& run, int which, double pot, double pot_mol) {
    if (pot > 0.0) return heat_to(run, which, pot);
    const StillEnergy& energy = run.energy;
    return heat_to(run, which, run.end) + energy.water_heat[which] * (energy.water_start_mol - pot_mol);
}

double minutes_at(const StillRun& run, double pot, double pot_mol, double pot_temperature) {
    const StillEnergy& energy = run.energy;
    const double pot_heat = pot_mol * liquid_at(run, pot, pot_temperature) - energy.start_enthalpy;
    return (pot_heat + heat_taken(run, 0, pot, pot_mol)) / energy.net_power / seconds_per_minute;
}

}  // namespace

StillStatus still_heat_check(StillRun& run) {
    const StillHeat& heat = run.setup.heat;
    StillEnergy& energy = run.energy;
    if (!(heat.heat_loss >= 0.0 && heat.heat_loss < infinity))
        return StillStatus::heat_loss_out_of_range;
    if (!(heat.power > heat.heat_loss && heat.power < infinity))
        return StillStatus::power_out_of_range;
    const double boil = bubble_on(run.curve, run.charge.ethanol).temperature;
    if (!(heat.charge_temperature >= enthalpy_temperature_low && heat.charge_temperature <= boil)) {
        run.limit_reached = boil;
        return StillStatus::charge_temperature_out_of_range;
    }
    // The richest distillate, the first, boils coolest.
    const double first = still_top_over_pot(run, run.charge.ethanol);
    const double coolest = bubble_on(run.curve, first).temperature;
    if (!(heat.distillate_temperature >= enthalpy_temperature_low &&
          heat.distillate_temperature <= coolest)) {
        run.limit_reached = coolest;
        return StillStatus::distillate_temperature_out_of_range;
    }
    if (!(heat.coolant_rise > 0.0 && heat.coolant_rise <= still_coolant_rise_most))
        return StillStatus::coolant_rise_out_of_range;
    const double w0 = run.charge.mol;
    const double x0 = run.charge.ethanol;
    energy.net_power = (heat.power - heat.heat_loss) * watts_per_kilowatt;
    energy.boil_temperature = boil;
    energy.start_enthalpy = w0 * liquid_at(run, x0, boil);
    energy.heat_up_seconds =
        w0 * (liquid_at(run, x0, boil) - liquid_at(run, x0, heat.charge_temperature)) / energy.net_power;
    // Water alone, once the ethanol is gone: its vapour (and reflux) at its
    // boiling point.
    const double water = bubble_on(run.curve, 0.0).temperature;
    const double leaving = top_heat(run, 0.0, water).leaving;
    energy.water_heat[0] = leaving;
    energy.water_heat[1] = leaving - cooled_distillate(run, 0.0);
    energy.run_minutes = energy.coolant_heat = not_a_number;
    return StillStatus::ran;
}

bool still_heat_integrate(StillRun& run) {
    StillEnergy& energy = run.energy;
    std::free(energy.pieces);
    energy.piece_count = 0;
    energy.error = 0.0;
    if (run.piece_count == 0) {
        energy.pieces = nullptr;
        energy.water_start_mol = run.charge.mol;
        return true;
    }
    energy.pieces = static_cast<StillHeatPiece*>(std::malloc(sizeof(StillHeatPiece) * run.piece_count));
    if (energy.pieces == nullptr) return false;
    constexpr int order = still_piece_order;
    double total[2] = {0.0, 0.0};
    // A piece's low end is the next one's high end: its values are kept.
    HeatAt shared{};
    bool have_shared = false;
    for (int index = 0; index < run.piece_count; ++index) {
        const StillPiece& piece = run.pieces[index];
        // The run's own points (fit_piece's): the ends exactly.
        const double t_low = portable_log(piece.low);
        const double t_high = portable_log(piece.high);
        const double centre = 0.5 * (t_low + t_high);
        const double half = 0.5 * (t_high - t_low);
        double values[2][order + 1];
        for (int k = 0; k <= order; ++k) {
            const double t = k == 0 ? t_high : k == order ? t_low : centre + half * chebyshev_point(k);
            const HeatAt at = k == 0 && have_shared ? shared : heat_at(run, piece, t, k);
            values[0][k] = at.leaving;
            values[1][k] = at.cooling;
            if (k == order) shared = at;
        }
        have_shared = true;
        StillHeatPiece& heat = energy.pieces[index];
        for (int which = 0; which < 2; ++which) {
            const double error = chebyshev_antiderivative(values[which], half, heat.series[which]);
            if (which == 0) energy.error += error;
            heat.series_at_high[which] = chebyshev_sum(heat.series[which], still_heat_terms, 1.0);
            heat.at_high[which] = total[which];
            total[which] += heat.series_at_high[which] -
                            chebyshev_sum(heat.series[which], still_heat_terms, -1.0);
        }
    }
    energy.piece_count = run.piece_count;
    energy.water_start_mol = still_pot_mol(run, run.end);
    return true;
}

void still_heat_keep_pieces(StillRun& run) {
    if (run.energy.piece_count > run.piece_count) run.energy.piece_count = run.piece_count;
    run.energy.water_start_mol = still_pot_mol(run, run.end);
}

void still_heat_finish(StillRun& run, double pot, double pot_mol) {
    StillEnergy& energy = run.energy;
    energy.run_minutes = still_heat_minutes(run, pot, pot_mol);
    energy.coolant_heat = heat_taken(run, 1, pot, pot_mol);
}

void still_heat_release(StillRun& run) {
    std::free(run.energy.pieces);
    run.energy.pieces = nullptr;
    run.energy.piece_count = 0;
}

double still_heat_minutes(const StillRun& run, double pot, double pot_mol) {
    return minutes_at(run, pot, pot_mol, bubble_on(run.curve, pot).temperature);
}

void still_heat_row(const StillRun& run, StillRow& row, double pot_mol) {
    const StillEnergy& energy = run.energy;
    const double pot = row.pot_mole_percent;
    const double top = row.distillate_mole_percent;
    const double pot_temperature = row.pot_temperature;
    // A pot still's vapour leaves at the pot's temperature (its dew point);
    // a column's top at its own.
    const TopHeat heat = top_heat(run, top, has_reflux(run) ? row.head_temperature : pot_temperature);
    const double per_mol = heat.leaving - liquid_at(run, pot, pot_temperature) -
                           (top - pot) * boiling_pot_slope(run, pot);
    const double rate = energy.net_power / per_mol;  // mol/s
    const double condenser = rate * (heat.vapour - cooled_distillate(run, top));
    const double reflux_condenser = has_reflux(run) ? rate * run.setup.reflux * (heat.vapour - heat.reflux) : 0.0;
    row.time_minutes = minutes_at(run, pot, pot_mol, pot_temperature);
    row.distillate_litres_per_hour = rate * mixture_litres(1.0, top) * seconds_per_hour;
    row.condenser_kw = condenser / watts_per_kilowatt;
    row.reflux_condenser_kw = reflux_condenser / watts_per_kilowatt;
    row.coolant_litres_per_minute =
        (condenser + reflux_condenser) / coolant_joules_per_litre(run) * seconds_per_minute;
}

StillHeatTotals still_heat_totals(const StillRun& run) {
    if (!run.setup.heat.asked || run.status != StillStatus::ran)
        return {not_a_number, not_a_number, not_a_number, not_a_number};
    const StillEnergy& energy = run.energy;
    const double heat_up = energy.heat_up_seconds / seconds_per_minute;
    const double hours = (heat_up + energy.run_minutes) * seconds_per_minute / seconds_per_hour;
    return {heat_up, energy.run_minutes, run.setup.heat.power * hours,
            energy.coolant_heat / coolant_joules_per_litre(run)};
}
