// What a window design says, with no toolkit in it: the window's size, caption and border, and for
// each component its kind, parent, place, texts, font, state at start, limits, tab order and the
// handlers its events run. Each face builds its widgets from these tables and adds only what its
// toolkit needs; a field means the same to every face, as its comment says.
//
// Components are named as in the classic form designer: a kind prefix (Btn command button, SB
// small flat button, Img image, Lbl label, Edt edit field, CB drop-down list, RG radio group, GB
// group box), an edition digit (2 second edition, 3 third), a short Portuguese word (Cla class, Xp
// experience, Bo bonus, Niv level, Tipo type) and a row number from 1: Edt2Bo3 is the bonus field
// of the grid's third row. LabelN and ImageN are names the designer gave and nobody changed.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "translation.h"

namespace verolune::design {

// Pixels at 96 dots per inch, relative to the parent's client area.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

struct Point {
    int left = 0;
    int top = 0;
};

enum class Kind {
    Image, // a picture drawn stretched to the component
    SpeedButton, // a flat push area: only its caption at rest, a frame under the mouse
    GroupBox,
    RadioGroup, // a group box of radio buttons, one per item
    Label,
    Edit,
    ComboBox, // a drop-down list to choose from, no free text
};

enum class Typeface {
    Sans, // "MS Sans Serif"
    Serif, // "Times New Roman"
};

enum class Colour {
    Inherited, // the parent's (see fontOf)
    WindowText, // the window's text colour: what a window's font takes unless it names one
    White,
    Black,
    ButtonFace,
    Transparent,
};

// A font as the design gives it. A component's font equal to the default in all but its colour
// is the window's font, whatever the window's is; fontOf resolves it.
struct Font {
    Typeface face = Typeface::Sans;
    int height = 11; // pixels, the classic designer's -11
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Colour colour = Colour::Inherited;

    friend constexpr bool operator==(const Font&, const Font&) = default;
};

enum class Alignment { Left, Centre };

enum class Cursor { Arrow, HandPoint };

// The handlers a design's events run, named as the form designer names them: the component and
// its event. One handler may serve the like components of every row.
enum class Handler {
    None,
    FormCreate,
    FormShow,
    RG2TipoClick,
    CB2Cla1Change,
    CB2Cla2Change,
    CB2Cla1KeyPress,
    Edt2Xp1KeyPress,
    Edt2Bo1KeyPress,
    BtnConverterClick,
    BtnLimparClick,
    BtnSobreClick,
    SBAjudaClick,
    SBFecharClick,
    SBOkClick,
};

struct Events {
    Handler click = Handler::None;
    Handler change = Handler::None;
    Handler keyPress = Handler::None;
};

// What a screen reader is told, beyond what the component shows.
struct Accessible {
    std::string_view name; // empty: the component's own text
    std::string_view description; // empty: the hint
    bool hidden = false; // decoration, left out altogether
};

struct ComponentDesign {
    std::string_view name;
    Kind kind = Kind::Label;
    std::string_view parent; // empty: the window itself
    Rect rect;
    // The caption, a label's text or an edit's text at start. "&&" shows as one "&", as in the
    // classic designer.
    std::string_view text;
    std::string_view hint;
    // Its text's font (see fontOf). A group's font is its caption's, and a radio group's its
    // items' too: the components a group holds do not take it, save for its colour.
    Font font;
    // The background. A field's (an edit's, a list's) while it is enabled: a disabled field
    // takes the button face, as the platform draws one.
    Colour colour = Colour::Transparent;
    Alignment alignment = Alignment::Left;
    bool autoSize = false; // a label as wide as its text
    bool wordWrap = false;
    Cursor cursor = Cursor::Arrow;
    bool enabled = true;
    bool readOnly = false;
    int maxLength = 0; // characters as the user sees them; 0: no limit
    // Whether Tab stops on it. The Tab order is the components' order in the design, among each
    // parent's: every face takes it from the order it makes them in. A group's components are
    // reached where the group stands.
    bool tabStop = false;
    std::string_view focusControl; // the control a label names, which takes the focus for it
    std::string_view picture; // what an image draws
    std::span<const std::string_view> items; // a radio group's buttons
    int itemIndex = -1; // the radio button chosen at start
    int columns = 1;
    // A list's rows shown when it drops down, on a desktop. A page's list is the browser's own,
    // which shows as many as fit.
    int dropDownCount = 8;
    int itemHeight = 13; // the height of a list's rows
    int row = -1; // the grid row it belongs to, for the components that make one
    Events events;
    Accessible accessible;
};

enum class Border {
    None, // no frame, no title bar
    Single, // a fixed frame with a title bar and only the close box
};

// Where a window stands when it shows. A page has no screen to place a window on: there every
// window opens centred over the page.
enum class Placement {
    DesktopCentre, // centred on the screen, frame included
    ScreenOffset, // its frame's top left at `offset` from the top left of the active window's screen
};

struct WindowDesign {
    std::string_view name;
    std::string_view caption;
    // What a screen reader calls the window, where the caption is no word for it; empty: the
    // caption.
    std::string_view spokenName;
    Size client;
    Border border = Border::None;
    Placement placement = Placement::DesktopCentre;
    Point offset; // for Placement::ScreenOffset
    // Whether a modal showing closes on a cancel: Esc, the close box, or any other way the
    // platform offers to close a modal window. Without it, only the window's own handlers close
    // it. No window has a default button: Enter closes none.
    bool cancelCloses = false;
    Colour colour = Colour::ButtonFace;
    Font font; // its colour Inherited: WindowText
    Handler onCreate = Handler::None;
    Handler onShow = Handler::None;
    // In creation order, which is painting order among siblings; parents come before children.
    // The rules every design keeps (its tests check them): among siblings, the tab order is the
    // creation order; a component hidden from screen readers stands on the window itself.
    std::span<const ComponentDesign> components;

