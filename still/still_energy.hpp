// The heat of a still run: the charge's heat-up to its first boil, and over
// the run the time, the distillate's rate, the condensers' duties and the
// cooling water, from the still's heat balance on the enthalpy model
// (phasedata/phase_enthalpies.hpp: J/mol from the pure liquids at 0 °C).
//
// The still (the pot and its column, which holds nothing) takes the net
// power Q = P − L, the element's power less the heat lost to the room, and
// gives off what leaves its top:
//
//   Q dτ = d(W h_L(x_W, T_W)) + e dD,
//
// W the moles in the pot, h_L its liquid's enthalpy at its bubble point T_W,
// D the distillate and e the heat that leaves with each mole of it. A pot
// still's vapour leaves the pot at the pot's temperature: e = H_V(y, T_W).
// Under a column at reflux R, at constant molar overflow, V = (R + 1) D of
// vapour leaves the top at its dew point, and R D returns from the head as
// saturated liquid: e = (R + 1) H_V(x_D, T_dew) − R h_L(x_D, T_bubble). The
// vapour rate is so set by the power and the balance, the distillate's by
// the reflux. ∫ e dD is kept on the run's own pieces: the integrand at the
// same Chebyshev points, as the series of its antiderivative, so the time
// at any moment of the run, τ = (W h_W − W0 h_W0 + ∫ e dD) / Q, is read off
// as the run's other amounts are.
//
//   heat-up          W0 (h_L(x0, T_b) − h_L(x0, T_charge)) / Q, to the
//                    charge's bubble point T_b, its first boil;
//   distillate rate  dD/dτ = Q / (e − h_W − (x_D − x_W) dh_W/dx_W), the last
//                    term the pot warming as it leans (its bubble point
//                    rises);
//   condenser        D' (H_V(x_D, T_head) − h_L(x_D, T_distillate)), the
//                    distillate condensed and cooled;
//   reflux condenser R D' (H_V(x_D, T_head) − h_L(x_D, T_bubble));
//   cooling water    both duties over its enthalpy's rise from 15 °C (IAPWS
//                    water), in litres at 20 °C.
//
// Neglected: the still's own metal, every heat loss but L (taken the same
// from the heat-up to the end), the column's holdup, and the vapour's
// non-ideality beyond the pure saturated vapours'.
#pragma once

#include <limits>

struct StillRun;
struct StillRow;
enum class StillStatus;

// What the run's heat is asked for with (vle still --power ...).
struct StillHeat {
    bool asked = false;                   // false: a run without heat
    double power = 0.0;                   // kW into the pot (the element's)
    double heat_loss = 0.0;               // kW lost to the room, all the run
    double charge_temperature = 20.0;     // °C, the charge before the heat-up
    double distillate_temperature = 20.0; // °C, the distillate leaving the condenser
    double coolant_rise = 10.0;           // K, the cooling water's warming
};

// The cooling water enters at 15 °C (mains water): its heat capacity changes
// by under 0.1 % between 10 and 20 °C, so the choice matters little.
constexpr double still_coolant_inlet = 15.0;
// At most so much warmer it leaves, below its boiling point.
constexpr double still_coolant_rise_most = 80.0;

// The heat taken over one of the run's pieces (StillRun::pieces, the same
// index), as the series of its antiderivative in t = ln(pot mol %), J: [0]
// what leaves the still with the distillate (e dD), [1] what the cooling
// water takes from it ((e − h_L(x_D, T_distillate)) dD).
constexpr int still_heat_terms = 18;
struct StillHeatPiece {
    double at_high[2];  // ∫ from the start of the run to the piece's upper end
    double series[2][still_heat_terms];
    double series_at_high[2];
};

struct StillEnergy {
    double net_power;         // W: the power less the loss
    double boil_temperature;  // °C: the charge's bubble point, its first boil
    double heat_up_seconds;
    double start_enthalpy;    // J: W0 h_L(x0, T_b)
    // Once the pot's ethanol is gone: J per mole of water boiled over, as the
    // pieces' two integrals; the pot's moles then.
    double water_heat[2];
    double water_start_mol;
    // One for each of the run's pieces, from the C library's allocator.
    StillHeatPiece* pieces;
    int piece_count;
    // The error estimate of the heat's integral over all the pieces, J.
    double error;
    // From the first boil to the end: minutes, and the heat the cooling
    // water takes, J.
    double run_minutes;
    double coolant_heat;
};

// Within still_run (still_run.cpp): whether the heat asked for fits the run
// (StillStatus::ran, or the status that says why not, with the temperature
// it is held to in StillRun::limit_reached), the heat-up set; the heat over
// the run's pieces (false: no memory); the pieces kept to the run's once
// its end is cut short; the whole run's time and cooling water, from the
// pot at its end; and the memory released.
StillStatus still_heat_check(StillRun& run);
bool still_heat_integrate(StillRun& run);
void still_heat_keep_pieces(StillRun& run);
void still_heat_finish(StillRun& run, double pot, double pot_mol);
void still_heat_release(StillRun& run);

// Minutes since the first boil when the pot holds `pot_mol` moles of `pot`
// mol % (0 once its ethanol is gone).
double still_heat_minutes(const StillRun& run, double pot, double pot_mol);

// A row's heat (time, rate, duties, cooling water) from its state, the pot
// then holding `pot_mol` moles.
void still_heat_row(const StillRun& run, StillRow& row, double pot_mol);

// The run's heat as a whole: the heat-up, the run from the first boil to the
// end, the energy the element gives for both (kWh) and the cooling water
// (litres at 20 °C). NaN without heat.
struct StillHeatTotals {
    double heat_up_minutes;
    double run_minutes;
    double energy_kwh;
    double coolant_litres;
};
StillHeatTotals still_heat_totals(const StillRun& run);
