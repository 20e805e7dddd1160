/*
 * Turns movement rows into balanced pairs of journal lines and writes them as quoted,
 * comma-separated text. The constructor does the calculation once: it rounds each amount to whole
 * cents, books it on two accounts and fixes the posting date. The text is then built from those
 * lines, with the posting date and period repeated on each, and encoded only when it is written to
 * the device.
 */
#include "stock/registers/MovementJournalExport.h"

#include <QIODevice>
#include <QStringEncoder>

#include <stdexcept>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::registers {

// Integer arithmetic throughout, so no binary fraction can disturb the test for an exact half.
// With a step of 100 units, 250 stays at 2 cents, 350 goes to 4 and -350 to -4.
qint64 MovementJournalExport::cents(Money amount)
{
    const qint64 units = amount.units();
    const qint64 step = Money::unitsPerWhole / 100;
    qint64 whole = units / step;
    const qint64 rest = units % step;
    const qint64 twice = 2 * (rest < 0 ? -rest : rest);
    // Taken from the units, because the quotient of a small negative amount is 0 and has lost its
    // sign.
    const int sign = units < 0 ? -1 : 1;
    if (twice > step || (twice == step && whole % 2 != 0))
        whole += sign;
    return whole;
}

QString MovementJournalExport::amount(qint64 cents)
{
    if (cents == 0)
        return {};
    // The sign is set aside and put back at the end: -5 cents would otherwise divide to 0 whole
    // and lose its minus. It comes out as "-0,05".
    const qint64 absolute = cents < 0 ? -cents : cents;
    QString text = QString::number(absolute / 100);
    const qint64 fraction = absolute % 100;
    if (fraction != 0) {
        QString decimals = u"%1"_s.arg(fraction, 2, 10, QChar(u'0'));
        // One trailing zero at most can go, since a fraction of 00 was left out above: 1250 gives
        // "12,5", 1205 gives "12,05".
        if (decimals.endsWith(u'0'))
            decimals.chop(1);
        text += u","_s + decimals;
    }
    return cents < 0 ? u"-"_s + text : text;
}

MovementJournalExport::MovementJournalExport(const QList<MovementRow> &rows)
{
    QDateTime latest;
    for (const MovementRow &row : rows) {
        // Comes before the test of the kind, so a transfer counts for the posting date although it
        // gets no lines.
        if (row.datumPoh.isValid() && (!latest.isValid() || row.datumPoh > latest))
            latest = row.datumPoh;
        const bool receipt = row.zn == u"P";
        if (!receipt && row.zn != u"V")
            continue;
        // Rounded once and used for both lines, so debit and credit stay equal. Receipts are
        // valued by sumaFakCena, issues by sumaCenaMJ.
        const qint64 a = cents(receipt ? row.sumaFakCena : row.sumaCenaMJ);
        const QString description = receipt ? u"received"_s : u"issue"_s;
        const QString stock = row.sklUcet;
        // Without a stock account the counter account is left empty too; the pair of lines is
        // still written.
        const QString counter = row.sklUcet.isEmpty() ? QString() : row.counterAccount;
        // A receipt debits the stock account and credits the counter account, an issue the
        // reverse. A negative amount keeps its side and its minus.
        m_lines.append({stock, receipt ? a : 0, receipt ? 0 : a, description});
        m_lines.append({counter, receipt ? 0 : a, receipt ? a : 0, description});
    }
    if (latest.isValid()) {
        const QDate day = latest.date();
        m_postDate = QDate(day.year(), day.month(), day.daysInMonth());
    }
}

QString MovementJournalExport::postDate() const
{
    return m_postDate.isValid() ? m_postDate.toString(u"yyyy-MM-dd"_s) : QString();
}

QString MovementJournalExport::period() const
{
    if (!m_postDate.isValid())
        return {};
    // November 2024 gives month 14, which becomes "02-2025"; September gives 12 and stays in its
    // year.
    int month = m_postDate.month() + 3;
    int year = m_postDate.year();
    if (month > 12) {
        month -= 12;
        ++year;
    }
    return u"%1-%2"_s.arg(month, 2, 10, QChar(u'0')).arg(year, 4, 10, QChar(u'0'));
}

QString MovementJournalExport::text() const
{
    const auto line = [](const QStringList &values) -> QString {
        QStringList quoted;
        // Quoting is needed even for the amounts, whose decimal comma would otherwise split them
        // into two columns.
        for (const QString &value : values)
            quoted << u"\""_s + QString(value).replace(u"\""_s, u"\"\""_s) + u"\""_s;
        return quoted.join(u","_s) + u"\r\n"_s;
    };
    const QStringList header{u"Journal No"_s,
                             u"Period"_s,
                             u"Post Date"_s,
                             u"Description"_s,
                             u"Note"_s,
                             u"Account No"_s,
                             u"Debit"_s,
                             u"Credit"_s,
                             u"Line Description"_s,
                             u"Accounting Job No"_s,
                             u"Government Issued No"_s,
                             u"Voucher Description"_s,
                             u"Currency Code"_s,
                             u"Exchange Rate"_s};
    QString written = line(header);
    const QString empty;
    for (const Line &l : m_lines) {
        // The values stand in the order of the header's columns; a change to one list has to be
        // made in the other.
        const QStringList values{empty,
                                 period(),
                                 postDate(),
                                 u"Stock"_s,
                                 empty,
                                 l.accountNo,
                                 amount(l.debitCents),
                                 amount(l.creditCents),
                                 l.lineDescription,
                                 empty,
                                 empty,
                                 empty,
                                 u"CZK"_s,
                                 u"1"_s};
        written += line(values);
    }
    return written;
}

// The device must be open for writing and not in text mode, which could alter line-end bytes
// inside the UTF-16 data. A short write counts as a failure.
void MovementJournalExport::write(QIODevice &file) const
{
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QString content = text();
    const QByteArray bytes = encoder.encode(content);
    if (file.write(bytes) != bytes.size())
        throw std::runtime_error(file.errorString().toStdString());
}

} // namespace stock::registers
