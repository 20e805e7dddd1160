/*
 * Takes machines out of service and puts them back, either the current row of fftStroje or a
 * listed selection. Taking out deletes plan rows and anchors and sets the flag with its day;
 * putting back resets the flag and may move maintenance dates by the days spent out. Questions and
 * dates are settled first and the writes then run inside MachineWrite::run, so a failure undoes
 * the whole action. The writing helpers work on the current row of fftStroje, so locate() has to
 * succeed before they are called.
 */
#include "machines/card/OutOfService.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/RowLock.h"
#include "core/data/SqlValue.h"
#include "core/data/TableDataset.h"
#include "core/data/TableWrites.h"
#include "core/data/WriteFields.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/filter/SqlCondition.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMplan.h"
#include "core/modules/plan/RangeDeletion.h"
#include "core/modules/tdm/MachineRules.h"
#include "core/schema/SqlNames.h"
#include "machines/card/MachineWrite.h"

#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace machines::card {

namespace {

// The order matters: shiftDates() takes the first five names for the series rows as well, so a
// date that only the machine has belongs after them.
const QStringList shiftedMachineDates = {u"DatumUdrzba1"_s, u"DatumUdrzba2"_s, u"DatumUdrzba3"_s,
                                         u"DatumUdrzba4"_s, u"DatumUdrzba5"_s, u"DatDg1"_s,
                                         u"DatDg2"_s,       u"DatDg3"_s};

// The caller puts the row in edit before and posts it after. Dates that are null stay null.
void moveDates(core::data::Dataset &row, const QStringList &fields, int days)
{
    for (const QString &name : fields) {
        core::data::Field &date = row.field(name);
        if (!date.isNull())
            date.setValue(date.asDateTime().addDays(days));
    }
}

QString countLine(int count)
{
    return u"\n\r"_s + OutOfService::tr("Počet strojů ve výběru: ") + QString::number(count);
}

} // namespace

OutOfService::OutOfService(core::data::DataModules &modules, core::Prompt &prompt,
                           const core::Clock &clock)
    : m_modules(modules)
    , m_dm(modules.get<core::modules::TDM>())
    , m_plan(modules.get<core::modules::TDMplan>())
    , m_prompt(prompt)
    , m_clock(clock)
{
}

int OutOfService::daysOut(const QDateTime &out, const QDate &date)
{
    // Calendar days are counted and the time is ignored: out on the 1st at 23:00 and back on the
    // 4th gives 3. A day before the one of leaving gives a negative number, which the callers
    // treat as no shift.
    return int(out.date().daysTo(date));
}

bool OutOfService::refusedNow()
{
    // Without a callback nothing is refused. A refusal shows no message from here.
    return recalculationRunning && recalculationRunning();
}

bool OutOfService::toggle(bool filterOn)
{
    core::data::TableDataset &machines = m_dm.fftStroje;
    if (!machines.isActive() || machines.isEmpty())
        return false;
    return machines.field(u"JeMimoProvoz"_s).asBool() ? putBack() : takeOut(filterOn);
}

bool OutOfService::locate(const QString &number)
{
    core::data::TableDataset &machines = m_dm.fftStroje;
    // When the cursor already stands on the machine it is not moved. The comparison ignores case,
    // and the field is read only when there is a row.
    if (!machines.isEmpty()
        && machines.field(u"EvidCislo"_s).asString().compare(number, Qt::CaseInsensitive) == 0)
        return true;
    return machines.locate(u"EvidCislo"_s, {number}, core::data::LocateOptions{true, false});
}

