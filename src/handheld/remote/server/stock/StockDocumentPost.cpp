/*
 * Posts a receipt (P), issue (V) or transfer (M) as one transaction: the document's header and
 * rows, plus the stock, location and catalogue records they move. The work goes through fixed
 * stages: rights, settings under a lock, a temporary header, checks of the rows, numbering,
 * posting. The checks see the stock as it was before the document, while posting changes the
 * levels in memory row by row, so that each row builds on the one before. Row and level writes
 * gather in a shared batch that is flushed once, just before the counter moves on and the
 * transaction commits. A notice or a failed check ends the work with nothing kept.
 */
#include "handheld/remote/server/stock/StockDocumentPost.h"

#include "handheld/remote/server/RemoteUser.h"
#include "handheld/remote/server/UserAccess.h"
#include "handheld/remote/server/stock/RowCalculation.h"
#include "core/data/SqlRow.h"
#include "core/data/SqlRowBatch.h"
#include "handheld/remote/server/stock/StockLevels.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/services/StockDocumentCounter.h"
#include "core/services/StockPrice.h"
#include "core/services/StockQuantity.h"

#include <QSet>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::data::SqlRow;
using core::data::SqlRowBatch;
using core::services::Money;
using core::services::roundQuantity;
using core::services::StockTotals;

namespace handheld::remote {

namespace {

using namespace StockMessages;

const QString stockRights[] = {u"mniSklad"_s, u"VystSklDokl"_s};

// Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 is shown as 0.3 and not as
// 0.30000000000000004.
QString shown(double value)
{
    return QString::number(value, 'g', 15);
}

// Null gives an empty text, and a double goes through the overload above so that numbers look
// alike in every message.
QString shown(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double)
        return shown(value.toDouble());
    return value.toString();
}

QString bracket(const QString &text)
{
    return u" ["_s + text + u']';
}

// One entry of the "failed" list: the message's id, a detail to go with it, and whether that
// detail belongs on a new line.
QJsonObject failedCheck(int id, const QString &detail = {}, bool newLine = false)
{
    return {{u"id"_s, id}, {u"detail"_s, detail}, {u"newLine"_s, newLine}};
}

QString upper(const QString &text)
{
    return text.trimmed().toUpper();
}

// Built like the keys in m_locations, which readStores fills; both sides must use this function or
// a lookup misses. The separator keeps a store's code from running into the location's.
QString locationKey(const QString &store, const QString &location)
{
    return upper(store) + QChar(u'\x1f') + upper(location);
}

// Serves stock rows and catalogue rows alike, since both carry the same six total columns. The
// result is a copy: changes to it reach the row only through store().
StockTotals totalsOf(const StockLevels::Row &row)
{
    StockTotals t;
    t.pocStav = row.number(u"PocStav"_s);
    t.pocStavKc = Money::fromSqlValue(row.value(u"PocStavKc"_s));
    t.prijem = row.number(u"Prijem"_s);
    t.prijemKc = Money::fromSqlValue(row.value(u"PrijemKc"_s));
    t.vydej = row.number(u"Vydej"_s);
    t.vydejKc = Money::fromSqlValue(row.value(u"VydejKc"_s));
    return t;
}

// Queues the row's new values and keeps them for the rows after it.
void store(SqlRowBatch &batch, StockLevels::Row &row, SqlRow &write,
           const QHash<QString, QVariant> &changed, const QStringList &keys)
{
    // Each value goes to two places: the queued statement, and the row in memory, where
    // RowCalculation and the update methods find it when the next document row names the same
    // material.
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        write.set(it.key(), it.value());
        row.values.insert(it.key(), it.value());
    }
    for (const QString &key : keys) {
        // For a row already in the table the keys pick the record to update; for a new one they
        // are ordinary columns and have to be set, or the insert would lack them.
        if (row.stored)
            write.key(key, row.value(key));
        else
            write.set(key, row.value(key));
    }
    if (row.stored) {
        batch.update(std::move(write));
    } else {
        batch.insert(std::move(write));
        // From here on the row counts as present, though the insert is only queued. A second
        // document row for the same material then queues an update and not another insert, which
        // relies on the batch writing the insert first.
        row.stored = true;
    }
}

} // namespace

