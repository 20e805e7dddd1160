/*
 * Carries the hours of reported work onto the plan and takes them back. chargeReport() does a
 * whole report with one read and batched writes; relink(), unlink() and reconcile() go row by row
 * through the cursors, using charge() and withdraw() on the row and link the cursors stand on.
 * Each of these operations opens a save scope, rereads the cursors, collects changed items in
 * m_touched, rolls their sums up and commits last. The time kept in a link is the amount charged
 * for it, and later withdrawals and corrections are reckoned from that.
 */
#include "machines/toolshop/PlanCharging.h"

#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"
#include "core/data/Field.h"
#include "core/data/SqlRowBatch.h"
#include "core/data/SqlValue.h"
#include "core/db/Collation.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/modules/TDM.h"
#include "core/modules/plan/PlanRollUp.h"
#include "core/modules/tdm/PlanItemRules.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/schema/SqlNames.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/DayFraction.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace machines::toolshop {

using core::data::Dataset;

namespace {

// The order matters: findKey() on the professions gets its values in this order, and the workers'
// index begins with the same fields.
const QString professionFields = u"IDstroje;IDprof;ProfPC;KodProfs"_s;
// The fields of a plan item the fixing reads: whether it is skipped, and what
// it writes and moves its dates by.
const QStringList itemFields{u"JeVynech"_s, u"JeFixObs"_s,   u"DatumZmena"_s,
                             u"DatumP"_s,   u"DatumPuv"_s,   u"DniPred"_s,
                             u"Options"_s,  u"DatumStart"_s, u"DatumFinish"_s};

// A missing time counts as no hours; 07:30 is 0.3125 of a day and gives 7.5.
double hoursOf(const QVariant &time)
{
    return time.isNull() ? 0.0 : core::services::fractionOfDay(time.toTime()) * 24;
}

using core::modules::tdm2::ensureOpen;

// The planned worker of a profession on a plan item, as its key compares it.
QString workerCondition()
{
    // Callers bind five values in the order of the key: tool, kind, number, profession, worker.
    QStringList parts;
    for (int position = 0; position < 5; ++position)
        parts << core::schema::keyEquals(u"PlanPrac"_s, u"byDefault"_s, position);
    return parts.join(u" AND "_s);
}

// Report rows and links share this form of key, worker, day, shift and row number, so one function
// serves the cursors of both.
QVariantList rowKey(const ReportKey &report, int row)
{
    QVariantList key = report.values();
    key.append(row);
    return key;
}

} // namespace

// The cursors are the charging's own, under their own names, so searching and editing here does
// not move the ones an entry works with. The constructor leaves them unopened; ensureOpen() does
// that at first use.
PlanCharging::PlanCharging(core::data::DataModules &modules)
    : m_modules(modules)
    , m_rights(modules.get<core::modules::TDM>().kindRights)
    , m_gathered(modules)
    , m_rows(modules.context().connection, modules.context().table(u"DenVykR"_s),
             u"tblDenVykRCharging"_s)
    , m_links(modules.context().connection, modules.context().table(u"NapojDenVyk"_s),
              u"tblNapojDenVykCharging"_s)
    , m_items(modules.context().connection, modules.context().table(u"Plan"_s),
              u"tblPlanCharging"_s)
    , m_professions(modules.context().connection, modules.context().table(u"PlanProfs"_s),
                    u"tblPlanProfsCharging"_s)
    , m_workers(modules.context().connection, modules.context().table(u"PlanPrac"_s),
                u"tblPlanPracCharging"_s)
{
    m_rows.setIndexName(u"byDefault"_s);
    m_links.setIndexName(u"byDefault"_s);
    // Plan is searched by tool, kind and number, which is the order in which PlanItemKey::values()
    // has to give them.
    m_items.setIndexFieldNames(u"EvidCisloStroje;DruhUdrzby;PC"_s);
    m_professions.setIndexFieldNames(professionFields);
    m_workers.setIndexFieldNames(professionFields + u";OsobniCislo"_s);
}

// After a rollback the cursors read the store again and forget what they
// held of the undone writes.
core::db::SaveScope::AfterRollback PlanCharging::released()
{
    // The list is emptied when the scope is being built, before the operation does anything. Items
    // left by an operation that threw before its roll-up are therefore not carried into the next
    // one.
    m_touched.clear();
    return core::data::rereadCursors({&m_rows, &m_links, &m_items, &m_professions, &m_workers});
}

