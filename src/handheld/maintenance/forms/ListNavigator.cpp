/*
 * Builds a row of five buttons and turns a click into a signal that carries the action. The widget
 * moves nothing itself: whoever owns the list passes the action to navigatedRow and sets the row
 * it returns.
 */
#include "handheld/maintenance/forms/ListNavigator.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

ListNavigator::ListNavigator(const QString &name, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The order must be that of Action, because the index is cast to an action and button() looks
    // it up by the same number: 2 is ▶ and Next.
    const QString texts[]{u"|◀"_s, u"◀"_s, u"▶"_s, u"▶|"_s, u"⟳"_s};
    for (int i = 0; i < 5; ++i) {
        auto *b = new QPushButton(texts[i], this);
        b->setObjectName(name + u"_"_s + QString::number(i));
        // The row shares a phone's width: an explicit least width stands for
        // a push button's own, wider one.
        b->setMinimumWidth(minimumButtonWidth);
        layout->addWidget(b);
        m_buttons << b;
        connect(b, &QPushButton::clicked, this, [this, i] { Q_EMIT clicked(Action(i)); });
    }
}

QPushButton *ListNavigator::button(Action action) const
{
    return m_buttons.at(int(action));
}

int navigatedRow(ListNavigator::Action action, int current, int count)
{
    switch (action) {
    case ListNavigator::Action::First: return 0;
    case ListNavigator::Action::Prior: return qMax(current - 1, 0);
    // On the last of 5 rows this is qMin(5, 4) = 4, so the row stays.
    case ListNavigator::Action::Next: return qMin(current + 1, count - 1);
    case ListNavigator::Action::Last: return count - 1;
    case ListNavigator::Action::Refresh: break;
    }
    return current;
}

} // namespace handheld::maintenance
