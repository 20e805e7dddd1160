/*
 * Carries an order through its approval by writing to the database over the connection it is
 * given. The chain is not kept in memory: advance reads the order's rows again, asks ApprovalChain
 * for the next step, and then waits, activates a level or approves finally. Final approval and
 * rejection both begin with a conditional update of ObjH, and the count of rows it changed decides
 * whether the remaining writes run. No transaction is opened or committed here, so the caller must
 * hold one around a whole step. Notices are returned as data and not sent.
 */
#include "purchasing/approval/ApprovalSteps.h"

#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/SchemaTables.h"
#include "purchasing/approval/ApprovalUser.h"

#include <QSet>

#include <map>

using namespace Qt::StringLiterals;
using core::data::boundWrite;
using core::db::quotedSql;

namespace purchasing::approval {

namespace {

// The addresses of users, in the order given, those without one left out.
QStringList addressesOf(const core::db::Connection &connection, const QList<int> &users)
{
    // Duplicates are dropped as well, compared case-sensitively. Of users 3, 5 and 8, where 3 and
    // 8 share a mailbox and 5 has none, one address results.
    QStringList addresses;
    for (int user : users) {
        const QString mail = ApprovalUser::read(connection, user).mail;
        if (!mail.isEmpty() && !addresses.contains(mail))
            addresses.append(mail);
    }
    return addresses;
}

// Reads the first column of a query written with names in braces, which quotedSql prepares for the
// connection. The result is a complete list, so callers can loop over it while writing to the
// table it came from. A NULL would come out as 0.
QList<int> intColumn(const core::db::Connection &connection, const QString &sql,
                     const QVariantList &values)
{
    QList<int> result;
    const auto rows = connection.select(quotedSql(connection, sql), values);
    while (rows->next())
        result.append(rows->value(0).toInt());
    return result;
}

// Every field the copy shares with its source, in the copy's order.
QStringList sharedFields(const QString &source, const QString &target)
{
    // Names are compared in lower case, but the target's spelling is returned. A source with A, B,
    // C and a target with b, c, D give b, c. Both tables must be known to the schema, as the
    // lookups are dereferenced directly.
    QSet<QString> known;
    for (const core::schema::FieldDef &field : core::schema::findTable(source)->fields)
        known.insert(field.name.toLower());
    QStringList names;
    for (const core::schema::FieldDef &field : core::schema::findTable(target)->fields)
        if (known.contains(field.name.toLower()))
            names.append(field.name);
    return names;
}

// The copy of a source table's rows of an order into the target, every
// field they share named.
QString copySql(const core::db::Dialect &dialect, const QString &source, const QString &target)
{
    QStringList names;
    for (const QString &field : sharedFields(source, target))
        names.append(dialect.identifier(field));
    // One list fills both the INSERT and the SELECT, so the columns pair up by position. The
    // order's number stays a bound value.
    const QString list = names.join(u", "_s);
    return u"INSERT INTO {%1} (%2) SELECT %2 FROM {%3} WHERE {CisObj} = ?"_s.arg(target, list,
                                                                                 source);
}

struct CopyStatements
{
    explicit CopyStatements(core::db::Backend backend)
        : header(copySql(core::db::Dialect::of(backend), u"ObjH"_s, u"ObjHz"_s))
        , rows(copySql(core::db::Dialect::of(backend), u"ObjR"_s, u"ObjRz"_s))
    {
    }
    QString header; // ObjH into ObjHz
    QString rows;   // ObjR into ObjRz
};

// The final approval's copy names some 150 fields: its statements are made
// once for each backend (the tables' fields do not change while the program
// runs), not at every approval.
const CopyStatements &copyStatements(const core::db::Connection &connection)
{
    // Both backends' statements are built together on the first call and only read afterwards, so
    // the returned reference stays valid while the program runs. A backend added to the enum needs
    // an entry here, otherwise at() throws.
    static const std::map<core::db::Backend, CopyStatements> made{
        {core::db::Backend::Sqlite, CopyStatements(core::db::Backend::Sqlite)},
        {core::db::Backend::Postgres, CopyStatements(core::db::Backend::Postgres)}};
    return made.at(connection.backend());
}

} // namespace

// The time is fixed at construction, so all rows closed by one rejection carry the same KdyNeschv.
ApprovalSteps::ApprovalSteps(core::db::Connection &connection, QDateTime now)
    : m_connection(connection)
    , m_now(std::move(now))
{
}

QString ApprovalSteps::alreadyDecidedText()
{
    return tr("Objednávku mezitím rozhodl jiný uživatel. Nic nebylo změněno.");
}

// The selected columns fill ApprovalChain::Row by position, so their order must follow that
// struct's members. Rows out of force are included, with their flag.
QList<ApprovalChain::Row> ApprovalSteps::rows(qint64 order) const
{
    QList<ApprovalChain::Row> result;
    const auto rows = m_connection.select(
        u"SELECT SchUis, PoradiRozh, JePlatny, JeSchv, JeAktRozh FROM SchvalObj "
        u"WHERE IDobj = ? AND KdyNeschv IS NULL ORDER BY PoradiRozh, SchUis"_s,
        {order});
    while (rows->next())
        result.append({rows->value(0).toInt(), rows->value(1).toInt(), rows->value(2).toBool(),
                       rows->value(3).toBool(), rows->value(4).toBool()});
    return result;
}

QString ApprovalSteps::orderNumber(qint64 order) const
{
    return m_connection.scalar(u"SELECT PCisObj FROM ObjH WHERE CisObj = ?"_s, {order}).toString();
}

ApprovalNotice ApprovalSteps::activate(qint64 order, int level)
{
    // Rows out of force are marked active too. When a deputy's row is brought into force later, it
    // therefore already belongs to the deciding level.
    boundWrite(m_connection, u"SchvalObj"_s,
               u"UPDATE {SchvalObj} SET {JeAktRozh} = ? WHERE {IDobj} = ? AND {PoradiRozh} = ? "
               u"AND {KdyNeschv} IS NULL"_s,
               {true, order, level});
    // Narrower than the update above: only approvers in force who have not yet approved are
    // flagged and notified. Someone without a mail address is still flagged, but missing from the
    // notice.
    const QList<int> approvers = intColumn(
        m_connection,
        u"SELECT {SchUis} FROM {SchvalObj} WHERE {IDobj} = ? AND {PoradiRozh} = ? "
        u"AND {JePlatny} = ? AND {JeSchv} = ? AND {KdyNeschv} IS NULL ORDER BY {SchUis}"_s,
        {order, level, true, false});
    for (int user : approvers)
        boundWrite(m_connection, u"Uis"_s,
                   u"UPDATE {Uis} SET {JeObjNaSchv} = ? WHERE {KODUIS} = ?"_s, {true, user});
    return {addressesOf(m_connection, approvers),
            tr("Objednávka ke schválení č. ") + orderNumber(order)};
}

ApprovalNotice ApprovalSteps::advance(qint64 order, bool *approved)
{
    // Cleared first, so the caller's variable is also defined when the step is a wait or an
    // activation, or when an exception leaves this method.
    if (approved)
        *approved = false;
    // The rows are read at this moment, so a decision must be written before advance is called for
    // it to count.
    const ApprovalChain::Step step = ApprovalChain(rows(order)).next();
    switch (step.kind) {
    case ApprovalChain::Kind::Wait: return {};
    case ApprovalChain::Kind::Activate: return activate(order, step.level);
    case ApprovalChain::Kind::Complete: break;
    }
    ApprovalNotice notice;
    // The chain is complete but the header was already approved or rejected. The exception keeps
    // the caller from running on to its commit as if this decision had succeeded.
    if (!finalApproval(order, &notice))
        throw core::data::DatasetError(alreadyDecidedText());
    if (approved)
        *approved = true;
    return notice;
}

void ApprovalSteps::setStateFlags(qint64 order, bool inApproval, bool approved, bool rejected)
{
    // Repeats the header's state on each line of the order. All three flags are written together,
    // so none survives from the previous state.
    boundWrite(m_connection, u"ObjR"_s,
               u"UPDATE {ObjR} SET {JeSchvRizeni} = ?, {JeSchvaleno} = ?, {JeZamitnuto} = ? "
               u"WHERE {CisObj} = ?"_s,
               {inApproval, approved, rejected, order});
}

bool ApprovalSteps::finalApproval(qint64 order, ApprovalNotice *notice)
{
    // The WHERE clause is the guard against deciding twice: the header changes only while it is
    // neither approved nor rejected. A second attempt changes 0 rows and returns before touching
    // anything else. SchvalenoKc records the amount as approved, so with KcNab at 1200 it stays
    // 1200 even if KcNab is changed later.
    const int changed = boundWrite(
        m_connection, u"ObjH"_s,
        u"UPDATE {ObjH} SET {JeSchvRizeni} = ?, {JeSchvaleno} = ?, {SchvalenoKc} = {KcNab} "
        u"WHERE {CisObj} = ? AND {JeSchvaleno} = ? AND {JeZamitnuto} = ?"_s,
        {false, true, order, false, false});
    if (changed == 0)
        return false;
    setStateFlags(order, false, true, false);
    // No level filter here: the order is decided, so none of its rows may remain active.
    boundWrite(m_connection, u"SchvalObj"_s,
               u"UPDATE {SchvalObj} SET {JeAktRozh} = ? WHERE {IDobj} = ?"_s, {false, order});
    // The series and the number, read once for the senders and the notice;
    // the read ends before the writes that follow.
    QVariant series;
    QString number;
    if (const auto header =
            m_connection.select(u"SELECT IDradyObj, PCisObj FROM ObjH WHERE CisObj = ?"_s, {order});
        header->next()) {
        series = header->value(0);
        number = header->value(1).toString();
    }
    // Only an active series flags its senders; every sender gets the mail.
    boundWrite(m_connection, u"Uis"_s,
               u"UPDATE {Uis} SET {JeObjNaOdes} = ? WHERE {KODUIS} IN (SELECT U.{Uzivatel} "
               u"FROM {UisRadyObj} U JOIN {RadyObj} R ON R.{ID} = U.{IDradyObj} "
               u"WHERE U.{IDradyObj} = ? AND U.{JeOdesPoSchv} = ? AND R.{JeNeaktivni} = ?)"_s,
               {true, series, true, false});
    // Must follow the updates of ObjH and ObjR, because the copy takes the rows as they stand.
    // Taken earlier, it would hold the flags from before the approval.
    snapshot(order);
    const QList<int> senders = intColumn(
        m_connection,
        u"SELECT {Uzivatel} FROM {UisRadyObj} WHERE {IDradyObj} = ? AND {JeOdesPoSchv} = ? "
        u"ORDER BY {Uzivatel}"_s,
        {series, true});
    // A null notice merely skips composing the mail; the approval is written either way.
    if (notice)
        *notice = {addressesOf(m_connection, senders),
                   tr("Objednávka č. ") + number + tr(" je schválena a připravena k odeslání.")};
    return true;
}

void ApprovalSteps::snapshot(qint64 order)
{
    // Plain inserts that do not look for an earlier copy. They rely on finalApproval's guard to
    // run once for an approval.
    const CopyStatements &copy = copyStatements(m_connection);
    boundWrite(m_connection, u"ObjHz"_s, copy.header, {order});
    boundWrite(m_connection, u"ObjRz"_s, copy.rows, {order});
}

void ApprovalSteps::releaseOpenQuantities(core::db::Connection &connection, qint64 order,
                                          bool clearEmpty)
{
    // Lines whose material is not in MatCis are left out, as there is no catalogue quantity to
    // reduce.
    const auto lines = connection.select(
        u"SELECT R.KodMat, R.Mnozstvi, R.MnozPrij FROM ObjR R "
        u"WHERE R.CisObj = ? AND EXISTS (SELECT 1 FROM MatCis M WHERE M.KodMat = R.KodMat)"_s,
        {order});
    QList<std::pair<QString, double>> open;
    while (lines->next())
        open.append(
            {lines->value(0).toString(), lines->value(1).toDouble() - lines->value(2).toDouble()});
    // Each line is subtracted separately, so a material on two lines is reduced twice. With
    // ObjMnoz 15, a line of 10 ordered and 4 received leaves 9, and a second line of 9 with
    // nothing received leaves 0.
    for (const auto &[material, quantity] : open) {
        boundWrite(
            connection, u"MatCis"_s,
            u"UPDATE {MatCis} SET {ObjMnoz} = COALESCE({ObjMnoz}, 0) - ? WHERE {KodMat} = ?"_s,
            {quantity, material});
        // Tested after the subtraction, against the new quantity. A NULL quantity counts as 0 and
        // is cleared too.
        if (clearEmpty)
            boundWrite(connection, u"MatCis"_s,
                       u"UPDATE {MatCis} SET {Termin} = NULL, {CisObj} = NULL "
                       u"WHERE {KodMat} = ? AND COALESCE({ObjMnoz}, 0) <= 0"_s,
                       {material});
    }
}

bool ApprovalSteps::reject(qint64 order, ApprovalNotice *notice)
{
    // The same guard as in finalApproval, so approval and rejection exclude each other and
    // whichever changes the header first wins.
    const int changed =
        boundWrite(m_connection, u"ObjH"_s,
                   u"UPDATE {ObjH} SET {JeSchvRizeni} = ?, {JeZamitnuto} = ? "
                   u"WHERE {CisObj} = ? AND {JeZamitnuto} = ? AND {JeSchvaleno} = ?"_s,
                   {false, true, order, false, false});
    if (changed == 0)
        return false;
    setStateFlags(order, false, false, true);
    boundWrite(m_connection, u"SchvalObj"_s,
               u"UPDATE {SchvalObj} SET {JeAktRozh} = ? WHERE {IDobj} = ?"_s, {false, order});
    // Rows already approved keep an empty KdyNeschv, so rows() still returns them after the
    // rejection, while those closed here drop out.
    boundWrite(m_connection, u"SchvalObj"_s,
               u"UPDATE {SchvalObj} SET {KdyNeschv} = ? WHERE {IDobj} = ? AND {JeSchv} = ? "
               u"AND {JeNeschv} = ? AND {KdyNeschv} IS NULL"_s,
               {m_now, order, false, false});
    // The quantity still on order is released once, here.
    releaseOpenQuantities(m_connection, order, true);
    const int writer =
        m_connection.scalar(u"SELECT ZapsalKodUis FROM ObjH WHERE CisObj = ?"_s, {order}).toInt();
    if (notice)
        *notice = {addressesOf(m_connection, {writer}),
                   tr("Objednávka č. ") + orderNumber(order) + tr(" zamítnuta")};
    return true;
}

} // namespace purchasing::approval
