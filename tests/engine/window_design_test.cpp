// What must hold of every window design, whoever edits the tables: each face builds its widgets
// in the designs' order and finds parents, pictures and handlers by name.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "about_window.h"
#include "main_window.h"
#include "notice_window.h"
#include "pictures.h"

namespace verolune::design {
namespace {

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

TEST_P(WindowDesigns, GiveSiblingsDistinctTabStops)
{
    std::set<std::pair<std::string_view, int>> stops;
    for (const ComponentDesign& component : GetParam()->components) {
        if (component.tabOrder >= 0) {
            EXPECT_TRUE(stops.insert({component.parent, component.tabOrder}).second) << component.name;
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

// The form model finds a component's design by its place in the table.
TEST(MainWindowDesign, ListsTheComponentsInTheOrderOfTheirEnumeration)
{
    for (std::size_t index = 0; index < std::size(kMainComponents); ++index) {
        const auto component = static_cast<Component>(index);
        EXPECT_EQ(findMain(componentName(component)), &designOf(component)) << componentName(component);
    }
}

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

TEST(ShownText, TurnsTheDesignersDoubledAmpersandIntoOne)
{
    EXPECT_EQ(shownText("AD&&D 2ª Edição"), "AD&D 2ª Edição");
    EXPECT_EQ(shownText("&&&&"), "&&");
    EXPECT_EQ(shownText("sem e comercial"), "sem e comercial");
}

} // namespace
} // namespace verolune::design
