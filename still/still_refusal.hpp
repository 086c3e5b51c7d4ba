// Why a still run has no answer, in the words every face gives: the command
// line's `vle still` and the library (and through it Python) write the same
// sentence from here.
#pragma once

#include <cstddef>

#include "still_run.hpp"

// The sentence for a run whose status is not `ran`, into text[0 .. size)
// (NUL included). A run that starts past its end or never meets it is
// explained after what names that end as its user wrote it, `until`
// ("--until distillate=95abv: the distillate never reaches 95 % vol; ...");
// a null `until` names it as the command line writes it ("until
// distillate=95abv").
void still_refusal(const StillRun& run, const char* until, char* text, std::size_t size);
