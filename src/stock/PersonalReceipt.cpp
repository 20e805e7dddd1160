/*
 * Brings a semicolon-separated file of received goods into the catalogue and into unfixed
 * receipts. load() keeps the raw lines in memory, and receiptNumbers(), materials() and fill()
 * each split them again by the same column rules. materials() has to run before fill(), because
 * fill() only logs a line whose code the catalogue does not hold. fill() is meant for one receipt
 * number at a time and needs the receipt's head to exist already, as the lines copy their kind,
 * store, date and dimensions from it.
 */
#include "stock/PersonalReceipt.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/schema/tables/SchemaTables.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlQuery>

#include <set>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock {

namespace {

// A text cut to the size of its column.
QString fit(const QString &table, const QString &field, const QString &text)
{
    // A table or field the schema does not know, or a column without a size, leaves the text
    // uncut.
    const core::schema::TableDef *def = core::schema::findTable(table);
    const core::schema::FieldDef *column = def ? def->field(field) : nullptr;
    return column && column->size > 0 ? text.left(column->size) : text;
}

// Blanks go first, so "1 250" reads as 1250. Text that is no number, an empty one included, gives
// NULL and not 0, which keeps "no limit given" apart from a limit of zero.
QVariant limitOf(QString text)
{
    text.remove(u' ');
    bool ok = false;
    const double value = QLocale().toDouble(text, &ok);
    return ok ? QVariant(value) : QVariant();
}

// Columns are numbered from 1 as in the file's description; one the line does not have reads as
// empty.
QString column(const QStringList &columns, int number)
{
    return number <= columns.size() ? columns.at(number - 1).trimmed() : QString();
}

// Lines per statement: 16 values each.
constexpr int linesPerInsert = 50;

} // namespace

// Without a UisParam row the settings stay empty, and complete() then says no. The numbered flag
// is not read here; whoever uses the settings has to set it.
PersonalReceipt::Settings PersonalReceipt::Settings::read(const core::db::Connection &connection,
                                                          int kodUis)
{
    Settings settings;
    QSqlQuery user = connection.exec(u"SELECT SkladKamPrijem, DrPprijem, OsPrijemPath, "
                                     "OsPrijemDel, MonoPrijemka FROM UisParam WHERE KodUIS = ?"_s,
                                     {kodUis});
    if (user.next()) {
        settings.store = user.value(0).toString().trimmed();
        settings.kind = user.value(1).toString().trimmed();
        settings.path = user.value(2).toString().trimmed();
        settings.deleteAtOnce = user.value(3).toBool();
        settings.mono = user.value(4).toBool();
    }
    return settings;
}

bool PersonalReceipt::Settings::complete() const
{
    // A mono receipt needs no path; the store and the kind are needed in both cases.
    return !store.isEmpty() && !kind.isEmpty() && (mono || !path.isEmpty());
}

PersonalReceipt::PersonalReceipt(core::db::Connection &connection, Settings settings)
    : m_connection(connection)
    , m_settings(std::move(settings))
{
}

// "A1;Bolt;ks" gives two columns, A1 and Bolt: "ks" has no separator behind it and is left out.
// After ten separators the rest is taken whole, so the eleventh column may itself contain ";".
// Callers compare the size to tell a missing column from an empty one.
QStringList PersonalReceipt::columnsOf(const QString &line)
{
    QStringList columns;
    qsizetype from = 0;
    for (int number = 1; number <= 10; ++number) {
        const qsizetype separator = line.indexOf(u';', from);
        if (separator < 0)
            return columns;
        columns.append(line.mid(from, separator - from));
        from = separator + 1;
    }
    columns.append(line.mid(from));
    return columns;
}

// With a decimal comma in the locale "1 250.5" becomes "1250,5" and reads as 1250.5, while
// "1.250,5" becomes "1,250,5", does not convert and gives 0.
double PersonalReceipt::quantityOf(QString text)
{
    text.remove(u' ');
    for (QChar &c : text)
        if (!c.isDigit() && c != u',')
            c = u',';
    bool ok = false;
    const double value = QLocale().toDouble(text, &ok);
    return ok ? value : 0;
}

// Unlike in quantityOf(), a point is dropped and not turned into a comma: "1.250,50 Kč" becomes
// "1250,50". Text without a usable number gives a default Money.
Money PersonalReceipt::priceOf(QString text)
{
    QString digits;
    for (const QChar c : std::as_const(text))
        if (c.isDigit() || c == u',')
            digits.append(c);
    bool ok = false;
    const double value = QLocale().toDouble(digits, &ok);
    return ok ? Money::fromDouble(value) : Money();
}

