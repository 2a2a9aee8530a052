// A front end for the Convert command that holds its fields in memory and records what the
// command showed, so tests can drive the command exactly as the window does.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "converter.h"

namespace verolune::testing {

struct RowTexts {
    std::string className;
    std::string xp;
    std::string bonus = "0";
};

class RecordingView final : public ConverterView {
public:
    int type = 0;
    std::array<RowTexts, kRowCount> rows;
    std::string resultLevel;
    std::string resultXp;
    int notices = 0;
    std::vector<std::string> level20Messages;

    int characterType() const override { return type; }
    std::string classText(ClassRow row) const override { return rows.at(row).className; }
    std::string xpText(ClassRow row) const override { return rows.at(row).xp; }
    std::string bonusText(ClassRow row) const override { return rows.at(row).bonus; }
    void setResultLevel(const std::string& text) override { resultLevel = text; }
    void setResultXp(const std::string& text) override { resultXp = text; }
    void showNotice() override { ++notices; }
    void showLevel20Message(std::string_view text) override { level20Messages.emplace_back(text); }
};

} // namespace verolune::testing
