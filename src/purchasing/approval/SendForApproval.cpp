/*
 * Takes the buyer's current order into the approval chain of its series. Open edits are posted
 * first, then the checks run, and after them the order is either approved directly or, once the
 * user has confirmed the approvers, given its approval rows. A Sending record collects what the
 * checks read and hands it to the later steps, so their order matters. The writes that take the
 * order into approval form one transaction; the success message and the mail follow its commit.
 */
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

// One approver row of the series, as read before the question. Rows not in force are kept as well:
// the question leaves them out, but they are copied to the order with their flag.
struct SendForApproval::Approver
{
    int user = 0;
    int level = 0;
    bool inForce = false;
    bool main = false;
    QString name;
};

// What the checks read of the order, handed on to the sending.
struct SendForApproval::Sending
{
    qint64 order = 0;
    Money offered;
    QVariant series;
    // Set by the limit check, which looks for an active series. It stays false for a missing or
    // inactive one; then no approvers are read and the sending stops after the question.
    bool seriesFound = false;
    QDate issued;
    QDate delivery;
    QString number;
    QList<Approver> approvers;
    // Filled when the first level is activated; its addresses receive the mail.
    ApprovalNotice notice;
};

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

// Tells an installed hook which step comes next and does nothing without one. The calls are made
// while the transaction is open, before the step's own statement, so an exception from the hook
// leaves before the commit.
void SendForApproval::enter(Step step)
{
    if (m_stepHook)
        m_stepHook(step);
}

bool SendForApproval::installation(Installation which) const
{
    return orders::isInstallation(m_main, which);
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
    // Rows and header are posted before the checks, because those read the database and would miss
    // unsaved edits.
    if (m_dm.fftObjR.isActive() && m_dm.fftObjR.isEditing())
        m_dm.fftObjR.post();
    if (header.isEditing())
        header.post();
    Sending sending;
    sending.order = header[u"CisObj"_s].asLargeInt();
    // The sequence matters: readTotals supplies the amount and series that the limit check
    // compares, and the dates for the budget. The first check that refuses ends the sending, so
    // the user deals with one obstacle at a time.
    if (!checkFields(sending.order) || !readTotals(sending) || !checkSeriesLimit(sending)
        || !checkBudget(sending))
        return false;
    // In this installation the checks are followed by an immediate approval, without approver rows
    // or a notice.
    if (installation(Installation::InvoiceAmount))
        return approveDirectly(sending.order);
    readApprovers(sending);
    if (!confirmApprovers(sending))
        return false;
    QList<ApprovalChain::Row> written;
    if (!takeIntoApproval(sending, written))
        return false;
    // The take-over wrote by SQL and not through the datasets, so they are reread to show the new
    // state.
    header.refresh();
    if (m_dm.fftSchvalObjF.isActive())
        m_dm.fftSchvalObjF.refresh();
    // True means the writer was taken to his own queue, so neither the sent message nor the mail
    // applies.
    if (approvesOwn(sending.order, written))
        return true;
    m_prompt.message(tr("Posláno v pořádku."), core::Prompt::Icon::Information);
    if (core::schema::ParamRow(m_dm.context().connection).value(u"PoslatMailObj"_s).toBool())
        m_mail.sendOrderNotice(
            header, m_user,
            {sending.notice.addresses, tr("Objednávka ke schválení č. ") + sending.number});
    return true;
}

// Not sent out, a deadline, the fields the installations ask for.
bool SendForApproval::checkFields(qint64 order)
{
    const core::db::Connection &connection = m_dm.context().connection;
    const auto read = connection.select(
        u"SELECT JeOdeslano, DatOdesl, SchvalitDo, NaklStred, Termin FROM ObjH WHERE CisObj = ?"_s,
        {order});
    if (!read->next())
        return false;
    // Either mark is enough to refuse: a sending date with the flag off stops the order too.
    if (read->value(0).toBool() || !read->value(1).isNull()) {
        m_prompt.warning(
            tr("Nesmí být vyplněno \"Odesláno\" a \"Datum odeslání\" před schválením!"));
        return false;
    }
    // These installations may leave the deadline empty. The approval rows then fall back to the
    // issue date, and a direct approval fills in the current time.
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
        // One row with a null or empty account is enough to stop. An order without rows passes,
        // since nothing is found.
        if (!connection
                 .scalar(u"SELECT 1 FROM ObjR WHERE CisObj = ? AND (Ucet IS NULL OR Ucet = '')"_s,
                         {order})
                 .isNull()) {
            m_prompt.warning(tr("Pozor, není vyplněn účet!"));
            return false;
        }
    }
    return true;
}

