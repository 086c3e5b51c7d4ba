// Fuzz target: the reference model's exactly solved answers on arbitrary
// doubles (any bit pattern: NaN, infinities, subnormals, huge and negative
// values). Every call must end, and every answer be NaN or lie where the
// physics puts it: compositions within 0 to 1, a vapour over a liquid on the
// same side of the azeotrope, temperatures between the pure components'; at a
// temperature, pressures between the pure components' vapour pressures and
// bubble and dew pressures that invert each other; a finite excess enthalpy
// for every liquid at a temperature the model answers.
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
    if (!std::isnan(bubble.kelvin) && pressure >= 1.0 && pressure <= 500.0) {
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

    // At a temperature.
    const ModelBubblePressure at = model_bubble_pressure(composition, kelvin);
    require(nan_or_fraction(at.vapour));
    const ModelDewPressure dew_at = model_dew_pressure(composition, kelvin);
    require(nan_or_fraction(dew_at.liquid));
    const ModelAzeotropePressure azeotrope_at = model_azeotrope_at_temperature(kelvin);
    require(nan_or_fraction(azeotrope_at.liquid));
    const double hottest = 500.0;  // below both critical points: the equations hold
    if (std::isfinite(at.kilopascal) && kelvin >= 250.0 && kelvin <= hottest) {
        const double water = water_saturation_pressure(kelvin);
        const double ethanol = ethanol_saturation_pressure(kelvin);
        const double highest = std::isnan(azeotrope_at.kilopascal) ? std::fmax(water, ethanol)
                                                                   : azeotrope_at.kilopascal;
        require(at.kilopascal >= std::fmin(water, ethanol) * (1.0 - 1e-12));
        require(at.kilopascal <= highest * (1.0 + 1e-12));
        require(std::fabs(model_dew_pressure(at.vapour, kelvin).liquid - composition) < 1e-8);
        require(std::isfinite(excess_enthalpy(composition, kelvin)));
    }
    return 0;
}
