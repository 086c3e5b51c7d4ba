/* A small program over libvlekit: the boiling points at one atmosphere, the
 * boiling liquid and its vapour at 80 degC, and an array of mole percents
 * converted to mass percent in one call. */
#include <stdio.h>
#include <vlekit.h>

int main(void) {
    double water, ethanol;
    if (vlekit_boiling(101.325, &water, &ethanol) != VLEKIT_ANSWERED) return 1;
    printf("boiling at 101.325 kPa: water %.6f degC, ethanol %.6f degC\n", water, ethanol);

    double liquid, vapour;
    vlekit_status status = vlekit_equilibrium(VLEKIT_DATA_FINE, 80.0, 101.325, &liquid, &vapour);
    printf("at 80 degC: liquid %.6f mol%%, vapour %.6f mol%% (status %d)\n", liquid, vapour,
           (int)status);

    const double mole[] = {10.0, 50.0, 89.0, 120.0};
    double mass[4];
    int statuses[4];
    size_t answered = vlekit_mol_to_mass_array(4, mole, mass, statuses);
    for (int i = 0; i < 4; ++i)
        printf("%.1f mol%% = %.6f mass%% (status %d)\n", mole[i], mass[i], statuses[i]);
    printf("%zu of 4 answered\n", answered);
    return 0;
}
