/*
 * Turns the bytes of a semicolon-separated list into invoices in FEXTNH, with all checking of the
 * text done before the first write. run() drives the stages: contentFault() judges the bytes,
 * lines() parses them, and one transaction then passes the lines in file order to plainLine() or
 * orderLine(). lookAhead() must precede each batch of lines, because invoiceExists() relies on its
 * flag and on m_written. Order-linked lines go on through checkedOrder() to breakDown(), which
 * hands the amount to OrderBreakdown. Whatever stops the run ends up as one warning to the user.
 */
#include "costs/invoices/CsvInvoiceImport.h"

#include "core/app/Prompt.h"
#include "core/data/Collator.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"
#include "core/db/Transaction.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/text/SemicolonReader.h"
#include "costs/invoices/AutomaticRepairRecord.h"
#include "costs/invoices/BreakdownStorno.h"
#include "costs/invoices/InvoiceInvariants.h"
#include "costs/invoices/OrderBreakdown.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>
#include <vector>

#include <stdexcept>

namespace costs::invoices {

using namespace Qt::StringLiterals;
using core::services::Money;

namespace {

// The lines whose numbers are asked for by one statement.
constexpr size_t linesAhead = 500;

} // namespace

// One parsed line. The texts stay as read, except orderNumber, which is trimmed. An optional
// without a value stands for an empty field, which is not the same as an amount of zero.
struct CsvInvoiceImport::Line
{
    QString firm, firmName, town, companyNumber, vs, icf, mark, orderNumber;
    std::optional<Money> amount, total;
    std::optional<QDateTime> date;
};

namespace {

// Field k of the layout counts only when a ";" follows it; the last field is
// the rest of the line after the ";" ending the one before it.
QString layoutField(const QStringList &pieces, int k, int last)
{
    // With last = 9 the line "a;b;c" has three pieces: fields 0 and 1 give a and b, but field 2 is
    // empty because no semicolon closes c. Field 9 needs at least ten pieces and keeps further
    // semicolons as its own text, so "x;y" stays whole there.
    if (k < last)
        return k < pieces.size() - 1 ? pieces[k] : QString();
    return pieces.size() > last ? pieces.mid(last).join(u';') : QString();
}

std::optional<Money> amountOf(const QString &text)
{
    // Spaces and no-break spaces count as digit grouping, so "1 234" is converted as "1234". A
    // field of nothing but spaces is an empty one, not a zero.
    QString digits = text;
    digits.remove(u' ').remove(QChar(0x00A0));
    if (digits.isEmpty())
        return std::nullopt;
    return Money::fromString(digits);
}

std::optional<QDateTime> dateOf(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const QDate date = QDate::fromString(t, u"d.M.yyyy"_s);
    // A day that does not exist, such as 31.2.2024, throws here. lines() runs ahead of the
    // transaction, so one bad date refuses the whole file before anything is written.
    if (!date.isValid())
        throw std::runtime_error("not a date: " + t.toStdString());
    return QDateTime(date, QTime(0, 0));
}

// "ICF = ?" in the collation of the invoices' key, so the database finds
// the row through it and a number matches as the key does.
QString byNumber()
{
    return core::schema::keyEquals(u"FEXTNH"_s, u"byDefault"_s);
}

// The supplier by his code in the accounts, through its key.
QString byFirm()
{
    return core::schema::keyEquals(u"Partneri"_s, u"byKodABRA"_s);
}

QString moneyText(const QVariant &stored)
{
    return Money::fromSqlValue(stored).toString();
}

} // namespace

// The connection, prompt, log and user are held by reference and must outlive the import. The
// order of m_written calls the collator through a plain pointer, so m_numberOrder has to stay
// declared before m_written: it is then built first and destroyed last.
CsvInvoiceImport::CsvInvoiceImport(core::db::Connection &connection, core::Prompt &prompt,
                                   core::log::VypisLog &log, const BreakdownUser &user,
                                   QDateTime now)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_log(log)
    , m_user(user)
    , m_now(std::move(now))
    , m_numberOrder(std::make_unique<core::data::Collator>(
          core::schema::findTable(u"FEXTNH"_s)->index(u"byDefault"_s)->fields.front().collation))
    , m_written([order = m_numberOrder.get()](const QString &a, const QString &b) {
        // Numbers the collator holds equal are one entry of the set, so a lookup in m_written
        // agrees with a lookup through the key in the table.
        return order->compare(a, b) < 0;
    })
{
}

// Defined here because the header only declares Collator, and the unique_ptr needs the complete
// type to delete it.
CsvInvoiceImport::~CsvInvoiceImport() = default;

bool CsvInvoiceImport::run(const QByteArray &content, Mode mode)
{
    // breakDown() passes automaticKind on to OrderBreakdown, so an order-linked run without it is
    // refused before the content is looked at. This holds for ListOnly too, although that mode
    // writes nothing.
    if (mode != Mode::Plain && m_user.automaticKind.isEmpty()) {
        m_prompt.warning(tr("Není zadán druh údržby v uživ.param!"));
        return false;
    }
    if (core::db::SaveScope::refusesRunning(m_connection, m_prompt))
        return false;
    // Holds the first reason to stop. Each later stage runs only while it is empty, and the
    // warning at the end shows it.
    QString failure = contentFault(content);
    std::vector<Line> read;
    if (failure.isEmpty()) {
        try {
            read = lines(content, mode);
        } catch (const std::exception &error) {
            failure = QString::fromUtf8(error.what());
        }
    }
    if (failure.isEmpty() && read.empty())
        failure = tr("Soubor neobsahuje žádný řádek faktury.");
    const ProgressShown shown(*m_progress);
    if (failure.isEmpty()) {
        try {
            core::db::Transaction transaction(m_connection);
            // Both caches describe what this run's transaction sees. Entries left from an earlier
            // run, perhaps one rolled back, could name suppliers or invoices the store does not
            // hold.
            m_suppliers.clear();
            m_written.clear();
            for (size_t i = 0; i < read.size(); ++i) {
                // True at indexes 0, 500, 1000 and so on, before the first line of the batch is
                // handled. The last batch may be shorter: of 1200 lines it covers indexes 1000 to
                // 1199.
                if (i % linesAhead == 0)
                    lookAhead(read, i, std::min(read.size(), i + linesAhead));
                m_progress->step(qint64(i + 1), qint64(read.size()));
                if (mode == Mode::Plain)
                    plainLine(read[i]);
                else
                    orderLine(read[i], mode);
            }
            transaction.commit();
        } catch (const core::db::DbError &error) {
            // A database error brings a text meant for the user; other exceptions only have
            // what(), which this class fills from UTF-8.
            failure = error.userText();
        } catch (const std::exception &error) {
            failure = QString::fromUtf8(error.what());
        }
    }
    if (!failure.isEmpty()) {
        m_prompt.warning(tr("Import neproběhl v pořádku!") + u"\n\r"_s + failure);
        return false;
    }
    return true;
}

QString CsvInvoiceImport::contentFault(const QByteArray &content)
{
    // Bytes code page 1250 has no character for, and control characters
    // other than the tab and the line ends.
    static constexpr char undefined[] = {'\x81', '\x83', '\x88', '\x90', '\x98'};
    // Counts from 1 and moves on after each line feed, so a message names the line as a text
    // editor numbers it. The header line is checked like the others.
    int line = 1;
    bool lineFeed = false;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c == '\n') {
            lineFeed = true;
            ++line;
            continue;
        }
        // A carriage return is accepted only directly before a line feed. A lone one falls to the
        // control test below: with no line feed met so far it is reported as missing line ends,
        // later as byte 0x0d on its line.
        if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
            continue;
        // Bytes from 0x80 up are negative where char is signed; c >= 0 keeps accented letters from
        // being taken for control characters.
        const bool control = (c >= 0 && c < 0x20 && c != '\t') || c == 0x7f;
        if (control
            || std::find(std::begin(undefined), std::end(undefined), c) != std::end(undefined)) {
            if (c == '\r' && !lineFeed)
                return tr("Soubor nemá konce řádků CR LF ani LF.");
            return tr("Řádek %1 obsahuje znak, který v kódování Windows-1250 není (bajt 0x%2).")
                .arg(line)
                .arg(quint8(c), 2, 16, QChar(u'0'));
        }
    }
    // Text of another encoding that happens to pass: a byte order mark, or
    // accented letters all written as UTF-8 sequences.
    if (content.startsWith("\xEF\xBB\xBF")
        || (QByteArrayView(content).isValidUtf8()
            && std::any_of(content.cbegin(), content.cend(), [](char c) { return c < 0; })))
        return tr("Soubor je v kódování UTF-8, import čte soubory v kódování Windows-1250.");
    return {};
}

