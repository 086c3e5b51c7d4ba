// The C interface of the distillation column (vlekit.h): a design or a
// rating by column/, with its profile, and its flows and duties, copied out
// for the caller.
#include <cmath>
#include <limits>

#include "column.hpp"
#include "equilibrium_curve.hpp"
#include "library_checks.hpp"
#include "mixture_amount.hpp"
#include "phase_enthalpies.hpp"
#include "vlekit.h"

namespace {

// Answers the four C calls on a column by running design_column or rate_column into one per-thread
// answer and copying that answer into the caller's structs and arrays. The two plain calls go
// straight from the named data set to the solver. The two energy calls first pass through
// prepare_duty, which settles q and the feed rate in mol/s, and end in give_duties, which scales
// the flows by that rate. give_duties must run after give_column, because it may replace the
// refusal that give_column has just written. NaN marks a number that is absent, both in the
// questions and in the answers.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The column's own answer, one per thread (it holds the longest profile).
thread_local ColumnAnswer column_scratch;

// Separates columns that could not be built from values that were bad to begin with. The cases
// listed are sound questions without a solution; whatever falls to the default is an input out of
// range, so a new ColumnStatus counts as bad input until it gets a case here.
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

// Gives the precise reason beside the coarser status of column_status. It has no default, so a
// compiler that warns about unhandled enumerators can point at a ColumnStatus added without its C
// code.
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
    // Reached only by a value that has no case above.
    return VLEKIT_COLUMN_BAD_RATING;
}


// The answer and profile copied out; the status returned.
vlekit_status give_column(const ColumnAnswer& column, vlekit_column_answer* answer, size_t capacity,
                          double* temperature, double* liquid, double* vapour) {
    // The answer is written whatever the status, so a refused column still shows what was found
    // before it stopped. The values are matched by position and must follow the field order of
    // vlekit_column_answer. Reflux, efficiency and stages are given as NaN unless the stages were
    // stepped off.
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
    // Only a solved column has a profile to copy, so any other status leaves the caller's arrays
    // untouched.
    const size_t count = column.status == ColumnStatus::ok ? static_cast<size_t>(column.stage_count) : 0;
    // The copy stops at the caller's capacity, while the answer carries the full stage_count. With
    // 12 stages and a capacity of 8, the first 8 are written and stage_count says 12, so the
    // caller can tell that the profile was cut short.
    for (size_t i = 0; i < count && i < capacity; ++i) {
        // Each array is optional by itself; a caller may want the temperatures alone.
        if (temperature != nullptr) temperature[i] = column.profile[i].temperature;
        if (liquid != nullptr) liquid[i] = column.profile[i].liquid;
        if (vapour != nullptr) vapour[i] = column.profile[i].vapour;
    }
    return column_status(column.status);
}

// For questions turned down before any column is run, so column_scratch is not read and may still
// hold an earlier answer. The numbers become NaN, but the pinch, its section and the stage counts
// are integers and become 0. The order must match the one in give_column.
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
    // Null when no data set has the name asked for; check_duty_question turns that into a refusal.
    const PhaseData* data;
    double pressure;
    double feed;
    // NaN when the feed's condition is given by feed_temperature instead.
    double q;
    // NaN when the feed's condition is given by q.
    double feed_temperature;
    int method;
    // Counted per second, in the unit that feed_rate_basis names.
    double feed_rate;
    int feed_rate_basis;
};

// The refusal of a question's own values (0 for none), q found from the
// feed's temperature where asked so, and the feed's rate in mol/s.
int check_duty_question(const DutyQuestion& question, const EquilibriumCurve& curve, double& q,
                        double& rate) {
    // Must stay first, because the range test below reads the pressure limits through this
    // pointer.
    if (question.data == nullptr) return VLEKIT_COLUMN_UNKNOWN_DATA;
    if (!(question.method == VLEKIT_METHOD_MCCABE_THIELE || question.method == VLEKIT_METHOD_ENTHALPY))
        return VLEKIT_COLUMN_BAD_RATING;
    const bool by_temperature = !std::isnan(question.feed_temperature);
    // Exactly one of q and the temperature must be given. Both sides are true when both are given
    // and false when both are missing, and either way they are equal and the question is refused.
    // With q = 1 and a NaN temperature they are false and true, and the check passes.
    if (by_temperature == !std::isnan(question.q)) return VLEKIT_COLUMN_BAD_Q;
    q = question.q;
    if (by_temperature) {
        // feed_q_at_temperature is called only for a feed and a pressure inside their ranges.
        // Otherwise the function ends without a refusal, q is still NaN and the rate is still the
        // 0 that prepare_duty set, so that the column can name the pressure or the composition as
        // the cause.
        if (!in_range(question.feed, 0.0, 100.0) ||
            !in_range(question.pressure, question.data->pressure_low, question.data->pressure_high))
            return 0;  // the column's own checks refuse these
        q = feed_q_at_temperature(curve, question.feed, question.feed_temperature);
        // No q could be found for that temperature, which is reported as a bad q.
        if (std::isnan(q)) return VLEKIT_COLUMN_BAD_Q;
    }
    const double value = question.feed_rate;
    // Written as a negated range so that NaN fails it too; the upper bound also shuts out
    // infinity.
    if (!(value > 0.0 && value < 1e300)) return VLEKIT_COLUMN_BAD_FEED_RATE;
    // Litres and kilograms become moles through the feed's composition, so the same volume gives a
    // different rate at another strength. Moles pass through unchanged.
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
    // As given, or as found from the feed's temperature.
    double q;
    // In mol/s; it stays 0 when the question is refused.
    double rate;
    // The caller must test this before using the curve, q or rate.
    int refusal;
};

