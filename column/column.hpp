// A distillation column stepped on the equilibrium curve of a phase data set
// at one pressure: by McCabe-Thiele (constant molar overflow, straight
// operating lines) or by Ponchon-Savarit (a mass and an enthalpy balance on
// every stage); a total condenser (not a stage) returning its reflux as a
// saturated liquid, stages counted from the top, the partial reboiler the
// last stage and an equilibrium stage whatever the efficiency of the others.
// Both methods answer the condenser's and the reboiler's duties from the data
// set's enthalpies (phase_enthalpies.hpp), the overall heat balance closed.
//
// Compositions are ethanol mol % (0 to 100), temperatures °C, pressures kPa,
// flows and heats per unit of feed (heats in J per mole of feed). The
// calculations print nothing: every refusal is a status with the numbers a
// message needs.
#pragma once

#include "difference_point.hpp"
#include "equilibrium_curve.hpp"
#include "phase_data.hpp"
#include "stage_stepping.hpp"

// More stages than this are no column anyone builds: the design refuses.
constexpr int max_column_stages = 1000;

enum class ColumnStatus {
    ok,
    pressure_out_of_range,    // outside the data set's pressures
    composition_out_of_range, // a composition outside 0 to 100
    not_ordered,              // not bottoms < feed < distillate
    past_azeotrope,           // the distillate at or beyond the curve's azeotrope
    bad_efficiency,           // outside (0, 1]
    bad_reflux,               // not a finite reflux above 0 (or factor above 1)
    reflux_at_or_below_minimum,
    no_boil_up,               // the feed's vapour exceeds what the reboiler must boil
    too_many_stages,          // more than max_column_stages
    bad_rating,               // stages, feed stage or distillate rate out of range
    rating_unmet,             // no distillate closes the balance with those stages
    bad_q,                    // q outside feed_q_lowest to feed_q_highest
    pure_bottoms,             // a bottoms of 0: pure water, which takes endless stages
    no_enthalpies,            // the enthalpy method where the enthalpies have none
};

// The feed conditions a column takes: q = (H_V − H_F)/(H_V − H_L), the
// liquid a unit of feed adds. A feed subcooled from −20 °C gives about 1.3
// (its heat capacity times 100 K against a latent heat of about 40 kJ/mol),
// one superheated by several hundred kelvin about −0.5; beyond these no feed
// of ethanol and water is, and far beyond them the balances lose their
// digits.
constexpr double feed_q_lowest = -1.0;
constexpr double feed_q_highest = 1.5;

// Where the operating lines first touch the curve as the reflux falls.
enum class Pinch { feed, tangent };
enum class ColumnSection { rectifying, stripping };

// How the stages are stepped: on the straight operating lines of constant
// molar overflow (McCabe-Thiele), or on the operating curves of each
// section's mass and enthalpy balances (Ponchon-Savarit, difference_point.hpp).
enum class ColumnMethod { mccabe_thiele, enthalpy };

// The least reflux, and where its operating lines touch the curve: at the
// feed or at a tangent, in a section, at a liquid (mol %).
struct MinimumReflux {
    double reflux;
    Pinch pinch;
    ColumnSection section;
    double liquid;
};

// One stage: the liquid leaving it, the vapour leaving it, and its
// temperature (the boiling temperature of its liquid).
struct ColumnStage {
    double temperature;
    double liquid;
    double vapour;
};

// What a column is asked: compositions (mol %), the feed's condition q (the
// liquid it adds per unit of feed: 1 a saturated liquid, 0 a saturated
// vapour), the reflux L/D (NaN for none: then only the minimum reflux and
// stages are answered, the duties at the minimum), the Murphree vapour
// efficiency of every stage but the reboiler, the method and the enthalpies
// its heat balances take (null: the data set's own).
struct ColumnDuty {
    double feed;
    double distillate;
    double bottoms;
    double q;
    double reflux;
    double efficiency;
    ColumnMethod method = ColumnMethod::mccabe_thiele;
    const SaturatedEnthalpies* enthalpies = nullptr;
};

// A column as built, for rating: its stages (the reboiler included), the
// stage the feed enters, its reflux, its distillate per unit of feed.
struct ColumnBuild {
    double feed;
    double q;
    int stages;
    int feed_stage;
    double reflux;
    double distillate_per_feed;
    double efficiency;
    ColumnMethod method = ColumnMethod::mccabe_thiele;
    const SaturatedEnthalpies* enthalpies = nullptr;
};

// The heat a column takes and gives at a reflux, per mole of feed: the
// enthalpies of the feed and the products (J/mol from the pure liquids at
// 0 °C), the flows at both ends (moles per mole of feed) and the duties
// (J per mole of feed). The condenser is total: it condenses the top vapour
// (saturated, at its dew point) to a saturated liquid at its bubble point,
// the reflux and the distillate; the reboiler boils up from the liquid
// falling into it, the bottoms leaving saturated. The feed's enthalpy is the
// one its q says, h_F = H_V − q (H_V − h_L) at the feed's composition.
// Q_C = V (H_V(x_D) − h_L(x_D)), and Q_R closes the balance
// F h_F + Q_R = D h_D + B h_B + Q_C. With constant molar overflow the boil-up
// is V' = V − (1 − q) F; with the enthalpy balance the vapour the reboiler's
// own balance gives.
struct ColumnEnergy {
    bool answered;  // false where the enthalpies have none (all NaN then)
    double reflux;  // the reflux they are at: the answer's, or its minimum without one
    double feed_enthalpy;
    double distillate_enthalpy;  // the saturated liquid from the condenser
    double top_vapour_enthalpy;  // the saturated vapour into it
    double bottoms_enthalpy;     // the saturated liquid from the reboiler
    double distillate;           // D/F
    double bottoms;              // B/F
    double reflux_flow;          // L = R D, the liquid returned to the top
    double top_vapour;           // V = (R + 1) D, the vapour into the condenser
    double boil_up;              // the vapour from the reboiler
    double reboiler_liquid;      // the liquid falling into it: boil-up + bottoms
    double condenser;            // Q_C, J per mole of feed
    double reboiler;             // Q_R
};

