/*
 * Resolves what the design tables leave open into the values a face draws or speaks: inherited
 * fonts and colours, translated texts, radio button places and picture file names. Component texts
 * and items go through translated() and then shownText(); nothing is cached, so each call follows
 * the language set at that moment.
 */
#include "window_design.h"

namespace verolune::design {

namespace {

// Face, height and style: all of a font but its colour.
bool sameLetters(const Font& a, const Font& b)
{
    // The colour is left out because Font's own == would take a default font with just a colour
    // set for a custom one.
    return a.face == b.face && a.height == b.height && a.bold == b.bold && a.italic == b.italic
        && a.underline == b.underline;
}

// The text colour a component of that parent inherits: the nearest named one up to the window.
Colour inheritedColour(const WindowDesign& window, std::string_view parent)
{
    // Ends when find gives nullptr, as it does for the empty parent of a component on the window
    // itself. Parents must not form a cycle, or the walk would not end.
    for (const ComponentDesign* above = window.find(parent); above != nullptr; above = window.find(above->parent)) {
        if (above->font.colour != Colour::Inherited) {
            return above->font.colour;
        }
    }
    return fontOf(window).colour;
}

} // namespace

Font fontOf(const WindowDesign& window)
{
    Font font = window.font;
    if (font.colour == Colour::Inherited) {
        font.colour = Colour::WindowText;
    }
    return font;
}

Font fontOf(const WindowDesign& window, const ComponentDesign& component)
{
    // Letters and colour resolve apart: a default font coloured White in a Serif 16 window becomes
    // Serif 16 in White. Letters skip the parents and come straight from the window; only the
    // colour climbs through them.
    Font font = sameLetters(component.font, Font{}) ? window.font : component.font;
    font.colour = component.font.colour != Colour::Inherited ? component.font.colour
                                                             : inheritedColour(window, component.parent);
    return font;
}

std::string spokenNameOf(const ComponentDesign& component)
{
    if (component.accessible.hidden) {
        return {};
    }
    if (!component.accessible.name.empty()) {
        return std::string(translated(component.accessible.name));
    }
    switch (component.kind) {
    case Kind::Label:
    case Kind::SpeedButton:
    case Kind::GroupBox:
    case Kind::RadioGroup:
        return textOf(component);
    // An edit's text is its content, not its name, so these kinds stay unnamed unless the design
    // names them.
    case Kind::Image:
    case Kind::Edit:
    case Kind::ComboBox:
        break;
    }
    return {};
}

std::string_view spokenNameOf(const WindowDesign& window)
{
    return translated(window.spokenName.empty() ? window.caption : window.spokenName);
}

std::string_view descriptionOf(const ComponentDesign& component)
{
    if (component.accessible.hidden) {
        return {};
    }
    return translated(component.accessible.description.empty() ? component.hint : component.accessible.description);
}

std::string textOf(const ComponentDesign& component)
{
    // Translation comes first because the catalogue's key is the design's text with "&&" still
    // doubled.
    return shownText(translated(component.text));
}

std::string_view hintOf(const ComponentDesign& component)
{
    return translated(component.hint);
}

std::string itemOf(const ComponentDesign& component, std::size_t index)
{
    // The index is not checked: it must be below items.size().
    return shownText(translated(component.items[index]));
}

std::string_view captionOf(const WindowDesign& window)
{
    return translated(window.caption);
}

std::string_view kindName(Kind kind)
{
    switch (kind) {
    case Kind::Image:
        return "Image";
    case Kind::SpeedButton:
        return "SpeedButton";
    case Kind::GroupBox:
        return "GroupBox";
    case Kind::RadioGroup:
        return "RadioGroup";
    case Kind::Label:
        return "Label";
    case Kind::Edit:
        return "Edit";
    case Kind::ComboBox:
        return "ComboBox";
    }
    return {};
}

Rect radioItemRect(const ComponentDesign& group, std::size_t index)
{
    // Guards the divisions below against a column count of zero.
    const int columns = group.columns > 0 ? group.columns : 1;
    const int columnWidth = (group.rect.width - 16) / columns;
    const int column = static_cast<int>(index) % columns;
    const int row = static_cast<int>(index) / columns;
    // In a group 200 wide with 2 columns, columnWidth is (200 - 16) / 2 = 92; item 3 falls in
    // column 1, row 1, and stands at {100, 36, 88, 19}.
    return {8 + column * columnWidth, 17 + row * 19, columnWidth - 4, 19};
}

std::string shownText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '&' && at + 1 < text.size() && text[at + 1] == '&') {
            // Skips the first of the pair and copies the second, so "&&&" shows as "&&" and a lone
            // "&" stays.
            ++at;
        }
        shown += text[at];
    }
    return shown;
}

std::string pictureFileName(const PictureDesign& picture, Language language)
{
    std::string name(picture.name);
    if (picture.translated && language != Language::Portuguese) {
        name += '-';
        name += languageTag(language);
    }
    return name;
}

} // namespace verolune::design
