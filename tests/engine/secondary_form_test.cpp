// The notice's and the about window's rules without a toolkit: what showing them and clicking in
// them does, and whether a cancel closes them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "about_window.h"
#include "named_rows.h"
#include "notice_window.h"
#include "secondary_form.h"

namespace verolune {
namespace {

using testing::PrintTo;
using testing::rowName;

// What the model told its face, in order.
class RecordingSecondaryView final : public SecondaryFormView {
public:
    void beep() override { told.emplace_back("beep"); }
    void close() override { told.emplace_back("close"); }

    std::vector<std::string> told;
};

// Something the face reports: a component's name for a click, or empty for the window's showing.
struct Report {
    // Refers to the characters without owning them. The rows pass string literals, which last as
    // long as the program; a temporary string would be gone by the time the test ran.
    std::string_view clicked;
};

// The empty name makes the test call shown() in place of clicked().
constexpr Report kShown{};

struct Case {
    const char* meaning;
    // The test dereferences this without a check, so each row must point to a design.
    const design::WindowDesign* window;
    std::vector<Report> reports;
    std::vector<std::string> told;
};

class SecondaryFormTest : public ::testing::TestWithParam<Case> { };

TEST_P(SecondaryFormTest, TellsTheFaceWhatTheDesignsHandlersDo)
{
    RecordingSecondaryView view;
    SecondaryForm form(*GetParam().window, view);
    for (const Report& report : GetParam().reports) {
        if (report.clicked.empty()) {
            form.shown();
        } else {
            form.clicked(report.clicked);
        }
    }
    // The whole record is compared, so a call too many or in the wrong order fails as well as a
    // missing one.
    EXPECT_EQ(view.told, GetParam().told);
}

// Names match exactly: SBOk closes the notice while sbok does nothing, and an unknown name is
// ignored without an error. Some rows click without showing the window first, so clicked() must
// not depend on an earlier shown().
INSTANTIATE_TEST_SUITE_P(Rows, SecondaryFormTest,
    ::testing::Values(Case{"notice_beeps_as_it_shows", &design::kNoticeWindow, {kShown}, {"beep"}},
        Case{"notice_closes_on_its_OK_plaque", &design::kNoticeWindow, {kShown, {"SBOk"}}, {"beep", "close"}},
        Case{"notice_stays_on_a_click_on_its_text_or_picture", &design::kNoticeWindow, {{"Label1"}, {"Image1"}}, {}},
        Case{"notice_ignores_a_name_it_does_not_have", &design::kNoticeWindow, {{"sbok"}, {"BtnConverter"}}, {}},
        Case{"about_window_shows_silently", &design::kAboutWindow, {kShown}, {}},
        Case{"about_window_has_nothing_that_closes_it_on_a_click", &design::kAboutWindow,
            {{"ImgSobreFundo"}, {"Label1"}, {"Label8"}}, {}}),
    rowName);

struct CancelCase {
    const char* meaning;
    const design::WindowDesign* window;
    bool closes;
};

class SecondaryFormCancelTest : public ::testing::TestWithParam<CancelCase> { };

TEST_P(SecondaryFormCancelTest, SaysWhetherACancelClosesTheWindow)
{
    RecordingSecondaryView view;
    // The form is const because asking about a cancel must not change it.
    const SecondaryForm form(*GetParam().window, view);
    EXPECT_EQ(form.cancelCloses(), GetParam().closes);
    // The answer is only returned, and the face is not told to close; acting on a yes is left to
    // the caller.
    EXPECT_TRUE(view.told.empty());
}

// The two designs give opposite answers, so a fixed reply from cancelCloses() could not pass both
// rows.
INSTANTIATE_TEST_SUITE_P(Rows, SecondaryFormCancelTest,
    ::testing::Values(CancelCase{"notice_closes_only_on_its_plaque", &design::kNoticeWindow, false},
        CancelCase{"about_window_closes_on_its_close_box_and_Esc", &design::kAboutWindow, true}),
    rowName);

} // namespace
} // namespace verolune
