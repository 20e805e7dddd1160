#pragma once

#include <optional>

#include "core/modules/tdmdiag/FailureReportRightChecks.h"
#include "core/modules/tdmdiag/MachineStopFlags.h"
#include "failures/list/ReportRowColours.h"
#include "failures/list/ReportStateFilter.h"
#include "failures/entry/ResolveChanges.h"
#include "failures/register/RepairDropDown.h"
#include "ui/kit/DescriptionFind.h"
#include "failures/register/ReportDetailData.h"
#include "ui/forms/RegisterWindow.h"

#include <QList>
#include <QPointer>

#include <memory>

class QAction;
class QGroupBox;
class QPushButton;
class QLabel;
class QMenu;
class QToolButton;

namespace core::data {
class TableDataset;
}

namespace shell {
class Shell;
}
namespace ui::forms {
class ScreenDesigner;
}

namespace failures {

class ReportDocumentsPanel;
class ReportFilterMenu;
class ReportMaintenanceTab;
class ReportMaterialPage;
class ReportPanelPlus;
class TfrmHlaseniPanel2;
class ReportRepairEntryButton;
class ReportRepairButton;
class ReportEwoPage;
class ReportEntry;
class ReportNavigationMenu;
class ResolvePanel;
class TakeOverPanel;
struct ResolveCall;

// The failure-report register: every report the user may see
// (DMdiag.fftHlaseniAll) on "Seznam" with its state filters, stored filters,
// comfort filter, colours and finds, and the current report's tabs. Made once
// by the start-up and kept while the program runs; shown non-modally from the
// menu and modally as a report picker by other screens. The workflows (new
// report, resolving, take-over) plug into its entry tabs.
class TfrmHlaseni : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmHlaseni(core::AppContext &context, shell::Shell &shell, QWidget *owner = nullptr);
    ~TfrmHlaseni() override;

    // Shows the register modally as a picker; true on OK, the list's
    // dataset then standing on the chosen report (PorHlas).
    // Another screen's check: the machine's approved unresolved reports
    // shown modally without OK, after the information how many; false
    // when the machine has none.
    bool showApprovedOf(const QString &machine);
    bool pick();
    // The same with check boxes on the list: the ticked reports' numbers, or
    // the chosen one when none was ticked; nothing without OK.
    std::optional<QList<qint64>> pickSeveral();
    bool isPicking() const { return m_picking; }

    // The list's filtering on again after an entry (save or cancel).
    void ZapniFiltrSeznamu();
    // Before an entry edits: with a user filter in force, filtering goes off
    // so the report cannot drop out of the list, the list staying on it. Not
    // while the report is edited: reading the list again ends the edit.
    void VypniFiltrSeznamu();
    // The current report changed (also the report timer's refresh).
    void DBEdit14Change();
    // The report timer between user actions: the list read again.
    void refreshFromTimer();
    // The report timer's picture of the list for a display workstation.
    void GridHlaseniNahled();

    // Filters of the list, each joined with the user's rights.
    void applyStateFilter(ReportStateFilter::State state);
    void btnFiltrClick();
    void ManazPrehledFiltr(const QString &vFiltrHlas);
    // A stored filter on the list, the last report current.
    void applyStored(const ui::filters::FilterResult &result);
    // "Kopie akt.hlášení": the report copied onto machines ticked in the picker.
    void Kopieakthlen1Click();
    void PouzijUisFiltr(const QString &caption);
    void KomfortFiltrClick();
    // The start-up with UisParam.Hlaseni: the user's input filter, or the
    // reports not taken over.
    void startFilter();
    // The user's stored input filter of the reports, its "today" variant
    // through the filter dialog, the lamp lit and the last report current;
    // false, with the list as it was, when he has none or chose none.
    bool applyInputFilter();
    // The filter menu as it opens: state items, the user's stored filters.
    void PopupMenuFiltrPopup();
    QMenu *PopupMenuFiltr() const;

