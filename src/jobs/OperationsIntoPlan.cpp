/*
 * Puts the operations of a job into the maintenance plan of the job's machine, one at a time or
 * all together, and keeps the job's own plan flag. Both planning routes end in plan(), which
 * checks the kind and the machine, takes the next free number and writes the plan row together
 * with the marks on the operation. The work is done on the shared datasets of the modules, so the
 * current job and operation records decide what is planned. A separate method adds a work report
 * for the default worker of the operation's type.
 */
#include "jobs/OperationsIntoPlan.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/QuotedSql.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdmzak/JobSave.h"
#include "core/modules/tdmzak/JobScreens.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

// The types a kind may have to be planned from a job; plan() refuses a kind of another type.
const QStringList plannedKindTypes{u"Zakazka"_s, u"Oprava"_s};

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// What a plan row takes from its kind.
struct Kind
{
    QString type;
    QVariant responsible;
    QVariant profession;
    QVariant daysBefore;
    QVariant hours;
};

// Gives no value when no kind has that name, which plan() reports to the user. The fields besides
// the type stay QVariant, so a NULL from the database can still be told from a zero when the plan
// row is filled.
std::optional<Kind> kindNamed(core::db::Connection &connection, const QString &name)
{
    QSqlQuery row = connection.exec(
        core::db::quotedSql(connection,
                            u"SELECT {TypUdr}, {ZodOsoba}, {ZodProfese}, {DniPred}, {ImplHodin} "
                            u"FROM {StupneUdrzby} WHERE {Nazev} = ?"_s),
        {name});
    if (!row.next())
        return std::nullopt;
    return Kind{row.value(0).toString(), row.value(1), row.value(2), row.value(3), row.value(4)};
}

} // namespace

OperationsIntoPlan::OperationsIntoPlan(core::modules::TDMzak &dm, core::Prompt &prompt)
    : m_dm(dm)
    , m_prompt(prompt)
{
}

// Answers the flag as it stands afterwards, so false means either switched off or refused. An
// empty dataset is let through while it is being edited, which covers a new job not yet saved.
// Posting also saves whatever else was being edited in the job.
bool OperationsIntoPlan::toggleJobToPlan()
{
    core::data::TableDataset &job = m_dm.fftZakH;
    if (!job.isActive() || (job.isEmpty() && !job.isEditing()))
        return false;
    const bool wanted = !job[u"JeDoPlanu"_s].asBool();
    if (!job.isEditing())
        job.edit();
    // The flag needs a machine number. Without one it is written as false and the record is still
    // posted, so the edit does not stay open. Switching the flag off needs no machine.
    if (wanted && job[u"EvidCislo"_s].asString().trimmed().isEmpty()) {
        m_prompt.warning(tr("Vyplňte číslo stroje!"));
        job[u"JeDoPlanu"_s] = false;
        job.post();
        return false;
    }
    job[u"JeDoPlanu"_s] = wanted;
    job.post();
    return wanted;
}

// Looks at the operation alone: it must not be planned already, nor have JeUdrzba or JeKon set.
// The job's flag is left to planOffered() and planAll().
bool OperationsIntoPlan::mayPlan() const
{
    const core::data::TableDataset &operation = m_dm.fftZakOp;
    return operation.isActive() && !operation.isEmpty() && !operation[u"JePlan"_s].asBool()
        && !operation[u"JeUdrzba"_s].asBool() && !operation[u"JeKon"_s].asBool();
}

bool OperationsIntoPlan::planOffered() const
{
    return m_dm.fftZakH.isActive() && m_dm.fftZakH[u"JeDoPlanu"_s].asBool() && mayPlan();
}

bool OperationsIntoPlan::planCurrent()
{
    if (!planOffered())
        return false;
    m_dm.fftZakOp.checkBrowseMode();
    return plan(false);
}

