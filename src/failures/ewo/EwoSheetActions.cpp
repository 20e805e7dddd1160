/*
 * Works on the row where the sheets dataset stands, tied to its maintenance record by three shared
 * fields. The lock guard hangs on the dataset's own events, so once installed it also covers the
 * delete that remove() starts. A jump checks the user's right, saves a pending edit, then looks
 * the three values up in the shared maintenance dataset, both before and after the register is
 * opened. The export path depends on none of this and needs only a connection.
 */
#include "failures/ewo/EwoSheetActions.h"

#include "failures/ewo/EwoEditRights.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace failures::ewo {

namespace {

// The order must match the values of recordKey(), because locate() pairs names and values by
// position.
const QString recordFields = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;

} // namespace

EwoSheetActions::EwoSheetActions(core::AppContext &context, core::data::TableDataset &sheets)
    : m_context(context)
    , m_sheets(sheets)
{
}

QVariantList EwoSheetActions::recordKey() const
{
    return {m_sheets[u"EvidCisloStroje"_s].value(), m_sheets[u"DruhUdrzby"_s].value(),
            m_sheets[u"ProfPC"_s].value()};
}

void EwoSheetActions::guardLockedRecords(core::AppContext &context,
                                         core::data::TableDataset &sheets)
{
    // The handlers keep a reference to context, so it has to outlive the events of the sheets.
    const auto refuseLocked = [&context](core::data::Dataset &sheet) {
        if (EwoEditRights::recordLocked(context.connection, sheet[u"EvidCisloStroje"_s].asString(),
                                        sheet[u"DruhUdrzby"_s].asString(),
                                        sheet[u"ProfPC"_s].value()))
            core::data::refuse(context.prompt, EwoEditRights::lockedText());
    };
    sheets.events.beforeEdit += refuseLocked;
    sheets.events.beforeDelete += refuseLocked;
}

bool EwoSheetActions::remove()
{
    if (!m_sheets.isActive() || m_sheets.isEmpty())
        return false;
    if (!m_context.prompt.confirm(tr("Chcete opravdu odstranit vybraný EWO list?")))
        return false;
    m_sheets.remove();
    return true;
}

bool EwoSheetActions::jumpToRecord(const std::function<bool()> &open)
{
    auto &dm = m_context.modules->get<core::modules::TDM>();
    if (!core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
             .right(u"mniUdrzba"_s)) {
        m_context.prompt.warning(tr("Nemáte přiděleno právo : Údržba") + u'\n'
                                 + tr("Požádejte správce programu o přidělení práva."));
        return false;
    }
    if (!m_sheets.isActive() || m_sheets.isEmpty())
        return false;
    // Posting comes before recordKey(), so the jump doesn't leave an unsaved edit behind.
    if (m_sheets.isEditing())
        m_sheets.post();
    const QVariantList key = recordKey();
    core::data::TableDataset &records = dm.fftUdrzbyAll;
    if (!records.isActive())
        records.open();
    const core::data::LocateOptions anyCase{.caseInsensitive = true};
    // This first lookup runs before open(), so a record outside the filter ends in a message and
    // the register stays unopened.
    if (!records.locate(recordFields, key, anyCase)) {
        m_context.prompt.warning(tr("Na provedených údržbách je aplikován filtr.") + u'\n'
                                 + tr("Požadovaná údržba není v tomto filtru zahrnuta!"));
        return false;
    }
    // The register may read its list again when it shows.
    return open() && records.locate(recordFields, key, anyCase);
}

QString EwoSheetActions::exportProposal(const core::db::Connection &db, int userCode,
                                        const QDate &today)
{
    // Trimming makes a folder of nothing but spaces count as empty. The name starts with the day
    // as eight digits, year first, and gets no extension here.
    const QString folder =
        db.scalar(u"SELECT PrintToFilePath FROM UisParam WHERE KodUIS = ?"_s, {userCode})
            .toString()
            .trimmed();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(today.toString(u"yyyyMMdd"_s) + u"_export"_s);
}

} // namespace failures::ewo
