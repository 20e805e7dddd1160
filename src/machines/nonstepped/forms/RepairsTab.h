#pragma once

#include "machines/nonstepped/RepairRows.h"

#include <QTabWidget>
#include <QVariant>

#include <functional>

class QAction;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class Dataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines::nonstepped {

// "Opravy" of the machine register: the machine's current repair rows
// ("Aktuální opravy") with their kind, date and report, planned ("do plánu
// ->") or written ("Zapsat"), and the repair kinds assigned to the machine
// ("Přiřazené druhy oprav"). The operations are RepairRows'.
class RepairsTab : public QTabWidget
{
    Q_OBJECT

public:
    // The failure reports of a machine to pick from, standing on current;
    // the chosen report's number, null when none was chosen.
    using ReportPicker = std::function<QVariant(const QString &machine, const QVariant &current)>;

    // kindDetail: the register's kind of the current row (its description).
    RepairsTab(core::AppContext &context, const core::ScreenRegistry &screens,
               core::data::Dataset &kindDetail, RepairRows::Hooks hooks, ReportPicker pickReport,
               QWidget *parent = nullptr);
    ~RepairsTab() override;

    RepairRows &rows() { return m_rows; }
    ui::forms::DatasetGrid *grdOpravy() const { return m_grid; }

    // Also called by the screens that start a repair on the register.
    void TabSheet22Show();
    void grdOpravyEditButtonClick(const QString &field);
    void btnOpravaPlanClick();
    void btnOpravaZapisClick();
    void SMDBGrid15EditButtonClick(const QString &field);
    // "Údržby": the performed maintenance of the assigned kind on this machine.
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildRepairsPage(QWidget *page);
    void buildAssignedPage(QWidget *page);
    void showDescription();
    void updateButtons();
    void pickKind();
    void pickReport();
    void run(const std::function<void()> &operation);

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    core::data::Dataset &m_kindDetail;
    RepairRows m_rows;
    ReportPicker m_pickReport;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::DatasetGrid *m_assigned = nullptr;
    QPlainTextEdit *m_description = nullptr;
    QPushButton *m_plan = nullptr;     // btnOpravaPlan
    QPushButton *m_write = nullptr;    // btnOpravaZapis
    QToolButton *m_personal = nullptr; // "Přidat Osobní opravu"
    QAction *m_planOnly = nullptr;     // "pouze do plánu"
};

} // namespace machines::nonstepped
