/*
 * Imports invoices and their machine lines from two workbooks in four phases: read, sort, check,
 * write. Importsroztovnmnastroje1Click parses both files into Header and Line vectors, where a bad
 * cell throws and ends the import with one general message. check then tests the references, and
 * also replaces codes in the vectors by the values found in the database, so write depends on it
 * having run. Headers and lines are joined by icf alone. Nothing is inserted until both files have
 * parsed and check has added no line to the log.
 */
#include "costs/invoices/XlsInvoiceImport.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/services/xlsx/XlsxSheet.h"
#include "costs/invoices/AutomaticRepairRecord.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace costs::invoices {

using namespace Qt::StringLiterals;
using core::services::Money;
using core::services::XlsxSheet;

namespace {

// The caller's column count decides what counts as empty: a header row with a value only in column
// 5, which is not imported, is still parsed and then fails on its blank date.
bool rowEmpty(const XlsxSheet &sheet, int row, int columns)
{
    for (int column = 1; column <= columns; ++column)
        if (!sheet.cell(row, column).trimmed().isEmpty())
            return false;
    return true;
}

// Width 0 means no limit. A value of exactly width characters passes and a longer one throws
// instead of being cut, so a code is not silently shortened into a different one.
QString text(const XlsxSheet &sheet, int row, int column, int width = 0)
{
    const QString value = sheet.cell(row, column).trimmed();
    if (width > 0 && value.size() > width)
        throw std::runtime_error(u"%1 (%2): %3"_s.arg(row).arg(column).arg(value).toStdString());
    return value;
}

} // namespace

XlsInvoiceImport::XlsInvoiceImport(core::db::Connection &connection, core::Prompt &prompt,
                                   core::log::VypisLog &log, const BreakdownUser &user,
                                   QDateTime now, core::services::XlsxLimits limits)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_log(log)
    , m_user(user)
    , m_now(std::move(now))
    , m_limits(limits)
{
}

QDateTime XlsInvoiceImport::dateOf(const QString &cell)
{
    // The number test comes first. A text such as 1.2.2024 has two dots, is no number and so goes
    // on to the formats. An empty cell matches neither and throws, so callers with an optional
    // date must test for blank first.
    const QString t = cell.trimmed();
    bool number = false;
    const double days = t.toDouble(&number);
    if (number) {
        // Day 1 is 1.1.1900, counted with the workbook's own 29.2.1900.
        const QDateTime origin(QDate(1899, 12, 30), QTime(0, 0));
        // Whole days and the time of day are converted together: a fraction of 0.5 adds 43200000
        // ms, which is twelve hours. The added 0.5 rounds to the nearest millisecond, because the
        // cast alone would cut the fraction off.
        return origin.addMSecs(qint64(days * 86400000.0 + 0.5));
    }
    for (const QString &format : {u"d.M.yyyy H:mm:ss"_s, u"d.M.yyyy H:mm"_s, u"d.M.yyyy"_s}) {
        const QDateTime parsed = QDateTime::fromString(t, format);
        if (parsed.isValid())
            return parsed;
    }
    throw std::runtime_error("not a date: " + t.toStdString());
}

Money XlsInvoiceImport::amountOf(const QString &cell)
{
    // "1 234,50 Kč" loses its last two characters, then its blanks, and reaches Money::fromString
    // as "1234,50". A blank cell, or one with only the currency, gives a default Money and does
    // not throw.
    QString t = cell.trimmed();
    if (t.endsWith(u"Kč"_s))
        t.chop(2);
    t.remove(u' ').remove(QChar(0x00A0));
    if (t.isEmpty())
        return Money();
    return Money::fromString(t);
}

