// US federal gauging of distilled spirits, as 27 CFR Part 30 (the Gauging
// Manual) prescribes it: the true proof of a hydrometer reading (Table 1,
// §30.23), the correction of a volume to 60 °F (Table 7, §30.51), the wine
// gallons and proof gallons of spirits gauged by volume (§30.51) or by weight
// (Table 4, §30.41), the water that proofs spirits down (by weight §30.64, by
// volume with Table 6, §30.66), blends of two lots, and the weight that fills
// a container with a number of gallons (§30.44). docs/gauging.md gives the
// rules and the tables' corrections.
//
// Plain functions over plain records; nothing is printed. Every answer says
// how it was found (`method`) and, when there is none, why (`problem`, with
// the table cell concerned where there is one): the faces turn these into
// words.
//
// Numbers. Proof is the US proof: twice the percent of ethanol by volume at
// 60 °F. Volumes are US (wine) gallons of 231 in³, weights pounds in air,
// temperatures °F. The rules compute with decimals and round each result
// "to the nearest tenth ... if the hundredths decimal is less than five, it
// will be dropped; if it is five or over, a unit will be added" (§30.23;
// the same for gallons, §30.63, §30.64): halves round up, away from zero.
// The kit does that arithmetic exactly on decimals, so a result that lies on
// a half is rounded as the rules say, not as its nearest binary double would
// be. A rounded result is returned as the double nearest to its decimal; each
// field says to how many places it is rounded, and a face shows it with
// exactly that many. Inputs are taken as decimals first: proofs to the tenth
// (§30.31(a): "the proof used in determining the proof gallons"), hydrometer
// readings and temperatures to the thousandth, gallons and pounds to the
// hundredth.
#pragma once

// How an answer was found: by the federal tables as the rules prescribe, or
// by the density formula of the International Alcoholometric Tables (OIML
// R 22) at 60 °F where the tables do not reach (docs/gauging.md compares the
// two).
enum class GaugingMethod { tables, formula };

// Why there is no answer.
enum class GaugeProblem {
    none,
    not_a_number,                 // a value is NaN or infinite
    negative_quantity,            // a volume or weight below zero
    quantity_too_large,           // a volume or weight above largest_gauged_quantity
    proof_below_zero,             // a proof or hydrometer reading below 0
    proof_above_200,              // a proof above 200 (ethanol alone)
    proof_below_table,            // by weight: a proof between 0 and 1.0, where Table 4 begins
    reading_above_table,          // Table 1: a hydrometer reading above 206
    temperature_below_table,      // below 1 °F (Table 1 in the kit) or 18 °F (Table 7)
    temperature_above_table,      // above 100 °F (Tables 1 and 7)
    not_tabulated,                // a cell the interpolation needs is empty (see `missing`)
    temperature_outside_formula,  // the formula: below -4 °F or above 104 °F (-20..40 °C)
    no_mixture,                   // the formula: no ethanol-water mixture has that density
    target_not_below_proof,       // proofing down: the target is not between 0 and the proof
    nothing_to_blend,             // a blend of two empty lots
    obscuration_outside_rules,    // an obscuration below 0 or above largest_obscuration
};

// The largest volume (gallons) or weight (pounds) gauged: beyond it the exact
// decimal arithmetic would not hold.
inline constexpr double largest_gauged_quantity = 1e9;

// A cell of Table 1 (row: hydrometer reading, column: °F) or Table 7 (row:
// proof, column: °F); both -1 when no cell is concerned.
struct TableCell {
    int row;
    int column;
};

// ---- Obscuration by dissolved solids (§30.31(b), §30.32) ----

// Solids dissolved in spirits make the hydrometer read low: Table 1 then gives
// the apparent proof, and from 400 to 600 mg of solids per 100 mL "there
// shall be added to the proof so determined the obscuration" (§30.31(b)).
// The rules put it at 0.4 degree of proof for each 100 mg per 100 mL (§13.32,
// the older form of §30.32), so 600 mg obscure 2.4 degrees; above 600 mg the
// true proof is found by distilling a sample instead (§30.31(c)), and no
// obscuration is added. The kit adds at most this much.
inline constexpr double largest_obscuration = 2.4;

