#pragma once

#include "ui/forms/CodeListDialog.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimeEdit;
class QToolButton;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
class FilterButtons;
} // namespace ui::forms

namespace people {

// "Team Disponibilní čas": the teams' available time per day (TeamDispCas),
// edited in the list, filled over a range by hand or from a fill pattern,
// read from a sheet, removed over a range or as listed, and copied down to
// every worker from the rows of his current team.
class TfrmTeamDispCas : public QDialog
{
    Q_OBJECT

public:
    TfrmTeamDispCas(core::AppContext &context, const core::ScreenRegistry &screens,
                    QWidget *owner = nullptr);
    ~TfrmTeamDispCas() override;

    core::data::TableDataset &rows() const { return *m_rows; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    ui::forms::FilterButtons *filterButtons() const { return m_filter; }

    void fill();
    void fillFromPattern();
    void removeRange();
    void removeListed();
    // "Import xls" from the file chosen (a dialog asks when none is given).
    void importSheet(QString path = {});
    void fillWorkers();
    // "Team Disponibilní čas" of "Tisky": the rows shown, of the period the
    // print dialog asks for.
    void print();

    void accept() override;

private:
    QWidget *buildTools();
    void showCount();
    QToolButton *buildPrintButton();
    // Runs a write under the wait cursor, the list read again; true when done.
    bool run(const std::function<void()> &operation);
    // The progress bar shown from 0; what a run reports its rows to.
    std::function<void(int, int)> showProgress();

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    std::unique_ptr<core::data::TableDataset> m_rows;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::FilterButtons *m_filter = nullptr;
    QLabel *m_count = nullptr;
    QDateEdit *m_fillFrom = nullptr;
    QDateEdit *m_fillTo = nullptr;
    QTimeEdit *m_timeFrom = nullptr;
    QTimeEdit *m_timeTo = nullptr;
    QComboBox *m_shift = nullptr;
    QLineEdit *m_team = nullptr;
    QCheckBox *m_withoutWeekends = nullptr;
    QDateEdit *m_workersFrom = nullptr;
    QDateEdit *m_workersTo = nullptr;
    QDateEdit *m_removeFrom = nullptr;
    QDateEdit *m_removeTo = nullptr;
    QProgressBar *m_progress = nullptr;
};

// "Vzory naplnění disponibilního času " (DM2.nxTeamDispCasVzory): the fill
// patterns' code list, also the pattern picker of the team fill.
extern const ui::forms::CodeListDialog::Definition TfrmTeamDispCasVzory;

} // namespace people
