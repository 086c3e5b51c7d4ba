// Coefficients of the density of ethanol-water mixtures, the general formula
// of the International Alcoholometric Tables (OIML R 22, 1975; also the annex
// of EU Council Directive 76/766/EEC), copied digit for digit from
// data/reference/oiml-r22-density.tsv, whose header gives the formula and
// its sources:
//
//   rho(p, t) = A1 + sum_{k=2..12} A_k p^(k-1) + sum_{k=1..6} B_k (t-20)^k
//                  + sum_{i=1..5} sum_{k=1..m_i} C_{i,k} p^k (t-20)^i,
//   m = 11, 10, 9, 4, 2;
//
// rho in kg/m^3 (in vacuum), p the ethanol mass fraction (0..1), t in degC
// (IPTS-68), valid from -20 to +40 degC. The one place of these numbers in
// the kit (tests/alcohol/alcoholometry_test.cpp compares them with the file).
#pragma once

namespace oiml_r22 {

// A_1 .. A_12, kg/m^3: the density at 20 degC as a polynomial in p
// (A_1 is water at 20 degC).
inline constexpr double a[12] = {
    9.982012300E2,  // A1
    -1.929769495E2,  // A2
    3.891238958E2,  // A3
    -1.668103923E3,  // A4
    1.352215441E4,  // A5
    -8.829278388E4,  // A6
    3.062874042E5,  // A7
    -6.138381234E5,  // A8
    7.470172998E5,  // A9
    -5.478461354E5,  // A10
    2.234460334E5,  // A11
    -3.903285426E4,  // A12
};

// B_1 .. B_6, kg/(m^3 degC^k): pure water's change with t - 20.
inline constexpr double b[6] = {
    -2.0618513E-1,  // B1
    -5.2682542E-3,  // B2
    3.6130013E-5,  // B3
    -3.8957702E-7,  // B4
    7.1693540E-9,  // B5
    -9.9739231E-11,  // B6
};

// C_1,1 .. C_1,11, kg/(m^3 degC^1): the mixture's term in (t - 20)^1.
inline constexpr double c1[11] = {
    1.693443461530087E-1,  // C1,1
    -1.046914743455169E1,  // C1,2
    7.196353469546523E1,  // C1,3
    -7.047478054272792E2,  // C1,4
    3.924090430035045E3,  // C1,5
    -1.210164659068747E4,  // C1,6
    2.248646550400788E4,  // C1,7
    -2.605562982188164E4,  // C1,8
    1.852373922069467E4,  // C1,9
    -7.420201433430137E3,  // C1,10
    1.285617841998974E3,  // C1,11
};

// C_2,1 .. C_2,10, kg/(m^3 degC^2): the mixture's term in (t - 20)^2.
inline constexpr double c2[10] = {
    -1.193013005057010E-2,  // C2,1
    2.517399633803461E-1,  // C2,2
    -2.170575700536993,  // C2,3
    1.353034988843029E1,  // C2,4
    -5.029988758547014E1,  // C2,5
    1.096355666577570E2,  // C2,6
    -1.422753946421155E2,  // C2,7
    1.080435942856230E2,  // C2,8
    -4.414153236817392E1,  // C2,9
    7.442971530188783,  // C2,10
};

// C_3,1 .. C_3,9, kg/(m^3 degC^3): the mixture's term in (t - 20)^3.
inline constexpr double c3[9] = {
    -6.802995733503803E-4,  // C3,1
    1.876837790289664E-2,  // C3,2
    -2.002561813734156E-1,  // C3,3
    1.022992966719220,  // C3,4
    -2.895696483903638,  // C3,5
    4.810060584300675,  // C3,6
    -4.672147440794683,  // C3,7
    2.458043105903461,  // C3,8
    -5.411227621436812E-1,  // C3,9
};

// C_4,1 .. C_4,4, kg/(m^3 degC^4): the mixture's term in (t - 20)^4.
inline constexpr double c4[4] = {
    4.075376675622027E-6,  // C4,1
    -8.763058573471110E-6,  // C4,2
    6.515031360099368E-6,  // C4,3
    -1.515784836987210E-6,  // C4,4
};

// C_5,1 .. C_5,2, kg/(m^3 degC^5): the mixture's term in (t - 20)^5.
inline constexpr double c5[2] = {
    -2.788074354782409E-8,  // C5,1
    1.345612883493354E-8,  // C5,2
};

}  // namespace oiml_r22