bool XlsInvoiceImport::Importsroztovnmnastroje1Click(const QString &baseFolder)
{
    const QDir grids(QDir(baseFolder).filePath(u"Gridy"_s));
    const QString headerPath = grids.filePath(u"FEXTNH.xls"_s);
    const QString linePath = grids.filePath(u"FEXTNR.xls"_s);
    // Both paths are tested before returning, so the user hears about two missing files in one
    // run.
    bool missing = false;
    for (const QString &path : {headerPath, linePath})
        if (!QFileInfo::exists(path)) {
            m_prompt.warning(tr("Chyba! Soubor neexistuje.\n\r") + QDir::toNativeSeparators(path));
            missing = true;
        }
    if (missing)
        return false;

    std::vector<Header> headers;
    std::vector<Line> lines;
    const QString readFailed = tr("Chyba importu!");
    try {
        const XlsxSheet sheet = XlsxSheet::readFirst(headerPath, m_limits);
        for (const int row : sheet.rows()) {
            // Row 1 is skipped in both workbooks, so data starts at row 2.
            if (row < 2)
                continue;
            if (rowEmpty(sheet, row, 10))
                continue;
            Header h;
            h.icf = text(sheet, row, 1, 15);
            h.vs = text(sheet, row, 2, 15);
            h.date = dateOf(sheet.cell(row, 3));
            h.supplierCode = text(sheet, row, 4, 12);
            h.amount = amountOf(sheet.cell(row, 6));
            h.total = amountOf(sheet.cell(row, 7));
            h.orderNumber = text(sheet, row, 8, 20);
            const QString clerk = text(sheet, row, 9);
            bool ok = clerk.isEmpty();
            if (!ok)
                h.clerk = qint64(clerk.toDouble(&ok));
            if (!ok)
                throw std::runtime_error("not a number: " + clerk.toStdString());
            h.description = text(sheet, row, 10);
            headers.push_back(std::move(h));
        }
    } catch (const std::exception &) {
        m_prompt.warning(readFailed);
        return false;
    }
    if (headers.empty()) {
        m_prompt.warning(tr("Prázdný nebo neexistující soubor FEXTNH.xls!"));
        return false;
    }
    try {
        const XlsxSheet sheet = XlsxSheet::readFirst(linePath, m_limits);
        for (const int row : sheet.rows()) {
            if (row < 2)
                continue;
            if (rowEmpty(sheet, row, 7))
                continue;
            Line l;
            l.icf = text(sheet, row, 1, 15);
            l.kind = text(sheet, row, 2, 25);
            l.machine = text(sheet, row, 3, 15);
            l.costCentre = text(sheet, row, 4, 10);
            l.amount = amountOf(sheet.cell(row, 5));
            l.text = text(sheet, row, 6);
            // The date is optional for a line, unlike for a header: a blank cell becomes an
            // invalid QDateTime, since dateOf would throw on it.
            l.date =
                sheet.cell(row, 7).trimmed().isEmpty() ? QDateTime() : dateOf(sheet.cell(row, 7));
            lines.push_back(std::move(l));
        }
    } catch (const std::exception &) {
        m_prompt.warning(readFailed);
        return false;
    }
    if (lines.empty()) {
        m_prompt.warning(tr("Prázdný nebo neexistující soubor FEXTNR.xls!"));
        return false;
    }
    if (core::db::SaveScope::refusesRunning(m_connection, m_prompt))
        return false;
    // A named local, so it lasts through both the check and the write and ends on whichever return
    // is taken.
    const ProgressShown shown(*m_progress);
    const auto byIcf = [](const auto &a, const auto &b) { return a.icf < b.icf; };
    // check finds repeated invoices by comparing neighbours, so headers must be sorted by icf
    // first. The stable sort keeps the lines of one invoice in workbook order, which is the order
    // their records are written in.
    std::stable_sort(headers.begin(), headers.end(), byIcf);
    std::stable_sort(lines.begin(), lines.end(), byIcf);
    if (!check(headers, lines)) {
        m_log.showModal();
        return false;
    }
    // A false result leaves without the success message.
    if (!inOneTransaction(m_connection, m_prompt, [&] { write(headers, lines); }))
        return false;
    m_prompt.message(tr("Import proběhl úspěšně."));
    return true;
}

