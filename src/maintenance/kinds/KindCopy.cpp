/*
 * Copies the settings and child rows of one maintenance kind into the kind the cursor stands on.
 * copy() reads the source's row with one SELECT, writes the differing fields through the cursor
 * and posts, then copyRows() merges the child tables with one UPDATE and one INSERT per entry of
 * childRows(). One save scope spans the post and the merge, and its commit comes last. refusal()
 * and question() just build the texts to show beforehand; copy() calls neither.
 */
#include "maintenance/kinds/KindCopy.h"

#include "core/data/AfterRollback.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/schema/tables/SchemaTables.h"

#include <QSqlQuery>
#include <QTime>

using namespace Qt::StringLiterals;

namespace maintenance::kinds {

namespace {

const QString kindTable = u"StupneUdrzby"_s;
const QString byName = u"byNazevAsc"_s;

// A child table of a kind, merged by its key: the kind's name (IDprof) and
// the other key fields of `index`.
struct ChildRows
{
    QString table;
    QString index;
    QStringList keys;   // after IDprof, in the index's order
    // These overwrite the target's value even where the source's is NULL.
    QStringList fields; // written from the source's row
    // Fields written only when the source has a value of its own: the
    // condition on the source's value ("s." prefixed).
    std::vector<std::pair<QString, QString>> whenSet;
    // A further condition on the source's rows, or empty.
    QString sourceCondition;
};

// This list drives copyRows(). The professions stand before the workers, so when worker rows are
// added the target already has the professions they refer to. The keys must follow the order of
// the index after its first column, because copyRows() addresses key columns by position.
const std::vector<ChildRows> &childRows()
{
    static const std::vector<ChildRows> rows{
        {u"StupneUdrzbyProfs"_s,
         u"byDefault"_s,
         {u"KodProfs"_s},
         {u"Hodiny"_s, u"PocPrac"_s, u"Minuty"_s, u"ZodProfese"_s},
         {},
         {}},
        // Workers stand under their profession: only those of the source's
        // professions are the source's.
        {u"StupneUdrzbyPrac"_s,
         u"byDefault"_s,
         {u"KodProfs"_s, u"OsobniCislo"_s},
         {u"PriProfs"_s, u"Hodiny"_s, u"ZodOsoba"_s, u"Popis"_s, u"Minuty"_s, u"TypPrace"_s},
         {},
         u"EXISTS (SELECT 1 FROM StupneUdrzbyProfs p WHERE "_s
             + core::schema::keyColumn(u"StupneUdrzbyProfs"_s, u"byDefault"_s, 0, u"p"_s) + u" = "_s
             + core::schema::keyColumn(u"StupneUdrzbyProfs"_s, u"byDefault"_s, 0, u"s"_s)
             + u" AND "_s
             + core::schema::keyColumn(u"StupneUdrzbyProfs"_s, u"byDefault"_s, 1, u"p"_s) + u" = "_s
             + core::schema::keyColumn(u"StupneUdrzbyProfs"_s, u"byDefault"_s, 1, u"s"_s) + u')'},
        // The module group stays the kind's own.
        {u"StupneUdrzbyMat"_s,
         u"byID&KodMat"_s,
         {u"KodMat"_s, u"KodModul"_s},
         {u"Mnozstvi"_s},
         {},
         {}},
        // An empty default of the source leaves the kind's own.
        {u"UkonyDrUdr"_s,
         u"byDefault"_s,
         {u"KodUkon"_s},
         {u"NazevUkon"_s, u"Format"_s, u"hBool"_s, u"hStr40"_s, u"hMemo"_s},
         {{u"hNum"_s, u"s.hNum > 0"_s}, {u"hDate"_s, u"s.hDate IS NOT NULL"_s}},
         {}},
    };
    return rows;
}

// Decides which form of comparison sameKey() writes for a key field. A field name that is not
// found counts as not required and so gets the longer comparison that also matches NULL with NULL.
// The table must be one the schema knows.
bool required(const QString &table, const QString &field)
{
    for (const core::schema::FieldDef &def : core::schema::findTable(table)->fields)
        if (def.name == field)
            return def.required;
    return false;
}

} // namespace

KindCopy::KindCopy(core::db::Connection &connection, core::data::Dataset &kinds)
    : m_connection(connection)
    , m_kinds(kinds)
{
}

// The comparison is exact, case included. copy() does not compare the types itself, so the answer
// has to be acted on before it is called.
QString KindCopy::refusal(const QString &sourceType, const QString &targetType)
{
    if (sourceType == targetType)
        return {};
    return tr("Nelze kopírovat odlišné typy údržby", "IDS_0") + u"\n\r\""_s + sourceType
        + tr("\" do typu údržby \"", "IDS_1") + targetType + u"\" ?"_s;
}

QString KindCopy::question(const QString &source, const QString &target)
{
    return tr("Chcete opravdu zkopírovat druh údržby", "IDS_2") + u"\n\r\""_s + source
        + tr("\" do druhu údržby \"", "IDS_3") + target + u"\" ?"_s;
}

// Positions matter: copy() builds its SELECT from this list and reads column n for field n. Nazev
// is left out, so the kind keeps its own name and that name still finds its child rows after the
// post. A name added here must be both a column of StupneUdrzby and a field of the cursor.
const QStringList &KindCopy::copiedFields()
{
    static const QStringList fields{
        u"Interval"_s,
        u"DniPred"_s,
        u"Te"_s,
        u"To"_s,
        u"TypUdr"_s,
        u"ImplHodin"_s,
        u"Prostoj"_s,
        u"Popis"_s,
        u"PopisPriprava"_s,
        u"Popis40"_s,
        u"TypProstoje"_s,
        u"Diagnostika"_s,
        u"DnuNaPerDg"_s,
        u"ImplOdstH"_s,
        u"JeBUN"_s,
        u"JeDoSouhrnPP"_s,
        u"JeUNNS"_s,
        u"PeriodaDg"_s,
        u"RidU"_s,
        u"TolerDg"_s,
        u"TypOpr1"_s,
        u"TypOpr2"_s,
        u"TypOpr3"_s,
        u"TypOpr4"_s,
        u"TypOpr5"_s,
        u"TypOpr6"_s,
        u"ZodOsoba"_s,
        u"KalVyj"_s,
        u"PrDenNapoc"_s,
        u"JeVystraha"_s,
        u"JePlanOdstavek"_s,
        u"ZodProfese"_s,
        u"KodBezpListu"_s,
        u"TrvaniMin"_s,
        u"ProstojMin"_s,
        u"KodModul"_s,
        u"SkMod"_s,
        u"JeEWO"_s,
        u"NapocHod"_s,
        u"JeLimit"_s,
        u"JeKopiePopisDoPozn"_s,
        u"Prior"_s,
        u"ExtNaklSum"_s,
        u"JePropad"_s,
        u"JeFixDatum"_s,
        u"SpecToleranceProZapisy"_s,
        u"SpojenyDruhUdrzby"_s,
        u"Partner"_s,
        u"StartTime"_s,
        u"RZap"_s,
    };
    return fields;
}

void KindCopy::copy(const QString &source)
{
    // Without a current, named kind there is nothing to fill and the call ends quietly. A source
    // that is not found throws instead, before the cursor goes into edit and before the save scope
    // opens.
    if (!m_kinds.isActive() || m_kinds.isEmpty())
        return;
    const QString target = m_kinds[u"Nazev"_s].asString();
    if (target.isEmpty())
        return;
    // The names go through the dialect because some of them, such as To, are SQL keywords.
    QStringList columns;
    for (const QString &field : copiedFields())
        columns << m_connection.dialect().identifier(field);
    QSqlQuery row =
        m_connection.exec(u"SELECT "_s + columns.join(u", "_s) + u" FROM "_s + kindTable
                              + u" WHERE "_s + core::schema::keyEquals(kindTable, byName),
                          {source});
    if (!row.next())
        throw std::runtime_error(tr("Druh údržby %1 nebyl nalezen.").arg(source).toStdString());

    // An exception between here and commit() skips the commit, so the kind's row and its child
    // rows are saved together or not at all.
    core::db::SaveScope scope(m_connection, core::data::rereadCursors({&m_kinds}));
    m_kinds.edit();
    for (int at = 0; at < copiedFields().size(); ++at) {
        const QString &name = copiedFields()[at];
        core::data::Field &field = m_kinds[name];
        // The field converts the raw column value before the two are compared. NULL is carried as
        // an empty QVariant, so an empty setting of the source clears the kind's; the exception is
        // NapocHod below, where 00:00 also counts as no time.
        const QVariant value = row.value(at).isNull() ? QVariant() : field.convert(row.value(at));
        // Without a time of its own the source leaves the kind's.
        if (name == u"NapocHod"_s && (value.isNull() || value.toTime().msecsSinceStartOfDay() <= 0))
            continue;
        // Only what differs is written, so the kind's rules see real changes.
        if (value != field.value())
            field.setValue(value);
    }
    // Posted ahead of the child rows, so a refusal by the kind's rules comes before any child
    // statement has run.
    m_kinds.post();
    copyRows(source, target);
    scope.commit();
}

// Shared rows are updated first, then missing ones inserted. If the source has professions A and B
// and the target B and C, then B takes the source's values, A is added and C stays. Source rows
// carry the alias s, which the conditions in childRows() rely on. Values are bound by position, so
// a condition with a placeholder of its own would shift them.
void KindCopy::copyRows(const QString &source, const QString &target)
{
    const core::db::Dialect &dialect = m_connection.dialect();
    for (const ChildRows &rows : childRows()) {
        const QString &table = rows.table;
        const auto column = [&](int position, const QString &alias) {
            return core::schema::keyColumn(table, rows.index, position, alias);
        };
        // The source's row s of the same key as the row of `other`.
        const auto sameKey = [&](const QString &other) {
            QStringList terms;
            for (int at = 0; at < rows.keys.size(); ++at) {
                // Position 0 of the index is IDprof, which differs between the two kinds by
                // design, so the compared keys start at 1.
                const QString s = column(at + 1, u"s"_s);
                const QString o = column(at + 1, other);
                QString term = s + u" = "_s + o;
                // In SQL NULL = NULL is not true. With the plain comparison alone, a row with a
                // NULL key field would find no partner: the UPDATE would pass it by and the INSERT
                // would add it again on each copy.
                if (!required(table, rows.keys[at]))
                    term = u'(' + term + u" OR (s."_s + rows.keys[at] + u" IS NULL AND "_s + other
                        + u'.' + rows.keys[at] + u" IS NULL))"_s;
                terms << term;
            }
            return terms.join(u" AND "_s);
        };
        QString sourceRows = core::schema::keyEquals(table, rows.index, 0, u"s"_s);
        if (!rows.sourceCondition.isEmpty())
            sourceRows += u" AND "_s + rows.sourceCondition;
        // The kind's rows the source has too take the source's values, joined
        // to their source row once rather than looked up for every column.
        QStringList sets;
        for (const QString &field : rows.fields) {
            const QString name = dialect.identifier(field);
            sets << name + u" = s."_s + name;
        }
        for (const auto &[field, condition] : rows.whenSet) {
            const QString name = dialect.identifier(field);
            // A condition that fails yields NULL from the CASE, and COALESCE then falls back to
            // the target's present value. With 5 in the target's hNum, a source of 0 leaves 5,
            // while a source of 7 writes 7.
            sets << name + u" = COALESCE(CASE WHEN "_s + condition + u" THEN s."_s + name
                    + u" END, "_s + table + u'.' + name + u')';
        }
        m_connection.exec(u"UPDATE "_s + table + u" SET "_s + sets.join(u", "_s) + u" FROM "_s
                              + table + u" s WHERE "_s
                              + core::schema::keyEquals(table, rows.index, 0, table) + u" AND "_s
                              + sourceRows + u" AND "_s + sameKey(table),
                          {target, source});

        // The source's other rows are added to the kind.
        QStringList into{u"IDprof"_s};
        // The new rows take the target's name as a bound value in place of the source's IDprof.
        // That placeholder stands in the select list, so the target is the first value bound.
        QStringList from{u"?"_s};
        for (const QString &key : rows.keys) {
            into << dialect.identifier(key);
            from << u"s."_s + dialect.identifier(key);
        }
        for (const QString &field : rows.fields) {
            into << dialect.identifier(field);
            from << u"s."_s + dialect.identifier(field);
        }
        for (const auto &[field, condition] : rows.whenSet) {
            into << dialect.identifier(field);
            // A new row has no earlier value to fall back on, so a failed condition stores NULL
            // here: a source hNum of 0 arrives as NULL.
            from << u"CASE WHEN "_s + condition + u" THEN s."_s + dialect.identifier(field)
                    + u" END"_s;
        }
        // NOT EXISTS leaves out the rows the UPDATE has just handled, as they have a partner t
        // under the target. It uses the same key comparison as the UPDATE, so a source row is
        // either updated or inserted, not both.
        m_connection.exec(u"INSERT INTO "_s + table + u" ("_s + into.join(u", "_s) + u") SELECT "_s
                              + from.join(u", "_s) + u" FROM "_s + table + u" s WHERE "_s
                              + sourceRows + u" AND NOT EXISTS (SELECT 1 FROM "_s + table
                              + u" t WHERE "_s
                              + core::schema::keyEquals(table, rows.index, 0, u"t"_s) + u" AND "_s
                              + sameKey(u"t"_s) + u')',
                          {target, source, target});
    }
}

} // namespace maintenance::kinds
