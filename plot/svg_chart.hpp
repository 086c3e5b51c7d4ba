// Line charts as SVG, for pictures a person puts in a report: axes with
// ticks and labels, polylines, markers with labels, a title, an optional
// second y axis on the right, and a legend. Plain records in, text out: the
// charts know nothing of what they show.
#pragma once

#include <string>

// An axis: its label and range (low < high). Ticks fall on round numbers.
struct ChartAxis {
    const char* label;
    double low;
    double high;
};

// A polyline through `count` points; drawn against the right axis when
// `right_axis` (the chart must have one). Named in the legend when `label`
// is not null.
struct ChartSeries {
    const char* label;
    const double* x;
    const double* y;
    int count;
    const char* colour;  // any SVG colour: "#1f77b4", "black"
    double width;        // stroke width, px
    bool dashed;
    bool points;         // a small dot at every point
    bool right_axis;
};

// A point marked with a ring and a label beside it.
struct ChartMarker {
    double x;
    double y;
    const char* label;
    const char* colour;
    bool right_axis;
};

struct Chart {
    const char* title;
    ChartAxis x;
    ChartAxis y;
    bool has_right_axis;
    ChartAxis right;
    const ChartSeries* series;
    int series_count;
    const ChartMarker* markers;
    int marker_count;
    bool legend;
};

// Where on the page a chart is drawn (px, from the top left).
struct ChartArea {
    double left;
    double top;
    double width;
    double height;
};

// An SVG document being written; `text` holds it so far.
struct SvgDocument {
    std::string text;
    double width;
    double height;
    int chart_count;  // charts drawn so far (each clips to its own frame)
};

SvgDocument begin_svg(double width, double height);
// Text across the top of the page, above every chart.
void draw_page_title(SvgDocument& document, const char* title);
void draw_chart(SvgDocument& document, const Chart& chart, const ChartArea& area);
// The finished document's text.
const std::string& end_svg(SvgDocument& document);

// Round tick values from `low` to `high`: about `target` of them, steps of
// 1, 2 or 5 times a power of ten; returns how many, at most `capacity`.
int chart_ticks(double low, double high, int target, double* ticks, int capacity);

// Writes text to a file; false (errno set) when it cannot.
bool write_text_file(const char* path, const std::string& text);
