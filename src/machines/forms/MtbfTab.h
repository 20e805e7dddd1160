#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QTimeEdit;

namespace core {
class AppContext;
}
namespace core::data {
class TableDataset;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
class RegisterWindow;
} // namespace ui::forms

namespace machines {

class DowntimeGridTools;
class FailureRecountBox;
class SubtreeView;

// The machine register's "MTBF" tab: the machine's available time per day and
// its downtime rows (in the subtree view those of every machine of the
// subtree), the fill and delete tools of the available time, the downtime
// rows from recorded maintenance, the pickers of the downtime grid and the
// failure recomputation. Both tables stand on their last rows each time the
// tab shows; a row that cannot be stored keeps the register on the tab.
class MtbfTab : public QWidget
{
    Q_OBJECT

public:
    MtbfTab(core::AppContext &context, shell::Shell &shell, ui::forms::RegisterWindow &window,
            const SubtreeView &subtree, QWidget *page);
    ~MtbfTab() override;

    ui::forms::DatasetGrid *SMDBGrid6() const { return m_days; }
    ui::forms::DatasetGrid *SMDBGrid11() const { return m_stops; }
    FailureRecountBox *recount() const { return m_recount; }
    DowntimeGridTools *downtime() const { return m_tools; }

    // "Naplnit", "Naplnit podle", "Odstranit od-do", "Odstranit vše".
    void LMDButton35Click();
    void LMDButton37Click();
    void LMDButton40Click();
    void LMDButton41Click();

    // The machines the actions work on, and the node named before each
    // question in the subtree view.
    QStringList machines() const;
    // The same unless the tables are read-only (a read-only user): none.
    QStringList writableMachines() const;
    // Where filled days go: in the subtree view the node's own machine.
    QStringList fillTargets() const;
    QString questionPrefix() const;
    // Posts a pending row of either table; false (after saying why) when it
    // cannot be stored.
    bool settle();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildTools();
    void reread();
    void runWithWait(const std::function<void()> &action, const QString &done);

    core::AppContext &m_context;
    const SubtreeView &m_subtree;
    core::data::TableDataset &m_available;
    core::data::TableDataset &m_downtime;
    ui::forms::DatasetGrid *m_days = nullptr;
    ui::forms::DatasetGrid *m_stops = nullptr;
    FailureRecountBox *m_recount = nullptr;
    DowntimeGridTools *m_tools = nullptr;
    QDateEdit *m_fillFrom = nullptr;
    QDateEdit *m_fillTo = nullptr;
    QTimeEdit *m_fillTime = nullptr;
    QComboBox *m_week = nullptr;
    QComboBox *m_year = nullptr;
    QDateEdit *m_weekFrom = nullptr;
    QDateEdit *m_weekTo = nullptr;
    QDateEdit *m_deleteFrom = nullptr;
    QDateEdit *m_deleteTo = nullptr;
};

} // namespace machines
