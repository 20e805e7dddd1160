#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QObject>

#include <memory>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace maintenance::forms {

// The editors laid over the focused cell of the kinds grid, as delegates of
// its columns: the kind type and the other pick lists, the repair types and
// the diagnostics as look-up combos, the hours and minutes pairs (leaving
// either moves the other and posts), and the linked kind, listed from the
// kinds of the partner control and checked when chosen. Lives as long as the
// grid it serves.
class KindGridEditors : public QObject
{
    Q_OBJECT

public:
    KindGridEditors(ui::forms::DatasetGrid &grid, core::AppContext &context, bool typeReadOnly);
    ~KindGridEditors() override;

    // tblStupneUdrzbyDG: the kinds the linked-kind combo lists.
    core::data::TableDataset &linkableKinds() const { return *m_linkable; }

private:
    template<typename Delegate>
    void install(const QString &field, Delegate *delegate);
    void followControl();

    ui::forms::DatasetGrid &m_grid;
    core::AppContext &m_context;
    std::unique_ptr<core::data::TableDataset> m_linkable;
    QString m_linkableControl;
    // The delegates (children) go first: the combos' lists read the linkable kinds.
    ui::forms::WidgetsFirst m_delegatesFirst{*this};
};

} // namespace maintenance::forms