// The order's totals recalculated, and what the limit and budget need of it.
bool SendForApproval::readTotals(Sending &sending)
{
    // Must run before the select, so that the KcNab read below is the recalculated total.
    orders::OrderTotals(m_dm, m_prompt).Prepocet();
    const auto totals = m_dm.context().connection.select(
        u"SELECT KcNab, IDradyObj, DatVyst, Termin, PCisObj FROM ObjH WHERE CisObj = ?"_s,
        {sending.order});
    if (!totals->next())
        return false;
    sending.offered = Money::fromSqlValue(totals->value(0));
    sending.series = totals->value(1);
    sending.issued = totals->value(2).toDateTime().date();
    sending.delivery = totals->value(3).toDate();
    sending.number = totals->value(4).toString();
    return true;
}

bool SendForApproval::checkSeriesLimit(Sending &sending)
{
    core::db::Connection &connection = m_dm.context().connection;
    const auto limit =
        connection.select(u"SELECT MaxKc, Nazev FROM RadyObj WHERE ID = ? AND JeNeaktivni = ?"_s,
                          {sending.series, false});
    sending.seriesFound = limit->next();
    // An amount equal to the limit passes: with a limit of 1000, an order of 1000 goes on and one
    // of 1001 is refused. A series that was not found also passes here and is refused in
    // confirmApprovers, after the question.
    if (!sending.seriesFound || sending.offered <= Money::fromSqlValue(limit->value(0)))
        return true;
    // Which limit, and that an empty one allows nothing: the buyer has to
    // know where to raise it.
    const QString allowed = limit->value(0).isNull()
        ? tr("nevyplněno, tedy 0")
        : core::data::formatMoney(Money::fromSqlValue(limit->value(0)));
    m_prompt.warning(tr("Objednávku nelze poslat ke schválení, překročen limit ")
                     + core::schema::ParamRow(connection).value(u"Currency"_s).toString() + u"\n"_s
                     + tr("Objednávka: ") + core::data::formatMoney(sending.offered) + u"\n"_s
                     + tr("Max Kč řady \"%1\": ").arg(limit->value(1).toString()) + allowed);
    return false;
}

bool SendForApproval::checkBudget(const Sending &sending)
{
    // The budget object decides which date places the order in the budget, delivery or issue;
    // readTotals has read both, so it must have run before.
    orders::SeriesBudget budget(m_dm);
    return budget.allowsSending(sending.series.toInt(),
                                budget.byDeliveryDate() ? sending.delivery : sending.issued,
                                m_prompt, &m_caption);
}

// The series' approvers in level order.
void SendForApproval::readApprovers(Sending &sending)
{
    if (!sending.seriesFound)
        return;
    // The left join keeps an approver whose user row is missing; his name is then empty, but he
    // still gets his approval row.
    const auto chain = m_dm.context().connection.select(
        u"SELECT P.SchUis, P.PoradiRozh, P.JePlatny, P.JeHlavni, U.CELEJMENO FROM PostSchObj P "
        u"LEFT JOIN Uis U ON U.KODUIS = P.SchUis WHERE P.IDradyObj = ? "
        u"ORDER BY P.PoradiRozh, P.SchUis"_s,
        {sending.series});
    while (chain->next())
        sending.approvers.append({chain->value(0).toInt(), chain->value(1).toInt(),
                                  chain->value(2).toBool(), chain->value(3).toBool(),
                                  chain->value(4).toString()});
}

// The question naming the approvers in force, then what stops a confirmed
// sending.
bool SendForApproval::confirmApprovers(const Sending &sending)
{
    QStringList names;
    for (const Approver &approver : sending.approvers)
        if (approver.inForce)
            names.append(approver.name);
    // The names serve both the question and the later test for an empty chain, so a user may
    // confirm an empty list and then be told why it cannot be sent.
    if (!m_prompt.confirm(tr("Opravdu poslat ke schválení?") + u"\r\n"_s + names.join(u"\r\n"_s)))
        return false;
    // An order is sent once.
    if (!m_dm.context()
             .connection.scalar(u"SELECT 1 FROM SchvalObj WHERE IDobj = ?"_s, {sending.order})
             .isNull())
        return false;
    if (!sending.seriesFound) {
        m_prompt.warning(tr("Řada nenalezena! Nelze poslat ke schválení."));
        return false;
    }
    // Without an approver in force the order would wait for nobody.
    if (names.isEmpty()) {
        m_prompt.warning(
            tr("Postup schvalování řady je bez uživatelů! Nelze poslat ke schválení."));
        return false;
    }
    return true;
}

