#pragma once

#include <QDialog>

#include <memory>

class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace people {

// "Kalendář pracovních dnů": the days worked and the days off (KalPrac),
// filled over a range with weekends off and checked against the available
// time machines and workers still have on days off; the tab "Chyby" shows
// that time of a flagged day to be corrected or deleted.
class TfrmKalPrac : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmKalPrac(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmKalPrac() override;

    ui::forms::DatasetGrid *calendarGrid() const { return m_grid; }
    ui::forms::DatasetGrid *machineGrid() const { return m_machineGrid; }
    ui::forms::DatasetGrid *workerGrid() const { return m_workerGrid; }
    QTabWidget *tabs() const { return m_tabs; }
    QPushButton *showErrorsButton() const { return m_showErrors; }

    void fill();
    void removeAll();
    void check();
    // "Ukázat chyby v disp.času akt.dne".
    void showErrors();

    void done(int result) override;

private:
    QWidget *buildCalendarTab();
    QWidget *buildErrorsTab();
    void showCount();
    // The errors tab leaves: hidden, its lists closed.
    void leaveErrors();

    core::AppContext &m_context;
    core::data::TableDataset &m_calendar;
    std::unique_ptr<core::data::TableDataset> m_machineTime;
    std::unique_ptr<core::data::TableDataset> m_workerTime;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_errorsPage = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::DatasetGrid *m_machineGrid = nullptr;
    ui::forms::DatasetGrid *m_workerGrid = nullptr;
    QLabel *m_count = nullptr;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QPushButton *m_showErrors = nullptr;
};

} // namespace people
