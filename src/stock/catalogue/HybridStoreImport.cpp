/*
 * Imports stock quantities and prices from a spreadsheet into MatCis and SkladStav. run() reads
 * and converts the whole file first, so an unreadable one changes nothing in the database. write()
 * then sorts the rows, groups them by exact material code and hands each group to writeMaterial(),
 * which sets the material's totals and calls writeStoreRow() for each row. All groups share one
 * SaveScope, committed after the last.
 */
#include "stock/catalogue/HybridStoreImport.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/xlsx/XlsxSheet.h"
#include "stock/sap/SapNumbers.h"

#include <QDir>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::catalogue {

namespace {

// The file's text of a field, refused when it does not fit the field.
QString fitting(const QString &value, int width, const char *field)
{
    // The width counts after trimming, so blanks around a value do not refuse it. The exception
    // ends the whole import, not just this row.
    const QString text = value.trimmed();
    if (text.size() > width)
        throw std::runtime_error(std::string(field) + " is longer than " + std::to_string(width)
                                 + ": " + text.toStdString());
    return text;
}

QVariant orNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

HybridStoreImport::HybridStoreImport(core::db::Connection &connection, core::Prompt &prompt,
                                     core::services::XlsxLimits limits)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_limits(limits)
{
}

// Codes differing only in case need a fixed order, as write() groups neighbours by exact equality.
// If "AB1", "ab1", "AB1" compared as equal, the stable sort would leave them so, and the second
// "AB1" group would zero the quantities the first had written.
bool HybridStoreImport::before(const QString &a, const QString &b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

bool HybridStoreImport::run(const QString &folder)
{
    if (folder.trimmed().isEmpty()) {
        m_prompt.message(
            tr("Zadejte adresář pro import a export v glob.parametrech -> Sklad", "IDS_133"));
        return false;
    }
    std::vector<Row> rows;
    try {
        rows = read(QDir(folder.trimmed()).filePath(fileName));
    } catch (const std::exception &) {
        m_prompt.warning(tr("Chyba importu!", "IDS_135"));
        return false;
    }
    if (rows.empty()) {
        m_prompt.warning(tr("Prázdný nebo neexistující soubor ImportSAP_QVX.xls!", "IDS_136"));
        return false;
    }
    if (core::db::SaveScope::refusesRunning(m_connection, m_prompt))
        return false;
    try {
        write(std::move(rows));
    } catch (const std::exception &error) {
        m_prompt.warning(tr("Chyba importu! Zkuste znovu.", "IDS_142"));
        m_prompt.message(QString::fromUtf8(error.what()), core::Prompt::Icon::Error);
        return false;
    }
    m_prompt.message(tr("Import proběhl úspěšně.", "IDS_141"));
    return true;
}

std::vector<HybridStoreImport::Row> HybridStoreImport::read(const QString &path) const
{
    std::vector<Row> rows;
    // A missing file gives no rows, so run() reports it with the same message as an empty one.
    if (!QFileInfo::exists(path))
        return rows;
    const core::services::XlsxSheet sheet = core::services::XlsxSheet::readFirst(path, m_limits);
    for (const int r : sheet.rows()) {
        // The first row holds no data and is skipped.
        if (r < 2)
            continue;
        bool empty = true;
        for (int column = 1; column <= 9 && empty; ++column)
            empty = sheet.cell(r, column).trimmed().isEmpty();
        if (empty)
            continue;
        Row row;
        row.material = sheet.cell(r, 1).trimmed();
        // Blank rows were passed over above, so this row has data that belongs to no material. The
        // whole file is refused.
        if (row.material.isEmpty())
            throw std::runtime_error("row " + std::to_string(r) + " has no material");
        row.name = sheet.cell(r, 2);
        row.store = sheet.cell(r, 3);
        row.quantity = sap::sapQuantity(sheet.cell(r, 4));
        row.unit = sheet.cell(r, 5);
        row.price = sap::sapMoney(sheet.cell(r, 6));
        row.location = sheet.cell(r, 7);
        row.kind = sheet.cell(r, 8);
        row.specifikace = sheet.cell(r, 9);
        rows.push_back(std::move(row));
    }
    return rows;
}

void HybridStoreImport::write(std::vector<Row> rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row &a, const Row &b) { return before(a.material, b.material); });
    core::db::SaveScope scope(m_connection);
    // Starts at -1 so that a first value of 0 is reported too: with 300 rows and one done, 0.33
    // rounds to 0. After that only changed percentages are passed on.
    int shown = -1;
    for (std::size_t from = 0; from < rows.size();) {
        std::size_t to = from + 1;
        while (to < rows.size() && rows[to].material == rows[from].material)
            ++to;
        writeMaterial(rows, from, to);
        from = to;
        const int percent = int(std::lround(double(from) / double(rows.size()) * 100.0));
        if (m_progress && percent != shown)
            m_progress(shown = percent);
    }
    // Reached only when every material was written; an exception leaves the function before the
    // commit.
    scope.commit();
}

