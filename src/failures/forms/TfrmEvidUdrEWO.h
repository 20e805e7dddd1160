#pragma once

#include "failures/ewo/EwoEditRights.h"
#include "maintenance/entry/followups/CountermeasureReports.h"
#include "maintenance/entry/followups/EwoSketch.h"
#include "maintenance/entry/followups/SaneScanner.h"
#include "ui/forms/RegisterWindow.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;
class QToolButton;

namespace core::data {
class TableDataset;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class FieldEditor;
}

namespace failures {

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

    // Recolours the countermeasures' links and sets the sheet's state letter.
    void NastavBarvyHlas();
    // The state-follow call of a report's take-over or resolve: the first
    // sheet of the list linking the report is recoloured; false without one.
    bool followReport(int porHlas);
    // Stands the detail on the sheet of the report number; false when the
    // list does not hold it.
    bool openSheet(int porHlas);

    void btnVytvorHlasClick();
    void btnDeleteClick();
    void LMDButton1Click();
    void checkModules();
    void checkDates();
    void checkMinutes();
    // "Náčrtek": the sheet's sketch shown, added from a file, scanned, deleted.
    void showSketch();
    bool addSketch(const QString &file);
    void scanSketch();
    void removeSketch();
    void setScanner(maintenance::entry::followups::ScannerSource &scanner) { m_scanner = &scanner; }
    QLabel *sketchView() const { return m_sketchView; }

    // A double click on the owner of countermeasure n (1-6): a worker picked
    // from the workers list becomes its owner.
    void pickOwner(int n);
    // The calendar of StartStroje or StartVyr opened: an empty phase's editor
    // takes the day of the phase before it (Montaz, StartStroje) at 00:00.
    void phaseCalendarOpened(const QString &phase);
    // A double click on countermeasure n (1-6): its mark red or back.
    void toggleMark(int n);
    const maintenance::entry::followups::CountermeasureReports::Marks &marks() const
    {
        return m_marks;
    }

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
    void addRows(QWidget *page, const std::vector<std::pair<QString, const char *>> &fields);
    QWidget *causesPage(QTabWidget *pages);
    QWidget *measuresPage(QTabWidget *pages);
    QWidget *phasePanel(QWidget *parent);
    QWidget *sketchPage(QTabWidget *pages);
    maintenance::entry::followups::EwoSketch sketch();
    void sheetMoved();
    void tabShown(int index);
    void applySheetRights();
    void paintMarks();
    void paintLinks();
    void clearLink(int n);
    void showReport(int n);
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
    std::array<ui::forms::FieldEditor *, 6> m_measures{};
    std::array<ui::forms::FieldEditor *, 6> m_links{};
    std::array<ui::forms::FieldEditor *, 6> m_owners{};
    maintenance::entry::followups::CountermeasureReports::Marks m_marks{};
    std::unique_ptr<maintenance::entry::followups::CountermeasureReports> m_reports;
    core::data::TableDataset &m_sketchRows;
    maintenance::entry::followups::SaneScanner m_saneScanner;
    maintenance::entry::followups::ScannerSource *m_scanner = &m_saneScanner;
    QWidget *m_sketchPage = nullptr;
    QLabel *m_sketchView = nullptr;
    QSlider *m_zoom = nullptr;
    QList<QWidget *> m_withSketch;
    QList<QWidget *> m_withoutSketch;
};

} // namespace failures
