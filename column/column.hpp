// A distillation column stepped on the equilibrium curve of a phase data set
// at one pressure (McCabe-Thiele): constant molar overflow, a total condenser
// (not a stage), stages counted from the top, the partial reboiler the last
// stage and an equilibrium stage whatever the efficiency of the others.
//
// Compositions are ethanol mol % (0 to 100), temperatures °C, pressures kPa,
// flows per unit of feed. The calculations print nothing: every refusal is a
// status with the numbers a message needs.
#pragma once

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
// stages are answered) and the Murphree vapour efficiency of every stage but
// the reboiler.
struct ColumnDuty {
    double feed;
    double distillate;
    double bottoms;
    double q;
    double reflux;
    double efficiency;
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
};

struct ColumnAnswer {
    ColumnStatus status;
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

// Where the q-line from (feed, feed) meets the curve: the liquid (mol %).
double q_line_meets_curve(const EquilibriumCurve& curve, double feed, double q);
