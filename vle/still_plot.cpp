/*
 * Turns a finished still run into one SVG page of curves against the volume collected. The run is
 * sampled at even steps into parallel arrays, one per curve, while the lowest and highest head
 * temperatures are noted for the right-hand axis. The chart description only points into those
 * local arrays and strings, so they must stay alive and unchanged until the chart is drawn.
 */
#include "still_plot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "column_plot.hpp"
#include "svg_chart.hpp"

namespace {

// Points along the run: enough that the lines show every bend of the curve.
constexpr int plot_points = 200;

}  // namespace

std::string still_run_svg(const StillRun& run, const char* subtitle, const StillJar* jars,
                          int jar_count, double jar_litres) {
    // A 10 L run is sampled every 0.05 L. The number of rows comes from still_row_count, so the
    // arrays grow by push_back instead of assuming 200 entries.
    const double step = run.end_litres / plot_points;
    const long count = still_row_count(run, step);
    std::vector<double> litres, distillate, collected, pot, head;
    // Starting values beyond any real temperature, so the first row replaces both.
    double low = 1e300, high = -1e300;
    for (long i = 0; i < count; ++i) {
        const StillRow row = still_row(run, step, i);
        litres.push_back(row.collected_litres);
        distillate.push_back(row.distillate_volume_percent);
        collected.push_back(row.collected_volume_percent);
        pot.push_back(row.pot_volume_percent);
        head.push_back(row.head_temperature);
        low = std::min(low, row.head_temperature);
        high = std::max(high, row.head_temperature);
    }
    const int n = static_cast<int>(litres.size());
    const ChartSeries series[] = {
        {"distillate coming off (% vol)", litres.data(), distillate.data(), n, "#d62728", 2.2, false,
         false, false},
        {"all collected so far (% vol)", litres.data(), collected.data(), n, "#1f77b4", 2.2, false,
         false, false},
        {"pot (% vol)", litres.data(), pot.data(), n, "#2ca02c", 2.0, false, false, false},
        {"head temperature (°C, right)", litres.data(), head.data(), n, "#7f7f7f", 1.5, true, false,
         true},
    };
    // Each jar from where the one before it ended to where it is full.
    std::vector<std::string> numbers;
    std::vector<ChartBand> bands;
    // All the numbers are made before any band takes a c_str(): a later push_back could reallocate
    // the vector and leave earlier labels dangling.
    for (int i = 0; i < jar_count; ++i) numbers.push_back(std::to_string(i + 1));
    for (int i = 0; i < jar_count; ++i)
        bands.push_back({i > 0 ? jars[i - 1].collected_litres : 0.0, jars[i].collected_litres,
                         numbers[static_cast<std::size_t>(i)].c_str()});
    char jar_legend[96];
    std::snprintf(jar_legend, sizeof jar_legend, "jars of %g L, numbered above", jar_litres);
    // The temperature axis a little wider than the run's, on round degrees.
    const double t_low = std::floor(low - 1.0);
    // A head running from 78.4 to 99.2 °C gives an axis from 77 to 101. A constant 80 °C still
    // gets 79 to 81, never an axis of no height.
    const double t_high = std::ceil(high + 1.0);
    // A run that collected nothing gets a volume axis of 0 to 1 L, since one from 0 to 0 would
    // have no width to scale by.
    const Chart chart{.title = subtitle,
                      .x = {"collected (L at 20 °C)", 0.0, run.end_litres > 0.0 ? run.end_litres : 1.0},
                      .y = {"strength (% vol at 20 °C)", 0.0, 100.0},
                      .has_right_axis = true,
                      .right = {"head temperature (°C)", t_low, t_high},
                      .series = series,
                      .series_count = static_cast<int>(std::size(series)),
                      .legend = true,
                      .bands = bands.data(),
                      .band_count = static_cast<int>(bands.size()),
                      .band_legend = jar_legend};
    char title[96];
    std::snprintf(title, sizeof title, "Still run: ethanol–water at %.3f kPa", run.curve.pressure);
    SvgDocument document = begin_svg(860);
    // The heading returns the height at which the chart may begin, so it is drawn first.
    const double top = draw_page_heading(document, title, data_note(run.curve).c_str());
    draw_chart(document, chart, {0, top, 860, 580});
    return end_svg(document);
}
