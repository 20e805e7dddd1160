#pragma once

class QObject;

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
    ~WidgetsFirst() { release(); }
    WidgetsFirst(const WidgetsFirst &) = delete;
    WidgetsFirst &operator=(const WidgetsFirst &) = delete;

    // The children go now: for a form whose closing steps need its widgets
    // gone first.
    void release();

private:
    QObject &m_owner;
};

} // namespace ui::forms
