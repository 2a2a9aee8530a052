#include "window_markup.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "about_window.h"
#include "main_window.h"
#include "notice_window.h"
#include "palette.h"
#include "pictures.h"
#include "standard_boxes.h"
#include "translation.h"

namespace verolune::web {

std::string escaped(std::string_view text)
{
    std::string out;
    for (const char character : text) {
        switch (character) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += character;
        }
    }
    return out;
}

namespace {

using namespace design;

// The main window is the page's main content; the others open over it as modal boxes.
constexpr std::array<const WindowDesign*, 3> kWindows{&kMainWindow, &kNoticeWindow, &kAboutWindow};

std::string attribute(std::string_view name, std::string_view value)
{
    return " " + std::string(name) + "=\"" + escaped(value) + "\"";
}

std::string px(int value)
{
    return std::to_string(value) + "px";
}

// The designed box as custom properties, which the style sheets place by: the window's own sheet
// where the design puts it, a phone's wherever its layout needs.
std::string placed(const Rect& rect)
{
    return "--esquerda:" + px(rect.left) + ";--topo:" + px(rect.top) + ";--largura:" + px(rect.width)
        + ";--altura:" + px(rect.height) + ";";
}

// The page's colours for the design's; empty for none of the component's own.
std::string colourValue(Colour colour)
{
    switch (colour) {
    case Colour::White:
    case Colour::Black:
        return cssOf(rgbOf(colour));
    case Colour::ButtonFace:
        return "var(--face)";
    case Colour::WindowText:
        return "var(--texto)";
    case Colour::Inherited:
    case Colour::Transparent:
        break;
    }
    return {};
}

// The declarations for what a font (as fontOf resolves it) changes of the one it inherits.
std::string fontStyle(const Font& font, const Font& inherited)
{
    std::string style;
    if (font.face != inherited.face) {
        style += font.face == Typeface::Serif ? "font-family:var(--serif);" : "font-family:var(--sans);";
    }
    if (font.height != inherited.height) {
        style += "font-size:" + px(font.height) + ";";
    }
    if (font.bold != inherited.bold) {
        style += font.bold ? "font-weight:bold;" : "font-weight:normal;";
    }
    if (font.italic != inherited.italic) {
        style += font.italic ? "font-style:italic;" : "font-style:normal;";
    }
    if (font.underline != inherited.underline) {
        style += font.underline ? "text-decoration:underline;" : "text-decoration:none;";
    }
    if (font.colour != inherited.colour) {
        style += "color:" + std::string(colourValue(font.colour)) + ";";
    }
    return style;
}

// A font with another's colour: for what a font changes of another but its colour.
Font withColour(Font font, Colour colour)
{
    font.colour = colour;
    return font;
}

std::string rule(std::string_view selector, std::string_view declarations)
{
    return declarations.empty() ? std::string() : std::string(selector) + "{" + std::string(declarations) + "}\n";
}

const PictureDesign& pictureNamed(std::string_view name)
{
    for (const PictureDesign& picture : kPictures) {
        if (picture.name == name) {
            return picture;
        }
    }
    throw std::runtime_error("no picture named " + std::string(name));
}

class WindowWriter {
public:
    WindowWriter(const WindowDesign& window, const SitePictures& pictures, std::string_view root)
        : window_(window)
        , main_(&window == kWindows.front())
        , pictures_(pictures)
        , root_(root)
    {
    }

