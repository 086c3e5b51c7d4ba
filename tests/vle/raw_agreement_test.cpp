// `vle ... --format raw` against the small program for the same question, on
// seeded random inputs, both run in-process through their entry functions:
// the same lines on standard output, and vle's status 0 exactly when the
// small program answered. Compiled once per vletab edition (VLE_EDITION: the
// edition's --data name; the editions' entry libraries cannot share one
// executable) and once for the other programs.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boiling_point_table.hpp"
#include "../support/fd_text.hpp"
#include "vle_entry.hpp"
#ifdef VLE_EDITION
#include "vletab_edition.hpp"
#else
#include "alcohol_programs.hpp"
#include "azeotab_entry.hpp"
#include "boiltab_entry.hpp"
#include "converters.hpp"
#include "phase_point_entry.hpp"
#include "vlemodel_entry.hpp"
#endif

namespace {

using Entry = int (*)(int, char**, const ProgramIo&);

struct Outcome {
    std::string out;
    int status;
};

Outcome run(Entry entry, std::vector<std::string> words) {
    const int out = memfd_create("out", 0);
    const int err = memfd_create("err", 0);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int status = entry(static_cast<int>(words.size()), argv.data(), ProgramIo{-1, out, err});
    Outcome outcome{read_from_start(out), status};
    close(out);
    close(err);
    return outcome;
}

// A decimal as a person types it: 0 to 6 decimals, now and then an exponent.
std::string typed(std::mt19937_64& random, double value) {
    char text[64];
    const int decimals = static_cast<int>(random() % 7);
    if (random() % 10 == 0)
        std::snprintf(text, sizeof text, "%.*e", decimals + 2, value);
    else
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

double uniform(std::mt19937_64& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

// A temperature near the boiling range at `pressure` half of the time (most
// of those answered), anywhere from -20 to 130 °C otherwise.
double temperature_for(std::mt19937_64& random, double pressure) {
    if (random() % 2 == 0) return uniform(random, -20.0, 130.0);
    const PressureRow row = value_at_pressure(boiling_point_table, pressure);
    return uniform(random, static_cast<double>(row.col0) - 1.0, static_cast<double>(row.col1) + 1.0);
}

constexpr int queries = 3000;

// Runs both on every query; `small` and `vle` hold the leading words, the
// values follow, for vle each with its unit from `units` (none when empty).
void expect_agreement(Entry small_entry, const std::vector<std::string>& small,
                      const std::vector<std::string>& vle,
                      std::vector<std::string> (*values)(std::mt19937_64&),
                      const std::vector<std::string>& units = {}) {
    std::mt19937_64 random(20261214);
    int answered = 0;
    for (int i = 0; i < queries; ++i) {
        const std::vector<std::string> query = values(random);
        std::vector<std::string> small_words = small;
        std::vector<std::string> vle_words = vle;
        for (std::size_t k = 0; k < query.size(); ++k) {
            small_words.push_back(query[k]);
            vle_words.push_back(query[k] + (k < units.size() ? units[k] : ""));
        }
        const Outcome expected = run(small_entry, small_words);
        const Outcome got = run(vle_run, vle_words);
        std::string shown;
        for (const std::string& word : vle_words) shown += word + " ";
        ASSERT_EQ(got.out, expected.out) << shown;
        ASSERT_EQ(got.status == 0, !expected.out.empty()) << shown;
        answered += got.status == 0;
    }
    // Enough of both kinds to mean something.
    EXPECT_GT(answered, queries / 5);
    EXPECT_LT(answered, queries);
}

std::vector<std::string> temperature_pressure(std::mt19937_64& random) {
    const double pressure = uniform(random, 0.5, 125.0);
    return {typed(random, temperature_for(random, pressure)), typed(random, pressure)};
}

#ifdef VLE_EDITION

TEST(VLE_SUITE, EquilibriumFromTheGridAsTheEdition) {
    expect_agreement(vletab_run, {"vletab"},
                     {"vle", "equilibrium", "--format", "raw", "--data", VLE_EDITION},
                     temperature_pressure);
}

#else

std::vector<std::string> table_pressure(std::mt19937_64& random) {
    return {typed(random, uniform(random, 0.0, 130.0))};
}

std::vector<std::string> percent(std::mt19937_64& random) {
    return {typed(random, uniform(random, -5.0, 105.0))};
}

TEST(VLE_SUITE, EquilibriumFromTheModelAsVlemodel) {
    expect_agreement(vlemodel_run, {"vlemodel"},
                     {"vle", "equilibrium", "--format", "raw", "--data", "model"},
                     temperature_pressure);
}

TEST(VLE_SUITE, BoilingAsBoiltab) {
    expect_agreement(boiltab_run, {"boiltab", "we"}, {"vle", "boiling", "--format", "raw", "--data", "fine"},
                     table_pressure);
}

TEST(VLE_SUITE, AzeotropeAsAzeotab) {
    expect_agreement(azeotab_run, {"azeotab", "tc"}, {"vle", "azeotrope", "--format", "raw", "--data", "fine"},
                     table_pressure);
}

TEST(VLE_SUITE, ConvertToMassAsMol2mass) {
    expect_agreement(mol2mass_run, {"mol2mass"},
                     {"vle", "convert", "--to", "mass", "--format", "raw"}, percent);
}

TEST(VLE_SUITE, ConvertToMolAsMass2mol) {
    expect_agreement(mass2mol_run, {"mass2mol"}, {"vle", "convert", "--to", "mol", "--format", "raw"},
                     percent, {"mass%"});
}

TEST(VLE_SUITE, ConvertToVolAsMass2vol) {
    expect_agreement(mass2vol_run, {"mass2vol"}, {"vle", "convert", "--to", "vol", "--format", "raw"},
                     percent, {"mass%"});
}

TEST(VLE_SUITE, ConvertToMassAsVol2mass) {
    expect_agreement(vol2mass_run, {"vol2mass"},
                     {"vle", "convert", "--to", "mass", "--format", "raw"}, percent, {"%vol"});
}

std::vector<std::string> composition_pressure(std::mt19937_64& random) {
    return {typed(random, uniform(random, -5.0, 105.0)), typed(random, uniform(random, 0.5, 125.0))};
}

TEST(VLE_SUITE, BubbleAsBubblepoint) {
    expect_agreement(bubblepoint_run, {"bubblepoint"}, {"vle", "bubble", "--format", "raw", "--data", "fine"},
                     composition_pressure);
}

TEST(VLE_SUITE, DewAsDewpoint) {
    expect_agreement(dewpoint_run, {"dewpoint"}, {"vle", "dew", "--format", "raw", "--data", "fine"},
                     composition_pressure);
}

std::vector<std::string> reading_temperature(std::mt19937_64& random) {
    return {typed(random, uniform(random, -5.0, 105.0)), typed(random, uniform(random, -25.0, 45.0))};
}

TEST(VLE_SUITE, AlcoholometerAsAlcoholometer) {
    expect_agreement(alcoholometer_run, {"alcoholometer"},
                     {"vle", "alcoholometer", "--format", "raw"}, reading_temperature);
}

std::vector<std::string> strength_target(std::mt19937_64& random) {
    const double strength = uniform(random, -5.0, 105.0);
    return {typed(random, strength), typed(random, uniform(random, -5.0, strength + 5.0))};
}

TEST(VLE_SUITE, DiluteAsDilute) {
    expect_agreement(dilute_run, {"dilute"}, {"vle", "dilute", "--format", "raw"}, strength_target);
}

#endif

}  // namespace
