/*
 * Holds the editable list behind a renumbering: one in-memory row per key of the chosen kind, with
 * its descriptive fields and a column for the new key. fill() loads it from the kind's main table,
 * new keys come from editing or importRows(), and changes() turns the filled rows into a checked
 * list. All methods that walk the rows share the one cursor of m_rows, so calling them moves the
 * current row.
 */
#include "admin/renumbering/RenumberList.h"

#include "core/data/Field.h"
#include "core/db/Connection.h"

#include <QSqlQuery>

#include <limits>

using namespace Qt::StringLiterals;

namespace admin::renumbering {

namespace {

// An unsigned 32-bit number fits a signed 64-bit one, so no personal number turns negative on the
// way to text.
QString keyText(const QVariant &value, KeyKind kind)
{
    return KeyReferences::isNumeric(kind) ? QString::number(value.toLongLong()) : value.toString();
}

} // namespace

RenumberList::RenumberList(KeyKind kind)
    : m_kind(kind)
    , m_rows(u"RxMemoryData1"_s)
{
    using core::data::FieldType;
    // A personal number is listed as its decimal text: the largest has ten
    // digits.
    const int keyWidth = KeyReferences::isNumeric(kind) ? 10 : KeyReferences::width(kind);
    // The columns are declared before open(), and the descriptive ones must carry the names
    // displayFields() returns, since fill() writes to them by those names.
    m_rows.declareField(oldField(), FieldType::String, keyWidth);
    switch (kind) {
    case KeyKind::Machine: m_rows.declareField(u"Nazev"_s, FieldType::String, 50); break;
    case KeyKind::Material: m_rows.declareField(u"NazevMat"_s, FieldType::String, 100); break;
    case KeyKind::Worker:
        m_rows.declareField(u"Prijmeni"_s, FieldType::String, 20);
        m_rows.declareField(u"Jmeno"_s, FieldType::String, 15);
        break;
    case KeyKind::MaintenanceKind: break;
    }
    m_rows.declareField(newField(), FieldType::String, keyWidth);
    // Only machines have the module column; moduleCode() and importRows() test the kind before
    // touching it.
    if (kind == KeyKind::Machine)
        m_rows.declareField(moduleField(), FieldType::String, 25);
    m_rows.open();
}

QString RenumberList::oldField() const
{
    switch (m_kind) {
    case KeyKind::Machine: return u"EvidCislo"_s;
    case KeyKind::MaintenanceKind: return u"DrUdr"_s;
    case KeyKind::Material: return u"KodMat"_s;
    case KeyKind::Worker: break;
    }
    return u"OsobniCislo"_s;
}

// Derived from the old column's name, for example EvidCisloNew for machines.
QString RenumberList::newField() const
{
    return oldField() + u"New"_s;
}

// The names serve both as columns of the main table in fill()'s SELECT and as fields of m_rows, so
// they must exist in both.
QStringList RenumberList::displayFields() const
{
    switch (m_kind) {
    case KeyKind::Machine: return {u"Nazev"_s};
    case KeyKind::Material: return {u"NazevMat"_s};
    case KeyKind::Worker: return {u"Prijmeni"_s, u"Jmeno"_s};
    case KeyKind::MaintenanceKind: break;
    }
    return {};
}

void RenumberList::fill(core::db::Connection &connection)
{
    const QString key = KeyReferences::keyField(m_kind);
    QStringList columns{key};
    const QStringList display = displayFields();
    columns += display;
    QSqlQuery found = connection.exec(u"SELECT "_s + columns.join(u", "_s) + u" FROM "_s
                                      + KeyReferences::mainTable(m_kind) + u" ORDER BY "_s + key);
    // Reloading drops all new keys and module codes entered so far.
    m_rows.emptyTable();
    while (found.next()) {
        m_rows.append();
        // Values are taken by position, so the list's key column may be named differently from the
        // table's. Column 0 is the key and the descriptive fields follow from 1.
        m_rows[oldField()].setValue(keyText(found.value(0), m_kind));
        for (int i = 0; i < display.size(); ++i)
            m_rows[display[i]].setValue(found.value(i + 1).toString());
        m_rows.post();
    }
    m_rows.first();
}

QStringList RenumberList::keys()
{
    QStringList result;
    for (m_rows.first(); !m_rows.eof(); m_rows.next())
        result.append(m_rows[oldField()].asString());
    m_rows.first();
    return result;
}

// Collects the rows with a real change. For text keys the trimmed value becomes the new key, and
// the text as typed is passed along beside it.
RenumberList::Changes RenumberList::changes()
{
    Changes result;
    // Posts a row still being edited, so that the value just typed is counted.
    if (m_rows.isEditing())
        m_rows.post();
    for (m_rows.first(); !m_rows.eof(); m_rows.next()) {
        const QString oldKey = m_rows[oldField()].asString();
        const QString typed = m_rows[newField()].asString();
        const QString newKey = typed.trimmed();
        // The comparison is case-sensitive, so changing only the case of a text key counts as a
        // change.
        if (newKey.isEmpty() || newKey == oldKey)
            continue;
        if (KeyReferences::isNumeric(m_kind)) {
            bool ok = false;
            const qulonglong number = newKey.toULongLong(&ok);
            // Refuses "12a", "0" and 4294967296, one above the 32-bit limit. The early return
            // gives no partial list and leaves the cursor on the offending row; "0042" passes and
            // is stored as 42.
            if (!ok || number == 0 || number > std::numeric_limits<quint32>::max()) {
                result.mistake = tr("Osobní číslo \"%1\" není platné číslo.").arg(typed);
                result.changes.clear();
                return result;
            }
            // The note shows both numbers in plain digits.
            result.changes.push_back({oldKey, QString::number(number), QString::number(number)});
            continue;
        }
        result.changes.push_back({oldKey, newKey, typed});
    }
    m_rows.first();
    return result;
}

QString RenumberList::moduleCode(const QString &oldKey)
{
    if (m_kind != KeyKind::Machine || !locate(oldKey))
        return {};
    return m_rows[moduleField()].asString();
}

// Each file row holds the old key, the new key and, for machines, an optional module code. Rows
// with an unknown old key are skipped. When a key occurs twice, the later row overwrites the
// earlier one and both are counted.
int RenumberList::importRows(const std::vector<QStringList> &fileRows)
{
    if (m_rows.isEditing())
        m_rows.post();
    int set = 0;
    for (const QStringList &fileRow : fileRows) {
        if (fileRow.size() < 2 || fileRow[0].trimmed().isEmpty())
            continue;
        if (!locate(fileRow[0].trimmed()))
            continue;
        m_rows.edit();
        // Stored untrimmed; changes() trims it and keeps the typed form.
        m_rows[newField()].setValue(fileRow[1]);
        if (m_kind == KeyKind::Machine && fileRow.size() > 2)
            m_rows[moduleField()].setValue(fileRow[2]);
        m_rows.post();
        ++set;
    }
    m_rows.first();
    return set;
}

// On success the cursor stays on the row found, which moduleCode() and importRows() then read or
// edit. On failure it returns to the first row.
bool RenumberList::locate(const QString &key)
{
    for (m_rows.first(); !m_rows.eof(); m_rows.next()) {
        if (m_rows[oldField()].asString().compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    m_rows.first();
    return false;
}

bool RenumberList::findNext(const QString &text)
{
    if (text.isEmpty() || m_rows.isEmpty())
        return false;
    if (m_rows.isEditing())
        m_rows.post();
    const int count = m_rows.recordCount();
    QStringList fields{oldField()};
    fields += displayFields();
    // The search starts after the current row and wraps round, testing the current row last: with
    // three rows and the cursor on the second, the order is 3, 1, 2. Repeated calls thus step
    // through the matches, and without a match the cursor ends where it began.
    for (int i = 0; i < count; ++i) {
        m_rows.next();
        if (m_rows.eof())
            m_rows.first();
        for (const QString &field : std::as_const(fields)) {
            if (m_rows[field].asString().contains(text, Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

} // namespace admin::renumbering
