// How `vle` writes its answers: labelled lines with units for people, CSV
// (a header, then one record per query), JSON (one object per line and
// query), or raw (the small programs' lines, one number each, six decimals,
// for answered queries only).
//
// CSV and JSON write a row for every query, answered or not, so that a script
// can pair each row with its input line: the line number, the status
// (answered, no answer, out of range, usage), the answer's fields (empty in
// CSV, null in JSON where there is none) and the explanation.
#pragma once

#include "answers.hpp"
#include "numio.hpp"
#include "units.hpp"

enum class OutputFormat { text, csv, json, raw };

// How one query ended, as its row says.
enum class RowStatus { answered, no_answer, out_of_range, usage };

// One query: where it came from, how it ended, and its answer or why there
// is none.
struct QueryRow {
    long line;                  // the input line, from 1; 0 for values on the command line
    RowStatus status;
    const Answer* answer;       // the answer; null unless answered
    const char* explanation;    // why there is no answer; null when answered
    const char* pressure_note;  // how the pressure was chosen when none was typed; or null
};

// What comes before the first row: the CSV header, nothing otherwise.
void write_preamble(OutputFormat format, const CommandDef& command, const OutputUnits& units,
                    OutputBuffer& out);

// One query's row. Text and raw write answered queries only (their
// explanations go to standard error); `index` counts the answers written
// before it. CSV and JSON write every query.
void write_row(OutputFormat format, const CommandDef& command, const OutputUnits& units,
               const QueryRow& row, int index, OutputBuffer& out);

// An answer to a query from the command line, in kPa and °C.
void write_answer(OutputFormat format, const CommandDef& command, const Answer& answer, int index,
                  OutputBuffer& out);
