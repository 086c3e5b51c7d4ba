// The questions the faces ask of the gauging library, each answered the same
// way by the command line (vle proof, gauge, blend), the C library and
// through it Python: a hydrometer read; a lot gauged from its quantity in any
// unit and its true proof or hydrometer reading, proofed down or not; two
// lots blended. Where there is no answer, the sentence that says why is
// written here too, in the words every face gives.
#pragma once

#include <cstddef>
#include <limits>

#include "us_gauging.hpp"

// What a quantity of spirits is measured in: a volume (US gallons, or litres
// at 3.785411784 to the gallon) or a net weight (pounds, or kilograms at
// 0.45359237 to the pound). Litres and kilograms are taken to the gallons and
// pounds they are, to the hundredth, before anything else.
enum class QuantityUnit { gallons, litres, pounds, kilograms };

inline constexpr double no_value = std::numeric_limits<double>::quiet_NaN();

// The gallons of a volume in litres, to the hundredth (NaN for a NaN).
double gallons_of_litres(double litres);

// ---- A hydrometer read ----

// Why true_proof(reading, fahrenheit, corrections, method) gave `answer` no
// true proof, into text[0 .. size) (NUL included): "Table 1 has no true proof
// for a reading of 20 proof at 30 °F: ...".
void true_proof_refusal(double reading, double fahrenheit, InstrumentCorrections corrections,
                        GaugingMethod method, const TrueProof& answer, char* text,
                        std::size_t size);

// ---- A lot gauged ----

struct GaugeQuestion {
    double quantity = no_value;
    QuantityUnit unit = QuantityUnit::gallons;
    double proof = no_value;  // the true proof; NaN to find it from `reading`
    // A volume's temperature, °F; NaN with a reading: the reading's (its
    // thermometer corrected). Not used by weight.
    double fahrenheit = no_value;
    // A hydrometer reading (proof) and its temperature (°F), used when
    // `proof` is NaN; the corrections apply to them.
    double reading = no_value;
    double reading_fahrenheit = no_value;
    InstrumentCorrections corrections{};
    // Table 1 and Table 7, or the density formula for both; by weight Table 4
    // alone.
    GaugingMethod method = GaugingMethod::tables;
    double to_proof = no_value;  // proofing down to it (§30.64, §30.66); NaN: not
    // The obscuration by dissolved solids the distiller determined (degrees
    // of proof, §30.31(b), §30.32), added to the apparent proof (`proof`, or
    // the reading's by Table 1) to give the true proof gauged at; NaN: none.
    double obscuration = no_value;
};

// The step of a gauge that has no answer.
enum class GaugeStep { reading, gauge, reduction, obscuration };

struct GaugeAnswer {
    GaugeProblem problem;  // none when answered
    GaugeStep failed;      // with a problem: where
    bool by_weight;
    double gallons;        // by volume: the gallons measured, two decimals; NaN by weight
    double fahrenheit;     // by volume: the spirits' temperature used, °F; NaN by weight
    TrueProof reading;     // with a reading, its true proof; else problem none, all NaN
    Gauge gauge;           // wine and proof gallons (§30.51 or §30.41)
    Reduction reduction;   // with a target: the water and the result; else all NaN
    // With an obscuration: the apparent proof it was added to and the
    // obscuration, each to the tenth (gauge.proof is the true proof); else NaN.
    double apparent_proof;
    double obscuration;
};

GaugeAnswer gauge_lot(const GaugeQuestion& question);

// Why `answer` has none, as true_proof_refusal writes it.
void gauge_refusal(const GaugeQuestion& question, const GaugeAnswer& answer, char* text,
                   std::size_t size);

// ---- Two lots blended ----

struct LotQuestion {
    double quantity = no_value;
    QuantityUnit unit = QuantityUnit::gallons;
    double proof = no_value;
    double fahrenheit = 60.0;  // a volume's temperature, °F; not used for a weight
};

struct BlendAnswer {
    Blend blend;
    Lot lots[2];  // as blended: gallons or pounds, to the hundredth
};

BlendAnswer blend_lots(const LotQuestion& first, const LotQuestion& second);

void blend_refusal(const LotQuestion& first, const LotQuestion& second, const BlendAnswer& answer,
                   char* text, std::size_t size);