// The rows [from, to) of one material (its exact code).
void HybridStoreImport::writeMaterial(const std::vector<Row> &rows, std::size_t from,
                                      std::size_t to)
{
    const Row &first = rows[from];
    const QString material = fitting(first.material, 40, "KodMat");
    // The key finds the material fast; codes differing in case stay apart.
    const QString matches =
        core::schema::keyEquals(u"MatCis"_s, u"byKodMat"_s) + u" AND KodMat = ?"_s;
    // The code is bound twice, once for the key condition and once for the exact comparison. No
    // row found gives an invalid value.
    const bool exists =
        m_connection.scalar(u"SELECT 1 FROM MatCis WHERE "_s + matches, {material, material})
            .isValid();
    // All store rows of a known material go to zero first, so a store missing from the file ends
    // with 0 and not with its old quantity. Name, unit and the other descriptive fields of a known
    // material are not changed.
    if (exists) {
        m_connection.exec(u"UPDATE SkladStav SET Mnozstvi = 0 WHERE "_s
                              + core::schema::keyEquals(u"SkladStav"_s, u"byKodMat"_s)
                              + u" AND KodMat = ?"_s,
                          {material, material});
    } else {
        // A new material takes its descriptive fields from the first of its rows in file order,
        // which the stable sort keeps.
        m_connection.exec(
            u"INSERT INTO MatCis (KodMat, NazevMat, Jednotka, Umisteni, DruhMat, Specifikace) "
            "VALUES (?, ?, ?, ?, ?, ?)"_s,
            {material, fitting(first.name, 100, "NazevMat"), fitting(first.unit, 10, "MJ"),
             orNull(fitting(first.location, 10, "Pozice")), orNull(fitting(first.kind, 4, "Druh")),
             orNull(fitting(first.specifikace, 50, "Specifikace"))});
    }
    double quantity = 0;
    Money value;
    for (std::size_t i = from; i < to; ++i) {
        quantity += rows[i].quantity;
        value += Money::product(rows[i].quantity, rows[i].price);
        writeStoreRow(rows[i]);
    }
    m_connection.exec(u"UPDATE MatCis SET Mnozstvi = ? WHERE "_s + matches,
                      {quantity, material, material});
    // Without a quantity there is no average: the price stays.
    if (quantity > 0)
        m_connection.exec(
            u"UPDATE MatCis SET Cena = ? WHERE "_s + matches,
            {Money::fromDouble(value.toDouble() / quantity).toSqlValue(), material, material});
}

void HybridStoreImport::writeStoreRow(const Row &row)
{
    const QString store = fitting(row.store, 10, "Sklad");
    const QString location = fitting(row.location, 10, "Pozice");
    const QString specifikace = fitting(row.specifikace, 50, "Specifikace");
    const QString key =
        core::schema::keyCondition(u"SkladStav"_s, u"byKodMat"_s) + u" AND KodMat = ?"_s;
    // The values follow the placeholders in key: material and store for the index, then the
    // material again for the exact comparison.
    const QVariantList where{row.material, store, row.material};
    // An empty location or "Specifikace" keeps the row's own.
    const int changed =
        m_connection
            .exec(u"UPDATE SkladStav SET Mnozstvi = ?, Cena = ?, "
                  "Umisteni = COALESCE(NULLIF(?, ''), Umisteni), "
                  "Specifikace = COALESCE(NULLIF(?, ''), Specifikace) WHERE "_s
                      + key,
                  QVariantList{row.quantity, row.price.toSqlValue(), location, specifikace} + where)
            .numRowsAffected();
    // No row was updated, so the material has none in this store yet and one is inserted, with
    // NULL for an empty location or "Specifikace".
    if (changed > 0)
        return;
    m_connection.exec(u"INSERT INTO SkladStav (KodMat, CisSklad, Mnozstvi, Cena, Umisteni, "
                      "Specifikace) VALUES (?, ?, ?, ?, ?, ?)"_s,
                      {row.material, store, row.quantity, row.price.toSqlValue(), orNull(location),
                       orNull(specifikace)});
}

} // namespace stock::catalogue
