/* vlekit.h compiled as C (C99, pedantic): the functions a C program calls. */
#include "c_header.h"

#include <math.h>
#include <vlekit.h>

int c_boiling(double pressure, double* water, double* ethanol) {
    return (int)vlekit_boiling(pressure, water, ethanol);
}

size_t c_equilibrium_array(int data, size_t n, const double* t, const double* p, double* liquid,
                           double* vapour, int* status) {
    return vlekit_equilibrium_array(data, n, t, p, liquid, vapour, status);
}

int c_column_energy(double feed_rate, double* condenser_kw) {
    vlekit_column_duties duties;
    const int status = (int)vlekit_column_energy(NULL, 101.325, 12.0, 85.0, 1.0, 1.0, NAN, 3.0,
                                                 1.0, VLEKIT_METHOD_ENTHALPY, feed_rate, VLEKIT_MOLES,
                                                 NULL, &duties, 0, NULL, NULL, NULL);
    *condenser_kw = duties.condenser_kw;
    return status;
}