    void write(const Frames& frames, PageWindows& page)
    {
        const std::string name(window_.name);
        const std::string label = attribute("aria-label", spokenNameOf(window_));
        const bool titled = window_.border == Border::Single;
        std::string client;
        if (main_) {
            page.markup += "<main id=\"" + name + "\" class=\"client\"" + label + ">\n";
            client = "#" + name;
        } else {
            page.markup
                += "<dialog id=\"" + name + "\"" + attribute("data-border", titled ? "single" : "none") + label + ">\n";
            if (titled) {
                page.markup += "  <div class=\"caption\"><span>" + escaped(captionOf(window_)) + "</span>"
                    + frames.closeBox + "</div>\n";
            }
            page.markup += "  <div class=\"client\">\n";
            client = "#" + name + ">.client";
        }
        // The client's size, for the page's scripts, and its pictures, for the style sheets, as
        // custom properties.
        const std::string size = "--largura:" + px(window_.client.width) + ";--altura:" + px(window_.client.height)
            + ";" + pictureProperties();
        // A page has no screen to place a window on: every window opens centred over the page, the
        // main window by the page's sheet, the boxes as the browser centres a modal dialog.
        switch (window_.placement) {
        case Placement::DesktopCentre:
        case Placement::ScreenOffset:
            break;
        }
        // The page's own sheet sets the window's default font in its text colour.
        std::string look = fontStyle(fontOf(window_), Font{.colour = Colour::WindowText});
        if (const std::string colour = colourValue(window_.colour); !colour.empty()) {
            look += "background:" + std::string(colour) + ";";
        }
        if (main_) {
            page.style += rule(client, size + look);
        } else {
            page.style += rule("#" + name, size) + rule(client, look);
        }

        writeChildren({}, main_ ? "  " : "    ");
        page.markup += markup_;
        page.style += style_;
        page.markup += main_ ? "</main>\n" : "  </div>\n</dialog>\n";
    }

private:
    // The page takes its tab order from the order of its elements: the order the design creates
    // them in, which its rules make the tab order too.
    void writeChildren(std::string_view parent, const std::string& indent)
    {
        for (const ComponentDesign& component : window_.components) {
            if (component.parent == parent) {
                writeComponent(component, indent);
            }
        }
    }

    // The text colour a component inherits from its parent's element.
    Colour parentColour(const ComponentDesign& component) const
    {
        const ComponentDesign* parent = window_.find(component.parent);
        return parent ? fontOf(window_, *parent).colour : fontOf(window_).colour;
    }

    // A secondary window's component whose name another window also uses takes its window's name
    // after it, without the designer's "Frm": Label1Aviso.
    std::string idOf(const ComponentDesign& component) const
    {
        const std::string name(component.name);
        if (main_) {
            return name;
        }
        for (const WindowDesign* other : kWindows) {
            if (other != &window_ && other->find(component.name) != nullptr) {
                std::string_view window = window_.name;
                if (window.starts_with("Frm")) {
                    window.remove_prefix(3);
                }
                return name + std::string(window);
            }
        }
        return name;
    }

    // What every element of a component carries: its name, its kind, its hint, what a screen reader
    // says of it, and whether it starts disabled.
    std::string commonAttributes(const ComponentDesign& component, const std::string& id, bool formElement) const
    {
        std::string attributes = attribute("id", id) + attribute("data-kind", kindName(component.kind));
        if (id != component.name) {
            attributes += attribute("data-name", component.name);
        }
        if (!component.hint.empty()) {
            attributes += attribute("title", hintOf(component));
        }
        const Accessible& accessible = component.accessible;
        // Where the design words no name, the browser falls back on the element's own text as
        // spokenNameOf does.
        if (!accessible.name.empty()) {
            attributes += attribute("aria-label", spokenNameOf(component));
        }
        // The hint, which the title already gives, is the description unless the design words one.
        if (const std::string_view description = descriptionOf(component);
            !description.empty() && description != hintOf(component)) {
            attributes += attribute("aria-description", description);
        }
        if (accessible.hidden) {
            attributes += attribute("aria-hidden", "true");
        }
        if (!component.enabled) {
            attributes += formElement ? " disabled" : " class=\"disabled\"";
        }
        return attributes;
    }

    // An element the keyboard reaches that the design takes no focus on.
    static std::string untabbed(const ComponentDesign& component)
    {
        return component.tabStop ? "" : " tabindex=\"-1\"";
    }

