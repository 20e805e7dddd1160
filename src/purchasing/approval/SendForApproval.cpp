#include "purchasing/approval/SendForApproval.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DisplayFormat.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"
#include "core/modules/TDMobj.h"
#include "core/data/BoundWrite.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/services/Money.h"
#include "purchasing/approval/ApprovalMail.h"
#include "purchasing/approval/ApprovalQueue.h"
#include "purchasing/approval/ApprovalSteps.h"
#include "purchasing/orders/Installation.h"
#include "purchasing/orders/OrderTotals.h"
#include "purchasing/orders/SeriesBudget.h"

using namespace Qt::StringLiterals;
using core::data::boundWrite;
using core::services::Money;
using purchasing::orders::Installation;

namespace purchasing::approval {

namespace {

struct Approver
{
    int user = 0;
    int level = 0;
    bool inForce = false;
    bool main = false;
    QString name;
};

} // namespace

SendForApproval::SendForApproval(core::modules::TDMobj &dm, core::modules::TDM &main,
                                 core::Prompt &prompt, const core::Clock &clock, ApprovalMail &mail,
                                 int user)
    : m_dm(dm)
    , m_main(main)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_mail(mail)
    , m_user(user)
{
}

QString SendForApproval::alreadySentText()
{
    return tr("Objednávka již byla poslána ke schválení.");
}

bool SendForApproval::PoslatKeSchvaleni()
{
    core::data::TableDataset &header = m_dm.fftObjH;
    if (!header.isActive() || header.isEmpty())
        return false;
    if (header[u"ZapsalKodUis"_s].asInt() != m_user) {
        m_prompt.warning(tr("Tuto objednávku jste nevystavil. Nelze poslat ke schválení!"));
        return false;
    }
    if (m_dm.fftObjR.isActive() && m_dm.fftObjR.isEditing())
        m_dm.fftObjR.post();
    if (header.isEditing())
        header.post();
    const qint64 order = header[u"CisObj"_s].asLargeInt();
    core::db::Connection &connection = m_dm.context().connection;
    const auto installation = [this](Installation which) {
        return orders::isInstallation(m_main, which);
    };

    const auto read = connection.select(
        u"SELECT JeOdeslano, DatOdesl, SchvalitDo, NaklStred, Termin FROM ObjH WHERE CisObj = ?"_s,
        {order});
    if (!read->next())
        return false;
    if (read->value(0).toBool() || !read->value(1).isNull()) {
        m_prompt.warning(
            tr("Nesmí být vyplněno \"Odesláno\" a \"Datum odeslání\" před schválením!"));
        return false;
    }
    const bool withoutDeadline = installation(Installation::StockRelease)
        || installation(Installation::InvoiceAmount) || installation(Installation::MultiPartner);
    if (read->value(2).isNull() && !withoutDeadline) {
        m_prompt.warning(tr("Není vyplněno datum pro schválení. Nelze poslat ke schválení!"));
        return false;
    }
    if (installation(Installation::StockRelease) && read->value(3).toString().isEmpty()) {
        m_prompt.warning(tr("Pozor, není vyplněno Středisko!"));
        return false;
    }
    if (installation(Installation::Korvel)) {
        if (read->value(4).isNull()) {
            m_prompt.warning(tr("Pozor, není vyplněn Termín dodání (Termín pro řádky obj.)!!!"));
            return false;
        }
        if (!connection
                 .scalar(u"SELECT 1 FROM ObjR WHERE CisObj = ? AND (Ucet IS NULL OR Ucet = '')"_s,
                         {order})
                 .isNull()) {
            m_prompt.warning(tr("Pozor, není vyplněn účet!"));
            return false;
        }
    }

    orders::OrderTotals(m_dm, m_prompt).Prepocet();
    const auto totals = connection.select(
        u"SELECT KcNab, IDradyObj, DatVyst, Termin, PCisObj FROM ObjH WHERE CisObj = ?"_s, {order});
    if (!totals->next())
        return false;
    const Money offered = Money::fromSqlValue(totals->value(0));
    const QVariant series = totals->value(1);
    const QDate issued = totals->value(2).toDateTime().date();
    const QDate delivery = totals->value(3).toDate();
    const QString number = totals->value(4).toString();

    const auto limit = connection.select(
        u"SELECT MaxKc, Nazev FROM RadyObj WHERE ID = ? AND JeNeaktivni = ?"_s, {series, false});
    const bool seriesFound = limit->next();
    if (seriesFound && offered > Money::fromSqlValue(limit->value(0))) {
        // Which limit, and that an empty one allows nothing: the buyer has to
        // know where to raise it.
        const QString allowed = limit->value(0).isNull()
            ? tr("nevyplněno, tedy 0")
            : core::data::formatMoney(Money::fromSqlValue(limit->value(0)));
        m_prompt.warning(tr("Objednávku nelze poslat ke schválení, překročen limit ")
                         + core::schema::ParamRow(connection).value(u"Currency"_s).toString()
                         + u"\n"_s + tr("Objednávka: ") + core::data::formatMoney(offered) + u"\n"_s
                         + tr("Max Kč řady \"%1\": ").arg(limit->value(1).toString()) + allowed);
        return false;
    }
    orders::SeriesBudget budget(m_dm);
    if (!budget.allowsSending(series.toInt(), budget.byDeliveryDate() ? delivery : issued, m_prompt,
                              &m_caption))
        return false;
    if (installation(Installation::InvoiceAmount))
        return approveDirectly(order);

    QList<Approver> approvers;
    if (seriesFound) {
        const auto chain = connection.select(
            u"SELECT P.SchUis, P.PoradiRozh, P.JePlatny, P.JeHlavni, U.CELEJMENO FROM PostSchObj P "
            u"LEFT JOIN Uis U ON U.KODUIS = P.SchUis WHERE P.IDradyObj = ? "
            u"ORDER BY P.PoradiRozh, P.SchUis"_s,
            {series});
        while (chain->next())
            approvers.append({chain->value(0).toInt(), chain->value(1).toInt(),
                              chain->value(2).toBool(), chain->value(3).toBool(),
                              chain->value(4).toString()});
    }
    QStringList names;
    for (const Approver &approver : approvers)
        if (approver.inForce)
            names.append(approver.name);
    if (!m_prompt.confirm(tr("Opravdu poslat ke schválení?") + u"\r\n"_s + names.join(u"\r\n"_s)))
        return false;
    // An order is sent once.
    if (!connection.scalar(u"SELECT 1 FROM SchvalObj WHERE IDobj = ?"_s, {order}).isNull())
        return false;
    if (!seriesFound) {
        m_prompt.warning(tr("Řada nenalezena! Nelze poslat ke schválení."));
        return false;
    }
    // Without an approver in force the order would wait for nobody.
    if (names.isEmpty()) {
        m_prompt.warning(
            tr("Postup schvalování řady je bez uživatelů! Nelze poslat ke schválení."));
        return false;
    }

    const auto dates = connection.select(
        u"SELECT ZapsalKodUis, DatVyst, SchvalitDo FROM ObjH WHERE CisObj = ?"_s, {order});
    dates->next();
    const QVariantList issue{dates->value(0), dates->value(1), dates->value(2)};
    ApprovalSteps steps(connection, m_clock.now());
    ApprovalNotice notice;
    QList<ApprovalChain::Row> written;
    {
        core::db::Transaction transaction(connection);
        const int taken = boundWrite(
            connection, u"ObjH"_s,
            u"UPDATE {ObjH} SET {JeSchvRizeni} = ? WHERE {CisObj} = ? AND {JeSchvRizeni} = ? "
            u"AND {JeSchvaleno} = ? AND {JeZamitnuto} = ? "
            u"AND NOT EXISTS (SELECT 1 FROM {SchvalObj} WHERE {IDobj} = ?)"_s,
            {true, order, false, false, false, order});
        if (taken == 0) {
            transaction.rollback();
            m_prompt.warning(alreadySentText());
            header.refresh();
            return false;
        }
        boundWrite(connection, u"ObjR"_s,
                   u"UPDATE {ObjR} SET {JeSchvRizeni} = ? WHERE {CisObj} = ?"_s, {true, order});
        for (const Approver &approver : approvers)
            boundWrite(connection, u"SchvalObj"_s,
                       u"INSERT INTO {SchvalObj} ({IDobj}, {KdoVyst}, {KdyVyst}, {DoKdySchv}, "
                       u"{SchUis}, {PoradiRozh}, {JePlatny}, {JeHlavni}, {JeSchv}, {JeNeschv}, "
                       u"{JeAktRozh}) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                       {order, issue[0], issue[1], issue[2].isNull() ? issue[1] : issue[2],
                        approver.user, approver.level, approver.inForce, approver.main, false,
                        false, false});
        const ApprovalChain::Step first = ApprovalChain(steps.rows(order)).next();
        notice = steps.activate(order, first.level);
        written = steps.rows(order);
        transaction.commit();
    }
    header.refresh();
    if (m_dm.fftSchvalObjF.isActive())
        m_dm.fftSchvalObjF.refresh();

