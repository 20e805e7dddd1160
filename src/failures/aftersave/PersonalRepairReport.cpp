/*
 * Creates a failure report for a personal repair and links it to the maintenance record on which
 * fftUdrzbyAll stands. PlainReport inserts the report with its resolution type and journal already
 * filled, then the number it returns is posted into the record's PorHlas. Both writes share one
 * SaveScope, and the user is told only after the commit.
 */
#include "failures/aftersave/PersonalRepairReport.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "failures/entry/SavedReportChange.h"
#include "maintenance/entry/followups/PlainReport.h"

using namespace Qt::StringLiterals;

namespace failures::aftersave {

namespace {

// The journal of a new personal-repair report ends its lines with LF CR.
const QString lineBreak = u"\n\r"_s;

} // namespace

PersonalRepairReport::PersonalRepairReport(core::AppContext &context)
    : m_context(context)
{
}

int PersonalRepairReport::ZalozitHlaseniOsobniOpravy()
{
    core::data::DataModules &modules = *m_context.modules;
    core::data::TableDataset &record = modules.get<core::modules::TDM>().fftUdrzbyAll;
    const QString text = record[u"Poznamka"_s].asString();
    const QString typRes = u"ZahPra"_s;
    // For the remark "Hose" the journal reads "Hose", the stamp line and the line naming ZahPra,
    // parted by lineBreak.
    const QString journal = text + lineBreak
        + failures::entry::SavedReportChange::stamp(m_context, u" -------------------"_s)
        + lineBreak + tr("Změna Typu řešení na : ") + typRes;
    // Opened before the report is created, so that a failure while linking takes the report back
    // too; the record's cursor is then read again.
    core::db::SaveScope scope(m_context.connection, core::data::rereadCursors({&record}));
    const int number =
        maintenance::entry::followups::PlainReport(modules, m_context.prompt)
            .create(record[u"EvidCisloStroje"_s].asString(), text,
                    {{u"Popis"_s, journal},
                     {u"TypHlas"_s, u"OSP"_s},
                     {u"Odsunuto"_s, true},
                     {u"TypRes"_s, typRes},
                     {u"KdyVyr"_s, m_context.clock.now()},
                     {u"KdoVyr"_s, modules.get<core::modules::TDM>().loggedUserName()}});
    // Leaves without a commit, and the record stays unlinked.
    if (number <= 0)
        return 0;
    record.edit();
    record[u"PorHlas"_s] = number;
    record.post();
    scope.commit();
    m_context.prompt.message(tr("Vytvořeno a odsunuto hlášení č.") + QString::number(number),
                             core::Prompt::Icon::Information);
    return number;
}

} // namespace failures::aftersave
