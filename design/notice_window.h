// The notice shown when a needed field is empty: a small borderless window at a fixed place on
// the screen that beeps, asks for every field, and closes only on its OK plaque.
#pragma once

#include "window_design.h"

// The tables name only what differs from a component's defaults; GCC 12 warns about every member
// a designated initializer leaves out, which is the point of them here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace verolune::design {

inline constexpr std::string_view kNoticeText = N_("Preencha todos os campos!!");

inline constexpr ComponentDesign kNoticeComponents[] = {
    // The picture is stored narrower than the window and drawn widened to it, which puts its OK
    // plaque under SBOk.
    {.name = "Image1",
        .kind = Kind::Image,
        .rect = {0, 0, 358, 132},
        .picture = "aviso",
        .accessible = {.hidden = true}},
    {.name = "SBOk",
        .kind = Kind::SpeedButton,
        .rect = {137, 77, 81, 23},
        .hint = "OK",
        .cursor = Cursor::HandPoint,
        .events = {.click = Handler::SBOkClick},
        .accessible = {.name = "OK", .description = N_("Fechar o aviso")}},
    {.name = "Label1",
        .kind = Kind::Label,
        .rect = {40, 40, 198, 16},
        .text = kNoticeText,
        .font = {.height = 13, .bold = true}},
};

inline constexpr WindowDesign kNoticeWindow{
    .name = "FrmAviso",
    .caption = "FrmAviso", // the designer's default, never shown: the window has no title bar
    .spokenName = N_("Aviso"),
    .client = {358, 132},
    .placement = Placement::ScreenOffset,
    .offset = {398, 284},
    // No cancel: Esc does nothing, and there is no close box; only the OK plaque closes it.
    .onShow = Handler::FormShow,
    .components = kNoticeComponents,
};

} // namespace verolune::design

#pragma GCC diagnostic pop
