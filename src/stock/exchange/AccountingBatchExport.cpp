/*
 * Gathers a batch of stock movements in memory, writes it as a semicolon-separated file and then
 * records it in the database. run drives the steps and hands one Batch through them: readLines
 * fills the rows, their moments and the balances, orderRows sorts indices over the rows, and
 * openBalances completes the balances. The order matters, since the file needs the sorted indices
 * and the recording needs the completed balances. A failure up to the file leaves nothing
 * recorded, and a later one removes the file again. New batches and repeats differ in headFilter,
 * batchOf and markDocuments.
 */
#include "stock/exchange/AccountingBatchExport.h"

#include "stock/closing/BatchWrite.h"

#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/text/CodePage1250.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::exchange {

namespace {

// A field of the file and its ";": a ";" or a line break inside a text
// would shift every field after it.
void appendField(QString &out, QStringView text)
{
    // Just the part appended here is scanned, so the separators of earlier fields survive. The
    // text "a;b" ends up as "a b;".
    const qsizetype start = out.size();
    out += text;
    for (qsizetype i = start; i < out.size(); ++i)
        if (const QChar c = out.at(i); c == u';' || c == u'\r' || c == u'\n')
            out[i] = u' ';
    out += u';';
}

// What one material in one store held and moved during the batch, as quantities and as money (the
// Kc fields). The closing values konStav and konStavKc stay zero until openBalances computes them.
struct Balance
{
    QString sklUcet;
    double pocStav = 0, prijem = 0, vydej = 0, prevod = 0, konStav = 0;
    Money pocStavKc, prijemKc, vydejKc, prevodKc, konStavKc;
};

using BalanceKey = std::pair<QString, QString>; // material, store

} // namespace

// What a batch is made of before anything of it is written.
struct AccountingBatchExport::Batch
{
    int number = 0;
    // The file's rows, a debit and a credit for each line.
    std::vector<Row> rows;
    // Each row's moment as a number: comparing QDateTimes converts both to
    // UTC on every comparison of the sort.
    std::vector<std::pair<bool, qint64>> moments;
    // The rows' indices in the file's order.
    std::vector<std::size_t> order;
    // Holds more than the file shows: lines that make no rows count here too, and openBalances
    // adds stock that didn't move in this batch.
    std::map<BalanceKey, Balance> balances;
    // The work table's rows a line at a time: the statement makes its debit
    // and its credit row, so each value is bound once.
    QList<QVariantList> workLines;
};

AccountingBatchExport::AccountingBatchExport(core::db::Connection &connection)
    : m_connection(connection)
{
}

QDateTime AccountingBatchExport::monthEnd(int month, int year)
{
    // An impossible month such as 13 gives an invalid date and throws, instead of selecting
    // documents by a meaningless limit.
    const QDate first(year, month, 1);
    if (!first.isValid())
        throw std::invalid_argument("no such month");
    // For month 12 of 2024 the next month starts at 2025-01-01 00:00, and one millisecond less is
    // 2024-12-31 23:59:59.999. This suits the "<=" in headFilter.
    return QDateTime(first.addMonths(1), QTime(0, 0)).addMSecs(-1);
}

int AccountingBatchExport::batchOf(const Request &request) const
{
    // A repeat takes the requested number as it is. For a new batch run calls this after locking
    // the Param row, so two exports can't both be given the same number.
    if (request.repeat)
        return request.batch;
    return m_connection.scalar(u"SELECT NewCisDavkyE FROM Param"_s).toInt();
}

// Returns a condition on the alias h and appends its values to the list. Callers must first put in
// the values of placeholders that stand earlier in their statement.
QString AccountingBatchExport::headFilter(const Request &request, QVariantList *values) const
{
    if (request.repeat) {
        *values << request.batch;
        return u"h.CisDavkyE = ?"_s;
    }
    // No lower bound: documents of earlier months never exported go too.
    *values << monthEnd(request.month, request.year) << 0;
    // A CisDavkyE of 0 marks a document that no batch has taken yet; markDocuments replaces it
    // with the batch number.
    return u"h.DatumPoh <= ? AND h.CisDavkyE = ?"_s;
}

int AccountingBatchExport::documentCount(const Request &request) const
{
    // Counts document heads by the filter readLines uses, but without its conditions on lines and
    // materials. A document can therefore count here and still add no row to the file.
    QVariantList values;
    const QString filter = headFilter(request, &values);
    return m_connection.scalar(u"SELECT COUNT(*) FROM SklDokH h WHERE "_s + filter, values).toInt();
}