    // Sort by a click on a column title (the field's column).
    void SMDBGrid8TitleClick(const QString &field);
    // Double-click on the title strip: the filter text shown and copied.
    void LMDDockLabel2DblClick();
    // Double-click on the count: the list read again, the time it took told.
    void lVetDblClick();
    // The two finds.
    void findInList();
    void findInDescriptions(const QString &text, bool matchCase);

    // Guards of an unfinished entry: false refuses.
    bool FormCloseQuery();
    bool FormDeactivate();
    void FormActivate();

    // The rights checks and the machine flags, as other screens call them.
    bool KontrolaPravaHlaseni(int vPorHlas) { return m_rights.KontrolaPravaHlaseni(vPorHlas); }
    bool KontrolaPravaHlaseni2(int vPorHlas) { return m_rights.KontrolaPravaHlaseni2(vPorHlas); }
    bool KontrolaPravaHlaseni4(const QString &vTypHlas)
    {
        return m_rights.KontrolaPravaHlaseni4(vTypHlas);
    }
    bool KontrolaPravaHlaseni5(const QString &vTypRes)
    {
        return m_rights.KontrolaPravaHlaseni5(vTypRes);
    }
    bool KontrolaPravaHlaseni6(const QString &vStroj)
    {
        return m_rights.KontrolaPravaHlaseni6(vStroj);
    }
    core::modules::tdmdiag::FailureReportRightChecks &rightChecks() { return m_rights; }
    // For the current report's machine.
    void RefreshStavuStroje(bool stop, bool vystraha, bool zmenaTypHlas_Stop,
                            bool zmenaTypHlas_Vystraha);

    ReportDetailData &details() { return *m_details; }
    // The entry of a new report on "Zápis" ("Nové", its pickers, the save).
    ReportEntry &entry() { return *m_entry; }
    // The tab "Dokumenty".
    // Tabs built when first shown, built now when not yet.
    ReportDocumentsPanel &documents();
    ReportEwoPage &ewo();
    ReportMaterialPage &materialPage();
    // "Navigace" and the double click on "Prov.údržby".
    ReportNavigationMenu &navigation() { return *m_navigation; }
    // "Panel+" and the summary lists the cost print reads.
    ReportPanelPlus &panelPlus() { return *m_panelPlus; }
    // "Zápis opravy": the work panel on the current report, with the right
    // HlasZapOpr; none while closed.
    TfrmHlaseniPanel2 *repairPanel() const;
    void btnNoveHlaseniClick();
    // The resolve panel on "Vyřízení" ("Vyřídit", its save, the bulk resolve).
    ResolvePanel &resolvePanel() { return *m_resolve; }
    // Also for the screens outside the register that resolve its current report.
    void btnVyriditClick(const ResolveCall &call);
    // The take-over panel on "Převzetí" ("Převzít", its save, the bulk take-over).
    TakeOverPanel &takeOverPanel() { return *m_takeOver; }
    // Another screen's "Převzít": the list on the report (PorHlas), its
    // take-over started; false when it did not start.
    bool takeOverReport(int porHlas);
    // A workflow's tab alone, without the list's buttons and bar.
    void entryView(const QString &tabName);
    // Back from an entry tab: the list's tabs and buttons.
    void listView();
    // An entry tab's "Zrušit zápis": the question asked unless the main
    // window ends the entry; on Yes the report's edit is cancelled. False
    // when declined.
    bool cancelEntry(const QString &question, bool fromMainWindow);
    // After an entry tab's save: the list filtered again and standing on the
    // report, the filter giving way when it hides it.
    void showSaved(int porHlas);
    // After a take-over or resolve was committed: the analysis sheet that
    // raised the report shows its new state, where the installation follows
    // it (the analysis register answers by name).
    void followAnalysisSheet(int porHlas);
    // Whether the list's filter switch is on.
    bool listFiltered() const;
    // Rows ticked by check boxes for the bulk actions.
    void setTicking(bool on) { multiSelect(on); }
    // The resolve panel's change record (ZmenyVyrizeni).
    entry::ResolveChanges &changes() { return m_changes; }
    core::AppContext &appContext() const { return context(); }
    shell::Shell &shell() const { return m_shell; }
    ui::forms::DatasetGrid *SMDBGrid8() const { return m_grid; }
    QLabel *lVet() const { return countLabel(); }
    // The cell look of a listed report.
    ReportRowLook rowLook(int row) const;
    // The picture in its indicator: documents, machine out of operation,
    // both, or none (invalid).
    QVariant rowGlyph(int row) const;

