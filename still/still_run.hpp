// A batch distillation from charge to cut: a pot still, or a pot under a
// column of theoretical stages at a constant reflux ratio, run until a
// stopping condition, on the equilibrium curve of a phase data set at one
// pressure (phasedata/equilibrium_curve.hpp).
//
// The pot is an equilibrium stage; constant molar overflow; the column's
// holdup is neglected, and so is any partial condensation in the helmet.
// Rayleigh's equation, d ln W / d x_W = 1 / (x_D − x_W), with x_D the
// distillate now: for a pot still the vapour over the pot's liquid (its
// bubble point); with stages, the top whose operating line
// y = R/(R+1)·x + x_D/(R+1), stepped up from the pot's vapour through N
// stages on the bubble points, gives back x_D (shot upward from the pot, the
// direction in which errors shrink near the azeotrope); a stage of Murphree
// vapour efficiency E below 1 brings its vapour the share E of the way from
// the vapour below to the one over its liquid (stage_stepping.hpp). The run is followed
// in the pot's composition, its integral kept piece by piece with dense
// output, so that rows, jars and the stopping condition are found on it
// without integrating again. Once the pot's ethanol is gone (below 1e-30 mol
// %) what boils over is water, until the pot is dry. Amounts of what is
// collected are those of the collected liquid as one mixture, its litres at
// 20 °C from the density formula of the alcoholometric tables (so
// contraction is accounted for).
#pragma once

#include <limits>

#include "equilibrium_curve.hpp"
#include "mixture_amount.hpp"
#include "still_energy.hpp"

constexpr int still_max_stages = 200;
// More rows or jars than this is a step typed by mistake, not a run to read.
constexpr double still_max_lines = 10000.0;
// A run that collects less than this share of its charge is refused: the pot's
// mole percent, on which the run is followed, moves by less than its last
// digits would resolve (a millionth of 25 L is 25 µL, far below any still's cut).
constexpr double still_least_share = 1e-6;

struct StillSetup {
    const PhaseData* data;
    double pressure;  // kPa
    int stages;       // stages above the pot; 0 for a pot still
    double reflux;    // reflux ratio L/D, 0 or more
    // The Murphree vapour efficiency of each stage above the pot, 0 < E <= 1
    // (1: theoretical stages); the pot is an equilibrium stage whatever it is.
    double efficiency = 1.0;
    // The heat into the pot, and what it asks of the condensers
    // (still_energy.hpp); a power of 0, the default, asks for none.
    StillHeat heat = {};
};

// Where the run ends.
enum class StillLimit {
    pot_strength,         // the pot's strength falls to `value` % vol
    distillate_strength,  // what comes off now falls to `value` % vol
    collected_volume,     // `value` litres collected (as one mixture, at 20 °C)
    pot_temperature,      // the pot's boiling temperature reaches `value` °C
    head_temperature,     // the head's (the top vapour's dew point) reaches `value` °C
    run_time,             // `value` minutes since the first boil (a run with heat)
};

struct StillUntil {
    StillLimit limit;
    double value;
};

// The state of the run at one moment. Strengths of what is collected are
// those of all of it as one mixture.
struct StillRow {
    double collected_litres;
    double collected_kilograms;
    double collected_mol;
    double collected_volume_percent;
    double distillate_volume_percent;  // what comes off at that moment
    double distillate_mole_percent;
    double pot_litres;
    double pot_volume_percent;
    double pot_mole_percent;
    double pot_temperature;   // °C, the pot liquid's bubble point
    double head_temperature;  // °C, the dew point of the vapour leaving the top
    double ethanol_recovered_percent;  // of the charge's ethanol
    // With heat (NaN without): minutes since the first boil, and at that
    // moment the distillate coming off (litres at 20 °C an hour), the
    // condenser's duty (the distillate condensed and cooled), the reflux
    // condenser's (kW, 0 without reflux) and the cooling water of both
    // (litres a minute).
    double time_minutes = std::numeric_limits<double>::quiet_NaN();
    double distillate_litres_per_hour = std::numeric_limits<double>::quiet_NaN();
    double condenser_kw = std::numeric_limits<double>::quiet_NaN();
    double reflux_condenser_kw = std::numeric_limits<double>::quiet_NaN();
    double coolant_litres_per_minute = std::numeric_limits<double>::quiet_NaN();
};

// A jar: a cut of the run holding its own volume (litres at 20 °C).
struct StillJar {
    double litres;
    double volume_percent;
    double ethanol_litres;  // of pure ethanol at 20 °C
    // All collected by the time the jar is full, as one mixture (litres at
    // 20 °C, as a row's collected_litres): where the jar ends on the run.
    double collected_litres;
    // With heat (NaN without): the minutes it takes to fill, and the minutes
    // since the first boil when it is full.
    double minutes = std::numeric_limits<double>::quiet_NaN();
    double time_minutes = std::numeric_limits<double>::quiet_NaN();
};

