#pragma once

#include "admin/service/JournalCatalogue.h"

#include <QDialog>

#include <vector>

class QAction;
class QLabel;
class QTabWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
class FilterButtons;
} // namespace ui::forms

namespace admin::service {

// "Žurnál změn": the change journals of machines, materials, partners and
// stock document rows, one tab each, rows coloured by the kind of change,
// with the filter, the stored filters and find on the journal of the tab
// shown. A register opens it on its record ("JouStroje\t<machine>") with
// only its tabs and the journal filtered; from the menu every tab shows
// ("SklDokRjou" alone: that tab first) and an administrator may delete the
// rows as filtered. The journals' filters go when it closes.
class TfrmJournal : public QDialog
{
    Q_OBJECT

public:
    // The opening's argument: empty, a journal's table name, or a table name,
    // a tab and the key value of the preset filter.
    TfrmJournal(core::AppContext &context, const QString &argument, QWidget *owner = nullptr);
    ~TfrmJournal() override;

    // The rows of a register's preset filter, read before the form is made;
    // -1 for an opening without one.
    static int presetRows(core::AppContext &context, const QString &argument);

    QTabWidget *pages() const { return m_pages; }
    ui::forms::DatasetGrid *grid(const QString &table) const;
    ui::forms::FilterButtons *filters() const { return m_filters; }
    // The popup item of a journal's grid; null where deleting is not offered.
    QAction *deleteItem(const QString &table) const;
    core::data::TableDataset &current() const { return *m_tabs.at(size_t(m_current)).journal; }

private:
    struct Tab
    {
        const JournalKind *kind = nullptr;
        core::data::TableDataset *journal = nullptr;
        ui::forms::DatasetGrid *grid = nullptr;
        QLabel *count = nullptr;
        QAction *remove = nullptr;
    };

    void addTab(const JournalKind &kind, core::data::TableDataset &journal);
    void colourRows(Tab &tab);
    void tabShown(int index);
    // Switches the journal's filter off, staying on its row where it can.
    void dropFilter(Tab &tab);
    void prepareDelete(Tab &tab);
    void deleteRows(Tab &tab);
    void showCount(Tab &tab);
    void findInCurrent();

    core::AppContext &m_context;
    bool m_mayDelete = false;
    QTabWidget *m_pages = nullptr;
    ui::forms::FilterButtons *m_filters = nullptr;
    std::vector<Tab> m_tabs;
    int m_current = 0;
};

} // namespace admin::service