QString AccountingBatchExport::amountText(Money amount)
{
    // The sign is taken from the whole amount before it is split, because -5 / 100 is 0 and would
    // lose it. So -5 cents become "-0.05" and -1250 become "-12.50".
    const qint64 cents = amount.hundredths().units() / 100;
    const qint64 magnitude = cents < 0 ? -cents : cents;
    return (cents < 0 ? u"-"_s : QString()) + QString::number(magnitude / 100) + u'.'
        + u"%1"_s.arg(magnitude % 100, 2, 10, QChar(u'0'));
}

QString AccountingBatchExport::fileLine(const Row &row, int numberOffset)
{
    QString line;
    // Shares appendLine with writeFile, so a single line formatted here has the same fields as in
    // the file.
    appendLine(line, dateField(row.datumPoh), row, numberOffset, false);
    return line;
}

QString AccountingBatchExport::dateField(const QDateTime &moment)
{
    QString date = core::data::formatDate(moment.date());
    // A moment at exactly midnight is written as a date alone; any other gets its time after a
    // space.
    if (moment.time() != QTime(0, 0))
        date += u' ' + moment.time().toString(u"hh:mm:ss"_s);
    return date;
}

void AccountingBatchExport::appendLine(QString &out, const QString &date, const Row &row,
                                       int numberOffset, bool crlf)
{
    static const QString none = amountText(Money());
    const QString amount = amountText(row.amount);
    out += date;
    out += u';';
    // Widened to 64 bits before adding, so a large document number plus the offset can't overflow
    // an int.
    out += QString::number(qint64(row.cDokl) + numberOffset);
    out += u';';
    appendField(out, row.ucet);
    // Both amount fields are filled: a debit of 12.50 gives "12.50;0.00;" and a credit
    // "0.00;12.50;". The work table differs, leaving the unused amount null.
    out += row.debit ? amount : none;
    out += u';';
    out += row.debit ? none : amount;
    out += u';';
    // The order of this list is the order of the file's last six fields. Each brings its own ";",
    // so a line ends with one.
    for (const QString *text :
         {&row.text, &row.dim1, &row.dim2, &row.naklStred, &row.dim4, &row.vs})
        appendField(out, *text);
    if (crlf)
        out += u"\r\n"_s;
}

void AccountingBatchExport::enter(Step step)
{
    // A hook that throws stops run at that step and takes the same cleanup path as a real failure
    // there.
    if (m_stepHook)
        m_stepHook(step);
}

AccountingBatchExport::Outcome AccountingBatchExport::run(const Request &request,
                                                          const QString &path)
{
    // Inside a caller's transaction a failure undoes the caller's work too:
    // a batch is never kept in part, and its many statements pay no savepoint.
    core::db::SaveScope scope(m_connection, {}, core::db::SaveScope::Undo::ByCaller);
    enter(LockBatch);
    // Held until the end: a second workstation's export waits here.
    m_connection.exec(u"UPDATE Param SET NewCisDavkyE = NewCisDavkyE"_s);
    Batch batch;
    // Must follow the lock above: read earlier, the counter could still be moved on by another
    // export.
    batch.number = batchOf(request);
    enter(ReadLines);
    readLines(batch, request);
    orderRows(batch);
    enter(OpeningBalances);
    openBalances(batch);
    // The file first, whole: nothing is recorded for a batch without it.
    enter(WriteFile);
    writeFile(batch, path);

    Outcome outcome{.batch = batch.number, .rows = int(batch.rows.size())};
    // From here the file exists under its final name, so an error has to take it away before it
    // travels on. The commit is inside the block because it can fail too.
    try {
        enter(WorkRows);
        writeWorkRows(batch);
        enter(Balances);
        writeBalances(batch);
        enter(MarkDocuments);
        outcome.documents = markDocuments(batch, request);
        enter(Commit);
        scope.commit();
    } catch (...) {
        QFile::remove(path);
        throw;
    }
    return outcome;
}

