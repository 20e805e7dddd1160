#include "machines/toolshop/PlanCharging.h"

#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/modules/TDM.h"
#include "core/modules/plan/PlanRollUp.h"
#include "core/modules/tdm/PlanItemRules.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/DayFraction.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace machines::toolshop {

using core::data::Dataset;

namespace {

const QString professionFields = u"IDstroje;IDprof;ProfPC;KodProfs"_s;

double hoursOf(const QVariant &time)
{
    return time.isNull() ? 0.0 : core::services::fractionOfDay(time.toTime()) * 24;
}

using core::modules::tdm2::ensureOpen;

// The planned worker of a profession on a plan item, as its key compares it.
QString workerCondition()
{
    QStringList parts;
    for (int position = 0; position < 5; ++position)
        parts << core::schema::keyEquals(u"PlanPrac"_s, u"byDefault"_s, position);
    return parts.join(u" AND "_s);
}

QVariantList rowKey(const ReportKey &report, int row)
{
    QVariantList key = report.values();
    key.append(row);
    return key;
}

} // namespace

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
    m_items.setIndexFieldNames(u"EvidCisloStroje;DruhUdrzby;PC"_s);
    m_professions.setIndexFieldNames(professionFields);
    m_workers.setIndexFieldNames(professionFields + u";OsobniCislo"_s);
}

// After a rollback the cursors read the store again and forget what they
// held of the undone writes.
core::db::SaveScope::AfterRollback PlanCharging::released()
{
    m_touched.clear();
    return core::data::rereadCursors({&m_rows, &m_links, &m_items, &m_professions, &m_workers});
}

int PlanCharging::chargeReport(const ReportKey &report)
{
    core::db::SaveScope write(m_modules.context().connection, released());
    reread();
    int charged = 0;
    ensureOpen(m_links);
    for (int row : m_gathered.rowsOf(report)) {
        if (!findRow(report, row) || !m_links.findKey(rowKey(report, row)))
            continue;
        if (!m_rows[u"IDprof"_s].asString().isEmpty())
            continue;
        charge(report, true);
        ++charged;
        if (afterRow)
            afterRow(row);
    }
    rollUpTouched();
    write.commit();
    return charged;
}

void PlanCharging::relink(const ReportKey &report, int row, const PlanItemKey &item)
{
    core::db::SaveScope write(m_modules.context().connection, released());
    reread();
    ensureOpen(m_links);
    m_links.refresh();
    if (!findRow(report, row))
        return;
    if (m_links.findKey(rowKey(report, row))) {
        withdraw(report);
        m_links.remove();
    }
    m_gathered.make(report, row, item);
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
    withdraw(report);
    stamp(nullptr, {});
    m_links.remove();
    rollUpTouched();
    write.commit();
}

void PlanCharging::reconcile(const ReportKey &report)
{
    core::db::SaveScope write(m_modules.context().connection, released());
    reread();
    ensureOpen(m_links);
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
        if (!findItem(item))
            continue;
        requireRight(item);
        m_items.edit();
        m_items[u"JeKonVyk"_s] = m_rows[u"JeKonVyk"_s].asBool();
        m_items.post();
        const QString profession = professionOf(report.worker);
        const double change =
            hoursOf(m_rows[u"DobaPrace"_s].value()) - hoursOf(m_links[u"DobaPrace"_s].value());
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
    ensureOpen(m_rows);
    return m_rows.findKey(rowKey(report, row));
}

PlanItemKey PlanCharging::currentLink() const
{
    return {m_links[u"IDstroje"_s].asString(), m_links[u"IDprof"_s].asString(),
            m_links[u"ProfPC"_s].value()};
}

// Skipped items are not charged, as if they were gone.
bool PlanCharging::findItem(const PlanItemKey &item)
{
    for (Dataset *cursor :
         {static_cast<Dataset *>(&m_items), static_cast<Dataset *>(&m_professions),
          static_cast<Dataset *>(&m_workers)})
        ensureOpen(*cursor);
    return m_items.findKey(item.values()) && !m_items[u"JeVynech"_s].asBool();
}

