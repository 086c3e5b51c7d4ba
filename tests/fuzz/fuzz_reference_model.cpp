// Fuzz target: the reference model's exactly solved answers on arbitrary
// doubles (any bit pattern: NaN, infinities, subnormals, huge and negative
// values). Every call must end, and every answer be NaN or lie where the
// physics puts it: compositions within 0 to 1, a vapour over a liquid on the
// same side of the azeotrope, temperatures between the pure components'.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "reference_model.hpp"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

bool nan_or_fraction(double x) { return std::isnan(x) || (x >= 0.0 && x <= 1.0); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double value[3] = {0.5, 101.325, 350.0};
    std::memcpy(value, data, size < sizeof value ? size : sizeof value);
    const double composition = value[0];
    const double pressure = value[1];
    const double kelvin = value[2];

    const ModelBubble bubble = model_bubble(composition, pressure);
    require(nan_or_fraction(bubble.vapour));
    const ModelDew dew = model_dew(composition, pressure);
    require(nan_or_fraction(dew.liquid));
    if (!std::isnan(bubble.kelvin) && pressure >= 1.0 && pressure <= 120.0) {
        const double water = water_boiling_temperature(pressure);
        const ModelAzeotrope azeotrope = model_azeotrope(pressure);
        require(bubble.kelvin <= water * (1.0 + 1e-12));
        if (!std::isnan(azeotrope.kelvin)) require(bubble.kelvin >= azeotrope.kelvin * (1.0 - 1e-12));
        // The liquid a bubble point's vapour condenses into is the same one.
        require(std::fabs(model_dew(bubble.vapour, pressure).liquid - composition) < 1e-8);
    }
    const ModelLiquids liquids = model_equilibrium(kelvin, pressure);
    require(liquids.count >= 0 && liquids.count <= 2);
    for (int i = 0; i < liquids.count; ++i)
        require(nan_or_fraction(liquids.liquid[i]) && nan_or_fraction(liquids.vapour[i]));
    const ModelAzeotrope azeotrope = model_azeotrope(pressure);
    require(nan_or_fraction(azeotrope.liquid));
    water_boiling_temperature(pressure);
    ethanol_boiling_temperature(pressure);
    return 0;
}
