// The C interface of libvlekit: statuses and ranges, the array forms against
// the single calls, null pointers, the version and the data sets. Built once
// against the shared and once against the static library. The numbers
// themselves are compared with the programs' output by test_vlekit.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "c_header.h"
#include "vlekit.h"

namespace {

// Serves as an input that must be refused and, in the column tests, as the mark of an argument
// left out. NaN compares unequal to itself, so results are tested with std::isnan or same_bits, as
// EXPECT_EQ would fail even on a matching NaN.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Compares the stored bytes, so two NaN of the same pattern count as equal while 0.0 and -0.0 do
// not. Refused queries give NaN, and with == none of them could be matched between two calls.
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every source of the equilibrium.
constexpr int all_data[] = {VLEKIT_DATA_FINE, VLEKIT_DATA_COMPACT, VLEKIT_DATA_LIQUID,
                            VLEKIT_DATA_LIQUID_COMPACT, VLEKIT_DATA_MODEL};

// One query and the status it must give from every source in all_data; the expected status may not
// depend on the data set.
struct StatusCase {
    const char* what;
    double temperature;
    double pressure;
    vlekit_status expected;
};

// A temperature the mixture cannot boil at, even an infinite one, is a question without an answer,
// while a pressure outside 1 to 120 kPa or a NaN in either input is out of range. Each case runs
// against all five sources.
TEST(LibraryEquilibrium, StatusOfEachKindOfQuery) {
    // Singles near 120 lie about 7.6e-6 apart, so 120.000001 becomes exactly 120.0 and is
    // answered, while 120.5 and 0.99 stay outside after rounding. The temperatures of 1e300 and
    // -1e300 do not fit a single at all and must still come out as no answer.
    const StatusCase cases[] = {
        {"boiling mixture", 80.0, 101.3, VLEKIT_ANSWERED},
        {"lowest pressure", 0.0, 1.0, VLEKIT_ANSWERED},
        {"colder than any boiling liquid", 20.0, 101.3, VLEKIT_NO_ANSWER},
        {"hotter than boiling water", 120.0, 101.3, VLEKIT_NO_ANSWER},
        {"infinite temperature", inf, 101.3, VLEKIT_NO_ANSWER},
        {"temperature beyond any single", 1e300, 101.3, VLEKIT_NO_ANSWER},
        {"temperature far below any single", -1e300, 101.3, VLEKIT_NO_ANSWER},
        {"pressure beyond any single", 80.0, 1e300, VLEKIT_OUT_OF_RANGE},
        {"pressure below range", 80.0, 0.99, VLEKIT_OUT_OF_RANGE},
        {"pressure above range", 80.0, 120.5, VLEKIT_OUT_OF_RANGE},
        {"pressure NaN", 80.0, nan, VLEKIT_OUT_OF_RANGE},
        {"temperature NaN", nan, 101.3, VLEKIT_OUT_OF_RANGE},
        // Read as a single, as the programs read it: 120.0 kPa.
        {"pressure rounding to the top", 100.0, 120.000001, VLEKIT_ANSWERED},
    };
    for (const int data : all_data) {
        for (const StatusCase& c : cases) {
            // Both results start as a plain number, so finding NaN after a refusal shows that the
            // call wrote them and did not just return a status.
            double liquid = 0.0;
            double vapour = 0.0;
            const vlekit_status status =
                vlekit_equilibrium(data, c.temperature, c.pressure, &liquid, &vapour);
            EXPECT_EQ(status, c.expected) << c.what << ", data " << data;
            if (status != VLEKIT_ANSWERED) {
                EXPECT_TRUE(std::isnan(liquid) && std::isnan(vapour)) << c.what;
            } else {
                EXPECT_TRUE(liquid >= 0.0 && liquid <= 100.0) << c.what;
                // The liquid sources hold no vapour composition: they still report the query as
                // answered but give NaN for the vapour. The comparison of two bools checks both
                // directions, so a NaN vapour from the other three sources fails as well.
                const bool liquid_only =
                    data == VLEKIT_DATA_LIQUID || data == VLEKIT_DATA_LIQUID_COMPACT;
                EXPECT_EQ(std::isnan(vapour), liquid_only) << c.what << ", data " << data;
            }
        }
    }
}

// An unknown source is refused before any query is answered. The array form then returns 0 but
// still writes the status of its element, unlike a null input array, which leaves the statuses
// untouched.
TEST(LibraryEquilibrium, UnknownDataIsOutOfRange) {
    for (const int data : {-1, 5, 1000}) {
        double liquid = 0.0;
        EXPECT_EQ(vlekit_equilibrium(data, 80.0, 101.3, &liquid, nullptr), VLEKIT_OUT_OF_RANGE);
        EXPECT_TRUE(std::isnan(liquid));
        const double t = 80.0;
        const double p = 101.3;
        int status = -1;
        EXPECT_EQ(vlekit_equilibrium_array(data, 1, &t, &p, nullptr, nullptr, &status), 0u);
        EXPECT_EQ(status, VLEKIT_OUT_OF_RANGE);
    }
}

// A closed range from low to high and the function that answers it. The member is a plain function
// pointer with two results, so functions with one result have to go through with_nan_second to fit
// the table.
struct RangeCase {
    const char* what;
    vlekit_status (*call)(double, double*, double*);
    double low;
    double high;
};

// The one-result functions in the form of the two-result ones.
template <vlekit_status (*function)(double, double*)>
vlekit_status with_nan_second(double x, double* a, double* b) {
    *b = nan;
    // The function is a template argument and not a captured value, so each instance is an
    // ordinary function whose address fits RangeCase. As b is already NaN, the check for two NaN
    // results outside the range depends on a alone for these functions.
    return function(x, a);
}

// Each one-input function answers its whole range, ends included, and
// nothing outside it.
TEST(LibraryRanges, EndsIncludedOutsideAndNaNOutOfRange) {
    // The ranges differ on purpose: the azeotrope starts at 4.0 where boiling starts at 1.0, and
    // both go up to 125.0, beyond the 120.0 of the equilibrium. A range changed in the library has
    // to be changed here too.
    const RangeCase cases[] = {
        {"boiling", vlekit_boiling, 1.0, 125.0},
        {"azeotrope", vlekit_azeotrope, 4.0, 125.0},
        {"mol_to_mass", with_nan_second<vlekit_mol_to_mass>, 0.0, 100.0},
        {"mass_to_mol", with_nan_second<vlekit_mass_to_mol>, 0.0, 100.0},
        {"mass_to_vol", with_nan_second<vlekit_mass_to_vol>, 0.0, 100.0},
        {"vol_to_mass", with_nan_second<vlekit_vol_to_mass>, 0.0, 100.0},
    };
    for (const RangeCase& c : cases) {
        for (const double inside : {c.low, c.high, (c.low + c.high) / 2}) {
            // Inside the range the results start as NaN and outside it as 0.0, so each check
            // passes only when the call has written its result. Here only a is looked at, because
            // b stays NaN for the functions with one result.
            double a = nan;
            double b = nan;
            EXPECT_EQ(c.call(inside, &a, &b), VLEKIT_ANSWERED) << c.what << " " << inside;
            EXPECT_FALSE(std::isnan(a)) << c.what;
        }
        // std::nextafter gives the closest double beyond each end, so the limits must be compared
        // in double and without a tolerance. Below a low of 0.0 that is the smallest negative
        // subnormal, about -4.9e-324, which a limit check on a value rounded to a single would let
        // through as zero.
        for (const double outside : {std::nextafter(c.low, -inf), std::nextafter(c.high, inf), nan,
                                     -inf, inf}) {
            double a = 0.0;
            double b = 0.0;
            EXPECT_EQ(c.call(outside, &a, &b), VLEKIT_OUT_OF_RANGE) << c.what << " " << outside;
            EXPECT_TRUE(std::isnan(a) && std::isnan(b)) << c.what;
        }
    }
}

// As RangeCase, with a closed range for each of the two inputs. The ranges are independent: no
// pair inside both may be refused at the corners.
struct PairRangeCase {
    const char* what;
    vlekit_status (*call)(double, double, double*, double*);
    double first_low;
    double first_high;
    double second_low;
    double second_high;
};

// Each two-input function answers at the corners of its ranges and nothing
// with either input outside its range.
TEST(LibraryRanges, PairsEndsIncludedOutsideOutOfRange) {
    const PairRangeCase cases[] = {
        {"bubble", vlekit_bubble, 0.0, 100.0, 1.0, 120.0},
        {"dew", vlekit_dew, 0.0, 100.0, 1.0, 120.0},
    };
    for (const PairRangeCase& c : cases) {
        // The four corners, such as 0 % at 1 kPa and 100 % at 120 kPa, include the pure
        // components, where a solver has no mixture left to work on; both results must still be
        // numbers.
        for (const double first : {c.first_low, c.first_high})
            for (const double second : {c.second_low, c.second_high}) {
                double a = nan;
                double b = nan;
                EXPECT_EQ(c.call(first, second, &a, &b), VLEKIT_ANSWERED)
                    << c.what << " " << first << " " << second;
                EXPECT_FALSE(std::isnan(a) || std::isnan(b)) << c.what;
            }
        // While one input is outside its range the other sits at the middle of its own, 50 and
        // 60.5 for both functions, so a refusal can only come from the input under test.
        const double middle_first = (c.first_low + c.first_high) / 2;
        const double middle_second = (c.second_low + c.second_high) / 2;
        const double outside_first[] = {std::nextafter(c.first_low, -inf),
                                        std::nextafter(c.first_high, inf), nan};
        const double outside_second[] = {std::nextafter(c.second_low, -inf),
                                         std::nextafter(c.second_high, inf), nan};
        for (int k = 0; k < 3; ++k) {
            double a = 0.0;
            double b = 0.0;
            EXPECT_EQ(c.call(outside_first[k], middle_second, &a, &b), VLEKIT_OUT_OF_RANGE)
                << c.what << " " << outside_first[k];
            EXPECT_TRUE(std::isnan(a) && std::isnan(b)) << c.what;
            EXPECT_EQ(c.call(middle_first, outside_second[k], &a, &b), VLEKIT_OUT_OF_RANGE)
                << c.what << " " << outside_second[k];
        }
    }
}

// One pair of numbers with two meanings, and so two expected statuses: a reading and a temperature
// for the alcoholometer, a strength and a target for the dilution.
struct AlcoholCase {
    const char* what;
    double first;
    double second;
    vlekit_status alcoholometer;
    vlekit_status dilute;
};

// The alcoholometer (reading, temperature) and dilution (strength, target)
// on the same pairs of inputs.
TEST(LibraryAlcohol, StatusOfEachKindOfQuery) {
    // The pairs separate the two refusals. A target of 96 from a strength of 40 lies within 0 to
    // 100 but adding water cannot reach it, so it is no answer; the same 96 as a temperature is
    // above the alcoholometer's 40 degC and out of range. A target of -20 is out of range, yet as
    // a temperature it is the lowest one allowed.
    const AlcoholCase cases[] = {
        {"40 and 20", 40.0, 20.0, VLEKIT_ANSWERED, VLEKIT_ANSWERED},
        {"96 and 40", 96.0, 40.0, VLEKIT_ANSWERED, VLEKIT_ANSWERED},
        {"no strength matches: 100 at 10 degC", 100.0, 10.0, VLEKIT_NO_ANSWER, VLEKIT_ANSWERED},
        {"no strength matches: 0 at 40 degC", 0.0, 40.0, VLEKIT_NO_ANSWER, VLEKIT_NO_ANSWER},
        {"coldest reading, negative target", 40.0, -20.0, VLEKIT_ANSWERED, VLEKIT_OUT_OF_RANGE},
        {"target above the strength", 40.0, 96.0, VLEKIT_OUT_OF_RANGE, VLEKIT_NO_ANSWER},
        {"target zero", 40.0, 0.0, VLEKIT_ANSWERED, VLEKIT_NO_ANSWER},
        {"first above 100", 100.5, 20.0, VLEKIT_OUT_OF_RANGE, VLEKIT_OUT_OF_RANGE},
        {"first negative", -1.0, 20.0, VLEKIT_OUT_OF_RANGE, VLEKIT_OUT_OF_RANGE},
        {"first NaN", nan, 20.0, VLEKIT_OUT_OF_RANGE, VLEKIT_OUT_OF_RANGE},
        {"second NaN", 40.0, nan, VLEKIT_OUT_OF_RANGE, VLEKIT_OUT_OF_RANGE},
        {"second above 100", 40.0, 100.5, VLEKIT_OUT_OF_RANGE, VLEKIT_OUT_OF_RANGE},
    };
    for (const AlcoholCase& c : cases) {
        double strength = 0.0;
        EXPECT_EQ(vlekit_alcoholometer(c.first, c.second, &strength), c.alcoholometer) << c.what;
        // Compares two bools, so the strength must be NaN exactly when the status is not answered;
        // a number left behind by a refusal fails as much as a NaN in an answer.
        EXPECT_EQ(std::isnan(strength), c.alcoholometer != VLEKIT_ANSWERED) << c.what;
        double water = 0.0;
        double volume = 0.0;
        EXPECT_EQ(vlekit_dilute(c.first, c.second, &water, &volume), c.dilute) << c.what;
        // An answered dilution needs both the water and the volume to be numbers, since a single
        // NaN makes the left side true.
        EXPECT_EQ(std::isnan(water) || std::isnan(volume), c.dilute != VLEKIT_ANSWERED) << c.what;
    }
    double strength = 0.0;
    vlekit_alcoholometer(40.0, 20.0, &strength);
    EXPECT_NEAR(strength, 40.0, 1e-9);  // at 20 degC the reading is the strength
}

// A result pointer may be null, alone or with the other, and the status is the same as if the
// result were wanted. This lets a caller ask only whether a query has an answer.
TEST(LibraryRanges, NullResultsAreNotWanted) {
    EXPECT_EQ(vlekit_boiling(101.325, nullptr, nullptr), VLEKIT_ANSWERED);
    EXPECT_EQ(vlekit_equilibrium(VLEKIT_DATA_MODEL, 80.0, 101.3, nullptr, nullptr),
              VLEKIT_ANSWERED);
    double water = 0.0;
    EXPECT_EQ(vlekit_boiling(101.325, &water, nullptr), VLEKIT_ANSWERED);
    EXPECT_NEAR(water, 100.45, 0.01);
}

// Random inputs, a quarter of them outside their ranges or NaN.
std::vector<double> random_inputs(std::mt19937_64& random, double low, double high, size_t n) {
    std::uniform_real_distribution<double> inside(low, high);
    // The wider range adds a quarter of the width at each end: 0 to 100 becomes -25 to 125, of
    // which a third lies outside. It is used for every fourth element, so about 8 % of all values
    // miss their range.
    std::uniform_real_distribution<double> wider(low - (high - low) / 4, high + (high - low) / 4);
    std::vector<double> values(n);
    for (size_t i = 0; i < n; ++i) {
        // Depends on the index only, so vectors of the same length have their NaN at the same
        // elements: 3, 20, 37 and so on, about 6 % of them. A function of two inputs therefore
        // sees both as NaN together, not one at a time. No number is drawn for these elements.
        if (i % 17 == 3)
            values[i] = nan;
        else
            values[i] = i % 4 == 0 ? wider(random) : inside(random);
    }
    return values;
}

// The array form answers each element as the single call does, bit for bit,
// and counts the answered ones.
TEST(LibraryArrays, EveryArrayFormMatchesTheSingleCalls) {
    // The fixed seed repeats the same inputs on each run with the same standard library; the
    // distributions themselves may differ between libraries. All vectors draw from this one
    // generator, so adding or moving one changes the values of those made after it.
    std::mt19937_64 random(18);
    const size_t n = 5000;
    // Reaches past both ends of what can boil, so that the equilibrium gives answers, no answers
    // and refusals in one array. The enthalpies below use the same temperatures.
    const std::vector<double> t = random_inputs(random, -10.0, 130.0, n);
    const std::vector<double> p = random_inputs(random, 1.0, 120.0, n);
    const std::vector<double> percent = random_inputs(random, 0.0, 100.0, n);
    // These three buffers are shared by all the checks: each array call overwrites them and check
    // reads them by reference. A function with one result leaves second as the call before left
    // it, which is why check must be told how many results to compare.
    std::vector<double> first(n);
    std::vector<double> second(n);
    std::vector<int> status(n);

    // `results`: how many results the function has, 1 or 2.
    auto check = [&](const char* what, int results, size_t count, auto single) {
        // The array call is an argument of check or runs before it, so the buffers are already
        // filled when this body starts. The single calls are then repeated element by element and
        // counted here independently of the count the array form returned.
        size_t answered = 0;
        for (size_t i = 0; i < n; ++i) {
            double a = 0.0;
            double b = 0.0;
            const vlekit_status s = single(i, &a, &b);
            // ASSERT returns from the lambda only, so the first wrong element ends this check
            // without printing thousands of others, and the checks of the remaining functions
            // still run. It requires the lambda to return void.
            ASSERT_EQ(status[i], s) << what << " element " << i;
            ASSERT_TRUE(same_bits(first[i], a)) << what << " element " << i;
            // Results of refused elements are compared as well: the array form has to write the
            // very same NaN there as the single call.
            if (results == 2) {
                ASSERT_TRUE(same_bits(second[i], b)) << what << " element " << i;
            }
            answered += s == VLEKIT_ANSWERED ? 1 : 0;
        }
        EXPECT_EQ(count, answered) << what;
        // Guards the test itself: more than 250 of the 5000 elements must be answered and at least
        // one must not be, or the comparison would say nothing about one of the two paths.
        EXPECT_GT(answered, n / 20) << what;
        EXPECT_LT(answered, n) << what;
    };
    for (const int data : all_data) {
        // The count is kept in a variable here, while the checks below make the array call
        // directly in the argument list; both have the buffers filled before check reads them.
        const size_t count = vlekit_equilibrium_array(data, n, t.data(), p.data(), first.data(),
                                                      second.data(), status.data());
        check("equilibrium", 2, count, [&](size_t i, double* a, double* b) {
            return vlekit_equilibrium(data, t[i], p[i], a, b);
        });
    }
    check("bubble", 2,
          vlekit_bubble_array(n, percent.data(), p.data(), first.data(), second.data(),
                              status.data()),
          [&](size_t i, double* a, double* b) { return vlekit_bubble(percent[i], p[i], a, b); });
    check("dew", 2,
          vlekit_dew_array(n, percent.data(), p.data(), first.data(), second.data(), status.data()),
          [&](size_t i, double* a, double* b) { return vlekit_dew(percent[i], p[i], a, b); });
    // Drawn separately from percent, so the target is sometimes below the strength and sometimes
    // above it, which gives the dilution both answers and no answers among inputs within range.
    const std::vector<double> percent2 = random_inputs(random, 0.0, 100.0, n);
    const std::vector<double> celsius = random_inputs(random, -20.0, 40.0, n);
    // With one result the wrapper ignores its second pointer, and check, told 1, does not look at
    // second.
    check("alcoholometer", 1,
          vlekit_alcoholometer_array(n, percent.data(), celsius.data(), first.data(),
                                     status.data()),
          [&](size_t i, double* a, double*) { return vlekit_alcoholometer(percent[i], celsius[i], a); });
    check("dilute", 2,
          vlekit_dilute_array(n, percent.data(), percent2.data(), first.data(), second.data(),
                              status.data()),
          [&](size_t i, double* a, double* b) { return vlekit_dilute(percent[i], percent2[i], a, b); });
    check("mass_to_vol", 1,
          vlekit_mass_to_vol_array(n, percent.data(), first.data(), status.data()),
          [&](size_t i, double* a, double*) { return vlekit_mass_to_vol(percent[i], a); });
    check("vol_to_mass", 1,
          vlekit_vol_to_mass_array(n, percent.data(), first.data(), status.data()),
          [&](size_t i, double* a, double*) { return vlekit_vol_to_mass(percent[i], a); });
    // Boiling and the azeotrope go up to 125 kPa, so the pressures in p, made for a top of 120,
    // would seldom test the upper part of their range.
    const std::vector<double> pressure = random_inputs(random, 1.0, 125.0, n);
    check("boiling", 2,
          vlekit_boiling_array(n, pressure.data(), first.data(), second.data(), status.data()),
          [&](size_t i, double* a, double* b) { return vlekit_boiling(pressure[i], a, b); });
    check("azeotrope", 2,
          vlekit_azeotrope_array(n, pressure.data(), first.data(), second.data(), status.data()),
          [&](size_t i, double* a, double* b) { return vlekit_azeotrope(pressure[i], a, b); });
    check("mol_to_mass", 1,
          vlekit_mol_to_mass_array(n, percent.data(), first.data(), status.data()),
          [&](size_t i, double* a, double*) { return vlekit_mol_to_mass(percent[i], a); });
    check("mass_to_mol", 1,
          vlekit_mass_to_mol_array(n, percent.data(), first.data(), status.data()),
          [&](size_t i, double* a, double*) { return vlekit_mass_to_mol(percent[i], a); });
    // The point enthalpies (0 to 160 °C: those below 0 °C are out of range).
    for (const char* data : {"reference", "fine"}) {
        // The enthalpy functions choose their data by name and not by the integer codes used for
        // the equilibrium, so the name is passed on unchanged to the single call.
        check("liquid_enthalpy", 2,
              vlekit_phase_liquid_enthalpy_array(data, n, percent.data(), t.data(), first.data(),
                                                 second.data(), status.data()),
              [&](size_t i, double* a, double* b) {
                  return vlekit_phase_liquid_enthalpy(data, percent[i], t[i], a, b);
              });
        check("vapour_enthalpy", 2,
              vlekit_phase_vapour_enthalpy_array(data, n, percent.data(), t.data(), first.data(),
                                                 second.data(), status.data()),
              [&](size_t i, double* a, double* b) {
                  return vlekit_phase_vapour_enthalpy(data, percent[i], t[i], a, b);
              });
    }
}

// A null input array means that nothing is answered and nothing is written, not even a status; a
// null result array only drops that result. One missing input out of two is enough for the first
// rule.
TEST(LibraryArrays, NullInputsAnswerNothingNullResultsAreSkipped) {
    // The value -7 is put in both places beforehand so that any write by the call shows.
    double result = -7.0;
    int status = -7;
    EXPECT_EQ(vlekit_boiling_array(1, nullptr, &result, nullptr, &status), 0u);
    EXPECT_EQ(result, -7.0);
    EXPECT_EQ(status, -7);
    const double t = 80.0;
    EXPECT_EQ(vlekit_equilibrium_array(VLEKIT_DATA_FINE, 1, &t, nullptr, &result, nullptr, &status),
              0u);
    EXPECT_EQ(status, -7);
    // The second pressure, 0.5, is below the lower limit of 1.0, so one of two is answered. With
    // every result array null the count is the only thing that comes back, and it must still be
    // right.
    const double p[] = {101.325, 0.5};
    EXPECT_EQ(vlekit_boiling_array(2, p, nullptr, nullptr, nullptr), 1u);
    // No elements and no arrays at all is a valid call that answers 0.
    EXPECT_EQ(vlekit_boiling_array(0, nullptr, nullptr, nullptr, nullptr), 0u);
}

// A C program sees the same functions.
// A column's duties: each refusal with its status, the answer's refusal and
// the duties NaN; answered, the duties at the rate asked (the numbers are
// checked against the balances in test_column.py).
TEST(LibraryColumnDuties, StatusOfEachKindOfQuestion) {
    // Of q and feed_temperature exactly one must be given and the other be NaN. A NaN reflux asks
    // for the minimum reflux. The status says which kind of refusal it is, and refusal gives the
    // particular reason.
    struct Question {
        const char* what;
        const char* data;
        double pressure, q, feed_temperature, reflux;
        int method;
        double rate;
        int basis;
        vlekit_status expected;
        int refusal;
    };
    // Two rows sound alike but differ: "at the minimum" leaves the reflux out and is answered,
    // while "at the minimum reflux" asks for 1.9, which is too low, and is refused. At 1.0 kPa the
    // enthalpies are missing for either method, so McCabe-Thiele cannot give duties there either.
    // The basis 3 is one past the last valid code.
    const Question questions[] = {
        {"answered", "reference", 101.325, 1.0, nan, 3.0, VLEKIT_METHOD_ENTHALPY, 100.0, VLEKIT_MOLES,
         VLEKIT_ANSWERED, VLEKIT_COLUMN_OK},
        {"by the feed's temperature", "fine", 101.325, nan, 20.0, 3.0, VLEKIT_METHOD_MCCABE_THIELE, 1.0,
         VLEKIT_KILOGRAMS, VLEKIT_ANSWERED, VLEKIT_COLUMN_OK},
        {"at the minimum", "reference", 101.325, 1.0, nan, nan, VLEKIT_METHOD_ENTHALPY, 1.0, VLEKIT_LITRES,
         VLEKIT_ANSWERED, VLEKIT_COLUMN_OK},
        {"q and a temperature", "reference", 101.325, 1.0, 20.0, 3.0, VLEKIT_METHOD_ENTHALPY, 1.0,
         VLEKIT_MOLES, VLEKIT_OUT_OF_RANGE, VLEKIT_COLUMN_BAD_Q},
        {"neither", "reference", 101.325, nan, nan, 3.0, VLEKIT_METHOD_ENTHALPY, 1.0, VLEKIT_MOLES,
         VLEKIT_OUT_OF_RANGE, VLEKIT_COLUMN_BAD_Q},
        {"a feed too hot", "reference", 101.325, nan, 200.0, 3.0, VLEKIT_METHOD_ENTHALPY, 1.0,
         VLEKIT_MOLES, VLEKIT_OUT_OF_RANGE, VLEKIT_COLUMN_BAD_Q},
        {"no rate", "reference", 101.325, 1.0, nan, 3.0, VLEKIT_METHOD_ENTHALPY, 0.0, VLEKIT_MOLES,
         VLEKIT_OUT_OF_RANGE, VLEKIT_COLUMN_BAD_FEED_RATE},
        {"an unknown basis", "reference", 101.325, 1.0, nan, 3.0, VLEKIT_METHOD_ENTHALPY, 1.0, 3,
         VLEKIT_OUT_OF_RANGE, VLEKIT_COLUMN_BAD_FEED_RATE},
        {"an unknown data set", "grid", 101.325, 1.0, nan, 3.0, VLEKIT_METHOD_ENTHALPY, 1.0,
         VLEKIT_MOLES, VLEKIT_OUT_OF_RANGE, VLEKIT_COLUMN_UNKNOWN_DATA},
        {"boiling below 0 degC", "reference", 1.0, 1.0, nan, 3.0, VLEKIT_METHOD_MCCABE_THIELE, 1.0,
         VLEKIT_MOLES, VLEKIT_NO_ANSWER, VLEKIT_COLUMN_NO_ENTHALPIES},
        {"boiling below 0 degC by enthalpy", "reference", 1.0, 1.0, nan, 3.0, VLEKIT_METHOD_ENTHALPY,
         1.0, VLEKIT_MOLES, VLEKIT_NO_ANSWER, VLEKIT_COLUMN_NO_ENTHALPIES},
        {"at the minimum reflux", "reference", 101.325, 1.0, nan, 1.9, VLEKIT_METHOD_ENTHALPY, 1.0,
         VLEKIT_MOLES, VLEKIT_NO_ANSWER, VLEKIT_COLUMN_REFLUX_AT_OR_BELOW_MINIMUM},
    };
    for (const Question& q : questions) {
        // Adds the question's name to each failure in this pass, since the expectations below
        // print only numbers.
        SCOPED_TRACE(q.what);
        // New for each question and set to zero, so nothing carries over from the one before. Zero
        // is finite, so the check of condenser_kw after a refusal passes only if the call wrote a
        // value that is not.
        vlekit_column_answer answer{};
        vlekit_column_duties duties{};
        // The 40 passed to the call is the length of this array. Of the three arrays at the end of
        // the call only this one is asked for; the other two are null.
        double liquid[40];
        const vlekit_status status =
            vlekit_column_energy(q.data, q.pressure, 12.0, 85.0, 1.0, q.q, q.feed_temperature, q.reflux,
                                 1.0, q.method, q.rate, q.basis, &answer, &duties, 40, nullptr, liquid,
                                 nullptr);
        EXPECT_EQ(status, q.expected);
        EXPECT_EQ(answer.refusal, q.refusal);
        EXPECT_EQ(std::isfinite(duties.condenser_kw), q.expected == VLEKIT_ANSWERED);
        if (q.expected != VLEKIT_ANSWERED) continue;
        EXPECT_EQ(duties.method, q.method);
        EXPECT_GT(duties.feed_rate, 0.0);
        // What goes in must come out as distillate and bottoms. The tolerance is scaled by the
        // feed rate because the questions use rates of 1.0 and 100.0 and several bases.
        EXPECT_NEAR(duties.distillate_rate + duties.bottoms_rate, duties.feed_rate, 1e-12 * duties.feed_rate);
        // The duties report the reflux they were worked out for: the one asked, or the minimum
        // found when it was left out. The equality is exact, so the value must be passed on and
        // not computed a second time.
        EXPECT_EQ(duties.reflux, std::isnan(q.reflux) ? answer.minimum_reflux : q.reflux);
        // Null answers are not wanted.
        EXPECT_EQ(vlekit_column_energy(q.data, q.pressure, 12.0, 85.0, 1.0, q.q, q.feed_temperature,
                                       q.reflux, 1.0, q.method, q.rate, q.basis, nullptr, nullptr, 0,
                                       nullptr, nullptr, nullptr),
                  status);
    }
    // In kmol/h: 100 kmol/h is 27.78 mol/s; rating with duties by either method.
    vlekit_column_duties duties{};
    vlekit_column_answer answer{};
    // ASSERT stops here if there is no answer, as the figures below would then mean nothing. The
    // share of 0.130952 of a feed of 27.78 mol/s gives a distillate of about 3.638 mol/s.
    ASSERT_EQ(vlekit_column_rating_energy("reference", 101.325, 12.0, 1.0, nan, 22, 20, 3.0,
                                          0.130952, 1.0, VLEKIT_METHOD_ENTHALPY, 100.0 / 3.6,
                                          VLEKIT_MOLES, &answer, &duties, 0, nullptr, nullptr, nullptr),
              VLEKIT_ANSWERED);
    EXPECT_NEAR(duties.distillate_rate, 0.130952 * 100.0 / 3.6, 1e-9);
    // The column rated here must do at least as well as the 85.0 asked for in the questions above.
    EXPECT_GT(answer.distillate, 85.0);
}

// Each result obtained through the C functions is held against the direct call from C++, bit for
// bit where it is a number, so a mismatch in argument order or types between the two languages
// shows.
TEST(LibraryInterface, CallableFromC) {
    double water = nan;
    double ethanol = nan;
    EXPECT_EQ(c_boiling(101.325, &water, &ethanol), VLEKIT_ANSWERED);
    double direct_water = nan;
    vlekit_boiling(101.325, &direct_water, nullptr);
    EXPECT_TRUE(same_bits(water, direct_water));
    const double t[] = {80.0, 20.0};
    const double p[] = {101.3, 101.3};
    double liquid[2];
    int status[2];
    // The second query, 20 degC, is too cold to boil, so the count is 1 of 2 while both statuses
    // are written. The vapour is left out with a null pointer.
    EXPECT_EQ(c_equilibrium_array(VLEKIT_DATA_MODEL, 2, t, p, liquid, nullptr, status), 1u);
    EXPECT_EQ(status[0], VLEKIT_ANSWERED);
    EXPECT_EQ(status[1], VLEKIT_NO_ANSWER);
    double condenser = nan;
    EXPECT_EQ(c_column_energy(1.0, &condenser), VLEKIT_ANSWERED);
    vlekit_column_duties duties{};
    // The data name and the answer are null here and only the duties are asked for. The status is
    // not looked at; the comparison of the condenser's duty with the C result is the test.
    vlekit_column_energy(nullptr, 101.325, 12.0, 85.0, 1.0, 1.0, nan, 3.0, 1.0, VLEKIT_METHOD_ENTHALPY,
                         1.0, VLEKIT_MOLES, nullptr, &duties, 0, nullptr, nullptr, nullptr);
    EXPECT_TRUE(same_bits(condenser, duties.condenser_kw));
}

// The first comparison sets the library that was linked or loaded against the header compiled in,
// which can differ with a shared library. The second keeps the header's string in step with its
// three numbers, so a new version has to change both.
TEST(LibraryInterface, VersionOfTheHeader) {
    EXPECT_STREQ(vlekit_version(), VLEKIT_VERSION_STRING);
    const std::string expected = std::to_string(VLEKIT_VERSION_MAJOR) + "." +
                                 std::to_string(VLEKIT_VERSION_MINOR) + "." +
                                 std::to_string(VLEKIT_VERSION_PATCH);
    EXPECT_EQ(expected, VLEKIT_VERSION_STRING);
}

// The sets are listed by index from 0 to the count. The index equal to the count gives a null name
// and identity, so a caller may also loop until null.
TEST(LibraryInterface, DataSetsNamedWithAHashEach) {
    const size_t count = vlekit_data_set_count();
    std::vector<std::string> names;
    for (size_t i = 0; i < count; ++i) {
        // Must be an ASSERT: the strings below are built from these pointers, and building a
        // std::string from null is undefined.
        ASSERT_NE(vlekit_data_set_name(i), nullptr);
        ASSERT_NE(vlekit_data_set_identity(i), nullptr);
        names.emplace_back(vlekit_data_set_name(i));
        // The 64-bit FNV-1a hash of the values, 16 hex digits, then what the set holds.
        const std::string identity = vlekit_data_set_identity(i);
        // Position 16 as the first character that is not a lower-case hex digit means that exactly
        // 16 digits come first. With the space after them, a size above 18 leaves at least two
        // characters for the description.
        EXPECT_EQ(identity.find_first_not_of("0123456789abcdef"), 16u) << identity;
        EXPECT_GT(identity.size(), 18u) << identity;
        EXPECT_EQ(identity[16], ' ') << identity;
        // The same pointer, computed once.
        EXPECT_EQ(vlekit_data_set_identity(i), vlekit_data_set_identity(i));
    }
    // Searched by name, so the order of the sets is free and further sets may be added, but none
    // of these eight may be renamed or dropped.
    for (const char* name : {"fine", "compact", "liquid", "liquid-compact", "model", "boiling",
                             "azeotrope", "alcoholometry"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_EQ(vlekit_data_set_name(count), nullptr);
    EXPECT_EQ(vlekit_data_set_identity(count), nullptr);
}

}  // namespace

// vlekit_still is vlekit_still_efficiency at E = 1, bit for bit; plates
// below 1 make a weaker first distillate; an efficiency outside (0, 1] is out
// of range; the head temperature ends a run where a row reads it.
TEST(LibraryStill, PlateEfficiencyAndTheHeadTemperature) {
    // Rows lie one after another in a flat array of doubles, so column k of row i is at i * size +
    // k. The library is told the room in rows, 100, not in doubles.
    constexpr int size = VLEKIT_STILL_ROW_SIZE;
    std::vector<double> a(100 * size), b(100 * size);
    std::size_t count_a = 0, count_b = 0;
    ASSERT_EQ(vlekit_still("fine", 101.325, 4, 3.0, 25.0, VLEKIT_LITRES, 10.0, VLEKIT_VOL_PERCENT,
                           VLEKIT_UNTIL_HEAD_TEMPERATURE, 85.0, 0.0, 0.0, a.data(), 100, &count_a,
                           nullptr, 0, nullptr),
              VLEKIT_ANSWERED);
    ASSERT_EQ(vlekit_still_efficiency("fine", 101.325, 4, 3.0, 1.0, 25.0, VLEKIT_LITRES, 10.0,
                                      VLEKIT_VOL_PERCENT, VLEKIT_UNTIL_HEAD_TEMPERATURE, 85.0, 0.0,
                                      0.0, b.data(), 100, &count_b, nullptr, 0, nullptr, nullptr,
                                      0),
              VLEKIT_ANSWERED);
    // ASSERT, because the loop below compares row by row and is only meaningful when both runs
    // have the same number of rows.
    ASSERT_EQ(count_a, count_b);
    for (std::size_t i = 0; i < count_a * size; ++i) EXPECT_TRUE(same_bits(a[i], b[i])) << i;
    // The head (column 10) at the end.
    EXPECT_NEAR(a[(count_a - 1) * size + 10], 85.0, 1e-9);
    std::size_t count = 0;
    // Overwrites b, which is no longer needed once the rows have been compared above; a still
    // holds the run with perfect plates for the comparison that follows.
    ASSERT_EQ(vlekit_still_efficiency("fine", 101.325, 4, 3.0, 0.6, 25.0, VLEKIT_LITRES, 10.0,
                                      VLEKIT_VOL_PERCENT, VLEKIT_UNTIL_HEAD_TEMPERATURE, 85.0, 0.0,
                                      0.0, b.data(), 100, &count, nullptr, 0, nullptr, nullptr, 0),
              VLEKIT_ANSWERED);
    EXPECT_LT(b[5], a[5]);  // distillate_mol_percent at the start
    // The lower end is excluded and the upper included: 0.0 is refused here while 1.0 was answered
    // above. NaN is refused too.
    for (const double efficiency : {0.0, 1.5, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(vlekit_still_efficiency("fine", 101.325, 4, 3.0, efficiency, 25.0, VLEKIT_LITRES,
                                          10.0, VLEKIT_VOL_PERCENT, VLEKIT_UNTIL_POT_STRENGTH, 1.0,
                                          0.0, 0.0, b.data(), 100, &count, nullptr, 0, nullptr,
                                          nullptr, 0),
                  VLEKIT_OUT_OF_RANGE);
    char reason[640];
    // The rows and counts are all null, so a caller may ask for the reason alone.
    EXPECT_EQ(vlekit_still_efficiency("fine", 101.325, 4, 3.0, 1.5, 25.0, VLEKIT_LITRES, 10.0,
                                      VLEKIT_VOL_PERCENT, VLEKIT_UNTIL_POT_STRENGTH, 1.0, 0.0, 0.0,
                                      nullptr, 0, nullptr, nullptr, 0, nullptr, reason,
                                      sizeof reason),
              VLEKIT_OUT_OF_RANGE);
    // The whole sentence is compared, so a change of wording in the library needs the same change
    // here.
    EXPECT_STREQ(reason, "an efficiency of 1.5: the Murphree vapour efficiency of a plate is above "
                         "0 and at most 1 (1: a theoretical stage)");
    // A head the first distillate is already past, named as the command line
    // writes it; a condition past the last.
    EXPECT_EQ(vlekit_still_explained("fine", 101.325, 4, 3.0, 25.0, VLEKIT_LITRES, 10.0,
                                     VLEKIT_VOL_PERCENT, VLEKIT_UNTIL_HEAD_TEMPERATURE, 70.0, 0.0,
                                     0.0, b.data(), 100, &count, nullptr, 0, nullptr, reason,
                                     sizeof reason),
              VLEKIT_NO_ANSWER);
    // The stop is below the 78.77 °C at which the head starts, so it can only be found wanting
    // once the run has begun. That makes it no answer, not out of range.
    EXPECT_STREQ(reason, "until head=70C: the head reads 78.77 °C from the first distillate; the "
                         "temperature to stop at must be above it");
    EXPECT_EQ(vlekit_still("fine", 101.325, 4, 3.0, 25.0, VLEKIT_LITRES, 10.0, VLEKIT_VOL_PERCENT,
                           5, 85.0, 0.0, 0.0, b.data(), 100, &count, nullptr, 0, nullptr),
              VLEKIT_OUT_OF_RANGE);
}

// A still run's reason comes with the answer where asked for; the plain
// function answers as before. The reason is the command line's sentence,
// cut to the room given.
TEST(LibraryStill, TheReasonIsGivenWhereThereIsNoAnswer) {
    std::vector<double> rows(12 * 40);
    // Neither count can come out as 99 by itself, so the checks on row_count show that the library
    // has written it.
    size_t row_count = 99, jar_count = 99;
    char reason[640];
    // The buffer is filled without a terminating NUL, so reading it as an empty string after an
    // answered run requires the library to have written one.
    std::memset(reason, 'x', sizeof reason);
    EXPECT_EQ(vlekit_still_explained("fine", 101.325, 0, 0.0, 25.0, VLEKIT_LITRES, 10.0,
                                     VLEKIT_VOL_PERCENT, VLEKIT_UNTIL_DISTILLATE_STRENGTH, 40.0,
                                     0.0, 0.0, rows.data(), 40, &row_count, nullptr, 0, &jar_count,
                                     reason, sizeof reason),
              VLEKIT_ANSWERED);
    EXPECT_STREQ(reason, "");
    EXPECT_EQ(row_count, 21u);
    // A copy is needed because the next call writes into the same rows. Only the 21 rows that were
    // filled are kept, not all 40.
    const std::vector<double> answered(rows.begin(), rows.begin() + 12 * 21);
    EXPECT_EQ(vlekit_still("fine", 101.325, 0, 0.0, 25.0, VLEKIT_LITRES, 10.0, VLEKIT_VOL_PERCENT,
                           VLEKIT_UNTIL_DISTILLATE_STRENGTH, 40.0, 0.0, 0.0, rows.data(), 40,
                           &row_count, nullptr, 0, &jar_count),
              VLEKIT_ANSWERED);
    // Vectors of doubles are compared with ==, so besides being equal no value in these rows may
    // be NaN.
    EXPECT_EQ(std::vector<double>(rows.begin(), rows.begin() + 12 * 21), answered);

    EXPECT_EQ(vlekit_still_explained("fine", 101.325, 0, 0.0, 25.0, VLEKIT_LITRES, 10.0,
                                     VLEKIT_VOL_PERCENT, VLEKIT_UNTIL_DISTILLATE_STRENGTH, 95.0,
                                     0.0, 0.0, rows.data(), 40, &row_count, nullptr, 0, &jar_count,
                                     reason, sizeof reason),
              VLEKIT_NO_ANSWER);
    // A refused run sets the count back to 0, so rows left over from the call before are not taken
    // for an answer.
    EXPECT_EQ(row_count, 0u);
    const std::string said = reason;
    // rfind with position 0 can match only at the start, which makes this a test of the beginning.
    // The strongest distillate that follows is left open, so a small change of that number does
    // not fail the test.
    EXPECT_EQ(said.rfind("until distillate=95abv: the distillate never reaches 95 % vol; the "
                         "strongest this still gives from this charge is ", 0),
              0u)
        << said;
    // Cut to the room: 9 bytes and the NUL.
    char short_room[10];
    // The room counts the NUL, so ten bytes hold the nine characters "until dis". The cut text is
    // terminated, and the status is the same as with the full buffer.
    EXPECT_EQ(vlekit_still_explained("fine", 101.325, 0, 0.0, 25.0, VLEKIT_LITRES, 10.0,
                                     VLEKIT_VOL_PERCENT, VLEKIT_UNTIL_DISTILLATE_STRENGTH, 95.0,
                                     0.0, 0.0, nullptr, 0, nullptr, nullptr, 0, nullptr,
                                     short_room, sizeof short_room),
              VLEKIT_NO_ANSWER);
    EXPECT_STREQ(short_room, "until dis");
    // Out of range: an input the library checks itself, and one the run does.
    EXPECT_EQ(vlekit_still_explained("fine", 101.325, 0, 0.0, 25.0, 7, 10.0, VLEKIT_VOL_PERCENT,
                                     VLEKIT_UNTIL_DISTILLATE_STRENGTH, 40.0, 0.0, 0.0, nullptr, 0,
                                     nullptr, nullptr, 0, nullptr, reason, sizeof reason),
              VLEKIT_OUT_OF_RANGE);
    EXPECT_STREQ(reason, "charge_basis 7 is no vlekit_basis (0 to 2)");
    // 201 is the first number of stages beyond the limit of 200 given in the reason.
    EXPECT_EQ(vlekit_still_explained("fine", 101.325, 201, 1.0, 25.0, VLEKIT_LITRES, 10.0,
                                     VLEKIT_VOL_PERCENT, VLEKIT_UNTIL_DISTILLATE_STRENGTH, 40.0,
                                     0.0, 0.0, nullptr, 0, nullptr, nullptr, 0, nullptr, reason,
                                     sizeof reason),
              VLEKIT_OUT_OF_RANGE);
    EXPECT_STREQ(reason, "201 stages: from 0 (a pot still) to 200 theoretical stages");
    // No room: nothing written.
    EXPECT_EQ(vlekit_still_explained("fine", 101.325, 201, 1.0, 25.0, VLEKIT_LITRES, 10.0,
                                     VLEKIT_VOL_PERCENT, VLEKIT_UNTIL_DISTILLATE_STRENGTH, 40.0,
                                     0.0, 0.0, nullptr, 0, nullptr, nullptr, 0, nullptr, reason, 0),
              VLEKIT_OUT_OF_RANGE);
    EXPECT_STREQ(reason, "201 stages: from 0 (a pot still) to 200 theoretical stages");
}

// A bottoms of pure water: no column makes it, in the library as in vle.
// vlekit_still_power: its rows begin with vlekit_still_efficiency's, bit for
// bit, and go on with the heat (checked against the balances in
// tests/still/still_energy_test.cpp); its jars with their minutes, its
// totals; a run by time; the reason for a charge that would be boiling.
TEST(LibraryStill, ThePowerAddsTheHeat) {
    // The two functions have rows of different length, so each array is indexed with its own:
    // value k of row i is at i * plain + k in one and at i * heated + k in the other.
    constexpr int plain = VLEKIT_STILL_ROW_SIZE, heated = VLEKIT_STILL_POWER_ROW_SIZE;
    std::vector<double> a(100 * plain), b(100 * heated), jars(100 * VLEKIT_STILL_POWER_JAR_SIZE);
    std::size_t count_a = 0, count_b = 0, jar_count = 0;
    double totals[VLEKIT_STILL_TOTALS_SIZE];
    char reason[640];
    ASSERT_EQ(vlekit_still_efficiency(nullptr, 101.325, 4, 3.0, 0.65, 25.0, VLEKIT_LITRES, 10.0,
                                      VLEKIT_VOL_PERCENT, VLEKIT_UNTIL_DISTILLATE_STRENGTH, 40.0,
                                      0.0, 0.0, a.data(), 100, &count_a, nullptr, 0, nullptr,
                                      nullptr, 0),
              VLEKIT_ANSWERED);
    ASSERT_EQ(vlekit_still_power(nullptr, 101.325, 4, 3.0, 0.65, 3.0, 0.5, 20.0, 20.0, 10.0, 25.0,
                                 VLEKIT_LITRES, 10.0, VLEKIT_VOL_PERCENT,
                                 VLEKIT_UNTIL_DISTILLATE_STRENGTH, 40.0, 0.0, 1.0, b.data(), 100,
                                 &count_b, jars.data(), 100, &jar_count, totals, reason,
                                 sizeof reason),
              VLEKIT_ANSWERED);
    EXPECT_STREQ(reason, "");
    // The rows are compared in pairs and the last one is read through count_b, so the counts have
    // to agree before going on.
    ASSERT_EQ(count_a, count_b);
    for (std::size_t i = 0; i < count_a; ++i)
        for (int k = 0; k < plain; ++k)
            EXPECT_TRUE(same_bits(a[i * plain + k], b[i * heated + k])) << i << ", " << k;
    // Points at the last row and stays usable only until b is filled again by the next run.
    const double* end = &b[(count_b - 1) * heated];
    EXPECT_EQ(b[12], 0.0);  // time_min at the start
    EXPECT_GT(b[15], 0.0);  // the reflux condenser's duty
    // The time in the rows starts at 0 with the first distillate, so the last row's minutes equal
    // totals[1] and do not include totals[0].
    EXPECT_NEAR(end[12], totals[1], 1e-12);
    // The sum of the minutes in totals[0] and totals[1], divided by 60, gives hours, and times the
    // 3.0 asked for gives the energy: 120 minutes would make 6.0.
    EXPECT_NEAR(totals[2], 3.0 * (totals[0] + totals[1]) / 60.0, 1e-12);
    // The jars divide the run without gaps or overlaps, so their minutes add up to its duration.
    // The tolerance is wider than above because rounding gathers in the sum.
    double minutes = 0.0;
    for (std::size_t i = 0; i < jar_count; ++i) minutes += jars[i * VLEKIT_STILL_POWER_JAR_SIZE + 3];
    EXPECT_NEAR(minutes, totals[1], 1e-9);
    std::size_t count = 0;
    // Ends the run by time: the last row must fall on the 30 minutes asked, not on the nearest
    // step. The jars, totals and reason are not wanted here.
    ASSERT_EQ(vlekit_still_power("reference", 101.325, 0, 0.0, 1.0, 3.0, 0.0, 20.0, 20.0, 10.0,
                                 25.0, VLEKIT_LITRES, 10.0, VLEKIT_VOL_PERCENT, VLEKIT_UNTIL_TIME,
                                 30.0, 0.0, 0.0, b.data(), 100, &count, nullptr, 0, nullptr,
                                 nullptr, nullptr, 0),
              VLEKIT_ANSWERED);
    EXPECT_NEAR(b[(count - 1) * heated + 12], 30.0, 1e-9);
    EXPECT_EQ(b[(count - 1) * heated + 15], 0.0);  // a pot still has no reflux condenser
    // Differs from the run above in the charge's temperature, 95 where it was 20. That is above
    // the boiling point of 92.62 °C, so the input is refused as out of range and the count goes
    // back to 0.
    EXPECT_EQ(vlekit_still_power("reference", 101.325, 0, 0.0, 1.0, 3.0, 0.0, 95.0, 20.0, 10.0,
                                 25.0, VLEKIT_LITRES, 10.0, VLEKIT_VOL_PERCENT,
                                 VLEKIT_UNTIL_DISTILLATE_STRENGTH, 40.0, 0.0, 0.0, b.data(), 100,
                                 &count, nullptr, 0, nullptr, totals, reason, sizeof reason),
              VLEKIT_OUT_OF_RANGE);
    EXPECT_EQ(count, 0u);
    EXPECT_STREQ(reason, "a charge at 95 °C would be boiling: it boils at 92.62 °C at 101.325 kPa; "
                         "give a temperature at or below it");
    // 10000 minutes is a valid time to ask for, but the run is over before then, so this is no
    // answer and not out of range. Only the start of the reason is compared, since more text may
    // follow.
    EXPECT_EQ(vlekit_still_power("reference", 101.325, 0, 0.0, 1.0, 3.0, 0.0, 20.0, 20.0, 10.0,
                                 25.0, VLEKIT_LITRES, 10.0, VLEKIT_VOL_PERCENT, VLEKIT_UNTIL_TIME,
                                 1e4, 0.0, 0.0, b.data(), 100, &count, nullptr, 0, nullptr,
                                 totals, reason, sizeof reason),
              VLEKIT_NO_ANSWER);
    EXPECT_EQ(std::string(reason).rfind("until time=10000min: the run never lasts that long", 0), 0u)
        << reason;
}

// Only the zero is refused: a bottoms of 1e-6 is answered by the same column. The second call uses
// the same answer, so it must also replace the refusal left there by the first.
TEST(LibraryColumn, APureBottomsIsRefused) {
    vlekit_column_answer answer{};
    EXPECT_EQ(vlekit_column("fine", 101.325, 10.0, 80.0, 0.0, 1.0, 3.0, 1.0, &answer, 0, nullptr,
                            nullptr, nullptr),
              VLEKIT_NO_ANSWER);
    EXPECT_EQ(answer.refusal, VLEKIT_COLUMN_PURE_BOTTOMS);
    EXPECT_EQ(vlekit_column("fine", 101.325, 10.0, 80.0, 1e-6, 1.0, 3.0, 1.0, &answer, 0, nullptr,
                            nullptr, nullptr),
              VLEKIT_ANSWERED);
    EXPECT_EQ(answer.refusal, VLEKIT_COLUMN_OK);
}
