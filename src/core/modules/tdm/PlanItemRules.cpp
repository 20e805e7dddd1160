/*
 * Ties the plan datasets of TDM together and guards their changes through events. Field events
 * fill the fields that follow from a mark or a changed date; record events check the kind right
 * and keep the plan row in step with its professions and workers. The plan row is written through
 * the separate cursor m_items, found by the key of the current fftPlanDetail row, in the same
 * transaction as the resource that caused it. Any new path that stores workers has to go through
 * updateItem, or the row's totals fall behind.
 */
#include "core/modules/tdm/PlanItemRules.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/AfterRollback.h"
#include "core/data/Guards.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/plan/PlanRollUp.h"
#include "core/modules/tdm2/CursorUse.h"

#include <QSqlQuery>

namespace core::modules::tdm {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

namespace {

// The two three-part lists describe the same key under the plan's and the resources' field names.
// They pair by position, so their order must stay the same.
const QString itemFields = u"EvidCisloStroje;DruhUdrzby;PC"_s;
const QString resourceKey = u"IDstroje;IDprof;ProfPC"_s;
const QString professionKey = u"IDstroje;IDprof;ProfPC;KodProfs"_s;

using core::modules::tdm2::ensureOpen;

} // namespace

PlanItemRules::PlanItemRules(TDM &dm)
    : m_dm(dm)
    , m_items(dm.context().connection, dm.context().table(u"Plan"_s), u"tblPlanPolozka"_s)
    , m_workers(dm.context().connection, dm.context().table(u"PlanPrac"_s), u"tblPlanPracPolozka"_s)
    , m_userNames(dm.context().connection, dm.context().table(u"Uis"_s), u"tblUisRZap"_s)
    , m_professionSave(dm.fftPlanProfsForm, dm.context().connection)
    , m_workerSave(dm.fftPlanPracForm, dm.context().connection)
{
    // These orders serve findKey: itemKey() gives its values in the order of itemFields, and a
    // user is looked up by code alone.
    m_items.setIndexFieldNames(itemFields);
    m_userNames.setIndexFieldNames(u"KODUIS"_s);
    setUpPlan();
    setUpDetail();
    setUpResources();
    setUpResourceForms();
}

void PlanItemRules::requireKindRight(const QString &kind)
{
    if (!m_dm.kindRights.KontrolaDrUdrRights(kind))
        data::refuse(m_dm.context().prompt,
                     TDM::tr("Nemáte přiděleno právo na tento druh údržby!"));
}

// ---- the plan ---------------------------------------------------------------

void PlanItemRules::setUpPlan()
{
    data::TableDataset &plan = m_dm.fftPlan;
    plan.events.beforeEdit +=
        [this](Dataset &row) { requireKindRight(row[u"DruhUdrzby"_s].asString()); };
    // Validation runs first and may refuse the mark or ask for a text; the change then writes the
    // owner and that text.
    plan[u"RZap"_s].onValidate +=
        [this](Field &mark, const QVariant &newValue) { checkMark(mark, newValue); };
    plan[u"RZap"_s].onChange += [this](Field &mark) { markChanged(mark); };
}

void PlanItemRules::checkMark(Field &mark, const QVariant &newValue)
{
    // A text left from a mark that was not completed must not reach the next one.
    m_markMessage.reset();
    // With HromadnyRZap set there is no owner check and no question, and markChanged leaves
    // RZapUIS and Message alone as well.
    if (m_dm.HromadnyRZap)
        return;
    Prompt &prompt = m_dm.context().prompt;
    // Code 0 means the row is free. A row marked by user 7 can be changed by user 7 and by nobody
    // else.
    const int owner = mark.dataset()[u"RZapUIS"_s].asInt();
    if (owner != 0 && owner != m_dm.loggedUserCode()) {
        ensureOpen(m_userNames);
        m_userNames.refresh();
        // An owner missing from the user table still blocks the change; the message then shows the
        // number with an empty name.
        const QString login =
            m_userNames.findKey({owner}) ? m_userNames[u"JMENOUIS"_s].asString() : QString();
        prompt.message(
            TDM::tr("Větu už označil uživatel č.%1[%2], nelze měnit!").arg(owner).arg(login));
        throw data::Abort();
    }
    // Only "N" needs a reason. Cancelling the question or leaving it empty drops the mark.
    if (newValue.toString() != u"N"_s)
        return;
    const std::optional<QString> text = prompt.input(u"Message"_s, u"Message"_s);
    if (!text || text->isEmpty())
        throw data::Abort();
    m_markMessage = text;
}

void PlanItemRules::markChanged(Field &mark)
{
    if (m_dm.HromadnyRZap)
        return;
    Dataset &row = mark.dataset();
    // Emptying the mark also gives up ownership, so another user can mark the row again.
    if (mark.asString().isEmpty())
        row[u"RZapUIS"_s].clear();
    else
        row[u"RZapUIS"_s] = m_dm.loggedUserCode();
    // The text is used up here. Marks other than "N" find none and leave Message as it was.
    if (const auto text = std::exchange(m_markMessage, std::nullopt))
        row[u"Message"_s] = *text;
}

// ---- the plan of the current machine ----------------------------------------

void PlanItemRules::setUpDetail()
{
    data::TableDataset &detail = m_dm.fftPlanDetail;
    detail.setIndexName(u"byEvidCislo&Datum"_s);
    detail.setMaster(&m_dm.fftStroje, u"EvidCislo"_s);
    detail.setFilterText(u"JeVynech = False"_s);
    detail.setFiltered(true);
    detail.setIdentificationFields(itemFields);
    // Unlike requireKindRight, this refusal refreshes the item before it aborts.
    detail.events.beforeEdit += [this](Dataset &item) {
        if (m_dm.kindRights.KontrolaDrUdrRights(item[u"DruhUdrzby"_s].asString()))
            return;
        m_dm.context().prompt.warning(TDM::tr("Nemáte přiděleno právo na tento druh údržby!"));
        item.refresh();
        throw data::Abort();
    };
    detail[u"DatumZmena"_s].onChange += [](Field &change) { changeDateSet(change); };
    detail.events.beforeDelete += [this](Dataset &item) { deleteItem(item); };
}

void PlanItemRules::changeDateSet(Field &change)
{
    // The values are all worked out before the first one is written. Reading and writing in turn
    // would measure the shift from a DatumP already moved.
    Dataset &item = change.dataset();
    const FieldValues writes =
        datesOnChange(change.value(), [&item](const QString &name) { return item[name].value(); });
    for (const auto &[name, value] : writes)
        item[name].setValue(value);
}

PlanItemRules::FieldValues
PlanItemRules::datesOnChange(const QVariant &change,
                             const std::function<QVariant(const QString &)> &present)
{
    // With DatumP on the 10th, DniPred 3 and a change to the 15th, DatumPuv becomes the 10th,
    // DatumP the 15th and DatumHlasit the 12th; start and finish are the 15th and 16th. Emptying
    // the change later brings DatumP back to the 10th and clears DatumPuv.
    FieldValues writes;
    const QDateTime before = present(u"DatumP"_s).toDateTime();
    QDateTime date;
    if (change.isNull()) {
        const QVariant former = present(u"DatumPuv"_s);
        // Never moved, so there is nothing to go back to and no field is written.
        if (former.isNull())
            return writes;
        date = former.toDateTime();
        writes.append({u"DatumPuv"_s, QVariant()});
    } else {
        date = change.toDateTime();
        // Only the first move records the former date. A second one, from the 15th to the 20th,
        // still leaves the 10th in DatumPuv.
        if (present(u"DatumPuv"_s).isNull())
            writes.append({u"DatumPuv"_s, before});
    }
    writes.append({u"DatumP"_s, date});
    writes.append({u"DatumHlasit"_s, date.addDays(-int(present(u"DniPred"_s).toLongLong()))});
    // A row with scheduler times (Options 2) keeps them and moves by the
    // shift; any other takes the whole day.
    const QVariant start = present(u"DatumStart"_s);
    if (int(present(u"Options"_s).toLongLong()) == 2 && !start.isNull() && before.isValid()) {
        // Moving from the 10th to the 15th at the same hour shifts by five days, so a start at
        // 08:00 stays at 08:00 and the length is kept. An empty finish stays empty.
        const qint64 shift = before.msecsTo(date);
        writes.append({u"DatumStart"_s, start.toDateTime().addMSecs(shift)});
        const QVariant finish = present(u"DatumFinish"_s);
        if (!finish.isNull())
            writes.append({u"DatumFinish"_s, finish.toDateTime().addMSecs(shift)});
        return writes;
    }
    writes.append({u"DatumStart"_s, date});
    writes.append({u"DatumFinish"_s, date.addDays(1)});
    return writes;
}

// The row, its professions, workers and material go together; the cursor's
// own delete then finds nothing left to remove.
void PlanItemRules::deleteItem(Dataset &item)
{
    db::Connection &connection = m_dm.context().connection;
    const db::Dialect &dialect = connection.dialect();
    // Taken while the cursor still stands on the row. The values fill the three placeholders in
    // order, so itemKey and the condition below must agree.
    const QVariantList key = itemKey();
    db::SaveScope write(connection);
    for (const QString &table : {u"PlanPrac"_s, u"PlanProfs"_s, u"PlanMat"_s}) {
        const QString condition = u"%1 = ? AND %2 = ? AND %3 = ?"_s.arg(
            dialect.identifier(u"IDstroje"_s), dialect.identifier(u"IDprof"_s),
            dialect.identifier(u"ProfPC"_s));
        connection.exec(u"DELETE FROM "_s + dialect.identifier(table) + u" WHERE "_s + condition,
                        key);
    }
    ensureOpen(m_items);
    if (m_items.gotoBookmark(item.bookmark()))
        m_items.remove();
    // Reached only when the resources and the row are gone; an exception on the way leaves the
    // deletion uncommitted.
    write.commit();
}

QVariantList PlanItemRules::itemKey() const
{
    const Dataset &item = m_dm.fftPlanDetail;
    return {item[u"EvidCisloStroje"_s].value(), item[u"DruhUdrzby"_s].value(),
            item[u"PC"_s].value()};
}

// ---- resources ----------------------------------------------------------------

void PlanItemRules::setUpResources()
{
    // Two parallel chains are linked, one from fftPlan and one from fftPlanDetail for the form. In
    // both, workers hang on the profession and so need KodProfs in the key, while material hangs
    // directly on the plan row. The datasets ending in All get an order but no master.
    const auto link = [](data::TableDataset &rows, const QString &order, Dataset &master,
                         const QString &masterFields) {
        rows.setIndexFieldNames(order);
        rows.setMaster(&master, masterFields);
    };
    link(m_dm.fftPlanProfs, professionKey, m_dm.fftPlan, itemFields);
    link(m_dm.fftPlanPrac, professionKey, m_dm.fftPlanProfs, professionKey);
    link(m_dm.fftPlanMat, resourceKey, m_dm.fftPlan, itemFields);
    m_dm.fftPlanProfsAll.setIndexName(u"byDefault"_s);
    m_dm.fftPlanPracAll.setIndexName(u"byDefault"_s);
    m_dm.fftPlanMatAll.setIndexName(u"byDefault"_s);

    link(m_dm.fftPlanProfsForm, professionKey, m_dm.fftPlanDetail, itemFields);
    link(m_dm.fftPlanPracForm, professionKey, m_dm.fftPlanProfsForm, professionKey);
    link(m_dm.fftPlanMatForm, resourceKey, m_dm.fftPlanDetail, itemFields);
}

void PlanItemRules::setUpResourceForms()
{
    for (data::TableDataset *rows :
         {&m_dm.fftPlanProfsForm, &m_dm.fftPlanPracForm, &m_dm.fftPlanMatForm}) {
        // The kind is read from the plan row the form belongs to, not from the resource row.
        const auto check = [this](Dataset &) {
            requireKindRight(m_dm.fftPlanDetail[u"DruhUdrzby"_s].asString());
        };
        rows->events.beforeInsert += check;
        rows->events.beforeEdit += check;
        rows->events.beforeDelete += check;
    }
    m_dm.fftPlanProfsForm.events.beforePost += [this](Dataset &row) { storeProfession(row); };
    m_dm.fftPlanPracForm.events.beforePost += [this](Dataset &row) { storeWorker(row); };
    // Has to stay below the loop, because deleteWorker relies on the kind check having run.
    m_dm.fftPlanPracForm.events.beforeDelete += [this](Dataset &row) { deleteWorker(row); };
}

void PlanItemRules::storeProfession(Dataset &profession)
{
    const Dataset &item = m_dm.fftPlanDetail;
    profession[u"Datum"_s] = item[u"DatumP"_s].value();
    profession[u"JeFixObs"_s] = item[u"JeFixObs"_s].asBool();
    const QVariantList key = itemKey();
    // No totals are passed: a profession fixes the plan row but leaves its hours and worker count
    // untouched.
    m_professionSave.run([&] { updateItem(key, std::nullopt); }, {&m_items});
}

void PlanItemRules::storeWorker(Dataset &worker)
{
    worker[u"Datum"_s] = m_dm.fftPlanProfsForm[u"Datum"_s].value();
    const QVariantList key = itemKey();
    m_workerSave.run(
        [&] {
            // Read before the row itself is written, so an edited worker is still in the totals
            // with the old hours. With 12 hours and 3 workers, raising one from 4 to 6 hours gives
            // 12 - 4 + 6 = 14 and still 3; a new worker with 6 gives 18 and 4.
            auto [hours, count] = storedTotals(key);
            // The row being stored counts with its new hours, once.
            if (worker.state() == Dataset::State::Edit) {
                hours -= worker[u"Hodiny"_s].oldValue().toDouble();
                --count;
            }
            updateItem(key, std::pair(hours + worker[u"Hodiny"_s].asFloat(), count + 1));
        },
        {&m_items});
}

// The kind's right is checked by the resource forms' own beforeDelete first.
void PlanItemRules::deleteWorker(Dataset &worker)
{
    db::Connection &connection = m_dm.context().connection;
    const QVariantList key = itemKey();
    db::SaveScope write(connection, data::releasedCursors({&m_items}));
    // The row is removed here, ahead of the form's own delete, so that the totals read next
    // already lack it and need no correction as in storeWorker.
    ensureOpen(m_workers);
    if (m_workers.gotoBookmark(worker.bookmark()))
        m_workers.remove();
    updateItem(key, storedTotals(key));
    write.commit();
}

// The key holds no profession code, so the totals span the professions of the plan row. No result
// row counts as zero hours and no workers.
std::pair<double, int> PlanItemRules::storedTotals(const QVariantList &key)
{
    db::Connection &connection = m_dm.context().connection;
    QSqlQuery totals = connection.exec(
        plan::workerTotalsSql(connection.dialect(), m_dm.context().table(u"PlanPrac"_s)), key);
    if (!totals.next())
        return {0.0, 0};
    return {totals.value(0).toDouble(), totals.value(1).toInt()};
}

void PlanItemRules::updateItem(const QVariantList &key,
                               std::optional<std::pair<double, int>> totals)
{
    ensureOpen(m_items);
    // Refreshed so that the edit starts from the stored row. If the row cannot be found, nothing
    // is written and the resource's save goes on.
    m_items.refresh();
    if (!m_items.findKey(key))
        return;
    // Already fixed and no totals to write: the post is spared. With totals the row is written
    // even when fixed.
    if (m_items[u"JeFixObs"_s].asBool() && !totals)
        return;
    m_items.edit();
    m_items[u"JeFixObs"_s] = true;
    if (totals) {
        m_items[u"SumaClovHod"_s] = totals->first;
        m_items[u"PocPrac"_s] = totals->second;
    }
    m_items.post();
}

} // namespace core::modules::tdm