std::vector<CsvInvoiceImport::Line> CsvInvoiceImport::lines(const QByteArray &content,
                                                            Mode mode) const
{
    // The index of the last field: the plain layout has ten fields, the order-linked one eleven,
    // with the order number at index 10. The mark at index 9 therefore runs to the end of a plain
    // line but needs a closing semicolon in an order-linked one.
    const int last = mode == Mode::Plain ? 9 : 10;
    std::vector<Line> lines;
    // Invoice numbers compare without regard to case, as their key does: two
    // that differ only in case name one invoice, which no file means.
    QHash<QString, std::pair<QString, int>> numbers;
    core::text::SemicolonReader reader(content);
    QStringList pieces;
    while (reader.next(pieces)) {
        // The header is known by its position alone; its text is not compared with anything.
        if (reader.lineNumber() == 1)
            continue;
        Line line;
        line.firm = layoutField(pieces, 0, last);
        line.firmName = layoutField(pieces, 1, last);
        line.town = layoutField(pieces, 2, last);
        line.companyNumber = layoutField(pieces, 3, last);
        line.vs = layoutField(pieces, 4, last);
        line.icf = layoutField(pieces, 5, last);
        line.amount = amountOf(layoutField(pieces, 6, last));
        line.total = amountOf(layoutField(pieces, 7, last));
        line.date = dateOf(layoutField(pieces, 8, last));
        line.mark = layoutField(pieces, 9, last);
        if (mode != Mode::Plain)
            line.orderNumber = layoutField(pieces, 10, last).trimmed();
        // The folded number leads to its first spelling and line. FA1 followed by another FA1
        // passes, and the later line may then meet the invoice the earlier one wrote; FA1 followed
        // by fa1 throws. Lines without a number are kept here, and plainLine() and orderLine()
        // pass over them.
        if (!line.icf.isEmpty()) {
            const QString folded = line.icf.toCaseFolded();
            const auto seen = numbers.constFind(folded);
            if (seen == numbers.constEnd())
                numbers.insert(folded, {line.icf, reader.lineNumber()});
            else if (seen->first != line.icf)
                throw std::runtime_error(
                    tr("Čísla faktur ICF %1 na řádku %2 a %3 na řádku %4 se liší jen velikostí "
                       "písmen.")
                        .arg(seen->first)
                        .arg(seen->second)
                        .arg(line.icf)
                        .arg(reader.lineNumber())
                        .toStdString());
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

bool CsvInvoiceImport::markAccepted(const Line &line)
{
    const QString mark = line.mark.toUpper();
    // With csvMarkCheck on, an empty mark and J or S in either case pass, while a line marked X is
    // logged and refused. The callers test this last in their conditions, so the mark of an
    // invoice that already exists is neither checked nor logged.
    if (!m_user.csvMarkCheck || line.mark.isEmpty() || mark == u"J"_s || mark == u"S"_s)
        return true;
    m_log.append(tr("U faktury ICF: ") + line.icf
                 + tr(" odmítnut zápis z důvodu neexistujícího označení! (") + line.mark + u')');
    return false;
}

qint64 CsvInvoiceImport::supplier(const Line &line, bool create)
{
    if (const auto known = m_suppliers.constFind(line.firm); known != m_suppliers.cend())
        return *known;
    // When several partners share the code, the ordering puts the lowest Kod first, so repeated
    // runs settle on the same partner.
    const QVariant found = m_connection.scalar(
        u"SELECT Kod FROM Partneri WHERE "_s + byFirm() + u" ORDER BY Kod"_s, {line.firm});
    // Only a supplier found is kept: one made here is looked for again, as
    // its code may be stored shortened.
    if (!found.isNull())
        m_suppliers.insert(line.firm, found.toLongLong());
    // Without create, a missing supplier comes back as 0, the number a null value converts to.
    // newInvoice() and the overwrite in orderLine() both take 0 as no supplier.
    if (!found.isNull() || !create)
        return found.toLongLong();
    insertRow(m_connection, u"Partneri"_s,
              {{u"KodABRA"_s, fitted(line.firm, 12)},
               {u"Nazev"_s, fitted(line.firmName, 80)},
               {u"Mesto"_s, fitted(line.town, 30)},
               {u"ICO"_s, fitted(line.companyNumber, 15)}});
    // The new key is read back through the fitted code, the form the row was stored with, since
    // the full code might not match it. MAX picks the highest Kod should several partners share
    // that code.
    const qint64 code =
        m_connection
            .scalar(u"SELECT MAX(Kod) FROM Partneri WHERE "_s + byFirm(), {fitted(line.firm, 12)})
            .toLongLong();
    m_log.append(tr("z faktury ICF: ") + line.icf + tr(" založen v Velmarisu nový partner Kód: ")
                 + QString::number(code) + tr(" Vlastní kód: ") + line.firm + tr(" Název: ")
                 + line.firmName);
    return code;
}

void CsvInvoiceImport::lookAhead(const std::vector<Line> &lines, size_t from, size_t to)
{
    // One query covers up to 500 numbers. A single hit clears the flag for the whole batch, and
    // invoiceExists() then asks the store line by line. Numbers written by an earlier batch are
    // hits as well, as the query runs in the same transaction. A batch without any numbers counts
    // as unstored.
    QVariantList numbers;
    for (size_t i = from; i < to; ++i) {
        if (!lines[i].icf.isEmpty())
            numbers.append(lines[i].icf);
    }
    m_aheadUnstored = numbers.isEmpty()
        || m_connection
               .scalar(u"SELECT 1 FROM FEXTNH WHERE "_s
                           + core::schema::keyColumn(u"FEXTNH"_s, u"byDefault"_s) + u" IN ("_s
                           + QStringList(numbers.size(), u"?"_s).join(u", "_s) + u") LIMIT 1"_s,
                       numbers)
               .isNull();
}

bool CsvInvoiceImport::invoiceExists(const QString &icf) const
{
    if (icf.isEmpty())
        return false;
    // The store held none of these numbers before the run wrote any of them.
    if (m_aheadUnstored)
        return m_written.contains(icf);
    // This query sees the transaction's own writes, so invoices added earlier in the run are found
    // here without m_written.
    return !m_connection.scalar(u"SELECT 1 FROM FEXTNH WHERE "_s + byNumber(), {icf}).isNull();
}

namespace {

ColumnValues newInvoice(const QString &icf, const QString &vs, qint64 supplier,
                        const std::optional<Money> &amount, const std::optional<Money> &total,
                        const std::optional<QDateTime> &date, const QString &mark)
{
    // A missing amount is stored as zero, while a missing total stays null. Nothing is broken down
    // yet, so an amount of 1500 starts with RozCastka 0 and ZbyvaRoz 1500.
    const Money castka = amount.value_or(Money());
    return {{u"ICF"_s, icf},
            {u"VS"_s, vs.isEmpty() ? QVariant() : QVariant(vs)},
            {u"Dodavatel"_s, supplier > 0 ? QVariant(supplier) : QVariant()},
            {u"Castka"_s, castka.toSqlValue()},
            {u"CelkCastka"_s, total ? total->toSqlValue() : QVariant()},
            {u"Datum"_s, date ? QVariant(*date) : QVariant()},
            {u"Ozn"_s, mark.isEmpty() ? QVariant() : QVariant(mark)},
            {u"RozCastka"_s, Money().toSqlValue()},
            {u"ZbyvaRoz"_s, castka.toSqlValue()}};
}

} // namespace

void CsvInvoiceImport::plainLine(const Line &line)
{
    // Settled once, before any insert. Were it asked again after the insert, the new invoice would
    // count as an existing one.
    const bool exists = invoiceExists(line.icf);
    const bool candidate = !line.icf.isEmpty() && !exists && markAccepted(line);
    if (candidate) {
        insertRow(m_connection, u"FEXTNH"_s,
                  newInvoice(line.icf, line.vs, supplier(line, true), line.amount, line.total,
                             line.date, line.mark));
        // Needed by invoiceExists(): while m_aheadUnstored holds, a later line of this batch with
        // the same number is recognised only through this set, and without the entry it would be
        // inserted a second time.
        m_written.insert(line.icf);
        return;
    }
    if (exists)
        updateExisting(line);
}

void CsvInvoiceImport::updateExisting(const Line &line)
{
    // The old values are read once, ahead of the updates, so that the log can show old against
    // new. Each column is then compared by itself, and one found equal causes neither an update
    // nor a log line.
    QSqlQuery stored = m_connection.exec(
        u"SELECT Castka, CelkCastka, VS, Datum, Ozn FROM FEXTNH WHERE "_s + byNumber(), {line.icf});
    if (!stored.next())
        return;
    const QString prefix = tr("U existující faktury ICF: ") + line.icf;
    const QString to = tr(" na: ");
    // Only what the line holds changes; an empty field leaves the value.
    if (line.amount && Money::fromSqlValue(stored.value(0)) != *line.amount) {
        m_log.append(prefix + tr(" změna částky z: ") + moneyText(stored.value(0)) + to
                     + line.amount->toString());
        m_connection.exec(u"UPDATE FEXTNH SET Castka = ? WHERE "_s + byNumber(),
                          {line.amount->toSqlValue(), line.icf});
        // ZbyvaRoz depends on Castka, so it is restored at once. With 400 broken down, a change
        // from 1000 to 1200 moves the remainder from 600 to 800.
        InvoiceInvariants(m_connection).invoice(line.icf);
    }
    if (line.total && Money::fromSqlValue(stored.value(1)) != *line.total) {
        m_log.append(prefix + tr(" změna částky s DPH z: ") + moneyText(stored.value(1)) + to
                     + line.total->toString());
        m_connection.exec(u"UPDATE FEXTNH SET CelkCastka = ? WHERE "_s + byNumber(),
                          {line.total->toSqlValue(), line.icf});
    }
    if (!line.vs.isEmpty() && stored.value(2).toString() != line.vs) {
        m_log.append(prefix + tr(" změna variabilního symbolu z: ") + stored.value(2).toString()
                     + to + line.vs);
        m_connection.exec(u"UPDATE FEXTNH SET VS = ? WHERE "_s + byNumber(), {line.vs, line.icf});
    }
    if (line.date && stored.value(3).toDateTime() != *line.date) {
        m_log.append(prefix + tr(" změna datumu zaúčtování z: ")
                     + stored.value(3).toDateTime().toString(u"dd.MM.yyyy"_s) + to
                     + line.date->toString(u"dd.MM.yyyy"_s));
        m_connection.exec(u"UPDATE FEXTNH SET Datum = ? WHERE "_s + byNumber(),
                          {*line.date, line.icf});
    }
    if (!line.mark.isEmpty() && stored.value(4).toString() != line.mark) {
        m_log.append(prefix + tr(" změna Ozn z: ") + stored.value(4).toString() + to + line.mark);
        m_connection.exec(u"UPDATE FEXTNH SET Ozn = ? WHERE "_s + byNumber(),
                          {line.mark.left(1), line.icf});
    }
}

qint64 CsvInvoiceImport::checkedOrder(const Line &line)
{
    const QString head = tr("U faktury ICF: ") + line.icf;
    if (line.orderNumber.isEmpty()) {
        m_log.append(head + tr(" není zadáno podnikové číslo objednávky!"));
        return 0;
    }
    // Several orders may carry the same PCisObj; the lowest CisObj wins and the others are not
    // looked at.
    QSqlQuery order = m_connection.exec(
        u"SELECT CisObj, EvidCislo, NaklStred FROM ObjH WHERE PCisObj = ? ORDER BY CisObj"_s,
        {line.orderNumber});
    if (!order.next()) {
        m_log.append(head + tr(" podnikové číslo objednávky ") + line.orderNumber
                     + tr(" neexistuje v OBJH!"));
        return 0;
    }
    const QString machine = order.value(1).toString().trimmed();
    // An order lacking its machine or NaklStred gives 0 without a log line, unlike the other
    // refusals here. The invoice itself is still written; only the breakdown is left out.
    if (machine.isEmpty() || order.value(2).toString().trimmed().isEmpty())
        return 0;
    // The machine has to be known at this point, because breakDown() hands it to OrderBreakdown
    // without looking it up again.
    if (findMachine(m_connection, machine).isEmpty()) {
        m_log.append(head + tr(" podnikové číslo objednávky ") + line.orderNumber
                     + tr(" zapsán neexistující stroj ") + machine + tr(" !"));
        return 0;
    }
    return order.value(0).toLongLong();
}

void CsvInvoiceImport::breakDown(const Line &line, qint64 order)
{
    // The order is a CisObj that checkedOrder() has let through, so its machine and NaklStred are
    // filled in.
    QSqlQuery found = m_connection.exec(
        u"SELECT EvidCislo, NaklStred, TxtPred, ICF FROM ObjH WHERE CisObj = ?"_s, {order});
    if (!found.next())
        return;
    // Only updates, so the invoice row must be stored before breakDown() is called; both paths of
    // orderLine() see to that.
    m_connection.exec(u"UPDATE FEXTNH SET CisObj = ?, EvidCislo = ?, NaklStred = ?, Popis = ? "
                      u"WHERE "_s
                          + byNumber(),
                      {order, found.value(0), found.value(1), found.value(2), line.icf});
    // The full amount of the line goes into one call. A missing amount is passed as zero and a
    // missing date as an invalid QDateTime.
    OrderBreakdown(m_connection, m_prompt, m_user, m_now)
        .RozpisImportObj(line.icf, found.value(0).toString(), line.date.value_or(QDateTime()),
                         found.value(2).toString(), line.amount.value_or(Money()),
                         found.value(1).toString(), m_user.automaticKind);
    // An order keeps the first invoice number written to it. A second invoice for the same order
    // is broken down too, but leaves ObjH.ICF alone.
    if (found.value(3).toString().trimmed().isEmpty())
        m_connection.exec(u"UPDATE ObjH SET ICF = ? WHERE CisObj = ?"_s, {line.icf, order});
}

void CsvInvoiceImport::orderLine(const Line &line, Mode mode)
{
    const bool exists = invoiceExists(line.icf);
    const bool candidate = !line.icf.isEmpty() && !exists && markAccepted(line);
    const bool writes = mode != Mode::ListOnly;
    if (candidate) {
        const qint64 partner = supplier(line, writes);
        if (writes) {
            ColumnValues values = newInvoice(line.icf, line.vs, partner, line.amount, line.total,
                                             line.date, line.mark);
            // The number from the file is stored even when checkedOrder() then finds no such
            // order, so the invoice still shows which order it was sent with.
            values.emplace_back(u"PCisObj"_s, fitted(line.orderNumber, 20));
            insertRow(m_connection, u"FEXTNH"_s, values);
            m_written.insert(line.icf);
        }
        // Called in ListOnly as well, since its log lines are findings that mode is there to list;
        // only the breakdown is held back.
        const qint64 order = checkedOrder(line);
        if (writes && order > 0)
            breakDown(line, order);
        return;
    }
    if (!exists)
        return;
    if (mode == Mode::ListOnly) {
        const QString stored =
            m_connection.scalar(u"SELECT PCisObj FROM FEXTNH WHERE "_s + byNumber(), {line.icf})
                .toString();
        m_log.append(tr("Faktura ICF ") + line.icf + u" [PCisObj="_s + line.orderNumber
                     + tr("] již v Velmarisu existuje [PCisObj=") + stored + u']');
        return;
    }
    // NewOnly ends here: an invoice that already exists is neither changed nor logged in that
    // mode.
    if (mode != Mode::Overwrite)
        return;
    m_log.append(tr("U existující faktury ICF: ") + line.icf + tr(" přepsány údaje importem"));
    // Every value from this line; what it lacks is emptied, never kept from
    // an earlier one.
    m_connection.exec(u"UPDATE FEXTNH SET VS = ?, Castka = ?, Datum = ?, Ozn = ?, CelkCastka = ? "
                      u"WHERE "_s
                          + byNumber(),
                      {line.vs.isEmpty() ? QVariant() : QVariant(line.vs),
                       line.amount.value_or(Money()).toSqlValue(),
                       line.date ? QVariant(*line.date) : QVariant(),
                       line.mark.isEmpty() ? QVariant() : QVariant(line.mark.left(1)),
                       line.total ? line.total->toSqlValue() : QVariant(), line.icf});
    // This lookup asks for less than checkedOrder() below: the order's data are copied to the
    // invoice even when its machine is empty or unknown, cases in which no breakdown follows.
    if (!line.orderNumber.isEmpty()) {
        QSqlQuery order =
            m_connection.exec(u"SELECT CisObj, PCisObj, EvidCislo, NaklStred, "
                              u"TxtPred FROM ObjH WHERE PCisObj = ? ORDER BY CisObj"_s,
                              {line.orderNumber});
        if (order.next())
            m_connection.exec(u"UPDATE FEXTNH SET CisObj = ?, PCisObj = ?, EvidCislo = ?, "
                              u"NaklStred = ?, Popis = ? WHERE "_s
                                  + byNumber(),
                              {order.value(0), order.value(1), order.value(2), order.value(3),
                               order.value(4), line.icf});
    }
    // An overwrite makes no new partner; Dodavatel changes only when the supplier is found.
    if (const qint64 partner = supplier(line, false); partner > 0)
        m_connection.exec(u"UPDATE FEXTNH SET Dodavatel = ? WHERE "_s + byNumber(),
                          {partner, line.icf});
    const qint64 order = checkedOrder(line);
    if (order > 0) {
        // The storno comes before breakDown(), so that it meets the earlier breakdown and not the
        // one about to be written. When checkedOrder() gives 0 neither runs, and the existing rows
        // stay.
        BreakdownStorno(m_connection, m_prompt).StornoRozpisImportObj(line.icf);
        breakDown(line, order);
    }
    // What the rows left after the overwrite add up to.
    InvoiceInvariants(m_connection).invoice(line.icf);
}

} // namespace costs::invoices