// Answers the number of operations planned, 0 also when the user declines. The job's flag and
// machine are checked once here, because plan(true) skips its own question and machine check.
int OperationsIntoPlan::planAll()
{
    core::data::TableDataset &job = m_dm.fftZakH;
    if (!job.isActive() || job.isEmpty())
        return 0;
    if (!job[u"JeDoPlanu"_s].asBool()) {
        m_prompt.message(tr("Není vyplněno ") + quoted(tr("Do plánu"))
                         + tr(" v hlavičce zakázky!"));
        return 0;
    }
    if (!m_prompt.confirm(tr("Chcete opravdu vložit všechny nezaplánované operace do plánu?")))
        return 0;
    if (job[u"EvidCislo"_s].asString().trimmed().isEmpty()) {
        m_prompt.warning(tr("Není vyplněn stroj v hlavičce zakázky!"));
        return 0;
    }
    core::data::TableDataset &operations = m_dm.fftZakOp;
    core::modules::tdm2::ensureOpen(operations);
    operations.checkBrowseMode();
    // The candidates are gathered as bookmarks before the first one is planned, because plan()
    // edits and posts the same dataset this loop walks.
    std::vector<core::data::Bookmark> open;
    for (operations.first(); !operations.eof(); operations.next())
        if (mayPlan())
            open.push_back(operations.bookmark());
    QStringList planned;
    for (const core::data::Bookmark &at : open) {
        // Checked again, since the record may have gone or changed while earlier operations were
        // planned. A failed one is left out of the summary and the loop goes on with the next.
        if (!operations.gotoBookmark(at) || !mayPlan())
            continue;
        if (plan(true))
            planned.append(u"["_s + operations[u"TypOp"_s].asString() + u"] "_s
                           + operations[u"NazevOp"_s].asString());
    }
    if (planned.isEmpty())
        m_prompt.message(tr("Žádná operace pro zaplánování!"));
    else
        m_prompt.message(tr("Tyto operace úspěšně zařazeny do plánu:") + u"\r\n"_s
                         + planned.join(u'\r'));
    return int(planned.size());
}

// One above the highest number in use for this machine and kind. With plan rows 3 and 5 the answer
// is 6, even if performed maintenance has reached 9; with no such plan rows it is 10, and with
// neither it is 1. Plan rows with JeVynech set do not count. The result holds only while the
// caller keeps the machine's row locked.
int OperationsIntoPlan::nextNumber(const QVariant &machine, const QString &kind) const
{
    core::db::Connection &connection = m_dm.context().connection;
    // The plan's rows of the kind decide while there are any; only without
    // them the performed maintenance does.
    return connection
               .scalar(core::db::quotedSql(
                           connection,
                           u"SELECT COALESCE((SELECT MAX({PC}) FROM {Plan} WHERE "
                           u"{EvidCisloStroje} = ? AND {DruhUdrzby} = ? AND ({JeVynech} IS NULL "
                           u"OR {JeVynech} = ?)), (SELECT MAX({ProfPC}) FROM {Udrzby} WHERE "
                           u"{EvidCisloStroje} = ? AND {DruhUdrzby} = ?), 0)"_s),
                       {machine, kind, false, machine, kind})
               .toInt()
        + 1;
}

