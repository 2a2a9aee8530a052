// The about window: the program's name and version, the credits, an illustration and the small
// print about trademarks.
#pragma once

#include "program_version.h"
#include "window_design.h"

// The tables name only what differs from a component's defaults; GCC 12 warns about every member
// a designated initializer leaves out, which is the point of them here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace verolune::design {

namespace about_window {

inline constexpr Font kBold{.bold = true};
inline constexpr Font kBoldItalic{.bold = true, .italic = true};

// The labels are painted over the illustration with white grounds of their own.
constexpr ComponentDesign credit(std::string_view name, Rect rect, std::string_view text, Font font)
{
    return {.name = name,
        .kind = Kind::Label,
        .rect = rect,
        .text = text,
        .font = font,
        .colour = Colour::White,
        .autoSize = true};
}

} // namespace about_window

inline constexpr ComponentDesign kAboutComponents[] = {
    {.name = "ImgSobreFundo",
        .kind = Kind::Image,
        .rect = {0, 40, 300, 364},
        .picture = "sobre",
        .accessible = {.hidden = true}},
    {.name = "Label1",
        .kind = Kind::Label,
        .rect = {6, 8, 281, 19},
        .text = kProgramTitle,
        .font = {.face = Typeface::Serif, .height = 17, .bold = true, .underline = true},
        .colour = Colour::White,
        .alignment = Alignment::Centre},
    about_window::credit("Label2", {16, 40, 94, 13}, N_("Programado por:"), about_window::kBold),
    about_window::credit("Label3", {32, 56, 146, 13}, N_("Equipe Verolune"), about_window::kBoldItalic),
    about_window::credit("Label4", {16, 104, 32, 13}, N_("Data:"), about_window::kBold),
    about_window::credit("Label5", {32, 120, 75, 13}, kReleaseDate, about_window::kBoldItalic),
    about_window::credit("Label6", {16, 72, 39, 13}, "E-mail:", about_window::kBold),
    about_window::credit("Label7", {32, 88, 132, 13}, N_("Pelo site do projeto Verolune"), about_window::kBoldItalic),
    {.name = "Label8",
        .kind = Kind::Label,
        .rect = {8, 408, 289, 24},
        .text = N_("AD&&D e D&&D são marcas registradas de seu proprietário. Todos os direitos reservados."),
        .font = {.face = Typeface::Serif, .height = 9},
        .colour = Colour::White,
        .alignment = Alignment::Centre,
        .wordWrap = true},
};

inline constexpr WindowDesign kAboutWindow{
    .name = "FrmSobre",
    .caption = N_("Sobre o Verolune"),
    .client = {300, 434},
    .border = Border::Single,
    .cancelCloses = true, // its close box, Esc, or whatever else closes a modal window
    .colour = Colour::White,
    .components = kAboutComponents,
};

} // namespace verolune::design

#pragma GCC diagnostic pop
