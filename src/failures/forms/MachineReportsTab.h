#pragma once

#include "failures/list/ReportRowColours.h"

#include <QPointer>
#include <QTabWidget>

#include <functional>
#include <memory>

class QMenu;
class QPushButton;
class QToolButton;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace core::services {
class DesktopOpener;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
class FieldEditor;
class FilterButtons;
class FindTextDialog;
} // namespace ui::forms

namespace machines {

namespace card {
class ReportTextSearch;
}
namespace history {
class ListCondition;
}

// "Hlášení" of the machine register: the failure reports of the machine
// (TDMdiag.fftHlaseni) coloured by their state and types, the workflow
// buttons by the report and the machine, the filter lamp with the stored and
// quick filters, the search in the reports' texts, the report opened in the
// failure register and the analysis types of its "Detail". The workflow
// steps are the failure register's: each opens through the registry and is
// off until its screen is registered. Sub-tabs: "Seznam", "Detail".
class MachineReportsTab : public QTabWidget
{
    Q_OBJECT

public:
    // The failure register's commands the steps open: a new report for the
    // machine (its number), the take-over of a report (its number) and the
    // resolve panel ({"report": number}).
    static inline const QString newReportScreen = QStringLiteral("TfrmHlaseniNove");
    static inline const QString takeOverScreen = QStringLiteral("TfrmHlaseniPrevzit");
    static inline const QString resolveScreen = QStringLiteral("TfrmHlaseniVyridit");

    MachineReportsTab(core::AppContext &context, shell::Shell &shell, QWidget *parent = nullptr);
    ~MachineReportsTab() override;

    ui::forms::DatasetGrid *SMDBGrid9() const { return m_grid; }
    ui::forms::FilterButtons *filterButtons() const { return m_filter; }
    failures::ReportRowLook rowLook(int row) const;

    // The buttons by the selected report and the machine.
    void DBEdit58Change();
    void btnNoveHlaseniClick();
    void btnPrevzitClick();
    void btnVyriditClick();
    // The double click: the report in the failure register.
    void SMDBGrid9DblClick();
    // The quick filters: "pouze Nevyřízené", "pouze Vyřízené nepřevzaté",
    // "bez Převzatých".
    void quickFilter(const QString &text);
    // "Najít text v popisu hlášení".
    void LMDButton53Click();
    void findInTexts(const QString &text, bool matchCase);
    // "Navigace": from the report to what was made from it, and an order
    // issued for it; "Oprava": a repair written for it by the repairs tab.
    enum class Jump { Plan, Maintenance, Orders, Jobs };
    void navigate(Jump jump);
    void VystavenObjednvkydleHlen1Click();
    void writeRepair(bool personal);
    // "Export - Excel": the listed reports into an XLSX file the user names,
    // then opened when he wants. The chooser and the opener are the
    // desktop's unless replaced.
    // "Seznam hlášení" and "Aktuální hlášení": the failure register's prints.
    void Skladovkarta1Click();
    void selnkmaterilu1Click();
    void ExportExcel1Click();
    void setExportFileChooser(std::function<QString()> choose) { m_chooseFile = std::move(choose); }
    void setOpener(core::services::DesktopOpener &opener) { m_opener = &opener; }
    // The analysis-type pickers of "Detail" (levels 1 to 4).
    void analysisTypeClick(int level);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildList();
    QWidget *buildDetail();
    bool hasRight(const QString &right) const;
    // The register's report (DMdiag.fftHlaseniAll) on the list's; false when
    // the user may not see it.
    bool onRegistersReport();
    QWidget *buildActions(QWidget *owner);
    void prepareActions();
    bool registered(const QString &screen) const;
    bool openStep(const QString &screen, const QString &argument, const QString &right,
                  const char *refusal);
    core::data::TableDataset &reports() const;

    core::AppContext &m_context;
    shell::Shell &m_shell;
    // The main window may go first at the program's end.
    QPointer<shell::Shell> m_shellAlive;
    failures::ReportListColours m_colours;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::FilterButtons *m_filter = nullptr;
    ui::forms::FieldEditor *m_text = nullptr; // the report's Popis on "Detail"
    ui::forms::FindTextDialog *m_findDialog = nullptr;
    std::unique_ptr<card::ReportTextSearch> m_search;
    std::unique_ptr<history::ListCondition> m_condition;
    QPushButton *m_new = nullptr;      // btnNoveHlaseni
    QPushButton *m_takeOver = nullptr; // btnPrevzit
    QPushButton *m_resolve = nullptr;  // btnVyridit
    QList<QPushButton *> m_analysis;   // RxDBComboEdit32 .. 29
    QToolButton *m_repair = nullptr;   // LMDButton55 "Oprava"
    QMenu *m_navigation = nullptr;     // PopupMenuNav
    std::function<QString()> m_chooseFile;
    std::unique_ptr<core::services::DesktopOpener> m_desktop;
    core::services::DesktopOpener *m_opener = nullptr;
};

} // namespace machines
