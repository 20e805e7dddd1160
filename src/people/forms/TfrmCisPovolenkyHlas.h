#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QLabel;
class QTabWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace people {

// "Výběry pro povolenky Feltrona": the allowed values of the work-permit
// questionnaire's items, one tab per item over one table of its own
// (CisPovolenkyHlas), the tab's item as the table's filter and as the item
// of every new row. An empty table gets the starting values first.
class TfrmCisPovolenkyHlas : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCisPovolenkyHlas(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmCisPovolenkyHlas() override;

    core::data::TableDataset &table() const { return *m_table; }
    QTabWidget *tabs() const { return m_tabs; }
    // The item of the active tab.
    QString activeItem() const;

    QLabel *heading(int number) const { return m_headings.at(size_t(number - 1)); }
    // "Edit" of a heading label (administrators, labels 1 to 6): its own caption.
    bool renameHeading(int number);

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showTab(int index);
    void showCount();
    void closeTable();

    core::AppContext &m_context;
    std::unique_ptr<core::data::TableDataset> m_table;
    QTabWidget *m_tabs = nullptr;
    std::vector<QLabel *> m_counts;
    std::vector<QLabel *> m_headings;
    QStringList m_originalHeadings;
    // Last: the grids go before the table they show is closed.
    ui::forms::WidgetsFirst m_widgets{*this, [this] { closeTable(); }};
};

} // namespace people
