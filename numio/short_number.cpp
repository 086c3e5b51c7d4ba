/*
 * Formats to fixed places and trims the text in place, with huge and non-finite values left in %g
 * form.
 */
#include "short_number.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>

ShortNumber short_number(double value, int decimals) {
    ShortNumber number;
    // Negated so that NaN, which fails every comparison, also goes to %g.
    if (!(std::fabs(value) < 1e9)) {
        std::snprintf(number.text, sizeof number.text, "%g", value);
        return number;
    }
    std::snprintf(number.text, sizeof number.text, "%.*f", decimals, value);
    char* end = number.text + std::strlen(number.text);
    // With no point, trailing zeros are significant: "100" must stay.
    if (std::strchr(number.text, '.') != nullptr) {
        while (end[-1] == '0') *--end = '\0';
        if (end[-1] == '.') *--end = '\0';
    }
    // At two places -0.001 gives "-0.00", trimmed to "-0".
    if (std::strcmp(number.text, "-0") == 0) std::strcpy(number.text, "0");
    return number;
}
