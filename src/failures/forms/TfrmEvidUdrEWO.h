#pragma once

#include "failures/ewo/EwoEditRights.h"
#include "ui/forms/RegisterWindow.h"

#include <memory>

class QPushButton;
class QTabWidget;
class QToolButton;

namespace core::data {
class TableDataset;
}
namespace shell {
class Shell;
}

namespace failures {

class EwoMeasuresPage;
class EwoSketchPage;
class EwoTbfTab;

// "Evidence EWO formulářů": every breakdown-analysis sheet in a list, one
// sheet in detail, the bulk repairs of their data, the countermeasures'
// failure reports with their states and the time between failures by
// module. Sheets are born on the maintenance entry; here they are changed
// by whoever may (ewo::EwoEditRights) and deleted.
class TfrmEvidUdrEWO : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    // The installations of the register's variants, each a workstation
    // setting naming installation codes.
    struct Variants
    {
        bool phases = false;         // the phase panel and the computed downtime
        bool strict = false;         // only the right EditEWO lets a user edit
        bool measureReports = false; // countermeasures become failure reports
    };

    // The installation whose reports' take-over and resolve recolour their sheet.
    static inline const QString stateFollowSetting = QStringLiteral("Ewo/StateFollowInstallation");

    TfrmEvidUdrEWO(core::AppContext &context, shell::Shell &shell, QWidget *owner = nullptr);
    ~TfrmEvidUdrEWO() override;

    core::data::TableDataset &sheets() const { return m_sheets; }
    const Variants &variants() const { return m_variants; }
    const ewo::EwoEditRights &rights() const { return m_rights; }
    EwoTbfTab *tbf() const { return m_tbf; }
    // The sheet's pages "Opatření proti opakování se poruchy" and "Náčrtek".
    EwoMeasuresPage *measuresPage() const { return m_measuresPage; }
    EwoSketchPage *sketchPage() const { return m_sketchPage; }

    // The state-follow call of a report's take-over or resolve: the first
    // sheet of the list linking the report is recoloured; false without one.
    bool followReport(int porHlas);
    // Stands the detail on the sheet of the report number; false when the
    // list does not hold it.
    bool openSheet(int porHlas);

    void btnDeleteClick();
    void LMDButton1Click();
    void checkModules();
    void checkDates();
    void checkMinutes();
    // The calendar of StartStroje or StartVyr opened: an empty phase's editor
    // takes the day of the phase before it (Montaz, StartStroje) at 00:00.
    void phaseCalendarOpened(const QString &phase);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The rights are the logged user's of the moment.
    void showEvent(QShowEvent *event) override;
    // Back in the register: the list read again (other workstations write).
    void changeEvent(QEvent *event) override;

private:
    TfrmEvidUdrEWO(core::AppContext &context, shell::Shell &shell,
                   std::unique_ptr<core::data::TableDataset> sheets, QWidget *owner);
    void buildListBar();
    QToolButton *printButton();
    void buildDetail();
    QWidget *detailPage(QTabWidget *pages, const QString &name, const char *caption);
    // A page of the sheet in a scroll area of its own, as a tab of pages.
    void addScrolled(QTabWidget *pages, QWidget *page, const QString &caption);
    void addRows(QWidget *page, const std::vector<std::pair<QString, const char *>> &fields);
    QWidget *causesPage(QTabWidget *pages);
    QWidget *phasePanel(QWidget *parent);
    void sheetMoved();
    void tabShown(int index);
    void applySheetRights();
    void runCheck(const std::function<int()> &check);
    void causeClicked(int cause, bool isCause, bool checked);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    core::data::TableDataset &m_sheets;
    Variants m_variants;
    ewo::EwoEditRights m_rights;
    QWidget *m_detail = nullptr;
    QPushButton *m_delete = nullptr;
    QTabWidget *m_detailPages = nullptr;
    EwoTbfTab *m_tbf = nullptr;
    EwoMeasuresPage *m_measuresPage = nullptr;
    core::data::TableDataset &m_sketchRows;
    EwoSketchPage *m_sketchPage = nullptr;
};

} // namespace failures
