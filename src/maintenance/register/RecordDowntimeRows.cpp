/*
 * Fills, replaces and deletes the StrSledPro rows that belong to the record fftUdrzbyAll stands
 * on. A first fill goes ahead without a question, a refill through regenerate needs a Yes, and
 * deleteDowntime empties the record's own downtime fields along with the rows. Counting and
 * deleting share one condition and one key list, while the rows themselves are made by
 * entry::MtbfDowntime. A record in edit is posted before its rows are counted or a question is
 * asked.
 */
#include "maintenance/register/RecordDowntimeRows.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "maintenance/entry/detail/EntryEdit.h"
#include "maintenance/entry/save/MtbfDowntime.h"

using namespace Qt::StringLiterals;

namespace maintenance::performed {

namespace {

// Completed with "SELECT COUNT(*) " or "DELETE ", so what is counted is exactly what is deleted.
// The three placeholders take keyOf's values in its order.
const QString recordRows =
    u"FROM StrSledPro WHERE EvidCisStroje = ? AND IDprof = ? AND ProfPC = ?"_s;

QVariantList keyOf(const core::data::Dataset &record)
{
    return {record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
            record[u"ProfPC"_s].value()};
}

} // namespace

RecordDowntimeRows::RecordDowntimeRows(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

int RecordDowntimeRows::count() const
{
    const auto &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    return m_modules.context()
        .connection.scalar(u"SELECT COUNT(*) "_s + recordRows, keyOf(record))
        .toInt();
}

bool RecordDowntimeRows::prepare(bool failureOnly)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &record = dm.fftUdrzbyAll;
    if (dm.loggedUserReadOnly() || !record.isActive() || record.isEmpty())
        return false;
    const QString type = record[u"TypProstoje"_s].asString();
    if (type.isEmpty())
        return false;
    // Only a valid value that reads as false stops the fill; an invalid one lets it go on.
    if (failureOnly) {
        const QVariant failure = m_modules.context().connection.scalar(
            u"SELECT JePorucha FROM CisProstoj WHERE Typ = ?"_s, {type});
        if (failure.isValid() && !failure.toBool())
            return false;
    }
    // The rows are made from what the record holds.
    if (record.isEditing())
        record.post();
    if (count() == 0) {
        entry::MtbfDowntime(m_modules, m_prompt).ZapisProstojeMTBF();
        return true;
    }
    // A No also ends in true: the list then shows the rows as they were.
    if (m_prompt.ask(tr("Chcete odstranit stávající prostoj a naplnit nový?"))
        == core::Prompt::Answer::Yes)
        regenerate();
    return true;
}

// The handler runs after the scope has been left, so no transaction is held open while the warning
// waits for the user. An exception in writeRecordRows skips the commit, which would otherwise make
// the deletion final without new rows.
void RecordDowntimeRows::regenerate()
{
    const auto &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    core::db::Connection &connection = m_modules.context().connection;
    try {
        core::db::SaveScope scope(connection);
        connection.exec(u"DELETE "_s + recordRows, keyOf(record));
        entry::MtbfDowntime(m_modules, m_prompt).writeRecordRows();
        scope.commit();
    } catch (const std::exception &) {
        m_prompt.warning(tr("Chyba zápisu do MTBF! Zápis proveďte ručně", "IDS_77"));
    }
}

bool RecordDowntimeRows::deleteDowntime()
{
    core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (!record.isActive() || record.isEmpty())
        return false;
    // What was typed before the question stays.
    if (record.isEditing())
        record.post();
    if (m_prompt.ask(tr("Opravdu vymazat prostoj?")) != core::Prompt::Answer::Yes)
        return false;
    core::db::Connection &connection = m_modules.context().connection;
    {
        core::db::SaveScope scope(connection, core::data::rereadCursors({&record}));
        // Nothing is caught here: a failure of the deletion or the post goes to the caller, and
        // "OK" is not shown.
        connection.exec(u"DELETE "_s + recordRows, keyOf(record));
        entry::editing(record);
        // The type first: a downtime without a type asks for no rows.
        for (const QString &field : {u"TypProstoje"_s, u"ZacatekP"_s, u"KonecP"_s, u"DatZacatekP"_s,
                                     u"DatKonecP"_s, u"Prostoj"_s, u"ProstojMin"_s})
            record[field].clear();
        record.post();
        scope.commit();
    }
    m_prompt.message(tr("OK"));
    return true;
}

} // namespace maintenance::performed
