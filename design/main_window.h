// The main window's design: the second-edition grid of three rows (type, then per row a class, its
// XP and its bonus), the third-edition result box, and five command buttons over the artwork.
#pragma once

#include <array>
#include <cstdint>

#include "window_design.h"

// The tables name only what differs from a component's defaults; GCC 12 warns about every member
// a designated initializer leaves out, which is the point of them here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace verolune::design {

// The main window's components, in the order of its table, kMainRows, whose rows each name theirs.
enum class Component : std::uint8_t {
    // The values count up from 0 and serve as indices into kMainRows and kMainComponents, so a new
    // enumerator needs its row at the same place.
    Image,
    ImgConverter,
    SBFechar,
    SBAjuda,
    BtnConverter,
    ImgLimpar,
    BtnLimpar,
    ImgSobre,
    BtnSobre,
    GB2Edicao,
    GB3Edicao,
    RG2Tipo,
    // From here the grid's three rows follow one pattern of six: three labels, then class, XP and
    // bonus. The class lists therefore stand at 15, 21 and 27.
    Label7,
    Label1,
    Label12,
    CB2Cla1,
    Edt2Xp1,
    Edt2Bo1,
    Lbl2Cla2,
    Lbl2Xp2,
    Lbl2Bo2,
    CB2Cla2,
    Edt2Xp2,
    Edt2Bo2,
    Lbl2Cla3,
    Lbl2Xp3,
    Lbl2Bo3,
    CB2Cla3,
    Edt2Xp3,
    Edt2Bo3,
    Label4,
    Label5,
    Edt3Niv,
    Edt3Xp,
};

namespace main_window {

inline constexpr std::string_view kClassHint = N_("Selecione a classe do personagem");
inline constexpr std::string_view kXpHint = N_("Digite aqui o XP obtido pelo personagem na classe à esquerda");
inline constexpr std::string_view kBonusHint = N_("Digite aqui o bônus em % que seu personagem tem em cima de seu XP");
// Only the bonus starts filled in; an XP field starts empty.
inline constexpr std::string_view kBonusAtStart = "0";
// Eight digits reach 99999999 at most, which fits a 32-bit int.
inline constexpr int kXpMaxLength = 8;
// Two digits hold a bonus of up to 99.
inline constexpr int kBonusMaxLength = 2;
// The position in this array is the item index of RG2Tipo: 0 is the single class, 1 and 2 the
// other types.
inline constexpr std::array<std::string_view, 3> kTypes{N_("Simples"), N_("Dupla"), N_("Multi")};

inline constexpr Font kKnobFont{.bold = true, .colour = Colour::White};
inline constexpr Font kEditionFont{.bold = true};

// A flat, caption-less push area one pixel larger on every side than the picture of its face.
constexpr ComponentDesign commandButton(
    std::string_view name, int top, std::string_view hint, Handler click, std::string_view spoken)
{
    // The button has no text of its own, so spoken supplies its accessible name. Its rectangle
    // surrounds the one face() gives when top is one less than the picture's: 279 here goes with
    // 280 there, and 27 high covers 25 with a pixel above and below.
    return {.name = name,
        .kind = Kind::SpeedButton,
        .rect = {263, top, 107, 27},
        .hint = hint,
        .cursor = Cursor::HandPoint,
        .events = {.click = click},
        .accessible = {.name = spoken}};
}

// The picture half of a command button. It is hidden from assistive technology because the button
// over it already carries the name, and it has no click handler.
constexpr ComponentDesign face(std::string_view name, int top, std::string_view picture)
{
    return {.name = name,
        .kind = Kind::Image,
        .rect = {264, top, 105, 25},
        .picture = picture,
        .accessible = {.hidden = true}};
}

// A caption tied by name to the field it describes. Row is 0 to 2 inside the second-edition grid;
// the default of -1 marks a label that belongs to no grid row, as in the result box.
constexpr ComponentDesign label(std::string_view name, std::string_view parent, Rect rect, std::string_view text,
    std::string_view control, int row = -1)
{
    // The test row < 1 enables row 0 and the labels without a row, so the captions of rows 1 and 2
    // start disabled together with their fields.
    return {.name = name,
        .kind = Kind::Label,
        .parent = parent,
        .rect = rect,
        .text = text,
        .autoSize = true,
        .enabled = row < 1,
        .focusControl = control,
        .row = row};
}

constexpr ComponentDesign classList(std::string_view name, int row, Handler change, std::string_view spoken)
{
    // Rows are 48 pixels apart, which puts the lists at 88, 136 and 184, each 16 below its caption
    // at 72, 120 or 168. The change handler is passed in for each row, while the key handler is
    // the first row's for all of them.
    return {.name = name,
        .kind = Kind::ComboBox,
        .parent = "GB2Edicao",
        .rect = {16, 88 + 48 * row, 105, 21},
        .hint = kClassHint,
        .colour = Colour::White,
        .enabled = row == 0,
        .tabStop = true,
        .row = row,
        .events = {.change = change, .keyPress = Handler::CB2Cla1KeyPress},
        .accessible = {.name = spoken}};
}

// Designs both number columns of the grid, with bonus choosing between them. The flag sets
// position, width, starting text, hint, length limit and key handler together, so a field cannot
// mix the two columns.
constexpr ComponentDesign numberField(std::string_view name, int row, bool bonus, std::string_view spoken)
{
    // For row 2 the bonus field comes to {272, 184, 49, 21} and the XP field to {136, 184, 121,
    // 21}. As with the class lists, only row 0 starts enabled.
    return {.name = name,
        .kind = Kind::Edit,
        .parent = "GB2Edicao",
        .rect = bonus ? Rect{272, 88 + 48 * row, 49, 21} : Rect{136, 88 + 48 * row, 121, 21},
        .text = bonus ? kBonusAtStart : std::string_view(),
        .hint = bonus ? kBonusHint : kXpHint,
        .colour = Colour::White,
        .enabled = row == 0,
        .maxLength = bonus ? kBonusMaxLength : kXpMaxLength,
        .tabStop = true,
        .row = row,
        .events = {.keyPress = bonus ? Handler::Edt2Bo1KeyPress : Handler::Edt2Xp1KeyPress},
        .accessible = {.name = spoken}};
}

constexpr ComponentDesign resultField(std::string_view name, Rect rect, std::string_view spoken)
{
    // Read-only but still a tab stop: the keyboard can reach the result without being able to
    // change it.
    return {.name = name,
        .kind = Kind::Edit,
        .parent = "GB3Edicao",
        .rect = rect,
        .colour = Colour::White,
        .readOnly = true,
        .tabStop = true,
        .accessible = {.name = spoken}};
}

} // namespace main_window