// The settings one save works under. The defaults apply when the Param table has no row: no
// stock-taking or closing in progress, no locations, no FIFO and no stock below zero.
struct StockDocumentPost::Params
{
    bool jeInventura = false;
    bool jeInventuraSK = false;
    bool jeUzaverka = false;
    bool sledSkladLokace = false;
    qint64 cisSkladDokl = 1;
    bool jeFIFO = false;
    bool povolMinusStav = false;
    int podlimitMail = 0;
    QString podlimitMails;
    bool jeUcoSkl = false;
    QString aktUcoSklDokl;
};

// What posting gathers for the reply to an issue: the store's mail recipients, and one text line
// for each posted row that leaves its material under the limit.
struct StockDocumentPost::Posted
{
    QString mailSklad;
    QString text;
};

StockDocumentPost::StockDocumentPost(core::db::Connection &connection, const RemoteUser &user,
                                     const core::Clock &clock)
    : m_connection(connection)
    , m_user(user)
    , m_clock(clock)
{
}

// Columns are read by position, so the SELECT list and the indexes below have to change together.
StockDocumentPost::Params StockDocumentPost::readParams()
{
    // Read inside the document's transaction under the settings row's lock
    // (the counter's), so a closing marks either before this read or after
    // the commit (core::services::StockWorkMarks).
    QSqlQuery query = m_connection.exec(
        u"SELECT JeInventura, JeInventuraSK, JeUzaverka, SledSkladLokace, CisSkladDokl, JeFIFO, "
        "PovolMinusStav, PodlimitMail, PodlimitMails, JeUcoSkl, AktUcoSklDokl FROM Param"_s
        + m_connection.dialect().lockRowsSql());
    Params p;
    if (!query.next())
        return p;
    p.jeInventura = query.value(0).toBool();
    p.jeInventuraSK = query.value(1).toBool();
    p.jeUzaverka = query.value(2).toBool();
    p.sledSkladLokace = query.value(3).toBool();
    p.cisSkladDokl = query.value(4).toLongLong();
    p.jeFIFO = query.value(5).toBool();
    p.povolMinusStav = query.value(6).toBool();
    p.podlimitMail = query.value(7).toInt();
    p.podlimitMails = query.value(8).toString();
    p.jeUcoSkl = query.value(9).toBool();
    p.aktUcoSklDokl = query.value(10).toString();
    return p;
}