bool OutOfService::takeOut(bool filterOn)
{
    core::data::TableDataset &machines = m_dm.fftStroje;
    if (filterOn) {
        m_prompt.message(tr("Nejprve vypněte filtr!", "IDS_262"), core::Prompt::Icon::Warning);
        return false;
    }
    if (refusedNow())
        return false;
    // The number is kept before the questions, so that afterwards the cursor can be brought back
    // to the machine the user was asked about, whether the answer was yes or no.
    const QString number = machines.field(u"EvidCislo"_s).asString();
    const QString question = tr("Tímto příznakem vyřadíte veškeré akce z plánu", "IDS_633")
        + u"\n\r"_s + tr("a zakážete plánování údržeb na tomto stroji.", "IDS_634") + u"\n\r"_s
        + tr("Provést?", "IDS_635");
    if (!m_prompt.confirm(question)
        || !m_prompt.confirm(tr("Nevratná akce! Opravdu provést?", "IDS_637"),
                             core::Prompt::Icon::Warning)) {
        locate(number);
        return false;
    }
    if (!locate(number)) {
        m_prompt.message(tr("Nepodařilo se vymazat plán!", "IDS_263"), core::Prompt::Icon::Warning);
        return false;
    }
    if (progress)
        progress(0);
    // The list names the cursors the writes touch, so that after a failure each of them is taken
    // out of edit and read again. A further cursor used in the writes has to be added here and in
    // takeOutListed().
    MachineWrite::run(
        m_dm.context().connection,
        {&machines, &m_plan.tblPlanDetailDel, &m_plan.tblPlanProfsDel, &m_plan.tblPlanPracDel,
         &m_plan.tblPlanMatDel, &m_plan.fftZarazky},
        [&](QString &machine) {
            machine = number;
            removePlan();
            emptyAnchors();
            markOut(m_clock.today());
        },
        &m_prompt);
    if (progress)
        progress(100);
    return true;
}

void OutOfService::removePlan()
{
    core::db::Connection &connection = m_dm.context().connection;
    // The delete takes what these cursors show for the current machine, so fftStroje must stand on
    // the right row. Closing them keeps one machine's rows from being carried over to the next of
    // a list. takeOutAtOnce() goes through the same four cursors, so a change to the set belongs
    // in both places.
    for (core::data::TableDataset *rows : {&m_plan.tblPlanDetailDel, &m_plan.tblPlanProfsDel,
                                           &m_plan.tblPlanPracDel, &m_plan.tblPlanMatDel}) {
        core::modules::plan::deleteAllRecords(*rows, connection);
        rows->close();
    }
}

void OutOfService::emptyAnchors()
{
    // This deletes what the anchor cursor shows, not the anchors of one machine, so a list calls
    // it once after its walk.
    core::modules::plan::deleteAllRecords(m_plan.fftZarazky, m_dm.context().connection);
}

void OutOfService::markOut(const QDate &day)
{
    core::data::TableDataset &machines = m_dm.fftStroje;
    machines.edit();
    machines.field(u"JeMimoProvozDat"_s).setValue(QDateTime(day, QTime(0, 0)));
    machines.field(u"JeMimoProvoz"_s).setValue(true);
    machines.post();
}

void OutOfService::markBack()
{
    core::data::TableDataset &machines = m_dm.fftStroje;
    core::data::writeFields(machines,
                            {{u"JeMimoProvozDat"_s, QVariant()}, {u"JeMimoProvoz"_s, false}});
}

void OutOfService::shiftDates(int days)
{
    core::data::TableDataset &machines = m_dm.fftStroje;
    const QString number = machines.field(u"EvidCislo"_s).asString();
    // The machine's row is left in edit on purpose: this method does not post it, and both callers
    // go on with markBack(), which writes the flag to the same row.
    if (!machines.isEditing())
        machines.edit();
    moveDates(machines, shiftedMachineDates, days);

    core::data::DataContext &data = m_dm.context();
    core::db::Connection &connection = data.connection;
    // The handled machine's rows only, whatever the register's views do
    // with the shared detail cursors.
    core::data::TableDataset series(connection, data.table(u"StrojeRadyStup"_s),
                                    u"tblStrojeRadyStupPosun"_s);
    series.setIndexFieldNames(u"EvidCislo"_s);
    series.setRange({number}, {number});
    series.open();
    const QStringList seriesDates = shiftedMachineDates.mid(0, 5);
    // The walk runs by machine number, which the moved dates do not touch, so posting a row does
    // not change its place in the range.
    for (series.first(); !series.eof(); series.next()) {
        series.edit();
        moveDates(series, seriesDates, days);
        series.post();
    }

    // Kinds whose last date may move are read once, limited to those the machine uses. Both sides
    // are put in upper case, so the names match whatever their case.
    QSet<QString> shifting;
    auto kinds = connection.select(
        u"SELECT k.Nazev FROM StupneUdrzby k WHERE k.JeMimoProvozPosun = ? AND EXISTS "
        "(SELECT 1 FROM StrojeProf p WHERE p.EvidCislostroje = ? AND p.IDstupneU = k.Nazev)"_s,
        {true, number});
    while (kinds->next())
        shifting.insert(kinds->value(0).toString().toUpper());
    core::data::TableDataset assigned(connection, data.table(u"StrojeProf"_s),
                                      u"tblStrojeProfPosun"_s);
    assigned.setIndexFieldNames(u"EvidCislostroje"_s);
    assigned.setRange({number}, {number});
    assigned.open();
    for (assigned.first(); !assigned.eof(); assigned.next()) {
        // Locked rows, rows without a last date and rows of a kind not marked for shifting keep
        // their date. With 10 days, a last date on the 5th moves to the 15th.
        if (assigned.field(u"Zamek"_s).asBool() || assigned.field(u"PoslUdrzba"_s).isNull()
            || !shifting.contains(assigned.field(u"IDstupneU"_s).asString().toUpper()))
            continue;
        assigned.edit();
        moveDates(assigned, {u"PoslUdrzba"_s}, days);
        assigned.post();
    }
}