// A row of the main window's table: the component it designs, and its design.
struct MainRow {
    // Serves to check the row's place; designs() leaves it out of the window's own table.
    Component component;
    ComponentDesign design;
};

// Parents and focus targets are linked by name, so renaming a component means changing each string
// that refers to it. The rectangle of a component with a parent counts from that parent's corner:
// Edt3Niv at {16, 40} in GB3Edicao at {32, 280} lies at {48, 320} in the window.
inline constexpr MainRow kMainRows[] = {
    {Component::Image,
        {.name = "Image",
            .kind = Kind::Image,
            .rect = {0, 0, 405, 399},
            .picture = "principal",
            .accessible = {.hidden = true}}},
    {Component::ImgConverter, main_window::face("ImgConverter", 280, "botao_converter")},
    {Component::SBFechar,
        {.name = "SBFechar",
            .kind = Kind::SpeedButton,
            .rect = {374, 10, 17, 17},
            .text = "X",
            .hint = N_("Fechar o Verolune"),
            .font = main_window::kKnobFont,
            .events = {.click = Handler::SBFecharClick},
            .accessible = {.name = N_("Fechar")}}},
    {Component::SBAjuda,
        {.name = "SBAjuda",
            .kind = Kind::SpeedButton,
            .rect = {374, 371, 17, 17},
            .text = "?",
            .hint = N_("Ajuda"),
            .font = main_window::kKnobFont,
            .events = {.click = Handler::SBAjudaClick},
            // The hint only repeats the name.
            .accessible = {.name = N_("Ajuda"), .description = N_("Abrir a ajuda do Verolune")}}},
    {Component::BtnConverter,
        main_window::commandButton(
            "BtnConverter", 279, N_("Converter o personagem"), Handler::BtnConverterClick, N_("Converter"))},
    {Component::ImgLimpar, main_window::face("ImgLimpar", 309, "botao_limpar")},
    {Component::BtnLimpar,
        main_window::commandButton(
            "BtnLimpar", 308, N_("Limpar todos os campos"), Handler::BtnLimparClick, N_("Limpar"))},
    {Component::ImgSobre, main_window::face("ImgSobre", 338, "botao_sobre")},
    {Component::BtnSobre,
        main_window::commandButton("BtnSobre", 337, N_("Sobre o programa"), Handler::BtnSobreClick, N_("Sobre"))},
    {Component::GB2Edicao,
        {.name = "GB2Edicao",
            .kind = Kind::GroupBox,
            .rect = {32, 40, 337, 225},
            .text = N_("AD&&D 2ª Edição"),
            .font = {.bold = true, .colour = Colour::Black},
            .colour = Colour::White,
            .tabStop = true}},
    {Component::GB3Edicao,
        {.name = "GB3Edicao",
            .kind = Kind::GroupBox,
            .rect = {32, 280, 217, 81},
            .text = N_("D&&D 3ª Edição"),
            .font = main_window::kEditionFont,
            .colour = Colour::White,
            .tabStop = true}},
    {Component::RG2Tipo,
        {.name = "RG2Tipo",
            .kind = Kind::RadioGroup,
            .parent = "GB2Edicao",
            .rect = {16, 16, 305, 41},
            .text = N_("Tipo de personagem (Classe)"),
            .hint = N_("Selecione aqui o tipo de classe de seu personagem"),
            .colour = Colour::White,
            .tabStop = true,
            .items = main_window::kTypes,
            .itemIndex = 0,
            .columns = 3,
            .events = {.click = Handler::RG2TipoClick}}},
    {Component::Label7,
        main_window::label("Label7", "GB2Edicao", {16, 72, 76, 13}, N_("Classe principal:"), "CB2Cla1", 0)},
    {Component::Label1,
        main_window::label("Label1", "GB2Edicao", {136, 72, 106, 13}, N_("Experiência (principal):"), "Edt2Xp1", 0)},
    {Component::Label12, main_window::label("Label12", "GB2Edicao", {272, 72, 50, 13}, N_("Bônus (%):"), "Edt2Bo1", 0)},
    {Component::CB2Cla1, main_window::classList("CB2Cla1", 0, Handler::CB2Cla1Change, N_("Classe (principal)"))},
    {Component::Edt2Xp1, main_window::numberField("Edt2Xp1", 0, false, N_("Experiência (principal)"))},
    {Component::Edt2Bo1, main_window::numberField("Edt2Bo1", 0, true, N_("Bônus em % (principal)"))},
    {Component::Lbl2Cla2,
        main_window::label("Lbl2Cla2", "GB2Edicao", {16, 120, 89, 13}, N_("Classe secundária:"), "CB2Cla2", 1)},
    {Component::Lbl2Xp2,
        main_window::label("Lbl2Xp2", "GB2Edicao", {136, 120, 119, 13}, N_("Experiência (secundária):"), "Edt2Xp2", 1)},
    {Component::Lbl2Bo2,
        main_window::label("Lbl2Bo2", "GB2Edicao", {272, 120, 50, 13}, N_("Bônus (%):"), "Edt2Bo2", 1)},
    {Component::CB2Cla2, main_window::classList("CB2Cla2", 1, Handler::CB2Cla2Change, N_("Classe (secundária)"))},
    {Component::Edt2Xp2, main_window::numberField("Edt2Xp2", 1, false, N_("Experiência (secundária)"))},
    {Component::Edt2Bo2, main_window::numberField("Edt2Bo2", 1, true, N_("Bônus em % (secundária)"))},
    {Component::Lbl2Cla3,
        main_window::label("Lbl2Cla3", "GB2Edicao", {16, 168, 74, 13}, N_("Classe terciária:"), "CB2Cla3", 2)},
    {Component::Lbl2Xp3,
        main_window::label("Lbl2Xp3", "GB2Edicao", {136, 168, 104, 13}, N_("Experiência (terciária):"), "Edt2Xp3", 2)},
    {Component::Lbl2Bo3,
        main_window::label("Lbl2Bo3", "GB2Edicao", {272, 168, 50, 13}, N_("Bônus (%):"), "Edt2Bo3", 2)},
    {Component::CB2Cla3, main_window::classList("CB2Cla3", 2, Handler::None, N_("Classe (terciária)"))},
    {Component::Edt2Xp3, main_window::numberField("Edt2Xp3", 2, false, N_("Experiência (terciária)"))},
    {Component::Edt2Bo3, main_window::numberField("Edt2Bo3", 2, true, N_("Bônus em % (terciária)"))},
    {Component::Label4, main_window::label("Label4", "GB3Edicao", {16, 24, 29, 13}, N_("Nível:"), "Edt3Niv")},
    {Component::Label5, main_window::label("Label5", "GB3Edicao", {80, 24, 58, 13}, N_("Experiência:"), "Edt3Xp")},
    {Component::Edt3Niv, main_window::resultField("Edt3Niv", {16, 40, 49, 21}, N_("Nível"))},
    {Component::Edt3Xp, main_window::resultField("Edt3Xp", {80, 40, 121, 21}, N_("Experiência"))},
};

