// `vle convert --to proof`: a composition's US proof (twice its % vol at
// 60 °F, by the density formula) as its raw answer; a command of its own that
// vle runs in place of convert, its answer written with --strength-unit
// proof.
#pragma once

#include "answers.hpp"

const CommandDef* proof_convert_command();
