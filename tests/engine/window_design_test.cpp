// What must hold of every window design, whoever edits the tables: each face builds its widgets
// in the designs' order and finds parents, pictures and handlers by name, takes its tab order from
// the order it creates them in, and reads a font as fontOf resolves it.
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "about_window.h"
#include "main_window.h"
#include "named_rows.h"
#include "notice_window.h"
#include "pictures.h"

// The cases' designs name only what differs from the defaults, as the real ones do.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace verolune::design {
namespace {

using testing::PrintTo;
using testing::rowName;

class WindowDesigns : public ::testing::TestWithParam<const WindowDesign*> { };

const PictureDesign* pictureNamed(std::string_view name)
{
    for (const PictureDesign& picture : kPictures) {
        if (picture.name == name) {
            return &picture;
        }
    }
    return nullptr;
}

TEST_P(WindowDesigns, NameEachComponentOnceAfterItsParent)
{
    std::set<std::string_view> made;
    for (const ComponentDesign& component : GetParam()->components) {
        EXPECT_TRUE(component.parent.empty() || made.contains(component.parent)) << component.name;
        EXPECT_TRUE(made.insert(component.name).second) << component.name << " twice";
    }
}

TEST_P(WindowDesigns, KeepEachComponentInsideItsParent)
{
    const WindowDesign& window = *GetParam();
    for (const ComponentDesign& component : window.components) {
        const Size room = component.parent.empty()
            ? window.client
            : Size{window.find(component.parent)->rect.width, window.find(component.parent)->rect.height};
        EXPECT_GE(component.rect.left, 0) << component.name;
        EXPECT_GE(component.rect.top, 0) << component.name;
        EXPECT_LE(component.rect.left + component.rect.width, room.width) << component.name;
        EXPECT_LE(component.rect.top + component.rect.height, room.height) << component.name;
    }
}

// The Tab order is the design's order, a group's components where the group stands: one in a
// group Tab never stops on would be reached by some faces and not by others.
TEST_P(WindowDesigns, PutTabStopsOnlyInGroupsTabStopsOn)
{
    const WindowDesign& window = *GetParam();
    for (const ComponentDesign& component : window.components) {
        if (component.tabStop && !component.parent.empty()) {
            EXPECT_TRUE(window.find(component.parent)->tabStop) << component.name << " in " << component.parent;
        }
    }
}

// Only the window's reader interface leaves hidden components out; a group's is the toolkit's own.
TEST_P(WindowDesigns, StandHiddenComponentsOnTheWindowItself)
{
    for (const ComponentDesign& component : GetParam()->components) {
        if (component.accessible.hidden) {
            EXPECT_TRUE(component.parent.empty()) << component.name << " stands in " << component.parent;
        }
    }
}

// The drawn size is the component's: a picture drawn at another size would be stretched twice.
TEST_P(WindowDesigns, DrawKnownPicturesAtTheirComponentsSize)
{
    for (const ComponentDesign& component : GetParam()->components) {
        if (component.kind != Kind::Image) {
            continue;
        }
        const PictureDesign* picture = pictureNamed(component.picture);
        ASSERT_NE(picture, nullptr) << component.name;
        EXPECT_EQ(picture->drawn.width, component.rect.width) << component.name;
        EXPECT_EQ(picture->drawn.height, component.rect.height) << component.name;
        EXPECT_TRUE(component.accessible.hidden) << component.name << " is decoration";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowDesigns, ::testing::Values(&kMainWindow, &kNoticeWindow, &kAboutWindow),
    [](const auto& info) { return std::string(info.param->name); });

TEST(MainWindowDesign, PutsSixComponentsInEachRowOfTheGrid)
{
    for (int row = 0; row < 3; ++row) {
        int members = 0;
        for (const ComponentDesign& component : kMainComponents) {
            if (component.row == row) {
                ++members;
                EXPECT_EQ(component.enabled, row == 0) << component.name;
            }
        }
        EXPECT_EQ(members, 6) << "row " << row; // class label and list, XP label and field, bonus label and field
    }
}

// A window of its own, so that the cases do not hang on what the real designs happen to hold: a
// bold serif window font, a group with a font and colour of its own, and components inside it
// and beside it.
constexpr Font kWindowFont{.face = Typeface::Serif, .height = 13, .bold = true};
constexpr ComponentDesign kFontComponents[] = {
    {.name = "Plain", .kind = Kind::Label},
    {.name = "Coloured", .kind = Kind::Label, .font = {.colour = Colour::White}},
    {.name = "Own", .kind = Kind::Label, .font = {.height = 9, .italic = true}},
    {.name = "Group", .kind = Kind::GroupBox, .font = {.underline = true, .colour = Colour::Black}},
    {.name = "InGroup", .kind = Kind::Edit, .parent = "Group"},
    {.name = "OwnInGroup", .kind = Kind::Label, .parent = "Group", .font = {.height = 17}},
    {.name = "Inner", .kind = Kind::RadioGroup, .parent = "Group"},
    {.name = "InInner", .kind = Kind::Label, .parent = "Inner"},
    {.name = "WhiteInInner", .kind = Kind::Label, .parent = "Inner", .font = {.colour = Colour::White}},
};
constexpr WindowDesign kFontWindow{.name = "Fonts", .font = kWindowFont, .components = kFontComponents};

struct FontCase {
    const char* meaning;
    std::string_view component;
    Font resolved;
};

class FontOf : public ::testing::TestWithParam<FontCase> { };

TEST_P(FontOf, ResolvesAComponentsFont)
{
    const Font font = fontOf(kFontWindow, *kFontWindow.find(GetParam().component));
    const Font& expected = GetParam().resolved;
    EXPECT_EQ(font.face, expected.face);
    EXPECT_EQ(font.height, expected.height);
    EXPECT_EQ(font.bold, expected.bold);
    EXPECT_EQ(font.italic, expected.italic);
    EXPECT_EQ(font.underline, expected.underline);
    EXPECT_EQ(static_cast<int>(font.colour), static_cast<int>(expected.colour));
}

constexpr Font kWindowFontResolved{.face = Typeface::Serif, .height = 13, .bold = true, .colour = Colour::WindowText};

INSTANTIATE_TEST_SUITE_P(Cases, FontOf,
    ::testing::Values(FontCase{"default_font_is_the_windows", "Plain", kWindowFontResolved},
        FontCase{"a_colour_alone_keeps_the_windows_letters", "Coloured",
            {.face = Typeface::Serif, .height = 13, .bold = true, .colour = Colour::White}},
        FontCase{
            "a_font_of_its_own_is_taken_whole", "Own", {.height = 9, .italic = true, .colour = Colour::WindowText}},
        FontCase{"a_groups_font_is_its_captions", "Group", {.underline = true, .colour = Colour::Black}},
        FontCase{"a_group_passes_its_colour_but_not_its_letters", "InGroup",
            {.face = Typeface::Serif, .height = 13, .bold = true, .colour = Colour::Black}},
        FontCase{
            "an_own_font_in_a_group_takes_the_groups_colour", "OwnInGroup", {.height = 17, .colour = Colour::Black}},
        FontCase{"a_colour_passes_through_a_group_in_a_group", "InInner",
            {.face = Typeface::Serif, .height = 13, .bold = true, .colour = Colour::Black}},
        FontCase{"an_own_colour_beats_the_groups", "WhiteInInner",
            {.face = Typeface::Serif, .height = 13, .bold = true, .colour = Colour::White}}),
    rowName);

TEST(FontOfWindow, GivesTheWindowsTextColourWhereItsFontNamesNone)
{
    EXPECT_EQ(fontOf(kFontWindow), kWindowFontResolved);
    constexpr WindowDesign white{.font = {.colour = Colour::White}};
    EXPECT_EQ(fontOf(white), (Font{.colour = Colour::White}));
}

// What a screen reader hears of a component, as every face tells it.
struct SpeechCase {
    const char* meaning;
    ComponentDesign component;
    std::string_view name;
    std::string_view description;
};

class SpokenNameAndDescription : public ::testing::TestWithParam<SpeechCase> { };

TEST_P(SpokenNameAndDescription, FallBackAsTheDesignSays)
{
    EXPECT_EQ(spokenNameOf(GetParam().component), GetParam().name);
    EXPECT_EQ(descriptionOf(GetParam().component), GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpokenNameAndDescription,
    ::testing::Values(SpeechCase{"a_labels_text_names_it", {.kind = Kind::Label, .text = "AD&&D"}, "AD&D", ""},
        SpeechCase{
            "a_buttons_caption_names_it", {.kind = Kind::SpeedButton, .text = "OK", .hint = "Fechar"}, "OK", "Fechar"},
        SpeechCase{"a_groups_caption_names_it", {.kind = Kind::GroupBox, .text = "3ª Edição"}, "3ª Edição", ""},
        SpeechCase{"a_radio_groups_caption_names_it", {.kind = Kind::RadioGroup, .text = "Tipo"}, "Tipo", ""},
        SpeechCase{"the_designs_word_beats_the_caption",
            {.kind = Kind::SpeedButton, .text = "X", .accessible = {.name = "Fechar"}}, "Fechar", ""},
        SpeechCase{"a_fields_content_is_no_name", {.kind = Kind::Edit, .text = "0", .hint = "Bônus"}, "", "Bônus"},
        SpeechCase{"a_field_takes_the_designs_name",
            {.kind = Kind::Edit, .text = "0", .accessible = {.name = "Bônus da linha 1"}}, "Bônus da linha 1", ""},
        SpeechCase{"a_list_has_no_text_to_fall_back_on", {.kind = Kind::ComboBox, .hint = "Classe"}, "", "Classe"},
        SpeechCase{"the_designs_description_beats_the_hint",
            {.kind = Kind::SpeedButton, .hint = "Ajuda", .accessible = {.name = "Ajuda", .description = "Abrir"}},
            "Ajuda", "Abrir"},
        SpeechCase{"a_hidden_component_says_nothing",
            {.kind = Kind::Label, .text = "enfeite", .hint = "dica", .accessible = {.name = "n", .hidden = true}}, "",
            ""}),
    rowName);

TEST(SpokenNameOfWindow, IsTheCaptionUnlessTheDesignNamesItOtherwise)
{
    constexpr WindowDesign captioned{.caption = "Sobre"};
    EXPECT_EQ(spokenNameOf(captioned), "Sobre");
    constexpr WindowDesign named{.caption = "Verolune", .spokenName = "Conversor de experiência"};
    EXPECT_EQ(spokenNameOf(named), "Conversor de experiência");
}

struct ScaleCase {
    const char* meaning;
    double ratio;
    bool twiceSize;
};

class TwiceSizePictures : public ::testing::TestWithParam<ScaleCase> { };

TEST_P(TwiceSizePictures, AreDrawnOnEveryEnlargingScreen)
{
    EXPECT_EQ(drawsTwiceSize(GetParam().ratio), GetParam().twiceSize);
}

INSTANTIATE_TEST_SUITE_P(Cases, TwiceSizePictures,
    ::testing::Values(ScaleCase{"at_100_percent_the_stored_size", 1.0, false},
        ScaleCase{"at_125_percent_shrunk_from_twice", 1.25, true}, ScaleCase{"at_150_percent", 1.5, true},
        ScaleCase{"at_200_percent_as_stored", 2.0, true}, ScaleCase{"shrunk_below_100_percent", 0.75, false}),
    rowName);

TEST(ShownText, TurnsTheDesignersDoubledAmpersandIntoOne)
{
    EXPECT_EQ(shownText("AD&&D 2ª Edição"), "AD&D 2ª Edição");
    EXPECT_EQ(shownText("&&&&"), "&&");
    EXPECT_EQ(shownText("sem e comercial"), "sem e comercial");
}

// Every face and the artwork program take a picture's files by pictureFileName: art/ holds them in
// every language, a translated picture's other languages as files of their own, "-<tag>" after
// its name, as the build's verolune_picture_file names them too.
TEST(PictureFileName, NamesTheFilesInArtForEveryLanguage)
{
    for (const PictureDesign& picture : kPictures) {
        for (Language language : {Language::Portuguese, Language::English}) {
            const std::filesystem::path base
                = std::filesystem::path(VEROLUNE_ART_DIR) / pictureFileName(picture, language);
            EXPECT_TRUE(std::filesystem::exists(base.string() + ".png")) << base;
            EXPECT_TRUE(std::filesystem::exists(base.string() + "@2x.png")) << base;
        }
        EXPECT_EQ(pictureFileName(picture, Language::Portuguese), picture.name);
        EXPECT_EQ(pictureFileName(picture, Language::English) != picture.name, picture.translated) << picture.name;
    }
    const PictureDesign* plaque = pictureNamed("botao_converter");
    ASSERT_NE(plaque, nullptr);
    EXPECT_EQ(pictureFileName(*plaque, Language::English), "botao_converter-en");
}

} // namespace
} // namespace verolune::design
