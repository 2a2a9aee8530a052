// A front end for the main form that keeps what it was told, as a window's widgets would, so tests
// can check the form's rules without a toolkit.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "main_form.h"

namespace verolune::testing {

class RecordingFormView final : public MainFormView {
public:
    struct List {
        std::vector<std::string> items;
        int choice = -1;
    };

    std::map<Component, std::string> texts;
    std::map<Component, List> lists;
    std::map<Component, bool> enabled;
    std::map<Component, std::size_t> carets; // where a cut edit left the caret
    std::vector<Component> focusMoves;
    int notices = 0;
    std::vector<std::string> level20Messages;
    std::vector<std::string> errorReports;
    int abouts = 0;
    int helps = 0;
    int closes = 0;

    // The text of the chosen item, or empty with nothing chosen.
    std::string choiceText(Component list) const
    {
        const auto found = lists.find(list);
        if (found == lists.end() || found->second.choice < 0) {
            return {};
        }
        return found->second.items.at(static_cast<std::size_t>(found->second.choice));
    }

    // Whether every component the design puts in the row is enabled, as the view last heard; a row
    // whose components disagree counts as neither.
    std::optional<bool> rowEnabled(int row) const
    {
        std::optional<bool> shown;
        for (const design::ComponentDesign& component : design::kMainComponents) {
            if (component.row != row) {
                continue;
            }
            const auto found = enabled.find(design::componentOf(component));
            const bool on = found == enabled.end() ? component.enabled : found->second;
            if (shown && *shown != on) {
                return std::nullopt;
            }
            shown = on;
        }
        return shown;
    }

    void setText(Component field, const std::string& text) override { texts[field] = text; }
    void keepEdit(Component field, const std::string& text, std::size_t caret) override
    {
        texts[field] = text;
        carets[field] = caret;
    }
    void clearItems(Component list) override { lists[list] = {}; }
    void addItem(Component list, const std::string& text) override { lists[list].items.push_back(text); }
    void setChoice(Component list, int index) override { lists[list].choice = index; }
    void setEnabled(Component component, bool on) override { enabled[component] = on; }
    void moveFocus(Component component) override { focusMoves.push_back(component); }
    void showNotice() override { ++notices; }
    void showLevel20Message(const std::string& text) override { level20Messages.push_back(text); }
    void showErrorReport(const std::string& text) override { errorReports.push_back(text); }
    void showAbout() override { ++abouts; }
    void showHelp() override { ++helps; }
    void closeForm() override { ++closes; }
};

} // namespace verolune::testing
