/*
 * Gives a new user the settings of the template user. A static list describes the tables;
 * complete() first deletes the new user's rows in all of them, then copies the template's rows
 * over with the user code replaced. The copy of the visibility filter also sets a flag in the
 * user's parameters. No transaction is opened here: the caller wraps complete() in one, or a
 * failure halfway leaves the user with only part of the settings.
 */
#include "admin/directory/TemplateCopy.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"

#include <QSqlQuery>

#include <vector>

using namespace Qt::StringLiterals;

namespace admin::directory {

namespace {

// How one table is copied: userField holds the user's code and is replaced, the listed fields are
// taken over, and columns not listed are left to the database's defaults.
struct CopiedTable
{
    QString name;
    QString userField;
    QStringList fields;
    bool firstRowOnly;
};

// The parameters of the template; contact, notification, colour and print
// settings stay personal and keep their defaults.
const QStringList parameterFields{
    u"Upozorneni1"_s,     u"Upozorneni2"_s,    u"PrepocetNakl"_s,
    u"TiskHotUdr"_s,      u"FixHotUdr"_s,      u"DatumOd"_s,
    u"DatumDo"_s,         u"PlanOdstavek"_s,   u"ZavritDialogPlan"_s,
    u"ZobrHlaseniPlan"_s, u"ExpSpotreby"_s,    u"KontrKonzPlan"_s,
    u"Hlaseni"_s,         u"HesloMax"_s,       u"RefHlasInt"_s,
    u"JeRefHlas"_s,       u"OsobniPlan"_s,     u"tsDetail"_s,
    u"tsSeznam"_s,        u"tsDoplnky"_s,      u"tsExt"_s,
    u"tsNestup"_s,        u"tsOpravy"_s,       u"tsDiag"_s,
    u"tsHlaseni"_s,       u"tsPlan"_s,         u"tsUdrzby"_s,
    u"tsMTBF"_s,          u"tsDily"_s,         u"tsPartneri"_s,
    u"tsDokumenty"_s,     u"tsFoto"_s,         u"ExtFDotazRozpis"_s,
    u"ExtFDotazZmena"_s,  u"ExtFDotazDopln"_s, u"ZobrTiskSest"_s,
};

// Saved filters keep their number (the copies share it); lock, personal
// order and the SQL flag take their defaults.
const QStringList savedFilterFields{
    u"Cis"_s,
    u"File"_s,
    u"Popis"_s,
    u"Filter"_s,
    u"Podminka"_s,
    u"CaseInsensitive"_s,
    u"NoPartialCompare"_s,
    u"JePokroc"_s,
    u"JeVstupni"_s,
    u"JeCombi"_s,
    u"JeCombiPlan"_s,
    u"JeCombiStroje"_s,
    u"JeCombiDrUdr"_s,
    u"CisPlan"_s,
    u"CisStroje"_s,
    u"CisDrUdr"_s,
    u"CombiPodminka"_s,
};

// The order matters: UisParam comes before UiStRightFiltry, whose copy sets a flag in the user's
// UisParam row. The other way round the flag would find no row and insert one, and the parameter
// copy would then add a second. A table added here is also emptied for the user by complete().
const std::vector<CopiedTable> &copiedTables()
{
    static const std::vector<CopiedTable> tables{
        {u"UisParam"_s, u"KodUIS"_s, parameterFields, true},
        {u"UiStRightFiltry"_s,
         u"KODUIS"_s,
         {u"Filtr"_s, u"CaseInsensitive"_s, u"NoPartialCompare"_s},
         true},
        {u"StrojeRights"_s, u"KODUIS"_s, {u"EvidCisloStroje"_s}, false},
        {u"UISFiltr"_s, u"User"_s, savedFilterFields, false},
    };
    return tables;
}

} // namespace

TemplateCopy::TemplateCopy(core::db::Connection &connection)
    : m_connection(connection)
{
}

std::optional<int> TemplateCopy::templateCode() const
{
    // With several users marked as template, the lowest code wins.
    QSqlQuery query =
        m_connection.exec(u"SELECT KODUIS FROM Uis WHERE JeWinVzor = ? ORDER BY KODUIS"_s, {true});
    if (!query.next())
        return std::nullopt;
    return query.value(0).toInt();
}

void TemplateCopy::KopirujNastaveniVzoru(int templateCode, int newCode)
{
    for (const CopiedTable &table : copiedTables()) {
        const qsizetype copied = copyRows(table.name, table.userField, table.fields,
                                          templateCode, newCode, table.firstRowOnly);
        // The template's visibility filter is the new user's machine rights:
        // his first login must not replace it with the empty ones.
        if (copied && table.name == u"UiStRightFiltry"_s)
            markMachineRightsSet(newCode);
    }
}

void TemplateCopy::markMachineRightsSet(int code)
{
    // Updating first keeps the parameters just copied; the insert runs only when no row was there
    // to update.
    const QSqlQuery marked =
        m_connection.exec(u"UPDATE UisParam SET StrojeRights = ? WHERE KodUIS = ?"_s, {true, code});
    // A template that never logged in left the user no parameters row.
    if (marked.numRowsAffected() == 0)
        m_connection.exec(u"INSERT INTO UisParam (KodUIS, StrojeRights) VALUES (?, ?)"_s,
                          {code, true});
}

// The two codes must differ: the deletes run first, so with equal codes the template's own rows
// would be gone before they are read.
void TemplateCopy::complete(int templateCode, int code)
{
    const core::db::Dialect &dialect = m_connection.dialect();
    for (const CopiedTable &table : copiedTables())
        m_connection.exec(u"DELETE FROM "_s + table.name + u" WHERE "_s
                              + dialect.identifier(table.userField) + u" = ?"_s,
                          {code});
    KopirujNastaveniVzoru(templateCode, code);
}

qsizetype TemplateCopy::copyRows(const QString &table, const QString &userField,
                            const QStringList &fields, int from, int to, bool firstRowOnly)
{
    const core::db::Dialect &dialect = m_connection.dialect();
    QStringList columns;
    for (const QString &field : fields)
        columns << dialect.identifier(field);
    // The user column is called User in one table, a keyword in many databases, so it goes through
    // the dialect like the other columns.
    const QString user = dialect.identifier(userField);
    QSqlQuery rows = m_connection.exec(u"SELECT "_s + columns.join(u", "_s) + u" FROM "_s + table
                                           + u" WHERE "_s + user + u" = ?"_s,
                                       {from});
    // One placeholder for the user and one for each field: StrojeRights, with its single field,
    // gets VALUES (?, ?).
    const QString insert = u"INSERT INTO "_s + table + u" ("_s + user + u", "_s
        + columns.join(u", "_s) + u") VALUES (?"_s + u", ?"_s.repeated(fields.size()) + u')';
    // Read first: the inserts go into the table being read.
    std::vector<QVariantList> copies;
    // The limit is tested before next(), so with firstRowOnly the loop ends after one row.
    while (!(firstRowOnly && !copies.empty()) && rows.next()) {
        // The new user's code comes first, matching the column order of the insert.
        QVariantList values{to};
        for (int i = 0; i < fields.size(); ++i)
            values << rows.value(i);
        copies.push_back(std::move(values));
    }
    for (const QVariantList &values : copies)
        m_connection.exec(insert, values);
    // Zero tells the caller that the template had no rows here, and then the machine rights are
    // not marked as set.
    return qsizetype(copies.size());
}

} // namespace admin::directory
