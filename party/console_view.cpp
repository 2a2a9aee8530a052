/*
 * Serves the engine's reads from the caller's texts, indexed by row, and stores its writes in
 * members.
 */
#include "console_view.h"

namespace verolune::cli {

int ConsoleView::characterType() const
{
    // Zero-based: one class gives 0, three give 2.
    return static_cast<int>(classes_.size()) - 1;
}

std::string ConsoleView::classText(ClassRow row) const
{
    return classes_[row].className;
}

std::string ConsoleView::xpText(ClassRow row) const
{
    return classes_[row].xp;
}

std::string ConsoleView::bonusText(ClassRow row) const
{
    return classes_[row].bonus;
}

void ConsoleView::setResultLevel(const std::string& text)
{
    // A later write replaces the earlier one, while level-20 messages accumulate.
    resultLevel_ = text;
}

void ConsoleView::setResultXp(const std::string& text)
{
    resultXp_ = text;
}

void ConsoleView::showNotice()
{
    noticeShown_ = true;
}

void ConsoleView::showLevel20Message(std::string_view text)
{
    level20Messages_.emplace_back(text);
}

} // namespace verolune::cli