void AccountingBatchExport::readLines(Batch &batch, const Request &request)
{
    // Padded to five digits: batch 42 becomes "00042" at the start of each row's text.
    const QString batchText = u"%1"_s.arg(batch.number, 5, 10, QChar(u'0'));
    // Together with the two added in the select, four false values precede the filter's own,
    // matching the order of the placeholders. They make a flag that is null, or a material missing
    // from MatCis, count as false, so such lines are kept.
    QVariantList values{false, false};
    const QString filter = headFilter(request, &values);
    // The subselect takes the lowest matching account, so several DrPohUct rows can't multiply a
    // line. Without a match the value is null and the counter account becomes an empty text.
    auto lines = m_connection.select(
        u"SELECT r.DatumPoh, r.CDokl, r.Zn, r.Sklad, r.KodPol, r.Prijem, r.Vydej, r.Prevod, "
        u"r.CenaMJ, r.SklUcet, r.Dim1, r.Dim2, r.NaklStred, r.Dim4, h.VS, m.NazevMat, "
        u"(SELECT MIN(d.Ucet) FROM DrPohUct d WHERE d.DrP = r.DrP AND d.SklUcet = r.SklUcet) "
        u"FROM SklDokH h JOIN SklDokR r ON r.CDokl = h.CDokl AND r.Zn = h.Zn AND r.Sklad = h.Sklad "
        u"LEFT JOIN MatCis m ON m.KodMat = r.KodPol "
        u"WHERE COALESCE(m.JeNeskl, ?) = ? AND COALESCE(m.JeDoSpotreby, ?) = ? AND "_s
            + filter + u" ORDER BY h.CDokl, r.Por"_s,
        QVariantList{false, false} + values);
    // The lines of a document share its moment: read and converted once.
    QVariant lastStamp;
    QDateTime lastMoment;
    std::pair<bool, qint64> moment{false, 0};
    while (lines->next()) {
        const QString kind = lines->value(2).toString();
        const QString code = lines->value(4).toString();
        const double received = lines->value(5).toDouble();
        const double issued = lines->value(6).toDouble();
        const double moved = lines->value(7).toDouble();
        const Money price = Money::fromSqlValue(lines->value(8));
        const QString stockAccount = lines->value(9).toString();
        // The kind decides which quantity is valued: received for "P", issued for "V" and moved
        // for anything else.
        const double quantity = kind == u"P"_s ? received : kind == u"V"_s ? issued : moved;
        const Money value = Money::product(quantity, price);

        // The first line of a material and store creates the entry with zeros; later ones add to
        // it.
        Balance &balance = batch.balances[{code, lines->value(3).toString()}];
        // All three quantities are added whatever the kind, while the money goes to the one total
        // the kind selects.
        balance.prijem += received;
        balance.vydej += issued;
        balance.prevod += moved;
        (kind == u"P"_s       ? balance.prijemKc
             : kind == u"V"_s ? balance.vydejKc
                              : balance.prevodKc) += value;
        // The last line read decides the account kept for the balance.
        balance.sklUcet = stockAccount;

        // Other kinds count in the balances above but produce neither file rows nor work rows.
        if (kind != u"P"_s && kind != u"V"_s)
            continue;
        Row row;
        const QVariant stamp = lines->value(0);
        // The null test makes the first line convert its stamp even if that stamp is null, as
        // lastStamp starts out null and would compare equal.
        if (stamp != lastStamp || lastStamp.isNull()) {
            lastStamp = stamp;
            lastMoment = stamp.toDateTime();
            // A missing or invalid date becomes {false, 0} and sorts before every valid one, since
            // false is less than true.
            moment = {lastMoment.isValid(),
                      lastMoment.isValid() ? lastMoment.toMSecsSinceEpoch() : 0};
        }
        row.datumPoh = lastMoment;
        row.cDokl = lines->value(1).toInt();
        row.amount = value;
        // Batch 42, code "A1" and name "Bolt" give "00042=A1=Bolt"; longer texts are cut at 255
        // characters.
        row.text = QString(batchText + u'=' + code + u'=' + lines->value(15).toString()).left(255);
        row.dim1 = lines->value(10).toString();
        row.dim2 = lines->value(11).toString();
        row.naklStred = lines->value(12).toString();
        row.dim4 = lines->value(13).toString();
        row.vs = lines->value(14).toString();
        const QString counterAccount = lines->value(16).toString();
        // A receipt debits the stock account and credits the counter account; an issue does the
        // reverse.
        const QString &debitAccount = kind == u"P"_s ? stockAccount : counterAccount;
        const QString &creditAccount = kind == u"P"_s ? counterAccount : stockAccount;
        // The position in this list is the column number in writeWorkRows: cDokl is column1, the
        // moment column2 and so on to vs as column11. Change both together.
        batch.workLines.push_back({row.cDokl, row.datumPoh, debitAccount, creditAccount,
                                   value.toSqlValue(), row.text, row.dim1, row.dim2, row.naklStred,
                                   row.dim4, row.vs});
        // The debit row goes in first, which the stable sort in orderRows preserves where date,
        // document and account are equal.
        row.debit = true;
        row.ucet = debitAccount;
        batch.rows.push_back(row);
        row.debit = false;
        row.ucet = creditAccount;
        batch.rows.push_back(row);
        // Two entries for the two rows just added: moments and rows must stay the same length,
        // since both are read with the same index.
        batch.moments.insert(batch.moments.end(), 2, moment);
    }
}

