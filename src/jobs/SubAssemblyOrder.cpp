/*
 * Turns the current sub-assembly row into an order of one head and one text line, then writes the
 * order's number back to the row. mayOrder checks the right and the number the cursor shows;
 * create tests CisObj again on the database row under a lock, because another user may have
 * ordered in between. create itself asks neither for the right nor whether a row is current, so
 * mayOrder has to pass first. Both work on the current position of the data modules' shared
 * cursors.
 */
#include "jobs/SubAssemblyOrder.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"
#include "core/db/SaveScope.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMzak.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

// Each name is both a column of Partneri and a field of the order's head, so a name added here has
// to exist in both.
const QStringList partnerFields{u"Nazev"_s, u"Ulice"_s, u"Mesto"_s, u"PSC"_s,      u"Zeme"_s,
                                u"ICO"_s,   u"Tel"_s,   u"Mail"_s,  u"KontOsoba"_s};

} // namespace

SubAssemblyOrder::SubAssemblyOrder(core::modules::TDMzak &jobs, core::modules::TDMobj &orders,
                                   core::Prompt &prompt)
    : m_jobs(jobs)
    , m_orders(orders)
    , m_prompt(prompt)
{
}

void SubAssemblyOrder::refuseOrdered()
{
    m_prompt.warning(tr("Objednávka je již vystavena!") + u"\n\r"_s + tr("Nelze pokračovat!"));
}

bool SubAssemblyOrder::ordersAllowed(int role)
{
    if (core::login::RoleRights::load(m_jobs.context().connection, role).right(u"mniObj"_s))
        return true;
    m_prompt.warning(tr("Nemáte přiděleno právo : Objednávky") + u"\n\r"_s
                     + tr("Požádejte správce programu o přidělení práva."));
    return false;
}

qint64 SubAssemblyOrder::orderOfJob() const
{
    const core::data::TableDataset &job = m_jobs.fftZakH;
    if (!job.isActive() || job.isEmpty())
        return 0;
    core::db::Connection &connection = m_jobs.context().connection;
    QSqlQuery orders = connection.exec(
        core::db::quotedSql(connection, u"SELECT {CisObj} FROM {ObjH} WHERE {PCisObj} = ?"_s),
        {job[u"PCisZak"_s].asString()});
    if (!orders.next())
        return 0;
    const qint64 order = orders.value(0).toLongLong();
    // A second row makes the answer ambiguous: order 12 alone gives 12, orders 12 and 15 give 0.
    return orders.next() ? 0 : order;
}

bool SubAssemblyOrder::mayOrder(int role)
{
    core::data::TableDataset &row = m_jobs.fftZakR;
    // The right is tested last, so its warning doesn't appear when there is no row to order.
    if (!row.isActive() || row.isEmpty() || !ordersAllowed(role))
        return false;
    row.checkBrowseMode();
    if (row[u"CisObj"_s].asLargeInt() != 0) {
        refuseOrdered();
        return false;
    }
    return true;
}

qint64 SubAssemblyOrder::create()
{
    core::db::Connection &connection = m_jobs.context().connection;
    core::data::TableDataset &row = m_jobs.fftZakR;
    const core::data::TableDataset &job = m_jobs.fftZakH;
    const QVariant jobNumber = row[u"CisZak"_s].value();
    const QVariant drawing = row[u"CisVykres"_s].value();
    core::data::TableDataset &heads = m_orders.fftObjH;
    core::data::TableDataset &lines = m_orders.fftObjR;
    QSqlQuery partner = connection.exec(
        core::db::quotedSql(connection,
                            u"SELECT {Kod}, "_s + u"{"_s + partnerFields.join(u"}, {"_s)
                                + u"} FROM {Partneri} WHERE {Kod} = ?"_s),
        {row[u"Partner"_s].value()});
    // An order is made even without a known partner; its partner fields then stay as the append
    // left them.
    const bool partnerFound = !row[u"Partner"_s].isNull() && partner.next();
    core::db::SaveScope scope(connection, core::data::rereadCursors({&lines, &heads, &row}));
    // The sub-assembly is held until the commit: a second user's order finds
    // the first one's number.
    QSqlQuery ordered = connection.exec(
        core::db::quotedSql(connection,
                            u"SELECT {CisObj} FROM {ZakR} WHERE {CisZak} = ? AND {CisVykres} = ?"_s)
            + connection.dialect().lockRowsSql(),
        {jobNumber, drawing});
    if (ordered.next() && ordered.value(0).toLongLong() != 0) {
        // The rollback ends the transaction before the warning is shown, so the row isn't kept
        // locked while the user reads it.
        scope.rollback();
        row.refresh();
        refuseOrdered();
        return 0;
    }
    if (!heads.isActive())
        heads.open();
    heads.append();
    heads[u"Zkratka"_s] = job[u"NaklStred"_s].value();
    QString opening = heads[u"TxtPred"_s].asString();
    // The job's name and client go below any text the new head already has: "X" becomes X, name,
    // client on three lines, while an empty text starts with the name and no leading break.
    for (const QString &line : {job[u"NazevZak"_s].asString(), job[u"Zadavatel"_s].asString()})
        opening += (opening.isEmpty() ? QString() : u"\r\n"_s) + line;
    heads[u"TxtPred"_s] = opening;
    if (partnerFound) {
        heads[u"Partner"_s] = partner.value(0);
        // Column 0 of the result is Kod, so the field at position i is in column i + 1.
        for (int i = 0; i < partnerFields.size(); ++i)
            heads[partnerFields.at(i)] = partner.value(i + 1);
    }
    heads.post();
    // Read after the post, so this is the number the stored head carries.
    const qint64 order = heads[u"CisObj"_s].asLargeInt();
    if (!lines.isActive())
        lines.open();
    lines.append();
    // Needs the Por the new line already has; Por 1 gives "TXT1".
    lines[u"KodMat"_s] = u"TXT"_s + lines[u"Por"_s].asString();
    // Setting KodMat can leave the line out of its editing state, which the fields below need.
    if (!lines.isEditing())
        lines.edit();
    lines[u"NazevMat"_s] = job[u"NazevZak"_s].value();
    lines[u"Mnozstvi"_s] = 1.0;
    lines[u"NabCenaKc"_s] = row[u"SumKc"_s].value();
    lines[u"JeNeskl"_s] = true;
    lines.post();
    // Written before the commit, so the order and the number that blocks a second one are stored
    // together.
    row.edit();
    row[u"CisObj"_s] = order;
    row.post();
    scope.commit();
    return order;
}

} // namespace jobs
