#pragma once

#include "failures/ewo/TimeBetweenFailures.h"

#include <QWidget>

#include <memory>

class QDateEdit;
class QLabel;
class QListWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class MemDataset;
}
namespace machines {
class CodeTreePanel;
}
namespace ui::forms {
class DatasetGrid;
}

namespace failures {

// The register's tab "TBF": modules dragged from the module tree into a
// selection, the sheets of the selection with the time since the previous
// failure, a period that hides rows, the unit, and a double click that opens
// the sheet.
class EwoTbfTab : public QWidget
{
    Q_OBJECT

public:
    using Unit = ewo::TimeBetweenFailures::Unit;

    EwoTbfTab(core::AppContext &context, QWidget *parent);
    ~EwoTbfTab() override;

    // Shown: the tree read and collapsed.
    void prepare();
    // A module code dropped on the selection (or added by the tree's node).
    void addModule(const QString &code);
    void clearSelection();
    // The selection's current item dragged back onto the tree, or its Delete key.
    void removeCurrentModule();
    void setUnit(Unit unit);
    // "OK": the period of the two editors; "x": none.
    void applyPeriod();
    void removePeriod();

    const QStringList &selection() const { return m_selection; }
    core::data::MemDataset &rows() const { return *m_rows; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    QDateEdit *from() const { return m_from; }
    QDateEdit *to() const { return m_to; }
    QLabel *countLabel() const { return m_count; }

    // Kept while the program runs.
    static Unit &unit();

Q_SIGNALS:
    void sheetChosen(int porHlas);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    void showCount();
    void markPeriod(bool on);

    core::AppContext &m_context;
    std::unique_ptr<core::data::MemDataset> m_rows;
    QStringList m_selection;
    bool m_period = false;
    machines::CodeTreePanel *m_tree = nullptr;
    QListWidget *m_selectionList = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QLabel *m_count = nullptr;
};

} // namespace failures
