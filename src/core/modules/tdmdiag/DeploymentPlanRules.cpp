/*
 * Keeps the deployment plan consistent with the main maintenance plan. Event handlers on
 * nxNasazPlan fill new rows, stamp edits and check changes of machine, tool and date. Once JePlan
 * is set, most guarded fields are locked; a date change is carried over to the plan item with its
 * professions and workers, and a deletion takes the item along. Refusals leave a handler by
 * throwing Abort, usually after cancelling the row. The detail cursors depend on the master links
 * from setUpOrders, which the constructor sets before any handler can run.
 */
#include "core/modules/tdmdiag/DeploymentPlanRules.h"

#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/plan/RangeDeletion.h"
#include "core/modules/tdmdiag/DeploymentScreen.h"

#include <QLocale>

namespace core::modules::tdmdiag {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;
using data::FieldType;

namespace {

const QString lockedByPlan = u"Nasazení je již v hlavním plánu."_s;

QString shortDate(QDate day)
{
    return core::data::formatDate(day);
}

// The tool a plan item is kept under: the one fixed, else the one taken off.
QString planTool(const Dataset &row)
{
    const QString tool = row[u"EvcNastroj"_s].asString();
    return tool.isEmpty() ? row[u"DemNastr"_s].asString() : tool;
}

} // namespace

// The three private cursors read and delete without moving the cursors that screens show. Two of
// them stand on the same table as nxNasazPlan.
DeploymentPlanRules::DeploymentPlanRules(TDMdiag &dm)
    : m_dm(dm)
    , m_sources(dm.context())
    , m_sameDay(std::make_unique<data::TableDataset>(
          dm.context().connection, dm.context().table(u"NasazPlan"_s), u"tblNasazPlanDen"_s))
    , m_fixings(std::make_unique<data::TableDataset>(
          dm.context().connection, dm.context().table(u"NasazPlan"_s), u"tblNasazPlanDel"_s))
    , m_material(std::make_unique<data::TableDataset>(
          dm.context().connection, dm.context().table(u"PlanMat"_s), u"tblPlanMatDel"_s))
{
    m_sameDay->setIndexName(u"byEvcStroj"_s);
    m_sameDay->setReadOnly(true);
    m_fixings->setIndexName(u"byDefault"_s);
    setUpOrders(dm);

    data::TableDataset &plan = dm.nxNasazPlan;
    plan.events.onNewRecord += [this](Dataset &row) { newRow(row); };
    // A new fixing is stored at once.
    plan.events.afterInsert += [](Dataset &row) { row.post(); };
    plan.events.beforePost += [this](Dataset &row) { beforePost(row); };
    plan.events.beforeDelete += [this](Dataset &row) { beforeDelete(row); };
    plan[u"EvcStroj"_s].onChange += [this](Field &machine) { machineChanged(machine); };
    plan[u"EvcNastroj"_s].onChange += [this](Field &tool) { toolChanged(tool); };
    // These two fields are fully locked while the row is in the main plan. Machine and tool make
    // the same check in their own handlers, and the date may still change after a question.
    for (const QString &locked : {u"ZodpOsoba"_s, u"PredbezneTrvani"_s}) {
        plan[locked].onChange += [this](Field &field) {
            if (field.dataset()[u"JePlan"_s].asBool())
                refuseLockedByPlan(field.dataset());
        };
    }
    plan[u"Datum"_s].onChange += [this](Field &day) { dayChanged(day); };

    const FieldType text = FieldType::String;
    plan.addCalculatedField(u"ShodaVyrobku"_s, text, 10);
    plan.addCalculatedField(u"StavDleDatumu"_s, text, 12);
    plan.events.onCalcFields += [](Dataset &row) {
        row[u"ShodaVyrobku"_s] =
            productMatch(row[u"TypPrestavby"_s].asString(), row[u"MinTypPrestavby"_s].asString(),
                         row[u"JePrestavba"_s].asBool());
        row[u"StavDleDatumu"_s] =
            calibrationState(row[u"Datum12"_s].asString(), row[u"Datum"_s].asDate());
    };
}

DeploymentPlanRules::~DeploymentPlanRules() = default;

// Gives each cursor its index and links details to their masters. Moving and removing plan items
// rely on these links to reach only the rows of one item.
void DeploymentPlanRules::setUpOrders(TDMdiag &dm)
{
    dm.nxVyrobky.setIndexName(u"byDefault"_s);
    dm.nxVyrNastroj.setIndexName(u"byDefault"_s);
    dm.nxNastrStroj.setIndexName(u"byDefault"_s);
    dm.nxVyrNastrojStr.setIndexName(u"byDefault"_s);
    dm.nxNasazPlan.setIndexName(u"byDenniPoradi"_s);
    dm.tblNasazPlanKontr.setIndexName(u"byEvcStroj"_s);
    // Follows the current fixing by day and machine, so it holds the fixings that share both.
    dm.tblNasazPlanKontr.setMaster(&dm.nxNasazPlan, u"Datum;EvcStroj"_s);
    dm.tblPohNastrPodr.setIndexName(u"byDefault"_s);
    dm.tblPohNastrPodr.setMaster(&dm.nxNasazPlan, u"EvcNastroj"_s);
    // Only movements into the store that carry a document number, the same two conditions that
    // toolChanged tests.
    dm.tblPohNastrPodr.setFilterText(u"Stav='Sklad' and CDoklPoh > ''"_s);
    dm.tblPohNastrPodr.setFiltered(true);
    dm.tblPlan.setIndexName(u"byEC&IDprof&PC"_s);
    dm.tblPlanProfs.setIndexName(u"byDefault"_s);
    // The links form a chain: the plan item selects its professions, and the current profession
    // selects its workers.
    dm.tblPlanProfs.setMaster(&dm.tblPlan, u"EvidCisloStroje;DruhUdrzby;PC"_s);
    dm.tblPlanPrac.setIndexName(u"byDefault"_s);
    dm.tblPlanPrac.setMaster(&dm.tblPlanProfs, u"IDstroje;IDprof;ProfPC;KodProfs"_s);
    m_material->setIndexName(u"byDefault"_s);
    // Material hangs on the plan item directly, beside the professions.
    m_material->setMaster(&dm.tblPlan, u"EvidCisloStroje;DruhUdrzby;PC"_s);
    dm.nxSestavyNastroju.setIndexName(u"byDefault"_s);
    dm.nxSestavyNastrojuZmeny.setIndexName(u"byDefault"_s);
}

// Equal types win over the rebuild flag: "A" after "A" gives OK even with rebuild set, while "A"
// after "B" gives the rebuild text if it is set and nothing if not. Two empty types do not count
// as equal.
QString DeploymentPlanRules::productMatch(const QString &type, const QString &previousType,
                                          bool rebuild)
{
    if (!type.isEmpty() && !previousType.isEmpty() && type == previousType)
        return u"OK"_s;
    return rebuild ? TDMdiag::tr("Přestavba") : QString();
}

// An empty month asks for a check whatever the day. Month "11" is OK for a day in November and
// asks for recalibration for one in December, as it does when the day is missing.
QString DeploymentPlanRules::calibrationState(const QString &month, QDate day)
{
    if (month.isEmpty())
        return TDMdiag::tr("Zkontroluj");
    if (day.isValid() && month == QString::number(day.month()))
        return u"OK"_s;
    return TDMdiag::tr("Překalibruj");
}

// Runs before the row is stored by the afterInsert handler, so the kind of maintenance and the day
// are already in the first post.
void DeploymentPlanRules::newRow(Dataset &row)
{
    TDM &main = m_dm.modules().get<TDM>();
    if (!main.fftParam.isActive())
        main.fftParam.open();
    row[u"IDprof"_s] = main.fftParam[u"NasazPlanDruhUdr"_s].value();
    // Without an open screen, or without a day chosen there, the date is left alone.
    const DeploymentScreen *screen = m_dm.deploymentScreen();
    if (screen && screen->selectedDay().isValid())
        row[u"Datum"_s] = screen->selectedDay();
}

void DeploymentPlanRules::beforePost(Dataset &row)
{
    if (row[u"JeUdrzba"_s].asBool()) {
        // Cancelled first, so the rejected values are dropped and the row does not stay in edit
        // state after the refusal throws.
        row.cancel();
        data::refuse(m_dm.context().prompt, TDMdiag::tr("Je již zapsaná údržba. Nelze měnit!"));
    }
    // The first post of a new row leaves here without a stamp. The first later edit fills Kdo and
    // Kdy; edits after that find Kdo filled and write ZmenaKdo and ZmenaKdy, so these two hold the
    // latest change only.
    if (row.state() != Dataset::State::Edit)
        return;
    const QString login = m_dm.modules().get<TDM>().loggedUserName();
    const QDateTime now = m_dm.context().now();
    if (row[u"Kdo"_s].asString().isEmpty()) {
        row[u"Kdo"_s] = login;
        row[u"Kdy"_s] = now;
    } else {
        row[u"ZmenaKdo"_s] = login;
        row[u"ZmenaKdy"_s] = now;
    }
}

// Cancels the whole edit, not just the changed field, and then throws. Callers therefore go on
// without a return after it.
void DeploymentPlanRules::refuseLockedByPlan(Dataset &row)
{
    row.cancel();
    data::refuse(m_dm.context().prompt,
                 TDMdiag::tr("Nasazení je již v hlavním plánu.") + u"\n\r"_s
                     + TDMdiag::tr("Chcete-li měnit, odstraňte z hlavního plánu!"));
}

void DeploymentPlanRules::machineChanged(Field &machine)
{
    Dataset &row = machine.dataset();
    if (row[u"JePlan"_s].asBool())
        refuseLockedByPlan(row);
    // A cleared machine, or the same one entered again, needs no check.
    const QString number = machine.asString();
    if (number.isEmpty() || number == machine.oldValue().toString())
        return;
    const QDate day = row[u"Datum"_s].asDate();
    data::TableDataset &sameDay = *m_sameDay;
    // Equal lower and upper bounds leave just the rows of this day and machine. The index starts
    // with these two columns, in this order.
    sameDay.setRange({day, number}, {day, number});
    sameDay.open();
    const bool taken = !sameDay.isEmpty();
    // Closed again so that the next check opens the range afresh and sees current rows.
    sameDay.close();
    // A warning only: two fixings on one machine a day may be meant.
    if (taken)
        m_dm.context().prompt.warning(
            TDMdiag::tr("Na tento stroj [%1] je již %2 naplánováno nasazení formy!")
                .arg(number, shortDate(day)));
}

// For the installations that keep it, a store movement's document number holds
// the month the tool was calibrated for.
void DeploymentPlanRules::toolChanged(Field &tool)
{
    Dataset &row = tool.dataset();
    if (row[u"JePlan"_s].asBool())
        refuseLockedByPlan(row);
    const QString number = tool.asString();
    // Other installations leave Datum12 untouched here.
    if (number.isEmpty() || !m_dm.isInstallation(m_dm.installations().deploymentMonthFromStore))
        return;
    data::TableDataset &moves = m_sources.cursor(u"PohNastr"_s, u"byDefault"_s);
    moves.setRange({number}, {number});
    // The cursor may still be open from an earlier tool; then it is refreshed to read the rows of
    // the new range.
    if (!moves.isActive())
        moves.open();
    moves.refresh();
    // Walks backwards from the last movement and stops at the first that fits, so the latest in
    // index order wins.
    for (moves.last(); !moves.bof() && !moves.isEmpty(); moves.prior()) {
        if (moves[u"Stav"_s].asString() == u"Sklad"_s
            && !moves[u"CDoklPoh"_s].asString().isEmpty()) {
            // The first two characters are the month: a document number "11-0045" puts "11" into
            // Datum12, which calibrationState then compares with the date.
            row[u"Datum12"_s] = moves[u"CDoklPoh"_s].asString().left(2);
            return;
        }
    }
}

// For a row in the main plan the new date must reach both tables or neither. After the user
// agrees, the plan item is moved and the row posted in one scope; on refusal or failure the row is
// cancelled and Abort leaves the handler.
void DeploymentPlanRules::dayChanged(Field &dayField)
{
    Dataset &row = dayField.dataset();
    if (!row[u"JePlan"_s].asBool())
        return;
    const QDate day = dayField.asDate();
    Prompt &prompt = m_dm.context().prompt;
    if (!prompt.confirm(
            TDMdiag::tr("Nasazení je již v hlavním plánu.") + u"\n\r"_s
            + TDMdiag::tr("Chcete opravdu změnit datum v plánu na %1?").arg(shortDate(day)))) {
        row.cancel();
        throw data::Abort();
    }
    // Declared outside the try so that the message comes only after the commit.
    std::optional<QDate> movedFrom;
    try {
        db::SaveScope write(m_dm.context().connection);
        movedFrom = movePlanItem(row, day);
        // The row is posted here, inside the scope, and not left to the user, since the plan
        // already carries the new date. Posting runs beforePost, whose refusal arrives in the
        // Abort branch below.
        if (row.isEditing())
            row.post();
        write.commit();
    } catch (const data::Abort &) {
        row.cancel();
        throw;
    } catch (const std::exception &error) {
        // movePlanItem closes its cursors only when it gets to its end, so after an error they are
        // closed here.
        for (data::TableDataset *cursor : {&m_dm.tblPlan, &m_dm.tblPlanProfs, &m_dm.tblPlanPrac})
            cursor->close();
        row.cancel();
        // The database's text is shown to the user, and the caller sees an Abort like after any
        // other refusal.
        data::refuse(prompt, QString::fromUtf8(error.what()));
    }
    if (movedFrom)
        prompt.message(TDMdiag::tr("Datum v plánu bylo změněno z %1 na %2")
                           .arg(shortDate(*movedFrom), shortDate(day)));
}

// Moves the plan item and everything dated under it to the new day. Returns the old planned date,
// or nothing when no item has the row's key; the caller then shows no message.
std::optional<QDate> DeploymentPlanRules::movePlanItem(Dataset &row, QDate day)
{
    data::TableDataset &plan = m_dm.tblPlan;
    data::TableDataset &professions = m_dm.tblPlanProfs;
    data::TableDataset &workers = m_dm.tblPlanPrac;
    for (data::TableDataset *cursor : {&plan, &professions, &workers})
        cursor->open();
    std::optional<QDate> movedFrom;
    const QDateTime newDay(day, QTime(0, 0));
    // A row that only takes a tool off has an empty EvcNastroj, and planTool then gives DemNastr
    // as the first part of the key.
    if (plan.findKey({planTool(row), row[u"IDprof"_s].value(), row[u"ProfPC"_s].value()})) {
        // Read before the item is changed, since DatumP is overwritten below.
        movedFrom = plan[u"DatumP"_s].asDateTime().date();
        for (professions.first(); !professions.eof(); professions.next()) {
            // Moving to a profession selects its own workers through the master link, so the inner
            // loop covers one profession at a time.
            for (workers.first(); !workers.eof(); workers.next()) {
                workers.edit();
                workers[u"Datum"_s] = newDay;
                workers.post();
            }
            professions.edit();
            professions[u"Datum"_s] = newDay;
            professions.post();
        }
        plan.edit();
        plan[u"DatumZmena"_s].clear();
        plan[u"Datum"_s] = newDay;
        plan[u"DatumP"_s] = newDay;
        // The reporting date keeps its lead: with DniPred 3 and a new day of 10 March it becomes 7
        // March.
        plan[u"DatumHlasit"_s] = newDay.addDays(-plan[u"DniPred"_s].asInt());
        plan.post();
    }
    // Details are closed before their masters.
    for (data::TableDataset *cursor : {&workers, &professions, &plan})
        cursor->close();
    return movedFrom;
}

// Asks first, then refuses a row whose maintenance is already recorded. A row outside the main
// plan is left to the normal delete; for one in the plan, the tool must still exist in Stroje
// before the plan item is removed.
void DeploymentPlanRules::beforeDelete(Dataset &row)
{
    Prompt &prompt = m_dm.context().prompt;
    data::requireYes(
        prompt,
        QCoreApplication::translate("TfrmMain", "Opravdu chcete smazat vybranou větu souboru  ?"));
    if (row[u"JeUdrzba"_s].asBool())
        data::refuse(prompt, TDMdiag::tr("Je již zapsaná údržba. Nelze odstranit!"));
    if (!row[u"JePlan"_s].asBool())
        return;
    const QString tool = row[u"EvcNastroj"_s].asString();
    // A null result means that no row has this tool number.
    if (m_sources.value(u"Stroje"_s, u"byEvidCisloAsc"_s, {tool}, u"EvidCislo"_s).isNull())
        data::refusePlain(prompt, TDMdiag::tr("Stroj nenalezen. Nelze odstranit!"));
    removePlanItem(row);
}

// The plan item goes with its fixing or not at all: both are deleted in one
// transaction here, and the cursor's own delete then finds the row gone.
void DeploymentPlanRules::removePlanItem(Dataset &row)
{
    data::TableDataset &plan = m_dm.modules().get<TDM>().fftPlan;
    if (!plan.isActive())
        plan.open();
    // The order matches both the field list given to locate and the index of tblPlan, so one key
    // serves both searches.
    const QVariantList key{row[u"EvcNastroj"_s].value(), row[u"IDprof"_s].value(),
                           row[u"ProfPC"_s].value()};
    // Set inside the block and read after it, so the message appears only once the commit has
    // succeeded and no transaction waits for the user.
    bool removed = false;
    {
        db::SaveScope write(m_dm.context().connection);
        if (plan.locate(u"EvidCisloStroje;DruhUdrzby;PC"_s, key)) {
            // The item's professions (their workers follow in the store) and
            // material go with it.
            data::TableDataset &item = m_dm.tblPlan;
            item.open();
            // Places tblPlan on the item; the professions and the material narrow to it through
            // their master links.
            if (item.findKey(key)) {
                for (data::TableDataset *resources : {&m_dm.tblPlanProfs, m_material.get()}) {
                    // All records here means the rows of this item, because both cursors are
                    // details of tblPlan.
                    plan::deleteAllRecords(*resources, m_dm.context().connection);
                    resources->close();
                }
            }
            item.close();
            plan.remove();
            removed = true;
        }
        data::TableDataset &fixings = *m_fixings;
        fixings.open();
        // The five values follow the order of the byDefault index. If the row is not found,
        // nothing is removed here and the plan part is still committed.
        if (fixings.findKey({row[u"Datum"_s].value(), row[u"KodVyr"_s].value(),
                             row[u"EvcNastroj"_s].value(), row[u"EvcStroj"_s].value(),
                             row[u"DemNastr"_s].value()}))
            fixings.remove();
        fixings.close();
        write.commit();
    }
    if (removed)
        m_dm.context().prompt.message(TDMdiag::tr("Nasazování z plánu odstraněno!"),
                                      Prompt::Icon::None);
}

} // namespace core::modules::tdmdiag
