#pragma once

#include "statistics/mtbf/MtbfByMachine.h"

#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QDateEdit;
class QGridLayout;
class QGroupBox;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
class MemDataset;
} // namespace core::data
namespace shell {
class Shell;
}

namespace statistics {

class MtbfChartView;

// What the two tabs of "MTBF" share: the program, the questions and the
// export, the machines a tab's table shows, the charts' fonts and buttons.
class MtbfTabTools
{
    Q_DECLARE_TR_FUNCTIONS(statistics::TfrmMTBF)

public:
    MtbfTabTools(core::AppContext &context, shell::Shell &shell, QWidget &screen);

    core::AppContext &context() const { return m_context; }
    shell::Shell &shell() const { return m_shell; }

    // "Opravdu přepočítat dobu poruch za období …?"
    bool confirmPeriod(QDate from, QDate to);
    // A value typed into an input box; cancelled: the pre-filled one.
    QString askValue(const QString &label, const QString &initial);
    // The export wizard over a tab's rows, titled as the grid's columns.
    void exportRows(core::data::MemDataset &rows, const QTableWidget &grid);
    // The machines a tab's table shows.
    std::vector<mtbf::MachineRef> machines(core::data::Dataset &list) const;
    // The machine numbers of a filtered table; none while it is not filtered.
    static std::optional<QSet<QString>> numbersOf(core::data::Dataset &list);
    // The table's filter as a chart names it (cut to three lines or whole).
    static QString filterLines(core::data::Dataset &list, bool cut);
    // "Title Font" or "Label Font" of a tab's charts (the first one shown),
    // kept for the next opening.
    void pickFont(bool title, const std::vector<MtbfChartView *> &charts);
    // "graf" and "uložit" of a tab: its visible chart printed or saved.
    static QWidget *chartButtons(QWidget *page, const QString &printName, const QString &saveName,
                                 std::function<MtbfChartView *()> chart);
    // The group "Přepočet" with its "od" and "do" (months back from today
    // and today) in the first two rows of its grid.
    static std::pair<QGroupBox *, QGridLayout *> rangeBox(QWidget *page, QDateEdit *&from,
                                                          QDateEdit *&to, int monthsBack);

    // The font dialog; replaced where no one can answer it.
    std::function<std::optional<QFont>(const QFont &)> chooseFont;

private:
    core::AppContext &m_context;
    shell::Shell &m_shell;
    QWidget &m_screen;
};

// A figure as the grids show it; none: empty.
QString figureText(const std::optional<double> &value, int decimals);
// A read-only cell of a grid, right-aligned unless told.
QTableWidgetItem *figureCell(const QString &text, bool right = true);

// A run of the screen: the wait cursor and the progress panel while it lasts,
// the panel moved after each machine; Esc held down stops it.
class MtbfRun
{
public:
    explicit MtbfRun(shell::Shell &shell);
    ~MtbfRun();
    MtbfRun(const MtbfRun &) = delete;
    MtbfRun &operator=(const MtbfRun &) = delete;

    mtbf::MtbfByMachine::Progress progress();

private:
    struct Guards;
    std::unique_ptr<Guards> m_guards;
};

} // namespace statistics
