/* Functions of c_header.c, compiled as C, for the C++ tests. */
#ifndef C_HEADER_H
#define C_HEADER_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

int c_boiling(double pressure, double* water, double* ethanol);
/* The arrays go to the library uncopied, and its count is returned unchanged. */
size_t c_equilibrium_array(int data, size_t n, const double* t, const double* p, double* liquid,
                           double* vapour, int* status);
int c_column_energy(double feed_rate, double* condenser_kw);
/* Both outputs must point to writable doubles, since they are assigned whatever the status. */
int c_gauge_by_weight(double pounds, double proof, double* wine_gallons, double* proof_gallons);

#ifdef __cplusplus
}
#endif

#endif
