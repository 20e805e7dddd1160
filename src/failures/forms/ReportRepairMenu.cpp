/*
 * Fills the register's repair menu and carries out its entries, which write, open or start a
 * repair for the current report. The user's setting decides which of two sets of entries shows,
 * and missing screens disable theirs; this is worked out again at each opening. The rules for
 * writing are asked of RepairFromReport, and the screens are opened by name through the shell's
 * registry. Database work runs inside runShowingErrors, so results are set to a harmless default
 * beforehand and tested afterwards. Editing an existing repair also sets a marker that a small
 * watcher object clears when the maintenance window is hidden.
 */
#include "failures/forms/ReportRepairMenu.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/data/DataModules.h"
#include "core/schema/upgrade/ParamRow.h"
#include "failures/actions/RepairEditMarker.h"
#include "failures/actions/RepairFromReport.h"
#include "failures/forms/ReportNavigationMenu.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/takeover/JournalBlock.h"
#include "shell/Shell.h"

#include <QEvent>
#include <QMenu>
#include <QSqlQuery>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// The machine register's repair row for a report (argument: the path and the
// report, "pick:<n>" or "personal:<n>"); true when the repair was saved.
const QString repairScreen = u"TfrmStrojeOpravaZHlaseni"_s;
const QString shortRepairScreen = u"TfrmZkrOprava"_s;
// The work permits with a new work order for the report (its number).
const QString workOrderScreen = u"TfrmPovolenkyNovyPrikaz"_s;
const QString maintenanceScreen = u"TfrmUdrzby"_s;
// The machine register writes the report's planned prevention
// ("<report>\t<kind>").
const QString preventionScreen = u"TfrmStrojePrevenceZHlaseni"_s;

// The edit marker of "Upravit opravu" goes when the maintenance register
// closes (not when it is minimised). Found by its name: the class has no
// meta-object of its own, so findChild by type would match any child.
const QString markerReleaseName = u"editMarkerRelease"_s;

class MarkerRelease : public QObject
{
public:
    // The watcher is a child of the window it watches, so it goes with the window if no hide
    // arrives first. The fixed object name is how a later click notices that one is already in
    // place.
    MarkerRelease(core::AppContext &context, QWidget &maintenance)
        : QObject(&maintenance)
        , m_context(context)
    {
        setObjectName(markerReleaseName);
        maintenance.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt calls a hide spontaneous when it comes from the window system. On one made by the
        // program the filter is taken off first, so the marker is cleared once, and the deletion
        // is deferred because this object is still handling the event.
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            watched->removeEventFilter(this);
            actions::RepairEditMarker::clear(m_context);
            deleteLater();
        }
        // The hide is only observed; returning false lets the window handle it as usual.
        return false;
    }

private:
    core::AppContext &m_context;
};

} // namespace

ReportRepairMenu::ReportRepairMenu(TfrmHlaseni &form)
    : QObject(&form)
    , m_form(form)
{
    QMenu *menu = form.PopupMenuStroj();
    // The object names given here are the ones menuShown searches for and dereferences without a
    // test, so a renamed entry has to be renamed there too.
    const auto item = [&](const QString &name, const QString &caption,
                          void (ReportRepairMenu::*run)()) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, run);
    };
    item(u"MenuItem2"_s, tr("Zápis opravy z hlášení (výběr opravy)"),
         &ReportRepairMenu::MenuItem2Click);
    item(u"Zpisjmennopravyzhlen1"_s, tr("Zápis opravy z hlášení (osobní oprava)"),
         &ReportRepairMenu::Zpisjmennopravyzhlen1Click);
    menu->addSeparator();
    item(u"Zkrcenzpisopravy1"_s, tr("Zkrácený zápis opravy"),
         &ReportRepairMenu::Zkrcenzpisopravy1Click);
    item(u"ZalozitOpravu"_s, tr("Založit opravu"), &ReportRepairMenu::ZalozitOpravuClick);
    item(u"UpravitOpravu"_s, tr("Upravit opravu"), &ReportRepairMenu::UpravitOpravuClick);
    connect(menu, &QMenu::aboutToShow, this, &ReportRepairMenu::menuShown);
    connect(form.LMDButton3(), &QToolButton::clicked, this, &ReportRepairMenu::LMDButton3Click);
    // Sets the entries' state once now, so that it is right before the menu has ever been opened.
    menuShown();
}

