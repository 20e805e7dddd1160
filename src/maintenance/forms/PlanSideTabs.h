#pragma once

#include "maintenance/planview/MultiDayRecords.h"
#include "maintenance/planview/PersonalPlanRows.h"

#include <QWidget>

#include <functional>
#include <memory>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class FilterButtons;
}

namespace maintenance::forms {

// A read-only table of rows with a record counter under it.
class SideTable : public QWidget
{
    Q_OBJECT

public:
    SideTable(const QString &gridName, const QStringList &titles, QWidget *parent);

    QTableWidget *grid() const { return m_grid; }
    QHBoxLayout *bar() const { return m_bar; }
    // Fills the grid; the counter shows the rows.
    void fill(const std::vector<QStringList> &rows);

private:
    QTableWidget *m_grid = nullptr;
    QHBoxLayout *m_bar = nullptr;
    QLabel *m_count = nullptr;
};

// "Plán odstávek": the planned shutdowns by date, with the print of the
// shutdown plan by days.
class PlanShutdownsTab : public SideTable
{
    Q_OBJECT

public:
    PlanShutdownsTab(core::AppContext &context, QWidget *parent);
    void reload();
    void print();
    QPushButton *printButton() const { return m_print; }

private:
    core::AppContext &m_context;
    QPushButton *m_print = nullptr;
};

// "Osobní plán": the items the logged user is planned for, all or today's.
class PlanPersonalTab : public SideTable
{
    Q_OBJECT

public:
    // locate: stands the plan list on the item and shows it; false when the
    // list's filter hides it.
    PlanPersonalTab(core::AppContext &context,
                    std::function<bool(const QString &, const QString &, int)> locate,
                    QWidget *parent);

    // Shown the first time: all items.
    void TabSheet4Show();
    // "Aktuální den" / "Vše": today's items and all items in turn.
    void btnFiltrOsClick();
    void open(int row);
    QPushButton *dayButton() const { return m_day; }
    const std::vector<planview::PersonalPlanRows::Row> &rows() const { return m_rows; }
    planview::PersonalPlanRows::Look look(int row) const;

private:
    void read(bool today);

    core::AppContext &m_context;
    std::function<bool(const QString &, const QString &, int)> m_locate;
    QPushButton *m_day = nullptr;
    bool m_opened = false;
    std::vector<planview::PersonalPlanRows::Row> m_rows;
    planview::PersonalPlanRows::Colours m_colours;
};

// "Vícedenní (nedokončené) údržby": records not confirmed as finished, the
// user's own in green; a double click opens one in the register of
// performed maintenance.
class PlanMultiDayTab : public SideTable
{
    Q_OBJECT

public:
    // openRecord: the register on the record; false when its filter hides it.
    PlanMultiDayTab(core::AppContext &context,
                    std::function<bool(const planview::MultiDayRecords::Row &)> openRecord,
                    QWidget *parent);

    ~PlanMultiDayTab() override;

    void TabSheet7Show();
    void SMDBGrid4DblClick(int row);
    const std::vector<planview::MultiDayRecords::Row> &rows() const { return m_rows; }
    // "Filtr" (btnFiltr2) and "Otevřít předdefinované filtry" (LMDButton44):
    // the user's filter always under the base filter.
    ui::forms::FilterButtons *filterButtons() const { return m_filterButtons; }

private:
    void read();

    core::AppContext &m_context;
    std::function<bool(const planview::MultiDayRecords::Row &)> m_openRecord;
    std::unique_ptr<core::data::TableDataset> m_records; // nxUdrzby
    ui::forms::FilterButtons *m_filterButtons = nullptr;
    std::vector<planview::MultiDayRecords::Row> m_rows;
};

} // namespace maintenance::forms
