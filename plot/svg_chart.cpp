/*
 * Draws line charts as SVG text gathered in one SvgDocument. begin_svg starts it,
 * draw_page_heading and draw_chart append to its text and raise its height, and end_svg comes
 * last, because the header it puts in front needs the final height. For a chart, lay_out fixes the
 * frame, place then finds room for labels, inset and legend by marking and querying an Occupancy
 * grid, and after that the parts are painted from back to front. Text widths are estimated from
 * classes of glyphs, so the place found for a text and its drawing must use the same font size.
 */
#include "svg_chart.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr const char* font = "font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\"";
// White under a label's letters, so that a grid line behind it does not cut them.
constexpr const char* halo = " fill=\"black\" stroke=\"white\" stroke-width=\"3\" paint-order=\"stroke\"";

// Declared apart from its definition because GCC takes this attribute only on a declaration. It
// has the compiler check the arguments against the format: the format is parameter 2, the values
// start at 3.
void append(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

void append(std::string& text, const char* format, ...) {
    // One call adds at most 511 characters and cuts what goes beyond. Titles and labels, which may
    // have any length, therefore go through append_escaped and not through a %s here.
    char buffer[512];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    // vsnprintf returns the length the whole text would have had, not what it wrote, so the length
    // is capped at what the buffer holds. A negative return, an encoding error, adds nothing.
    if (length > 0)
        text.append(buffer, static_cast<std::size_t>(length) < sizeof buffer
                                ? static_cast<std::size_t>(length)
                                : sizeof buffer - 1);
}

// Text as XML character data.
void append_escaped(std::string& text, const char* words) {
    // Works byte by byte; the bytes of a multi-byte UTF-8 character match none of the cases and
    // pass through unchanged.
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

void append_text(std::string& text, double x, double y, const char* anchor, double size,
                 const char* words, const char* extra = "") {
    // x and y give the anchor on the text's baseline, not a corner of its box. extra is written as
    // it stands inside the tag, so it must be ready-made attributes with a leading space; the
    // words alone are escaped.
    append(text, "<text x=\"%.2f\" y=\"%.2f\" text-anchor=\"%s\" font-size=\"%.1f\" %s%s>", x, y,
           anchor, size, font, extra);
    append_escaped(text, words);
    text += "</text>\n";
}

// A glyph's advance in DejaVu Sans (bold or book), in em, rounded up to one
// of a few classes: each class as wide as its widest glyph.
double glyph_em(unsigned char c, bool bold) {
    // The lead byte carries the whole width and the continuation bytes count 0, so a multi-byte
    // character is counted once. "°C" in book weight is 0.84 + 0.79 = 1.63 em, which is 19.56 px
    // at 12 px.
    if (c >= 0x80) return c >= 0xc0 ? 0.84 : 0.0;  // a UTF-8 lead byte: –, °, ×, −...
    if (std::strchr("ijlIJ'", c) != nullptr) return bold ? 0.38 : 0.30;
    if (std::strchr(" ,.:;|/\\f!", c) != nullptr) return bold ? 0.46 : 0.41;
    if (std::strchr("()[]-rt\"", c) != nullptr) return bold ? 0.53 : 0.46;
    if (std::strchr("mwMW%#+<=>^~@", c) != nullptr) return bold ? 1.11 : 1.0;
    if (std::strchr("ABCDGHKNOQRUVXZ&", c) != nullptr) return bold ? 0.88 : 0.79;
    return bold ? 0.74 : 0.64;
}

// A text's lines, broken at spaces, each at most `width` px wide where its
// words allow.
std::vector<std::string> wrapped(const char* words, double size, bool bold, double width) {
    std::vector<std::string> lines;
    std::string line;
    const char* c = words;
    while (*c != '\0') {
        const char* end = std::strchr(c, ' ');
        if (end == nullptr) end = c + std::strlen(c);
        const std::string word(c, end);
        const std::string longer = line.empty() ? word : line + " " + word;
        // A line is closed only when it already holds something, so a single word wider than the
        // room gets an overlong line of its own and no empty line is put before it.
        if (!line.empty() && chart_text_width(longer.c_str(), size, bold) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        // Steps over one space, or stays on the terminator, which ends the loop.
        c = *end == ' ' ? end + 1 : end;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Decimals that show a tick step exactly.
int decimals_for(double step) {
    // Tries more decimals until the scaled step is whole: 0.05 becomes 0.5 and then 5, so two
    // decimals. The tolerance absorbs the rounding in a step taken as the difference of two ticks,
    // and six decimals are the limit.
    int decimals = 0;
    while (decimals < 6 && std::fabs(step * std::pow(10.0, decimals) -
                                     std::round(step * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    return decimals;
}

// A value held between two bounds; the lower where they cross (a text wider
// than its room starts at the room's start).
double held(double value, double low, double high) { return std::max(low, std::min(value, high)); }

// The plotting frame: data coordinates to page coordinates.
struct Frame {
    // The axes' low and high must differ, as both conversions divide by their distance. Values
    // beyond an axis are not cut off but land outside the frame, and the callers clip or test
    // them.
    double left, top, width, height;
    ChartAxis x, y, right;
    double page_x(double value) const { return left + (value - x.low) / (x.high - x.low) * width; }
    // SVG's y grows downwards, so the value is measured up from the bottom. With top 30, height
    // 200 and an axis from 0 to 100, the value 25 lands at 30 + 200 − 50 = 180.
    double page_y(double value, bool on_right) const {
        const ChartAxis& axis = on_right ? right : y;
        return top + height - (value - axis.low) / (axis.high - axis.low) * height;
    }
    double bottom() const { return top + height; }
    double right_edge() const { return left + width; }
};

// A rectangle on the page (px).
struct Box {
    double left, top, width, height;
};

bool inside(const Box& box, const Frame& frame, double pad) {
    return box.left >= frame.left + pad && box.top >= frame.top + pad &&
           box.left + box.width <= frame.right_edge() - pad &&
           box.top + box.height <= frame.bottom() - pad;
}

// Which cells of a frame something is drawn in: the curves, rings, labels,
// legend and inset placed so far, on a grid of `cell` px.
class Occupancy {
public:
    static constexpr double cell = 4.0;

    // The extra column and row take in points lying exactly on the right and bottom edges: a frame
    // 400 px wide has 100 cells across, and x at its right edge falls in column 100, which exists
    // only because there are 101.
    explicit Occupancy(const Frame& frame)
        : left_(frame.left), top_(frame.top),
          columns_(static_cast<int>(std::ceil(frame.width / cell)) + 1),
          rows_(static_cast<int>(std::ceil(frame.height / cell)) + 1),
          cells_(static_cast<std::size_t>(columns_ * rows_), 0) {}

    // Points outside the grid are dropped silently, so callers can mark curves that leave the
    // frame. Marking makes the sums stale, and the next call of taken rebuilds them.
    void mark_point(double x, double y) {
        const int column = static_cast<int>(std::floor((x - left_) / cell));
        const int row = static_cast<int>(std::floor((y - top_) / cell));
        if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
        cells_[static_cast<std::size_t>(row * columns_ + column)] = 1;
        dirty_ = true;
    }

    void mark_segment(double x0, double y0, double x1, double y1) {
        if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1))) return;
        const double right = left_ + columns_ * cell;
        const double bottom = top_ + rows_ * cell;
        // Wholly to one side of the grid: nothing to mark.
        if ((x0 < left_ && x1 < left_) || (x0 > right && x1 > right) || (y0 < top_ && y1 < top_) ||
            (y0 > bottom && y1 > bottom))
            return;
        // Samples lie at most half a cell, 2 px, apart along the longer direction, so the line
        // leaves no gap in the marked cells. The cap bounds the work for a segment that runs far
        // outside the frame; beyond 40000 px the samples grow sparser.
        const double steps = std::min(20000.0, std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)) /
                                                         (cell / 2)));
        for (int i = 0; i <= static_cast<int>(steps); ++i) {
            // A segment whose two ends coincide has 0 steps; t is then 0 instead of 0/0, and its
            // one point is marked.
            const double t = steps > 0 ? i / steps : 0.0;
            mark_point(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
        }
    }

    // Both loops run one cell past the box and pull the last position back onto its edge, so the
    // right and bottom edges are marked even where the size is no multiple of the cell. A width of
    // 10 is marked at 0, 4, 8 and 10.
    void mark_box(const Box& box) {
        for (double y = box.top; y < box.top + box.height + cell; y += cell)
            for (double x = box.left; x < box.left + box.width + cell; x += cell)
                mark_point(std::min(x, box.left + box.width), std::min(y, box.top + box.height));
    }

    // Cells taken within a box grown by `pad` px on every side.
    int taken(const Box& box, double pad) {
        // The sums are rebuilt only when something was marked since the last query. Placement asks
        // about many boxes between two marks, so most queries cost just four reads, whatever the
        // size of the box.
        if (dirty_) sum_up();
        const auto column_of = [&](double x) {
            return std::clamp(static_cast<int>(std::floor((x - left_) / cell)), 0, columns_ - 1);
        };
        const auto row_of = [&](double y) {
            return std::clamp(static_cast<int>(std::floor((y - top_) / cell)), 0, rows_ - 1);
        };
        // Both ends are inclusive cell indices, clamped to the grid, so a box reaching past the
        // frame is counted by its nearest cells within it.
        const int c0 = column_of(box.left - pad), c1 = column_of(box.left + box.width + pad);
        const int r0 = row_of(box.top - pad), r1 = row_of(box.top + box.height + pad);
        const auto at = [&](int r, int c) { return sums_[static_cast<std::size_t>(r * (columns_ + 1) + c)]; };
        // Inclusion and exclusion on the summed table: everything up to the lower right corner,
        // less the part above and the part to the left, plus the corner that was taken off twice.
        return at(r1 + 1, c1 + 1) - at(r0, c1 + 1) - at(r1 + 1, c0) + at(r0, c0);
    }

private:
    // Entry (r + 1, c + 1) becomes the number of marked cells in rows 0 to r and columns 0 to c.
    // Row 0 and column 0 stay zero, so taken needs no special case for a box that touches the top
    // or left edge.
    void sum_up() {
        sums_.assign(static_cast<std::size_t>((rows_ + 1) * (columns_ + 1)), 0);
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < columns_; ++c)
                sums_[static_cast<std::size_t>((r + 1) * (columns_ + 1) + c + 1)] =
                    cells_[static_cast<std::size_t>(r * columns_ + c)] +
                    sums_[static_cast<std::size_t>(r * (columns_ + 1) + c + 1)] +
                    sums_[static_cast<std::size_t>((r + 1) * (columns_ + 1) + c)] -
                    sums_[static_cast<std::size_t>(r * (columns_ + 1) + c)];
        dirty_ = false;
    }

    double left_, top_;
    int columns_, rows_;
    std::vector<unsigned char> cells_;
    std::vector<int> sums_;
    // Starts true because sums_ is empty until sum_up has run; the first query must build it even
    // when nothing has been marked.
    bool dirty_ = true;
};

void mark_series(Occupancy& occupancy, const Frame& frame, const ChartSeries& series) {
    double x0 = 0, y0 = 0;
    bool have = false;
    for (int k = 0; k < series.count; ++k) {
        // A point that is not finite is skipped without breaking the line, so its neighbours are
        // joined. draw_series does the same, and the two must agree for the marked cells to match
        // the drawn curve.
        if (!std::isfinite(series.x[k]) || !std::isfinite(series.y[k])) continue;
        const double x = frame.page_x(series.x[k]);
        const double y = frame.page_y(series.y[k], series.right_axis);
        if (have) occupancy.mark_segment(x0, y0, x, y);
        else occupancy.mark_point(x, y);
        x0 = x, y0 = y, have = true;
    }
}

constexpr double label_size = 12;
constexpr double point_label_size = 10;
constexpr double ring_radius = 5;

// A text's box when its top left is at (left, top).
Box text_box(double left, double top, const char* words, double size) {
    // The box is 1.05 times the font size high and the baseline lies 0.8 of the size below its
    // top: for 12 px, a box of 12.6 px with the baseline at 9.6. draw_label relies on both to set
    // the words inside the box that was reserved.
    return {left, top, chart_text_width(words, size, false), size * 1.05};
}

// The baseline of a text in its box.
double baseline(const Box& box, double size) { return box.top + size * 0.8; }

// The first directions of boxes_around, those a point's label takes.
constexpr int point_directions = 5;

// Boxes beside a point (px) at `radius`, in the order tried: above left
// first (where a rising curve leaves room), then round the point.
void boxes_around(double px, double py, double radius, double width, double height, Box* boxes) {
    // Roughly the cosine of 45°, which puts the near corner of a diagonal box about as far away as
    // the side of a straight one: radius 10 gives 7 across and 7 down, a distance of 9.9.
    const double d = radius * 0.7;
    // The order decides as well as the geometry, since place_beside takes the first free box.
    // Labels of points look at the first point_directions entries alone, so the three boxes below
    // a point are left to the markers; reordering the list changes which ones a point's label may
    // take.
    const Box around[8] = {
        {px - d - width, py - d - height, width, height},  // above left
        {px - width / 2, py - radius - height, width, height},  // above
        {px - radius - width, py - height / 2, width, height},  // left
        {px + d, py - d - height, width, height},          // above right
        {px + radius, py - height / 2, width, height},          // right
        {px - d - width, py + d, width, height},           // below left
        {px + d, py + d, width, height},                   // below right
        {px - width / 2, py + radius, width, height},      // below
    };
    std::copy(around, around + 8, boxes);
}

// Where a label of that size goes beside a point: the nearest free box
// round it within the frame; with `anyway`, the least crowded when none is
// free; else not placed (false).
bool place_beside(Occupancy& occupancy, const Frame& frame, double px, double py, const double* radii,
                  int radius_count, double width, double height, bool anyway, Box& placed,
                  int directions = 8) {
    int fewest = -1;
    // The radius is the outer loop, so all directions close to the point are tried before any
    // farther away.
    for (int r = 0; r < radius_count; ++r) {
        Box boxes[8];
        boxes_around(px, py, radii[r], width, height, boxes);
        for (int d = 0; d < directions; ++d) {
            // A box past an edge of the frame moved back within it.
            Box box = boxes[d];
            // Moving a box back into the frame can push it over the point itself. That is allowed
            // here, because the curve or ring there is marked and the count below then rejects the
            // place.
            box.left = held(box.left, frame.left + 3, frame.right_edge() - 3 - box.width);
            box.top = held(box.top, frame.top + 3, frame.bottom() - 3 - box.height);
            // Still fails for a box larger than the frame: held then starts it at the left or top
            // limit and it sticks out on the far side.
            if (!inside(box, frame, 3)) continue;
            const int taken = occupancy.taken(box, 2);
            if (taken == 0) {
                placed = box;
                return true;
            }
            // Strictly fewer, so among equally crowded boxes the one tried first, nearest and most
            // preferred, is kept.
            if (anyway && (fewest < 0 || taken < fewest)) fewest = taken, placed = box;
        }
    }
    return anyway && fewest >= 0;
}

// A free place for a box of that size inside the frame, the nearest to a
// corner of the frame found first; false when none is free (then `placed`
// is the least crowded).
bool place_in_frame(Occupancy& occupancy, const Frame& frame, double width, double height, Box& placed) {
    constexpr double pad = 8;
    constexpr double step = 8;
    struct Candidate {
        double left, top, corner;
    };
    // Positions every 8 px over the part of the frame where the box fits, each with its distance
    // to the nearest corner. A box too large for the frame gives no grid positions at all.
    std::vector<Candidate> candidates;
    for (double top = frame.top + pad; top + height <= frame.bottom() - pad; top += step) {
        for (double left = frame.left + pad; left + width <= frame.right_edge() - pad; left += step) {
            const double dx = std::min(left - frame.left, frame.right_edge() - left - width);
            const double dy = std::min(top - frame.top, frame.bottom() - top - height);
            candidates.push_back({left, top, std::hypot(dx, dy)});
        }
    }
    // The corners themselves, exactly.
    for (const double top : {frame.top + pad, frame.bottom() - pad - height})
        for (const double left : {frame.left + pad, frame.right_edge() - pad - width})
            candidates.push_back({left, top, 0.0});
    // The four corners have distance 0 and come first, although they were added last. The stable
    // sort keeps equal distances in the order they were added, so top left is tried before top
    // right, bottom left and bottom right, and the same chart gives the same picture every time.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.corner < b.corner; });
    int fewest = -1;
    for (const Candidate& c : candidates) {
        const Box box{c.left, c.top, width, height};
        // The hundredth of a pixel lets the exact corners pass, where adding the width back may
        // overshoot the edge by a rounding error.
        if (!inside(box, frame, pad - 0.01)) continue;
        const int taken = occupancy.taken(box, 3);
        if (taken == 0) {
            placed = box;
            return true;
        }
        if (fewest < 0 || taken < fewest) fewest = taken, placed = box;
    }
    // Reached when the box fits nowhere: it goes to the top left corner and sticks out of the
    // frame, so that placed is set in every case.
    if (fewest < 0) placed = {frame.left + pad, frame.top + pad, width, height};
    return false;
}

struct TickStyle {
    double size;  // font px
    int x_target, y_target;
};

void draw_axis_ticks(std::string& text, const Frame& frame, const ChartAxis& axis, char which,
                     const TickStyle& style) {
    // The axis is named by which: 'x' below the frame, 'y' on its left, 'r' on its right. The
    // first gap between ticks sets the decimals for all labels, so 0.5 and 1.0 are printed alike
    // with one decimal.
    double ticks[64];
    const int count = chart_ticks(axis.low, axis.high, which == 'x' ? style.x_target : style.y_target,
                                  ticks, 64);
    const int decimals = count > 1 ? decimals_for(ticks[1] - ticks[0]) : 0;
    // Scales the marks with the font: 5 px for the chart's 12 px labels, 3.75 px for the inset's 9
    // px ones.
    const double tick_length = style.size * 5 / 12;
    for (int i = 0; i < count; ++i) {
        char label[32];
        std::snprintf(label, sizeof label, "%.*f", decimals, ticks[i]);
        if (which == 'x') {
            const double px = frame.page_x(ticks[i]);
            const double bottom = frame.bottom();
            append(text, "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"#e0e0e0\"/>\n",
                   px, frame.top, px, bottom);
            append(text, "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"black\"/>\n",
                   px, bottom, px, bottom + tick_length);
            append_text(text, px, bottom + tick_length + style.size * 1.1, "middle", style.size, label);
        } else {
            // The right axis gets marks and numbers but no grid lines; its ticks seldom meet those
            // of the left axis, and a second set of lines would confuse the first.
            const bool on_right = which == 'r';
            const double py = frame.page_y(ticks[i], on_right);
            if (!on_right)
                append(text,
                       "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"#e0e0e0\"/>\n",
                       frame.left, py, frame.right_edge(), py);
            const double edge = on_right ? frame.right_edge() : frame.left;
            append(text, "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"black\"/>\n",
                   edge, py, on_right ? edge + tick_length : edge - tick_length, py);
            // The text's y is its baseline, so a third of the font size is added to bring the
            // digits' middle level with the tick.
            append_text(text, on_right ? edge + tick_length + 3 : edge - tick_length - 3,
                        py + style.size / 3, on_right ? "start" : "end", style.size, label);
        }
    }
}

void draw_series(std::string& text, const Frame& frame, const ChartSeries& series, double scale) {
    if (series.count < 1) return;
    // The points are written without a check against the frame. Whatever leaves it is hidden by
    // the clipping group the callers open around this call, so the curve still runs up to the edge
    // at the right angle.
    text += "<polyline class=\"curve\" fill=\"none\" stroke-linejoin=\"round\" points=\"";
    for (int i = 0; i < series.count; ++i) {
        if (!std::isfinite(series.x[i]) || !std::isfinite(series.y[i])) continue;
        append(text, "%.2f,%.2f ", frame.page_x(series.x[i]),
               frame.page_y(series.y[i], series.right_axis));
    }
    append(text, "\" stroke=\"%s\" stroke-width=\"%.2f\"%s/>\n", series.colour, series.width * scale,
           series.dashed ? " stroke-dasharray=\"6,4\"" : "");
    if (!series.points) return;
    for (int i = 0; i < series.count; ++i) {
        if (!std::isfinite(series.x[i]) || !std::isfinite(series.y[i])) continue;
        append(text, "<circle cx=\"%.2f\" cy=\"%.2f\" r=\"2.5\" fill=\"%s\"/>\n",
               frame.page_x(series.x[i]), frame.page_y(series.y[i], series.right_axis),
               series.colour);
    }
}

void draw_ring(std::string& text, double px, double py, double radius, const char* colour) {
    append(text, "<circle class=\"marker\" cx=\"%.2f\" cy=\"%.2f\" r=\"%.1f\" fill=\"white\" stroke=\"%s\" "
                 "stroke-width=\"2\"/>\n",
           px, py, radius, colour);
}

void draw_label(std::string& text, const Box& box, double size, const char* words, const char* kind) {
    char extra[160];
    std::snprintf(extra, sizeof extra, " class=\"%s\"%s", kind, halo);
    append_text(text, box.left, baseline(box, size), "start", size, words, extra);
}

// The legend's rows: the named series, and the bands' row.
struct LegendRow {
    // Points into the chart, as series does, and owns nothing; rows must not outlive the chart
    // they were made from.
    const char* label;
    const ChartSeries* series;  // null for the bands' swatch
};

// Called anew for measuring and for drawing. Both must see the same rows in the same order, named
// series first and the bands last, or the entries would not fit the box reserved for them.
std::vector<LegendRow> legend_rows(const Chart& chart) {
    std::vector<LegendRow> rows;
    for (int i = 0; i < chart.series_count; ++i)
        if (chart.series[i].label != nullptr) rows.push_back({chart.series[i].label, &chart.series[i]});
    if (chart.band_count > 0 && chart.band_legend != nullptr) rows.push_back({chart.band_legend, nullptr});
    return rows;
}

constexpr double legend_row_height = 18;
constexpr double legend_key = 44;  // the sample line and the gap before the text

double legend_entry_width(const LegendRow& row) {
    return legend_key + chart_text_width(row.label, label_size, false);
}

// line_y is the middle of the row. The sample runs from 8 to 36 px and the text starts at
// legend_key, 44 px, so the width from legend_entry_width covers both.
void draw_legend_entry(std::string& text, double x, double line_y, const LegendRow& row) {
    if (row.series != nullptr) {
        append(text, "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"%s\" "
                     "stroke-width=\"%.2f\"%s/>\n",
               x + 8, line_y, x + 36, line_y, row.series->colour, row.series->width,
               row.series->dashed ? " stroke-dasharray=\"6,4\"" : "");
    } else {
        append(text, "<rect x=\"%.2f\" y=\"%.2f\" width=\"13\" height=\"12\" fill=\"#dce6f2\" "
                     "stroke=\"#9fb3c8\"/>\n<rect x=\"%.2f\" y=\"%.2f\" width=\"13\" height=\"12\" "
                     "fill=\"#f1f1f1\" stroke=\"#bbbbbb\"/>\n",
               x + 8, line_y - 6, x + 22, line_y - 6);
    }
    append_text(text, x + legend_key, line_y + 4, "start", label_size, row.label, " class=\"legend\"");
}

// Everything placed on a chart beside its curves.
struct Placement {
    std::vector<Box> marker_labels;   // one per marker with a label
    std::vector<int> label_shown;     // per chart label: 1 when placed
    std::vector<Box> labels;          // per chart label (when shown)
    Box inset{};
    bool legend_inside = false;
    Box legend{};
};

// How far from its point a point's label may be (px), nearest first.
constexpr double point_radii[] = {7, 11, 16, 22};

// Limits are inclusive. Points on the right axis are left out because the inset has a left scale
// only.
bool in_inset(const ChartInset& inset, const ChartLabel& label) {
    return !label.right_axis && label.x >= inset.x.low && label.x <= inset.x.high &&
           label.y >= inset.y.low && label.y <= inset.y.high;
}

// The inset's frame within its box: room for its tick labels on the left
// and below, and for its caption above.
constexpr double inset_left = 34, inset_right = 8, inset_top = 18, inset_bottom = 18;

// The inset has no right axis; its y axis is given a second time just to fill that member.
Frame inset_frame(const Box& box, const ChartInset& inset) {
    return {box.left + inset_left, box.top + inset_top, inset.size, inset.size,
            inset.x,               inset.y,              inset.y};
}

// The order is the priority. Curves, rings and the outline of the magnified part are marked first,
// then labels of markers, labels of points, the inset and the legend each look for room among what
// is already there and mark what they take. Moving a step changes which items get the good places;
// the legend comes last and marks nothing, since nothing is placed after it.
Placement place(const Frame& frame, const Chart& chart, bool legend_inside) {
    Placement placement;
    Occupancy occupancy(frame);
    for (int i = 0; i < chart.series_count; ++i) mark_series(occupancy, frame, chart.series[i]);
    for (int i = 0; i < chart.marker_count; ++i) {
        const double px = frame.page_x(chart.markers[i].x);
        const double py = frame.page_y(chart.markers[i].y, chart.markers[i].right_axis);
        occupancy.mark_box({px - ring_radius - 2, py - ring_radius - 2, 2 * ring_radius + 4,
                            2 * ring_radius + 4});
    }
    // The outline of the part an inset magnifies.
    if (chart.inset != nullptr) {
        // Only the four sides are marked, so labels may still be placed inside the outlined part.
        const double x0 = frame.page_x(chart.inset->x.low), x1 = frame.page_x(chart.inset->x.high);
        const double y0 = frame.page_y(chart.inset->y.low, false), y1 = frame.page_y(chart.inset->y.high, false);
        occupancy.mark_segment(x0, y0, x1, y0);
        occupancy.mark_segment(x1, y0, x1, y1);
        occupancy.mark_segment(x1, y1, x0, y1);
        occupancy.mark_segment(x0, y1, x0, y0);
    }
    // Goes out as far as 170 px because a marker's label must appear somewhere: with anyway set,
    // the least crowded box is taken when none is free. draw_chart joins distant labels to their
    // rings with a line.
    static constexpr double marker_radii[] = {12, 22, 36, 56, 84, 120, 170};
    for (int i = 0; i < chart.marker_count; ++i) {
        const ChartMarker& marker = chart.markers[i];
        if (marker.label == nullptr) continue;
        const double px = frame.page_x(marker.x);
        const double py = frame.page_y(marker.y, marker.right_axis);
        const Box size = text_box(0, 0, marker.label, label_size);
        Box box{};
        if (!place_beside(occupancy, frame, px, py, marker_radii,
                          static_cast<int>(std::size(marker_radii)), size.width, size.height, true, box))
            // No box round the marker lies in the frame: beside it, within.
            box = {held(px + 12, frame.left + 3, frame.right_edge() - size.width - 3),
                   held(py - size.height / 2, frame.top + 3, frame.bottom() - size.height - 3),
                   size.width, size.height};
        occupancy.mark_box(box);
        // Only markers with a label add an entry, so the index here is not the marker's index;
        // draw_chart keeps a separate count to match them.
        placement.marker_labels.push_back(box);
    }
    for (int i = 0; i < chart.label_count; ++i) {
        const ChartLabel& label = chart.labels[i];
        const Box size = text_box(0, 0, label.text, point_label_size);
        Box box{};
        const double px = frame.page_x(label.x);
        const double py = frame.page_y(label.y, label.right_axis);
        // A label with a coordinate that is not finite is dropped, and so is one with no free box
        // within 22 px, the last of point_radii. Unlike a marker's label it is never drawn over
        // something else.
        const bool shown = std::isfinite(px) && std::isfinite(py) &&
                           place_beside(occupancy, frame, px, py, point_radii,
                                        static_cast<int>(std::size(point_radii)), size.width,
                                        size.height, false, box, point_directions);
        if (shown) occupancy.mark_box(box);
        // Both vectors get an entry for a hidden label too, so index i means the same label here
        // and in draw_chart.
        placement.label_shown.push_back(shown ? 1 : 0);
        placement.labels.push_back(box);
    }
    if (chart.inset != nullptr) {
        // The result is ignored on purpose: the inset is always drawn, in the least crowded place
        // when none is free. The box includes the margins for ticks and caption around the square
        // of inset.size.
        place_in_frame(occupancy, frame, inset_left + chart.inset->size + inset_right,
                       inset_top + chart.inset->size + inset_bottom, placement.inset);
        occupancy.mark_box(placement.inset);
    }
    if (legend_inside && chart.legend) {
        const std::vector<LegendRow> rows = legend_rows(chart);
        double widest = 0;
        for (const LegendRow& row : rows) widest = std::max(widest, legend_entry_width(row));
        // A legend without rows counts as placed, so that draw_chart does not lay the chart out
        // again to make room for nothing. The extra 8 px of height are 4 above and 4 below the
        // rows.
        placement.legend_inside =
            rows.empty() || place_in_frame(occupancy, frame, widest + 10,
                                           static_cast<double>(rows.size()) * legend_row_height + 8,
                                           placement.legend);
    }
    return placement;
}

// The legend below the frame, its entries side by side in rows as wide as
// the frame: how many rows.
int outside_legend_rows(const Chart& chart, double width) {
    // Breaks the rows by the same rule as the drawing at the end of draw_chart, and the two must
    // stay alike, because this count sets the margin kept free below the frame. With 560 px of
    // room, entries of 250, 200 and 150 px need two rows: 450 fits, 600 does not.
    const std::vector<LegendRow> rows = legend_rows(chart);
    int lines = rows.empty() ? 0 : 1;
    double used = 0;
    for (const LegendRow& row : rows) {
        const double entry = legend_entry_width(row) + 16;
        // An entry wider than the whole room still gets a row to itself, since a row is closed
        // only when something is in it.
        if (used > 0 && used + entry > width) ++lines, used = 0;
        used += entry;
    }
    return lines;
}

void draw_inset(std::string& text, const Chart& chart, const Frame& frame, const Box& box, int clip) {
    const ChartInset& inset = *chart.inset;
    const Frame zoom = inset_frame(box, inset);
    // The part magnified, outlined on the chart, and a line to the inset.
    const double x0 = std::max(frame.left, frame.page_x(inset.x.low));
    const double x1 = std::min(frame.right_edge(), frame.page_x(inset.x.high));
    // y0 is the upper edge and so comes from the high end of the range. The outline is cut to the
    // frame, as the magnified range may reach beyond the chart's axes.
    const double y0 = std::max(frame.top, frame.page_y(inset.y.high, false));
    const double y1 = std::min(frame.bottom(), frame.page_y(inset.y.low, false));
    append(text, "<rect class=\"inset-outline\" x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" "
                 "fill=\"none\" stroke=\"#555555\"/>\n",
           x0, y0, x1 - x0, y1 - y0);
    // The connecting line leaves the outline's corner on the inset's side and ends at the facing
    // corner of the inset's frame. With the inset to the left and above, it runs from the
    // outline's upper left corner to the inset's lower right one.
    const double from_x = zoom.left + zoom.width / 2 < x0 ? x0 : x1;
    const double from_y = zoom.top + zoom.height / 2 < y0 ? y0 : y1;
    const double to_x = from_x == x0 ? zoom.right_edge() : zoom.left;
    const double to_y = from_y == y0 ? zoom.bottom() : zoom.top;
    append(text, "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"#999999\" "
                 "stroke-dasharray=\"3,3\"/>\n",
           from_x, from_y, to_x, to_y);
    append(text, "<rect class=\"inset\" x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" "
                 "fill=\"white\" stroke=\"#999999\"/>\n",
           box.left, box.top, box.width, box.height);
    // The ratio of pixels per unit along x; y may be magnified differently. An inset of 150 px
    // over 10 units against a frame of 500 px over 100 units gives 15 / 5, shown as 3.
    const double magnified = (zoom.width / (inset.x.high - inset.x.low)) /
                             (frame.width / (chart.x.high - chart.x.low));
    char caption[64];
    std::snprintf(caption, sizeof caption, "magnified \xc3\x97%.0f", magnified);
    append_text(text, zoom.left, box.top + 13, "start", point_label_size, caption, " class=\"inset-caption\"");
    draw_axis_ticks(text, zoom, inset.x, 'x', {9, 4, 4});
    draw_axis_ticks(text, zoom, inset.y, 'y', {9, 4, 4});
    append(text, "<clipPath id=\"frame%d\"><rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" "
                 "height=\"%.2f\"/></clipPath>\n<g clip-path=\"url(#frame%d)\">\n",
           clip, zoom.left, zoom.top, zoom.width, zoom.height, clip);
    // A new grid in the inset's own coordinates: the chart's grid has the whole inset marked as
    // taken and knows nothing of the curves inside it.
    Occupancy occupancy(zoom);
    for (int i = 0; i < chart.series_count; ++i) {
        // Curves read on the right axis cannot be placed here, as the inset has the left scale
        // only.
        if (chart.series[i].right_axis) continue;
        draw_series(text, zoom, chart.series[i], 0.8);
        mark_series(occupancy, zoom, chart.series[i]);
    }
    for (int i = 0; i < chart.marker_count; ++i) {
        const ChartMarker& marker = chart.markers[i];
        if (marker.right_axis) continue;
        const double px = zoom.page_x(marker.x), py = zoom.page_y(marker.y, false);
        draw_ring(text, px, py, 4, marker.colour);
        occupancy.mark_box({px - 6, py - 6, 12, 12});
    }
    text += "</g>\n";
    // Drawn after the clipped group has been closed, so the border lies over the curves and keeps
    // its full width.
    append(text, "<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" fill=\"none\" "
                 "stroke=\"black\"/>\n",
           zoom.left, zoom.top, zoom.width, zoom.height);
    for (int i = 0; i < inset.label_count; ++i) {
        const ChartLabel& label = inset.labels[i];
        // Without this test a point outside the magnified range could have its label pulled back
        // to the inset's edge by place_beside, naming a point that is not there.
        if (!in_inset(inset, label)) continue;
        const Box size = text_box(0, 0, label.text, point_label_size);
        Box placed{};
        if (!place_beside(occupancy, zoom, zoom.page_x(label.x), zoom.page_y(label.y, false),
                          point_radii, static_cast<int>(std::size(point_radii)), size.width,
                          size.height, false, placed, point_directions))
            continue;
        occupancy.mark_box(placed);
        draw_label(text, placed, point_label_size, label.text, "label");
    }
}

// The band tints, alternating.
constexpr const char* band_fills[2] = {"#dce6f2", "#f1f1f1"};
constexpr double band_row = 16;  // the row of band names above the frame

void draw_bands(std::string& text, const Chart& chart, const Frame& frame) {
    for (int i = 0; i < chart.band_count; ++i) {
        const ChartBand& band = chart.bands[i];
        const double x0 = std::max(frame.left, frame.page_x(band.low));
        const double x1 = std::min(frame.right_edge(), frame.page_x(band.high));
        // Skips a band wholly outside the frame, where cutting to the edges leaves no width, and
        // also one with NaN limits.
        if (!(x1 > x0)) continue;
        append(text, "<rect class=\"band\" x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" "
                     "fill=\"%s\"/>\n",
               x0, frame.top, x1 - x0, frame.height, band_fills[i % 2]);
        // Bands under 12 px get no dividing line; lines that close together would darken the tints
        // into a solid block.
        if (i > 0 && frame.page_x(band.high) - frame.page_x(band.low) >= 12)
            append(text, "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"#9fb3c8\"/>\n",
                   x0, frame.top, x0, frame.bottom());
    }
    // Names above the frame; where the bands are too narrow for every name,
    // every second, fifth, tenth... (the first always).
    double widest = 0;
    double narrowest = frame.width;
    for (int i = 0; i < chart.band_count; ++i) {
        if (chart.bands[i].label == nullptr) continue;
        widest = std::max(widest, chart_text_width(chart.bands[i].label, point_label_size, false));
        // The last band is left out, as it may be only a part of one and would thin out the names
        // for all the others.
        if (i + 1 < chart.band_count)
            narrowest = std::min(narrowest, (chart.bands[i].high - chart.bands[i].low) /
                                                (chart.x.high - chart.x.low) * frame.width);
    }
    int every = 1;
    // Picks the first step at which that many of the narrowest bands hold the widest name and 4 px
    // more. Bands of 10 px and a widest name of 36 px need 40 px: 10 and 20 are too little, 50 is
    // enough, so the names shown are the first, the fifth, the tenth and so on.
    for (const int k : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000}) {
        every = k;
        if (narrowest * k >= widest + 4) break;
    }
    for (int i = 0; i < chart.band_count; ++i) {
        const ChartBand& band = chart.bands[i];
        if (band.label == nullptr || ((i + 1) % every != 0 && i != 0)) continue;
        const double x0 = std::max(frame.left, frame.page_x(band.low));
        const double x1 = std::min(frame.right_edge(), frame.page_x(band.high));
        const double width = chart_text_width(band.label, point_label_size, false);
        if (x1 - x0 < width && i + 1 == chart.band_count) continue;  // a last part jar too narrow
        // Keeps the whole name between the frame's sides, even where the band itself is cut at an
        // edge.
        const double middle = held((x0 + x1) / 2, frame.left + width / 2, frame.right_edge() - width / 2);
        append_text(text, middle, frame.top - 5, "middle", point_label_size, band.label,
                    " class=\"band-label\" fill=\"#333333\"");
    }
}

struct ChartLayout {
    std::vector<std::string> title_lines;
    Frame frame;
    double legend_top;  // below the frame, when the legend is there
    int legend_lines;
};

constexpr double title_size = 14;
constexpr double title_line = 18;

// Everything around the frame has a fixed size and the frame takes what is left of the area. Two
// title lines and bands need 12 + 36 + 16 = 64 px above; a legend of two rows makes the bottom
// margin 52 + 48 = 100 px. Rows of legend thus make the frame lower but never narrower.
ChartLayout lay_out(const Chart& chart, const ChartArea& area, int legend_lines) {
    ChartLayout layout{};
    const double margin_left = 70;
    const double margin_right = chart.has_right_axis ? 70 : 20;
    const double width = area.width - margin_left - margin_right;
    if (chart.title != nullptr)
        layout.title_lines = wrapped(chart.title, title_size, true, area.width - 24);
    const double margin_top = 12 + title_line * static_cast<double>(layout.title_lines.size()) +
                              (chart.band_count > 0 ? band_row : 0.0);
    const double legend_height = legend_lines > 0 ? legend_lines * legend_row_height + 12 : 0.0;
    const double margin_bottom = 52 + legend_height;
    layout.frame = {area.left + margin_left,
                    area.top + margin_top,
                    width,
                    area.height - margin_top - margin_bottom,
                    chart.x,
                    chart.y,
                    chart.has_right_axis ? chart.right : chart.y};
    // Starts 10 px below the baseline of the x axis label, which draw_chart sets 40 px under the
    // frame.
    layout.legend_top = layout.frame.bottom() + 50;
    layout.legend_lines = legend_lines;
    return layout;
}

}  // namespace