void ReportRepairMenu::menuShown()
{
    const core::ScreenRegistry &screens = m_form.shell().screens;
    QMenu *menu = m_form.PopupMenuStroj();
    for (const QString &name : {u"MenuItem2"_s, u"Zpisjmennopravyzhlen1"_s})
        menu->findChild<QAction *>(name)->setEnabled(screens.contains(repairScreen));
    menu->findChild<QAction *>(u"Zkrcenzpisopravy1"_s)
        ->setEnabled(screens.contains(shortRepairScreen));
    // The user's own menu: a work order while the report has no record, the
    // record once it has one.
    core::AppContext &context = m_form.appContext();
    const auto &dm = context.modules->get<core::modules::TDM>();
    // These values stand if a query fails: the standard entries are shown then, or, when only the
    // count fails, the user's own menu as for a report without a record.
    bool own = false;
    int records = 0;
    core::data::runShowingErrors(&context.prompt, [&] {
        own = context.connection
                  .scalar(u"SELECT HlasPopupMenu FROM UisParam WHERE KodUIS = ?"_s,
                          {dm.loggedUserCode()})
                  .toBool();
        const core::data::TableDataset &report = takeover::currentReport(context);
        // The records are counted only for users with their own menu, since the standard entries
        // do not depend on the number.
        if (own && !report.isEmpty())
            records = context.connection
                          .scalar(u"SELECT COUNT(*) FROM Udrzby WHERE PorHlas = ?"_s,
                                  {report[u"PorHlas"_s].asInt()})
                          .toInt();
    });
    for (QAction *action : menu->actions()) {
        const QString name = action->objectName();
        const bool ownItem = name == u"ZalozitOpravu"_s || name == u"UpravitOpravu"_s;
        // An entry shows when its kind matches the setting. With own false MenuItem2 is visible
        // and UpravitOpravu is not; with own true it is the other way round. The separator has no
        // name and so goes with the standard entries.
        action->setVisible(own == ownItem);
    }
    // The two entries exclude each other: 0 records can enable ZalozitOpravu, 2 records can enable
    // UpravitOpravu.
    menu->findChild<QAction *>(u"ZalozitOpravu"_s)
        ->setEnabled(records == 0 && screens.contains(workOrderScreen));
    menu->findChild<QAction *>(u"UpravitOpravu"_s)
        ->setEnabled(records > 0 && screens.contains(maintenanceScreen));
}

void ReportRepairMenu::ZalozitOpravuClick()
{
    core::AppContext &context = m_form.appContext();
    const core::data::TableDataset &report = takeover::currentReport(context);
    if (report.isEmpty() || !m_form.shell().screens.contains(workOrderScreen))
        return;
    // Taken as text before the register closes, so that opening the next screen does not depend on
    // the dataset's position any more.
    const QString number = report[u"PorHlas"_s].asString();
    core::data::runShowingErrors(&context.prompt, [&] {
        // No callbacks are given because only the check is used here, not run.
        if (!actions::RepairFromReport(context, m_form.rightChecks(), {}).inOperation())
            return;
        m_form.close();
        m_form.shell().screens.open(workOrderScreen, number);
    });
}

void ReportRepairMenu::UpravitOpravuClick()
{
    core::AppContext &context = m_form.appContext();
    const core::data::TableDataset &report = takeover::currentReport(context);
    if (report.isEmpty())
        return;
    // Stays empty when the check refuses, the query fails or the report has no record, so one test
    // after the block covers all three.
    QVariantList record;
    core::data::runShowingErrors(&context.prompt, [&] {
        if (!actions::RepairFromReport(context, m_form.rightChecks(), {}).inOperation())
            return;
        // The earliest record is taken, and ProfPC settles equal dates: of two records on the same
        // day with 12 and 9, the one with 9 opens.
        QSqlQuery first = context.connection.exec(
            u"SELECT EvidCisloStroje, DruhUdrzby, ProfPC FROM Udrzby WHERE PorHlas = ? "
            "ORDER BY Datum, ProfPC"_s,
            {report[u"PorHlas"_s].asInt()});
        if (first.next())
            record = {first.value(0), first.value(1), first.value(2)};
    });
    if (record.isEmpty())
        return;
    openRecord(record);
    QWidget *main = m_form.parentWidget();
    // The window is looked up by object name below the register's parent. The marker is set only
    // if it is really visible, as otherwise no hide would follow to clear it.
    QWidget *maintenance = main ? main->findChild<QWidget *>(maintenanceScreen) : nullptr;
    if (!maintenance || !maintenance->isVisible())
        return;
    actions::RepairEditMarker::mark(context, report[u"PorHlas"_s].asInt());
    // Repeated use while the window stays open marks the report again but keeps the one watcher.
    if (!maintenance->findChild<QObject *>(markerReleaseName, Qt::FindDirectChildrenOnly))
        new MarkerRelease(context, *maintenance);
}

