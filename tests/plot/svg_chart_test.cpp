#include <gtest/gtest.h>

#include <cmath>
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
    EXPECT_EQ(chart_ticks(1, 1, 5, ticks, 4), 0);
    EXPECT_EQ(chart_ticks(0, 1000, 1000, ticks, 4), 4);  // never past the room given
}

TEST(SvgChart, DocumentHoldsEveryPartWithTextEscaped) {
    const double x[] = {0, 50, 100};
    const double y[] = {0, 70, 100};
    const ChartSeries series[] = {
        {"curve <fine> & co", x, y, 3, "#1f77b4", 2, false, true, false},
        {nullptr, x, x, 3, "black", 1, true, false, true},
    };
    const ChartMarker markers[] = {{50, 70, "pinch \"here\"", "red", false}};
    const Chart chart{"Title & more", {"x, mol %", 0, 100}, {"y, mol %", 0, 100}, true,
                      {"T, °C", 70, 100}, series, 2, markers, 1, true};
    SvgDocument document = begin_svg(800);
    draw_page_heading(document, "Page <1>", nullptr);
    draw_chart(document, chart, {0, 40, 800, 560});
    const std::string& text = end_svg(document);
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    EXPECT_NE(text.find("</svg>\n"), std::string::npos);
    EXPECT_NE(text.find("curve &lt;fine&gt; &amp; co"), std::string::npos);
    EXPECT_NE(text.find("pinch &quot;here&quot;"), std::string::npos);
    EXPECT_NE(text.find("Page &lt;1&gt;"), std::string::npos);
    EXPECT_NE(text.find("T, °C"), std::string::npos);
    EXPECT_NE(text.find("stroke-dasharray"), std::string::npos);
    EXPECT_NE(text.find("<polyline"), std::string::npos);
    EXPECT_EQ(text.find("nan"), std::string::npos);
}

}  // namespace
