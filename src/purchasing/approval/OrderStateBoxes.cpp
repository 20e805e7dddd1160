/*
 * Writes the finished and sent states of the order that is current in the data module's header
 * dataset. Finishing asks the user, posts pending edits, then releases the open quantities and
 * marks the header within one save scope. The linked purchase request comes after that commit,
 * with its own question and its own scope, so declining it leaves the order finished.
 */
#include "purchasing/approval/OrderStateBoxes.h"

#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMobj.h"
#include "core/data/BoundWrite.h"
#include "purchasing/approval/ApprovalSteps.h"

using namespace Qt::StringLiterals;
using core::data::boundWrite;

namespace purchasing::approval {

OrderStateBoxes::OrderStateBoxes(core::modules::TDMobj &dm, core::Prompt &prompt, QString userName,
                                 bool multiPartner)
    : m_dm(dm)
    , m_prompt(prompt)
    , m_userName(std::move(userName))
    , m_multiPartner(multiPartner)
{
}

bool OrderStateBoxes::finish()
{
    core::data::TableDataset &order = m_dm.fftObjH;
    if (!order.isActive() || order.isEmpty())
        return false;
    if (order[u"JeKon"_s].asBool()) {
        m_prompt.warning(tr("Objednávka je již ukončena! Nelze změnit."));
        return false;
    }
    if (!m_prompt.confirm(tr("Opravdu ukončit objednávku? Nevratné."),
                          core::Prompt::Icon::Information))
        return false;
    // Pending edits are posted before the scope opens, so they are stored apart from the finishing
    // itself.
    if (order.isEditing())
        order.post();
    const qint64 number = order[u"CisObj"_s].asLargeInt();
    core::db::Connection &connection = m_dm.context().connection;
    {
        core::db::SaveScope scope(connection);
        ApprovalSteps::releaseOpenQuantities(connection, number, false);
        order.edit();
        order[u"KdoKon"_s] = m_userName;
        order[u"DatKon"_s] = m_dm.context().now();
        order[u"JeKon"_s] = true;
        order.post();
        scope.commit();
    }
    const qint64 request = order[u"CisPozad"_s].asLargeInt();
    // A request number of 0 or less counts as no request. The result stays true whatever the user
    // answers about the request, as the order is already committed.
    if (m_multiPartner && request > 0)
        UkoncitPozadavek(request);
    return true;
}

void OrderStateBoxes::markSent(bool sent)
{
    core::data::TableDataset &order = m_dm.fftObjH;
    if (!order.isActive() || order.isEmpty())
        return;
    // An edit already running is reused, so its other unsaved changes are posted together with the
    // flag.
    if (!order.isEditing())
        order.edit();
    order[u"KdoOdesl"_s] = sent ? QVariant(m_userName) : QVariant();
    order[u"JeOdeslano"_s] = sent;
    order.post();
}

void OrderStateBoxes::UkoncitPozadavek(qint64 request)
{
    core::db::Connection &connection = m_dm.context().connection;
    // A number that finds no request header, or several, ends here without a question.
    if (connection.scalar(u"SELECT COUNT(*) FROM PozadH WHERE CisPozad = ?"_s, {request}).toInt()
        != 1)
        return;
    if (!m_prompt.confirm(tr("Chcete ukončiť i Požiadavku č.") + QString::number(request)
                          + u" ?"_s))
        return;
    // The day is read once, so header and rows carry the same date; a request finished at 14:35 is
    // stored with 00:00 of that day.
    const QDate today = m_dm.context().now().date();
    core::db::SaveScope scope(connection);
    boundWrite(connection, u"PozadH"_s,
               u"UPDATE {PozadH} SET {JeUkonceno} = ?, {UkoncenoDate} = ? WHERE {CisPozad} = ?"_s,
               {true, QDateTime(today, QTime(0, 0)), request});
    boundWrite(connection, u"PozadR"_s,
               u"UPDATE {PozadR} SET {JeUkonceno} = ?, {UkoncenoDate} = ? WHERE {CisPozad} = ?"_s,
               {true, QDateTime(today, QTime(0, 0)), request});
    scope.commit();
}

} // namespace purchasing::approval
