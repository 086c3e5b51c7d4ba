/* vlekit.h compiled as C (C99, pedantic): the functions a C program calls. */
#include "c_header.h"

#include <vlekit.h>

int c_boiling(double pressure, double* water, double* ethanol) {
    return (int)vlekit_boiling(pressure, water, ethanol);
}

size_t c_equilibrium_array(int data, size_t n, const double* t, const double* p, double* liquid,
                           double* vapour, int* status) {
    return vlekit_equilibrium_array(data, n, t, p, liquid, vapour, status);
}