    void writeComponent(const ComponentDesign& component, const std::string& indent)
    {
        const std::string id = idOf(component);
        const std::string text = escaped(textOf(component));
        std::string style = placed(component.rect);
        switch (component.kind) {
        case Kind::Image:
            markup_ += indent + picture(component, commonAttributes(component, id, false)) + "\n";
            break;
        case Kind::SpeedButton:
            markup_ += indent + "<button type=\"button\"" + commonAttributes(component, id, true) + untabbed(component)
                + ">" + text + "</button>\n";
            break;
        case Kind::GroupBox:
        case Kind::RadioGroup:
            markup_ += indent + "<fieldset" + commonAttributes(component, id, true) + ">\n";
            markup_ += indent + "  <legend>" + text + "</legend>\n";
            if (component.kind == Kind::RadioGroup) {
                writeRadioItems(component, id, indent + "  ");
            }
            writeChildren(component.name, indent + "  ");
            markup_ += indent + "</fieldset>\n";
            // A radio group's font is its caption's and its items'; a group box's is its caption's,
            // what it holds taking only its colour.
            if (component.kind == Kind::GroupBox) {
                const Font font = fontOf(window_, component);
                style_ += rule("#" + id + ">legend", fontStyle(font, withColour(fontOf(window_), font.colour)));
            }
            break;
        case Kind::Label: {
            // A label that names a control is that control's label: a click on it focuses the
            // control, and its greyed look goes with a disabled control, as a reader knows.
            const std::string element = component.focusControl.empty() ? "span" : "label";
            const std::string target
                = component.focusControl.empty() ? std::string() : attribute("for", component.focusControl);
            markup_ += indent + "<" + element + commonAttributes(component, id, false) + target
                + (component.wordWrap ? " data-wrap" : "") + (component.autoSize ? " data-autosize" : "") + ">" + text
                + "</" + element + ">\n";
            break;
        }
        case Kind::Edit:
            // Every field of these windows holds a number.
            markup_ += indent + "<input" + commonAttributes(component, id, true)
                + (component.text.empty() ? "" : attribute("value", shownText(component.text)))
                + (component.readOnly ? " readonly" : " inputmode=\"numeric\" autocomplete=\"off\"")
                + untabbed(component) + ">\n";
            break;
        case Kind::ComboBox:
            // The list that drops down is the browser's own, as long as its items need: the
            // design's count of rows is a desktop's.
            markup_
                += indent + "<select" + commonAttributes(component, id, true) + untabbed(component) + "></select>\n";
            break;
        }
        // What the element inherits: the window's font, in its parent's colour.
        const Font font = fontOf(window_, component);
        const Font inherited = withColour(fontOf(window_), parentColour(component));
        style += component.kind == Kind::GroupBox ? fontStyle(withColour(inherited, font.colour), inherited)
                                                  : fontStyle(font, inherited);
        // A field's ground is its colour while it is enabled; disabled, the page's sheet gives it
        // the button face.
        const bool field = component.kind == Kind::Edit || component.kind == Kind::ComboBox;
        if (const std::string colour = colourValue(component.colour); !colour.empty()) {
            if (field) {
                style_ += rule("#" + id + ":enabled", "background:" + std::string(colour) + ";");
            } else {
                style += "background:" + std::string(colour) + ";";
            }
        }
        if (component.cursor == Cursor::HandPoint) {
            style += "cursor:pointer;";
        }
        if (component.alignment == Alignment::Centre) {
            style += "text-align:center;";
        }
        style_ += rule("#" + id, style);
    }

    // Where the site keeps a picture, drawn at scale (1 or 2) for screens of that pixel ratio: as
    // WebP, or in its fallback format for a browser that takes no WebP.
    std::string pictureUrl(std::string_view name, int scale, bool webp) const
    {
        const PictureFiles& files = pictureFilesOf(pictures_, name, currentLanguage());
        return std::string(root_) + (webp ? files.webp : files.fallback).at(static_cast<std::size_t>(scale - 1));
    }

    // A picture's files of one type for a srcset, 1x and 2x.
    std::string pictureSources(std::string_view name, bool webp) const
    {
        return pictureUrl(name, 1, webp) + " 1x, " + pictureUrl(name, 2, webp) + " 2x";
    }

    // A picture as a style sheet draws it, at the screen's pixel ratio, WebP first; the same files
    // as the page's <picture> elements choose, so a picture both use comes once.
    std::string pictureImage(std::string_view name) const
    {
        const auto at = [&](int scale, bool webp) {
            return "url(\"" + pictureUrl(name, scale, webp) + "\")" + (webp ? " type(\"image/webp\")" : "") + " "
                + std::to_string(scale) + "x";
        };
        return "image-set(" + at(1, true) + "," + at(2, true) + "," + at(1, false) + "," + at(2, false) + ")";
    }

    // The window's pictures, each as --figura-COMPONENT, for the style sheets that draw them
    // themselves (a phone's layout, which crops and frames them). Only a sheet that uses one
    // loads it. The main window's frame also gives the thickness of its painted bands, top and
    // side, to the layout that draws them as a border.
    std::string pictureProperties() const
    {
        std::string properties;
        for (const ComponentDesign& component : window_.components) {
            if (component.kind == Kind::Image) {
                const PictureDesign& picture = pictureNamed(component.picture);
                properties += "--figura-" + idOf(component) + ":" + pictureImage(picture.name) + ";";
                if (main_ && isFrame(component) && picture.paper.width > 0) {
                    properties
                        += "--banda-topo:" + px(picture.paper.top) + ";--banda-lado:" + px(picture.paper.left) + ";";
                }
            }
        }
        return properties;
    }

