#include "ui/forms/WidgetsFirst.h"

#include <QObject>

namespace ui::forms {

void WidgetsFirst::release()
{
    // A child's destruction may delete its siblings; ask again each time.
    while (!m_owner.children().isEmpty())
        delete m_owner.children().constLast();
}

} // namespace ui::forms
