/*
 * Helpers the entry classes share for cursors and for the login log. ownCursor gives callers a
 * cursor they can range and move without disturbing the shared ones in the data modules.
 * appendLoginLine builds its text inside the callback of writeCurrentLogin, which finds the row,
 * opens the edit and posts it. reread is meant for the error path, once the failed transaction is
 * undone.
 */
#include "maintenance/entry/EntryRows.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

std::unique_ptr<core::data::TableDataset> ownCursor(core::data::DataModules &modules,
                                                    const QString &table, const QString &index)
{
    core::data::DataContext &context = modules.context();
    // The cursor's name is derived from the table: PlanMat gives "tblPlanMatZapis".
    auto rows = std::make_unique<core::data::TableDataset>(context.connection, context.table(table),
                                                           u"tbl"_s + table + u"Zapis"_s);
    rows->setIndexName(index);
    rows->open();
    return rows;
}

void writeCurrentLogin(core::data::DataModules &modules,
                       const std::function<void(core::data::TableDataset &)> &write)
{
    // A missing or null setting reads as false, so nothing is logged.
    if (!modules.context().connection.scalar(u"SELECT ZapisLogin FROM Param"_s).toBool())
        return;
    core::data::TableDataset &log = modules.get<core::modules::TDM>().nxLogin;
    const bool wasOpen = log.isActive();
    // An open cursor may hold old rows; the refresh lets last() find the newest login.
    wasOpen ? log.refresh() : log.open();
    log.last();
    // A last row with Do filled in is a finished login and is left alone.
    if (!log.isEmpty() && log[u"Do"_s].isNull()) {
        log.edit();
        write(log);
        log.post();
    }
    if (!wasOpen)
        log.close();
}

void appendLoginLine(core::data::DataModules &modules, const QString &step)
{
    const core::data::Dataset &record = modules.get<core::modules::TDM>().fftUdrzbyAll;
    // The line is added behind the existing note. No space is put around step, so its text has to
    // bring its own separators.
    writeCurrentLogin(modules, [&](core::data::TableDataset &log) {
        log[u"Pozn"_s] = log[u"Pozn"_s].asString()
            + modules.context().now().toString(u"dd.MM.yyyy hh:mm:ss"_s) + step
            + record[u"EvidCisloStroje"_s].asString() + u'/' + record[u"DruhUdrzby"_s].asString()
            + u'/' + record[u"ProfPC"_s].asString() + u'\n';
    });
}

void reread(core::data::TableDataset &rows)
{
    // The pending edit goes first, so the refresh does not meet a row still being edited.
    if (rows.isEditing())
        rows.cancel();
    rows.refresh();
}

} // namespace maintenance::entry