bool PersonalReceipt::load(core::Prompt &prompt)
{
    // Cleared before the checks, so a refused file does not leave the lines of an earlier one
    // behind.
    m_lines.clear();
    const QFileInfo info(m_settings.path);
    if (!info.exists()) {
        prompt.warning(tr("Soubor ") + m_settings.path + tr(" nenalezen!"));
        return false;
    }
    QFile file(m_settings.path);
    // A file that is too large and one that does not open share the same message.
    if (info.size() > maxFileBytes || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        prompt.warning(tr("Soubor csv je otevřen.") + u'\n' + tr("Import neproběhl v pořádku!"));
        return false;
    }
    file.readLine(); // the header
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        while (line.endsWith(u'\n') || line.endsWith(u'\r'))
            line.chop(1);
        if (!line.isEmpty())
            m_lines.append(line);
    }
    return true;
}

// Numbers keep the order of their first appearance: 7, 7, 9, 7 gives 7 and 9. Text that is no
// number is passed over, and the fallback 1 means the list is never empty.
QList<int> PersonalReceipt::receiptNumbers() const
{
    QList<int> numbers;
    if (m_settings.numbered) {
        for (const QString &line : m_lines) {
            const QString text = column(columnsOf(line), 11);
            bool ok = false;
            const int number = text.toInt(&ok);
            if (ok && !numbers.contains(number))
                numbers.append(number);
        }
    }
    if (numbers.isEmpty())
        numbers.append(1);
    return numbers;
}

void PersonalReceipt::materials() const
{
    const QString byCode = core::schema::keyCondition(u"MatCis"_s, u"byKodMat"_s);
    core::db::SaveScope scope(m_connection);
    // Codes inserted in this pass, case folded, so a code repeated in the file in another case
    // does not get a second card.
    std::set<QString> made;
    for (const QString &line : m_lines) {
        const QStringList columns = columnsOf(line);
        // Cut before they are compared and stored; otherwise a name longer than its column would
        // differ from the stored one at every import and mark the card as new again.
        const QString code = fit(u"MatCis"_s, u"KodMat"_s, column(columns, 1));
        const QString name = fit(u"MatCis"_s, u"NazevMat"_s, column(columns, 2));
        if (code.isEmpty() || columns.size() < 2 || name.isEmpty())
            continue;
        QSqlQuery known =
            m_connection.exec(u"SELECT NazevMat FROM MatCis WHERE "_s + byCode, {code});
        const bool existing = known.next() || made.count(code.toCaseFolded());
        // isValid() guards the case where the code is known only from the set above and the query
        // has no row to read. Of an existing card only the name and JeNew change.
        if (existing && known.isValid() && known.value(0).toString() != name)
            m_connection.exec(u"UPDATE MatCis SET NazevMat = ?, JeNew = ? WHERE "_s + byCode,
                              {name, true, code});
        // Stands before the jump for existing cards, because a known material can still arrive
        // with a location the store does not have yet.
        const QString location = fit(u"CisSklUmist"_s, u"Kod"_s, column(columns, 6));
        if (columns.size() >= 6 && !location.isEmpty()
            && m_connection
                    .scalar(u"SELECT COUNT(*) FROM CisSklUmist WHERE Sklad = ? AND Kod = ?"_s,
                            {m_settings.store, location})
                    .toInt()
                == 0)
            m_connection.exec(u"INSERT INTO CisSklUmist (Sklad, Kod, Nazev) VALUES (?, ?, ?)"_s,
                              {m_settings.store, location, location});
        if (existing)
            continue;
        // Empty text is stored as NULL.
        const auto text = [&columns](int number, const QString &field) -> QVariant {
            const QString value = fit(u"MatCis"_s, field, column(columns, number));
            return value.isEmpty() ? QVariant() : QVariant(value);
        };
        m_connection.exec(
            u"INSERT INTO MatCis (KodMat, NazevMat, Jednotka, Umisteni, MaxLimit, MinLimit, "
            "Vyrobce, Specifikace, Popis, JeNew) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {code, name, text(3, u"Jednotka"_s), text(6, u"Umisteni"_s),
             limitOf(column(columns, 7)), limitOf(column(columns, 8)), text(9, u"Vyrobce"_s),
             text(10, u"Specifikace"_s), text(11, u"Popis"_s), true});
        made.insert(code.toCaseFolded());
    }
    scope.commit();
}

