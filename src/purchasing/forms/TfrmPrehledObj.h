#pragma once

#include "ui/forms/RegisterWindow.h"
#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <memory>

class QComboBox;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class TableDataset;
}

namespace purchasing {

// "Přehled vystavených objednávek ": the orders the logged user wrote with
// the approval rows in force of the selected one, read-only, filtered by
// their approval state; "Objednávka." opens the order.
class TfrmPrehledObj : public QDialog
{
    Q_OBJECT

public:
    TfrmPrehledObj(core::AppContext &context, const core::ScreenRegistry &screens,
                   QWidget *owner = nullptr);
    ~TfrmPrehledObj() override;

    core::data::TableDataset &orders() const { return *m_orders; }
    core::data::TableDataset &decisions() const { return *m_decisions; }
    QComboBox *stateFilter() const { return m_filter; }

    // 0 "ve schvalovacím řízení", 1 "schválené", 2 "zamítnuté", 3 "vše".
    void filterBy(int choice);

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    std::unique_ptr<core::data::TableDataset> m_orders;
    std::unique_ptr<core::data::TableDataset> m_decisions;
    QComboBox *m_filter = nullptr;
    int m_user = 0;
    // Last: the grids go while the cursors they show stand.
    ui::forms::WidgetsFirst m_widgets{*this};
};

// "Přehled osobně schvalovaných objednávek": the approval rows in force of
// the logged user, read-only, filtered by decision and by the register's
// "Filtr" lamp and stored filters within that; "Objednávka." opens the order.
class TfrmPrehledOsSchvObj : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    static inline const QString listPage = QStringLiteral("TabSheet1");

    TfrmPrehledOsSchvObj(core::AppContext &context, const core::ScreenRegistry &screens,
                         QWidget *owner = nullptr);
    ~TfrmPrehledOsSchvObj() override;

    core::data::TableDataset &decisions() const;
    QComboBox *decisionFilter() const { return m_filter; }

    // 0 "všechny schvalované", 1 "pouze schválené", 2 "pouze zamítnuté":
    // the rows every user filter narrows.
    void filterBy(int choice);
    // "Tisk": the sums of the approved prices per series and supplier.
    void printApprovedSums();

private:
    // Closing, once the grid left them: the shared decisions as they were.
    void restoreDecisions();
    // The footer with the offered and invoiced sums of the listed orders
    // (one installation).
    void showTotals();

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    QComboBox *m_filter = nullptr;
    QString m_savedIndex;
};

} // namespace purchasing
