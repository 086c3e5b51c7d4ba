/* vlekit.h compiled as C (C99, pedantic): the functions a C program calls. */
#include "c_header.h"

#include <math.h>

#include <vlekit.h>

/* The cast turns the library's status into a plain int, which the C++ tests can compare with its
   enumerators. */
int c_boiling(double pressure, double* water, double* ethanol) {
    return (int)vlekit_boiling(pressure, water, ethanol);
}

size_t c_equilibrium_array(int data, size_t n, const double* t, const double* p, double* liquid,
                           double* vapour, int* status) {
    return vlekit_equilibrium_array(data, n, t, p, liquid, vapour, status);
}

int c_column_energy(double feed_rate, double* condenser_kw) {
    vlekit_column_duties duties;
    /* Only the feed rate, counted in moles, comes from the caller; the column itself is fixed
       here. */
    const int status = (int)vlekit_column_energy(NULL, 101.325, 12.0, 85.0, 1.0, 1.0, NAN, 3.0,
                                                 1.0, VLEKIT_METHOD_ENTHALPY, feed_rate, VLEKIT_MOLES,
                                                 NULL, &duties, 0, NULL, NULL, NULL);
    *condenser_kw = duties.condenser_kw;
    return status;
}

int c_gauge_by_weight(double pounds, double proof, double* wine_gallons, double* proof_gallons) {
    vlekit_gauge_answer answer;
    const double none = NAN;
    /* NaN marks an input as not given: here the temperature, the hydrometer reading with its
       temperature, and the target proof. Weight and proof suffice: 400 lb at 120 proof gives 52.6
       wine and 63.1 proof gallons. */
    const int status = (int)vlekit_gauge(pounds, VLEKIT_GAUGE_POUNDS, proof, none, none, none, 0.0,
                                         0.0, VLEKIT_GAUGING_TABLES, none, &answer, NULL, 0);
    *wine_gallons = answer.wine_gallons;
    *proof_gallons = answer.proof_gallons;
    return status;
}
