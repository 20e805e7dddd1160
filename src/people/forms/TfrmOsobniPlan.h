#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QDialog>
#include <QSet>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class QueryDataset;
class TableDataset;
} // namespace core::data
namespace ui::forms {
class DatasetGrid;
}

namespace people {

// "Osobní plán": what the maintenance plan holds for one worker (normally
// the logged user), all of it or today's only, and the unfinished
// maintenance records with the logged user's own participation in green.
// A worker is found as the form is made; osobniPlanOsCis() is 0 when there
// is none to show, and the openers then do not show it.
class TfrmOsobniPlan : public QDialog
{
    Q_OBJECT

public:
    TfrmOsobniPlan(core::AppContext &context, core::ScreenRegistry &screens,
                   QWidget *owner = nullptr);
    ~TfrmOsobniPlan() override;

    quint32 osobniPlanOsCis() const { return m_worker; }
    // Rows of the plan and of the unfinished maintenance.
    int planRows() const;
    int unfinishedRows() const;

    // "Aktuální den": today's items only, or all again.
    void todayClicked();
    bool todayOnly() const { return m_todayOnly; }
    // Another worker from the drop-down.
    void chooseWorker(quint32 worker);
    // The plan read again, standing on the row it stood on, with its counts.
    void refreshPlan();
    // The double clicks: the plan item in the overall plan, the record in the
    // register of performed maintenance.
    void openPlanItem();
    void openUnfinished();

    core::data::QueryDataset &plan() const { return *m_plan; }
    core::data::TableDataset &unfinished() const { return *m_unfinished; }
    QPushButton *todayButton() const { return m_today; }
    QComboBox *workerBox() const { return m_workers; }
    QTabWidget *tabs() const { return m_tabs; }
    ui::forms::DatasetGrid *planGrid() const { return m_planGrid; }
    ui::forms::DatasetGrid *unfinishedGrid() const { return m_unfinishedGrid; }
    QLabel *planCount() const { return m_planCount; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The worker list, the plan and the unfinished records with their
    // calculated fields.
    void declareDatasets();
    void buildPlanPage();
    void buildUnfinishedPage();
    // The plan's due and warning rows in the parameters' colours, the
    // user's own unfinished records green.
    void colourRows();
    bool findWorker();
    void openPlan();
    void showCounts();
    void showCaption();
    bool hasRight(const QString &right, const QString &name);

    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    std::unique_ptr<core::data::TableDataset> m_workerList;
    std::unique_ptr<core::data::QueryDataset> m_plan;
    std::unique_ptr<core::data::TableDataset> m_unfinished;
    QSet<QString> m_participation; // keys of records the logged user works on
    quint32 m_worker = 0;
    quint32 m_loggedWorker = 0;
    bool m_todayOnly = false;
    int m_warningDays = 0;
    QTabWidget *m_tabs = nullptr;
    QPushButton *m_today = nullptr;
    QComboBox *m_workers = nullptr;
    QLabel *m_planCount = nullptr;
    QLabel *m_unfinishedCount = nullptr;
    ui::forms::DatasetGrid *m_planGrid = nullptr;
    ui::forms::DatasetGrid *m_unfinishedGrid = nullptr;
    ui::forms::WidgetsFirst m_widgets{*this}; // last: the widgets go before the members above
};

} // namespace people