bool OutOfService::putBack()
{
    core::data::TableDataset &machines = m_dm.fftStroje;
    const QString number = machines.field(u"EvidCislo"_s).asString();
    std::function<void()> writes;
    // With this setting and a filled Date01, the machine returns without a question or a shift:
    // Date01 and the flag are reset, and JeMimoProvozDat keeps its day.
    if (keepsDayWithDate01 && !machines.field(u"Date01"_s).isNull()) {
        writes = [&machines] {
            machines.edit();
            machines.field(u"Date01"_s).setValue(QVariant());
            machines.field(u"JeMimoProvoz"_s).setValue(false);
            machines.post();
        };
    } else {
        int days = 0;
        const core::data::Field &out = machines.field(u"JeMimoProvozDat"_s);
        if (!out.isNull()) {
            const int since = daysOut(out.asDateTime(), m_clock.today());
            const QString question =
                tr("Chcete posunout poslední provedené datum u všech údržeb stroje o rozdíl mezi "
                   "dnešním datem a datem postavení stroje mimo provoz [")
                + core::data::formatDate(out.asDate()) + u"] ?"_s + u"\n\r"_s + tr("Rozdíl dnů :")
                + QString::number(since);
            // The question is asked only for a positive difference; a machine taken out today
            // gives 0 and comes back unasked. The answer is fetched before run(), so no dialog
            // waits inside the transaction.
            if (since > 0 && m_prompt.confirm(question))
                days = since;
        }
        writes = [this, days] {
            if (days > 0)
                shiftDates(days);
            markBack();
        };
    }
    MachineWrite::run(
        m_dm.context().connection, {&machines},
        [&](QString &machine) {
            machine = number;
            writes();
        },
        &m_prompt);
    return true;
}

QStringList OutOfService::numbersOf(core::data::TableDataset &list) const
{
    // A pending edit is posted first, because the numbers may be read through a second cursor,
    // which sees stored rows only.
    if (list.isEditing())
        list.post();
    return MachineWrite::listedNumbers(list);
}

