/*
 * Builds the SQL text and bound values of the maintenance lists a device asks for by name; the
 * list itself is run by the caller. build picks the builder by name, and most builders gather
 * their conditions in a Statement, joined by AND, so that a device's choice or a stored filter can
 * only narrow what the user's machine rights leave. Reading a stored filter or checking a report
 * does query the database while the list is being built. Bad parameters and filters end in a
 * RemoteError.
 */
#include "handheld/remote/server/reports/MaintenanceLists.h"

#include "handheld/remote/RemoteError.h"
#include "handheld/remote/server/StoredCondition.h"
#include "handheld/remote/server/UserAccess.h"
#include "handheld/remote/server/WriteGuard.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "core/filter/FilterError.h"

#include <QHash>
#include <QSqlQuery>

#include <functional>

using namespace Qt::StringLiterals;
using core::filter::SqlCondition;

namespace handheld::remote {

namespace {

// A statement put together part by part: every condition with its values.
class Statement
{
public:
    // selectValues: those of the '?' in the select list itself.
    explicit Statement(QString select, QVariantList selectValues = {})
        : m_select(std::move(select))
        , m_values(std::move(selectValues))
    {
    }
    // Text and values are appended together, so the values stay in the order of the '?' in the
    // finished statement; a part must bring a value for each of its own. This form adds no
    // brackets, so a part with OR has to carry them itself.
    Statement &where(const QString &sql, const QVariantList &values = {})
    {
        m_where << sql;
        m_values += values;
        return *this;
    }
    // A condition that may be empty (none then), kept in its own brackets.
    Statement &where(const SqlCondition &condition)
    {
        // AND binds tighter than OR: without the brackets a stored "a = 1 OR b = 2" after a
        // machine condition would let in rows with b = 2 on any machine.
        if (!condition.sql.isEmpty())
            where(u'(' + condition.sql + u')', condition.values);
        return *this;
    }
    // Needs at least one condition, since WHERE is written in any case. The order is put in as
    // text, so it must come from the code, never from a parameter.
    NamedStatements::Call call(const QString &orderBy) const
    {
        QString sql = m_select + u" WHERE "_s + m_where.join(u" AND "_s);
        if (!orderBy.isEmpty())
            sql += u" ORDER BY "_s + orderBy;
        return {sql, m_values};
    }

private:
    QString m_select;
    QStringList m_where;
    QVariantList m_values;
};

// Only an absent parameter is refused; one sent as JSON null counts as present and is passed on as
// it is.
QJsonValue deviceValue(const QJsonObject &parameters, const QString &name, const QString &statement)
{
    const auto it = parameters.constFind(name);
    if (it == parameters.constEnd())
        throw RemoteError(u"Missing parameter %1 of statement %2"_s.arg(name, statement));
    return *it;
}

// A number is taken as its text, 12 as "12", and a JSON null gives an empty text.
QString deviceText(const QJsonObject &parameters, const QString &name, const QString &statement)
{
    return deviceValue(parameters, name, statement).toVariant().toString();
}

// A stored condition compiled, or the list's refusal with the language's reason.
SqlCondition compiled(const std::function<SqlCondition()> &compile)
{
    // The callable runs at once, inside the try, which is why callers may capture their locals by
    // reference. Only a FilterError is translated; other exceptions pass through unchanged.
    try {
        return compile();
    } catch (const core::filter::FilterError &error) {
        throw RemoteError(u"Filter error:\r\n"_s + error.userText());
    }
}

// The user's stored input filter of a screen (UISFiltr, JeVstupni, File).
struct StoredFilter
{
    QString text;
    core::filter::FilterOptions options;
};

std::optional<StoredFilter> storedInputFilter(core::db::Connection &connection,
                                              const RemoteUser &user, const QString &file)
{
    // The column names User and File are quoted in the dialect's own way, because such words can
    // be reserved in SQL; the values stay bound.
    const auto &dialect = connection.dialect();
    QSqlQuery row = connection.exec(
        u"SELECT Filter, CaseInsensitive, NoPartialCompare, JePokroc, SqlWhere FROM UISFiltr "
        "WHERE %1 = ? AND JeVstupni = ? AND %2 = ? ORDER BY Cis"_s.arg(
            dialect.identifier(u"User"_s), dialect.identifier(u"File"_s)),
        {user.kodUis, true, file});
    // Of several input filters for one screen the one with the lowest Cis counts. No row is told
    // apart from a stored but empty filter, because callers treat the two in their own ways.
    if (!row.next())
        return std::nullopt;
    StoredFilter stored;
    stored.text = row.value(0).toString();
    // A null here means case doesn't matter, while a null in the next column means false, as
    // toBool() gives it.
    stored.options.caseInsensitive = row.value(1).isNull() || row.value(1).toBool();
    stored.options.noPartialCompare = row.value(2).toBool();
    // The text is read as SqlWhere only when both flags are set; with one of them it keeps the
    // default syntax.
    if (row.value(3).toBool() && row.value(4).toBool())
        stored.options.syntax = core::filter::Syntax::SqlWhere;
    return stored;
}

const QString reportColumns =
    u"H.PorHlas, H.EvidCislo, H.Nazev, H.TypHlas, H.TypRes, H.Kdo, H.Kdy, H.Popis, H.Vyrizeno, "
    "H.Odsunuto, H.Prevzato, H.JeVraceno, H.KontrolaDne, H.ZodOsobaStroj, H.ZodOsobaSafety, "
    "H.ZkratkaHlas, H.NaklStredisko, H.ProstojOd, T.Color AS ColorTypHlas, R.Color AS ColorTypRes, "
    "R.ColorPoKontrolaDne AS Color2TypRes, P.Prijmeni AS ZodPrijmeni, P.Jmeno AS ZodJmeno"_s;

// LEFT JOINs keep a report in the list when its type, its resolution type or its responsible
// worker has no row of its own; the colours and names are then null.
const QString reportTables =
    u" FROM Hlaseni H LEFT JOIN TypHlas T ON (T.Typ = H.TypHlas) LEFT JOIN CisTypRes R "
    "ON (R.Typ = H.TypRes) LEFT JOIN Pracovnici P ON (P.OsobniCislo = H.ZodOsobaStroj)"_s;

// tblNevyrHlas: the pending reports of the filter list's entry.
NamedStatements::Call pendingReports(const QJsonObject &parameters, const RemoteUser &user,
                                     const UserAccess &access, core::db::Connection &connection,
                                     const core::Clock &clock)
{
    const QString name = u"tblNevyrHlas"_s;
    const QString variant = deviceText(parameters, u"variant"_s, name);
    Statement statement(u"SELECT "_s + reportColumns + reportTables);
    statement.where(u"H.Vyrizeno = ?"_s, {false});
    // Outside "mine" a report without a writer is left out, and a null writer too, because a
    // comparison with null is never true in SQL.
    if (variant == u"mine")
        statement.where(u"UPPER(H.Kdo) = UPPER(?)"_s, {user.loginName});
    else
        statement.where(u"H.Kdo <> ''"_s);
    if (variant == u"machine")
        statement.where(u"H.EvidCislo = ?"_s, {deviceText(parameters, u"EvidCislo"_s, name)});
    else
        statement.where(u"H.EvidCislo <> ''"_s);
    // Added for each variant, so a device that names a machine outside the user's rights gets no
    // rows.
    statement.where(access.machinesIn(u"H.EvidCislo"_s));
    if (variant == u"filter") {
        const auto stored = storedInputFilter(connection, user, u"Hlaseni"_s);
        // A missing or blank filter is refused: going on without it would show all reports under
        // an entry that promises filtered ones.
        if (!stored || stored->text.trimmed().isEmpty())
            throw RemoteError(u"Filter error:\r\nEmpty Filter!"_s);
        // The fields carry the "H." prefix because the statement joins four tables, and a bare
        // name found in two of them would be ambiguous.
        statement.where(compiled([&] {
            return StoredCondition::compile(stored->text, stored->options,
                                            StoredCondition::fieldsOf(u"Hlaseni"_s, u"H."_s),
                                            connection, clock);
        }));
    } else if (variant != u"all" && variant != u"mine" && variant != u"machine") {
        // An unknown variant is refused instead of being taken for "all"; nothing built so far has
        // been run.
        throw RemoteError(u"Unknown variant %1 of statement %2"_s.arg(variant, name));
    }
    return statement.call(u"H.PorHlas DESC"_s);
}

// tblVyrHlas: resolved reports not taken over, of all his machines or of one.
NamedStatements::Call resolvedReports(const QJsonObject &parameters, const UserAccess &access)
{
    // An empty machine means all of the user's machines, but the parameter itself must be sent.
    const QString machine = deviceText(parameters, u"EvidCislo"_s, u"tblVyrHlas"_s);
    Statement statement(
        u"SELECT PorHlas, EvidCislo, Nazev, TypHlas, TypRes, Kdo, Kdy, KdoVyr, KdyVyr, Popis, "
        "Prevzato, Vyrizeno, JeVraceno, ZodOsobaStroj, ZodOsobaSafety, ZkratkaHlas, "
        "NaklStredisko, Umisteni FROM Hlaseni"_s);
    statement.where(u"Vyrizeno = ?"_s, {true}).where(u"Prevzato = ?"_s, {false});
    if (machine.isEmpty())
        statement.where(u"EvidCislo <> ''"_s);
    else
        statement.where(u"EvidCislo = ?"_s, {machine});
    // Holds for a single named machine as well, not only for the list of all.
    statement.where(access.machinesIn(u"EvidCislo"_s));
    return statement.call(u"PorHlas DESC"_s);
}

// tblNevyrHlasTimer: the newest pending report after the one announced
// last, of his machines and his new-report condition.
NamedStatements::Call newestPending(const QJsonObject &parameters, const RemoteUser &user,
                                    const UserAccess &access, core::db::Connection &connection,
                                    const core::Clock &clock)
{
    // A text that isn't a number gives 0, and a negative number is raised to 0 below. With 120
    // announced last and 118, 121 and 125 pending, the answer is 125; with nothing newer the
    // aggregate still gives one row, holding null.
    const qint64 after =
        deviceValue(parameters, u"PorHlas"_s, u"tblNevyrHlasTimer"_s).toVariant().toLongLong();
    Statement statement(u"SELECT MAX(PorHlas) AS PorHlas FROM Hlaseni"_s);
    statement.where(u"Vyrizeno = ?"_s, {false}).where(u"PorHlas > ?"_s, {qMax<qint64>(after, 0)});
    statement.where(access.machinesIn(u"EvidCislo"_s));
    // The condition is a bare text in the user's row, with no stored options beside it, so they
    // are set here. If it compiles to empty SQL, where() adds nothing and only the machine rights
    // narrow the search.
    const QString condition =
        connection.scalar(u"SELECT FiltrHlas3 FROM Uis WHERE KODUIS = ?"_s, {user.kodUis})
            .toString();
    core::filter::FilterOptions options;
    options.caseInsensitive = true;
    statement.where(compiled([&] {
        return StoredCondition::compile(condition, options, StoredCondition::fieldsOf(u"Hlaseni"_s),
                                        connection, clock);
    }));
    // One row, the newest: no ORDER BY over an aggregate.
    return statement.call({});
}

// The placeholder takes the column To, quoted by plan() for the connection's dialect, as TO is a
// reserved word in SQL.
const QString planColumns =
    u"A.EvidCisloStroje, A.Nazev, A.DatumP, A.PC, A.DruhUdrzby, A.NaklStredisko, A.BodOdstavky, "
    "A.Umisteni, A.%1, A.PorHlas, A.DatumStart, B.Popis"_s;

// tblPlan: every machine's items to record, narrowed by his rights and his
// input filter, or by a named plan filter; "rights" is the fallback with the
// rights part alone.
NamedStatements::Call plan(const QJsonObject &parameters, const RemoteUser &user,
                           const UserAccess &access, core::db::Connection &connection,
                           const core::Clock &clock)
{
    const QString name = u"tblPlan"_s;
    const QString part = deviceText(parameters, u"part"_s, name);
    Statement statement(u"SELECT "_s + planColumns.arg(connection.dialect().identifier(u"To"_s))
                        + u" FROM Plan A INNER JOIN StupneUdrzby B ON (A.DruhUdrzby = B.Nazev)"_s);
    // The brackets belong to the text, as this form of where() adds none; without them the OR
    // would let rows past the conditions that follow. An 'Oprava' row is listed even when it isn't
    // marked to be recorded.
    statement.where(u"(A.JeKzapisu = ? OR A.TypUdr = 'Oprava')"_s, {true})
        .where(u"A.JeVynech = ?"_s, {false})
        .where(u"A.EvidCisloStroje <> ''"_s)
        .where(access.machinesIn(u"A.EvidCisloStroje"_s));
    // Plan and StupneUdrzby both have a column Nazev, so a filter's fields must be tied to A.
    const auto &fields = StoredCondition::fieldsOf(u"Plan"_s, u"A."_s);
    if (part == u"input") {
        // Without a stored filter the list shows everything within the user's rights, unlike the
        // "filter" variant of the pending reports, which refuses.
        if (const auto stored = storedInputFilter(connection, user, u"Plan"_s))
            statement.where(compiled([&] {
                return StoredCondition::compile(stored->text, stored->options, fields, connection,
                                                clock);
            }));
    } else if (part == u"named") {
        // The number must belong to a Plan filter stored as SqlWhere, which is why the syntax can
        // be fixed below. One that isn't found is refused, since skipping it would show an
        // unfiltered list as if it were filtered.
        const int cis = deviceValue(parameters, u"Cis"_s, name).toVariant().toInt();
        QSqlQuery row = connection.exec(
            u"SELECT Filter FROM UISFiltr WHERE Cis = ? AND %1 = ? AND SqlWhere = ?"_s.arg(
                connection.dialect().identifier(u"File"_s)),
            {cis, u"Plan"_s, true});
        if (!row.next())
            throw RemoteError(u"Filter error:\r\nFiltr č. %1 neexistuje"_s.arg(cis));
        const QString text = row.value(0).toString();
        core::filter::FilterOptions options;
        options.syntax = core::filter::Syntax::SqlWhere;
        options.caseInsensitive = true;
        statement.where(compiled(
            [&] { return StoredCondition::compile(text, options, fields, connection, clock); }));
    } else if (part != u"rights") {
        // "rights" adds no condition of its own, so it is known only by not being refused here.
        throw RemoteError(u"Unknown part %1 of statement %2"_s.arg(part, name));
    }
    return statement.call(u"A.DatumP, A.DatumStart, A.EvidCisloStroje, A.DruhUdrzby, A.PC"_s);
}

NamedStatements::Call personalPlan(const RemoteUser &user, const UserAccess &access)
{
    // The inner join over the item's three key columns keeps only plan items with a worker row,
    // and the condition on OsobniCislo below leaves the user's own.
    Statement statement(
        u"SELECT A.EvidCisloStroje, A.Nazev, A.DatumP, A.PC, A.DruhUdrzby, A.NaklStredisko, "
        "A.BodOdstavky, A.Umisteni, A.DatumStart, B.OsobniCislo FROM Plan A INNER JOIN PlanPrac B "
        "ON (A.EvidCisloStroje = B.IDstroje AND A.DruhUdrzby = B.IDprof AND A.PC = B.ProfPC)"_s);
    // The same conditions as in plan(), so an item hidden there isn't shown here; being assigned
    // to an item doesn't replace the right to its machine.
    statement.where(u"(A.JeKzapisu = ? OR A.TypUdr = 'Oprava')"_s, {true})
        .where(u"A.JeVynech = ?"_s, {false})
        .where(u"B.OsobniCislo = ?"_s, {user.osCis})
        .where(u"A.EvidCisloStroje <> ''"_s)
        .where(access.machinesIn(u"A.EvidCisloStroje"_s));
    return statement.call(u"A.DatumP, A.DatumStart, A.EvidCisloStroje, A.DruhUdrzby, A.PC"_s);
}

// JeUcast: "." where the user himself works on the record.
NamedStatements::Call multiDay(const RemoteUser &user, const UserAccess &access)
{
    // EXISTS is used instead of a join, so a record with three workers stays one row. Its '?'
    // stands in the select list, ahead of those in WHERE, so the worker's number goes in as a
    // select value and is bound first.
    Statement statement(
        u"SELECT CASE WHEN EXISTS (SELECT 1 FROM UdrzbyPrac P WHERE P.IDstroje = "
        "U.EvidCisloStroje AND P.IDprof = U.DruhUdrzby AND P.ProfPC = U.ProfPC AND "
        "P.OsobniCislo = ?) THEN '.' ELSE '' END AS JeUcast, EvidCisloStroje, NazevStroje, "
        "Datum, DruhUdrzby, ProfPC, Zacatek, Konec, TypUdr, Poznamka, PorHlas, TypOpr1, TypOpr2, "
        "TypOpr3, TypOpr4, TypOpr5, TypOpr6 FROM Udrzby U"_s,
        {user.osCis});
    statement.where(u"JeNP = ?"_s, {true})
        .where(u"EvidCisloStroje <> ''"_s)
        .where(access.machinesIn(u"EvidCisloStroje"_s));
    return statement.call(u"Datum, DruhUdrzby"_s);
}

// A report's own rows: the report must lie on one of his machines.
NamedStatements::Call ofReport(const QString &name, const QString &select,
                               const QJsonObject &parameters, const UserAccess &access,
                               core::db::Connection &connection, const QString &orderBy,
                               const SqlCondition &more = {})
{
    const QString porHlas = deviceText(parameters, u"PorHlas"_s, name);
    // The statement below has no machine condition of its own, so this check must come first: it
    // alone keeps out reports of other machines, and it throws before any SQL is built.
    WriteGuard::requireReport(connection, access, porHlas);
    Statement statement(select);
    // The number is bound as a number, not as the device's text. The default for more is an empty
    // condition, which where() leaves out.
    statement.where(u"PorHlas = ?"_s, {porHlas.toLongLong()}).where(more);
    return statement.call(orderBy);
}

} // namespace

std::optional<NamedStatements::Call>
MaintenanceLists::build(const QString &name, const QJsonObject &parameters, const RemoteUser &user,
                        const UserAccess &access, core::db::Connection &connection,
                        const core::Clock &clock)
{
    if (name == u"tblNevyrHlas")
        return pendingReports(parameters, user, access, connection, clock);
    if (name == u"tblVyrHlas")
        return resolvedReports(parameters, access);
    if (name == u"tblNevyrHlasTimer")
        return newestPending(parameters, user, access, connection, clock);
    if (name == u"tblUISFiltrHlas") {
        // The entry "filtr [...]" shows his stored report filter as he wrote it.
        const auto &dialect = connection.dialect();
        // Selected by the user's own key, so no machine condition is needed, and the device's
        // parameters aren't read.
        return NamedStatements::Call{
            u"SELECT Filter FROM UISFiltr WHERE %1 = ? AND JeVstupni = ? AND %2 = ? ORDER BY Cis"_s
                .arg(dialect.identifier(u"User"_s), dialect.identifier(u"File"_s)),
            {user.kodUis, true, u"Hlaseni"_s}};
    }
    // There is no condition on Vyrizeno, so a report resolved in the meantime is still returned,
    // with its state among the columns.
    if (name == u"tblNevyrHlasEdit")
        return ofReport(name,
                        u"SELECT PorHlas, EvidCislo, Nazev, TypHlas, TypRes, Umisteni, Kdo, Kdy, "
                        "KdyVyr, Dat1Reakce, Popis, ZkratkaHlas, NaklStredisko, Vyrizeno, "
                        "Prevzato FROM Hlaseni"_s,
                        parameters, access, connection, u"PorHlas"_s);
    if (name == u"tblDokHla")
        return ofReport(name, u"SELECT PorHlas, FileName, FilePopis, FilePath FROM DokumentyHla"_s,
                        parameters, access, connection, u"FileName"_s);
    if (name == u"tblPocketahlas2") {
        // The report's own items (no machine key) of the kind; voice notes
        // keep their file's name in IDstroje.
        return ofReport(name, u"SELECT PorHlas, IDstroje, ProfPC, Foto FROM Pocketa"_s, parameters,
                        access, connection, {},
                        {u"ProfPC = ? AND (IDstroje IS NULL OR IDstroje = '' "
                         "OR IDstroje LIKE 'Voice.%')"_s,
                         {deviceValue(parameters, u"ProfPC"_s, name).toVariant().toInt()}});
    }
    if (name == u"tblPlan")
        return plan(parameters, user, access, connection, clock);
    if (name == u"tblOsobniPlan")
        return personalPlan(user, access);
    if (name == u"tblVicedenni")
        return multiDay(user, access);
    // An unknown name isn't an error here, unlike an unknown variant or part; the caller decides
    // what it means.
    return std::nullopt;
}

} // namespace handheld::remote
