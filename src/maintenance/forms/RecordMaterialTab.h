#pragma once

#include "maintenance/entry/material/ReaderMaterialInput.h"
#include "maintenance/register/RegisterMaterialRules.h"

#include <QWidget>

#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
}

namespace maintenance {

// The register's "Materiál": the current record's material rows with the
// entry's pickers, code editor, requisitions and bar-code reader. The reader
// is offered on a multi-day record still open; leaving the tab or closing
// the register posts a row in edit and sums the record's costs again when a
// row was stored (costsChanged answers and forgets that).
class RecordMaterialTab : public QWidget
{
    Q_OBJECT

public:
    RecordMaterialTab(core::AppContext &context, shell::Shell &shell,
                      std::function<bool()> costsChanged, QWidget *parent);

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    QPlainTextEdit *readerField() const { return m_readerField; }
    QPushButton *readerButton() const { return m_readerButton; }

    void TabSheet3Show();
    void TabSheet3Hide();
    // The reader's button; a key released in its field.
    void btnScannerClick();
    void MemoSnimac2KeyUp(int key);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    core::AppContext &m_context;
    std::function<bool()> m_costsChanged;
    performed::RegisterMaterialRules m_rules;
    entry::ReaderMaterialInput m_reader;
    bool m_requisitionsOnly = false;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPushButton *m_readerButton = nullptr;
    QPlainTextEdit *m_readerField = nullptr;
};

} // namespace maintenance
