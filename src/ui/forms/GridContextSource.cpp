/*
 * Hands grids a context whose filter bar states point into this object, so a context must not be
 * used after its source is gone.
 */
#include "ui/forms/GridContextSource.h"

#include "ui/forms/ScreenServices.h"

#include <QWidget>

namespace ui::forms {

GridContextSource::GridContextSource(core::AppContext &context, QObject *window)
    : QObject(window)
    , m_context(context)
{
}

grid::GridContext GridContextSource::context()
{
    grid::GridContext services = gridContext(m_context);
    services.filterBarStates = &m_filterBarStates;
    return services;
}

GridContextSource *GridContextSource::above(const QWidget *widget)
{
    // The nearest ancestor's source wins, and a null widget gives null.
    for (; widget; widget = widget->parentWidget())
        if (auto *source =
                widget->findChild<GridContextSource *>(QString(), Qt::FindDirectChildrenOnly))
            return source;
    return nullptr;
}

} // namespace ui::forms