bool XlsInvoiceImport::check(std::vector<Header> &headers, std::vector<Line> &lines)
{
    // The log may already hold lines, so success is judged by its growth, not by its being empty.
    // Findings do not stop the loops; the user gets the whole list at once.
    const qsizetype before = m_log.lines().size();
    m_progress->stage(u"1/2"_s);
    const qint64 steps = qint64(headers.size() + lines.size());
    qint64 done = 0;
    QString previous;
    for (Header &h : headers) {
        m_progress->step(done++, steps);
        if (!m_connection.scalar(u"SELECT 1 FROM FEXTNH WHERE ICF = ?"_s, {h.icf}).isNull())
            m_log.append(tr("ICF již existuje! ") + h.icf);
        // Works only on sorted headers. Three headers with the same ICF give two findings, one for
        // each repeat. The null test keeps the first header, which has no predecessor, out of the
        // comparison, as an empty ICF would equal a null string.
        if (!previous.isNull() && h.icf == previous)
            m_log.append(tr("ICF se opakuje! ") + h.icf);
        previous = h.icf;
        if (!std::any_of(lines.begin(), lines.end(), [&](const Line &l) { return l.icf == h.icf; }))
            m_log.append(tr("FEXTNH nemá řádky! ") + h.icf);
        // Several partners may share a code; the ordering puts the lowest Kod first. The key found
        // is stored in h.supplier, which write inserts in place of the workbook's code.
        const QVariant partner = m_connection.scalar(
            u"SELECT Kod FROM Partneri WHERE KodABRA = ? ORDER BY Kod"_s, {h.supplierCode});
        if (partner.isNull())
            m_log.append(h.icf + u' ' + tr("Dodavatel neexistuje!") + u' ' + h.supplierCode);
        else
            h.supplier = partner.toLongLong();
        if (h.clerk != 0
            && m_connection.scalar(u"SELECT 1 FROM Pracovnici WHERE OsobniCislo = ?"_s, {h.clerk})
                   .isNull())
            m_log.append(h.icf + u' ' + tr("Pracovník neexistuje!") + u' '
                         + QString::number(h.clerk));
    }
    for (Line &l : lines) {
        m_progress->step(done++, steps);
        if (!std::any_of(headers.begin(), headers.end(),
                         [&](const Header &h) { return h.icf == l.icf; }))
            m_log.append(tr("FEXTNR nemá hlavičku! ") + l.icf);
        const QString kind = findKind(m_connection, l.kind);
        if (kind.isEmpty())
            m_log.append(l.icf + u' ' + tr("Druh údržby neexistuje!") + u' ' + l.kind);
        // The value found replaces the workbook's text, so write uses what the lookup returned.
        // When nothing is found the original stays, and the finding just logged already prevents
        // the write. Machine and cost centre follow the same pattern.
        l.kind = kind.isEmpty() ? l.kind : kind;
        const QString machine = findMachine(m_connection, l.machine);
        if (machine.isEmpty())
            m_log.append(l.icf + u' ' + tr("Stroj neexistuje!") + u' ' + l.machine);
        l.machine = machine.isEmpty() ? l.machine : machine;
        const QString centre = findCostCentre(m_connection, l.costCentre);
        if (centre.isEmpty())
            m_log.append(l.icf + u' ' + tr("Středisko neexistuje!") + u' ' + l.costCentre);
        l.costCentre = centre.isEmpty() ? l.costCentre : centre;
    }
    return m_log.lines().size() == before;
}

void XlsInvoiceImport::write(const std::vector<Header> &headers, const std::vector<Line> &lines)
{
    // One object serves the whole import, so all records are made with the same m_now.
    AutomaticRepairRecord records(m_connection, m_user, m_now);
    m_progress->stage(u"2/2"_s);
    qint64 done = 0;
    for (const Header &h : headers) {
        m_progress->step(done++, qint64(headers.size()));
        // The header must be inserted before its lines, because it is read back just below. It
        // starts with nothing split: an amount of 1000 gives RozCastka 0 and ZbyvaRoz 1000. A
        // blank description and clerk 0 are stored as NULL.
        insertRow(m_connection, u"FEXTNH"_s,
                  {{u"ICF"_s, h.icf},
                   {u"VS"_s, h.vs},
                   {u"Datum"_s, h.date},
                   {u"Dodavatel"_s, h.supplier},
                   {u"Castka"_s, h.amount.toSqlValue()},
                   {u"CelkCastka"_s, h.total.toSqlValue()},
                   {u"PCisObj"_s, fitted(h.orderNumber, 20)},
                   {u"Popis"_s, h.description.isEmpty() ? QVariant() : QVariant(h.description)},
                   {u"OsobniCislo"_s, h.clerk != 0 ? QVariant(h.clerk) : QVariant()},
                   {u"RozCastka"_s, Money().toSqlValue()},
                   {u"ZbyvaRoz"_s, h.amount.toSqlValue()}});
        // Read from the database rather than built from h, so the records start from the header as
        // stored.
        const std::optional<InvoiceHeader> invoice = InvoiceHeader::read(m_connection, h.icf);
        for (const Line &l : lines) {
            if (l.icf != h.icf)
                continue;
            BreakdownLine line;
            line.amount = l.amount;
            line.date = l.date;
            line.costCentre = l.costCentre;
            line.text = l.text;
            // SimpleBreakdown leaves these flags, the responsible person and clerkAsWorker at
            // their defaults; the import sets them itself. The note is the header's description,
            // so the lines of one invoice share it.
            line.orderAlways = false;
            line.copyRisk = false;
            line.responsible = h.clerk != 0 ? QVariant(h.clerk) : QVariant();
            line.note = h.description;
            line.clerkAsWorker = true;
            records.ZalozAutUdrzbu(*invoice, l.kind, l.machine, line);
        }
    }
}

} // namespace costs::invoices
