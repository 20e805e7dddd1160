/*
 * Moves live failure reports into the archive, or deletes a single one, from a list over the table
 * Hlaseni. "OK" limits the list to a range of report numbers, and the archiving run then takes the
 * range that "OK" chose. Both actions follow one path: stop on an empty list, ask twice, run the
 * work on the context's connection, read the lists again, and report success only if the run
 * succeeded. The rows are coloured by a look object that takes its colours from the program's
 * settings.
 */
#include "admin/archiving/forms/TfrmArchivH.h"

#include "admin/archiving/ReportArchive.h"
#include "admin/archiving/ReportColumns.h"
#include "admin/archiving/ArchivingRun.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/archiv/ArchiveFields.h"
#include "core/modules/tdm/LookupSources.h"
#include "failures/list/ArchivedReportLook.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RowLook.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/StandardIcons.h"

#include <QHBoxLayout>
#include <QSpinBox>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace admin::archiving {

TfrmArchivH::TfrmArchivH(core::AppContext &appContext, QWidget *owner)
    : ArchiveSelectionDialog(appContext, u"Hlaseni"_s, u"byPorHlas"_s, owner)
{
    setObjectName(u"TfrmArchivH"_s);
    setWindowTitle(tr("Archivace Hlášení"));
    // The list's names and states come from the code lists, as in the
    // archive: the columns are made before the rows are read.
    core::data::TableDataset &reports = rows();
    reports.close();
    m_sources = std::make_unique<core::modules::tdm::LookupSources>(
        ui::forms::dataModules(appContext).context());
    core::modules::archiv::ArchiveFields::addReportFields(*m_sources, reports);
    reports.open();
    // Has to follow the open: the two editors are preset from the first and the last key of the
    // list.
    addKeyRange(tr("Poř. hlášení od"), tr("do"), u"PorHlas"_s);
    setListColumns(reportColumns(), reportColumnsContext);
    m_look = std::make_unique<failures::ArchivedReportLook>(
        failures::ReportRowColours::Postponed::NotAccepted);
    // The painters run later, at each drawing, so they hold a bare pointer to the look; m_look
    // must not be replaced while the grid can still draw.
    ui::forms::drawRows(
        *grid(), [look = m_look.get(), &reports](int row) { return look->look(reports, row); },
        [&reports](int row) { return failures::ArchivedReportLook::outOfService(reports, row); },
        ui::forms::standardIcon(QStyle::SP_BrowserStop).pixmap(16, 16));
    core::data::TableDataset &settings =
        ui::forms::dataModules(appContext).get<core::modules::TDM>().fftParam;
    // The settings dataset is shared and may already be open elsewhere, so it is opened only when
    // it is not active.
    if (!settings.isActive())
        settings.open();
    m_look->readColours(settings);
}

// Defined here because the header only forward-declares the types behind the two unique_ptr
// members, and destroying them needs the complete types.
TfrmArchivH::~TfrmArchivH() = default;

void TfrmArchivH::applySelection()
{
    applyKeyRange();
}

void TfrmArchivH::archiveSelection()
{
    core::data::TableDataset &reports = rows();
    if (reports.isEmpty())
        return;
    core::Prompt &prompt = context().prompt;
    if (!prompt.confirm(tr("Chcete opravdu archivovat vybraná hlášení?", "IDS_19") + u"\n\r"_s
                        + tr("počet vět ve výběru : ", "IDS_21")
                        + QString::number(reports.recordCount()))
        || !prompt.confirm(tr("Opravdu provést?", "IDS_23")))
        return;
    // Stays empty until "OK" has chosen a range, which stands for every report. After "OK" on 100
    // to 250 it becomes Range{100, 250}.
    std::optional<ReportArchive::Range> range;
    if (const auto chosen = chosenKeyRange())
        range = ReportArchive::Range{chosen->first, chosen->second};
    core::db::Connection &connection = context().connection;
    const bool done = runWithProgress(tr("Chyba archivace! Zkuste znovu.", "IDS_26"),
                                      [&](const service::RunProgress &progress) {
                                          ReportArchive(connection).archive(range, progress);
                                      });
    // Done before the result is looked at, so the lists are read again after a failed run too.
    refreshShared();
    if (!done)
        return;
    prompt.message(tr("Archivace proběhla úspěšně.", "IDS_25"));
    showListing(context());
}

void TfrmArchivH::removeCurrent()
{
    core::data::TableDataset &reports = rows();
    if (reports.isEmpty())
        return;
    core::Prompt &prompt = context().prompt;
    // The number is read before the questions, so the deletion goes to the very report the
    // question names, wherever the list's cursor stands later.
    const qint64 number = reports[u"PorHlas"_s].asInt();
    if (!prompt.confirm(tr("Chcete opravdu odstranit hlášení poř. ", "IDS_14")
                        + reports[u"PorHlas"_s].displayText() + u" ?"_s)
        || !prompt.confirm(tr("Opravdu provést? Nevratná akce!", "IDS_15")))
        return;
    core::db::Connection &connection = context().connection;
    const bool done = runArchiving(connection, prompt,
                                   tr("Chyba při pokusu o odstranění! Zkuste znovu.", "IDS_17"),
                                   [&] { ReportArchive(connection).removeLive(number); });
    refreshShared();
    if (done)
        prompt.message(tr("Odstranění proběhlo úspěšně.", "IDS_16"));
}

void TfrmArchivH::refreshShared()
{
    refreshAfterRun(ui::forms::dataModules(context()).get<core::modules::TDMdiag>().fftHlaseniAll);
}

} // namespace admin::archiving