// Takes the listed machines out with a few statements instead of a walk. Each entry holds number,
// name, flag and row identity, in this order. The answer false means that this way does not fit,
// not that the action failed: the caller then walks the machines in the same transaction, and rows
// already deleted here are simply no longer there for it.
bool OutOfService::takeOutAtOnce(const QList<QVariantList> &listed, const QDate &day)
{
    core::data::TableDataset &machines = m_dm.fftStroje;
    QStringList numbers;
    QVariantList identities;
    for (const QVariantList &machine : listed) {
        if (machine[2].toBool())
            continue; // out already: skipped, its plan kept
        // One machine that does not pass the check sends the whole list to the walk, before
        // anything is written.
        if (!core::modules::tdm::MachineRules::identified(machine[0].toString(),
                                                          machine[1].toString()))
            return false;
        numbers.append(machine[0].toString());
        identities.append(machine[3]);
    }
    core::db::Connection &connection = m_dm.context().connection;
    // The UPDATE below does not go through edit(), so locks held elsewhere are looked up here, for
    // all the rows together.
    if (!core::data::RowLock::heldElsewhere(connection, machines.table().name, identities)
             .isEmpty())
        return false;
    // The rows each machine's own delete would find, a few hundred machines
    // to a statement.
    constexpr qsizetype chunk = 500;
    for (core::data::TableDataset *rows : {&m_plan.tblPlanDetailDel, &m_plan.tblPlanProfsDel,
                                           &m_plan.tblPlanPracDel, &m_plan.tblPlanMatDel}) {
        if (!rows->isActive())
            rows->open();
        // 1200 numbers go in three rounds, from 0, 500 and 1000, the last with 200. Without any
        // number the loop does not run and no plan row is deleted.
        for (qsizetype from = 0; from < numbers.size(); from += chunk) {
            const std::optional<core::filter::SqlCondition> ofMachines =
                rows->shownConditionForMasters(
                    QVariantList(numbers.begin() + from,
                                 numbers.begin() + std::min(from + chunk, numbers.size())));
            if (!ofMachines || !core::modules::plan::deleteAtOnce(*rows, *ofMachines))
                return false;
        }
        rows->close();
    }
    core::data::TableDataset &anchors = m_plan.fftZarazky;
    if (!anchors.isActive())
        anchors.open();
    // The anchors go even when no machine is left to take out, as they do at the end of the walk.
    const std::optional<core::filter::SqlCondition> shown = anchors.shownCondition();
    if (!shown || !core::modules::plan::deleteAtOnce(anchors, *shown))
        return false;
    const core::data::Field &flag = machines.field(u"JeMimoProvoz"_s);
    const core::data::Field &since = machines.field(u"JeMimoProvozDat"_s);
    // The values stand in the order of the SET clause, the day before the flag; the row identities
    // are bound after them.
    const QVariantList set{core::data::toSqlValue(since, QDateTime(day, QTime(0, 0))),
                           core::data::toSqlValue(flag, true)};
    const core::db::Dialect &dialect = connection.dialect();
    const QString update = u"UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 IN (%5)"_s.arg(
        dialect.identifier(machines.table().name), dialect.identifier(since.name()),
        dialect.identifier(flag.name()), core::schema::sqlnames::rowId);
    for (qsizetype from = 0; from < identities.size(); from += chunk) {
        const QVariantList some = identities.mid(from, chunk);
        connection.exec(update.arg(QStringList(some.size(), u"?"_s).join(u", "_s)), set + some);
    }
    // The UPDATE went past the datasets, so the change of the table is announced by hand, once for
    // all rounds.
    if (!identities.isEmpty())
        core::data::TableWrites::of(connection, machines.table().name).announce(nullptr);
    return true;
}

