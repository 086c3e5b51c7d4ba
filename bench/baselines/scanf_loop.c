/* The stream programs' work written as a plain C loop over the standard
 * formatted input and output: scanf("%lf") per value, printf("%f\n") per
 * result, standard output fully buffered. The comparison point for the
 * kit's own reading and writing.
 *
 *   scanf_loop mol2mass | mass2mol | boiltab-we
 *
 * boiltab-we interpolates in a table of the same shape as the boiling-point
 * table (1241 rows 0.1 kPa apart from 1.0 kPa, two single-precision columns),
 * filled at start from the Antoine equations: the same work per value, other
 * digits. */
#include <math.h>
#include <stdio.h>
#include <string.h>

static const double molar_mass_ethanol = 46.069;  /* g/mol */
static const double molar_mass_water = 18.01528;  /* g/mol */

static void mol2mass(double value) {
    const double x = value / 100.0;
    const double w = molar_mass_ethanol * x / ((molar_mass_ethanol - molar_mass_water) * x + molar_mass_water);
    printf("%f\n", w * 100.0);
}

static void mass2mol(double value) {
    const double w = value / 100.0;
    const double x = molar_mass_water * w / (molar_mass_ethanol - (molar_mass_ethanol - molar_mass_water) * w);
    printf("%f\n", x * 100.0);
}

enum { first_tenths = 10, row_count = 1241 };
static float rows[row_count][2];

/* Boiling temperature (°C) at p (kPa) from Antoine constants for mmHg. */
static float antoine_temperature(double a, double b, double c, double p) {
    return (float)(b / (a - log10(p * 7.5006158)) - c);
}

static void fill_table(void) {
    for (int i = 0; i < row_count; ++i) {
        const double p = (first_tenths + i) / 10.0;
        rows[i][0] = antoine_temperature(8.2133, 1652.05, 231.48, p);
        rows[i][1] = antoine_temperature(8.07131, 1730.63, 233.426, p);
    }
}

static void boiltab_we(double pressure) {
    const double s = pressure * 10.0;
    const int k = (int)s;
    const int i = k - first_tenths;
    float ethanol = rows[i][0], water = rows[i][1];
    if (s != (double)k) {
        const float w = (float)(s - k);
        ethanol = (rows[i + 1][0] - rows[i][0]) * w + rows[i][0];
        water = (rows[i + 1][1] - rows[i][1]) * w + rows[i][1];
    }
    printf("%f\n", (double)water);
    printf("%f\n", (double)ethanol);
}

int main(int argc, char** argv) {
    void (*action)(double) = mol2mass;
    double low = 0.0, high = 100.0;
    if (argc > 1 && strcmp(argv[1], "mass2mol") == 0) action = mass2mol;
    if (argc > 1 && strcmp(argv[1], "boiltab-we") == 0) {
        action = boiltab_we;
        low = 1.0;
        high = 125.0;
        fill_table();
    }
    static char buffer[1 << 16];
    setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    double value;
    while (scanf("%lf", &value) == 1 && low <= value && value <= high) action(value);
    return 0;
}
