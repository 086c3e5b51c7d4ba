// Line charts as SVG, for pictures a person puts in a report: axes with
// ticks and labels, polylines, markers with labels, a title, an optional
// second y axis on the right, and a legend. Plain records in, text out: the
// charts know nothing of what they show.
//
// Nothing written hides a curve: the labels of markers and points, the
// legend and a magnified inset are placed where no polyline passes (tested
// against the curves as drawn, on a grid of a few pixels), the legend below
// the frame when no room inside is free; titles and notes are wrapped to the
// page. No number is printed as a negative zero.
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

// A short text beside a point (a stage's number), left out where no room
// near the point is free.
struct ChartLabel {
    double x;
    double y;
    const char* text;
    bool right_axis;
};

// A span of the x axis, shaded (tints alternating from span to span) and
// named in a row above the frame (a still's jars).
struct ChartBand {
    double low;
    double high;
    const char* label;
};

// A magnified view of part of the chart: the same series and markers
// between `x` and `y`, with labels of its own, in a square frame of `size`
// px drawn inside the chart where no curve passes; the part is outlined on
// the chart.
struct ChartInset {
    ChartAxis x;
    ChartAxis y;
    double size;
    const ChartLabel* labels;
    int label_count;
};

// Write charts with designated initialisers: what is left out is empty.
struct Chart {
    const char* title = nullptr;  // above the frame, wrapped to its width
    ChartAxis x{};
    ChartAxis y{};
    bool has_right_axis = false;
    ChartAxis right{};
    const ChartSeries* series = nullptr;
    int series_count = 0;
    const ChartMarker* markers = nullptr;
    int marker_count = 0;
    bool legend = false;
    const ChartLabel* labels = nullptr;
    int label_count = 0;
    const ChartBand* bands = nullptr;
    int band_count = 0;
    const char* band_legend = nullptr;  // the legend's row for the bands
    const ChartInset* inset = nullptr;  // no inset when null
};

// Where on the page a chart is drawn (px, from the top left).
struct ChartArea {
    double left;
    double top;
    double width;
    double height;
};

// An SVG document being written: its body so far, its width, and its height
// (as far down as anything drawn reaches).
struct SvgDocument {
    std::string text;
    double width;
    double height;
    int chart_count;  // charts drawn so far (each clips to its own frame)
};

SvgDocument begin_svg(double width);
// The heading across the top of the page, above every chart: a bold title
// and a note in smaller type below it (none when null), each wrapped to the
// page's width. Returns where the charts below may begin (px from the top).
double draw_page_heading(SvgDocument& document, const char* title, const char* note);
void draw_chart(SvgDocument& document, const Chart& chart, const ChartArea& area);
// The width of the plotting frame a chart drawn in `area` gets (px).
double chart_frame_width(const Chart& chart, const ChartArea& area);
// The finished document's text.
const std::string& end_svg(SvgDocument& document);

// Round tick values from `low` to `high`: about `target` of them, steps of
// 1, 2 or 5 times a power of ten; returns how many, at most `capacity`.
int chart_ticks(double low, double high, int target, double* ticks, int capacity);

// How wide a text is drawn at `size` px (bold or not), at most: measured
// for DejaVu Sans, the first font the charts name (the others are narrower).
double chart_text_width(const char* words, double size, bool bold);

// Every "-0", "-0.0", "-0.00"... in `text` (a number that rounds to zero)
// written without its sign.
void drop_negative_zeros(std::string& text);

// Writes text to a file; false (errno set) when it cannot.
bool write_text_file(const char* path, const std::string& text);