void ReportRepairMenu::LMDButton3Click()
{
    const core::schema::ParamRow param(m_form.appContext().connection);
    // The parameters are read at each click, and the personal repair wins when both are set. With
    // neither set the click does nothing and the work is left to the menu.
    if (param.value(u"HlasJenOsOprava"_s).toBool())
        Zpisjmennopravyzhlen1Click();
    else if (param.value(u"HlasJenZkrOprava"_s).toBool())
        Zkrcenzpisopravy1Click();
}

void ReportRepairMenu::MenuItem2Click()
{
    repair(false);
}

void ReportRepairMenu::Zpisjmennopravyzhlen1Click()
{
    repair(true);
}

void ReportRepairMenu::openRecord(const QVariantList &record)
{
    m_form.navigation().openRecord(record);
}

void ReportRepairMenu::repair(bool personal)
{
    core::AppContext &context = m_form.appContext();
    if (!m_form.shell().screens.contains(repairScreen))
        return;
    using actions::RepairFromReport;
    // The callbacks leave the screens to this class: the first opens an existing record, the
    // second opens the repair row and returns the screen's answer, the third starts a planned
    // prevention. For report 57 and kind A the last one passes 57, a tab and A.
    RepairFromReport command(
        context, m_form.rightChecks(),
        {[this](const QVariantList &record) { openRecord(record); },
         [this](RepairFromReport::Path path, const actions::RepairHandOver &handOver) {
             return m_form.shell().screens.open(repairScreen,
                                                RepairFromReport::repairArgument(path, handOver));
         },
         [this](const QString &kind) {
             const core::data::TableDataset &report = takeover::currentReport(m_form.appContext());
             m_form.shell().screens.open(preventionScreen,
                                         report[u"PorHlas"_s].asString() + u'\t' + kind);
         }});
    // Remains false if the command throws, so the register is not closed after a failed repair.
    bool done = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        done =
            command.run(personal ? RepairFromReport::Path::Personal : RepairFromReport::Path::Pick);
    });
    // Called whatever the outcome, also after a refusal or an error, and before the register may
    // close.
    m_form.DBEdit14Change();
    // Planned from the plan view: the personal repair goes back to the plan.
    if (done && personal && m_form.shell().state.DatumPlanOpravy)
        m_form.close();
}

void ReportRepairMenu::Zkrcenzpisopravy1Click()
{
    core::AppContext &context = m_form.appContext();
    if (!m_form.shell().screens.contains(shortRepairScreen))
        return;
    const core::data::TableDataset &report = takeover::currentReport(context);
    if (report.isEmpty())
        return;
    core::data::runShowingErrors(&context.prompt, [&] {
        // The checks run in order: the operation check first, then the parameter that rules out
        // the short entry, and the right to write last. The right is therefore not asked for when
        // the entry is impossible anyway.
        actions::RepairFromReport command(context, m_form.rightChecks(), {});
        if (!command.inOperation())
            return;
        // Breakdown analyses need the full repair entry.
        if (core::schema::ParamRow(context.connection).value(u"EWO"_s).toBool()) {
            context.prompt.message(tr("Nelze!", "IDS_440"));
            return;
        }
        if (command.mayWrite())
            m_form.shell().screens.open(shortRepairScreen, report[u"PorHlas"_s].asString());
    });
}

} // namespace failures
