/*
 * Ends the newest stock count and writes the result. The two public entries check and ask first,
 * then go through finish(), which turns exceptions into messages, to close(), which does the
 * writing inside one transaction. The steps of close() have a fixed order, because each reads what
 * the one before stored: the differences on the rows, the receipts and issues built from them, the
 * valuation of these documents, and last the totals and end date on the header. The numbers of the
 * documents written gather in m_documents, which is emptied again when the end fails.
 */
#include "stock/taking/StockTakingEnd.h"

#include "core/db/DbError.h"
#include "stock/ReceiptBooking.h"
#include "stock/StockPosting.h"
#include "stock/TemporaryNumber.h"
#include "stock/closing/BatchWrite.h"
#include "stock/taking/ConnectedClients.h"
#include "stock/taking/CountEvaluation.h"
#include "stock/taking/DocumentValues.h"
#include "stock/taking/PeriodStates.h"
#include "stock/taking/StoreAccountSummary.h"
#include "stock/taking/TakingSettings.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/modules/tdmsklad/StockCount.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/IndexKeys.h"

#include <QHash>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::services::Money;
using stock::closing::BatchType;

namespace stock::taking {

namespace {

const QString lineBreak = u"\n\r"_s;

// An empty text is bound as SQL NULL, so a line without a location stores NULL and not an empty
// string.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// A row of the stock-taking as the valuation by the documents changes it.
struct ValuedRow
{
    // The key by which the changed row is written back.
    qint64 rowSeq = 0;
    // Loaded with the stored amounts, so a row valued by a receipt alone keeps its shortage
    // amount, and the other way round.
    Money ucStavKc, prebytekKc, mankoKc;
    QVariant invCenaUcUz;
    // Set when a document line matched the row; rows left at false are not written back.
    bool changed = false;
};

} // namespace

// A row of the count with a difference, as its store's receipt or issue
// writes it.
struct StockTakingEnd::DifferenceLine
{
    // Without locations the flags follow Prebytek > 0 and Manko > 0; with locations they follow
    // the kind of document the line was read for.
    bool surplus = false;
    bool shortage = false;
    QVariant kodMat;
    double prebytek = 0;
    double manko = 0;
    // The unit price of a receipt line; an issue takes its price from priceOrValue.
    QVariant invCena;
    // The stock's price with locations, else the book value of the row.
    QVariant priceOrValue;
    // Divides the book value into a unit price for an issue without locations.
    double ucStav = 0;
    QString umisteni;
    QVariant sklUcet;
};

// One store and the documents it needs. Without locations its lines are filled together with the
// flags; with locations they stay empty and documentLines() reads them later.
struct StockTakingEnd::StoreDifferences
{
    QString store;
    QList<DifferenceLine> lines;
    // Each flag is true once one row of its kind exists, and decides whether that document is
    // written at all.
    bool surplus = false;
    bool shortage = false;
};

// The connection, the prompt and the clock are kept as references, so they must outlive this
// object.
StockTakingEnd::StockTakingEnd(core::db::Connection &connection, core::Prompt &prompt,
                               const core::Clock &clock, Hooks hooks)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_hooks(std::move(hooks))
{
}

// Looks only at the highest PorInv: when that count has an end date the answer is 0, even if an
// older one has none. 0 also stands for an empty table, so callers take it as nothing to end.
int StockTakingEnd::newestOpen() const
{
    QSqlQuery newest = m_connection.exec(
        u"SELECT PorInv, DatumKonce FROM InvHl WHERE PorInv = (SELECT MAX(PorInv) FROM InvHl)"_s);
    if (!newest.next() || !newest.value(1).isNull())
        return 0;
    return newest.value(0).toInt();
}

// Goes from the cheap refusals to the question and then to the checks of the rows; each refusal
// returns false before finish() is reached. The settings read here serve the checks alone, as
// close() reads its own.
bool StockTakingEnd::withDocuments(int kodUis, const QString &loginName)
{
    const int porInv = newestOpen();
    if (porInv == 0)
        return false;
    const TakingSettings settings = TakingSettings::read(m_connection);
    // One row in ZamekG is enough to count as locked.
    const bool locked = m_connection.scalar(u"SELECT COUNT(*) FROM ZamekG"_s).toInt() > 0;
    // A given hook replaces the database's own count of connections.
    const int clients =
        m_hooks.connectedClients ? m_hooks.connectedClients() : connectedClients(m_connection);
    // Both conditions must hold: locked with one connection goes on, locked with two is refused,
    // and so is unlocked with one.
    if (!locked || clients > 1) {
        m_prompt.warning(tr("Nelze ukončit inventuru!\n\rPřed ukončením inventury zamkněte "
                            "velmaris a odhlašte ostatní uživatele."));
        return false;
    }
    if (const auto user = userEnteringDocument(m_connection)) {
        m_prompt.warning(enteringRefusal(*user));
        return false;
    }
    if (settings.jeUcoSkl) {
        const QString start =
            m_connection.scalar(u"SELECT StartDokl FROM InvHl WHERE PorInv = ?"_s, {porInv})
                .toString();
        m_prompt.message(tr("Ocenění inventury bude stabilní, jen když už se nebudou měnit ceny "
                            "příjemek s číslem dokladu menším než ")
                         + start);
        // A hook that was not set counts as a failed closing, so with accounting periods the end
        // cannot go on without one.
        if (!m_hooks.preliminaryClosing || !m_hooks.preliminaryClosing()) {
            m_prompt.warning(
                tr("Předběžná uzávěrka neproběhla v pořádku.\n\rNelze ukončit inventuru!"));
            return false;
        }
    }
    if (!m_prompt.confirm(tr("Chcete opravdu ukončit inventuru?")))
        return false;
    // The rows are checked after the question, so the values tested are those stored just before
    // the writing starts.
    if (refused(settings, porInv))
        return false;
    return finish(porInv, kodUis, loginName, true);
}

// No documents are posted on this way, so neither the lock nor the rows are checked and uncounted
// rows are accepted. The 0 for kodUis is never used, since that number only serves to make a
// document's temporary number.
bool StockTakingEnd::withoutDocuments(const QString &loginName)
{
    const int porInv = newestOpen();
    if (porInv == 0 || !m_prompt.confirm(tr("Chcete opravdu ukončit inventuru?")))
        return false;
    return finish(porInv, 0, loginName, false);
}

// Stops at the first check that fails, shows its warning and answers true; the later checks are
// then not run. It only reads from the database.
bool StockTakingEnd::refused(const TakingSettings &settings, int porInv)
{
    // A kind passes only when it is set, exists in DruhyPoh and has the expected Zn, P for the
    // surplus receipt and V for the shortage issue.
    const auto kindIs = [this](const QString &drP, const QString &zn) {
        QSqlQuery kind = m_connection.exec(u"SELECT Zn FROM DruhyPoh WHERE DrP = ?"_s, {drP});
        return !drP.isEmpty() && kind.next() && kind.value(0).toString() == zn;
    };
    if (!kindIs(settings.drPprebytek, u"P"_s) || !kindIs(settings.drPmanko, u"V"_s)) {
        m_prompt.warning(tr("V PARAM není zadán Druh pohybu manko a přebytek! Zadejte."));
        return true;
    }
    const QString rows = settings.sledSkladLokace ? u"InvRdUmist"_s : u"InvRd"_s;
    // A surplus becomes a receipt at the counted price, so it needs one above zero. A missing
    // price or book quantity counts as 0: InvStav 5 with UcStav and InvCena both NULL is refused,
    // while InvStav 5 with UcStav 5 passes at any price.
    if (!settings.sledSkladLokace && !m_hooks.zeroPricesAllowed) {
        QSqlQuery unpriced = m_connection.exec(
            u"SELECT Sklad, KodMat FROM InvRd WHERE PorInv = ? AND InvStav > COALESCE(UcStav, 0) "
            "AND COALESCE(InvCena, 0) <= 0 ORDER BY Sklad, KodMat"_s,
            {porInv});
        if (unpriced.next()) {
            // The first such row by store and code is kept for refusedRow(), so the caller can
            // lead the user to it.
            m_refused = {unpriced.value(0).toString(), unpriced.value(1).toString()};
            m_prompt.warning(tr("Nulová inv.cena. Nelze!"));
            return true;
        }
    }
    // Tested apart from the negative values, because a comparison with NULL is never true in SQL
    // and the next query would pass over these rows.
    if (m_connection
            .scalar(u"SELECT COUNT(*) FROM %1 WHERE PorInv = ? AND InvStav IS NULL"_s.arg(rows),
                    {porInv})
            .toInt()
        > 0) {
        m_prompt.warning(tr("Nelze! Není všude vyplněn inventurní stav."));
        return true;
    }
    // Only the first negative row is named. Fifteen significant digits show a quantity such as
    // -2.5 without the noise of its binary form.
    QSqlQuery negative = m_connection.exec(
        u"SELECT KodMat, InvStav FROM %1 WHERE PorInv = ? AND InvStav < 0 ORDER BY Sklad, KodMat"_s
            .arg(rows),
        {porInv});
    if (negative.next()) {
        m_prompt.warning(negative.value(0).toString() + tr(" inv.stav ")
                         + QString::number(negative.value(1).toDouble(), 'g', 15) + u" !!!"_s);
        return true;
    }
    return false;
}

// Runs close() and turns its exceptions into messages. By the time a catch block runs, the scope
// inside close() has been destroyed and the transaction is over, so no message box holds it open.
bool StockTakingEnd::finish(int porInv, int kodUis, const QString &loginName, bool documents)
{
    if (core::db::SaveScope::refusesRunning(m_connection, m_prompt))
        return false;
    bool closingFailed = false;
    // A local object, so it lasts until this function returns and spans the writing as well as the
    // messages after it.
    const StartingFlag ending(m_connection);
    try {
        closingFailed = close(porInv, kodUis, loginName, documents);
    } catch (const PostingFailed &failed) {
        // The numbers noted so far belong to documents that were rolled back, so documents() must
        // not go on naming them.
        m_documents.clear();
        m_prompt.warning(tr("Error!"));
        m_prompt.error(failed.message());
        return false;
    } catch (const std::exception &error) {
        m_documents.clear();
        m_prompt.warning(tr("Error!"));
        m_prompt.error(QString::fromUtf8(error.what()));
        return false;
    }
    // Told once the transaction is over, as every message.
    if (closingFailed)
        m_prompt.warning(
            tr("Předběžná uzávěrka neproběhla v pořádku.\n\rNelze ukončit inventuru!"));
    m_prompt.message(tr("Inventura ukončena!"));
    return true;
}

// An exception leaves before commit(), so the scope takes back all the steps together. A failed
// closing after the documents is no exception: it is only handed to the caller, and the end is
// still committed.
bool StockTakingEnd::close(int porInv, int kodUis, const QString &loginName, bool documents)
{
    m_documents.clear();
    bool closingFailed = false;
    core::db::SaveScope scope(m_connection);
    const TakingSettings settings = TakingSettings::read(m_connection);
    // Valuation by accounting periods works on the rows of InvRd, so it is left out when the count
    // is kept by location.
    const bool periods = documents && settings.jeUcoSkl && !settings.sledSkladLokace;
    const CountEvaluation evaluation(m_connection);
    Money ucStavKc;
    Money invStavKc;
    if (settings.sledSkladLokace) {
        const QList<CountedRow> rows = evaluation.locationRows(porInv);
        evaluation.writeLocations(rows, std::nullopt);
        // With locations the totals come straight from the evaluated rows. A book quantity of 10
        // at a price of 5 adds 50 to the book total, and a row without a count is taken as counted
        // 0.
        for (const CountedRow &row : rows) {
            ucStavKc += Money::product(row.ucStav, row.price);
            invStavKc += core::modules::tdmsklad::StockCount::of(
                             row.ucStav, row.invStav.value_or(0), row.invCena, row.price)
                             .invStavKc;
        }
    } else {
        // Must come before the evaluation, so that the differences are worked out from the
        // period's closing values and not from the book values of the snapshot.
        if (periods)
            takePeriodValues(porInv, settings);
        CountEvaluation::Options options;
        // A row with a book quantity of 8 and no count becomes a shortage of 8. withDocuments()
        // has already refused such rows, so this matters for an end without documents and for
        // direct callers of close().
        options.emptyAsZero = true;
        options.keepEqualValue = periods;
        evaluation.write(evaluation.rows(porInv), options);
        takeLocations(porInv);
    }
    // Reads the surpluses and shortages back from the rows, so it can only run after the
    // evaluation has stored them.
    if (documents)
        writeDocuments(porInv, kodUis, loginName, settings);
    if (periods) {
        // This closing runs with the new receipts and issues already in the database. The
        // valuation follows whether it succeeded or not.
        closingFailed = !m_hooks.preliminaryClosing || !m_hooks.preliminaryClosing();
        valueByDocuments(porInv);
    }
    // Summed only now, because the valuation by documents may have changed InvStavKc on the rows.
    // With locations the totals were already built above.
    if (!settings.sledSkladLokace) {
        const auto sums = m_connection.select(
            u"SELECT UcStavKc, InvStavKc FROM InvRd WHERE PorInv = ?"_s, {porInv});
        while (sums->next()) {
            ucStavKc += Money::fromSqlValue(sums->value(0));
            invStavKc += Money::fromSqlValue(sums->value(1));
        }
    }
    // Part of the same transaction, so a failed end leaves the count marked as running.
    m_connection.exec(u"UPDATE Param SET JeInventura = ?"_s, {false});
    // The settings are read afresh, since the documents written above may have moved the number
    // counter. With cisSkladDokl at 501 the header stores 500 as the last number before the end.
    m_connection.exec(
        u"UPDATE InvHl SET DatumKonce = ?, KdoKon = ?, DoklPredKoncInv = ?, UcStavKc = ?, "
        "InvStavKc = ? WHERE PorInv = ?"_s,
        {m_clock.now(), loginName, TakingSettings::read(m_connection).cisSkladDokl - 1,
         ucStavKc.toSqlValue(), invStavKc.toSqlValue(), porInv});
    scope.commit();
    return closingFailed;
}

// Replaces the rows' book values by the closing values of the header's period. A row without a
// closing value is not in the batch and keeps the UcStavKc it has.
void StockTakingEnd::takePeriodValues(int porInv, const TakingSettings &settings)
{
    const QString uco =
        m_connection.scalar(u"SELECT Uco FROM InvHl WHERE PorInv = ?"_s, {porInv}).toString();
    const PeriodStates states = PeriodStates::read(m_connection, uco, settings.jeFifo);
    const auto rows =
        m_connection.select(u"SELECT %1, KodMat, Sklad FROM InvRd WHERE PorInv = ?"_s.arg(
                                core::schema::sqlnames::rowId),
                            {porInv});
    // Each entry holds the row key first and then the values, in the order of the column list
    // given to updateByKey().
    QList<QVariantList> values;
    while (rows->next()) {
        if (const auto closing =
                states.closingValue(rows->value(1).toString(), rows->value(2).toString()))
            values.append({rows->value(0), closing->toSqlValue()});
    }
    closing::updateByKey(m_connection, u"InvRd"_s, core::schema::sqlnames::rowId,
                         {{u"UcStavKc"_s, BatchType::Integer}}, values);
}

// Takes over only locations that were changed during the count. An empty one is skipped, so it
// does not clear a stored location.
void StockTakingEnd::takeLocations(int porInv)
{
    using core::schema::keyCondition;
    // UmisteniPuv is tested for NULL by itself, because comparing with NULL gives no true result
    // and a first location would be missed.
    const auto moved = m_connection.select(
        u"SELECT KodMat, Sklad, Umisteni FROM InvRd WHERE PorInv = ? AND Umisteni <> '' "
        "AND (UmisteniPuv IS NULL OR Umisteni <> UmisteniPuv)"_s,
        {porInv});
    while (moved->next()) {
        const QString location = moved->value(2).toString();
        // MatCis is keyed by the material alone, so a row of any store sets its location;
        // SkladStav below is keyed by the store as well.
        m_connection.exec(u"UPDATE MatCis SET Umisteni = ? WHERE "_s
                              + keyCondition(u"MatCis"_s, u"byKodMat"_s),
                          {location, moved->value(0)});
        m_connection.exec(u"UPDATE SkladStav SET Umisteni = ? WHERE "_s
                              + keyCondition(u"SkladStav"_s, u"byKodMat"_s),
                          {location, moved->value(0), moved->value(1)});
    }
}

// Answers the stores in order, leaving out those without a difference. With locations only the
// flags are filled here.
QList<StockTakingEnd::StoreDifferences>
StockTakingEnd::storesWithDifferences(int porInv, const TakingSettings &settings) const
{
    QList<StoreDifferences> stores;
    if (settings.sledSkladLokace) {
        const auto found = m_connection.select(
            u"SELECT Sklad, MAX(CASE WHEN Prebytek > 0 THEN 1 ELSE 0 END), "
            "MAX(CASE WHEN Manko > 0 THEN 1 ELSE 0 END) FROM InvRdUmist WHERE PorInv = ? "
            "AND (Prebytek > 0 OR Manko > 0) GROUP BY Sklad ORDER BY Sklad"_s,
            {porInv});
        while (found->next())
            stores.append(StoreDifferences{found->value(0).toString(),
                                           {},
                                           found->value(1).toInt() > 0,
                                           found->value(2).toInt() > 0});
        return stores;
    }
    // Every row with a difference at once, by store and code: reading each
    // document's lines on their own walked all the rows for every document.
    const auto found = m_connection.select(
        u"SELECT Sklad, CASE WHEN Prebytek > 0 THEN 1 ELSE 0 END, "
        "CASE WHEN Manko > 0 THEN 1 ELSE 0 END, KodMat, Prebytek, Manko, InvCena, UcStavKc, "
        "UcStav, Umisteni, SklUcet FROM InvRd WHERE PorInv = ? "
        "AND (Prebytek > 0 OR Manko > 0) ORDER BY Sklad, KodMat"_s,
        {porInv});
    while (found->next()) {
        const QString store = found->value(0).toString();
        // Works because the rows come sorted by store: a new entry starts whenever the store
        // changes, so rows of A, A, B give two entries.
        if (stores.isEmpty() || stores.last().store != store)
            stores.append(StoreDifferences{store, {}, false, false});
        // Valid only until the next append, so it is taken anew for each row.
        StoreDifferences &differences = stores.last();
        const bool surplus = found->value(1).toInt() > 0;
        const bool shortage = found->value(2).toInt() > 0;
        differences.surplus = differences.surplus || surplus;
        differences.shortage = differences.shortage || shortage;
        differences.lines.append({surplus, shortage, found->value(3), found->value(4).toDouble(),
                                  found->value(5).toDouble(), found->value(6), found->value(7),
                                  found->value(8).toDouble(), found->value(9).toString(),
                                  found->value(10)});
    }
    return stores;
}

// Picks the lines of one document of one store: from the lines already loaded, or with locations
// by a query of its own.
QList<StockTakingEnd::DifferenceLine>
StockTakingEnd::documentLines(int porInv, const TakingSettings &settings,
                              const StoreDifferences &differences, bool receipt) const
{
    QList<DifferenceLine> lines;
    if (!settings.sledSkladLokace) {
        for (const DifferenceLine &line : differences.lines)
            if (receipt ? line.surplus : line.shortage)
                lines.append(line);
        return lines;
    }
    // Read when the document is written: a shortage is valued at the
    // store's price as the documents before it left it.
    using core::schema::keyColumn;
    const QString quantity = receipt ? u"Prebytek"_s : u"Manko"_s;
    // The outer joins keep a difference whose stock card or material is not found; its price or
    // account is then NULL. The query is joined from several literals and arg() fills only the one
    // it follows, so the quantity column is given twice.
    const auto found = m_connection.select(
        u"SELECT r.KodMat, r.%1, r.InvCena, s.Cena, r.UcStav, r.Umisteni, m.SklUcet "
        "FROM InvRdUmist r LEFT JOIN SkladStav s ON "_s.arg(quantity)
            + keyColumn(u"SkladStav"_s, u"byKodMat"_s, 0, u"s"_s) + u" = r.KodMat AND "_s
            + keyColumn(u"SkladStav"_s, u"byKodMat"_s, 1, u"s"_s)
            + u" = r.Sklad LEFT JOIN MatCis m ON "_s
            + keyColumn(u"MatCis"_s, u"byKodMat"_s, 0, u"m"_s)
            + u" = r.KodMat WHERE r.PorInv = ? AND r.Sklad = ? AND r.%1 > 0 "
              "ORDER BY r.KodMat, r.Umisteni"_s.arg(quantity),
        {porInv, differences.store});
    while (found->next()) {
        const double amount = found->value(1).toDouble();
        // The query returns only rows with the asked quantity above zero, so the kind of document
        // sets both flags. A material with differences at two locations gives two lines.
        lines.append({receipt, !receipt, found->value(0), receipt ? amount : 0.0,
                      receipt ? 0.0 : amount, found->value(2), found->value(3),
                      found->value(4).toDouble(), found->value(5).toString(), found->value(6)});
    }
    return lines;
}

// Goes store by store, the receipt before the issue, and notes both numbers for the valuation when
// accounting periods are used.
void StockTakingEnd::writeDocuments(int porInv, int kodUis, const QString &loginName,
                                    const TakingSettings &settings)
{
    for (const StoreDifferences &differences : storesWithDifferences(porInv, settings)) {
        if (m_storeHook)
            m_storeHook(differences.store);
        // The lines are fetched inside this call and not ahead of it: with locations the issue
        // then reads SkladStav.Cena after the receipt of the same store was posted.
        const auto write = [&](bool receipt) {
            return writeDocument(kodUis, loginName, settings, differences.store, receipt,
                                 documentLines(porInv, settings, differences, receipt));
        };
        // 0 means no such document. A store with surplus receipt 120 and no shortage is stored in
        // InvDokl as 120 and 0.
        const qint64 receipt = differences.surplus ? write(true) : 0;
        const qint64 issue = differences.shortage ? write(false) : 0;
        if (settings.jeUcoSkl && !settings.sledSkladLokace) {
            m_connection.exec(
                u"INSERT INTO InvDokl (PorInv, Uco, Sklad, CDoklPrebytek, CDoklManko) "
                "SELECT PorInv, COALESCE(Uco, ''), ?, ?, ? FROM InvHl WHERE PorInv = ?"_s,
                {differences.store, receipt, issue, porInv});
        }
    }
}

// Writes the head under a temporary number, prepares the lines in memory and lets the posting give
// the document its own number, which is the answer.
qint64 StockTakingEnd::writeDocument(int kodUis, const QString &loginName,
                                     const TakingSettings &settings, const QString &store,
                                     bool receipt, const QList<DifferenceLine> &differences)
{
    const QString zn = receipt ? u"P"_s : u"V"_s;
    const QString drP = receipt ? settings.drPprebytek : settings.drPmanko;
    const qint64 temporary = temporaryNumberOf(kodUis);
    const QDateTime now = m_clock.now();
    // Stays NULL on the head and the lines when accounting periods are not used.
    const QVariant uco = settings.jeUcoSkl ? QVariant(settings.aktUcoSklDokl) : QVariant();
    QSqlQuery kind = m_connection.exec(
        u"SELECT Dim1, Dim2, NaklStred, Dim4 FROM DruhyPoh WHERE Zn = ? AND DrP = ?"_s, {zn, drP});
    // The dimensions and the cost centre come from the movement kind; without a matching kind they
    // are NULL.
    const bool found = kind.next();
    const QVariant dim1 = found ? kind.value(0) : QVariant();
    const QVariant dim2 = found ? kind.value(1) : QVariant();
    const QVariant naklStred = found ? kind.value(2) : QVariant();
    const QVariant dim4 = found ? kind.value(3) : QVariant();
    m_connection.exec(
        u"INSERT INTO SklDokH (Zn, DrP, CDokl, Sklad, DatumPoh, Dim1, Dim2, Dim4, "
        "NaklStred, Uco, CreateUIS, DatCasCreate) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {zn, drP, temporary, store, now, dim1, dim2, dim4, naklStred, uco, loginName, now});

    QList<QVariantList> lines;
    int por = 0;
    for (const DifferenceLine &line : differences) {
        const double amount = receipt ? line.prebytek : line.manko;
        // Stays NULL for an issue whose book quantity is zero or less, as there is nothing to
        // divide by.
        QVariant price;
        if (receipt) {
            price = Money::fromSqlValue(line.invCena).toSqlValue();
        } else if (settings.sledSkladLokace) {
            price = Money::fromSqlValue(line.priceOrValue).toSqlValue();
        } else if (line.ucStav > 0) {
            // Without locations the row holds a value and not a price: a book value of 150 for 12
            // pieces gives 12.5 each.
            price =
                Money::fromDouble(Money::fromSqlValue(line.priceOrValue).toDouble() / line.ucStav)
                    .toSqlValue();
        }
        // The order must match the column names given to insertRows() below. A receipt fills
        // Prijem and FakCena, an issue Vydej and CenaMJ, and the other pair is 0.
        lines.append({zn, drP, temporary, store, now, line.kodMat, line.sklUcet,
                      receipt ? amount : 0.0, receipt ? 0.0 : amount, 0.0,
                      receipt ? price : QVariant(qlonglong(0)),
                      receipt ? QVariant(qlonglong(0)) : price, textOrNull(line.umisteni),
                      naklStred, dim1, dim2, dim4, uco, ++por});
    }
    StockPosting posting(m_connection, m_clock);
    // Any failure ends the whole end (close() rolls its transaction back).
    posting.setUndoneByCaller();
    // The lines go in under the document's own number once the fix takes it,
    // with the head's kind and date.
    posting.setLinesWriter([&](qint64 number) {
        // Index 2 is CDokl, which held the temporary number until now.
        for (QVariantList &line : lines)
            line[2] = number;
        closing::insertRows(m_connection, u"SklDokR"_s,
                            {u"Zn"_s, u"DrP"_s, u"CDokl"_s, u"Sklad"_s, u"DatumPoh"_s, u"KodPol"_s,
                             u"SklUcet"_s, u"Prijem"_s, u"Vydej"_s, u"Prevod"_s, u"FakCena"_s,
                             u"CenaMJ"_s, u"Umisteni"_s, u"NaklStred"_s, u"Dim1"_s, u"Dim2"_s,
                             u"Dim4"_s, u"Uco"_s, u"Por"_s},
                            lines);
    });
    ReceiptBooking::Settings booking;
    booking.fifo = settings.jeFifo;
    ReceiptBooking booked(m_connection, booking);
    // Attached before fix(), so that the booking takes part in it; an issue is posted without it.
    if (receipt)
        booked.attach(posting);
    // The lines writer refers to the local lines, so fix() has to run before this function
    // returns.
    const qint64 number = posting.fix(temporary, loginName).number;
    m_documents.append(number);
    return number;
}

// Puts the values of the posted documents back on the rows they came from, then renews the totals
// of the header and the store accounts.
void StockTakingEnd::valueByDocuments(int porInv)
{
    using core::schema::sqlnames::rowId;
    // Keyed by store and material, the pair by which a document line finds its row.
    QHash<QString, ValuedRow> rows;
    {
        const auto found = m_connection.select(
            u"SELECT %1, Sklad, KodMat, UcStavKc, PrebytekKc, MankoKc, InvCenaUcUz FROM InvRd "
            "WHERE PorInv = ? AND (Prebytek > 0 OR Manko > 0)"_s.arg(rowId),
            {porInv});
        while (found->next()) {
            rows.insert(rowKey(found->value(1).toString(), found->value(2).toString()),
                        {found->value(0).toLongLong(), Money::fromSqlValue(found->value(3)),
                         Money::fromSqlValue(found->value(4)), Money::fromSqlValue(found->value(5)),
                         found->value(6), false});
        }
    }
    // Answers whether the line found its row. The value replaces the stored one and is not added
    // to it.
    valueDocuments(m_connection, porInv, true, [&rows](const DocumentLine &line) {
        const auto row = rows.find(rowKey(line.sklad, line.kodPol));
        if (row == rows.end())
            return false;
        if (line.receipt) {
            row->prebytekKc = line.value;
            row->invCenaUcUz = line.price.toSqlValue();
        } else {
            row->mankoKc = line.value;
        }
        row->changed = true;
        return true;
    });
    QList<QVariantList> changed;
    for (const ValuedRow &row : std::as_const(rows)) {
        // The counted value is the book value plus the surplus less the shortage: 1000 with a
        // shortage of 150 gives 850.
        if (row.changed)
            changed.append({row.rowSeq, row.prebytekKc.toSqlValue(), row.mankoKc.toSqlValue(),
                            (row.ucStavKc + row.prebytekKc - row.mankoKc).toSqlValue(),
                            row.invCenaUcUz});
    }
    closing::updateByKey(m_connection, u"InvRd"_s, rowId,
                         {{u"PrebytekKc"_s, BatchType::Integer},
                          {u"MankoKc"_s, BatchType::Integer},
                          {u"InvStavKc"_s, BatchType::Integer},
                          {u"InvCenaUcUz"_s, BatchType::Integer}},
                         changed);
    // Runs after the batch above, so the copies hold the new amounts. It covers all rows of the
    // count, also those without a difference.
    m_connection.exec(u"UPDATE InvRd SET UcStavKcUcUz = UcStavKc, MankoKcUcUz = MankoKc, "
                      "PrebytekKcUcUz = PrebytekKc WHERE PorInv = ?"_s,
                      {porInv});
    // Summed over all rows again, since the ones without a document belong to the totals too.
    Money ucStavKc, invStavKc, mankoKc, prebytekKc;
    const auto sums = m_connection.select(
        u"SELECT UcStavKc, InvStavKc, MankoKc, PrebytekKc FROM InvRd WHERE PorInv = ?"_s, {porInv});
    while (sums->next()) {
        ucStavKc += Money::fromSqlValue(sums->value(0));
        invStavKc += Money::fromSqlValue(sums->value(1));
        mankoKc += Money::fromSqlValue(sums->value(2));
        prebytekKc += Money::fromSqlValue(sums->value(3));
    }
    // Both sets of columns get the same sums here; a later revaluation can then move the UcUz set
    // by itself.
    m_connection.exec(u"UPDATE InvHl SET UcStavKc = ?, InvStavKc = ?, MankoKcInv = ?, "
                      "PrebytekKcInv = ?, UcStavKcUcUz = ?, MankoKcUcUz = ?, PrebytekKcUcUz = ? "
                      "WHERE PorInv = ?"_s,
                      {ucStavKc.toSqlValue(), invStavKc.toSqlValue(), mankoKc.toSqlValue(),
                       prebytekKc.toSqlValue(), ucStavKc.toSqlValue(), mankoKc.toSqlValue(),
                       prebytekKc.toSqlValue(), porInv});
    refreshStoreAccounts(m_connection, porInv);
}

} // namespace stock::taking
