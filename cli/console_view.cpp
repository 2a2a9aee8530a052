/*
 * Plays the window's part for the engine: it answers questions about the rows from the texts given
 * at construction, and keeps the results, messages and notice for the caller to read after the
 * run.
 */
#include "console_view.h"

#include <utility>

namespace verolune::cli {

ConsoleView::ConsoleView(std::vector<ClassTexts> classes)
    : classes_(std::move(classes))
{
}

int ConsoleView::characterType() const
{
    // The type counts from 0: one class gives 0, three give 2.
    return static_cast<int>(classes_.size()) - 1;
}

std::string ConsoleView::classText(ClassRow row) const
{
    return classes_.at(row).className;
}

std::string ConsoleView::xpText(ClassRow row) const
{
    return classes_.at(row).xp;
}

std::string ConsoleView::bonusText(ClassRow row) const
{
    return classes_.at(row).bonus;
}

void ConsoleView::setResultLevel(const std::string& text)
{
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