// The document is taken by value because the rows get their order number and, for issues and
// transfers, their price here.
QJsonObject StockDocumentPost::save(StockDocument document, const UserAccess &access)
{
    DocumentHeader &header = document.header;
    QList<DocumentRow> &rows = document.rows;
    access.requireRights(QStringList(std::begin(stockRights), std::end(stockRights)));
    access.requireStore(header.sklad);
    // A transfer touches two stores, so the user needs access to the target as well.
    if (header.zn == u"M")
        access.requireStore(header.sklKam);
    if (header.zn == u"V" && !header.idStroje.isEmpty())
        access.requireMachine(m_connection, header.idStroje);

    core::db::SaveScope scope(m_connection);
    // Every writer of a stock document waits for the one before it from the
    // settings row's lock (readParams) to its commit, so what needs neither
    // that lock nor the rows it guards is read before it: the document's
    // stores and their locations (read whether or not locations are kept,
    // since a read out here keeps no one waiting).
    const QString mailSklad = readStores(header);
    // One entry per material whatever the letter case, so rows for ab1 and AB1 ask for its levels
    // once.
    QStringList materials;
    for (const DocumentRow &row : std::as_const(rows)) {
        if (!materials.contains(row.kodPol, Qt::CaseInsensitive))
            materials << row.kodPol;
    }

    // The lock is held from here to the end of the transaction. The levels must be read after it;
    // read earlier, they could miss what another writer commits while this one waits.
    const Params params = readParams();
    // Leaves before anything is written, so the uncommitted scope has nothing to undo.
    if (params.jeInventura || params.jeInventuraSK)
        return {{u"notice"_s, ProbihaInventura}};
    if (params.jeUzaverka)
        return {{u"notice"_s, ProbihaUzaverka}};

    // The temporary header first: a second writer waits on it.
    removeTemporary();
    insertHeader(header, params);

    StockLevels levels = StockLevels::read(m_connection, materials, params.sledSkladLokace);

    // The stock before the document: issue and transfer rows take the source
    // store's price, and the checks read it.
    for (int i = 0; i < rows.size(); ++i) {
        DocumentRow &row = rows[i];
        row.por = i + 1;
        // Overwrites any price the device sent. Without a stock row in the source store the price
        // is zero; a receipt keeps its own prices.
        if (header.zn != u"P") {
            const StockLevels::Row *stock = levels.stock(row.kodPol, header.sklad);
            row.cenaMJ = stock ? Money::fromSqlValue(stock->value(u"Cena"_s)) : Money();
        }
    }
    // Posting starts only after every row has passed, so the levels are still untouched here. The
    // first row with a failure ends the save, and its material is named in the answer.
    for (const DocumentRow &row : std::as_const(rows)) {
        const RowCalculation calc =
            RowCalculation::compute(header, row, levels, params.sledSkladLokace);
        const QJsonArray failed = check(header, row, calc, rows, params);
        if (!failed.isEmpty()) {
            // Also takes back the temporary header inserted above.
            scope.rollback();
            return {{u"failed"_s, failed}, {u"material"_s, row.kodPol}};
        }
    }

    // Numbering: the counter locked inside this transaction, as the desktop's
    // fix takes it, so two writers never get one number.
    const core::services::StockDocumentCounter counter(scope);
    const qint64 number = counter.take();
    // Gives the temporary header its final number before the rows that refer to it are written.
    postHeader(header, rows, number);
    Posted posted;
    posted.mailSklad = header.zn == u"V" ? mailSklad : QString();
    // The order matters: each row reads the levels the previous one changed. With 10 in stock, two
    // issues of 4 record 10 to 6 and then 6 to 2.
    for (const DocumentRow &row : std::as_const(rows))
        postRow(header, row, number, params, levels, posted);
    // The rows, the stock and the catalogue in a few statements, not a few per row.
    m_writes.write(m_connection);
    // Stored in the same transaction as the document, so a failure before the commit uses up no
    // number.
    counter.advance(number);
    scope.commit();

    QJsonObject reply{{u"cDokl"_s, number}};
    // An issue's reply carries belowMinimum even when no material fell under its limit; its text
    // is then empty.
    if (header.zn == u"V") {
        reply.insert(u"belowMinimum"_s,
                     QJsonObject{{u"sklad"_s, header.sklad},
                                 {u"mailSklad"_s, posted.mailSklad},
                                 {u"text"_s, posted.text}});
        reply.insert(u"podlimitMail"_s, params.podlimitMail);
        reply.insert(u"podlimitMails"_s, params.podlimitMails);
    }
    return reply;
}

// Fills m_stores and m_locations, which check() reads, and returns the source store's mail
// recipients. A store that isn't found is simply absent from the set and is reported later by
// check().
QString StockDocumentPost::readStores(const DocumentHeader &header)
{
    QString mailSklad;
    QSqlQuery stores = m_connection.exec(
        u"SELECT Cislo, Mail FROM CisSklad WHERE Cislo IN (?, ?)"_s, {header.sklad, header.sklKam});
    while (stores.next()) {
        m_stores.insert(upper(stores.value(0).toString()));
        // The query covers both stores of a transfer, but only the source's recipients are wanted.
        // Commas become semicolons, so the list has one kind of separator.
        if (upper(stores.value(0).toString()) == upper(header.sklad))
            mailSklad = stores.value(1).toString().trimmed().replace(u',', u';');
    }
    QSqlQuery places =
        m_connection.exec(u"SELECT Sklad, Kod FROM CisSklUmist WHERE Sklad IN (?, ?)"_s,
                          {header.sklad, header.sklKam});
    while (places.next())
        m_locations.insert(locationKey(places.value(0).toString(), places.value(1).toString()));
    return mailSklad;
}

