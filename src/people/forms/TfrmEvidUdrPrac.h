#pragma once

#include "reporting/forms/FilteredListPrint.h"
#include "ui/forms/RegisterWindow.h"

class QMenu;
class QPushButton;

namespace shell {
class Shell;
}

namespace core::data {
class TableDataset;
}

namespace people {

// "Evidence provedených údržeb - PRACOVNÍCI": the worker rows of performed
// maintenance with their machine, record, worker, profession, work type and
// cost centre looked up, listed, filtered, sorted by a title click, printed
// and exported, with footer totals while the list stays short.
class TfrmEvidUdrPrac : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    // Lists of this many rows or more get no footer: a total reads them all.
    static constexpr int footerLimit = 1000;
    // The name under which an area contributes prints to the list's "Tisky"
    // (core::TabRegistry, card: this register): a menu, made as a child of
    // the print menu, whose items are added below the list's own prints.
    static constexpr QLatin1StringView contributedPrints{"PopupMenuTiskStatistiky"};
    // The same for the grid's context menu.
    static constexpr QLatin1StringView contributedGridItems{"PopupMenuGridStatistiky"};

    TfrmEvidUdrPrac(shell::Shell &shell, core::AppContext &context, QWidget *owner = nullptr);

    core::data::TableDataset &rows() const { return m_rows; }
    shell::Shell &shell() const { return m_shell; }

    // The footer totals recomputed, or the footer hidden for a long list.
    void PrepocetFooter();
    // The list printed, narrowed to the period the print dialog asks for.
    void print();
    // The list print's layout key, columns and sums: the prints of other
    // areas over the same layout print the same way.
    static const QString printKey;
    static std::vector<reporting::ListColumn> printColumns();
    static reporting::ListTotals printTotals();
    // A list of its own over every worker row, with the register's look-ups
    // and calculated fields, for prints that read beyond the register's filter.
    static std::unique_ptr<core::data::TableDataset> workRows(core::AppContext &context);

    // "Refresh AktTeam dle číselníku pracovníků" (administrator): the rows of
    // the filtered list without a team take their worker's current team.
    void refreshTeams();

    // The frame's opening (the user's input filter of the list), then the totals.
    void opened(const core::ScreenCall &call) override;

private:
    TfrmEvidUdrPrac(shell::Shell &shell, core::AppContext &context, QWidget *owner,
                    std::unique_ptr<core::data::TableDataset> rows);

    // A user whose role hides costs sees neither the cost columns nor the prints.
    void hideCosts();
    // The items of the menu an area contributes under name, added to menu.
    void addContributed(QMenu &menu, const QString &name);

    shell::Shell &m_shell;
    core::data::TableDataset &m_rows;
    QPushButton *m_calculateTotalsButton = nullptr;
};

} // namespace people