PreparedDuty prepare_duty(const DutyQuestion& question) {
    // equilibrium_curve needs a real data set, so an unknown name gets an empty curve that is
    // dropped once the check below refuses. The curve has to exist before the check, which uses it
    // to turn a temperature into q.
    PreparedDuty prepared{question.data != nullptr ? equilibrium_curve(*question.data, question.pressure)
                                                   : EquilibriumCurve{},
                          question.q, 0.0, 0};
    // Fills q and rate in place, through the references it is handed.
    prepared.refusal = check_duty_question(question, prepared.curve, prepared.q, prepared.rate);
    return prepared;
}

// Relies on check_duty_question having let only the two known methods through; any other number
// would come out as McCabe-Thiele.
ColumnMethod method_of(int method) {
    return method == VLEKIT_METHOD_ENTHALPY ? ColumnMethod::enthalpy : ColumnMethod::mccabe_thiele;
}

// The duties copied out, at `rate` mol/s of feed; NaN where there are none.
// The status: the column's, or no answer where it stands without duties.
vlekit_status give_duties(const ColumnAnswer& column, vlekit_status status, double rate,
                          vlekit_column_answer* answer, vlekit_column_duties* duties) {
    const ColumnEnergy& e = column.energy;
    // Duties need both a solved column and enthalpies that could be worked out for it.
    const bool known = status == VLEKIT_ANSWERED && e.answered;
    // A solved column without duties is lowered to no answer and its refusal is replaced. The rest
    // of the answer and the profile stay as give_column wrote them, so the caller keeps the
    // stages.
    if (status == VLEKIT_ANSWERED && !known) {
        status = VLEKIT_NO_ANSWER;
        if (answer != nullptr) answer->refusal = VLEKIT_COLUMN_NO_ENTHALPIES;
    }
    if (duties == nullptr) return status;
    // A NaN rate spreads through each product below, so the flows and duties need no test of their
    // own; only the values not multiplied by it do.
    const double f = known ? rate : nan;
    // The energies are held per mole of feed. At 2 mol/s, 60000 J per mole of feed is 60000 * 2 /
    // 1000 = 120 kW. If 0.4 mol of distillate comes from each mole of feed, it is also 60000 / 0.4
    // = 150000 J per mole of distillate, which is then converted at the distillate's composition.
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
    // The method is handed back just as the caller gave it, even when it is the value refused.
    if (duties != nullptr)
        *duties = {method, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan};
    return refused_column(refusal, answer);
}

}  // namespace

extern "C" {

// Designs from the wanted compositions. An unknown data set is turned away before the curve is
// made, since the curve is built from the set itself.
vlekit_status vlekit_column(const char* data, double pressure, double feed, double distillate,
                            double bottoms, double q, double reflux, double efficiency,
                            vlekit_column_answer* answer, size_t capacity, double* temperature,
                            double* liquid, double* vapour) {
    const PhaseData* phase_data = phase_data_named(data);
    if (phase_data == nullptr) return unknown_data(answer);
    design_column(equilibrium_curve(*phase_data, pressure),
                  {feed, distillate, bottoms, q, reflux, efficiency}, column_scratch);
    // Copies out at once, because the next call on this thread writes over column_scratch.
    return give_column(column_scratch, answer, capacity, temperature, liquid, vapour);
}

// The reverse of the design: the stages and the feed stage are fixed here, and the compositions
// reached are found. It shares the scratch and the copying with vlekit_column.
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
    // An unknown name may go in as null; prepare_duty turns it into a refusal.
    const PreparedDuty p = prepare_duty({phase_data_named(data), pressure, feed, q, feed_temperature,
                                         method, feed_rate, feed_rate_basis});
    if (p.refusal != 0) return refused_duties(p.refusal, method, answer, duties);
    // Takes p.q and not the caller's q, which is NaN when the feed was given by temperature.
    design_column(p.curve, {feed, distillate, bottoms, p.q, reflux, efficiency, method_of(method)},
                  column_scratch);
    // give_column is an argument here, so it has finished before give_duties starts and may
    // correct the refusal.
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
    // The same path as the energy design, with the method added to the rating's own values.
    rate_column(p.curve,
                {feed, p.q, stages, feed_stage, reflux, distillate_per_feed, efficiency, method_of(method)},
                column_scratch);
    return give_duties(column_scratch,
                       give_column(column_scratch, answer, capacity, temperature, liquid, vapour),
                       p.rate, answer, duties);
}

}  // extern "C"