void StockDocumentPost::removeTemporary()
{
    // Left by a write that never ended.
    m_connection.exec(u"DELETE FROM SklDokR WHERE CDokl = ?"_s, {temporaryNumber});
    m_connection.exec(u"DELETE FROM SklDokH WHERE CDokl = ?"_s, {temporaryNumber});
}

// Written under temporaryNumber, because the real number is taken only after the checks.
// postHeader later renumbers this same record and adds the sums.
void StockDocumentPost::insertHeader(const DocumentHeader &header, const Params &params)
{
    SqlRow write(u"SklDokH"_s);
    write.set(u"CDokl"_s, temporaryNumber)
        .set(u"Zn"_s, header.zn)
        .set(u"Zapsal"_s, m_user.loginName)
        .set(u"Sklad"_s, header.sklad)
        .set(u"DrP"_s, header.drP)
        .set(u"DatumPoh"_s, header.datumPoh.startOfDay());
    if (params.jeUcoSkl)
        write.set(u"Uco"_s, params.aktUcoSklDokl);
    if (header.zn == u"P") {
        if (!header.naklStred.isEmpty())
            write.set(u"NaklStred"_s, header.naklStred);
        // VS is written twice, the second time as Dim1; postRow copies it into the Dim1 of the
        // receipt's rows too.
        if (!header.vs.isEmpty())
            write.set(u"VS"_s, header.vs).set(u"Dim1"_s, header.vs);
    } else if (header.zn == u"M") {
        // The last branch is for issues, and the machine fields are written only when a machine
        // was given.
        write.set(u"SklKam"_s, header.sklKam);
    } else if (!header.idStroje.isEmpty()) {
        write.set(u"IDstroje"_s, header.idStroje)
            .set(u"IDprof"_s, header.idProf)
            .set(u"ProfPC"_s, header.profPC);
    }
    write.insert(m_connection);
}

// Collects the reasons why this row can't be posted; an empty array means it can. Several may be
// reported at once, such as an unknown store together with an unknown location. calc must come
// from the levels before posting, since the rows of the document are added up here and would
// otherwise count twice.
QJsonArray StockDocumentPost::check(const DocumentHeader &header, const DocumentRow &row,
                                    const RowCalculation &calc, const QList<DocumentRow> &all,
                                    const Params &params) const
{
    const bool receipt = header.zn == u"P";
    const bool transfer = header.zn == u"M";
    const bool locations = params.sledSkladLokace;
    QJsonArray failed;
    if (!m_stores.contains(upper(header.sklad)))
        failed.append(failedCheck(SkladNeexistuje, bracket(header.sklad)));
    if (transfer && !m_stores.contains(upper(header.sklKam)))
        failed.append(failedCheck(SkladKamNeexistuje));
    if (transfer && row.quantity == 0)
        failed.append(failedCheck(NuloveMnozstvi));
    if (!receipt && row.quantity < 0)
        failed.append(
            failedCheck(MinusoveMnozstvi, bracket(row.kodPol + u' ' + shown(row.quantity))));
    // Locations are looked up together with their store, so a code that exists only in another
    // store doesn't pass.
    if (locations && !m_locations.contains(locationKey(header.sklad, row.umisteni)))
        failed.append(failedCheck(receipt ? UmisteniNeexistujePrijem : UmisteniNeexistuje,
                                  bracket(row.umisteni)));
    if (locations && transfer && !m_locations.contains(locationKey(header.sklKam, row.umisteniKam)))
        failed.append(failedCheck(UmisteniKamNeexistuje, bracket(row.umisteniKam)));
    // A receipt takes nothing out of stock, so the shortage checks below don't concern it.
    if (receipt)
        return failed;

    const double before = calc.stavPred.value_or(0);
    const double after = calc.stavPo.value_or(0);
    // Nothing in stock gets a message of its own, and the return keeps the shortage messages below
    // from being added to it.
    if (before == 0 && after < 0 && (transfer || !params.povolMinusStav)) {
        failed.append(failedCheck(NeniNaSkladu, bracket(row.kodPol)));
        return failed;
    }

    // Rows of one material (and location) count together against the stock.
    double together = 0;
    int occurrences = 0;
    for (const DocumentRow &other : all) {
        if (other.kodPol.compare(row.kodPol, Qt::CaseInsensitive) != 0)
            continue;
        // Where locations are kept, before is the location's quantity, so only rows that take from
        // the same location may be added up against it.
        if (locations && other.umisteni.compare(row.umisteni, Qt::CaseInsensitive) != 0)
            continue;
        together += other.quantity;
        ++occurrences;
    }
    // With 5 in stock, two rows of 3 each leave 2 on their own, but together 5 - 6 = -1, so the
    // document is refused. A single row is already covered by after; rounding keeps a tiny
    // negative remainder of the sum from counting as a shortage.
    const bool isShort = after < 0 || (occurrences > 1 && roundQuantity(before - together) < 0);
    if (!isShort)
        return failed;
    failed.append(failedCheck(transfer ? PrevodkaDoMinusu : NestaciMnozstvi,
                              bracket(row.kodPol + u" : "_s + shown(row.quantity))));
    // The quantity at hand is added for an issue without locations only, on a line of its own.
    if (!transfer && !locations)
        failed.append(failedCheck(MnozstviNaSkladu, shown(before), true));
    return failed;
}