double chart_text_width(const char* words, double size, bool bold) {
    double em = 0;
    for (const char* c = words; *c != '\0'; ++c) em += glyph_em(static_cast<unsigned char>(*c), bold);
    return em * size;
}

// Works on the finished text, so it reaches coordinates, tick labels and captions alike. "-0.00"
// becomes "0.00", while "-0.05" stays because a digit follows the zeros.
void drop_negative_zeros(std::string& text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '-' || text[i + 1] != '0') continue;
        // After a letter, a digit or a point the sign is a hyphen or part of something longer, as
        // in "x-0", and is left alone.
        if (i > 0 && (std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '.'))
            continue;
        std::size_t j = i + 1;
        while (j < text.size() && text[j] == '0') ++j;
        if (j < text.size() && text[j] == '.') {
            ++j;
            while (j < text.size() && text[j] == '0') ++j;
        }
        // A further digit means the number is not zero, and a further point means it is not a
        // plain number, so the sign stays.
        if (j < text.size() && (digit(text[j]) || text[j] == '.')) continue;
        text.erase(i, 1);
    }
}

int chart_ticks(double low, double high, int target, double* ticks, int capacity) {
    // Written as a negation so that NaN limits are refused as well as an empty or reversed range.
    if (!(high > low) || target < 1) return 0;
    const double rough = (high - low) / target;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    // Takes the smallest of 1, 2, 5 and 10 times a power of ten that is no finer than the rough
    // step. From 0 to 100 with target 8 the rough step is 12.5 and the power 10; 10 is too small,
    // so the step is 20 and the ticks are 0, 20, up to 100.
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rough) break;
    }
    int count = 0;
    // Each tick is a multiple of the step, not the last tick plus a step, so rounding errors do
    // not add up. The small share of a step allowed at both ends keeps a tick that rounding would
    // push just outside the range.
    for (double k = std::ceil(low / step - 1e-9); count < capacity; ++k) {
        const double value = k * step;
        if (value > high + step * 1e-9) break;
        // The tick at zero from a range starting at zero is ceil(−1e-9) = −0:
        // a negative zero is never printed.
        ticks[count++] = value == 0.0 ? 0.0 : value;
    }
    return count;
}

