#pragma once

#include "people/workrows/WorkRowsRegister.h"
#include "ui/forms/RegisterWindow.h"

class QAction;
class QMenu;
class QPushButton;

namespace shell {
class Shell;
}

namespace core::data {
class TableDataset;
}

namespace people {

class WorkerPeriodBar;

// "Evidence provedených údržeb - PRACOVNÍCI": the worker rows of performed
// maintenance with their machine, record, worker, profession, work type and
// cost centre looked up, listed, filtered, sorted by a title click, printed
// and exported, with footer totals while the list stays short.
class TfrmEvidUdrPrac : public ui::forms::RegisterWindow, public workrows::WorkRowsRegister
{
    Q_OBJECT

public:
    // Lists of this many rows or more get no footer: a total reads them all.
    static constexpr int footerLimit = 1000;
    // The same in the installation with the worker picker.
    static constexpr int pickerFooterLimit = 5000;
    TfrmEvidUdrPrac(shell::Shell &shell, core::AppContext &context, QWidget *owner = nullptr);

    core::data::TableDataset &rows() const override { return m_rows; }
    shell::Shell &shell() const override { return m_shell; }
    QWidget &window() override { return *this; }
    const workrows::WorkerPeriod &workerPeriod() const override;
    bool hasWorkerPicker() const override;
    WorkerPeriodBar *periodBar() const { return m_periodBar; }

    // The footer totals recomputed, or the footer hidden for a long list.
    void PrepocetFooter();
    // The list printed, narrowed to the period the print dialog asks for.
    void print();
    // The list print's report under its key, for the print and the designer.
    void ensureListReport();
    // "Zpětné naplnění uložených údajů" (administrator, after the service
    // question): the stored copies of every row taken again from their sources.
    void backFillStoredValues();
    // "Refresh AktTeam dle číselníku pracovníků" (administrator): the rows of
    // the filtered list without a team take their worker's current team.
    void refreshTeams();

    // The frame's opening (the user's input filter of the list), then the totals.
    void opened(const core::ScreenCall &call) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TfrmEvidUdrPrac(shell::Shell &shell, core::AppContext &context, QWidget *owner,
                    std::unique_ptr<core::data::TableDataset> rows);

    // A user whose role hides costs sees neither the cost columns nor the
    // prints, whatever layout he keeps.
    void hideCosts();
    void hideCostColumns();
    // The items of the menu an area contributes under name, added to menu.
    void addContributed(QMenu &menu, const QString &name);

    shell::Shell &m_shell;
    core::data::TableDataset &m_rows;
    QPushButton *m_calculateTotalsButton = nullptr;
    QAction *m_calculateTotalsItem = nullptr;
    WorkerPeriodBar *m_periodBar = nullptr;
    bool m_costsHidden = false;
};

} // namespace people