PersonalReceipt::Filed PersonalReceipt::fill(qint64 temporary, int receiptNumber) const
{
    Filed filed;
    core::db::SaveScope scope(m_connection);
    QSqlQuery head = m_connection.exec(
        u"SELECT DrP, Sklad, DatumPoh, NaklStred, Dim1, Dim2, Dim4, Uco FROM SklDokH "
        "WHERE CDokl = ?"_s,
        {temporary});
    // Without a head nothing is filed: the result is empty and the commit is not reached.
    if (!head.next())
        return filed;
    // New lines are numbered on from the highest Por: with 4 already there the first new line gets
    // 5.
    const int first =
        m_connection
            .scalar(u"SELECT COALESCE(MAX(Por), 0) FROM SklDokR WHERE CDokl = ?"_s, {temporary})
            .toInt();
    QStringList rows;
    QVariantList values;
    // Rows and values are emptied together, as their placeholders must match one to one. The empty
    // case returns early because VALUES without a row is not valid SQL.
    const auto flush = [&] {
        if (rows.isEmpty())
            return;
        m_connection.exec(
            u"INSERT INTO SklDokR (Zn, DrP, CDokl, Sklad, DatumPoh, KodPol, SklUcet, Prijem, "
            "Vydej, Prevod, FakCena, NaklStred, Dim1, Dim2, Dim4, Uco, Partner, Por) VALUES "_s
                + rows.join(u", "_s),
            values);
        rows.clear();
        values.clear();
    };
    for (const QString &line : m_lines) {
        const QStringList columns = columnsOf(line);
        const QString code = column(columns, 1);
        if (m_settings.numbered) {
            bool ok = false;
            const int number = column(columns, 11).toInt(&ok);
            // A line without a readable number passes, which lets the fallback receipt 1 take in a
            // file where no line carries one.
            if (ok && number != receiptNumber)
                continue; // a line of another receipt
        }
        QSqlQuery material = code.isEmpty()
            ? QSqlQuery()
            : m_connection.exec(u"SELECT KodMat, SklUcet FROM MatCis WHERE "_s
                                    + core::schema::keyCondition(u"MatCis"_s, u"byKodMat"_s),
                                {code});
        if (code.isEmpty() || !material.next()) {
            filed.log.append(tr("Kód materiálu : ") + code + tr(" nenalezen!"));
            continue;
        }
        const double quantity = columns.size() >= 4 ? quantityOf(column(columns, 4)) : 0;
        const Money price = columns.size() >= 5 ? priceOf(column(columns, 5)) : Money();
        // Stays NULL on the line when the supplier is missing or unknown. The head gets the last
        // supplier that was found, so an unknown one further down does not clear it.
        QVariant partner;
        if (const QString supplier = column(columns, 9);
            columns.size() >= 9 && !supplier.isEmpty()) {
            partner =
                m_connection.scalar(u"SELECT Kod FROM Partneri WHERE Nazev = ?"_s, {supplier});
            if (!partner.isNull())
                filed.partner = partner.toLongLong();
        }
        // The literals are the sign and the zeros for Vydej and Prevod; the other fifteen values
        // are bound and must follow the column order of the INSERT.
        rows.append(u"('P', ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
        // KodPol takes the code as the catalogue spells it, not as the file does. The price is
        // NULL when the line has no fifth column. The line counter goes up only here, so skipped
        // lines leave no gap in Por.
        values += QVariantList{head.value(0),
                               temporary,
                               head.value(1),
                               head.value(2),
                               material.value(0),
                               material.value(1),
                               quantity,
                               columns.size() >= 5 ? price.toSqlValue() : QVariant(),
                               head.value(3),
                               head.value(4),
                               head.value(5),
                               head.value(6),
                               head.value(7),
                               partner,
                               first + ++filed.lines};
        if (rows.size() == linesPerInsert)
            flush();
    }
    // Sends the remainder: 120 lines go out as 50, 50 and 20.
    flush();
    m_connection.exec(u"UPDATE SklDokH SET Partner = ? WHERE CDokl = ?"_s,
                      {filed.partner, temporary});
    scope.commit();
    return filed;
}

} // namespace stock
