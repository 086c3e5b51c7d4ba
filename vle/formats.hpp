// How `vle` writes its answers: labelled lines with units for people, CSV
// (a header, then one record per query), JSON (one object per line and
// query), or raw (the small programs' lines, one number each, six decimals).
#pragma once

#include "answers.hpp"
#include "numio.hpp"

enum class OutputFormat { text, csv, json, raw };

// What comes before the first answer: the CSV header, nothing otherwise.
void write_preamble(OutputFormat format, const CommandDef& command, OutputBuffer& out);

// One answer; `index` counts the answers written before it.
void write_answer(OutputFormat format, const CommandDef& command, const Answer& answer, int index,
                  OutputBuffer& out);
