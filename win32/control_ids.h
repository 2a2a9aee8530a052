// How the Windows edition numbers its child windows, so that a control is found by its design name:
// GetDlgItem(window, controlId(index)) where index is the component's place in its window design.
// Images and other components drawn by the window itself have no child window of their own.
#pragma once

#include <cstddef>

namespace verolune::win32 {

constexpr int kFirstControlId = 1000;
constexpr int kFirstRadioItemId = 2000;
constexpr int kRadioItemsPerGroup = 16;

// The child window of the component at `index` in its window's design.
constexpr int controlId(std::size_t index)
{
    return kFirstControlId + static_cast<int>(index);
}

// A radio group's button for `item`, inside the group at `index` in its window's design.
constexpr int radioItemId(std::size_t index, int item)
{
    return kFirstRadioItemId + static_cast<int>(index) * kRadioItemsPerGroup + item;
}

} // namespace verolune::win32