// Completes the header that insertHeader wrote. It runs at once and not through m_writes, so the
// final number is in place when the batch adds the rows.
void StockDocumentPost::postHeader(const DocumentHeader &header, const QList<DocumentRow> &rows,
                                   qint64 number)
{
    // Summed in ten-thousandths, each row's product rounded first.
    Money sum;
    for (const DocumentRow &row : rows)
        sum += Money::product(row.quantity, header.zn == u"P" ? row.fakCena : row.cenaMJ);
    SqlRow write(u"SklDokH"_s);
    write.set(u"CDokl"_s, number);
    // A receipt gets SumCenaMJ in any case, with a sum of zero or less written as zero, while
    // SumFakCena is written only for a positive sum. Issues and transfers leave SumCenaMJ alone
    // unless the sum is positive.
    if (header.zn == u"P") {
        if (sum > Money())
            write.set(u"SumFakCena"_s, sum);
        write.set(u"SumCenaMJ"_s, sum > Money() ? sum : Money());
    } else if (sum > Money()) {
        write.set(u"SumCenaMJ"_s, sum);
    }
    write.set(u"Zapsal"_s, m_user.loginName).set(u"DatCasFixace"_s, m_clock.now());
    // For an issue this is where NaklStred reaches the header; insertHeader writes it for receipts
    // only.
    if (header.zn != u"M" && !header.naklStred.isEmpty())
        write.set(u"NaklStred"_s, header.naklStred);
    // The record is found by the temporary number while the SET part changes that same column to
    // the final one.
    write.key(u"CDokl"_s, temporaryNumber).update(m_connection);
}