SvgDocument begin_svg(double width) { return {"", width, 0.0, 0}; }

double draw_page_heading(SvgDocument& document, const char* title, const char* note) {
    constexpr double title_font = 17, note_font = 12;
    const double width = document.width - 40;
    // y is the baseline of the next line. One title line without a note leaves it at 47 and
    // returns 39, the place from which a caller can go on; a one-line note makes that 53.
    double y = 26;
    for (const std::string& line : wrapped(title, title_font, true, width)) {
        append_text(document.text, document.width / 2, y, "middle", title_font, line.c_str(),
                    " class=\"title\" font-weight=\"bold\"");
        y += 21;
    }
    if (note != nullptr) {
        y -= 2;
        for (const std::string& line : wrapped(note, note_font, false, width)) {
            append_text(document.text, document.width / 2, y, "middle", note_font, line.c_str(),
                        " class=\"note\" fill=\"#444444\"");
            y += 16;
        }
    }
    // Raised and never lowered, so the order in which parts are drawn does not matter to the
    // page's height.
    document.height = std::max(document.height, y);
    return y - 8;
}

double chart_frame_width(const Chart& chart, const ChartArea& area) {
    // Zero legend rows will do, since the rows change the frame's height and not its width.
    return lay_out(chart, area, 0).frame.width;
}

