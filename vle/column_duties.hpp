// The duties part of `vle column`'s answer (--feed-rate, --feed-temperature,
// --method): the method, the flows at both ends of the column and the
// condenser's and reboiler's duties, in the text, csv, json and raw forms of
// the column's answer. The numbers come from the column's answer
// (ColumnEnergy, per mole of feed), scaled by the feed rate.
#pragma once

#include "column.hpp"
#include "numio.hpp"
#include "units.hpp"

// How the duties are shown: for a feed of `feed_rate` mol/s, or per mole of
// feed when none was given (the numbers those of a feed of 1 mol/s); the
// feed's temperature when it was given (°C; NaN otherwise), written in `unit`
// (--temperature-unit) as the answer's other temperatures are.
struct DutyView {
    double feed_rate;
    bool per_mole;
    double feed_temperature;
    TemperatureUnit unit;
};

// The method's name as --method and the json key take it.
const char* column_method_name(ColumnMethod method);

// Text: labelled lines in the column's layout, after its design lines.
void write_duty_lines(OutputBuffer& out, const ColumnAnswer& answer, const DutyView& view);

// CSV: the header's columns and one row's values, each led by a comma.
void write_duty_csv_header(OutputBuffer& out, const DutyView& view);
void write_duty_csv_values(OutputBuffer& out, const ColumnAnswer& answer, const DutyView& view);

// JSON: the keys and values, each led by a comma, before the object's end.
void write_duty_json(OutputBuffer& out, const ColumnAnswer& answer, const DutyView& view);

// Raw: the distillate, bottoms, reflux and boil-up rates (mol/s) and the
// condenser's and reboiler's duties (kW), one a line.
void write_duty_raw(OutputBuffer& out, const ColumnAnswer& answer, const DutyView& view);
