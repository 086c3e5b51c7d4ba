// `vle dilute`: the water that brings a spirit to a target strength, the
// volume that results (per litre of spirit, or for a volume of it), and the
// temperature the mixture reaches when spirit and water at the same
// temperature (--temperature, 20 °C by default) are mixed without heat loss.
#pragma once

#include "answers.hpp"

inline constexpr FieldDef dilute_fields[] = {
    {"strength", "spirit", FieldKind::composition},
    {"target", "target", FieldKind::composition},
    {"water", "add water", FieldKind::volume},
    {"volume", "to make", FieldKind::volume},
    {"spirit_volume", "spirit volume", FieldKind::amount},
    {"water_to_add", "water to add", FieldKind::amount},
    {"volume_after", "volume after", FieldKind::amount},
    {"temperature", "both at", FieldKind::temperature},
    {"temperature_after", "after mixing", FieldKind::temperature},
};

// What --temperature does for dilute, for the option's help.
extern const char* const dilute_temperature_help;

QueryOutcome answer_dilute(const QueryValues& values, const QueryOptions& options, Answer& answer,
                           Explanation& why);
