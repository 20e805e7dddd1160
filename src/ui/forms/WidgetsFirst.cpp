#include "ui/forms/WidgetsFirst.h"

namespace ui::forms {

WidgetsFirst::~WidgetsFirst()
{
    release();
    if (m_afterwards)
        m_afterwards();
}

void WidgetsFirst::release()
{
    m_standing.reset();
    // A child's destruction may delete its siblings; ask again each time.
    while (!m_owner.children().isEmpty())
        delete m_owner.children().constLast();
}

} // namespace ui::forms