bool OutOfService::takeOutListed(core::data::TableDataset &list, const QString &label)
{
    if (refusedNow())
        return false;
    core::data::TableDataset &machines = m_dm.fftStroje;
    if (list.isEditing())
        list.post();
    // Where no rule needs the machines one by one, their rows read at once.
    const std::optional<QList<QVariantList>> listed = &list == &machines
            && m_dm.machinesSetFreely(u"JeMimoProvoz"_s)
            && m_dm.machinesSetFreely(u"JeMimoProvozDat"_s)
        ? list.shownRows(u"EvidCislo;Nazev;JeMimoProvoz"_s, core::data::TableDataset::RowOrder::Any)
        : std::nullopt;
    QStringList numbers;
    if (!listed)
        numbers = numbersOf(list);
    const int count = int(listed ? listed->size() : numbers.size());
    const QString question = tr("Tímto příznakem vyřadíte veškeré akce z plánu", "IDS_633")
        + u"\n\r"_s + tr("a zakážete plánování údržeb na tomto stroji.", "IDS_634") + u"\n\r"_s
        + tr("Provést?", "IDS_635") + countLine(count);
    if (!m_prompt.confirm(question)
        || !m_prompt.confirm(tr("Nevratná akce! Opravdu provést?", "IDS_637") + countLine(count),
                             core::Prompt::Icon::Warning))
        return false;
    // Without a callback or a chosen day the action ends here, before the first write.
    const std::optional<QDate> day = chooseDate ? chooseDate(label) : std::nullopt;
    if (!day)
        return false;
    // The walk moves fftStroje from machine to machine, so the number shown now is kept to return
    // to it at the end.
    const QString back = list.isEmpty() ? QString() : list.field(u"EvidCislo"_s).asString();
    MachineWrite::run(
        m_dm.context().connection,
        {&machines, &m_plan.tblPlanDetailDel, &m_plan.tblPlanProfsDel, &m_plan.tblPlanPracDel,
         &m_plan.tblPlanMatDel, &m_plan.fftZarazky},
        [&](QString &machine) {
            if (listed && takeOutAtOnce(*listed, *day)) {
                if (progress)
                    progress(100);
                return;
            }
            // The quick way gave up. It needed no list of numbers, so they are read now, in the
            // order of the list.
            if (listed)
                numbers = numbersOf(list);
            const qsizetype walked = numbers.size();
            for (qsizetype i = 0; i < walked; ++i) {
                machine = numbers[i];
                // The share includes the machine about to be handled: three machines report 33, 67
                // and 100.
                if (progress)
                    progress(int(std::lround(100.0 * double(i + 1) / double(walked))));
                // A machine that is no longer found or is already out is passed over, and its plan
                // is kept.
                if (!locate(machine) || machines.field(u"JeMimoProvoz"_s).asBool())
                    continue;
                removePlan();
                markOut(*day);
            }
            // The anchors belong to no single machine. With the name cleared, a failure there is
            // not blamed on the last machine of the walk.
            machine.clear();
            emptyAnchors();
        },
        &m_prompt);
    if (!back.isEmpty())
        locate(back);
    m_prompt.message(u"OK"_s);
    return true;
}

bool OutOfService::putBackListed(core::data::TableDataset &list)
{
    // The numbers are read before the questions, so the count the user confirms is the count the
    // loop works through.
    const QStringList numbers = numbersOf(list);
    const int count = int(numbers.size());
    if (!m_prompt.confirm(tr("Provést?", "IDS_635") + countLine(count))
        || !m_prompt.confirm(tr("Nevratná akce! Opravdu provést?", "IDS_637") + countLine(count),
                             core::Prompt::Icon::Warning))
        return false;
    const std::optional<QDate> day = chooseDate ? chooseDate(tr("Zprovoznění")) : std::nullopt;
    if (!day)
        return false;
    // One answer holds for the whole list, while the number of days is worked out for each machine
    // from its own day of leaving.
    const bool shift = m_prompt.confirm(
        tr("Chcete posunout poslední provedené datum u všech údržeb stroje o rozdíl mezi ")
        + core::data::formatDate(*day) + u" "_s + tr("a datem postavení stroje mimo provoz?")
        + u"\r\n"_s
        + tr("(nestupňovité údržby s odškrtnutým příznakem 'JeMimoProvozPosun' nebo se zámkem se "
             "posouvat nebudou)"));
    const QString back = list.isEmpty() ? QString() : list.field(u"EvidCislo"_s).asString();
    core::data::TableDataset &machines = m_dm.fftStroje;
    MachineWrite::run(
        m_dm.context().connection, {&machines},
        [&](QString &machine) {
            for (int i = 0; i < count; ++i) {
                machine = numbers[i];
                if (progress)
                    progress(int(std::lround(100.0 * (i + 1) / count)));
                if (!locate(machine) || !machines.field(u"JeMimoProvoz"_s).asBool())
                    continue;
                const core::data::Field &out = machines.field(u"JeMimoProvozDat"_s);
                // Back on the 20th, a machine out since the 5th gets 15 days. One marked out on
                // the 25th gives -5 and one without a day gives 0; neither is shifted, but both
                // are put back.
                const int days = out.isNull() ? 0 : daysOut(out.asDateTime(), *day);
                if (shift && days > 0)
                    shiftDates(days);
                markBack();
            }
        },
        &m_prompt);
    if (!back.isEmpty())
        locate(back);
    m_prompt.message(u"OK"_s);
    return true;
}

} // namespace machines::card
