// The tie lines of `vle diagram --enthalpy` against values found apart from
// the kit: the pure ends' heats of vaporisation (the IAPWS release's water,
// the calorimetric ethanol), the stage "latent heat" of the energy data
// notes' enthalpy–composition table, the two bases one diagram, and the
// column's own Ponchon–Savarit tie lines.
#include <gtest/gtest.h>

#include <cmath>

#include "difference_point.hpp"
#include "enthalpy_diagram.hpp"
#include "phase_enthalpies.hpp"
#include "reference_phase_data.hpp"

namespace {

constexpr double one_atmosphere = 101.325;

struct Diagram {
    EnthalpyTieLine rows[max_enthalpy_rows];
    int count;
};

Diagram diagram_of(const EquilibriumCurve& curve, CompositionBasis basis) {
    Diagram d{};
    d.count = enthalpy_diagram_rows(curve, basis, d.rows);
    return d;
}

// Ethanol mol % to mass % with the kit's molar masses, written out by hand
// (46.069 and 18.01528 g/mol).
double mass_percent(double mol) {
    const double x = mol / 100.0;
    return 100.0 * x * 46.069 / (x * 46.069 + (1.0 - x) * 18.01528);
}
double molar_mass(double mol) {
    const double x = mol / 100.0;
    return x * 46.069 + (1.0 - x) * 18.01528;
}

TEST(EnthalpyDiagram, PureEndsHoldThePureHeatsOfVaporisation) {
    const EquilibriumCurve curve = equilibrium_curve(reference_phase_data, one_atmosphere);
    const Diagram mol = diagram_of(curve, CompositionBasis::mol);
    ASSERT_EQ(mol.count, 14);  // 0, 2, 5, 10 ... 90, the azeotrope, 100
    const EnthalpyTieLine& water = mol.rows[0];
    const EnthalpyTieLine& ethanol = mol.rows[mol.count - 1];
    ASSERT_EQ(water.liquid, 0.0);
    ASSERT_EQ(ethanol.liquid, 100.0);
    // Water at 373.124 K: r = 40.654 kJ/mol by the IAPWS auxiliary
    // equations (h'' − h' = 2675.72 − 419.054 kJ/kg, the notes' table 1a).
    EXPECT_NEAR(water.temperature, 99.974, 0.001);
    EXPECT_NEAR(water.vapour_enthalpy - water.liquid_enthalpy, 40.654, 0.002);
    // Ethanol at its normal boiling point 351.44 K: the calorimetric 38.56
    // kJ/mol (CRC Handbook).
    EXPECT_NEAR(ethanol.temperature + 273.15, 351.44, 0.01);
    EXPECT_NEAR(ethanol.vapour_enthalpy - ethanol.liquid_enthalpy, 38.56, 0.002);

    // The textbook form: the IAPWS release's h' = 419.05, h'' = 2675.7 kJ/kg
    // at 373.1243 K, each raised by h' at 0.01 K below the triple point,
    // about c_p × 0.01 K = 4.22 J/g K × 0.01 K = 0.042 kJ/kg.
    const Diagram mass = diagram_of(curve, CompositionBasis::mass);
    EXPECT_NEAR(mass.rows[0].liquid_enthalpy, 419.054 + 0.042, 0.003);
    EXPECT_NEAR(mass.rows[0].vapour_enthalpy, 2675.72 + 0.042, 0.01);
}

// The notes' table (section 4) finds the stage latent heat H_V(y) − h_L(x)
// falling from 41.4 kJ/mol at 10 mol % to 39.2 at the azeotrope, with
// Larkin's H^E and Perry's unscaled ethanol: the kit's calorimetric ethanol
// (1 % lower at its boiling point) and its model's H^E (within 0.35 kJ/mol of
// Larkin's, the notes say) leave 2 %.
TEST(EnthalpyDiagram, StageLatentHeatFallsAsTheNotesFind) {
    const EquilibriumCurve curve = equilibrium_curve(reference_phase_data, one_atmosphere);
    const Diagram mol = diagram_of(curve, CompositionBasis::mol);
    const EnthalpyTieLine* ten = nullptr;
    const EnthalpyTieLine* azeotrope = nullptr;
    for (int i = 0; i < mol.count; ++i) {
        if (mol.rows[i].liquid == 10.0) ten = &mol.rows[i];
        if (mol.rows[i].liquid == curve.azeotrope) azeotrope = &mol.rows[i];
    }
    ASSERT_NE(ten, nullptr);
    ASSERT_NE(azeotrope, nullptr);
    EXPECT_NEAR(azeotrope->vapour, azeotrope->liquid, 1e-6);  // a vertical tie line
    const double at_ten = ten->vapour_enthalpy - ten->liquid_enthalpy;
    const double at_azeotrope = azeotrope->vapour_enthalpy - azeotrope->liquid_enthalpy;
    EXPECT_NEAR(at_ten, 41.4, 0.02 * 41.4);
    EXPECT_NEAR(at_azeotrope, 39.2, 0.02 * 39.2);
    EXPECT_GT(at_ten - at_azeotrope, 0.04 * at_ten);  // constant molar overflow off by ~5 %
}

// Every row on both bases is the same tie line: mass % and kJ/kg are the
// mol % and kJ/mol over the phase's own molar mass (by hand above); the
// rows of the mass basis at round mass %.
TEST(EnthalpyDiagram, BasesAreOneDiagram) {
    const EquilibriumCurve curve = equilibrium_curve(reference_phase_data, one_atmosphere);
    const Diagram mass = diagram_of(curve, CompositionBasis::mass);
    const double expected[] = {0, 2, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(mass.rows[i].liquid, expected[i]);
    EXPECT_NEAR(mass.rows[12].liquid, mass_percent(curve.azeotrope), 1e-9);
    for (int i = 0; i < mass.count; ++i) {
        const EnthalpyTieLine& row = mass.rows[i];
        // Back to mol % by bisection on the hand conversion.
        double low = 0.0, high = 100.0;
        for (int k = 0; k < 200; ++k) {
            const double mid = 0.5 * (low + high);
            (mass_percent(mid) < row.liquid ? low : high) = mid;
        }
        const EnthalpyTieLine mol = enthalpy_tie_line(curve, CompositionBasis::mol, low);
        EXPECT_NEAR(row.temperature, mol.temperature, 1e-9);
        EXPECT_NEAR(row.vapour, mass_percent(mol.vapour), 1e-8);
        EXPECT_NEAR(row.liquid_enthalpy * molar_mass(mol.liquid) / 1000.0, mol.liquid_enthalpy,
                    1e-9);
        EXPECT_NEAR(row.vapour_enthalpy * molar_mass(mol.vapour) / 1000.0, mol.vapour_enthalpy,
                    1e-9);
    }
}

// The diagram's tie lines are those the column's Ponchon–Savarit steps on:
// there the vapour's enthalpy is taken at its own dew point, here at the
// liquid's bubble point, the same temperature solved apart.
TEST(EnthalpyDiagram, TieLinesAreTheColumns) {
    const EquilibriumCurve curve = equilibrium_curve(reference_phase_data, one_atmosphere);
    const SaturatedEnthalpies column{saturated_liquid_enthalpy, saturated_vapour_enthalpy};
    for (const double liquid : {2.0, 10.0, 35.0, 70.0, 89.0}) {
        const TieLine tie = tie_line(curve, column, liquid);
        const EnthalpyTieLine row = enthalpy_tie_line(curve, CompositionBasis::mol, liquid);
        EXPECT_NEAR(row.vapour, tie.vapour, 1e-9);
        EXPECT_NEAR(row.liquid_enthalpy * 1000.0, tie.liquid_enthalpy, 1e-6);
        EXPECT_NEAR(row.vapour_enthalpy * 1000.0, tie.vapour_enthalpy, 1e-6);
    }
}

TEST(EnthalpyDiagram, BasisNames) {
    CompositionBasis basis = CompositionBasis::mass;
    EXPECT_TRUE(read_composition_basis("mol", basis));
    EXPECT_EQ(basis, CompositionBasis::mol);
    EXPECT_TRUE(read_composition_basis("mass", basis));
    EXPECT_EQ(basis, CompositionBasis::mass);
    EXPECT_FALSE(read_composition_basis("vol", basis));
    EXPECT_FALSE(read_composition_basis("", basis));
}

}  // namespace