void draw_chart(SvgDocument& document, const Chart& chart, const ChartArea& area) {
    std::string& text = document.text;
    // The first attempt assumes that the legend fits inside the frame, which leaves the frame its
    // full height.
    ChartLayout layout = lay_out(chart, area, 0);
    Placement placement = place(layout.frame, chart, true);
    if (chart.legend && !placement.legend_inside) {
        // No room inside that no curve crosses: the legend goes below.
        layout = lay_out(chart, area, outside_legend_rows(chart, area.width - 40));
        // The whole placement is repeated because the lower frame moves the page position of every
        // y value, so no box found before still holds.
        placement = place(layout.frame, chart, false);
    }
    const Frame& frame = layout.frame;
    double y = area.top + 22;
    for (const std::string& line : layout.title_lines) {
        // Over the frame's middle, or the area's where the line is wider.
        const double half = chart_text_width(line.c_str(), title_size, true) / 2;
        // low and high are where the line's middle may lie so that neither end leaves the area.
        // They cross when the line is wider than that, and it is then centred on the area.
        const double low = area.left + 12 + half, high = area.left + area.width - 12 - half;
        const double middle = low <= high ? held(frame.left + frame.width / 2, low, high)
                                          : area.left + area.width / 2;
        append_text(text, middle, y, "middle", title_size, line.c_str(),
                    " class=\"title\" font-weight=\"bold\"");
        y += title_line;
    }
    // Later elements cover earlier ones: tints, then grid lines, curves, the frame's border,
    // markers with their labels, point labels, and last the inset and the legend, whose white
    // boxes hide what lies beneath.
    draw_bands(text, chart, frame);
    draw_axis_ticks(text, frame, chart.x, 'x', {12, 8, 6});
    draw_axis_ticks(text, frame, chart.y, 'y', {12, 8, 6});
    if (chart.has_right_axis) draw_axis_ticks(text, frame, chart.right, 'r', {12, 8, 6});
    // Series are clipped to the frame.
    const int clip = ++document.chart_count;
    // The id must be unique in the whole document, since url(#...) looks it up there. chart_count
    // is therefore raised for an inset too and counts clipping paths rather than charts.
    append(text, "<clipPath id=\"frame%d\"><rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" "
                 "height=\"%.2f\"/></clipPath>\n<g clip-path=\"url(#frame%d)\">\n",
           clip, frame.left, frame.top, frame.width, frame.height, clip);
    for (int i = 0; i < chart.series_count; ++i) draw_series(text, frame, chart.series[i], 1.0);
    text += "</g>\n";
    append(text, "<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" fill=\"none\" "
                 "stroke=\"black\"/>\n",
           frame.left, frame.top, frame.width, frame.height);
    std::size_t labelled = 0;
    for (int i = 0; i < chart.marker_count; ++i) {
        const ChartMarker& marker = chart.markers[i];
        const double px = frame.page_x(marker.x);
        const double py = frame.page_y(marker.y, marker.right_axis);
        if (marker.label != nullptr) {
            // Counts labelled markers only, the order in which place filled marker_labels.
            const Box& box = placement.marker_labels[labelled++];
            // A label set apart from its marker is joined to it by a line.
            const double nx = std::clamp(px, box.left, box.left + box.width);
            const double ny = std::clamp(py, box.top, box.top + box.height);
            // Distance from the marker to the nearest point of its label's box. A label at the
            // first radius, 12 px, normally needs no line, one at 22 px or more does. The line
            // starts ring_radius along the way, at the ring's edge, not at its centre.
            const double gap = std::hypot(nx - px, ny - py);
            if (gap > 18)
                append(text, "<line class=\"leader\" x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" "
                             "stroke=\"#555555\" stroke-width=\"0.8\"/>\n",
                       px + (nx - px) * ring_radius / gap, py + (ny - py) * ring_radius / gap, nx, ny);
            draw_label(text, box, label_size, marker.label, "label");
        }
        // Drawn after the leader and the label, so nothing of this marker covers its ring.
        draw_ring(text, px, py, ring_radius, marker.colour);
    }
    for (int i = 0; i < chart.label_count; ++i)
        if (placement.label_shown[static_cast<std::size_t>(i)])
            draw_label(text, placement.labels[static_cast<std::size_t>(i)], point_label_size,
                       chart.labels[i].text, "label");
    if (chart.inset != nullptr) draw_inset(text, chart, frame, placement.inset, ++document.chart_count);
    append_text(text, frame.left + frame.width / 2, frame.bottom() + 40, "middle", 13, chart.x.label);
    char rotate[96];
    const double left_x = frame.left - 52;
    const double middle_y = frame.top + frame.height / 2;
    // Turned about its own anchor, so the label stays centred at that point. The left one reads
    // upwards, the right one below, turned by +90, downwards.
    std::snprintf(rotate, sizeof rotate, " transform=\"rotate(-90 %.2f %.2f)\"", left_x, middle_y);
    append_text(text, left_x, middle_y, "middle", 13, chart.y.label, rotate);
    if (chart.has_right_axis) {
        const double right_x = frame.right_edge() + 56;
        std::snprintf(rotate, sizeof rotate, " transform=\"rotate(90 %.2f %.2f)\"", right_x, middle_y);
        append_text(text, right_x, middle_y, "middle", 13, chart.right.label, rotate);
    }
    if (chart.legend) {
        const std::vector<LegendRow> rows = legend_rows(chart);
        if (placement.legend_inside && !rows.empty()) {
            const Box& box = placement.legend;
            append(text, "<rect class=\"legend-box\" x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" "
                         "fill=\"white\" stroke=\"#999999\"/>\n",
                   box.left, box.top, box.width, box.height);
            for (std::size_t r = 0; r < rows.size(); ++r)
                draw_legend_entry(text, box.left,
                                  box.top + 4 + legend_row_height * static_cast<double>(r) +
                                      legend_row_height / 2,
                                  rows[r]);
        } else if (!rows.empty()) {
            // Below the frame, entries side by side, each row centred.
            const double width = area.width - 40;
            std::vector<std::vector<LegendRow>> lines(1);
            double used = 0;
            for (const LegendRow& row : rows) {
                const double entry = legend_entry_width(row) + 16;
                // The same breaking rule, gap and width as in outside_legend_rows; if they
                // differed, the box could outgrow the margin reserved for it.
                if (used > 0 && used + entry > width) lines.emplace_back(), used = 0;
                lines.back().push_back(row);
                used += entry;
            }
            const double top = layout.legend_top;
            append(text, "<rect class=\"legend-box\" x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" "
                         "fill=\"white\" stroke=\"#999999\"/>\n",
                   area.left + 20, top, width, static_cast<double>(lines.size()) * legend_row_height + 8);
            for (std::size_t l = 0; l < lines.size(); ++l) {
                double line_width = 0;
                for (const LegendRow& row : lines[l]) line_width += legend_entry_width(row) + 16;
                // The width left over is halved to centre the row; each entry's 16 px gap counts
                // as part of it.
                double x = area.left + 20 + (width - line_width) / 2;
                for (const LegendRow& row : lines[l]) {
                    draw_legend_entry(text, x,
                                      top + 4 + legend_row_height * static_cast<double>(l) +
                                          legend_row_height / 2,
                                      row);
                    x += legend_entry_width(row) + 16;
                }
            }
        }
    }
    document.height = std::max(document.height, area.top + area.height);
}

const std::string& end_svg(SvgDocument& document) {
    std::string head;
    // Written into a separate string and put in front at the end, when the height is known. A
    // second call would add another header, so call this once per document, after all drawing.
    append(head,
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
           "viewBox=\"0 0 %.0f %.0f\">\n<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n",
           document.width, document.height, document.width, document.height);
    document.text.insert(0, head);
    document.text += "</svg>\n";
    // A number too small for the digits shown reads as 0, never as -0.
    drop_negative_zeros(document.text);
    return document.text;
}

bool write_text_file(const char* path, const std::string& text) {
    // Binary mode keeps line ends as they are on every platform. When opening fails, errno is left
    // as fopen set it for the caller to read.
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Kept because fclose may change errno, and the first failure is the one to report.
    const int write_error = errno;
    // Closing flushes what is still buffered, so a full disk may show only here; the file counts
    // as written only when both steps succeed.
    const bool closed = std::fclose(file) == 0;
    if (!written) errno = write_error;
    return written && closed;
}