struct ObscuredProof {
    GaugeProblem problem;  // not_a_number, obscuration_outside_rules, or none
    double true_proof;     // the apparent proof plus the obscuration, each to the tenth; NaN with a problem
};

// The true proof of an apparent proof (Table 1's, or typed) and the
// obscuration the distiller determined (degrees of proof, 0 to
// largest_obscuration), both taken to the tenth as every proof of the rules
// (§30.31(a)). The sum may exceed 200: the gauge refuses it.
ObscuredProof true_proof_of_apparent(double apparent_proof, double obscuration);

// ---- Proof and the international scale ----

// The strength by volume at 20 °C (% vol, the International Alcoholometric
// Tables' scale) of a proof 0..200, through the mass fraction whose % vol at
// 60 °F is half the proof, by the density formula: 80 proof is 40.07 % vol.
// NaN outside 0..200.
double volume_percent_of_proof(double proof);
// The proof of a % vol at 20 °C (0..100): 40 % vol is 79.86 proof. NaN
// outside 0..100.
double proof_of_volume_percent(double volume_percent);

// ---- True proof (§30.23, Table 1) ----

// The corrections of the instruments' certificates, added to the readings
// before anything else (§30.23): proof for the hydrometer, °F for the
// thermometer.
struct InstrumentCorrections {
    double hydrometer = 0.0;
    double thermometer = 0.0;
};

struct TrueProof {
    GaugeProblem problem;
    GaugingMethod method;
    double true_proof;  // at 60 °F, one decimal; NaN with a problem
    // Before the rounding: the interpolation's sum (189.972 in §30.23's
    // example, exact to four decimals) or the formula's value.
    double unrounded;
    double reading;     // the hydrometer reading after its correction, proof
    double fahrenheit;  // the temperature after its correction, °F
    TableCell missing;  // not_tabulated: the empty cell of Table 1
};

// True proof of a hydrometer reading (proof) at a temperature (°F).
// tables: Table 1 with §30.23's interpolation: the cell at the whole reading
// and whole degree below, plus the reading's fraction times the difference to
// the next reading, plus the temperature's fraction times the difference to
// the next degree (no cross term), rounded to the tenth. Readings 0..206 at
// 1..100 °F, where the table has the cells.
// formula: a glass hydrometer graduated at 60 °F (cubic expansion 25e-6/°C)
// in the OIML mixture density: readings 0..200 at -4..104 °F.
TrueProof true_proof(double reading, double fahrenheit, InstrumentCorrections corrections = {},
                     GaugingMethod method = GaugingMethod::tables);

// ---- Volume correction to 60 °F (§30.51, Table 7) ----

struct VolumeFactor {
    GaugeProblem problem;
    GaugingMethod method;
    // V(60 °F) = V(t) × factor. tables: Table 7 interpolated linearly in
    // temperature and in proof, not rounded (1.0055 at 180 proof and 51 °F,
    // 0.9851 at 97 proof and 93 °F, as the rules' users quote it); formula:
    // ρ(t) / ρ(60 °F) of the mixture. NaN with a problem.
    double factor;
    TableCell missing;  // not_tabulated: the empty cell of Table 7
};

// The factor at a proof (to the tenth) and temperature (°F). tables: 0..200
// proof at 18..100 °F where Table 7 has the cells; formula: -4..104 °F.
VolumeFactor volume_factor(double proof, double fahrenheit, GaugingMethod method = GaugingMethod::tables);

// ---- Gauging: wine gallons and proof gallons ----

struct Gauge {
    GaugeProblem problem;
    GaugingMethod method;
    double proof;          // the proof used, one decimal
    double wine_gallons;   // at 60 °F: by volume two decimals (§30.51's example), by weight one
    double proof_gallons;  // one decimal
    double volume_factor;  // by volume: the factor used (see VolumeFactor); NaN by weight
    // By weight: the net weight used (two decimals) and Table 4's gallons per
    // pound at the proof (five decimals); NaN by volume.
    double pounds;
    double wine_gallons_per_pound;
    double proof_gallons_per_pound;
    TableCell missing;     // not_tabulated: the empty cell of Table 7
};

