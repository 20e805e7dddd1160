/*
 * Shows one user the orders waiting for his decision and carries that decision out. The queue is a
 * dataset of the data module, which open() narrows to his rows and the destructor puts back.
 * Approving and rejecting both go through decide(), which asks, writes everything in one
 * transaction, then refreshes the queue and sends the notices. A quick approval takes the same
 * path, but prepareQuick first gives the user an active row on the order.
 */
#include "purchasing/approval/ApprovalQueue.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/modules/TDMobj.h"
#include "core/data/BoundWrite.h"
#include "core/schema/upgrade/ParamRow.h"
#include "purchasing/approval/ApprovalMail.h"
#include "purchasing/approval/ApprovalSteps.h"
#include "purchasing/approval/ApprovalUser.h"
#include "purchasing/approval/OrderApprovalActions.h"
#include "purchasing/orders/SeriesBudget.h"

using namespace Qt::StringLiterals;
using core::data::boundWrite;

namespace purchasing::approval {

namespace {

// Stored as the reason on the rows a quick approval settles for others, and on the user's own when
// he gave none.
const QString quickReason = QStringLiteral("Zrychlené schválení");

} // namespace

ApprovalQueue::ApprovalQueue(core::modules::TDMobj &dm, core::Prompt &prompt,
                             const core::Clock &clock, ApprovalMail &mail, int user)
    : m_dm(dm)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_mail(mail)
    , m_user(user)
{
}

// The dataset belongs to the data module and outlives the queue, so its edit, range, filter and
// index must not stay behind. The saved index is empty when open() was never called, and the index
// is then left alone.
ApprovalQueue::~ApprovalQueue()
{
    core::data::TableDataset &queue = rows();
    if (queue.isActive()) {
        if (queue.isEditing())
            queue.cancel();
        queue.close();
    }
    queue.cancelRange();
    queue.setFiltered(false);
    queue.setFilterText({});
    if (!m_savedIndex.isEmpty())
        queue.setIndexName(m_savedIndex);
}

// Answers without opening the queue. The condition has to stay the same as the filter in open(),
// or the answer and the list would disagree.
bool ApprovalQueue::hasRows(const core::db::Connection &connection, int user)
{
    return !connection
                .scalar(u"SELECT 1 FROM SchvalObj WHERE SchUis = ? AND JeSchv = ? AND JeNeschv = ? "
                        u"AND JeAktRozh = ? AND JePlatny = ? LIMIT 1"_s,
                        {user, false, false, true, true})
                .isNull();
}

core::data::TableDataset &ApprovalQueue::rows() const
{
    return m_dm.fftSchvalObjAll;
}

void ApprovalQueue::open()
{
    core::data::TableDataset &queue = rows();
    if (queue.isActive())
        queue.close();
    // Saved only once: on a second open() the current index is already bySchUis, and saving that
    // would lose the one to restore.
    if (m_savedIndex.isEmpty())
        m_savedIndex = queue.indexName();
    // By order, the user's rows to decide: every column of the condition
    // compared for equality, so the database reads them from the index
    // bySchUisToDecide, in its order, and no other row of his (a range of
    // the order's first field would stop the index there).
    queue.setIndexName(u"bySchUis"_s);
    queue.setFilterText(u"SchUis = "_s + QString::number(m_user)
                        + u" AND JeSchv = false AND JeNeschv = false AND JeAktRozh = true "
                          u"AND JePlatny = true"_s);
    queue.setFiltered(true);
    queue.open();
}

void ApprovalQueue::refresh()
{
    if (rows().isActive())
        rows().refresh();
}

bool ApprovalQueue::isEmpty() const
{
    // A closed queue counts as empty, so a false result also means that the fields of the current
    // row can be read.
    return !rows().isActive() || rows().isEmpty();
}

bool ApprovalQueue::locate(qint64 order)
{
    return rows().isActive() && rows().locate(u"IDobj"_s, {order});
}

bool ApprovalQueue::approve(bool notify)
{
    return decide(Decision::Approve, notify);
}

bool ApprovalQueue::reject()
{
    // A rejection is always announced; decide() consults the notify argument only when approving.
    return decide(Decision::Reject, true);
}

// Runs inside the transaction of decide() and commits nothing itself. It returns the text of a
// refusal, or an empty string once the user's row is ready to be approved, and the caller rolls
// back whatever was written if the approval then fails.
QString ApprovalQueue::prepareQuick(qint64 order)
{
    core::db::Connection &connection = m_dm.context().connection;
    const int level = OrderApprovalActions(connection, m_clock, m_prompt, m_user).quickLevel(order);
    if (level == 0)
        return tr("Objednávku nemůžete schválit zrychleně.");
    // Brings the user's own undecided row into force and makes it active, whatever level it stands
    // on.
    const int own =
        boundWrite(connection, u"SchvalObj"_s,
                   u"UPDATE {SchvalObj} SET {JePlatny} = ?, {JeHlavni} = ?, {JeAktRozh} = ? "
                   u"WHERE {IDobj} = ? AND {SchUis} = ? AND {JeSchv} = ? AND {JeNeschv} = ? "
                   u"AND {KdyNeschv} IS NULL"_s,
                   {true, true, true, order, m_user, false, false});
    const bool hasRow =
        !connection
             .scalar(u"SELECT 1 FROM SchvalObj WHERE IDobj = ? AND SchUis = ?"_s, {order, m_user})
             .isNull();
    // No row was changed and none exists, so one is added. If a row exists but is already decided,
    // nothing is added, and the update in decide() then finds no row to take and reports that.
    if (own == 0 && !hasRow) {
        // Dated as the order's last level in force.
        const auto last = connection.select(
            u"SELECT KdoVyst, KdyVyst, DoKdySchv FROM SchvalObj WHERE IDobj = ? AND JePlatny = ? "
            u"ORDER BY PoradiRozh DESC, SchUis DESC"_s,
            {order, true});
        if (!last->next())
            return tr("Objednávka nenalezena!");
        const QVariantList values{order,  last->value(0), last->value(1), last->value(2),
                                  m_user, level,          true,           true,
                                  true,   false,          false};
        boundWrite(
            connection, u"SchvalObj"_s,
            u"INSERT INTO {SchvalObj} ({IDobj}, {KdoVyst}, {KdyVyst}, {DoKdySchv}, {SchUis}, "
            u"{PoradiRozh}, {JePlatny}, {JeHlavni}, {JeAktRozh}, {JeSchv}, {JeNeschv}) "
            u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            values);
    }
    // The other approvers' open rows in force are settled as approved, so no level is left
    // waiting. Rejected rows and rows out of force keep their state.
    boundWrite(connection, u"SchvalObj"_s,
               u"UPDATE {SchvalObj} SET {JeSchv} = ?, {Duvod} = ?, {JeAktRozh} = ? "
               u"WHERE {IDobj} = ? AND {SchUis} <> ? AND {JePlatny} = ? AND {JeSchv} = ? "
               u"AND {JeNeschv} = ? AND {KdyNeschv} IS NULL"_s,
               {true, quickReason, false, order, m_user, true, false, false});
    // This takes in the rows the previous statement passed over too, so the user's row is the only
    // one of the order that can still be active.
    boundWrite(connection, u"SchvalObj"_s,
               u"UPDATE {SchvalObj} SET {JeAktRozh} = ? WHERE {IDobj} = ? AND {SchUis} <> ?"_s,
               {false, order, m_user});
    return {};
}

bool ApprovalQueue::decide(Decision decision, bool notify)
{
    core::data::TableDataset &queue = rows();
    // Cleared first, so a declined or failed decision does not leave the order of an earlier one
    // here.
    m_finallyApproved = 0;
    const bool quick = decision == Decision::Approve && m_quickOrder != 0;
    if (!quick && isEmpty())
        return false;
    const QString question = decision == Decision::Reject
        ? tr("Opravdu zamítnout schválení této objednávky?")
        : tr("Opravdu schválit tuto objednávku?");
    if (!m_prompt.confirm(question))
        return false;
    // In a quick approval the queue may stand on another order. With quick order 50 and the
    // current row on 48, the reason and type of 48 must not be used, so both start empty.
    const bool onOrder = !isEmpty() && (!quick || queue[u"IDobj"_s].asLargeInt() == m_quickOrder);
    const qint64 order = quick ? m_quickOrder : queue[u"IDobj"_s].asLargeInt();
    QVariant reason = onOrder ? queue[u"Duvod"_s].value() : QVariant();
    const QVariant type = onOrder ? queue[u"TypRozh"_s].value() : QVariant();
    if (quick && reason.toString().isEmpty())
        reason = quickReason;
    // The fields were read above, so text typed but not yet posted still reaches the update, while
    // the open edit is dropped before the same row is written by SQL.
    if (queue.isActive() && queue.isEditing())
        queue.cancel();

    core::db::Connection &connection = m_dm.context().connection;
    const QDateTime now = m_clock.now();
    ApprovalSteps steps(connection, now);
    QList<ApprovalNotice> notices;
    QString refusal;
    {
        core::db::Transaction transaction(connection);
        if (quick)
            refusal = prepareQuick(order);
        // The rollback comes before the message, so the transaction does not stay open while the
        // user reads it.
        if (!refusal.isEmpty()) {
            transaction.rollback();
            m_prompt.warning(refusal);
            return false;
        }
        const bool approving = decision == Decision::Approve;
        bool finished = false;
        // Both statements take their placeholders in the same order, so one list of values serves
        // either. The conditions repeat that the row is still open, active and in force: if it was
        // decided elsewhere since the queue was read, no row matches and taken is 0.
        const int taken = boundWrite(
            connection, u"SchvalObj"_s,
            approving ? u"UPDATE {SchvalObj} SET {JeSchv} = ?, {KdySchv} = ?, {JeAktRozh} = ?, "
                        u"{Duvod} = ?, {TypRozh} = ? WHERE {IDobj} = ? AND {SchUis} = ? "
                        u"AND {JeSchv} = ? AND {JeNeschv} = ? AND {JeAktRozh} = ? "
                        u"AND {JePlatny} = ? AND {KdyNeschv} IS NULL"_s
                      : u"UPDATE {SchvalObj} SET {JeNeschv} = ?, {KdyNeschv} = ?, {JeAktRozh} = ?, "
                        u"{Duvod} = ?, {TypRozh} = ? WHERE {IDobj} = ? AND {SchUis} = ? "
                        u"AND {JeSchv} = ? AND {JeNeschv} = ? AND {JeAktRozh} = ? "
                        u"AND {JePlatny} = ? AND {KdyNeschv} IS NULL"_s,
            {true, now, false, reason, type, order, m_user, false, false, true, true});
        if (taken == 0) {
            transaction.rollback();
            m_prompt.warning(ApprovalSteps::alreadyDecidedText());
            refresh();
            return false;
        }
        if (approving) {
            const ApprovalUser me = ApprovalUser::read(connection, m_user);
            // The order header takes the name and phones of whoever approved last, as each
            // approval overwrites them.
            boundWrite(connection, u"ObjH"_s,
                       u"UPDATE {ObjH} SET {KdoPrezkum} = ?, {KdyPrezkum} = ?, {tePrezkum1} = ?, "
                       u"{tePrezkum2} = ? WHERE {CisObj} = ?"_s,
                       {me.fullName, now.date(), me.tel1, me.tel2, order});
            // The chain moves on whether or not a mail is wanted; the notify argument and the
            // PoslatMailObj setting decide only about the notice.
            const ApprovalNotice notice = steps.advance(order, &finished);
            if (notify && core::schema::ParamRow(connection).value(u"PoslatMailObj"_s).toBool())
                notices.append(notice);
        } else {
            ApprovalNotice notice;
            // The user's row is already marked as rejected at this point, so a failure here has to
            // roll that back as well.
            if (!steps.reject(order, &notice)) {
                transaction.rollback();
                m_prompt.warning(ApprovalSteps::alreadyDecidedText());
                refresh();
                return false;
            }
            notices.append(notice);
        }
        transaction.commit();
        // Set only after the commit, so it never names an order whose approval was not stored.
        if (approving && finished)
            m_finallyApproved = order;
    }
    // The earlier returns keep the quick order, so the user can try again after a declined
    // question or a refusal.
    m_quickOrder = 0;
    refresh();
    m_mail.sendAll(notices);
    return true;
}

// Gives no figures when the queue is empty, the order header is not found or no budget period
// covers the day.
std::optional<ApprovalQueue::BudgetFigures> ApprovalQueue::Budget()
{
    if (isEmpty())
        return std::nullopt;
    core::db::Connection &connection = m_dm.context().connection;
    const qint64 order = rows()[u"IDobj"_s].asLargeInt();
    const auto header = connection.select(
        u"SELECT IDradyObj, DatVyst, Termin FROM ObjH WHERE CisObj = ?"_s, {order});
    if (!header->next())
        return std::nullopt;
    orders::SeriesBudget budget(m_dm);
    // The budget's own setting picks the day: the delivery date from the order header, or the
    // issue date from the queue row.
    const QDate day = budget.byDeliveryDate() ? header->value(2).toDate()
                                              : rows()[u"KdyVyst"_s].asDateTime().date();
    const std::optional<orders::SeriesBudget::Period> period =
        budget.firstPeriod(header->value(0).toInt(), day);
    if (!period)
        return std::nullopt;
    // The second figure is what remains, as a whole number of hundredths: 1000.00 with 250.50
    // drawn gives 74950. It is negative once more is drawn than budgeted.
    return BudgetFigures{period->budgetText, (period->budget - period->drawn).hundredths()};
}

} // namespace purchasing::approval
