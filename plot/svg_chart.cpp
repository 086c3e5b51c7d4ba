/*
 * Builds an SVG page as one growing string: begin_svg opens it, draw_chart adds charts, and
 * end_svg closes it, so the calls must come in that order. For each chart a Frame fixes the linear
 * mapping from data to page coordinates, and the drawing helpers share it, so ticks, series,
 * markers and legend line up. Shapes go through append, while visible words go through
 * append_text, which escapes them. SVG paints later elements over earlier ones, so the order of
 * the calls in draw_chart decides what covers what. The only state carried between charts is the
 * document's text and its chart counter.
 */
#include "svg_chart.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* font = "font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\"";

// The attribute has the compiler check the arguments from the third on against the format, as it
// does for printf.
void append(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

void append(std::string& text, const char* format, ...) {
    char buffer[512];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    // vsnprintf returns the length the whole result would have had, so the count is held to the
    // 511 characters the buffer can contain; longer pieces are cut there. A negative return, an
    // encoding error, adds nothing.
    if (length > 0)
        text.append(buffer, static_cast<std::size_t>(length) < sizeof buffer
                                ? static_cast<std::size_t>(length)
                                : sizeof buffer - 1);
}

// Text as XML character data.
void append_escaped(std::string& text, const char* words) {
    // Each source byte is replaced at most once, so the ampersand of an inserted entity is not
    // escaped again. Bytes of multi-byte UTF-8 characters pass through unchanged.
    for (const char* c = words; *c != '\0'; ++c) {
        switch (*c) {
        case '&': text += "&amp;"; break;
        case '<': text += "&lt;"; break;
        case '>': text += "&gt;"; break;
        case '"': text += "&quot;"; break;
        default: text += *c;
        }
    }
}

// Only `words` is escaped. `extra` goes into the opening tag as it stands, directly after the font
// attribute, so it must start with a space and be well-formed attributes. `words` must not be
// null.
void append_text(std::string& text, double x, double y, const char* anchor, double size,
                 const char* words, const char* extra = "") {
    append(text, "<text x=\"%.2f\" y=\"%.2f\" text-anchor=\"%s\" font-size=\"%.1f\" %s%s>", x, y,
           anchor, size, font, extra);
    append_escaped(text, words);
    text += "</text>\n";
}

// Decimals that show a tick step exactly.
int decimals_for(double step) {
    // Tries more decimals until the scaled step is a whole number, with 1e-6 of slack for binary
    // rounding, and stops at 6. A step of 0.02 gives 0.02, 0.2, then 2, so 2 decimals.
    int decimals = 0;
    while (decimals < 6 && std::fabs(step * std::pow(10.0, decimals) -
                                     std::round(step * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    return decimals;
}

// The plotting frame: data coordinates to page coordinates.
struct Frame {
    double left, top, width, height;
    ChartAxis x, y, right;
    double page_x(double value) const { return left + (value - x.low) / (x.high - x.low) * width; }
    // Page y grows downwards, so values are measured up from the bottom edge. With top 34, height
    // 200 and an axis from 0 to 100, the value 25 lands at 34 + 200 - 50 = 184. An axis with equal
    // ends would divide by zero.
    double page_y(double value, bool on_right) const {
        const ChartAxis& axis = on_right ? right : y;
        return top + height - (value - axis.low) / (axis.high - axis.low) * height;
    }
};

// `which` is 'x', 'y' or 'r' for the right axis. All labels of an axis share the decimals its step
// needs, so they read 0.0, 0.5, 1.0 rather than 0, 0.5, 1.
void draw_axis_ticks(std::string& text, const Frame& frame, const ChartAxis& axis, char which) {
    double ticks[64];
    const int count = chart_ticks(axis.low, axis.high, which == 'x' ? 8 : 6, ticks, 64);
    const int decimals = count > 1 ? decimals_for(ticks[1] - ticks[0]) : 0;
    for (int i = 0; i < count; ++i) {
        char label[32];
        std::snprintf(label, sizeof label, "%.*f", decimals, ticks[i]);
        if (std::strcmp(label, "-0") == 0) std::strcpy(label, "0");
        if (which == 'x') {
            const double px = frame.page_x(ticks[i]);
            const double bottom = frame.top + frame.height;
            append(text, "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"#e0e0e0\"/>\n",
                   px, frame.top, px, bottom);
            append(text, "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"black\"/>\n",
                   px, bottom, px, bottom + 5);
            append_text(text, px, bottom + 18, "middle", 12, label);
        } else {
            const bool on_right = which == 'r';
            const double py = frame.page_y(ticks[i], on_right);
            // The right axis gets tick marks but no grid lines; its ticks need not fall at the
            // same heights as the left ones, and two grids would be hard to tell apart.
            if (!on_right)
                append(text,
                       "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"#e0e0e0\"/>\n",
                       frame.left, py, frame.left + frame.width, py);
            const double edge = on_right ? frame.left + frame.width : frame.left;
            append(text, "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"black\"/>\n",
                   edge, py, on_right ? edge + 5 : edge - 5, py);
            append_text(text, on_right ? edge + 8 : edge - 8, py + 4, on_right ? "start" : "end", 12,
                        label);
        }
    }
}

void draw_series(std::string& text, const Frame& frame, const ChartSeries& series) {
    if (series.count < 1) return;
    text += "<polyline fill=\"none\" stroke-linejoin=\"round\" points=\"";
    for (int i = 0; i < series.count; ++i) {
        // A point with a NaN or infinite coordinate is left out, since it would put text that is
        // no number into the attribute. The line then joins its neighbours directly, without a
        // gap.
        if (!std::isfinite(series.x[i]) || !std::isfinite(series.y[i])) continue;
        append(text, "%.2f,%.2f ", frame.page_x(series.x[i]),
               frame.page_y(series.y[i], series.right_axis));
    }
    append(text, "\" stroke=\"%s\" stroke-width=\"%.2f\"%s/>\n", series.colour, series.width,
           series.dashed ? " stroke-dasharray=\"6,4\"" : "");
    if (!series.points) return;
    for (int i = 0; i < series.count; ++i) {
        if (!std::isfinite(series.x[i]) || !std::isfinite(series.y[i])) continue;
        append(text, "<circle cx=\"%.2f\" cy=\"%.2f\" r=\"2.5\" fill=\"%s\"/>\n",
               frame.page_x(series.x[i]), frame.page_y(series.y[i], series.right_axis),
               series.colour);
    }
}

void draw_marker(std::string& text, const Frame& frame, const ChartMarker& marker) {
    const double px = frame.page_x(marker.x);
    const double py = frame.page_y(marker.y, marker.right_axis);
    append(text, "<circle cx=\"%.2f\" cy=\"%.2f\" r=\"5\" fill=\"white\" stroke=\"%s\" stroke-width=\"2\"/>\n",
           px, py, marker.colour);
    if (marker.label == nullptr) return;
    // The label inside the frame: to the left of a marker in the right half.
    const bool right_half = px > frame.left + frame.width * 0.6;
    // The label switches to the left side once the marker is past 60 percent of the frame's width,
    // and drops below the ring within 20 px of the top edge. The white stroke is painted beneath
    // the letters, which keeps them readable across lines.
    append_text(text, right_half ? px - 9 : px + 9, py + (py < frame.top + 20 ? 16 : -8),
                right_half ? "end" : "start", 12, marker.label,
                " fill=\"black\" stroke=\"white\" stroke-width=\"3\" paint-order=\"stroke\"");
}

// Series points of the chart that fall inside a page rectangle.
int points_inside(const Frame& frame, const Chart& chart, double left, double top, double width,
                  double height) {
    // The result is a score for comparing legend places, not a plain count. Points with NaN
    // coordinates fail every comparison and add nothing.
    int inside = 0;
    for (int i = 0; i < chart.series_count; ++i) {
        const ChartSeries& series = chart.series[i];
        for (int k = 0; k < series.count; ++k) {
            const double px = frame.page_x(series.x[k]);
            const double py = frame.page_y(series.y[k], series.right_axis);
            if (px >= left && px <= left + width && py >= top && py <= top + height) ++inside;
        }
        // A segment's middle counts too, so that long straight lines are seen.
        for (int k = 1; k < series.count; ++k) {
            const double px = frame.page_x((series.x[k - 1] + series.x[k]) / 2);
            const double py = frame.page_y((series.y[k - 1] + series.y[k]) / 2, series.right_axis);
            if (px >= left && px <= left + width && py >= top && py <= top + height) ++inside;
        }
    }
    for (int i = 0; i < chart.marker_count; ++i) {
        const double px = frame.page_x(chart.markers[i].x);
        const double py = frame.page_y(chart.markers[i].y, chart.markers[i].right_axis);
        // The margins allow for the marker's ring and its label, which may extend to either side.
        // The weight of 5 makes covering one marker worse than covering four series points.
        if (px >= left - 150 && px <= left + width + 150 && py >= top - 10 && py <= top + height + 10)
            inside += 5;
    }
    return inside;
}

// The legend in the corner of the frame that hides the fewest points.
void draw_legend(std::string& text, const Frame& frame, const Chart& chart) {
    int rows = 0;
    std::size_t longest = 0;
    for (int i = 0; i < chart.series_count; ++i) {
        if (chart.series[i].label == nullptr) continue;
        ++rows;
        longest = std::max(longest, std::strlen(chart.series[i].label));
    }
    if (rows == 0) return;
    constexpr double row_height = 18;
    // The width is an estimate of 7 px per byte of the longest label, plus 44 px for the line
    // sample and 10 px of padding. Two rows with a longest label of 10 bytes give a box 124 px
    // wide and 44 px high.
    const double box_width = 54 + 7.0 * static_cast<double>(longest);
    const double box_height = rows * row_height + 8;
    const double lefts[2] = {frame.left + frame.width - box_width - 10, frame.left + 10};
    const double tops[2] = {frame.top + frame.height - box_height - 10, frame.top + 10};
    double x = lefts[0];
    double y = tops[0];
    int fewest = -1;
    // Corners are tried bottom right, bottom left, top right, top left. Only a strictly lower
    // score replaces the current choice, so a tie keeps the earlier corner; -1 means that none has
    // been scored yet.
    for (const double top : tops) {
        for (const double left : lefts) {
            const int inside = points_inside(frame, chart, left, top, box_width, box_height);
            if (fewest < 0 || inside < fewest) fewest = inside, x = left, y = top;
        }
    }
    append(text, "<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" fill=\"white\" "
                 "fill-opacity=\"0.9\" stroke=\"#999999\"/>\n",
           x, y, box_width, box_height);
    int row = 0;
    for (int i = 0; i < chart.series_count; ++i) {
        const ChartSeries& series = chart.series[i];
        if (series.label == nullptr) continue;
        const double line_y = y + 4 + row_height * row + row_height / 2;
        append(text, "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"%s\" "
                     "stroke-width=\"%.2f\"%s/>\n",
               x + 8, line_y, x + 36, line_y, series.colour, series.width,
               series.dashed ? " stroke-dasharray=\"6,4\"" : "");
        append_text(text, x + 44, line_y + 4, "start", 12, series.label);
        ++row;
    }
}

}  // namespace

int chart_ticks(double low, double high, int target, double* ticks, int capacity) {
    // The negated comparison also turns away a NaN limit, so the logarithm below never sees a zero
    // or negative range.
    if (!(high > low) || target < 1) return 0;
    const double rough = (high - low) / target;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    // Takes the smallest round step not below the rough one. For 0 to 100 with target 8, rough is
    // 12.5 and power 10; 10 is too small, so the step is 20 and there are six ticks.
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rough) break;
    }
    int count = 0;
    // Each tick is computed as a multiple of the step, so rounding errors do not add up. The slack
    // of 1e-9 steps keeps ticks at the ends: 3 * 0.1 comes out just above 0.3 and would otherwise
    // be dropped.
    for (double k = std::ceil(low / step - 1e-9); count < capacity; ++k) {
        const double value = k * step;
        if (value > high + step * 1e-9) break;
        // The tick at zero from a range starting at zero is ceil(−1e-9) = −0:
        // a negative zero is never printed.
        ticks[count++] = value == 0.0 ? 0.0 : value;
    }
    return count;
}

// The viewBox repeats the page size, so one drawing unit is one px. The size is written rounded to
// whole px, while the document keeps the values it was given.
SvgDocument begin_svg(double width, double height) {
    SvgDocument document{"", width, height, 0};
    append(document.text,
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
           "viewBox=\"0 0 %.0f %.0f\">\n<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n",
           width, height, width, height);
    return document;
}

// The baseline is fixed at 26 px and no room is reserved, so the caller must place chart areas
// below it.
void draw_page_title(SvgDocument& document, const char* title) {
    append_text(document.text, document.width / 2, 26, "middle", 17, title, " font-weight=\"bold\"");
}

void draw_chart(SvgDocument& document, const Chart& chart, const ChartArea& area) {
    std::string& text = document.text;
    // Room for the tick labels and axis labels around the frame.
    const double margin_left = 70;
    const double margin_right = chart.has_right_axis ? 70 : 20;
    const double margin_top = chart.title != nullptr ? 34 : 12;
    const double margin_bottom = 52;
    // Without a right axis the left one takes its place, so a series or marker flagged for the
    // right is scaled by the y axis instead of an unset range.
    const Frame frame{area.left + margin_left,
                      area.top + margin_top,
                      area.width - margin_left - margin_right,
                      area.height - margin_top - margin_bottom,
                      chart.x,
                      chart.y,
                      chart.has_right_axis ? chart.right : chart.y};
    if (chart.title != nullptr)
        append_text(text, frame.left + frame.width / 2, area.top + 22, "middle", 14, chart.title,
                    " font-weight=\"bold\"");
    draw_axis_ticks(text, frame, chart.x, 'x');
    draw_axis_ticks(text, frame, chart.y, 'y');
    if (chart.has_right_axis) draw_axis_ticks(text, frame, chart.right, 'r');
    // Series are clipped to the frame.
    const int clip = ++document.chart_count;
    append(text, "<clipPath id=\"frame%d\"><rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" "
                 "height=\"%.2f\"/></clipPath>\n<g clip-path=\"url(#frame%d)\">\n",
           clip, frame.left, frame.top, frame.width, frame.height, clip);
    for (int i = 0; i < chart.series_count; ++i) draw_series(text, frame, chart.series[i]);
    text += "</g>\n";
    append(text, "<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" fill=\"none\" "
                 "stroke=\"black\"/>\n",
           frame.left, frame.top, frame.width, frame.height);
    // Markers come after the clipped group has closed, so a ring on the edge of the frame is drawn
    // whole.
    for (int i = 0; i < chart.marker_count; ++i) draw_marker(text, frame, chart.markers[i]);
    append_text(text, frame.left + frame.width / 2, frame.top + frame.height + 40, "middle", 13,
                chart.x.label);
    char rotate[96];
    const double left_x = frame.left - 52;
    const double middle_y = frame.top + frame.height / 2;
    // The centre of rotation is the text's own anchor point, so the label turns in place: the left
    // one reads upwards, the right one downwards.
    std::snprintf(rotate, sizeof rotate, " transform=\"rotate(-90 %.2f %.2f)\"", left_x, middle_y);
    append_text(text, left_x, middle_y, "middle", 13, chart.y.label, rotate);
    if (chart.has_right_axis) {
        const double right_x = frame.left + frame.width + 56;
        std::snprintf(rotate, sizeof rotate, " transform=\"rotate(90 %.2f %.2f)\"", right_x, middle_y);
        append_text(text, right_x, middle_y, "middle", 13, chart.right.label, rotate);
    }
    if (chart.legend) draw_legend(text, frame, chart);
}

// Each call appends the closing tag, so call it once, after the last chart. The reference is to
// the document's own string and lasts no longer than the document.
const std::string& end_svg(SvgDocument& document) {
    document.text += "</svg>\n";
    return document.text;
}

bool write_text_file(const char* path, const std::string& text) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose may change errno, so the value from a failed write is kept and restored. Closing
    // flushes buffered data and can fail by itself, which is why it counts towards the result.
    const int write_error = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written) errno = write_error;
    return written && closed;
}
