// The engine's view of a character given as texts. Nothing is shown while the engine runs: the
// view keeps what the engine showed, and the caller prints it once the command has ended.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "class_texts.h"
#include "converter.h"

namespace verolune::cli {

class ConsoleView final : public ConverterView {
public:
    // One to three classes, which must outlive the view; their count is the character's type.
    explicit ConsoleView(std::span<const ClassTexts> classes)
        : classes_(classes)
    {
    }

    int characterType() const override;
    std::string classText(ClassRow row) const override;
    std::string xpText(ClassRow row) const override;
    std::string bonusText(ClassRow row) const override;

    void setResultLevel(const std::string& text) override;
    void setResultXp(const std::string& text) override;
    void showNotice() override;
    void showLevel20Message(std::string_view text) override;

    std::string& resultLevel() { return resultLevel_; }
    std::string& resultXp() { return resultXp_; }
    bool noticeShown() const { return noticeShown_; }
    std::vector<std::string>& level20Messages() { return level20Messages_; }

private:
    std::span<const ClassTexts> classes_;
    std::string resultLevel_;
    std::string resultXp_;
    bool noticeShown_ = false;
    std::vector<std::string> level20Messages_;
};

} // namespace verolune::cli