// Queues the document row and then carries its movement into the levels. The calculation comes
// first, because the update methods change the very levels it reads; they are handed its result
// and don't compute it again.
void StockDocumentPost::postRow(const DocumentHeader &header, const DocumentRow &row, qint64 number,
                                const Params &params, StockLevels &levels, Posted &posted)
{
    // The stock as the rows before this one left it.
    const RowCalculation calc =
        RowCalculation::compute(header, row, levels, params.sledSkladLokace);
    const QDateTime moved = header.datumPoh.startOfDay();
    SqlRow write(u"SklDokR"_s);
    write.set(u"CDokl"_s, number)
        .set(u"Zn"_s, header.zn)
        .set(u"DatumPoh"_s, moved)
        .set(u"Sklad"_s, header.sklad)
        .set(u"KodPol"_s, row.kodPol)
        .set(u"Por"_s, row.por)
        .set(u"DrP"_s, header.drP)
        .setOptional(u"StavPred"_s, calc.stavPred)
        .setOptional(u"StavPo"_s, calc.stavPo);
    // What a new row takes over from the header.
    if (header.zn == u"P" && !header.vs.isEmpty())
        write.set(u"Dim1"_s, header.vs);
    if (header.zn == u"V" && !header.idStroje.isEmpty())
        write.set(u"IDstroje"_s, header.idStroje)
            .set(u"IDprof"_s, header.idProf)
            .set(u"ProfPC"_s, header.profPC);
    if (header.zn != u"M" && !header.naklStred.isEmpty())
        write.set(u"NaklStred"_s, header.naklStred);
    if (params.jeUcoSkl)
        write.set(u"Uco"_s, params.aktUcoSklDokl);
    if (!row.umisteni.isEmpty())
        write.set(u"Umisteni"_s, row.umisteni);
    if (!calc.sklUcet.isEmpty())
        write.set(u"SklUcet"_s, calc.sklUcet);
    if (header.zn == u"P") {
        // A receipt's FakCena also serves as its CenaMJ, while AktCenaPredFix keeps the store's
        // price from before this row changes it.
        write.set(u"Prijem"_s, row.quantity)
            .set(u"FakCena"_s, row.fakCena)
            .set(u"CenaMJ"_s, row.fakCena)
            .setOptional(u"AktCenaPredFix"_s, calc.aktCenaNaSkladu);
        const StockLevels::Row *material = levels.catalogue(row.kodPol);
        // Has to be read before updateCatalogue raises PoslPrijPC. From 7, this row gets 8,
        // updateCatalogue stores 8, and the next receipt row of the material gets 9.
        if (params.jeFIFO && material)
            write.set(u"PrijPC"_s, material->value(u"PoslPrijPC"_s).toLongLong() + 1);
    } else if (header.zn == u"M") {
        write.set(u"SklKam"_s, header.sklKam)
            .set(u"Prevod"_s, row.quantity)
            .set(u"CenaMJ"_s, row.cenaMJ)
            .setOptional(u"StavPredKam"_s, calc.stavPredKam)
            .setOptional(u"StavPoKam"_s, calc.stavPoKam);
        if (!row.umisteniKam.isEmpty())
            write.set(u"UmisteniKam"_s, row.umisteniKam);
    } else {
        write.set(u"Vydej"_s, row.quantity).set(u"CenaMJ"_s, row.cenaMJ);
    }
    m_writes.insert(std::move(write));

    updateStock(header, row, calc, levels);
    if (params.sledSkladLokace)
        updateLocations(header, row, calc, levels);
    // Comes last and works from the catalogue's own totals, which cover all stores and not just
    // this one.
    updateCatalogue(header, row, calc, params, levels, posted);
}

