/*
 * Turns the mark at a tab's position into its state; a position outside the string, any other mark
 * and a 2 on the first tab mean enabled.
 */
#include "maintenance/register/DetailTabRights.h"

namespace maintenance::performed {

DetailTabRights::DetailTabRights(QString tabsUdr)
    : m_tabs(std::move(tabsUdr))
{
}

DetailTabRights::State DetailTabRights::state(int position) const
{
    const QChar mark =
        position >= 1 && position <= m_tabs.size() ? m_tabs.at(position - 1) : QChar();
    if (mark == u'1')
        return State::LookOnly;
    if (mark == u'2' && position > 1)
        return State::Hidden;
    return State::Enabled;
}

} // namespace maintenance::performed