// The report's rows to charge, read with their links, their plan items and
// whether the worker is planned under his profession already, by one
// statement, so the fixing costs a few statements however many rows it has.
std::vector<PlanCharging::ChargedRow> PlanCharging::rowsToCharge(const ReportKey &report,
                                                                 const QString &profession)
{
    const core::db::Connection &connection = m_modules.context().connection;
    const core::db::Dialect &dialect = connection.dialect();
    const auto id = [&dialect](const QString &name) { return dialect.identifier(name); };
    const QString rowId = core::schema::sqlnames::rowId;
    using core::schema::keyColumn;
    using core::schema::keyEquals;
    // The item as the item cursor finds it: the first in the order of its
    // fields, compared as the fields' default key compares them, as no index
    // starts with them.
    const QString itemCollation =
        u" COLLATE "_s + core::db::collationName(core::schema::IndexKeyField().collation);
    // Three key columns are compared with the link and the fourth with a bound profession, so each
    // use of this condition adds one bound value to the statement.
    const auto onLink = [&](const QString &table, const QString &alias) -> QString {
        return keyColumn(table, u"byDefault"_s, 0, alias) + u" = l.IDstroje AND "_s
            + keyColumn(table, u"byDefault"_s, 1, alias) + u" = l.IDprof AND "_s
            + keyColumn(table, u"byDefault"_s, 2, alias) + u" = l.ProfPC AND "_s
            + keyEquals(table, u"byDefault"_s, 3, alias);
    };
    // The loop below reads by position. These are columns 0 to 12, the nine item fields follow as
    // 13 to 21 and the worker flag is 22; a column added here shifts the numbers used there.
    QStringList columns{u"r."_s + rowId, u"r.PorVyk"_s,    u"r.DobaPrace"_s, u"r.JeKonVyk"_s,
                        u"r.Datum"_s,    u"l."_s + rowId,  u"l.IDstroje"_s,  u"l.IDprof"_s,
                        u"l.ProfPC"_s,   u"l.DobaPrace"_s, u"p."_s + rowId,  u"f."_s + rowId,
                        u"f.Datum"_s};
    for (const QString &field : itemFields)
        columns.append(u"p."_s + field);
    // The inner join leaves out rows without a link, while the left joins keep rows whose item or
    // profession is not in the plan. Rows with a filled IDprof are passed over, and chargeReport()
    // fills that field, so a second run does not charge the same row again.
    const QString sql = u"SELECT "_s + columns.join(u", "_s)
        + u", CASE WHEN EXISTS (SELECT 1 FROM "_s + id(u"PlanPrac"_s) + u" w WHERE "_s
        + onLink(u"PlanPrac"_s, u"w"_s)
        + u" AND w.OsobniCislo = r.OsobniCislo) THEN 1 ELSE 0 END FROM "_s + id(u"DenVykR"_s)
        + u" r JOIN "_s + id(u"NapojDenVyk"_s) + u" l ON "_s
        + keyEquals(u"NapojDenVyk"_s, u"byDefault"_s, 0, u"l"_s) + u" AND "_s
        + keyEquals(u"NapojDenVyk"_s, u"byDefault"_s, 1, u"l"_s) + u" AND "_s
        + keyEquals(u"NapojDenVyk"_s, u"byDefault"_s, 2, u"l"_s)
        + u" AND l.PorVyk = r.PorVyk LEFT JOIN "_s + id(u"Plan"_s) + u" p ON p."_s + rowId
        + u" = (SELECT MIN(q."_s + rowId + u") FROM "_s + id(u"Plan"_s)
        + u" q WHERE q.EvidCisloStroje"_s + itemCollation + u" = l.IDstroje AND q.DruhUdrzby"_s
        + itemCollation + u" = l.IDprof AND q.PC = l.ProfPC) LEFT JOIN "_s + id(u"PlanProfs"_s)
        + u" f ON "_s + onLink(u"PlanProfs"_s, u"f"_s) + u" WHERE "_s
        + keyEquals(u"DenVykR"_s, u"byDefault"_s, 0, u"r"_s) + u" AND "_s
        + keyEquals(u"DenVykR"_s, u"byDefault"_s, 1, u"r"_s) + u" AND "_s
        + keyEquals(u"DenVykR"_s, u"byDefault"_s, 2, u"r"_s)
        + u" AND (r.IDprof IS NULL OR r.IDprof = '') ORDER BY r.PorVyk, r."_s + rowId;
    const QVariantList key = report.values();
    // The values follow the question marks through the text: profession for the worker test, three
    // key values for the link, profession for the planned profession, three key values for the
    // row.
    const std::unique_ptr<core::db::ResultRows> read =
        connection.select(sql, QVariantList{profession} + key + QVariantList{profession} + key);
    // Values are converted by the field definition of the table they come from, so that they
    // compare and write back like values read through a cursor.
    const auto value = [&read](const core::data::TableDataset &table, int column,
                               const QString &field) {
        return core::data::fromSqlValue(table.field(field), read->value(column));
    };
    std::vector<ChargedRow> rows;
    while (read->next()) {
        ChargedRow row;
        row.rowId = read->value(0);
        row.number = read->value(1).toInt();
        row.time = value(m_rows, 2, u"DobaPrace"_s);
        row.finished = value(m_rows, 3, u"JeKonVyk"_s).toBool();
        row.day = value(m_rows, 4, u"Datum"_s);
        row.linkId = read->value(5);
        row.item = {value(m_links, 6, u"IDstroje"_s).toString(),
                    value(m_links, 7, u"IDprof"_s).toString(), value(m_links, 8, u"ProfPC"_s)};
        row.linkTime = value(m_links, 9, u"DobaPrace"_s);
        row.itemId = read->value(10);
        // The left join gives no row id when the profession is not planned on the item, which
        // tells that apart from a planned profession without a date.
        row.professionPlanned = !read->value(11).isNull();
        row.professionDay = value(m_professions, 12, u"Datum"_s);
        for (int i = 0; i < itemFields.size(); ++i)
            row.itemValues.insert(itemFields[i], value(m_items, 13 + i, itemFields[i]));
        row.workerPlanned = read->value(13 + int(itemFields.size())).toInt() != 0;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Rows are worked through in memory against a running picture of each item, so that a later row
// sees what an earlier one changed. New professions and workers are posted at once, while the
// updates are collected and written after the loop. The answer counts the rows read, including
// those whose item was missing or skipped.
int PlanCharging::chargeReport(const ReportKey &report)
{
    core::db::SaveScope write(m_modules.context().connection, released());
    reread();
    const QString profession = professionOf(report.worker);
    const std::vector<ChargedRow> rows = rowsToCharge(report, profession);

    // Each item as the rows before have left it.
    struct Item
    {
        QHash<QString, QVariant> values;
        QStringList written;
    };
    // The hash finds an item quickly but has no dependable order, so the vector keeps the order in
    // which the items were first met for the writes.
    QHash<qint64, Item> items;
    std::vector<qint64> itemOrder;
    // The planned profession and worker of each item, as the rows before have
    // left them; keyed as their keys compare, without regard to case.
    struct Planned
    {
        bool profession = false;
        QVariant professionDay;
        bool worker = false;
    };
    QHash<QString, Planned> planned;
    // The hours added to the planned workers, each row's in turn.
    std::vector<std::vector<std::pair<PlanItemKey, double>>> additions;
    core::data::SqlRowBatch writes;
    // Goes through the field's own conversion first, because these statements bypass the cursors
    // that would otherwise do it.
    const auto stored = [](const core::data::TableDataset &table, const QString &field,
                           const QVariant &value) {
        const core::data::Field &f = table.field(field);
        return core::data::toSqlValue(f, f.convert(value));
    };
    // Skipped items are not charged, as if they were gone.
    const auto found = [](const ChargedRow &row) {
        return !row.itemId.isNull() && !row.itemValues.value(u"JeVynech"_s).toBool();
    };
    // The rights for all found items are checked before the first write, so a refusal on the last
    // row comes before any profession or worker has been posted.
    for (const ChargedRow &row : rows) {
        if (found(row))
            requireRight(row.item);
    }
    for (const ChargedRow &row : rows) {
        const PlanItemKey &link = row.item;
        const double hours = hoursOf(row.time);
        // A row whose item is missing or skipped bypasses this block and changes nothing in the
        // plan, yet its link still records the time and the row is still stamped below.
        if (found(row)) {
            const qint64 itemId = row.itemId.toLongLong();
            // Just the first row on an item takes the values read from the store. Later rows carry
            // on from the working copy, as every row's read shows the state before the charging.
            if (!items.contains(itemId)) {
                items.insert(itemId, {row.itemValues, {}});
                itemOrder.push_back(itemId);
            }
            Item &item = items[itemId];
            // The separator keeps the parts distinct: tool "A" with kind "BC" must not give the
            // same key as tool "AB" with kind "C".
            const QString plannedKey = link.tool.toCaseFolded() + QChar(u'\x1f')
                + link.kind.toCaseFolded() + QChar(u'\x1f') + link.number.toString();
            if (!planned.contains(plannedKey))
                planned.insert(plannedKey,
                               {row.professionPlanned, row.professionDay, row.workerPlanned});
            Planned &plan = planned[plannedKey];
            // The new profession takes the hours of the row that brought it in; further rows in
            // this run find it planned and do not add to its hours.
            if (!plan.profession) {
                plan.professionDay =
                    planProfession(link, profession, item.values.value(u"DatumP"_s), hours,
                                   item.values.value(u"JeFixObs"_s).toBool());
                plan.profession = true;
            }
            // One UPDATE can add to an item just once, since its CASE stops at the first match. A
            // repeated item therefore goes to the next level: rows A 2 h, B 1 h, A 3 h give level
            // 0 with A 2 and B 1, and level 1 with A 3, so A gains 5 in two statements.
            if (plan.worker) {
                size_t level = 0;
                while (level < additions.size()
                       && std::any_of(additions[level].begin(), additions[level].end(),
                                      [&](const auto &added) { return added.first == link; }))
                    ++level;
                if (level == additions.size())
                    additions.emplace_back();
                additions[level].emplace_back(link, hours);
            } else {
                // The inserted worker already holds this row's hours, so they must not be added
                // again. Two rows of 2 h and 3 h for an unplanned worker give an insert with 2 and
                // then an addition of 3.
                planWorker(link, profession, report.worker, plan.professionDay, hours);
                plan.worker = true;
            }
            // Changes the working copy and notes the field once, so that the item's UPDATE names
            // just the fields that were set.
            const auto set = [&item](const QString &field, const QVariant &value) {
                item.values.insert(field, value);
                if (!item.written.contains(field))
                    item.written.append(field);
            };
            // An unfinished row leaves the mark as it is, so one finished row is enough whatever
            // the order of the rows.
            if (row.finished)
                set(u"JeKonVyk"_s, true);
            set(u"JeFixObs"_s, true);
            // The first charged row fixes the change date; later rows find it filled and move
            // nothing. The date is set before datesOnChange() is called, because that reads the
            // item's values from the working copy.
            if (item.values.value(u"DatumZmena"_s).isNull()) {
                set(u"DatumZmena"_s, row.day);
                const auto moved = core::modules::tdm::PlanItemRules::datesOnChange(
                    row.day, [&item](const QString &field) { return item.values.value(field); });
                for (const auto &[field, value] : moved)
                    set(field, value);
            }
            touch(link);
        }
        // The link records the time it charged, which the corrections compare with.
        if (row.linkTime != row.time)
            writes.update(core::data::SqlRow(u"NapojDenVyk"_s)
                              .set(u"DobaPrace"_s, stored(m_links, u"DobaPrace"_s, row.time))
                              .key(core::schema::sqlnames::rowId, row.linkId));
        // The filled IDprof takes the row out of what rowsToCharge() reads next time.
        writes.update(core::data::SqlRow(u"DenVykR"_s)
                          .set(u"IDprof"_s, stored(m_rows, u"IDprof"_s, link.kind))
                          .set(u"ProfPC"_s, stored(m_rows, u"ProfPC"_s, link.number))
                          .set(u"KodProfs"_s, stored(m_rows, u"KodProfs"_s, profession))
                          .key(core::schema::sqlnames::rowId, row.rowId));
    }
    // However many rows fell on an item, it gets one UPDATE with the values the last of them left.
    for (const qint64 itemId : itemOrder) {
        const Item &item = items[itemId];
        core::data::SqlRow update(u"Plan"_s);
        for (const QString &field : item.written)
            update.set(field, stored(m_items, field, item.values.value(field)));
        writes.update(update.key(core::schema::sqlnames::rowId, itemId));
    }
    writes.write(m_modules.context().connection);
    for (const auto &level : additions)
        addWorkerHours(level, profession, report.worker);
    // The callback runs after the rows' writes but before the roll-up and the commit, so the
    // changes are not final yet when it is called.
    for (const ChargedRow &row : rows) {
        if (afterRow)
            afterRow(row.number);
    }
    // The sums are computed from the stored workers, so the roll-up has to follow the added hours
    // and still belong to the same commit.
    rollUpTouched();
    write.commit();
    return int(rows.size());
}

// Moves a row to another item by undoing its old charge and charging it anew. An unknown row ends
// the operation with nothing changed. The finished mark is not carried to the new item here, as
// charge() is called with finishing false.
void PlanCharging::relink(const ReportKey &report, int row, const PlanItemKey &item)
{
    core::db::SaveScope write(m_modules.context().connection, released());
    reread();
    ensureOpen(m_links);
    m_links.refresh();
    if (!findRow(report, row))
        return;
    // The charge is withdrawn first, because withdraw() takes the item and the hours from the link
    // that is then deleted.
    if (m_links.findKey(rowKey(report, row))) {
        withdraw(report);
        m_links.remove();
    }
    m_gathered.make(report, row, item);
    // The new link was made through m_gathered, so this cursor has to read it in. Both cursors are
    // then placed again, since charge() works on their current records.
    m_links.refresh();
    findRow(report, row);
    m_links.findKey(rowKey(report, row));
    charge(report, false);
    rollUpTouched();
    write.commit();
}

void PlanCharging::unlink(const ReportKey &report, int row)
{
    core::db::SaveScope write(m_modules.context().connection, released());
    reread();
    ensureOpen(m_links);
    m_links.refresh();
    if (!findRow(report, row) || !m_links.findKey(rowKey(report, row)))
        return;
    // The order counts: the withdrawal still needs the link, and stamp() works on the row that
    // findRow() has just reached.
    withdraw(report);
    stamp(nullptr, {});
    m_links.remove();
    rollUpTouched();
    write.commit();
}

// Compares each link with its row as it is now. A link whose row is gone or names another item is
// withdrawn and deleted; one that still fits has its finished mark and its difference in hours
// carried to the plan.
void PlanCharging::reconcile(const ReportKey &report)
{
    core::db::SaveScope write(m_modules.context().connection, released());
    reread();
    ensureOpen(m_links);
    // The same values at both ends limit the cursor to this report's links. The row numbers are
    // gathered before anything is changed, because the loop below deletes links and needs the
    // cursor without its range for the full key.
    m_links.setRange(report.values(), report.values());
    m_links.refresh();
    std::vector<int> linked;
    for (m_links.first(); !m_links.eof(); m_links.next())
        linked.push_back(m_links[u"PorVyk"_s].asInt());
    m_links.cancelRange();
    for (int row : linked) {
        m_links.refresh();
        if (!m_links.findKey(rowKey(report, row)))
            continue;
        const PlanItemKey item = currentLink();
        const bool rowFound = findRow(report, row);
        // A row whose IDprof or ProfPC was emptied or changed no longer matches its link and loses
        // it. Text is compared without regard to case, as "kl-7" and "KL-7" name one tool.
        const bool sameItem = rowFound
            && m_rows[u"EvidCislo"_s].asString().compare(item.tool, Qt::CaseInsensitive) == 0
            && m_rows[u"IDprof"_s].asString().compare(item.kind, Qt::CaseInsensitive) == 0
            && m_rows[u"ProfPC"_s].value().toLongLong() == item.number.toLongLong();
        if (!sameItem) {
            withdraw(report);
            if (rowFound)
                stamp(nullptr, {});
            m_links.remove();
            continue;
        }
        // The link of a missing or skipped item is kept unchanged, along with the time it records.
        if (!findItem(item))
            continue;
        requireRight(item);
        // Here the mark follows the row both ways, so a row corrected to unfinished also clears it
        // on the item.
        m_items.edit();
        m_items[u"JeKonVyk"_s] = m_rows[u"JeKonVyk"_s].asBool();
        m_items.post();
        const QString profession = professionOf(report.worker);
        // The link holds what was charged and the row what is reported now: 06:00 in the link and
        // 07:30 in the row give 1.5 hours to add, the reverse gives -1.5.
        const double change =
            hoursOf(m_rows[u"DobaPrace"_s].value()) - hoursOf(m_links[u"DobaPrace"_s].value());
        // When the profession or the worker is no longer planned, the link keeps its old time, as
        // the difference did not reach the plan.
        if (change == 0 || !m_professions.findKey({item.tool, item.kind, item.number, profession})
            || !workerHours(item, profession, report.worker))
            continue;
        addWorkerHours(item, profession, report.worker, change);
        m_links.edit();
        m_links[u"DobaPrace"_s] = m_rows[u"DobaPrace"_s].value();
        m_links.post();
        touch(item);
    }
    rollUpTouched();
    write.commit();
}

bool PlanCharging::findRow(const ReportKey &report, int row)
{
    // Leaves m_rows on the row found; charge() and stamp() depend on that position.
    ensureOpen(m_rows);
    return m_rows.findKey(rowKey(report, row));
}

PlanItemKey PlanCharging::currentLink() const
{
    // Copies the key out, so that it can still be used after the link is deleted. The cursor has
    // to stand on a link when this is called.
    return {m_links[u"IDstroje"_s].asString(), m_links[u"IDprof"_s].asString(),
            m_links[u"ProfPC"_s].value()};
}

// Skipped items are not charged, as if they were gone.
bool PlanCharging::findItem(const PlanItemKey &item)
{
    // The profession and worker cursors are opened here as well, because callers search the
    // professions right after finding an item.
    for (Dataset *cursor :
         {static_cast<Dataset *>(&m_items), static_cast<Dataset *>(&m_professions),
          static_cast<Dataset *>(&m_workers)})
        ensureOpen(*cursor);
    return m_items.findKey(item.values()) && !m_items[u"JeVynech"_s].asBool();
}

void PlanCharging::requireRight(const PlanItemKey &item)
{
    // The refusal is thrown, so the running operation is left before its commit.
    if (m_rights.KontrolaDrUdrRights(item.kind))
        return;
    throw core::data::DatasetError(
        tr("Nemáte přiděleno právo na tento druh údržby!") + u"\n\r"_s
        + tr("Položka plánu: %1, %2, %3").arg(item.tool, item.kind, item.number.toString()));
}

QString PlanCharging::professionOf(const QVariant &worker)
{
    // One report belongs to one worker, so remembering the last answer spares a query for each
    // row. The answer is kept across operations until another worker is asked for.
    if (m_professionOf && m_professionOf->first == worker)
        return m_professionOf->second;
    const core::db::Connection &connection = m_modules.context().connection;
    const core::db::Dialect &dialect = connection.dialect();
    const QString profession =
        connection
            .scalar(u"SELECT %1 FROM %2 WHERE %3 = ?"_s.arg(dialect.identifier(u"KodProfs"_s),
                                                            dialect.identifier(u"Pracovnici"_s),
                                                            dialect.identifier(u"OsobniCislo"_s)),
                    {worker})
            .toString();
    m_professionOf = std::pair(worker, profession);
    return profession;
}

// Read from the store: the hours are written by statements, not through a
// cursor.
std::optional<double> PlanCharging::workerHours(const PlanItemKey &item, const QString &profession,
                                                const QVariant &worker)
{
    const core::db::Connection &connection = m_modules.context().connection;
    const core::db::Dialect &dialect = connection.dialect();
    const auto rows =
        connection.select(u"SELECT %1 FROM %2 WHERE "_s.arg(dialect.identifier(u"Hodiny"_s),
                                                            dialect.identifier(u"PlanPrac"_s))
                              + workerCondition(),
                          {item.tool, item.kind, item.number, profession, worker});
    // No row means the worker is not planned. Callers test whether there is a value and not its
    // size, so a planned worker with zero hours still counts as planned.
    if (!rows->next())
        return std::nullopt;
    return rows->value(0).toDouble();
}

void PlanCharging::removeWorker(const PlanItemKey &item, const QString &profession,
                                const QVariant &worker)
{
    // Deletes by statement, without moving or refreshing m_workers.
    const core::db::Connection &connection = m_modules.context().connection;
    connection.exec(u"DELETE FROM "_s + connection.dialect().identifier(u"PlanPrac"_s)
                        + u" WHERE "_s + workerCondition(),
                    {item.tool, item.kind, item.number, profession, worker});
}

void PlanCharging::reread()
{
    // Cursors stay open between operations and may hold outdated rows. Closed ones are left
    // closed, since ensureOpen() opens them when they are needed.
    for (Dataset *cursor :
         {static_cast<Dataset *>(&m_rows), static_cast<Dataset *>(&m_links),
          static_cast<Dataset *>(&m_items), static_cast<Dataset *>(&m_professions),
          static_cast<Dataset *>(&m_workers)})
        if (cursor->isActive())
            cursor->refresh();
}

void PlanCharging::addWorkerHours(const PlanItemKey &item, const QString &profession,
                                  const QVariant &worker, double hours)
{
    addWorkerHours({{item, hours}}, profession, worker);
}

// Adds to workers that are already planned; an item without the worker matches no row and is
// passed over silently. Within one call an item may appear once, otherwise the CASE would take its
// first amount and lose the second. Missing hours count as zero.
void PlanCharging::addWorkerHours(const std::vector<std::pair<PlanItemKey, double>> &additions,
                                  const QString &profession, const QVariant &worker)
{
    const core::db::Connection &connection = m_modules.context().connection;
    const core::db::Dialect &dialect = connection.dialect();
    const QString column = dialect.identifier(u"Hodiny"_s);
    const QString condition = u'(' + workerCondition() + u')';
    // Bound values per item: the key twice and the hours; within the limit
    // of bound values of either backend.
    constexpr size_t perStatement = 60;
    // A full statement binds 60 times 11 values, which is 660; 130 additions go out as 60, 60 and
    // 10.
    for (size_t first = 0; first < additions.size(); first += perStatement) {
        const size_t last = std::min(additions.size(), first + perStatement);
        QString cases;
        QStringList matches;
        QVariantList caseValues;
        QVariantList matchValues;
        // The values are kept in two lists because all the question marks of the CASE come before
        // those of the WHERE.
        for (size_t i = first; i < last; ++i) {
            const auto &[item, hours] = additions[i];
            const QVariantList key{item.tool, item.kind, item.number, profession, worker};
            cases += u" WHEN "_s + condition + u" THEN ?"_s;
            caseValues << key << hours;
            matches << condition;
            matchValues << key;
        }
        // The ELSE, never taken, gives the hours' type to the bound values.
        connection.exec(u"UPDATE %1 SET %2 = COALESCE(%2, 0) + CASE%3 ELSE %2 END WHERE "_s.arg(
                            dialect.identifier(u"PlanPrac"_s), column, cases)
                            + matches.join(u" OR "_s),
                        caseValues + matchValues);
    }
}

void PlanCharging::touch(const PlanItemKey &item)
{
    // A repeated item is kept once, so its sums are computed once however many rows changed it.
    if (std::find(m_touched.begin(), m_touched.end(), item) == m_touched.end())
        m_touched.push_back(item);
}

// Each item's sum of planned hours and number of workers, once an operation
// has changed its workers.
void PlanCharging::rollUpTouched()
{
    core::db::Connection &connection = m_modules.context().connection;
    const core::db::Dialect &dialect = connection.dialect();
    const core::schema::TableDef &workers = m_modules.context().table(u"PlanPrac"_s);
    using core::modules::plan::RollUpScope;
    const QString rollUp =
        core::modules::plan::workerRollUpSql(dialect, workers, RollUpScope::AllRows);
    // The parentheses keep one item's condition together when the conditions are joined with OR.
    const QString row =
        u'(' + core::modules::plan::planRowCondition(dialect, workers, RollUpScope::OneRow) + u')';
    // Taking the list over leaves m_touched empty for the next operation. If nothing was touched,
    // the loop sends no statement.
    const std::vector<PlanItemKey> touched = std::exchange(m_touched, {});
    constexpr size_t perStatement = 200;
    for (size_t first = 0; first < touched.size(); first += perStatement) {
        const size_t last = std::min(touched.size(), first + perStatement);
        QStringList rows;
        QVariantList values;
        for (size_t i = first; i < last; ++i) {
            rows << row;
            values << touched[i].values();
        }
        // The added AND relies on the roll-up SQL ending inside its WHERE clause; it narrows the
        // update from all plan items to the touched ones.
        connection.exec(rollUp + u" AND ("_s + rows.join(u" OR "_s) + u')', values);
    }
}

// Charges the one row and link the cursors stand on, by the same rules as the loop in
// chargeReport(). The caller has to place both cursors first, and the roll-up is left to it.
void PlanCharging::charge(const ReportKey &report, bool finishing)
{
    const PlanItemKey item = currentLink();
    const QString profession = professionOf(report.worker);
    const double hours = hoursOf(m_rows[u"DobaPrace"_s].value());
    if (findItem(item)) {
        requireRight(item);
        // The profession has to be there before the worker, who takes over its date.
        const QVariant professionDay =
            m_professions.findKey({item.tool, item.kind, item.number, profession})
            ? m_professions[u"Datum"_s].value()
            : planProfession(item, profession, m_items[u"DatumP"_s].value(), hours,
                             m_items[u"JeFixObs"_s].asBool());
        // The test is whether the worker is planned at all: his hours are added to, or he is
        // inserted holding them.
        if (workerHours(item, profession, report.worker))
            addWorkerHours(item, profession, report.worker, hours);
        else
            planWorker(item, profession, report.worker, professionDay, hours);
        m_items.edit();
        if (finishing && m_rows[u"JeKonVyk"_s].asBool())
            m_items[u"JeKonVyk"_s] = true;
        m_items[u"JeFixObs"_s] = true;
        // An item charged before keeps its first change date, so its other dates are not moved a
        // second time.
        if (m_items[u"DatumZmena"_s].isNull()) {
            m_items[u"DatumZmena"_s] = m_rows[u"Datum"_s].value();
            core::modules::tdm::PlanItemRules::changeDateSet(m_items[u"DatumZmena"_s]);
        }
        m_items.post();
        touch(item);
    }
    // The link records the time it charged, which the corrections compare with.
    if (m_links[u"DobaPrace"_s].value() != m_rows[u"DobaPrace"_s].value()) {
        m_links.edit();
        m_links[u"DobaPrace"_s] = m_rows[u"DobaPrace"_s].value();
        m_links.post();
    }
    // The row is stamped even when the item was not found, as chargeReport() does too.
    stamp(&item, profession);
}

namespace {

using FieldValues = QList<std::pair<QString, QVariant>>;

// A planned profession's key on an item, with which its workers' keys begin.
FieldValues professionKey(const PlanItemKey &item, const QString &profession)
{
    // Gives the values by field name, so planWorker() can extend the same list with the worker's
    // own fields.
    return {{u"IDstroje"_s, item.tool},
            {u"IDprof"_s, item.kind},
            {u"ProfPC"_s, item.number},
            {u"KodProfs"_s, profession}};
}

// A row of one of the charging's cursors appended with the values given.
void appendRow(core::data::TableDataset &cursor, const FieldValues &values)
{
    // After the post the cursor stands on the new row, from which planProfession() reads the date
    // back.
    ensureOpen(cursor);
    cursor.append();
    for (const auto &[field, value] : values)
        cursor[field] = value;
    cursor.post();
}

} // namespace

// A profession not planned on the item yet comes with the row's hours and one
// worker; answers its date as stored.
QVariant PlanCharging::planProfession(const PlanItemKey &item, const QString &profession,
                                      const QVariant &day, double hours, bool fixed)
{
    appendRow(m_professions,
              professionKey(item, profession)
                  + FieldValues{{u"Datum"_s, day},
                                {u"Hodiny"_s, hours},
                                {u"PocPrac"_s, 1},
                                {u"JeFixObs"_s, fixed}});
    return m_professions[u"Datum"_s].value();
}

void PlanCharging::planWorker(const PlanItemKey &item, const QString &profession,
                              const QVariant &worker, const QVariant &day, double hours)
{
    appendRow(
        m_workers,
        professionKey(item, profession)
            + FieldValues{{u"OsobniCislo"_s, worker}, {u"Datum"_s, day}, {u"Hodiny"_s, hours}});
}

// Takes the current link's charge off the plan. Nothing happens when the item is missing or
// skipped, or when the profession or the worker is not planned. Otherwise just the worker's row
// changes: the planned profession and the item's marks and dates stay as the charging left them.
void PlanCharging::withdraw(const ReportKey &report)
{
    const PlanItemKey item = currentLink();
    const QString profession = professionOf(report.worker);
    if (!findItem(item))
        return;
    requireRight(item);
    if (!m_professions.findKey({item.tool, item.kind, item.number, profession})
        || !workerHours(item, profession, report.worker))
        return;
    // The link's time is used because the row may have been corrected since it was charged. With
    // the default rounding, a link of 06:30 gives 6.5 and is compared as 6, one of 07:30 gives 7.5
    // and is compared as 8; a worker with any other amount stays and has the unrounded hours
    // subtracted.
    const double hours = hoursOf(m_links[u"DobaPrace"_s].value());
    // The planned worker goes when he holds the link's hours rounded to a whole
    // number, halves to the even one.
    if (std::abs(*workerHours(item, profession, report.worker) - std::nearbyint(hours)) < 1e-9)
        removeWorker(item, profession, report.worker);
    else
        addWorkerHours(item, profession, report.worker, -hours);
    touch(item);
}

// Writes the charged item into the row m_rows stands on, or empties the three fields when no item
// is given. An emptied IDprof makes the row eligible for rowsToCharge() again once it has a link.
void PlanCharging::stamp(const PlanItemKey *item, const QString &profession)
{
    m_rows.edit();
    if (item) {
        m_rows[u"IDprof"_s] = item->kind;
        m_rows[u"ProfPC"_s] = item->number;
        m_rows[u"KodProfs"_s] = profession;
    } else {
        m_rows[u"IDprof"_s].clear();
        m_rows[u"ProfPC"_s].clear();
        m_rows[u"KodProfs"_s].clear();
    }
    m_rows.post();
}

} // namespace machines::toolshop
