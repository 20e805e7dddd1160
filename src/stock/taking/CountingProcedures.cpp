/*
 * Changes and checks the rows of a stock-taking in bulk. The two count setters share one loop that
 * edits the dataset row by row; the roll-up and the deletion go to the tables with SQL. What
 * writes does so inside a SaveScope, committed as its last step, so an exception on the way leaves
 * before the commit. The questions to the user come before the scope is opened, and the closing
 * message after it has ended.
 */
#include "stock/taking/CountingProcedures.h"

#include "stock/closing/BatchWrite.h"
#include "stock/taking/CountEvaluation.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDMsklad.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/StockQuantity.h"

#include <QHash>

#include <map>

using namespace Qt::StringLiterals;
using core::schema::sqlnames::rowId;
using stock::closing::BatchType;

namespace stock::taking {

namespace {

const QString lineBreak = u"\n\r"_s;

} // namespace

// The connection is the one nxInvRd itself uses, so SQL run here and edits made through that
// dataset fall under the same SaveScope.
CountingProcedures::CountingProcedures(core::modules::TDMsklad &stock, core::Prompt &prompt)
    : m_stock(stock)
    , m_prompt(prompt)
    , m_connection(stock.nxInvRd.connection())
{
}

bool CountingProcedures::clearCounts(core::data::Dataset &rows)
{
    return setCounts(rows, tr("Chcete opravdu vynulovat inv.stavy?"), false);
}

bool CountingProcedures::copyBook(core::data::Dataset &rows)
{
    return setCounts(rows, tr("Chcete opravdu naplnit do inv.stavů účetní stavy?"), true);
}

// Writes InvStav in the rows the dataset shows: with fromBook a row with UcStav 12.5 gets 12.5,
// without it 0. False means the user declined and nothing was touched.
bool CountingProcedures::setCounts(core::data::Dataset &rows, const QString &question,
                                   bool fromBook)
{
    // The second, sterner question is put only after a yes to the first, and both are answered
    // before a transaction exists, so none waits on the user.
    if (!m_prompt.confirm(question)
        || !m_prompt.confirm(tr("Pozor, můžete si zrušit dlouhou práci na zápisu ruční "
                                "inventury!")
                                 + lineBreak + tr("Opravdu provést?"),
                             core::Prompt::Icon::Warning))
        return false;
    {
        // Locals end in reverse order: the view hold goes first, then the bulk mode, and the scope
        // last, so both are still in force at the commit.
        core::db::SaveScope scope(m_connection, core::data::rereadCursors({&rows}));
        const auto bulk = m_stock.bulkFixing();
        const core::data::ViewHold hold{&rows};
        for (rows.first(); !rows.eof(); rows.next()) {
            rows.edit();
            rows[u"InvStav"_s].setValue(fromBook ? rows[u"UcStav"_s].asFloat() : 0.0);
            rows.post();
        }
        scope.commit();
    }
    m_prompt.message(u"OK"_s);
    return true;
}

// Sums the location rows per store and material, then brings the material rows to those sums. A
// material row without location rows has no sum and stays as it is.
bool CountingProcedures::rollUp(int porInv)
{
    struct Sum
    {
        QString sklad, kodMat;
        double ucStav = 0, invStav = 0;
    };
    {
        core::db::SaveScope scope(
            m_connection, core::data::rereadCursors({&m_stock.nxInvRd, &m_stock.nxInvRdUmist}));
        std::map<QString, Sum> sums;
        QList<std::pair<qint64, QString>> places;
        {
            // The inner block ends the read before the first write goes over the same connection.
            const auto found = m_connection.select(
                u"SELECT %1, Sklad, KodMat, UcStav, InvStav FROM InvRdUmist WHERE PorInv = ?"_s.arg(
                    rowId),
                {porInv});
            while (found->next()) {
                // The separator keeps the two parts apart: without it store "A" with code "BC" and
                // store "AB" with code "C" would share a key. Case folding puts "s1"/"ab" and
                // "S1"/"AB" in one sum, which keeps the spelling of the row read last.
                const QString key = found->value(1).toString().toCaseFolded() + u'\x1f'
                    + found->value(2).toString().toCaseFolded();
                Sum &sum = sums[key];
                sum.sklad = found->value(1).toString();
                sum.kodMat = found->value(2).toString();
                // Rounding after each addition stops binary fractions from piling up an error, as
                // 0.1 + 0.2 would give 0.30000000000000004.
                sum.ucStav = core::services::roundQuantity(sum.ucStav + found->value(3).toDouble());
                sum.invStav =
                    core::services::roundQuantity(sum.invStav + found->value(4).toDouble());
                // Each location row is remembered with its key, because its totals are known only
                // once the whole read is done.
                places.append({found->value(0).toLongLong(), key});
            }
        }
        const CountEvaluation evaluation(m_connection);
        QList<CountedRow> existing = evaluation.rows(porInv);
        // Index into `existing` by the same folded key as the sums. It is filled before the
        // inserts and not afterwards, so later it still tells old rows from new ones.
        QHash<QString, qsizetype> byKey;
        for (qsizetype i = 0; i < existing.size(); ++i)
            byKey.insert(
                existing[i].sklad.toCaseFolded() + u'\x1f' + existing[i].kodMat.toCaseFolded(), i);
        QList<QVariantList> added;
        QList<CountedRow> changed;
        QList<QVariantList> books;
        // A sum with no material row becomes an insert; otherwise a copy of the row takes the new
        // quantities and keeps its other fields for the evaluation.
        for (const auto &[key, sum] : sums) {
            const auto found = byKey.constFind(key);
            if (found == byKey.cend()) {
                added.append({porInv, sum.sklad, sum.kodMat, sum.ucStav, sum.invStav});
                continue;
            }
            CountedRow row = existing[*found];
            row.ucStav = sum.ucStav;
            row.invStav = sum.invStav;
            changed.append(row);
            // The row key comes first and the column values follow in the order of the column
            // list; the totals below are built the same way.
            books.append({row.rowSeq, sum.ucStav});
        }
        closing::updateByKey(m_connection, u"InvRd"_s, rowId, {{u"UcStav"_s, BatchType::Real}},
                             books);
        closing::insertRows(m_connection, u"InvRd"_s,
                            {u"PorInv"_s, u"Sklad"_s, u"KodMat"_s, u"UcStav"_s, u"InvStav"_s},
                            added);
        // The new material rows are evaluated with the others.
        for (const CountedRow &row : evaluation.rows(porInv)) {
            const QString key = row.sklad.toCaseFolded() + u'\x1f' + row.kodMat.toCaseFolded();
            if (sums.contains(key) && !byKey.contains(key))
                changed.append(row);
        }
        CountEvaluation::Options options;
        options.writeCount = true;
        evaluation.write(changed, options);
        // Every location row gets the total of its material: two places counted 4 and 6 both
        // receive InvStavCelk 10. Each key in `places` was put into `sums` in the same pass, so
        // the lookup adds no empty entry.
        QList<QVariantList> totals;
        for (const auto &[seq, key] : std::as_const(places))
            totals.append({seq, sums[key].invStav, sums[key].ucStav});
        closing::updateByKey(
            m_connection, u"InvRdUmist"_s, rowId,
            {{u"InvStavCelk"_s, BatchType::Real}, {u"UcStavCelk"_s, BatchType::Real}}, totals);
        scope.commit();
    }
    m_prompt.message(u"OK"_s);
    return true;
}

// Looks up the code of each row shown in the catalogue and changes no data. False means unknown
// codes were found and shown in the listing.
bool CountingProcedures::checkCodes(core::data::Dataset &rows, core::log::VypisLog *listing)
{
    QStringList log;
    // Answers by case-folded code, so the catalogue is asked once per code: rows with "a1", "A1"
    // and "B2" cost two queries. An unknown code is still logged for every row that has it.
    QHash<QString, bool> known;
    const QString exists = u"SELECT COUNT(*) FROM MatCis WHERE "_s
        + core::schema::keyCondition(u"MatCis"_s, u"byKodMat"_s);
    {
        const core::data::ViewHold hold{&rows};
        for (rows.first(); !rows.eof(); rows.next()) {
            const QString code = rows[u"KodMat"_s].asString();
            auto found = known.find(code.toCaseFolded());
            if (found == known.end())
                found = known.insert(code.toCaseFolded(),
                                     m_connection.scalar(exists, {code}).toInt() > 0);
            if (!*found)
                log.append(tr("Kód materiálu není v číselníku. - ") + code);
        }
        // The walk leaves the dataset past its end; this puts it back on the first row while the
        // view is still held.
        rows.first();
    }
    if (log.isEmpty() || !listing) {
        m_prompt.message(u"OK"_s);
        return true;
    }
    for (const QString &line : std::as_const(log))
        listing->append(line);
    listing->showModal();
    return false;
}

bool CountingProcedures::deleteRows(const QList<int> &headers)
{
    if (!m_prompt.confirm(tr("Chcete opravdu nevratně vymazat vybrané inventury?") + lineBreak
                          + tr("(Hlavička inventury zůstane zachována, vymažou se pouze řádky)")))
        return false;
    core::db::SaveScope scope(m_connection, core::data::rereadCursors({&m_stock.nxInvRd}));
    // The end date is tested in the same statement as the deletion, so a stock-taking still open
    // loses nothing even when it is among the chosen ones; it is passed over without a message.
    for (const int porInv : headers)
        m_connection.exec(u"DELETE FROM InvRd WHERE PorInv = ? AND EXISTS (SELECT 1 FROM InvHl h "
                          "WHERE h.PorInv = ? AND h.DatumKonce IS NOT NULL)"_s,
                          {porInv, porInv});
    scope.commit();
    // The rows were deleted past the dataset, which would go on showing them without this refresh.
    m_stock.nxInvRd.refresh();
    return true;
}

} // namespace stock::taking
