#pragma once

#include "core/data/EventListeners.h"

#include <QDialog>

#include <memory>
#include <vector>

class QLabel;
class QVBoxLayout;
class QPlainTextEdit;
class QPushButton;

namespace core {
struct AppContext;
}
namespace core::data {
class MemDataset;
class TableDataset;
} // namespace core::data
namespace ui::forms {
class DatasetGrid;
class DatasetNavigator;
class FilterButtons;
} // namespace ui::forms

namespace admin::service {

// "Table editor": an administrator opens a table of the schema by the
// request "select <field|*> from <table>" and edits its rows in a grid, each
// write after "Are you sure?" and recorded with the row's old and new values
// in the service record. Users, rights, credentials, the journals and the
// record itself are only shown; password and credential fields never.
class TfrmSQLskript : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSQLskript(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmSQLskript() override;

    QPlainTextEdit *requestEdit() const { return m_request; }
    QPushButton *executeButton() const { return m_execute; }
    QLabel *caption() const { return m_caption; }
    // The open table; null before one is opened.
    core::data::TableDataset *table() const { return m_table.get(); }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    ui::forms::DatasetNavigator *navigator() const { return m_navigator.get(); }
    ui::forms::FilterButtons *filters() const { return m_filters; }

    void execute();
    void selectField();

private:
    void openTable(const QString &name, const QString &field);
    void closeTable();
    void guardWrites(core::data::TableDataset &table);
    void findInTable();

    core::AppContext &m_context;
    std::unique_ptr<core::data::MemDataset> m_tables;
    std::unique_ptr<core::data::TableDataset> m_table;
    std::unique_ptr<core::data::MemDataset> m_none;
    std::vector<core::data::Subscription> m_guards;
    QString m_removedRow;
    QString m_oldRow;
    QString m_selected;
    QPlainTextEdit *m_request = nullptr;
    QPushButton *m_execute = nullptr;
    QPushButton *m_find = nullptr;
    QLabel *m_caption = nullptr;
    ui::forms::DatasetGrid *m_list = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
    // Bound to one table for its life: each opened table gets its own.
    std::unique_ptr<ui::forms::DatasetNavigator> m_navigator;
    ui::forms::FilterButtons *m_filters = nullptr;
    QVBoxLayout *m_right = nullptr;
};

} // namespace admin::service