namespace main_window {

// The designs alone, in the rows' order: the window's components.
constexpr std::array<ComponentDesign, std::size(kMainRows)> designs()
{
    // The array takes its length from the table, so a new row needs no change here. It starts with
    // default designs because a constant expression cannot read uninitialised elements.
    std::array<ComponentDesign, std::size(kMainRows)> designs{};
    for (std::size_t index = 0; index < designs.size(); ++index) {
        designs.at(index) = kMainRows[index].design;
    }
    return designs;
}

// Every row stands where its component's enumerator says, and there is a row for the last one:
// Component::X is the row that names it, whatever is added, moved or swapped.
consteval bool rowsInTheOrderOfComponent()
{
    // Stops at the first row out of place: with the rows of SBFechar and SBAjuda swapped, index 2
    // would hold the value 3 and the result would be false.
    for (std::size_t index = 0; index < std::size(kMainRows); ++index) {
        if (static_cast<std::size_t>(kMainRows[index].component) != index) {
            return false;
        }
    }
    // The loop alone would pass a table whose last rows are missing. Edt3Xp is 33 and there are 34
    // rows, so the counts agree. An enumerator added after Edt3Xp has to take its place in this
    // line.
    return static_cast<std::size_t>(Component::Edt3Xp) + 1 == std::size(kMainRows);
}

} // namespace main_window