    // A picture that fills the whole client area.
    bool isFrame(const ComponentDesign& component) const
    {
        return component.rect.width == window_.client.width && component.rect.height == window_.client.height;
    }

    // A picture's element: WebP where the browser takes it, the JPEG or PNG otherwise. The main
    // window's large picture, its frame, waits for the page's scripts (js/main.js): over HTTP/1.1's
    // six connections per server it would hold back the engine and the modules, and the plaques,
    // which a phone's first screen shows largest. The boxes' pictures load lazily, as they are not
    // seen at first.
    std::string picture(const ComponentDesign& component, const std::string& attributes) const
    {
        const PictureDesign& picture = pictureNamed(component.picture);
        const bool frame = main_ && isFrame(component);
        const std::string prefix = frame ? "data-" : "";
        std::string image = attribute(prefix + "src", pictureUrl(picture.name, 1, false))
            + attribute(prefix + "srcset", pictureSources(picture.name, false));
        image += attribute("alt", spokenNameOf(component));
        image += attribute("width", std::to_string(picture.drawn.width))
            + attribute("height", std::to_string(picture.drawn.height));
        if (!main_) {
            image += " loading=\"lazy\"";
        }
        return "<picture><source type=\"image/webp\"" + attribute(prefix + "srcset", pictureSources(picture.name, true))
            + "><img" + attributes + image + "></picture>";
    }

    void writeRadioItems(const ComponentDesign& group, const std::string& id, const std::string& indent)
    {
        for (std::size_t index = 0; index < group.items.size(); ++index) {
            const std::string item(group.items[index]);
            markup_ += indent + "<label" + attribute("id", id + item) + "><input type=\"radio\"" + attribute("name", id)
                + attribute("value", std::to_string(index))
                + (static_cast<int>(index) == group.itemIndex ? " checked" : "") + untabbed(group) + "> "
                + escaped(itemOf(group, index)) + "</label>\n";
            style_ += rule("#" + id + item, placed(radioItemRect(group, index)));
        }
    }

    const WindowDesign& window_;
    bool main_;
    const SitePictures& pictures_;
    std::string_view root_;
    std::string markup_;
    std::string style_;
};

std::string messageBox(std::string_view box, std::string_view designed, const std::string& body)
{
    const std::string_view caption = translated(designed);
    return "<dialog class=\"message-box\"" + attribute("data-box", box) + attribute("aria-label", caption)
        + ">\n  <div class=\"caption\">" + escaped(caption) + "</div>\n  " + body + "\n</dialog>\n";
}

} // namespace

std::string sitePictureKey(std::string_view name, design::Language language)
{
    return std::string(name) + ":" + std::string(languageTag(language));
}

const PictureFiles& pictureFilesOf(const SitePictures& pictures, std::string_view name, Language language)
{
    const auto painted = pictures.find(sitePictureKey(name, language));
    if (painted != pictures.end()) {
        return painted->second;
    }
    const auto files = pictures.find(sitePictureKey(name, Language::Portuguese));
    if (files == pictures.end()) {
        throw std::runtime_error("the site has no files for the picture " + std::string(name));
    }
    return files->second;
}

PageWindows writeWindows(const Frames& frames, const SitePictures& pictures, std::string_view root)
{
    PageWindows page;
    page.title = escaped(captionOf(kMainWindow));
    page.mainWidth = px(kMainWindow.client.width);
    // The design's palette, which the page's sheets name by these properties.
    page.style += rule(":root",
        "--face:" + cssOf(kPalette.buttonFace) + ";--texto:" + cssOf(kPalette.windowText)
            + ";--desabilitado:" + cssOf(kPalette.disabledText) + ";");
    for (const WindowDesign* window : kWindows) {
        WindowWriter(*window, pictures, root).write(frames, page);
    }
    page.markup += messageBox("information", kInformationCaption, frames.informationBox);
    page.markup += messageBox("error", kErrorReportCaption, frames.errorBox);
    return page;
}

} // namespace verolune::web
