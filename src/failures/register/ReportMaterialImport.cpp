/*
 * Turns the rows of a sheet into HlaseniMat records, adding unknown materials to MatCis on the
 * way. The path overload of run() reads the workbook and hands it to the sheet overload. That one
 * first collects the other codes and resolves them in bulk into a hash, then goes row by row,
 * extending the hash as it adds materials. The commit comes after the last row, so an exception on
 * any row leaves before it.
 */
#include "failures/register/ReportMaterialImport.h"

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/services/xlsx/XlsxSheet.h"

#include <QHash>

#include <optional>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// Column numbers of the sheet counted from 1, so the order of the names is the layout A to F;
// Length is 5, column E.
enum Column { Module = 1, Quantity, Name, OtherCode, Length, Unit };

// The catalogue's codes of the other codes, looked up a few hundred at a
// time rather than a statement a row.
QHash<QString, QString> catalogueCodes(const core::db::Connection &connection,
                                       const QStringList &others)
{
    // Limits the parameters of one statement: 1200 codes take three, with 500, 500 and 200 marks.
    // An empty list runs none, so "IN ()" never arises.
    constexpr qsizetype chunk = 500;
    QHash<QString, QString> codes;
    for (qsizetype from = 0; from < others.size(); from += chunk) {
        const QStringList part = others.mid(from, chunk);
        QStringList marks(part.size(), u"?"_s);
        QVariantList values(part.cbegin(), part.cend());
        // The first code by order where several materials share an other code.
        const std::unique_ptr<core::db::ResultRows> rows =
            connection.select(u"SELECT JinyKodMat, KodMat FROM MatCis WHERE JinyKodMat IN ("_s
                                  + marks.join(u',') + u") ORDER BY KodMat DESC"_s,
                              values);
        // insert() replaces an earlier entry, which is why the order is descending: if B7 and A1
        // share an other code, B7 goes in first and A1 overwrites it.
        while (rows->next())
            codes.insert(rows->value(0).toString(), rows->value(1).toString());
    }
    return codes;
}

} // namespace

ReportMaterialImport::ReportMaterialImport(core::db::Connection &connection, bool mayAddMaterial,
                                           core::services::XlsxLimits limits)
    : m_connection(connection)
    , m_mayAddMaterial(mayAddMaterial)
    , m_limits(limits)
{
}

std::optional<double> ReportMaterialImport::numberOf(const QString &cell)
{
    QString text = cell.trimmed();
    text.remove(u' ');
    text.remove(QChar(0x00A0));
    // "1 234,5" becomes "1234.5" and is read as such, while "1.234,5" ends up with two points and
    // is refused.
    text.replace(u',', u'.');
    if (text.isEmpty())
        return 0.0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString ReportMaterialImport::noteText(double value)
{
    // Fifteen significant digits hide binary rounding: the sum of 0.1 and 0.2 shows as "0,3".
    return QString::number(value, 'g', 15).replace(u'.', u',');
}

ReportMaterialImport::Result ReportMaterialImport::run(int porHlas, const QString &path)
{
    try {
        return run(porHlas, core::services::XlsxSheet::readFirst(path, m_limits));
    } catch (const core::services::XlsxError &error) {
        // Rethrown as the import's own type, so a caller needs to catch only one for workbook and
        // row errors.
        throw MaterialImportError(error.what());
    }
}

ReportMaterialImport::Result ReportMaterialImport::run(int porHlas,
                                                       const core::services::XlsxSheet &sheet)
{
    Result result;
    QStringList others;
    // Applies the same trimming, header and blank tests as the main loop; a code collected
    // differently would be missing from the hash there and be taken for a new material.
    for (int row : sheet.rows())
        if (const QString other = sheet.cell(row, OtherCode).trimmed();
            row >= 2 && !other.isEmpty())
            others.append(other);
    others.removeDuplicates();
    core::db::SaveScope scope(m_connection);
    // The catalogue's codes as this file has found or added them.
    QHash<QString, QString> codes = catalogueCodes(m_connection, others);
    for (int row : sheet.rows()) {
        if (row < 2)
            continue;
        const QString other = sheet.cell(row, OtherCode).trimmed();
        if (other.isEmpty())
            continue;
        // Builds the exception and leaves the throwing to the caller. The handler at the end of
        // the loop catches only DbError, so an error made here passes it without getting a second
        // row prefix.
        const auto failure = [row](const QString &why) {
            return MaterialImportError(tr("Řádek %1: %2").arg(row).arg(why).toStdString());
        };
        try {
            const QString name = sheet.cell(row, Name).trimmed();
            const std::optional<double> quantity = numberOf(sheet.cell(row, Quantity));
            // A blank quantity has already been read as 0 and is imported as such; only text that
            // is no number stops the file.
            if (!quantity)
                throw failure(tr("množství \"%1\" není číslo").arg(sheet.cell(row, Quantity)));
            double amount = *quantity;
            QVariant note;
            if (const QString lengthCell = sheet.cell(row, Length);
                !lengthCell.trimmed().isEmpty()) {
                const std::optional<double> length = numberOf(lengthCell);
                if (!length)
                    throw failure(tr("délka \"%1\" není číslo").arg(lengthCell));
                // A quantity of 3 and a length of 2,5 store 7.5 with the note "3 * 2,5". With a
                // blank length the quantity stands alone and the note stays NULL.
                amount = *quantity * *length;
                note = QString(noteText(*quantity) + u" * "_s + noteText(*length));
            }
            QString code = codes.value(other);
            // Not in the catalogue and not added by an earlier row. The right and the name are
            // checked before anything is inserted.
            if (code.isEmpty()) {
                if (!m_mayAddMaterial)
                    throw failure(tr("jiný kód \"%1\" není v číselníku materiálu a nemáte "
                                     "právo číselník doplnit")
                                      .arg(other));
                if (name.isEmpty())
                    throw failure(tr("chybí název nového materiálu \"%1\"").arg(other));
                const QString unit = sheet.cell(row, Unit).trimmed();
                m_connection.exec(
                    u"INSERT INTO MatCis (KodMat, JinyKodMat, NazevMat, Jednotka) "
                    "VALUES (?, ?, ?, ?)"_s,
                    {other, other, name, unit.isEmpty() ? QVariant() : QVariant(unit)});
                code = other;
                result.added.append({other, name});
                // Lets a later row with the same other code find the material instead of inserting
                // it into MatCis again.
                codes.insert(other, code);
            }
            const QString module = sheet.cell(row, Module).trimmed();
            m_connection.exec(u"INSERT INTO HlaseniMat (PorHlas, KodMat, JinyKodMat, Mnozstvi, "
                              "KodModul, Pozn) VALUES (?, ?, ?, ?, ?, ?)"_s,
                              {porHlas, code, other, amount,
                               module.isEmpty() ? QVariant() : QVariant(module), note});
            ++result.rows;
        } catch (const core::db::DbError &error) {
            // Gives a database error the row number as well, so both kinds of failure reach the
            // user in the same form.
            throw failure(QString::fromUtf8(error.what()));
        }
    }
    scope.commit();
    return result;
}

} // namespace failures