    QList<ApprovalChain::Row> inForce;
    for (const ApprovalChain::Row &row : written)
        if (row.inForce)
            inForce.append(row);
    if (inForce.size() == 1 && inForce.first().user == m_user && inForce.first().level == 1) {
        // The writer approves his own order in the queue's way, without a notice.
        connection.exec(u"UPDATE Uis SET JeObjNaSchv = ? WHERE KODUIS = ?"_s, {false, m_user});
        ApprovalQueue queue(m_dm, m_prompt, m_clock, m_mail, m_user);
        queue.open();
        if (queue.isEmpty())
            m_prompt.message(tr("Žádné objednávky ke schválení."), core::Prompt::Icon::None);
        else if (queue.locate(order))
            queue.approve(false);
        header.refresh();
        // The approval tab shows the writer's row as the queue decided it.
        if (m_dm.fftSchvalObjF.isActive())
            m_dm.fftSchvalObjF.refresh();
        return true;
    }
    m_prompt.message(tr("Posláno v pořádku."), core::Prompt::Icon::Information);
    if (core::schema::ParamRow(connection).value(u"PoslatMailObj"_s).toBool())
        m_mail.sendAll({{notice.addresses, tr("Objednávka ke schválení č. ") + number}});
    return true;
}

bool SendForApproval::approveDirectly(qint64 order)
{
    if (!m_prompt.confirm(tr("Opravdu schválit?")))
        return false;
    core::db::Connection &connection = m_dm.context().connection;
    {
        core::db::Transaction transaction(connection);
        boundWrite(connection, u"ObjH"_s,
                   u"UPDATE {ObjH} SET {JeSchvRizeni} = ?, {JeSchvaleno} = ?, "
                   u"{SchvalitDo} = COALESCE({SchvalitDo}, ?), {SchvalenoKc} = {KcNab} "
                   u"WHERE {CisObj} = ?"_s,
                   {false, true, m_clock.now(), order});
        boundWrite(connection, u"ObjR"_s,
                   u"UPDATE {ObjR} SET {JeSchvRizeni} = ?, {JeSchvaleno} = ? WHERE {CisObj} = ?"_s,
                   {false, true, order});
        transaction.commit();
    }
    m_dm.fftObjH.refresh();
    return true;
}

} // namespace purchasing::approval
