#pragma once

#include "core/data/Dataset.h"
#include "ui/filters/ListFilter.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace core {
class Prompt;
}

namespace ui::kit {

// The user filter of one list and its lamp, without widgets: a confirmed
// filter goes to the list through the list's rule and lights the lamp only
// when the list took it; dropping switches the user's filter off and the lamp
// with it. A plain list takes the filter on its dataset as the dialog built it
// (setList); a list with rights, a base filter or a tree gives its own rule.
class ListFilter : public QObject
{
    Q_OBJECT

public:
    using Target = filters::ListFilter::Target;

    explicit ListFilter(QObject *parent = nullptr);

    // The dataset the filter dialog builds on; with the plain rule also the
    // one that takes the filter. The lamp goes off.
    void setList(core::data::Dataset &list, core::Prompt &prompt);
    core::data::Dataset *list() const { return m_list; }
    // The list's own rule: apply takes a confirmed filter (true when taken),
    // drop switches the user's filter off, back to the list's base filter.
    void setRule(Target apply, std::function<void()> drop);

    bool lit() const { return m_lit; }
    // The lamp as the list stands (a caller's filter, an opening filter).
    void setLit(bool lit);

    // A confirmed dialog or a chosen stored filter: true when the list took
    // it, and the lamp is then on; a refused filter leaves both as they were.
    bool take(const filters::FilterResult &result);
    // take as a dialog target (the input filter at opening).
    Target target();
    // The user's filter off, the lamp off.
    void drop();

Q_SIGNALS:
    void lampChanged(bool lit);

private:
    QPointer<core::data::Dataset> m_list;
    Target m_apply;
    std::function<void()> m_drop;
    bool m_lit = false;
};

} // namespace ui::kit