// In one transaction: the order taken into approval only while nobody else
// has sent it, its rows with it, a row per approver, the first level
// activated. written: the approval rows as committed.
bool SendForApproval::takeIntoApproval(Sending &sending, QList<ApprovalChain::Row> &written)
{
    core::db::Connection &connection = m_dm.context().connection;
    const qint64 order = sending.order;
    const auto dates = connection.select(
        u"SELECT ZapsalKodUis, DatVyst, SchvalitDo FROM ObjH WHERE CisObj = ?"_s, {order});
    dates->next();
    // These header values are shared by the approval rows: who issued the order, when, and its
    // deadline.
    const QVariantList issue{dates->value(0), dates->value(1), dates->value(2)};
    ApprovalSteps steps(connection, m_clock.now());
    core::db::Transaction transaction(connection);
    enter(Take);
    // Test and change are a single statement, so the number of changed rows tells whether this
    // call took the order. It is 0 when the order is in approval, approved or rejected, or when
    // approval rows exist for it. In SQL a null flag does not equal false, so it would give 0 as
    // well.
    const int taken = boundWrite(
        connection, u"ObjH"_s,
        u"UPDATE {ObjH} SET {JeSchvRizeni} = ? WHERE {CisObj} = ? AND {JeSchvRizeni} = ? "
        u"AND {JeSchvaleno} = ? AND {JeZamitnuto} = ? "
        u"AND NOT EXISTS (SELECT 1 FROM {SchvalObj} WHERE {IDobj} = ?)"_s,
        {true, order, false, false, false, order});
    if (taken == 0) {
        transaction.rollback();
        m_prompt.warning(alreadySentText());
        // The header on screen was evidently out of date, so it is reread to show the state that
        // blocked the sending.
        m_dm.fftObjH.refresh();
        return false;
    }
    enter(OrderRows);
    boundWrite(connection, u"ObjR"_s, u"UPDATE {ObjR} SET {JeSchvRizeni} = ? WHERE {CisObj} = ?"_s,
               {true, order});
    enter(ApprovalRows);
    // The approvers start undecided and inactive, hence the three false values at the end. An
    // order issued on Monday without a deadline gets Monday as its DoKdySchv.
    for (const Approver &approver : sending.approvers)
        boundWrite(connection, u"SchvalObj"_s,
                   u"INSERT INTO {SchvalObj} ({IDobj}, {KdoVyst}, {KdyVyst}, {DoKdySchv}, "
                   u"{SchUis}, {PoradiRozh}, {JePlatny}, {JeHlavni}, {JeSchv}, {JeNeschv}, "
                   u"{JeAktRozh}) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                   {order, issue[0], issue[1], issue[2].isNull() ? issue[1] : issue[2],
                    approver.user, approver.level, approver.inForce, approver.main, false, false,
                    false});
    enter(Activate);
    // The chain is built from the rows just inserted, so this has to follow the loop.
    // confirmApprovers has made sure that at least one of them is in force.
    const ApprovalChain::Step first = ApprovalChain(steps.rows(order)).next();
    sending.notice = steps.activate(order, first.level);
    // Read again after the activation, so that approvesOwn judges the activated rows.
    written = steps.rows(order);
    enter(Commit);
    transaction.commit();
    return true;
}

// When the writer is the only approver in force, on level 1, he approves
// his own order in the queue's way, without a notice.
bool SendForApproval::approvesOwn(qint64 order, const QList<ApprovalChain::Row> &written)
{
    QList<ApprovalChain::Row> inForce;
    for (const ApprovalChain::Row &row : written)
        if (row.inForce)
            inForce.append(row);
    // Rows not in force do not count. A writer on level 1 beside a switched-off colleague on level
    // 2 approves his own order; if the colleague is in force, or the writer's single row is on
    // level 2, the sending goes on to the message and mail.
    if (inForce.size() != 1 || inForce.first().user != m_user || inForce.first().level != 1)
        return false;
    m_dm.context().connection.exec(u"UPDATE Uis SET JeObjNaSchv = ? WHERE KODUIS = ?"_s,
                                   {false, m_user});
    // The take-over is committed by now, so an order the queue does not approve stays in approval.
    // The result is true in that case too, because the order has been sent.
    ApprovalQueue queue(m_dm, m_prompt, m_clock, m_mail, m_user);
    queue.open();
    if (queue.isEmpty())
        m_prompt.message(tr("Žádné objednávky ke schválení."), core::Prompt::Icon::None);
    else if (queue.locate(order))
        queue.approve(false);
    m_dm.fftObjH.refresh();
    // The approval tab shows the writer's row as the queue decided it.
    if (m_dm.fftSchvalObjF.isActive())
        m_dm.fftSchvalObjF.refresh();
    return true;
}

bool SendForApproval::approveDirectly(qint64 order)
{
    if (!m_prompt.confirm(tr("Opravdu schválit?")))
        return false;
    core::db::Connection &connection = m_dm.context().connection;
    {
        core::db::Transaction transaction(connection);
        // A deadline already entered is kept and an empty one becomes the current time. The
        // approved amount is copied from KcNab, which readTotals had recalculated before. The rows
        // are updated in the same transaction, so their flags cannot differ from the header's
        // after a failure.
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