void AccountingBatchExport::orderRows(Batch &batch) const
{
    const std::vector<Row> &rows = batch.rows;
    const std::vector<std::pair<bool, qint64>> &moments = batch.moments;
    batch.order.resize(rows.size());
    std::iota(batch.order.begin(), batch.order.end(), std::size_t(0));
    // Sorts indices rather than rows, so no row with its many strings is moved. Rows that tie on
    // all three keys keep the order in which they were read.
    std::stable_sort(batch.order.begin(), batch.order.end(), [&](std::size_t a, std::size_t b) {
        if (moments[a] != moments[b])
            return moments[a] < moments[b];
        if (rows[a].cDokl != rows[b].cDokl)
            return rows[a].cDokl < rows[b].cDokl;
        // Accounts that differ only in case count as equal here, so reading order decides between
        // them.
        return rows[a].ucet.compare(rows[b].ucet, Qt::CaseInsensitive) < 0;
    });
}

// Opening from the batch before; what it still held carries over.
void AccountingBatchExport::openBalances(Batch &batch)
{
    // If the batch before left no balances, for example for the first one, the loop doesn't run
    // and openings stay zero.
    auto previous =
        m_connection.select(u"SELECT KodPol, Sklad, SklUcet, KonStav, KonStavKc FROM SklStavDavka "
                            u"WHERE CisDavkyE = ?"_s,
                            {batch.number - 1});
    while (previous->next()) {
        const BalanceKey key{previous->value(0).toString(), previous->value(1).toString()};
        const double closing = previous->value(3).toDouble();
        const Money closingKc = Money::fromSqlValue(previous->value(4));
        auto found = batch.balances.find(key);
        if (found == batch.balances.end()) {
            // Stock that didn't move is carried on only while something is left. With movement in
            // this batch the old closing is taken as the opening even if it is zero or negative.
            if (closing <= 0)
                continue;
            // A carried entry has no movements, so its closing below equals its opening and the
            // next batch can find it again.
            Balance carried;
            carried.sklUcet = previous->value(2).toString();
            found = batch.balances.emplace(key, carried).first;
        }
        found->second.pocStav = closing;
        found->second.pocStavKc = closingKc;
    }
    for (auto &[key, b] : batch.balances) {
        // prevod is recorded but doesn't enter the closing: an opening of 10, prijem 5, vydej 3
        // and prevod 4 give 12. This loop must come after the openings are set.
        b.konStav = b.pocStav + b.prijem - b.vydej;
        b.konStavKc = b.pocStavKc + b.prijemKc - b.vydejKc;
    }
}

void AccountingBatchExport::writeFile(const Batch &batch, const QString &path) const
{
    const std::vector<Row> &rows = batch.rows;
    const std::vector<std::pair<bool, qint64>> &moments = batch.moments;
    const std::vector<std::size_t> &order = batch.order;
    // The offset shifts document numbers in the file only; the work table keeps the unshifted
    // cDokl.
    const int offset = m_connection.scalar(u"SELECT PosuvCisSklDokl FROM Param"_s).toInt();
    // QSaveFile replaces the target at commit, so a throw before that leaves whatever stood at the
    // path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(file.errorString().toStdString());
    QByteArray bytes;
    QString date;
    // Encoded a piece at a time: the whole text would double the memory.
    QString piece;
    constexpr qsizetype pieceSize = 1 << 16;
    piece.reserve(pieceSize + 512);
    for (std::size_t n = 0; n < order.size(); ++n) {
        const std::size_t i = order[n];
        // Sorted rows with the same moment are neighbours, so comparing with the previous one is
        // enough to reuse the date text. The n == 0 test keeps order[n - 1] in range.
        if (n == 0 || moments[i] != moments[order[n - 1]])
            date = dateField(rows[i].datumPoh);
        appendLine(piece, date, rows[i], offset, true);
        // The last row flushes whatever is left below the piece size. A batch without rows skips
        // the loop and still produces an empty file.
        if (piece.size() >= pieceSize || n + 1 == order.size()) {
            bytes += core::text::encodeCp1250(piece);
            // Keeps the reserved buffer for the next piece, which clear() would give up.
            piece.resize(0);
        }
    }
    // A short write and a failed final rename both end as FileError, before run has recorded
    // anything.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw FileError(file.errorString().toStdString());
}