    // The component of that exact name; nullptr for any other.
    constexpr const ComponentDesign* find(std::string_view componentName) const
    {
        for (const ComponentDesign& component : components) {
            if (component.name == componentName) {
                return &component;
            }
        }
        return nullptr;
    }
};

// A picture the windows draw: its name, the size it is stored at (its 1x file; the @2x one is
// twice that) and the size it is drawn at. A window's frame picture also gives the paper inside
// its painted frame, in the stored picture's pixels: the artwork program paints the frame around
// it, and a face that lays the window out anew (the phone's page) draws the frame's bands as a
// border. The list is design/pictures.json, which the build turns into pictures.h.
struct PictureDesign {
    std::string_view name;
    Size stored;
    Size drawn;
    Rect paper; // empty for a picture without a frame
    // Painted once per language, for lettering that differs between them (the main window's
    // plaques): each language has its own files, which pictureFileName names.
    bool translated = false;
};

// The base name of a picture's files in a language, which every face and the artwork program
// add ".png", "@2x.png" (or their own extension) to: the name for Portuguese, the program's own
// language, and for a picture that reads the same in every language; "<name>-<tag>" for a
// translated picture in another language (languageTag: "botao_converter-en").
std::string pictureFileName(const PictureDesign& picture, Language language);

// Whether a screen that shows a design pixel as `ratio` device pixels draws the pictures from their
// twice-size files: on any screen that enlarges them. An enlarged picture blurs, while one drawn
// smaller than it is stored keeps its edges, and decoding four times the pixels costs only where
// the screen is scaled at all.
constexpr bool drawsTwiceSize(double ratio)
{
    return ratio > 1.0;
}

// The font a component's text is drawn in, resolved: a font equal to the default in all but its
// colour is the window's; a colour Inherited is its parent's text colour (a group's, or the
// window's), and the window's own is WindowText. A group's caption and a radio group's items are
// drawn in the group's. Never Inherited in what it returns.
Font fontOf(const WindowDesign& window, const ComponentDesign& component);
// The window's own font, resolved: what its components' default fonts take.
Font fontOf(const WindowDesign& window);

// The texts a user sees, in the language the program shows (translation.h): a component's text
// as it shows ("&&" as "&"), its hint, a radio group's item, a window's caption.
std::string textOf(const ComponentDesign& component);
std::string_view hintOf(const ComponentDesign& component);
std::string itemOf(const ComponentDesign& component, std::size_t index);
std::string_view captionOf(const WindowDesign& window);

// What a screen reader calls a component, in the language the program shows: the design's word
// for it, or else the text it shows where that text names it (a label, a button, a group's
// caption), but never a field's content.
// Empty for a component hidden from readers, and for a field the design gives no name.
std::string spokenNameOf(const ComponentDesign& component);
// What a screen reader calls a window: its spoken name, or else its caption.
std::string_view spokenNameOf(const WindowDesign& window);
// What a screen reader says of a component after its name: the design's words, or else its hint.
// Empty for a component hidden from readers.
std::string_view descriptionOf(const ComponentDesign& component);

// The name of a kind, as the components' kinds are named here.
std::string_view kindName(Kind kind);

// Where a radio group's item stands inside the group: in columns of equal width under the caption,
// filling each row before the next, as the classic radio group lays them out.
Rect radioItemRect(const ComponentDesign& group, std::size_t index);

// The text as it shows: the designer's "&&" becomes one "&".
std::string shownText(std::string_view text);

} // namespace verolune::design
