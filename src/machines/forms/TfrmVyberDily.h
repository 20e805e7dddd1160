#pragma once

#include <QDialog>
#include <QVariantMap>

#include <memory>

namespace core {
class Prompt;
}
namespace core::data {
class TableDataset;
}
namespace core::db {
class Connection;
}
namespace ui::forms {
class DatasetGrid;
class TDBFinderEdit;
} // namespace ui::forms

namespace machines {

// Picks several spare parts of machines at once for the purchasing screens:
// the parts of one machine (a bound condition) or of every machine; on OK
// the caller reads the selected rows.
class TfrmVyberDily : public QDialog
{
    Q_OBJECT

public:
    // machine: restricts the list to that machine's parts; empty: all parts.
    TfrmVyberDily(core::db::Connection &connection, core::Prompt &prompt, const QString &machine,
                  bool fromMenu, QWidget *owner = nullptr);
    ~TfrmVyberDily() override;

    core::data::TableDataset &parts() const { return *m_parts; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    // The selected parts (material code, name, quantity needed, module), in
    // the list's order; none when nothing is selected.
    QList<QVariantMap> chosenParts() const;

private:
    std::unique_ptr<core::data::TableDataset> m_parts;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
};

} // namespace machines
