#pragma once

#include "ui/filters/ListFilter.h"
#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <functional>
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

namespace machines {

// "Filtr dle rozšiřujících údajů  StrExUd": named combinations of a stored
// filter of the extended values ("StrExUd") and one of the machines
// ("Stroje"), shared by all users. "Filtr" marks the machines whose values
// pass the first and hands the register the machine filter (the second
// joined to the marks); without a register only the marks are set.
class TfrmFiltExtStr : public QDialog
{
    Q_OBJECT

public:
    using ApplyFilter = std::function<void(const ui::filters::FilterResult &)>;

    TfrmFiltExtStr(core::AppContext &context, ApplyFilter applyToRegister,
                   QWidget *owner = nullptr);
    ~TfrmFiltExtStr() override;

    core::data::TableDataset &combinations() const { return *m_combinations; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }

    // "Filtr".
    void applyCombination();
    // The buttons of FilterExt and FilterStr: the user's stored filters of
    // that list; the picked one is written into the combination and posted.
    void pickStored(const QString &field, const QString &list);

private:
    core::AppContext &m_context;
    ApplyFilter m_apply;
    std::unique_ptr<core::data::TableDataset> m_combinations;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::WidgetsFirst m_widgets{*this}; // last: the widgets go before the members above
};

} // namespace machines
