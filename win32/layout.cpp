/*
 * Sums a component's offsets up its chain of parents to place it in the window, then scales the
 * result to device pixels.
 */
#include "layout.h"

#include "dpi.h"

namespace verolune::win32 {

design::Rect windowRectOf(const design::WindowDesign& window, const design::ComponentDesign& component)
{
    design::Rect rect = component.rect;
    for (std::string_view parent = component.parent; !parent.empty();) {
        const design::ComponentDesign* holder = window.find(parent);
        if (!holder) {
            break;
        }
        rect.left += holder->rect.left;
        rect.top += holder->rect.top;
        parent = holder->parent;
    }
    return rect;
}

RECT placeOf(const design::WindowDesign& window, const design::ComponentDesign& component, UINT dpi)
{
    const design::Rect rect = windowRectOf(window, component);
    // Edges are scaled, not width and height, so two components that share a design edge share the
    // device edge too.
    return {scaled(rect.left, dpi), scaled(rect.top, dpi), scaled(rect.left + rect.width, dpi),
        scaled(rect.top + rect.height, dpi)};
}

} // namespace verolune::win32