// Why a run cannot be made; the fields of StillRun::limit_* say more.
enum class StillStatus {
    ran,
    pressure_out_of_range,  // outside the data set's pressures
    no_charge,              // a charge of zero or less, or not finite
    no_ethanol,             // a strength of 0, or NaN
    strength_out_of_range,  // above 100 %
    beyond_azeotrope,       // a charge at or beyond the curve's azeotrope
    stages_out_of_range,    // negative or more than still_max_stages
    reflux_out_of_range,    // negative or not finite
    efficiency_out_of_range,  // not above 0 and at most 1
    no_memory,              // the integral's pieces found no room
    unresolved,             // the integral could not be resolved (a distillate no richer than the pot)
    limit_passed,           // the run starts beyond the stopping condition
    limit_never_met,        // the run never reaches it
    run_too_short,          // it ends before still_least_share of the charge is collected
    // The heat (still_energy.hpp):
    power_out_of_range,     // not above the heat loss, or not finite
    heat_loss_out_of_range,  // negative or not finite
    charge_temperature_out_of_range,      // below 0 °C, or above the charge's bubble point
    distillate_temperature_out_of_range,  // below 0 °C, or above the first distillate's bubble point
    coolant_rise_out_of_range,  // not above 0, or so high that the cooling water would boil
    time_without_power,     // a run to end by time, with no heat to time it
};

// The integral of Rayleigh's equation over the run, kept piece by piece in
// t = ln(pot mol %) as the Chebyshev series of its antiderivative, so that
// any moment of the run is found without integrating again (internal to
// still_run.cpp).
constexpr int still_piece_order = 16;
struct StillPiece {
    double low;   // the pot's mol % at the piece's ends, low < high
    double high;
    double integral_at_high;  // ∫ from the start of the run to `high`
    // The antiderivative's Chebyshev coefficients on the piece (in
    // ξ ∈ [−1, 1] over t), times the half-width, and its value at ξ = 1.
    double series[still_piece_order + 2];
    double series_at_high;
};

struct StillRun {
    StillSetup setup;
    EquilibriumCurve curve;
    MixtureAmount charge;
    StillStatus status;
    // The run is followed on the pot's mole percent, falling as the run goes.
    double start;      // the pot's at the charge
    double end;        // the pot's where the run ends, or where its ethanol is gone
    double water_after;  // mol of water boiled over after that (0 unless the run goes on)
    double end_litres; // collected by the end
    // From the start down to `end`, falling; held in memory from the C
    // library's allocator (the library needs no C++ runtime), freed by
    // still_release.
    StillPiece* pieces;
    int piece_count;
    int piece_capacity;
    // For the limit statuses: where the run starts (limit_passed) or the best
    // it reaches (limit_never_met), in the limit's unit.
    double limit_reached;
    // Where the run was asked to end.
    StillUntil until;
    // With heat: the heat-up and the heat taken by the vapour over the run,
    // kept on the run's pieces (still_energy.hpp).
    StillEnergy energy = {};
};

// Prepares the run of `charge` under `setup` until `until`; `status` says
// whether it can be made. Each run is released once by still_release.
StillRun still_run(const StillSetup& setup, const MixtureAmount& charge, const StillUntil& until);
void still_release(StillRun& run);

// The run at its start, at its end, and where `litres` have been collected
// (0 to the end's volume).
StillRow still_start_row(const StillRun& run);
StillRow still_end_row(const StillRun& run);
StillRow still_row_at_collected(const StillRun& run, double litres);

// The rows every `step` litres collected from the start (0 L), and the end:
// how many there are, and row `index` of them.
long still_row_count(const StillRun& run, double step);
StillRow still_row(const StillRun& run, double step, long index);

// The run cut into successive jars of `litres` each (each its own volume at
// 20 °C), the last one partial: the first `capacity` of them into `jars`;
// returns how many there are.
long still_jars(const StillRun& run, double litres, StillJar* jars, long capacity);

// The distillate over a pot of `pot` mol % (end <= pot <= start), as the
// run's rows find it; and the moles left in the pot then.
double still_top_over_pot(const StillRun& run, double pot);
double still_pot_mol(const StillRun& run, double pot);

// Which of the run's pieces holds the pot's `pot` mol % (end <= pot < start;
// the run has pieces).
int still_piece_holding(const StillRun& run, double pot);
