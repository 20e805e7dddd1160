#include "failures/forms/ReportRepairMenu.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/schema/upgrade/ParamRow.h"
#include "failures/actions/RepairFromReport.h"
#include "failures/forms/ReportNavigationMenu.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/takeover/JournalBlock.h"
#include "shell/Shell.h"

#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// The machine register's repair row for a report (argument: the path and the
// report, "pick:<n>" or "personal:<n>"); true when the repair was saved.
const QString repairScreen = u"TfrmStrojeOpravaZHlaseni"_s;
const QString shortRepairScreen = u"TfrmZkrOprava"_s;

} // namespace

ReportRepairMenu::ReportRepairMenu(TfrmHlaseni &form)
    : QObject(&form)
    , m_form(form)
{
    QMenu *menu = form.PopupMenuStroj();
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
    connect(menu, &QMenu::aboutToShow, this, &ReportRepairMenu::menuShown);
    connect(form.LMDButton3(), &QToolButton::clicked, this, &ReportRepairMenu::LMDButton3Click);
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
}

void ReportRepairMenu::LMDButton3Click()
{
    const core::schema::ParamRow param(m_form.appContext().connection);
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
    RepairFromReport command(
        context, m_form.rightChecks(),
        {[this](const QVariantList &record) { openRecord(record); },
         [this](RepairFromReport::Path path, const actions::RepairHandOver &handOver) {
             return m_form.shell().screens.open(
                 repairScreen,
                 (path == RepairFromReport::Path::Personal ? u"personal:"_s : u"pick:"_s)
                     + QString::number(handOver.PorHlasNavrat));
         }});
    core::data::runShowingErrors(&context.prompt, [&] {
        command.run(personal ? RepairFromReport::Path::Personal : RepairFromReport::Path::Pick);
    });
    m_form.DBEdit14Change();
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
