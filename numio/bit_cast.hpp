// bit_cast: the bits of a value as another type of the same size. The C++
// library's std::bit_cast where it has one; where it lacks it (libc++ 13, as
// Emscripten 3.1 ships it), the compiler's builtin that std::bit_cast is made
// of, with the same result.
#pragma once

#include <bit>

#if defined(__cpp_lib_bit_cast)
using std::bit_cast;
#else
template <class To, class From>
    requires(sizeof(To) == sizeof(From))
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif
