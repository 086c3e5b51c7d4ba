// `vle convert --to proof`: a composition's US proof (twice its % vol at
// 60 °F, by the density formula), after its three scales; a command of its
// own that vle runs in place of convert.
#pragma once

#include "answers.hpp"

const CommandDef* proof_convert_command();