struct ColumnAnswer {
    ColumnStatus status;
    ColumnMethod method;
    double pressure;
    double feed;
    double q;
    double distillate;
    double bottoms;
    double distillate_per_feed;
    // The least reflux whose operating lines touch but do not cross the
    // curve, where they touch, and the liquid there (mol %).
    double minimum_reflux;
    Pinch pinch;
    ColumnSection pinch_section;
    double pinch_liquid;
    // Stages at total reflux, fractional.
    double minimum_stages;
    // Present when a reflux was given (or in rating).
    bool stepped;
    bool rated;  // by rate_column: each section's line chosen by the stage's number
    double reflux;
    double efficiency;
    double stages;     // fractional: the last step the fraction needed
    int stages_whole;  // the whole number to build
    int feed_stage;    // the first stage whose liquid is at or below the lines' intersection
    int stage_count;   // profile entries, from the top
    // The curve's azeotrope (mol %), for a refusal's message.
    double azeotrope;
    // The duties at the reflux (or at the minimum without one).
    ColumnEnergy energy;
    // By the enthalpy method: the sections' difference points at the reflux,
    // on the curve the answer was made on (which must outlive it).
    EnthalpyBalance balance;
    ColumnStage profile[max_column_stages];
};

// The minimum reflux and stages of a duty and, where it gives a reflux, the
// stages at that reflux with their profile. `answer` is large: keep one and
// reuse it.
void design_column(const EquilibriumCurve& curve, const ColumnDuty& duty, ColumnAnswer& answer);

// The distillate and bottoms a built column makes, with the same keys as a
// design (its minimum reflux and stages those of the compositions found).
void rate_column(const EquilibriumCurve& curve, const ColumnBuild& build, ColumnAnswer& answer);

// The operating lines of a duty at a reflux, per unit of feed: the
// rectifying line y = (R x + xD) / (R + 1) and the stripping line
// y = (L' x - B xB) / V', meeting on the q-line. Shared with the plot.
struct OperatingLines {
    double distillate;
    double bottoms;
    double reflux;
    double distillate_per_feed;
    double boil_up;       // V' per unit of feed
    double liquid_down;   // L' per unit of feed
    double intersection;  // the liquid where both lines meet
};

OperatingLines operating_lines(double feed, double distillate, double bottoms, double q,
                               double reflux);
double rectifying_vapour(const OperatingLines& lines, double liquid);
double stripping_vapour(const OperatingLines& lines, double liquid);
// The vapour rising to meet a liquid anywhere in the column.
double operating_vapour(const OperatingLines& lines, double liquid);

// The line an answer's stages were stepped on (each stage's vapour from
// below read off it at the stage's liquid): in a design both lines, split
// at their intersection; in a rating the rectifying line above the feed
// stage and the stripping line from it down, split at the feed stage's
// liquid. With stage_vapour it gives the pseudo-equilibrium curve the steps
// touch.
OperatingCurve stepping_line(const ColumnAnswer& answer);

// By the enthalpy method: an answer's difference points at another reflux
// (its minimum, for a picture), on the enthalpies the answer was made with.
EnthalpyBalance answer_balance_at(const EquilibriumCurve& curve, const ColumnAnswer& answer,
                                  double reflux);

// The liquid where the sections' operating curves meet: where the line
// through both difference points (and the feed) meets the saturated liquid.
// The stages above it are the rectifying section's. NaN where the line does
// not cross the liquid's curve between the bottoms and the distillate.
double balance_split(const EnthalpyBalance& balance);

// Where the q-line from (feed, feed) meets the curve: the liquid (mol %).
double q_line_meets_curve(const EquilibriumCurve& curve, double feed, double q);

// The enthalpies of the data set the curve is of: its saturated liquids and
// vapours (phase_enthalpies.hpp), the ones a duty takes unless given others.
extern const SaturatedEnthalpies data_set_enthalpies;

// The q of a feed of `feed` mol % at `temperature` °C, from the data set's
// enthalpies: q = (H_V − h_F)/(H_V − h_L), H_V the saturated vapour of the
// feed's composition, h_L its saturated liquid, h_F the feed's own enthalpy
// at the temperature: a subcooled liquid below its bubble point, a
// superheated vapour above its dew point, between them the liquid and vapour
// of the curve at that temperature in the shares the feed's composition
// sets. NaN outside the enthalpy model's temperatures (0 to 160 °C).
double feed_q_at_temperature(const EquilibriumCurve& curve, double feed, double temperature);
