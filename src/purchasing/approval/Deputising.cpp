/*
 * Moves a user's approval duties to a deputy and back by switching which rows are in force. In
 * takeOver the current user is the deputy; in remove he is the principal taking his duties back.
 * Both ask first, then run their writes over the active series and the pending orders in one
 * transaction, and report and log after the commit. ZastupZaUIS ties the two together: taking over
 * stores the principal in the deputy's row, and handing back finds the row by it.
 */
#include "purchasing/approval/Deputising.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"
#include "purchasing/approval/ApprovalUser.h"

#include <QFile>
#include <QTextStream>
#include <QLocale>

using namespace Qt::StringLiterals;
using core::data::boundWrite;
using core::db::quotedSql;

namespace purchasing::approval {

namespace {

// The query's first column must not be NULL in a matching row, since a NULL value is treated like
// no row.
bool exists(const core::db::Connection &connection, const QString &sql, const QVariantList &values)
{
    return !connection.scalar(quotedSql(connection, sql), values).isNull();
}

// The user's main rows still awaiting approval, with their level. JePlatny is deliberately not
// part of the condition: taking over starts from rows in force and handing back from rows out of
// force, and both use this list. It is complete before it is returned, so the callers can update
// SchvalObj while looping.
QList<std::pair<qint64, int>> orderLevels(const core::db::Connection &connection, int user)
{
    QList<std::pair<qint64, int>> result;
    const auto rows = connection.select(
        u"SELECT IDobj, PoradiRozh FROM SchvalObj WHERE SchUis = ? AND JeHlavni = ? AND JeSchv = ? "
        u"AND KdyNeschv IS NULL ORDER BY IDobj"_s,
        {user, true, false});
    while (rows->next())
        result.append({rows->value(0).toLongLong(), rows->value(1).toInt()});
    return result;
}

} // namespace

Deputising::Deputising(core::db::Connection &connection, const core::Clock &clock,
                       core::Prompt &prompt, int user, QString logFolder)
    : m_connection(connection)
    , m_clock(clock)
    , m_prompt(prompt)
    , m_user(user)
    , m_logFolder(std::move(logFolder))
{
}

QList<int> Deputising::activeSeries() const
{
    QList<int> series;
    const auto rows =
        m_connection.select(u"SELECT ID FROM RadyObj WHERE JeNeaktivni = ? ORDER BY ID"_s, {false});
    while (rows->next())
        series.append(rows->value(0).toInt());
    return series;
}

// Commits only when the writes report that something moved. The callers' functions return false
// only if they wrote nothing, so leaving without a commit loses no work. An exception also skips
// the commit, and the series and pending orders are never committed separately.
bool Deputising::writeTogether(const std::function<bool()> &writes)
{
    core::db::Transaction transaction(m_connection);
    if (!writes())
        return false;
    transaction.commit();
    return true;
}

void Deputising::log(const QString &line) const
{
    // The folder and the name are joined as they stand, with no separator added.
    QFile file(m_logFolder + logName());
    // By the time a line is logged the change is committed, so a log that cannot be opened gives a
    // warning and undoes nothing.
    if (!file.open(QIODevice::Append | QIODevice::Text)) {
        m_prompt.warning(file.errorString());
        return;
    }
    QTextStream(&file) << line << u'\n';
}

// The deputy's row of a series' table (its user field naming him) comes
// into force standing in for the principal, whose row goes out of force.
void Deputising::swapInForce(const QString &table, const QString &userField, int series,
                             int principal, int deputy)
{
    // With principal 7 and deputy 9, the row of 9 becomes valid with ZastupZaUIS 7, and the row of
    // 7 becomes invalid with its own ZastupZaUIS untouched. The table and field names are put into
    // the text, so they must come from code and not from input; the values are bound.
    boundWrite(m_connection, table,
               u"UPDATE {%1} SET {JePlatny} = ?, {ZastupZaUIS} = ? WHERE {IDradyObj} = ? "
               u"AND {%2} = ?"_s.arg(table, userField),
               {true, principal, series, deputy});
    boundWrite(m_connection, table,
               u"UPDATE {%1} SET {JePlatny} = ? WHERE {IDradyObj} = ? AND {%2} = ?"_s.arg(
                   table, userField),
               {false, series, principal});
}

// The principal's sending right and main approver row of a series, where the
// deputy has a stand-by one of the same kind (and level).
bool Deputising::takeOverInSeries(int series, int X, int D)
{
    bool moved = false;
    // Both conditions are needed: the principal's right is in force and the deputy's is waiting.
    // After a takeover the principal's row is out of force, so repeating it finds nothing to move.
    if (exists(m_connection,
               u"SELECT 1 FROM {UisRadyObj} WHERE {IDradyObj} = ? AND {Uzivatel} = ? "
               u"AND {JePlatny} = ? AND {JeOdesPoSchv} = ?"_s,
               {series, X, true, true})
        && exists(m_connection,
                  u"SELECT 1 FROM {UisRadyObj} WHERE {IDradyObj} = ? AND {Uzivatel} = ? "
                  u"AND {JePlatny} = ? AND {JeOdesPoSchv} = ?"_s,
                  {series, D, false, true})) {
        swapInForce(u"UisRadyObj"_s, u"Uzivatel"_s, series, X, D);
        moved = true;
    }
    // NULL when the principal has no main approver row in force in this series. The approver part
    // is independent of the sending right above, so either can move without the other.
    const QVariant level =
        m_connection.scalar(u"SELECT PoradiRozh FROM PostSchObj WHERE IDradyObj = ? AND SchUis = ? "
                            u"AND JePlatny = ? AND JeHlavni = ?"_s,
                            {series, X, true, true});
    // The levels must be equal. A principal deciding at level 2 is not replaced by someone whose
    // stand-by row is at level 1.
    if (!level.isNull()
        && exists(m_connection,
                  u"SELECT 1 FROM {PostSchObj} WHERE {IDradyObj} = ? AND {SchUis} = ? "
                  u"AND {JePlatny} = ? AND {JeHlavni} = ? AND {PoradiRozh} = ?"_s,
                  {series, D, false, false, level})) {
        swapInForce(u"PostSchObj"_s, u"SchUis"_s, series, X, D);
        moved = true;
    }
    return moved;
}

// The principal's pending approval rows the deputy has a row of his level in.
bool Deputising::takeOverPending(int X, int D)
{
    bool moved = false;
    for (const auto &[order, level] : orderLevels(m_connection, X)) {
        // An order is skipped if someone already stands in for the principal at this level, or if
        // the deputy has no open row at it. The first test keeps a second deputy from being put in
        // force beside the first.
        if (exists(m_connection,
                   u"SELECT 1 FROM {SchvalObj} WHERE {IDobj} = ? AND {PoradiRozh} = ? "
                   u"AND {ZastupZaUIS} = ? AND {KdyNeschv} IS NULL"_s,
                   {order, level, X})
            || !exists(m_connection,
                       u"SELECT 1 FROM {SchvalObj} WHERE {IDobj} = ? AND {PoradiRozh} = ? "
                       u"AND {SchUis} = ? AND {KdyNeschv} IS NULL"_s,
                       {order, level, D}))
            continue;
        boundWrite(m_connection, u"SchvalObj"_s,
                   u"UPDATE {SchvalObj} SET {JePlatny} = ? WHERE {IDobj} = ? AND {SchUis} = ?"_s,
                   {false, order, X});
        // JeAktRozh is left alone: activating a level marks its rows out of force as well, so the
        // deputy's row can be decided at once if the level is already active.
        boundWrite(m_connection, u"SchvalObj"_s,
                   u"UPDATE {SchvalObj} SET {JePlatny} = ?, {ZastupZaUIS} = ? "
                   u"WHERE {IDobj} = ? AND {SchUis} = ?"_s,
                   {true, X, order, D});
        // Activation flagged only those in force at the time, so the deputy has to be flagged
        // here.
        boundWrite(m_connection, u"Uis"_s,
                   u"UPDATE {Uis} SET {JeObjNaSchv} = ? WHERE {KODUIS} = ?"_s, {true, D});
        boundWrite(m_connection, u"Uis"_s,
                   u"UPDATE {Uis} SET {JeObjNaSchv} = ? WHERE {KODUIS} = ?"_s, {false, X});
        moved = true;
    }
    return moved;
}

// The principal's main row of a series' table back in force where it is out
// of force, and the rows of deputies standing in for him of the same kind
// out again. The kind is the principal's own value of the kind field, or the
// value given. The deputies' ZastupZaUIS goes back to the table's cleared
// value (the sending rights leave it empty, the approver rows 0).
bool Deputising::handBack(const HandBack &table, int series, int P)
{
    // Finds the principal's main row while it is out of force and selects its kind. Both branches
    // below share the text, with its values in this order: series, user, JeHlavni, JePlatny.
    const QString own = u"SELECT {%1} FROM {%2} WHERE {IDradyObj} = ? AND {%3} = ? "
                        u"AND {JeHlavni} = ? AND {JePlatny} = ?"_s.arg(table.kindField, table.table,
                                                                       table.userField);
    QVariant kind;
    // A fixed kind becomes a fifth condition. Without one, the kind is read from the principal's
    // row, for instance his level 2, and then limits which deputies are withdrawn.
    if (table.kind) {
        if (!exists(m_connection, own + u" AND {%1} = ?"_s.arg(table.kindField),
                    {series, P, true, false, *table.kind}))
            return false;
        kind = *table.kind;
    } else {
        kind = m_connection.scalar(quotedSql(m_connection, own), {series, P, true, false});
        // No main row out of force means nothing was taken from him here, and the method leaves
        // before any write.
        if (kind.isNull())
            return false;
    }
    boundWrite(m_connection, table.table,
               u"UPDATE {%1} SET {JePlatny} = ? WHERE {IDradyObj} = ? AND {%2} = ?"_s.arg(
                   table.table, table.userField),
               {true, series, P});
    // Matching ZastupZaUIS against the principal spares deputies who stand in for somebody else,
    // and JeHlavni false spares main rows. The condition still sees the old ZastupZaUIS, although
    // the same statement clears it.
    boundWrite(m_connection, table.table,
               u"UPDATE {%1} SET {JePlatny} = ?, {ZastupZaUIS} = ? WHERE {IDradyObj} = ? "
               u"AND {%2} = ? AND {JeHlavni} = ? AND {ZastupZaUIS} = ?"_s.arg(table.table,
                                                                              table.kindField),
               {false, table.cleared, series, kind, false, P});
    return true;
}

// The principal's rows of a series back in force, his deputies' out again:
// the sending right, then the approver row of his level.
bool Deputising::handBackInSeries(int series, int P)
{
    // The sending right has a single kind, JeOdesPoSchv true, so it is fixed. The approver's level
    // differs between principals, so it is left open and handBack looks it up. The cleared value
    // of the first table is a NULL typed as an integer.
    const HandBack tables[] = {
        {.table = u"UisRadyObj"_s,
         .userField = u"Uzivatel"_s,
         .kindField = u"JeOdesPoSchv"_s,
         .kind = QVariant(true),
         .cleared = QVariant(QMetaType(QMetaType::Int))},
        {.table = u"PostSchObj"_s,
         .userField = u"SchUis"_s,
         .kindField = u"PoradiRozh"_s,
         .kind = std::nullopt,
         .cleared = QVariant(0)},
    };
    bool moved = false;
    // handBack is called for both tables whatever the first one returns, as a principal may have
    // handed over both duties.
    for (const HandBack &table : tables)
        if (handBack(table, series, P))
            moved = true;
    return moved;
}

// The principal's pending approval rows back from the deputies who stood in.
bool Deputising::handBackPending(int P)
{
    bool moved = false;
    for (const auto &[order, level] : orderLevels(m_connection, P)) {
        // Needs a deputy's row that is not yet approved. Once the deputy has approved an order, it
        // is not handed back and his decision stands.
        if (!exists(m_connection,
                    u"SELECT 1 FROM {SchvalObj} WHERE {IDobj} = ? AND {PoradiRozh} = ? "
                    u"AND {ZastupZaUIS} = ? AND {JeSchv} = ? AND {KdyNeschv} IS NULL"_s,
                    {order, level, P, false}))
            continue;
        boundWrite(m_connection, u"SchvalObj"_s,
                   u"UPDATE {SchvalObj} SET {JePlatny} = ? WHERE {IDobj} = ? AND {SchUis} = ?"_s,
                   {true, order, P});
        // Limited to unapproved rows of this level standing in for the principal; 0 marks them as
        // standing in for nobody.
        boundWrite(m_connection, u"SchvalObj"_s,
                   u"UPDATE {SchvalObj} SET {JePlatny} = ?, {ZastupZaUIS} = ? "
                   u"WHERE {IDobj} = ? AND {PoradiRozh} = ? AND {ZastupZaUIS} = ? "
                   u"AND {JeSchv} = ?"_s,
                   {false, 0, order, level, P, false});
        moved = true;
    }
    return moved;
}

bool Deputising::takeOver(int principal)
{
    // Both names are read before the question, which shows the principal's; the deputy's is needed
    // later for the log and the mail's subject.
    const ApprovalUser x = ApprovalUser::read(m_connection, principal);
    const ApprovalUser d = ApprovalUser::read(m_connection, m_user);
    if (!m_prompt.confirm(tr("Chcete opravdu převzít zastoupení za uživatele : ") + x.fullName
                          + u"?"_s))
        return false;
    const int X = principal;
    const int D = m_user;
    const bool changed = writeTogether([&] {
        bool moved = false;
        for (int series : activeSeries())
            if (takeOverInSeries(series, X, D))
                moved = true;
        // The call stands to the left of the || so that it runs even when a series has already
        // moved. Swapped round, pending orders would stay with the principal whenever a series
        // changed hands.
        return takeOverPending(X, D) || moved;
    });
    if (!changed) {
        m_prompt.message(tr("Žádné změny v zastoupení nebyly provedeny!"),
                         core::Prompt::Icon::Warning);
        return false;
    }
    // Read once, so the log line and the mail's subject cannot fall on different days around
    // midnight.
    const QDateTime now = m_clock.now();
    m_prompt.message(tr("Úspěšně převzato zastoupení za uživatele : ") + x.fullName + u"."_s,
                     core::Prompt::Icon::Information);
    log(tr("Dne: ") + core::data::formatDateTime(now)
        + tr(" převzal zastoupení v objednávkách uživatel(") + d.fullName + tr(") za uživatele(")
        + x.fullName + u")"_s);
    // Names and dates go into the link encoded, never as link syntax.
    const QString subject = tr("Zastoupení objednávek za vás převzal dne ")
        + core::data::formatDate(now.date()) + tr(" uživatel: ") + d.fullName;
    // Set only after a successful takeover. The @ is exempt from encoding so the address stays
    // readable, while a space in the subject becomes %20 and an & cannot start another header
    // field.
    m_mailLink = QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(x.mail, "@")
                                       + "?subject=" + QUrl::toPercentEncoding(subject),
                                   QUrl::StrictMode);
    return true;
}

bool Deputising::remove()
{
    if (!m_prompt.confirm(tr("Chcete opravdu odebrat?")))
        return false;
    // The current user is the principal here, so he ends the deputising of everyone standing in
    // for him, without choosing a deputy.
    const int P = m_user;
    const bool changed = writeTogether([&] {
        bool moved = false;
        for (int series : activeSeries())
            if (handBackInSeries(series, P))
                moved = true;
        // Called first for the same reason as in takeOver: pending orders must be handed back even
        // if a series already was.
        return handBackPending(P) || moved;
    });
    if (!changed) {
        m_prompt.message(tr("Žádné odebrání nebylo provedeno!"), core::Prompt::Icon::Warning);
        return false;
    }
    m_prompt.message(tr("Úspěšně odebrána veškerá zastoupení."), core::Prompt::Icon::Information);
    // The name is needed only for the log, so it is read after the change has succeeded.
    const ApprovalUser p = ApprovalUser::read(m_connection, P);
    log(tr("Dne: ") + core::data::formatDateTime(m_clock.now()) + tr(" odebral uživatel(")
        + p.fullName + tr(") veškerá zastoupení v objednávkách"));
    return true;
}

} // namespace purchasing::approval