    void opened(const core::ScreenCall &call) override;

    // "Form Editor" and the Insert key: the run-time designer over the
    // register, for administrators on "Seznam" where the overrides are on.
    void FormEditor1Click();

    // The repair button "Oprava", its menu of repairs from the report and its
    // right-click menu with the "Auto DropDown" switch.
    QToolButton *LMDButton3() const;
    QMenu *PopupMenuStroj() const;
    QMenu *repairButtonMenu() const;
    RepairDropDown &repairDropDown() { return m_repairDropDown; }

public Q_SLOTS:
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    // A click on the form or a key press arms the repair button's drop-down.
    void mousePressEvent(QMouseEvent *event) override;
    // Files dropped while "Dokumenty" shows are the report's documents.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TfrmHlaseni(core::AppContext &context, shell::Shell &shell,
                std::unique_ptr<ReportDetailData> details, QWidget *owner);
    core::data::TableDataset &reports() const;
    void buildList();
    void buildDetail();
    void buildTabs();
    void applyListFilter(const QString &text);

    void multiSelect(bool on);
    void applyDetailRights();
    void tabShown(int index);
    QString currentTabName();
    void formClose();
    QString detailCaption() const;

    shell::Shell &m_shell;
    QPointer<shell::Shell> m_shellAlive;
    std::unique_ptr<ReportDetailData> m_details;
    core::modules::tdmdiag::FailureReportRightChecks m_rights;
    core::modules::tdmdiag::MachineStopFlags m_stopFlags;
    ReportListColours m_colours;
    ui::kit::DescriptionFind m_descriptionFind{QStringLiteral("Popis")};
    ui::forms::DatasetGrid *m_grid = nullptr;
    ReportMaintenanceTab *m_maintenance = nullptr; // built when its tab first shows
    // Whether the user's role shows the maintenance costs (read at each show).
    bool m_costsShown = true;
    QGroupBox *m_detailBox = nullptr;
    // The buttons the record's state enables, found once by name.
    QPointer<QPushButton> m_resolveButton;
    QPointer<QPushButton> m_takeOverButton;
    ReportFilterMenu *m_filterMenu = nullptr;
    QAction *m_copyReport = nullptr;
    QWidget *m_stateButtons = nullptr;
    ReportRepairButton *m_repairButton = nullptr;
    RepairDropDown m_repairDropDown;
    entry::ResolveChanges m_changes;
    ReportEntry *m_entry = nullptr;
    ReportDocumentsPanel *m_documents = nullptr;
    ReportEwoPage *m_ewo = nullptr;
    ReportMaterialPage *m_material = nullptr;
    QList<QPointer<QWidget>> m_hiddenForEwo;
    ReportNavigationMenu *m_navigation = nullptr;
    ReportPanelPlus *m_panelPlus = nullptr;
    ReportRepairEntryButton *m_repairEntry = nullptr;
    ResolvePanel *m_resolve = nullptr;
    TakeOverPanel *m_takeOver = nullptr;
    // The look of the row asked for last: a paint asks for it once per cell
    // and role. Forgotten at every paint of the list and change of its rows.
    mutable std::optional<std::pair<int, ReportRowLook>> m_lastLook;
    bool m_picking = false;
    bool m_locateOnClose = false;
    bool m_guarding = false;
    ui::forms::ScreenDesigner *m_designer = nullptr;
};

} // namespace failures