// By volume (§30.51): the wine gallons at `fahrenheit` times the factor to
// 60 °F (two decimals), times the proof / 100 (one decimal). tables: Table 7;
// formula: the density formula's factor.
Gauge gauge_by_volume(double wine_gallons, double proof, double fahrenheit,
                      GaugingMethod method = GaugingMethod::tables);

// By weight (§30.41): the net weight in pounds times Table 4's wine gallons
// and proof gallons per pound at the proof, each to one decimal. Proof 0 is
// water, 0.120074 wine gallons per pound (§30.41); Table 4 begins at 1.0.
Gauge gauge_by_weight(double pounds, double proof);

// Pounds of a weight in kilograms (0.45359237 kg to the pound), two decimals;
// NaN for a NaN.
double pounds_of_kilograms(double kilograms);

// ---- Proofing down (§30.64, §30.66) ----

struct Reduction {
    GaugeProblem problem;
    GaugingMethod method;  // always tables
    // The water to add: pounds by weight, wine gallons at 60 °F by volume;
    // two decimals.
    double water;
    double proof;          // the target, one decimal
    double pounds;         // by weight: the reduced spirits' weight, two decimals; NaN by volume
    double wine_gallons;   // of the reduced spirits at 60 °F: by weight one decimal, by volume two
    double proof_gallons;  // of the reduced spirits, one decimal
};

// By weight (§30.64): the proof gallons of the spirits (their weight times
// Table 4, not rounded, as §30.64's example keeps 302.58) divided by Table 4's
// proof gallons per pound at the target give the weight after reduction (two
// decimals); less the weight before, the water. The result gauged by weight
// at the target.
Reduction reduce_by_weight(double pounds, double proof, double target_proof);

// By volume (§30.66, Table 6), gallons at 60 °F: to 100 gallons add
// (alcohol at the proof / alcohol at the target) × water at the target −
// water at the proof; Table 6 read linearly between whole proofs. The result
// is the gallons × proof / target, its proof gallons those of the spirits.
// Unlike the old printed example the kit does not cut the quotient to two
// decimals (docs/gauging.md).
Reduction reduce_by_volume(double wine_gallons, double proof, double target_proof);

// ---- Blending two lots ----

enum class LotMeasure { wine_gallons, pounds };

struct Lot {
    double amount;       // wine gallons or pounds
    LotMeasure measure;
    double proof;        // true proof, rounded to the tenth
    double fahrenheit = 60.0;  // a volume's temperature; not used for a weight
};

struct Blend {
    GaugeProblem problem;
    GaugingMethod method;
    double proof;          // one decimal
    double wine_gallons;   // at 60 °F: two decimals by volume and formula, one by weight
    double proof_gallons;  // one decimal
    double pounds;         // by weight: the blend's weight, two decimals; NaN otherwise
    int lot;               // with a problem: the lot (1 or 2) concerned, 0 for the blend
    TableCell missing;     // not_tabulated: the empty cell
};

// The proof and quantity of two lots mixed, the contraction of the mixing
// included. Both by volume: each corrected to 60 °F by Table 7, then the
// alcohol and water volumes of Table 6 added and the proof found whose
// proportion they have (tables). A lot by weight: both by weight (a volume
// converted with Table 4 at its proof), the proof gallons added and the proof
// found whose proof gallons per pound (Table 4) the blend has; the result
// gauged by weight (tables). A volume outside Table 7: the masses of ethanol
// and water added with the density formula at each lot's temperature
// (formula; a lot by weight then enters with its Table 4 wine gallons).
Blend blend(const Lot& first, const Lot& second);

// ---- Filling containers (§30.44(c)) ----

struct FillWeight {
    GaugeProblem problem;
    double pounds;     // gallons / Table 4's wine gallons per pound, two decimals
    // The weight as pounds and ounces, "calling any fraction of an ounce a
    // whole ounce".
    long long whole_pounds;
    int ounces;
};

// The net weight of spirits of a proof (to the tenth, 1.0..200.0) that fills
// a container with `wine_gallons` (at 60 °F).
FillWeight fill_weight(double wine_gallons, double proof);
