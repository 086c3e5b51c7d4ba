// Amounts of an ethanol-water mixture on the three bases a distiller meets:
// moles (the still's balances), kilograms (the scales) and litres at 20 °C
// (the measure), with the strength on the mol and % vol scales. Litres go
// through the density formula of the alcoholometric tables (alcohol/), so
// mixing contracts as the tables say it does.
#pragma once

// An amount of mixture: moles and the ethanol mole percent (0 to 100).
struct MixtureAmount {
    double mol;
    double ethanol;
};

// Strengths: % vol at 20 °C of a mole percent and back (NaN outside 0..100).
double volume_percent_of_mole_percent(double mole_percent);
double mole_percent_of_volume_percent(double volume_percent);

// Kilograms and litres at 20 °C of `mol` moles of mixture of `mole_percent`.
double mixture_kilograms(double mol, double mole_percent);
double mixture_litres(double mol, double mole_percent);

// Moles of mixture of `mole_percent` in `kilograms`, and in `litres` at 20 °C.
double mixture_mol_of_kilograms(double kilograms, double mole_percent);
double mixture_mol_of_litres(double litres, double mole_percent);

// Litres at 20 °C of the pure ethanol held in `mol` moles of mixture of
// `mole_percent`: the mixture's litres times its % vol / 100.
double ethanol_litres(double mol, double mole_percent);