void AccountingBatchExport::writeWorkRows(const Batch &batch)
{
    // The table holds one batch at a time, so the rows of the one before go first, in the same
    // transaction.
    m_connection.exec(u"DELETE FROM ExUctSkl"_s);
    using closing::BatchType;
    // The cross join with 1 and 2 doubles each line. Number 1 takes the debit account and fills
    // CastkaMD, number 2 takes the credit account and fills CastkaDAL; the other amount stays null
    // because its CASE has no ELSE.
    closing::withValueRows(
        m_connection,
        {BatchType::Timestamp, BatchType::Text, BatchType::Text, BatchType::Integer,
         BatchType::Text, BatchType::Text, BatchType::Text, BatchType::Text, BatchType::Text,
         BatchType::Text},
        batch.workLines,
        u"INSERT INTO ExUctSkl (DatumPoh, CDokl, Ucet, CastkaMD, CastkaDAL, Text, Dim1, Dim2, "
        u"NaklStred, Dim4, VS) SELECT v.column2, v.column1, "
        u"CASE WHEN s.column1 = 1 THEN v.column3 ELSE v.column4 END, "
        u"CASE WHEN s.column1 = 1 THEN v.column5 END, "
        u"CASE WHEN s.column1 = 2 THEN v.column5 END, "
        u"v.column6, v.column7, v.column8, v.column9, v.column10, v.column11 "
        u"FROM (VALUES %1) AS v CROSS JOIN (VALUES (1), (2)) AS s"_s);
}

void AccountingBatchExport::writeBalances(const Batch &batch)
{
    // Each row lists its values in the order of the column names passed to insertRows below; the
    // two must be changed together.
    QList<QVariantList> balanceRows;
    for (const auto &[key, b] : batch.balances)
        balanceRows.push_back({batch.number, key.first, key.second, b.sklUcet, b.pocStav, b.prijem,
                               b.vydej, b.prevod, b.konStav, b.pocStavKc.toSqlValue(),
                               b.prijemKc.toSqlValue(), b.vydejKc.toSqlValue(),
                               b.prevodKc.toSqlValue(), b.konStavKc.toSqlValue()});
    // A new batch replaces stale balances of its number as a repeat does.
    m_connection.exec(u"DELETE FROM SklStavDavka WHERE CisDavkyE = ?"_s, {batch.number});
    closing::insertRows(m_connection, u"SklStavDavka"_s,
                        {u"CisDavkyE"_s, u"KodPol"_s, u"Sklad"_s, u"SklUcet"_s, u"PocStav"_s,
                         u"Prijem"_s, u"Vydej"_s, u"Prevod"_s, u"KonStav"_s, u"PocStavKc"_s,
                         u"PrijemKc"_s, u"VydejKc"_s, u"PrevodKc"_s, u"KonStavKc"_s},
                        balanceRows);
}

int AccountingBatchExport::markDocuments(const Batch &batch, const Request &request)
{
    // A repeated batch already carries its number, so neither the marks nor the counter change.
    if (request.repeat)
        return documentCount(request);
    // The batch number fills the SET placeholder, which stands before those of the filter.
    QVariantList markValues{batch.number};
    const QString markFilter = headFilter(request, &markValues);
    // Must run after readLines: once CisDavkyE is set, the filter for a new batch no longer finds
    // these documents.
    const int documents =
        m_connection
            .exec(u"UPDATE SklDokH SET CisDavkyE = ? WHERE CDokl IN (SELECT h.CDokl FROM "
                  u"SklDokH h WHERE "_s
                      + markFilter + u')',
                  markValues)
            .numRowsAffected();
    // Moves on in the same transaction as the marks, so a failed export leaves the number to be
    // used again.
    m_connection.exec(u"UPDATE Param SET NewCisDavkyE = NewCisDavkyE + 1"_s);
    return documents;
}

} // namespace stock::exchange