// Breaking the order stops the build, which lets designOf and componentOf convert between index
// and enumerator without a search.
static_assert(main_window::rowsInTheOrderOfComponent(), "each row of kMainRows stands at its Component");

// A separate array of designs without their enumerators gives the window a plain list of
// components. Being inline, it is one object across the whole program, so addresses taken in
// different source files can be compared.
inline constexpr std::array<ComponentDesign, std::size(kMainRows)> kMainComponents = main_window::designs();

// The client area has the size of the Image component, 405 by 399, so the artwork covers the
// window exactly.
inline constexpr WindowDesign kMainWindow{
    .name = "FrmPrincipal",
    .caption = "Verolune",
    .client = {405, 399},
    .onCreate = Handler::FormCreate,
    .components = kMainComponents,
};

// Returns a reference into kMainComponents, not a copy, so the result can be passed back to
// componentOf.
constexpr const ComponentDesign& designOf(Component component)
{
    // at() checks the bound: a value cast from outside the enumeration's range throws, or fails to
    // compile in a constant expression.
    return kMainComponents.at(static_cast<std::size_t>(component));
}

constexpr std::string_view componentName(Component component)
{
    // This is the same string that parent and focusControl use to refer to the component.
    return designOf(component).name;
}

// The component of that exact, case-sensitive name, if the main window has one.
constexpr const ComponentDesign* findMain(std::string_view name)
{
    return kMainWindow.find(name);
}

// The component of a design of kMainComponents.
constexpr Component componentOf(const ComponentDesign& design)
{
    // The distance from the array's start is the index: the design at element 3 gives SBAjuda. The
    // argument must be an element of kMainComponents itself; for a copy, or a design of another
    // window, the subtraction is undefined.
    return static_cast<Component>(&design - kMainComponents.data());
}

} // namespace verolune::design

#pragma GCC diagnostic pop
