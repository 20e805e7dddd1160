#pragma once

#include "ui/grid/FilterBarStates.h"
#include "ui/grid/GridContext.h"

#include <QObject>

class QWidget;

namespace core {
struct AppContext;
}

namespace ui::forms {

// The grid context of every list under a main window, kept as that window's
// child: a list grid asks the source above it when first shown, so each list
// gets the logged user's layouts, the filter bar and the Excel export without
// every screen passing the context on. Holds the filter bar's states shared
// by all those grids.
class GridContextSource : public QObject
{
    Q_OBJECT

public:
    GridContextSource(core::AppContext &context, QObject *window);

    // Built anew on each call: the logged user and the language may change.
    grid::GridContext context();
    // The source on the widget or one of its parent widgets; null when none.
    static GridContextSource *above(const QWidget *widget);

private:
    core::AppContext &m_context;
    grid::FilterBarStates m_filterBarStates;
};

} // namespace ui::forms
