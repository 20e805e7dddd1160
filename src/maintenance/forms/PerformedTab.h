#pragma once

#include "maintenance/register/QuickPeriods.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
class FieldEditor;
class FilterButtons;
} // namespace ui::forms
namespace ui::kit {
class RowTotal;
}

namespace machines {

namespace history {
class CostTotals;
class ListCondition;
} // namespace history

// "Provedené údržby" of the machine register: the machine's maintenance
// records (TDM.fftUdrzby) with footer sums, the quick periods, the filter
// lamp with the stored filters, the cost totals shared with the Detail tab,
// the jumps to the maintenance register and the archive, the material copied
// into the machine's parts and the record's note and kind description below.
// A user who may not see costs sees none of them, whatever layout he keeps.
class PerformedTab : public QWidget
{
    Q_OBJECT

public:
    struct Host
    {
        std::function<bool()> subtreeShown;
        // The machines of the subtree shown; empty: the current machine alone.
        std::function<QStringList()> members;
        std::function<void()> showParts; // the register's tab "Díly"
    };

    PerformedTab(core::AppContext &context, shell::Shell &shell, Host host,
                 QWidget *parent = nullptr);
    ~PerformedTab() override;

    ui::forms::DatasetGrid *SMDBGrid2() const { return m_grid; }
    ui::forms::FilterButtons *filterButtons() const { return m_filter; }

    // "Údržby" and the list's double click: the record in the register.
    void SMDBGrid2DblClick();
    // The period menu's items.
    void applyQuick(maintenance::performed::QuickPeriods::Item item);
    // "Celkem náklady :".
    void LEDButton2Click();
    // "Archiv".
    void btnArchivClick();
    // "Přidat mat. do dílů stroje": the current record's or every listed one's.
    void pmPridatMatPopup();
    void aktulnvta1Click();
    void ve1Click();
    // "Najít".
    void LMDButton21Click();
    // The print: the listed records of a period the print dialog asks for.
    void LMDButton19Click();

    bool costsHidden() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildBar(QWidget *bar);
    void buildTotals(QWidget *box);
    QWidget *buildNotes();
    QMenu *buildPeriodMenu(QWidget *owner);
    void hideCosts();
    void totalsOff();
    void scheduleSums();
    void showSums();
    void showCount();
    void followRecord();
    void copyMaterial(const QString &origin, bool listed);
    core::data::TableDataset &records() const;

    core::AppContext &m_context;
    shell::Shell &m_shell;
    QPointer<shell::Shell> m_shellAlive;
    Host m_host;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::FilterButtons *m_filter = nullptr;
    ui::forms::FieldEditor *m_note = nullptr;
    std::unique_ptr<core::data::TableDataset> m_kind; // the record's kind, for its description
    std::unique_ptr<history::CostTotals> m_totals;
    std::unique_ptr<history::ListCondition> m_list;
    QLabel *m_count = nullptr;
    ui::kit::RowTotal *m_total = nullptr;
    QPushButton *m_totalsLamp = nullptr; // LEDButton2
    QWidget *m_totalsBox = nullptr;
    QToolButton *m_material = nullptr;    // "Přidat mat. do dílů stroje"
    QPushButton *m_maintenance = nullptr; // "Údržby"
    QPushButton *m_archive = nullptr;     // btnArchiv
    QPushButton *m_print = nullptr;       // LMDButton19
    bool m_sumsDue = false;
};

} // namespace machines
