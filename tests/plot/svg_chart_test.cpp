/*
 * Checks tick placement and zero clean-up directly, and whole pictures by searching the SVG text
 * they produce. Each picture follows the same order of calls: begin_svg with a width, an optional
 * page heading, draw_chart into a rectangle given as left, top, width and height, then end_svg,
 * whose text is what gets searched. Two helpers read that text, one fetching a number from an
 * element found by its class, the other counting occurrences. Expectations therefore depend on the
 * class names and attribute spelling the drawing code writes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "svg_chart.hpp"

namespace {

TEST(SvgChart, TicksFallOnRoundNumbers) {
    struct Case {
        double low, high;
        int target;
        std::vector<double> ticks;
    };
    // The target behaves as a limit on steps, not on ticks: 0 to 100 with target 5 gives five
    // steps of 20 and so six ticks. Target 8 gives the same ticks, since steps of 10 would make
    // ten. The ends need not be ticks: 76 to 101 starts at 80 and stops at 100.
    const Case cases[] = {
        {0, 100, 5, {0, 20, 40, 60, 80, 100}},
        {0, 100, 8, {0, 20, 40, 60, 80, 100}},
        {76, 101, 6, {80, 85, 90, 95, 100}},
        {0.5, 1.25, 3, {0.5, 1.0}},
        {-3, 3, 6, {-3, -2, -1, 0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        double ticks[64];
        const int count = chart_ticks(c.low, c.high, c.target, ticks, 64);
        // Must be an ASSERT: the loop below indexes the expected ticks by count, so a larger count
        // would read past the vector's end.
        ASSERT_EQ(count, static_cast<int>(c.ticks.size())) << c.low << " " << c.high;
        for (int i = 0; i < count; ++i) EXPECT_NEAR(ticks[i], c.ticks[static_cast<std::size_t>(i)], 1e-12);
    }
    // A range from zero starts at zero, not at a negative zero ("-0.0").
    for (const double high : {1.0, 2.6, 25.0}) {
        double from_zero[64];
        ASSERT_GT(chart_ticks(0.0, high, 8, from_zero, 64), 0);
        EXPECT_FALSE(std::signbit(from_zero[0])) << high;
    }
    double ticks[4];
    // A range of no width has no ticks, and the count of zero says so.
    EXPECT_EQ(chart_ticks(1, 1, 5, ticks, 4), 0);
    EXPECT_EQ(chart_ticks(0, 1000, 1000, ticks, 4), 4);  // never past the room given
}

TEST(SvgChart, DocumentHoldsEveryPartWithTextEscaped) {
    const double x[] = {0, 50, 100};
    const double y[] = {0, 70, 100};
    // The second series has no name although the legend is on, so a null name has to be accepted,
    // as does the null note under the heading.
    const ChartSeries series[] = {
        {"curve <fine> & co", x, y, 3, "#1f77b4", 2, false, true, false},
        {nullptr, x, x, 3, "black", 1, true, false, true},
    };
    const ChartMarker markers[] = {{50, 70, "pinch \"here\"", "red", false}};
    const Chart chart{.title = "Title & more", .x = {"x, mol %", 0, 100}, .y = {"y, mol %", 0, 100},
                      .has_right_axis = true, .right = {"T, °C", 70, 100}, .series = series,
                      .series_count = 2, .markers = markers, .marker_count = 1, .legend = true};
    SvgDocument document = begin_svg(800);
    draw_page_heading(document, "Page <1>", nullptr);
    draw_chart(document, chart, {0, 40, 800, 560});
    const std::string& text = end_svg(document);
    // rfind from position 0 can match only at the very start, so this requires the XML declaration
    // to come first.
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    EXPECT_NE(text.find("</svg>\n"), std::string::npos);
    EXPECT_NE(text.find("curve &lt;fine&gt; &amp; co"), std::string::npos);
    EXPECT_NE(text.find("pinch &quot;here&quot;"), std::string::npos);
    EXPECT_NE(text.find("Page &lt;1&gt;"), std::string::npos);
    EXPECT_NE(text.find("T, °C"), std::string::npos);
    EXPECT_NE(text.find("stroke-dasharray"), std::string::npos);
    EXPECT_NE(text.find("<polyline"), std::string::npos);
    // A coordinate that failed to compute would be printed as nan. None of the texts drawn here
    // contain those letters, so a match can only be a number.
    EXPECT_EQ(text.find("nan"), std::string::npos);
}

// The numbers a picture writes, read back: every `name="..."` of the first
// element of that class.
double attribute_of(const std::string& text, const char* kind, const char* name) {
    // A missing element gives NaN, which fails each comparison made with it, so callers need no
    // separate check.
    const std::size_t at = text.find(std::string("class=\"") + kind + "\"");
    if (at == std::string::npos) return std::nan("");
    const std::size_t start = text.rfind('<', at);
    // The leading space stops a short name such as y from matching the tail of a longer one such
    // as ry. For y the match is four characters, space, y, equals sign and quote, hence the length
    // plus 3 below; stod then stops at the closing quote.
    const std::size_t value = text.find(std::string(" ") + name + "=\"", start);
    return std::stod(text.substr(value + std::strlen(name) + 3));
}

int count_of(const std::string& text, const std::string& part) {
    int count = 0;
    // Resuming one character on, not after the whole match, would count overlapping matches too;
    // the parts searched for here cannot overlap themselves.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(SvgChart, NegativeZerosLoseTheirSign) {
    struct Case {
        const char* written;
        const char* read;
    };
    // Only the sign goes, and the written decimals stay: -0.00 becomes 0.00. The minus must begin
    // a number whose digits are all zero, so exponents and hyphens inside words are left alone.
    const Case cases[] = {
        {"q = -0", "q = 0"},          {"x=\"-0.00\" y=\"-0.0\"", "x=\"0.00\" y=\"0.0\""},
        {"(-0.000)", "(0.000)"},      {"-0", "0"},
        {"-0.05 -0.5 -10 -00.1", "-0.05 -0.5 -10 -00.1"},  // not zero
        {"1e-05 x-0 0.-0", "1e-05 x-0 0.-0"},              // not a number's sign
    };
    for (const Case& c : cases) {
        std::string text = c.written;
        drop_negative_zeros(text);
        EXPECT_EQ(text, c.read) << c.written;
    }
    // A whole picture: a title that says -0, a point a hair left of the axis.
    const double x[] = {-0.001, 50};
    // Negative zeros enter by several routes at once: the heading, its note, the chart title, an
    // axis limit and the data.
    const double y[] = {-0.0, 50};
    const ChartSeries series[] = {{"line", x, y, 2, "black", 1, false, true, false}};
    SvgDocument document = begin_svg(400);
    draw_page_heading(document, "q = -0", "from -0.00 to 50");
    draw_chart(document, {.title = "-0.0", .x = {"x", -0.0, 50}, .y = {"y", 0, 50}, .series = series,
                          .series_count = 1, .legend = true},
               {0, 60, 400, 300});
    const std::string& text = end_svg(document);
    // Each pattern includes what follows the zero, because a bare -0 would also match an exponent
    // such as 1e-05.
    for (const char* negative : {"-0 ", "-0.0", "-0\"", "-0<", "-0,"})
        EXPECT_EQ(text.find(negative), std::string::npos) << negative;
}

TEST(SvgChart, TitlesWrapToThePage) {
    const char* title = "A title far too long for a page only three hundred pixels wide, in bold";
    SvgDocument document = begin_svg(300);
    const double below = draw_page_heading(document, title, "and a note under it, as long, in smaller type");
    const std::string& text = end_svg(document);
    // Each wrapped line carries its own class attribute, so counting the attribute counts the
    // lines.
    EXPECT_GE(count_of(text, "class=\"title\""), 3);
    EXPECT_GE(count_of(text, "class=\"note\""), 2);
    EXPECT_LE(below, document.height);
    EXPECT_GT(below, 26 + 2 * 21);
    // (The lines' widths are checked against the font in plot_check.py.)
    EXPECT_GT(chart_text_width("MW", 12, true), chart_text_width("MW", 12, false));
}

// A chart whose curve sweeps every part of its frame: no room for the
// legend inside, so it goes below the frame.
TEST(SvgChart, LegendBelowTheFrameWhenNoRoomInside) {
    std::vector<double> x, y;
    // x jumps between the two sides while y climbs by 0.25, reaching 100 at i = 400. Each thin
    // strip of the frame is crossed from side to side, leaving no free rectangle for a legend.
    for (int i = 0; i <= 400; ++i) x.push_back(i % 2 == 0 ? 0.0 : 100.0), y.push_back(i / 4.0);
    const ChartSeries series[] = {{"a zigzag over everything", x.data(), y.data(), 401, "black", 1,
                                   false, false, false}};
    SvgDocument document = begin_svg(600);
    draw_chart(document, {.x = {"x", 0, 100}, .y = {"y", 0, 100}, .series = series, .series_count = 1,
                          .legend = true},
               {0, 0, 600, 500});
    const std::string& text = end_svg(document);
    // This comes to 12 + 406 = 418, so the legend box must start at 468 and be at most 32 high to
    // stay within the chart's 500.
    const double frame_bottom = 12 + (500 - 12 - 52 - (18 + 12));  // one row of legend below
    EXPECT_NEAR(attribute_of(text, "legend-box", "y"), frame_bottom + 50, 1e-9);
    EXPECT_LE(attribute_of(text, "legend-box", "y") + attribute_of(text, "legend-box", "height"), 500);
    // With a corner left free, the legend goes there, inside.
    const double corner_x[] = {0, 100};
    const double corner_y[] = {0, 100};
    const ChartSeries diagonal[] = {{"a diagonal", corner_x, corner_y, 2, "black", 1, false, false, false}};
    SvgDocument free_corner = begin_svg(600);
    draw_chart(free_corner, {.x = {"x", 0, 100}, .y = {"y", 0, 100}, .series = diagonal,
                             .series_count = 1, .legend = true},
               {0, 0, 600, 500});
    // SVG's y grows downwards, so a value under 100 means the legend sits near the top, in the
    // corner above the diagonal, and not below the frame.
    EXPECT_LT(attribute_of(end_svg(free_corner), "legend-box", "y"), 100);
}

TEST(SvgChart, InsetAndBandsAreDrawn) {
    const double x[] = {0, 50, 100};
    const double y[] = {0, 10, 100};
    const ChartSeries series[] = {{"curve", x, y, 3, "black", 1, false, false, false}};
    const ChartLabel labels[] = {{52, 12, "5", false}};
    // The window, 45 to 55 by 5 to 15, is centred on the curve's middle point (50, 10), and the
    // label at (52, 12) lies inside it.
    const ChartInset inset{{nullptr, 45, 55}, {nullptr, 5, 15}, 150, labels, 1};
    std::vector<ChartBand> bands;
    std::vector<std::string> names;
    for (int i = 0; i < 100; ++i) names.push_back(std::to_string(i + 1));
    // The names are completed in their own loop first: the bands keep pointers into these strings,
    // and a later push_back could move them and leave the pointers dangling. Band i covers i to i
    // + 1, so together they fill the x axis without gaps.
    for (int i = 0; i < 100; ++i) bands.push_back({i * 1.0, i + 1.0, names[static_cast<std::size_t>(i)].c_str()});
    SvgDocument document = begin_svg(800);
    draw_chart(document, {.x = {"x", 0, 100}, .y = {"y", 0, 100}, .series = series, .series_count = 1,
                          .legend = true, .bands = bands.data(), .band_count = 100,
                          .band_legend = "jars", .inset = &inset},
               {0, 0, 800, 600});
    const std::string& text = end_svg(document);
    EXPECT_EQ(count_of(text, "class=\"inset\""), 1);
    // The opening bracket in the pattern keeps closing tags out of the count.
    EXPECT_EQ(count_of(text, "<clipPath"), 2);            // the chart's and the inset's
    EXPECT_NE(text.find("magnified \xc3\x97"), std::string::npos);  // 10 units in 150 px
    EXPECT_NE(text.find(">5</text>"), std::string::npos);
    EXPECT_EQ(count_of(text, "class=\"band\""), 100);
    // 100 bands of about 7 px: named every tenth (and the first), not all.
    const int named = count_of(text, "class=\"band-label\"");
    // Naming the first band and every tenth gives 1, 10, 20 and so on to 100, eleven labels; the
    // bounds leave room for a somewhat different spacing but not for naming them all.
    EXPECT_GE(named, 10);
    EXPECT_LT(named, 30);
    EXPECT_NE(text.find(">jars</text>"), std::string::npos);
}

}  // namespace
