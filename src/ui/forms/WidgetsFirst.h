#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace ui::forms {

// Declared as a form's last member, it deletes the form's children, newest
// first, before the form's other members go: the grids save their layouts
// and leave their cursors while the cursors, rules and colour sources those
// members hold still exist. Qt would delete the children only after every
// member is gone.
class WidgetsFirst
{
public:
    explicit WidgetsFirst(QObject &owner)
        : m_owner(owner)
    {
    }
    // afterwards: the form's closing step that needs its widgets gone first
    // (a shared list closed or its range cancelled once no grid shows it).
    WidgetsFirst(QObject &owner, std::function<void()> afterwards)
        : m_owner(owner)
        , m_afterwards(std::move(afterwards))
    {
    }
    ~WidgetsFirst();
    WidgetsFirst(const WidgetsFirst &) = delete;
    WidgetsFirst &operator=(const WidgetsFirst &) = delete;

    // The children go now: for a form whose closing steps need its widgets
    // gone first.
    void release();

    // The context of a connection that reads the form's widgets (a cursor's
    // move shown in a label, a tab change): it ends before the first widget
    // goes, so nothing the closing does answers into deleted widgets.
    QObject *whileStanding() const { return m_standing.get(); }

private:
    QObject &m_owner;
    std::function<void()> m_afterwards;
    std::unique_ptr<QObject> m_standing = std::make_unique<QObject>();
};

} // namespace ui::forms