// Carries the movement into the stock row of each store concerned: quantity, totals, value and
// average price. A transfer runs through the same code twice, out of the source and into the
// target, with the same value on both sides.
void StockDocumentPost::updateStock(const DocumentHeader &header, const DocumentRow &row,
                                    const RowCalculation &calc, StockLevels &levels)
{
    const QDateTime moved = header.datumPoh.startOfDay();
    // Receipts are valued at FakCena, the others at CenaMJ, which save() set to the source store's
    // price.
    const Money value = header.zn == u"P" ? calc.sumaFakCena : calc.sumaCenaMJ.value_or(Money());
    // One side of the movement: into (receipt, transfer target) or out of a store.
    const auto apply = [&](const QString &storeCode, bool incoming, bool transfer,
                           const QString &location) {
        StockLevels::Row *found = levels.stock(row.kodPol, storeCode);
        // A store without a stock row has nothing to reduce, so an outgoing movement creates none;
        // an incoming one adds the row.
        if (!found && !incoming)
            return;
        StockLevels::Row &stock = found ? *found : levels.addStock(row.kodPol, storeCode);
        StockTotals totals = totalsOf(stock);
        double quantity = stock.number(u"Mnozstvi"_s);
        QHash<QString, QVariant> changed;
        if (incoming) {
            totals.prijem += row.quantity;
            totals.prijemKc += value;
            quantity += row.quantity;
            changed.insert(u"Prijem"_s, totals.prijem);
            changed.insert(u"PrijemKc"_s, totals.prijemKc.toSqlValue());
            // Prijem and PrijemKc take in every arrival, transfers included. The extra column
            // tells them apart: PrevodPrij sums transferred quantity, PrijemBezPrevodekKc the
            // value of true receipts. The outgoing side does the same with Vydej.
            if (transfer)
                changed.insert(u"PrevodPrij"_s, stock.number(u"PrevodPrij"_s) + row.quantity);
            else
                changed.insert(u"PrijemBezPrevodekKc"_s,
                               (Money::fromSqlValue(stock.value(u"PrijemBezPrevodekKc"_s)) + value)
                                   .toSqlValue());
            // Without a location the stock row keeps the one it has.
            if (!location.isEmpty())
                changed.insert(u"Umisteni"_s, location);
        } else {
            totals.vydej += row.quantity;
            totals.vydejKc += value;
            quantity -= row.quantity;
            changed.insert(u"Vydej"_s, totals.vydej);
            changed.insert(u"VydejKc"_s, totals.vydejKc.toSqlValue());
            if (transfer)
                changed.insert(u"PrevodVyd"_s, stock.number(u"PrevodVyd"_s) + row.quantity);
            else
                changed.insert(u"VydejBezPrevodekKc"_s,
                               (Money::fromSqlValue(stock.value(u"VydejBezPrevodekKc"_s)) + value)
                                   .toSqlValue());
        }
        changed.insert(u"Mnozstvi"_s, roundQuantity(quantity));
        // Taken from the totals after this movement, so it must stay below the additions above.
        // The next row of the material then finds the new price in the level.
        changed.insert(u"Cena"_s, averagePrice(totals).toSqlValue());
        changed.insert(u"JinyKodMat"_s, calc.jinyKodPol);
        changed.insert(u"Specifikace"_s, calc.specifikace);
        changed.insert(u"DatPoslPoh"_s, moved);
        SqlRow write(u"SkladStav"_s);
        store(m_writes, stock, write, changed, {u"KodMat"_s, u"CisSklad"_s});
    };
    if (header.zn == u"P") {
        apply(header.sklad, true, false, row.umisteni);
    } else if (header.zn == u"V") {
        apply(header.sklad, false, false, {});
    } else {
        apply(header.sklad, false, true, {});
        // The target is looked up only after the source has been stored, so this call works on
        // levels that already include the outgoing half.
        apply(header.sklKam, true, true, row.umisteniKam);
    }
}

// The same movement at the level of single locations, run only where locations are kept. These
// rows hold quantities without prices, so no value is passed on.
void StockDocumentPost::updateLocations(const DocumentHeader &header, const DocumentRow &row,
                                        const RowCalculation &calc, StockLevels &levels)
{
    // The caller names the column that adds up the movement. Unlike in updateStock, a transfer
    // counts here only as PrevodVyd or PrevodPrij and not as Vydej or Prijem as well.
    const auto apply = [&](const QString &storeCode, const QString &location, bool incoming,
                           const QString &counter) {
        StockLevels::Row *found = levels.location(row.kodPol, storeCode, location);
        if (!found && !incoming)
            return;
        StockLevels::Row &stock =
            found ? *found : levels.addLocation(row.kodPol, storeCode, location);
        const double quantity = stock.number(u"Mnozstvi"_s);
        QHash<QString, QVariant> changed{
            {counter, stock.number(counter) + row.quantity},
            {u"Mnozstvi"_s,
             roundQuantity(incoming ? quantity + row.quantity : quantity - row.quantity)},
            {u"JinyKodMat"_s, calc.jinyKodPol},
            {u"Specifikace"_s, calc.specifikace},
            {u"DatPoslPoh"_s, header.datumPoh.startOfDay()}};
        SqlRow write(u"SkladStavUmist"_s);
        store(m_writes, stock, write, changed, {u"KodMat"_s, u"CisSklad"_s, u"Umisteni"_s});
    };
    if (header.zn == u"P") {
        apply(header.sklad, row.umisteni, true, u"Prijem"_s);
    } else if (header.zn == u"V") {
        apply(header.sklad, row.umisteni, false, u"Vydej"_s);
    } else {
        apply(header.sklad, row.umisteni, false, u"PrevodVyd"_s);
        apply(header.sklKam, row.umisteniKam, true, u"PrevodPrij"_s);
    }
}

