#pragma once

#include "failures/list/ComfortFilter.h"

#include <QDialog>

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

namespace failures {

// The user's standing pick-list of machines and their modules for the
// failure-report list: a double-click adds or removes a machine or a module,
// "Filtruj" closes with the one expression of the pick-list.
class TfrmKomfortFiltr : public QDialog
{
    Q_OBJECT

public:
    TfrmKomfortFiltr(core::AppContext &context, int koduis, QWidget *owner = nullptr);
    ~TfrmKomfortFiltr() override;

    // The expression "Filtruj" built; empty before.
    const QString &KomfortFiltrText() const { return m_text; }
    ComfortFilter &comfortFilter() { return m_filter; }
    core::data::TableDataset &tblStroje() { return *m_machines; }
    core::data::TableDataset &tblModuly() { return *m_modules; }

    // Double-clicks on the current machine and on the current module.
    void machineDoubleClicked();
    void moduleDoubleClicked();
    // "Filtruj".
    void BitBtn1Click();

private:
    void machineChanged();

    ComfortFilter m_filter;
    std::unique_ptr<core::data::TableDataset> m_machines;
    std::unique_ptr<core::data::TableDataset> m_modules;
    // The current machine's row of the pick-list; 0 when it has none.
    int m_machineRow = 0;
    QString m_text;
};

} // namespace failures
