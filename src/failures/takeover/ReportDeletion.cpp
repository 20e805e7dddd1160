/*
 * Deletes the report fftHlaseniAll stands on, after the rows of other tables that name it have
 * been looked up and, on request, unlinked. One table list drives the query, the captions and the
 * unlinking updates, so an entry added there takes part in all three. The order inside the save
 * scope matters: links and attached rows first, then the machine's flags, the report row last, and
 * commit() at the end makes it hold.
 */
#include "failures/takeover/ReportDeletion.h"

#include "core/app/AppContext.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/MachineStopFlags.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::takeover {

namespace {

// The rows outside the report that name it, by table and the key shown.
struct Link
{
    const char *caption;
    QString table;
    QString key;
};

// Captions are only marked here and are translated in links(), so the text follows the language
// set at the time of the call.
const Link linked[] = {
    {QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "údržby"), u"Udrzby"_s,
     u"EvidCisloStroje, DruhUdrzby, ProfPC"_s},
    {QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "objednávky"), u"ObjH"_s, u"CisObj"_s},
    {QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "zakázky"), u"ZakH"_s, u"CisZak"_s},
};

} // namespace

ReportDeletion::ReportDeletion(core::AppContext &context)
    : m_context(context)
{
}

QStringList ReportDeletion::links(int porHlas) const
{
    QStringList lines;
    for (const Link &link : linked) {
        // Table and key come from the list above; the number is bound.
        QSqlQuery rows =
            m_context.connection.exec(u"SELECT "_s + link.key + u" FROM "_s + link.table
                                          + u" WHERE PorHlas = ? ORDER BY "_s + link.key,
                                      {porHlas});
        // The commas tell how many columns the key has: two in the Udrzby key make three, so a
        // record M1, P, 4 is shown as M1/P/4, while ObjH and ZakH have one.
        const int columns = int(link.key.count(u',')) + 1;
        QStringList numbers;
        while (rows.next()) {
            QStringList key;
            for (int column = 0; column < columns; ++column)
                key << rows.value(column).toString();
            numbers << key.join(u'/');
        }
        if (!numbers.isEmpty())
            lines << QCoreApplication::translate("failures::TfrmHlaseni", link.caption) + u": "_s
                    + numbers.join(u", "_s);
    }
    return lines;
}

void ReportDeletion::remove(bool unlink)
{
    auto &diag = m_context.modules->get<core::modules::TDMdiag>();
    core::data::TableDataset &r = diag.fftHlaseniAll;
    const int porHlas = r[u"PorHlas"_s].asInt();
    core::db::Connection &db = m_context.connection;
    core::db::SaveScope scope(db, core::data::rereadCursors({&r}));
    // Asked before the transaction: what names the report now decides.
    const QStringList named = links(porHlas);
    if (!named.isEmpty() && !unlink)
        throw core::data::DatasetError(
            tr("Hlášení č. %1 nelze odstranit, je uvedeno u: ").arg(porHlas) + named.join(u"; "_s));
    // Goes by the report's number and not by the rows read above, so a row that came to name the
    // report since then is unlinked too.
    if (unlink)
        for (const Link &link : linked)
            db.exec(u"UPDATE "_s + link.table + u" SET PorHlas = NULL WHERE PorHlas = ?"_s,
                    {porHlas});
    // These rows belong to the report and go with or without unlink.
    for (const QString &table : {u"DokumentyHla"_s, u"EWOhlas"_s})
        db.exec(u"DELETE FROM "_s + table + u" WHERE PorHlas = ?"_s, {porHlas});
    const bool stop = r[u"JeStop"_s].asBool();
    const bool warning = r[u"JeVystraha"_s].asBool();
    // While the report still counts among the machine's flagged ones; a
    // resolved one no longer holds the machine's flags.
    if ((stop || warning) && !r[u"Vyrizeno"_s].asBool())
        core::modules::tdmdiag::MachineStopFlags(diag).RefreshStavuStroje(
            r[u"EvidCislo"_s].asString(), stop, warning, false, false);
    // Last, since the steps above still read the report's fields through r.
    r.remove();
    scope.commit();
}

} // namespace failures::takeover
