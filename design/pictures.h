// The pictures the windows draw, each stretched to the component that shows it.
#pragma once

#include "window_design.h"

namespace verolune::design {

inline constexpr PictureDesign kPictures[] = {
    {"principal", {405, 399}, {405, 399}},
    {"botao_converter", {105, 28}, {105, 25}},
    {"botao_limpar", {105, 28}, {105, 25}},
    {"botao_sobre", {105, 28}, {105, 25}},
    {"aviso", {334, 132}, {358, 132}},
    {"sobre", {300, 364}, {300, 364}},
};

} // namespace verolune::design
