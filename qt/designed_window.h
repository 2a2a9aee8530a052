// Builds a window's widgets from its design (design/), in the design's order, and keeps them by
// name: the windows hold no layout of their own, only what Qt needs beyond the design (styles,
// palettes, the artwork loader) and their handlers.
#pragma once

#include <QHash>
#include <QString>
#include <string_view>
#include <vector>

#include "window_design.h"

class QButtonGroup;
class QWidget;

class DesignedWindow final {
public:
    // Names, sizes and frames the window as designed, and makes every component on it. The design
    // is kept: it outlives the window.
    DesignedWindow(QWidget& window, const verolune::design::WindowDesign& design);
    DesignedWindow(const DesignedWindow&) = delete;
    DesignedWindow& operator=(const DesignedWindow&) = delete;

    // Moves the window where the design places it: for a window with a frame, once it is shown
    // and has one.
    void place() const;

    // The widget made for the design's component at that index (in the design's order).
    QWidget* widget(std::size_t index) const { return widgets_.at(index); }
    // The widget of the component of that name; null for a name the design does not have.
    QWidget* widget(std::string_view name) const;
    // A radio group's buttons, whose ids are the items' indexes.
    QButtonGroup* radioItems(std::string_view name) const;

    // The focus's path with Tab: each parent's tab stops in the design's order, a group's
    // components where the group stands, a radio group's buttons in a row.
    QList<QWidget*> tabChain() const;

private:
    QWidget* make(const verolune::design::ComponentDesign& component, QWidget* parent);
    void appendTabChain(std::string_view parent, QList<QWidget*>& chain) const;

    QWidget& window_;
    const verolune::design::WindowDesign& design_;
    std::vector<QWidget*> widgets_;
    QHash<QString, QButtonGroup*> radioItems_;
};
