// Numbers for sentences (a message, an explanation), not for answers: the
// answers are written by format_fixed6 (numio.hpp).
#pragma once

// `decimals` places without trailing zeros ("0.5", "12"), never "-0"; the
// shortest form for a magnitude no one types on purpose (1e9 and more, or an
// infinity).
struct ShortNumber {
    char text[32];
};
ShortNumber short_number(double value, int decimals);