// Plans the current operation and answers whether it got into the plan. With bulk set, the
// question, the success message and the message about a number already taken are left out, but a
// problem with the kind or the machine is still told for each operation.
bool OperationsIntoPlan::plan(bool bulk)
{
    core::data::TableDataset &job = m_dm.fftZakH;
    core::data::TableDataset &operation = m_dm.fftZakOp;
    const QString name = operation[u"NazevOp"_s].asString();
    const QString machine = job[u"EvidCislo"_s].asString();
    if (!bulk) {
        if (!m_prompt.confirm(tr("Chcete opravdu vložit operaci ") + quoted(name)
                              + tr(" do plánu?")))
            return false;
        if (machine.trimmed().isEmpty()) {
            m_prompt.warning(tr("Není vyplněn stroj v hlavičce zakázky!"));
            return false;
        }
    }
    // The defaults stay saved whatever follows.
    const bool noMachine = operation[u"IDstroje"_s].asString().isEmpty();
    const bool noKind = operation[u"IDprof"_s].asString().isEmpty();
    if (noMachine || noKind) {
        operation.edit();
        if (noMachine)
            operation[u"IDstroje"_s] = machine;
        if (noKind)
            operation[u"IDprof"_s] = defaultKind;
        operation.post();
    }
    // Read after the defaults are posted, so an operation that had no kind is looked up under
    // defaultKind.
    const QString kindName = operation[u"IDprof"_s].asString();
    core::db::Connection &connection = m_dm.context().connection;
    const std::optional<Kind> kind = kindNamed(connection, kindName);
    if (!kind) {
        m_prompt.message(tr("Druh údržby ") + quoted(kindName) + tr(" nenalezen!"));
        return false;
    }
    if (!plannedKindTypes.contains(kind->type)) {
        m_prompt.message(tr("Druh údržby ") + quoted(kindName)
                         + tr(" není typu Zakazka nebo Oprava!"));
        return false;
    }
    core::modules::TDM &main = m_dm.modules().get<core::modules::TDM>();
    core::data::TableDataset &machines = main.fftStroje;
    core::modules::tdm2::ensureOpen(machines);
    // Besides checking that the machine exists, this moves the cursor to it; the name and other
    // machine fields copied into the plan row below are read from that record.
    if (!machines.locate(u"EvidCislo"_s, {machine})) {
        m_prompt.message(tr("Stroj nenalezen. Nelze zaplánovat!"));
        return false;
    }
    // The register of performed maintenance drops the user's filter (its lamp
    // goes off) and puts the user's rights back at once; the number is read
    // past both, so without the register the list is left as it is.
    core::data::TableDataset &performed = main.fftUdrzbyAll;
    core::modules::tdmzak::MaintenanceFilterView *view = m_dm.maintenanceFilter();
    if (view && performed.isActive() && performed.isFiltered()) {
        performed.setFiltered(false);
        performed.setFilterOptions({});
        view->clearMaintenanceFilter();
    }

    core::data::TableDataset &plan = main.fftPlan;
    core::modules::tdm2::ensureOpen(plan);
    bool taken = false;
    try {
        // The plan row and the marks on the operation belong together: an operation marked as
        // planned without its row would no longer be offered by mayPlan(), and a row without the
        // mark could be planned twice.
        core::modules::tdmzak::JobSave::together(connection, {&plan, &operation}, [&] {
            // Two users planning on one machine take their numbers one after
            // the other: the machine's row is held until the commit.
            connection.exec(core::db::quotedSql(connection,
                                                u"SELECT {EvidCislo} FROM {Stroje} WHERE "
                                                u"{EvidCislo} = ?"_s)
                                + connection.dialect().lockRowsSql(),
                            {machine});
            // Has to come after the lock above; read earlier, two users could both get the same
            // number.
            const int number = nextNumber(machine, kindName);
            if (connection
                    .scalar(core::db::quotedSql(connection,
                                                u"SELECT COUNT(*) FROM {Plan} WHERE "
                                                u"{EvidCisloStroje} = ? AND {DruhUdrzby} = ? AND "
                                                u"{PC} = ?"_s),
                            {machine, kindName, number})
                    .toInt()
                > 0) {
                // The lambda has no result of its own, so the flag carries the outcome outside.
                // Returning here leaves before a plan row is appended or the operation is touched.
                taken = true;
                return;
            }
            const QVariant date = operation[u"AktTerminCalc"_s].value();
            plan.append();
            plan[u"EvidCisloStroje"_s] = machine;
            plan[u"Nazev"_s] = machines[u"Nazev"_s].value();
            plan[u"DruhUdrzby"_s] = kindName;
            // A value the new row already has is kept; the kind fills in only what is still null.
            if (plan[u"DniPred"_s].isNull())
                plan[u"DniPred"_s] = kind->daysBefore;
            if (plan[u"ImplHodin"_s].isNull())
                plan[u"ImplHodin"_s] = kind->hours;
            plan[u"Datum"_s] = date;
            for (const QString &field :
                 {u"BodOdstavky"_s, u"NaklStredisko"_s, u"Umisteni"_s, u"JeNastroj"_s})
                plan[field] = machines[field].value();
            // A changed date in DatumZmena takes precedence over the planned one.
            const QDateTime start = plan[u"DatumZmena"_s].isNull()
                ? plan[u"Datum"_s].asDateTime()
                : plan[u"DatumZmena"_s].asDateTime();
            plan[u"DatumP"_s] = start;
            // The reporting date lies DniPred days ahead of the start: a start on 20 May with 7
            // days gives 13 May. Without a valid start it is left null. DniPred must be filled
            // before this point.
            plan[u"DatumHlasit"_s] =
                start.isValid() ? QVariant(start.addDays(-plan[u"DniPred"_s].asInt())) : QVariant();
            plan[u"Stupen"_s] = QVariant(0);
            plan[u"TypUdr"_s] = u"Zakazka"_s;
            plan[u"PC"_s] = number;
            if (plan[u"ImplHodin"_s].asFloat() > 0)
                plan[u"Options"_s] = 2;
            plan[u"JeFixObs"_s] = true;
            plan[u"Message"_s] =
                operation[u"TypOp"_s].asString() + u"_"_s + operation[u"CisVykres"_s].asString();
            plan[u"KodModul"_s] = QString::number(job[u"CisZak"_s].asInt());
            // A responsible person that is null or 0 counts as not given, as does an empty
            // profession below; the plan row then keeps what it had.
            if (!kind->responsible.isNull() && kind->responsible.toInt() != 0)
                plan[u"ZodOsoba"_s] = kind->responsible;
            if (!kind->profession.toString().isEmpty())
                plan[u"ZodProfese"_s] = kind->profession;
            plan.post();
            operation.edit();
            // The same number as PC in the plan row, so that the operation can be matched with it
            // by machine, kind and number.
            operation[u"ProfPC"_s] = number;
            operation[u"JePlan"_s] = true;
            operation.post();
        });
    } catch (const core::data::Abort &) {
        return false; // told already
    } catch (const core::db::DbError &error) {
        m_prompt.error(error.userText());
        return false;
    }
    if (taken) {
        if (!bulk)
            m_prompt.message(tr("Operace ") + quoted(name) + tr(" je již v plánu zařazena."));
        return false;
    }
    if (!bulk)
        m_prompt.message(tr("Operace ") + quoted(name) + tr(" úspěšně zařazena do plánu!"));
    return true;
}

