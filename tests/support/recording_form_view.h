// A front end for the main form that keeps what it was told, as a window's widgets would, so tests
// can check the form's rules without a toolkit.
#pragma once

#include <array>
#include <map>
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
    std::array<bool, kRowCount> rowsEnabled{true, true, true};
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

    void setText(Component field, const std::string& text) override { texts[field] = text; }
    void clearItems(Component list) override { lists[list] = {}; }
    void addItem(Component list, const std::string& text) override { lists[list].items.push_back(text); }
    void setChoice(Component list, int index) override { lists[list].choice = index; }
    void setRowEnabled(int row, bool enabled) override { rowsEnabled.at(static_cast<std::size_t>(row)) = enabled; }
    void moveFocus(Component component) override { focusMoves.push_back(component); }
    void showNotice() override { ++notices; }
    void showLevel20Message(const std::string& text) override { level20Messages.push_back(text); }
    void showErrorReport(const std::string& text) override { errorReports.push_back(text); }
    void showAbout() override { ++abouts; }
    void showHelp() override { ++helps; }
    void closeForm() override { ++closes; }
};

} // namespace verolune::testing