// Updates the material's totals over all stores, then, for an issue, notes whether it has dropped
// below its minimum. A material missing from the catalogue is passed over, although its stock rows
// have been updated by then.
void StockDocumentPost::updateCatalogue(const DocumentHeader &header, const DocumentRow &row,
                                        const RowCalculation &calc, const Params &params,
                                        StockLevels &levels, Posted &posted)
{
    StockLevels::Row *material = levels.catalogue(row.kodPol);
    // A transfer only moves goods between stores, so the overall quantity and value stay the same.
    if (header.zn == u"M" || !material)
        return;
    StockTotals totals = totalsOf(*material);
    double quantity = material->number(u"Mnozstvi"_s);
    const QDateTime moved = header.datumPoh.startOfDay();
    QHash<QString, QVariant> changed;
    if (header.zn == u"P") {
        totals.prijem += row.quantity;
        totals.prijemKc += calc.sumaFakCena;
        quantity += row.quantity;
        changed.insert(u"Prijem"_s, totals.prijem);
        changed.insert(u"PrijemKc"_s, totals.prijemKc.toSqlValue());
        // Stores the number that postRow has just given to this receipt row as PrijPC; both add 1
        // to the same old value and have to stay in step.
        if (params.jeFIFO)
            changed.insert(u"PoslPrijPC"_s, material->value(u"PoslPrijPC"_s).toLongLong() + 1);
        // Set by the first receipt only; later ones find a date and leave it.
        if (material->value(u"DatPocPrij"_s).isNull())
            changed.insert(u"DatPocPrij"_s, moved);
    } else {
        const Money value = calc.sumaCenaMJ.value_or(Money());
        totals.vydej += row.quantity;
        totals.vydejKc += value;
        quantity -= row.quantity;
        changed.insert(u"Vydej"_s, totals.vydej);
        changed.insert(u"VydejKc"_s, totals.vydejKc.toSqlValue());
        changed.insert(u"DatPoslVyd"_s, moved);
    }
    quantity = roundQuantity(quantity);
    changed.insert(u"Mnozstvi"_s, quantity);
    changed.insert(u"Cena"_s, averagePrice(totals).toSqlValue());
    SqlRow write(u"MatCis"_s);
    // Also refreshes the values in memory, so material holds the new figures from here on.
    store(m_writes, *material, write, changed, {u"KodMat"_s});

    // The text is worth building only if the store has recipients or podlimitMail is above zero.
    if (header.zn != u"V" || (posted.mailSklad.isEmpty() && params.podlimitMail <= 0))
        return;
    const QVariant minLimit = material->value(u"MinLimit"_s);
    // A limit of 0 reports a material as soon as none is left. No limit at all also converts to 0,
    // but takes the other branch and is reported only below zero. With a limit of 5, 4 left is
    // reported and 5 is not.
    const bool under = !minLimit.isNull() && minLimit.toDouble() == 0
        ? quantity <= 0
        : minLimit.toDouble() > quantity;
    if (under) {
        const auto v = [material](const QString &field) { return shown(material->value(field)); };
        // Rows add to one text, so a material issued by two rows can appear twice, each time with
        // the quantity left after that row.
        posted.text += u"\r\n"_s + material->value(u"KodMat"_s).toString() + u" - "_s
            + v(u"NazevMat"_s) + u" ("_s + v(u"JinyKodMat"_s) + u") : "_s + shown(quantity)
            + u" [MinLimit:"_s + v(u"MinLimit"_s) + u']' + u" [MaxLimit:"_s + v(u"MaxLimit"_s)
            + u']' + u" [KritLimit:"_s + v(u"KritLimit"_s) + u']' + u" [ObjDoba:"_s
            + v(u"ObjDoba"_s) + u']' + u" [Kategorie1:"_s + v(u"Kategorie1"_s) + u']'
            + u" [Kategorie2:"_s + v(u"Kategorie2"_s) + u']';
    }
}

} // namespace handheld::remote