// Adds a report for the current operation and answers whether it was saved. A missing type, or one
// not found in TypyOperaci, ends without a message; a type without a default worker gives a
// warning.
bool OperationsIntoPlan::addDefaultWorkReport()
{
    core::data::TableDataset &operation = m_dm.fftZakOp;
    if (!operation.isActive() || operation.isEmpty())
        return false;
    operation.checkBrowseMode();
    const QString type = operation[u"TypOp"_s].asString();
    if (type.isEmpty())
        return false;
    core::db::Connection &connection = m_dm.context().connection;
    QSqlQuery found = connection.exec(
        core::db::quotedSql(connection,
                            u"SELECT {DefaultPrac} FROM {TypyOperaci} WHERE {Typ} = ?"_s),
        {type});
    if (!found.next())
        return false;
    // NULL turns into 0 here, so an unset worker and a worker 0 are treated alike.
    const int worker = found.value(0).toInt();
    if (worker == 0) {
        m_prompt.warning(tr("Žádný defaultní pracovník v typu operace!"));
        return false;
    }
    core::data::TableDataset &reports = m_dm.fftZakVyk;
    core::modules::tdm2::ensureOpen(reports);
    reports.checkBrowseMode();
    reports.append();
    reports[u"OsobniCislo"_s] = worker;
    reports[u"Datum"_s] = operation[u"AktTerminCalc"_s].value();
    // The hours come from the new report's own PlanHodin, so this has to follow append().
    reports[u"Hodin"_s] = reports[u"PlanHodin"_s].value();
    reports.post();
    return true;
}

} // namespace jobs