void PlanCharging::requireRight(const PlanItemKey &item)
{
    if (m_rights.KontrolaDrUdrRights(item.kind))
        return;
    throw core::data::DatasetError(
        tr("Nemáte přiděleno právo na tento druh údržby!") + u"\n\r"_s
        + tr("Položka plánu: %1, %2, %3").arg(item.tool, item.kind, item.number.toString()));
}

QString PlanCharging::professionOf(const QVariant &worker)
{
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
    if (!rows->next())
        return std::nullopt;
    return rows->value(0).toDouble();
}

void PlanCharging::removeWorker(const PlanItemKey &item, const QString &profession,
                                const QVariant &worker)
{
    const core::db::Connection &connection = m_modules.context().connection;
    connection.exec(u"DELETE FROM "_s + connection.dialect().identifier(u"PlanPrac"_s)
                        + u" WHERE "_s + workerCondition(),
                    {item.tool, item.kind, item.number, profession, worker});
}

void PlanCharging::reread()
{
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
    const core::db::Connection &connection = m_modules.context().connection;
    const core::db::Dialect &dialect = connection.dialect();
    const QString column = dialect.identifier(u"Hodiny"_s);
    connection.exec(u"UPDATE %1 SET %2 = COALESCE(%2, 0) + ? WHERE "_s.arg(
                        dialect.identifier(u"PlanPrac"_s), column)
                        + workerCondition(),
                    {hours, item.tool, item.kind, item.number, profession, worker});
}

void PlanCharging::touch(const PlanItemKey &item)
{
    if (std::find(m_touched.begin(), m_touched.end(), item) == m_touched.end())
        m_touched.push_back(item);
}

// Each item's sum of planned hours and number of workers, once an operation
// has changed its workers.
void PlanCharging::rollUpTouched()
{
    core::db::Connection &connection = m_modules.context().connection;
    const QString rollUp = core::modules::plan::workerRollUpSql(
        connection.dialect(), m_modules.context().table(u"PlanPrac"_s),
        core::modules::plan::RollUpScope::OneRow);
    for (const PlanItemKey &item : std::exchange(m_touched, {}))
        connection.exec(rollUp, item.values());
}

void PlanCharging::charge(const ReportKey &report, bool finishing)
{
    const PlanItemKey item = currentLink();
    const QString profession = professionOf(report.worker);
    const double hours = hoursOf(m_rows[u"DobaPrace"_s].value());
    if (findItem(item)) {
        requireRight(item);
        const QVariant day = m_items[u"DatumP"_s].value();
        if (!m_professions.findKey({item.tool, item.kind, item.number, profession})) {
            m_professions.append();
            m_professions[u"IDstroje"_s] = item.tool;
            m_professions[u"IDprof"_s] = item.kind;
            m_professions[u"ProfPC"_s] = item.number;
            m_professions[u"KodProfs"_s] = profession;
            m_professions[u"Datum"_s] = day;
            m_professions[u"Hodiny"_s] = hours;
            m_professions[u"PocPrac"_s] = 1;
            m_professions[u"JeFixObs"_s] = m_items[u"JeFixObs"_s].asBool();
            m_professions.post();
        }
        if (workerHours(item, profession, report.worker)) {
            addWorkerHours(item, profession, report.worker, hours);
        } else {
            m_workers.append();
            m_workers[u"IDstroje"_s] = item.tool;
            m_workers[u"IDprof"_s] = item.kind;
            m_workers[u"ProfPC"_s] = item.number;
            m_workers[u"KodProfs"_s] = profession;
            m_workers[u"OsobniCislo"_s] = report.worker;
            m_workers[u"Datum"_s] = m_professions[u"Datum"_s].value();
            m_workers[u"Hodiny"_s] = hours;
            m_workers.post();
        }
        m_items.edit();
        if (finishing && m_rows[u"JeKonVyk"_s].asBool())
            m_items[u"JeKonVyk"_s] = true;
        m_items[u"JeFixObs"_s] = true;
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
    stamp(&item, profession);
}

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
    const double hours = hoursOf(m_links[u"DobaPrace"_s].value());
    // The planned worker goes when he holds the link's hours rounded to a whole
    // number, halves to the even one.
    if (std::abs(*workerHours(item, profession, report.worker) - std::nearbyint(hours)) < 1e-9)
        removeWorker(item, profession, report.worker);
    else
        addWorkerHours(item, profession, report.worker, -hours);
    touch(item);
}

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
