/*
 * Applies the rules of the machine cursor through its events: a changed group is checked and may
 * propose a number, a post is checked and then takes the group's counter and the journal with it,
 * a delete is journaled first. A rule stops the action by throwing data::Abort. Switches in
 * fftParam decide whether the required fields and the journal apply.
 */
#include "core/modules/tdm/MachineRules.h"

#include "core/data/AfterRollback.h"
#include "core/data/Abort.h"
#include "core/data/Guards.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/plan/MachineDiagnostics.h"
#include "core/modules/tdm/CostSum.h"
#include "core/modules/tdm/MachineNumberSource.h"
#include "core/modules/tdm/RequiredField.h"

namespace core::modules::tdm {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

namespace {

// The numbering group, whose rule checks the code list.
const QString groupField = u"CountGrp"_s;

} // namespace

// m_groups and m_deleted are second cursors on tables the module has cursors for: raising the
// counter or removing a row through them leaves nxCisSkupStroj and fftStroje where they are.
MachineRules::MachineRules(TDM &dm)
    : m_dm(dm)
    , m_groups(dm.context().connection, dm.context().table(u"CisSkupStroj"_s),
               u"tblCisSkupStrojCitac"_s)
    , m_journal(dm.context().connection, dm.context().table(u"JouStroje"_s), u"tblJouStroje"_s)
    , m_deleted(dm.context().connection, dm.context().table(u"Stroje"_s), u"tblStrojeSmazat"_s)
    , m_required(dm.context().connection, dm.context().table(u"PovUdaje"_s), u"tblPovUdajeStroje"_s)
    , m_save(dm.fftStroje, dm.context().connection)
    , m_lookUps(dm)
{
    data::TableDataset &machines = dm.fftStroje;
    machines.setIndexName(u"byEvidCisloAsc"_s);
    machines.setFilterOptions({.caseInsensitive = true, .noPartialCompare = false});
    machines.setIdentificationFields(u"EvidCislo;Nazev"_s);
    dm.fftStrojeBO.setIndexName(u"byBodOdstavkyAsc"_s);
    dm.fftStrojeBO.setIdentificationFields(u"EvidCislo;Nazev"_s);
    dm.tblStrojeSchema.setIndexName(u"byEvidCisloAsc"_s);
    dm.nxCisSkupStroj.setIndexName(u"byDefault"_s);
    m_groups.setIndexName(u"byDefault"_s);
    m_deleted.setIndexName(u"byEvidCisloAsc"_s);
    m_required.setIndexName(u"byTable"_s);

    machines[groupField].onChange += [this](Field &group) { groupChanged(group); };
    machines.events.beforePost += [this](Dataset &machine) { beforePost(machine); };
    machines.events.beforeDelete += [this](Dataset &machine) { beforeDelete(machine); };
    setUpCalculatedFields();
    setUpCosts();
}

void MachineRules::setUpCosts()
{
    data::QueryDataset &costs = m_dm.ffqNaklady;
    const db::Dialect &dialect = m_dm.context().connection.dialect();
    const QStringList &money = costFields();
    costs.setSql(costTotalsSelect(dialect)
                 + u" WHERE %1 = :EvidCislo"_s.arg(dialect.identifier(u"EvidCisloStroje"_s)));
    // The sums come as whole ten-thousandths, so 1250000 is 125; the Currency type has them read
    // as money.
    for (const QString &name : money)
        costs.declareField(name, data::FieldType::Currency);
    costs.declareField(u"Prostoj"_s, data::FieldType::Float);
    costs.declareField(u"Trvani"_s, data::FieldType::Float);
    costs.declareField(u"Pocet"_s, data::FieldType::Integer);
    costs.addCalculatedField(u"CelkemNaklady"_s, data::FieldType::Currency);
    costs.events.onCalcFields +=
        [](Dataset &row) { row[u"CelkemNaklady"_s].setValue(costSum(row, costFields())); };
    costs.setMaster(&m_dm.fftStroje, u"EvidCislo"_s);
}

void MachineRules::setUpCalculatedFields()
{
    plan::addDiagnosticDueFields(m_dm.fftStroje);
    m_dm.fftStroje.events.onCalcFields += [this](Dataset &machine) {
        plan::calcDiagnosticDue(machine);
        m_lookUps.calculate(machine);
    };
}

void MachineRules::groupChanged(Field &group)
{
    const QString code = group.asString();
    if (code.isEmpty())
        return;
    Dataset &machine = group.dataset();
    // Refusing drops the whole pending edit of the machine, not just the group. When the code is
    // listed, groupListed leaves nxCisSkupStroj on its row, and the JeAutomatKod read below relies
    // on that position.
    if (!groupListed(m_dm, code)) {
        refuseGroup(m_dm);
        machine.cancel();
        throw data::Abort();
    }
    data::TableDataset &groups = m_dm.nxCisSkupStroj;
    if (machine.state() != Dataset::State::Insert || !groups[u"JeAutomatKod"_s].asBool()
        || !m_numbers)
        return;
    // This is only a proposal: the counter is raised in beforePost, so an insert given up before
    // that uses no number.
    const QString number = m_numbers->PriradIntEvidCislo(code);
    if (number.isEmpty())
        return;
    Field &evidCislo = machine[u"EvidCislo"_s];
    // A number typed by hand is replaced only after a confirmation; an empty one is filled without
    // asking.
    if (evidCislo.asString().isEmpty()
        || m_dm.context().prompt.confirm(
            TDM::tr("Chcete přepsat ručně zadaný kód automaticky generovaným kódem %1 ?")
                .arg(number)))
        evidCislo = number;
}

void MachineRules::beforePost(Dataset &machine)
{
    // The checks run before anything is written, so an Abort from them leaves counter and journal
    // untouched.
    if (!identified(machine[u"EvidCislo"_s].asString(), machine[u"Nazev"_s].asString())) {
        m_dm.context().prompt.error(TDM::tr("Evidenční číslo a název stroje musí být zadány!"));
        throw data::Abort();
    }
    if (setting(u"PovUdaje"_s))
        checkRequiredFields(machine);
    const bool inserting = machine.state() == Dataset::State::Insert;
    const QString group = machine[u"CountGrp"_s].asString();
    // Only a new machine counts: moving an existing one to another group leaves both counters as
    // they are.
    const bool counts = inserting && !group.isEmpty();
    const bool journaled = setting(u"JouStroje"_s);
    if (!counts && !journaled)
        return;
    // Counter and journal go together with the machine's own post, so a failed post does not leave
    // a raised counter or a journal row behind.
    m_save.run(
        [&] {
            if (counts) {
                if (!m_groups.isActive())
                    m_groups.open();
                // Read anew before adding one, so that a value raised through another cursor is
                // built on: 41 found here becomes 42. A group missing from the list is passed
                // over.
                m_groups.refresh();
                if (m_groups.findKey({group})) {
                    m_groups.edit();
                    m_groups[u"DalsiIntCis"_s] = m_groups[u"DalsiIntCis"_s].asInt() + 1;
                    m_groups.post();
                }
            }
            if (journaled && inserting) {
                journal(machine, u"Insert"_s, false);
            } else if (journaled) {
                // An edit leaves a pair of rows, Old then New; an insert leaves a single New and a
                // delete a single Old.
                journal(machine, u"Edit"_s, true);
                journal(machine, u"Edit"_s, false);
            }
        },
        {&m_groups, &m_journal});
}

void MachineRules::beforeDelete(Dataset &machine)
{
    if (!setting(u"JouStroje"_s))
        return;
    // The journal row and the delete go together; the cursor's own delete
    // then finds nothing left to remove.
    db::Connection &connection = m_dm.context().connection;
    // The commit stands last, so an exception from the journal or the removal leaves both undone.
    db::SaveScope write(connection, data::releasedCursors({&m_journal}));
    journal(machine, u"Delete"_s, true);
    if (!m_deleted.isActive())
        m_deleted.open();
    m_deleted.refresh();
    if (m_deleted.findKey({machine[u"EvidCislo"_s].value()}))
        m_deleted.remove();
    write.commit();
}

bool MachineRules::groupListed(TDM &dm, const QString &code)
{
    data::TableDataset &groups = dm.nxCisSkupStroj;
    if (!groups.isActive())
        groups.open();
    groups.refresh();
    return groups.findKey({code});
}

void MachineRules::refuseGroup(TDM &dm)
{
    dm.context().prompt.warning(TDM::tr("Skupina není v číselníku."));
}

// Tests the value alone, with no machine row to cancel, and only for the group field; an empty
// value passes, as it clears the group.
void MachineRules::checkSetAtOnce(TDM &dm, const QString &field, const QVariant &value)
{
    if (field.compare(groupField, Qt::CaseInsensitive) != 0)
        return;
    const QString code = value.toString();
    if (!code.isEmpty() && !groupListed(dm, code)) {
        refuseGroup(dm);
        throw data::Abort();
    }
}

// Tells whether a field can be written without the per-machine rules. Handlers, the two identity
// fields and the required-field and journal settings rule it out, since they need each row to go
// through the events. The group passes despite its handler: checkSetAtOnce makes the same list
// check, and the counter matters only for inserts. The settings are asked last, as each one
// rereads fftParam.
bool MachineRules::setFreely(const QString &field)
{
    const data::Field *f = m_dm.fftStroje.findField(field);
    const bool group = field.compare(groupField, Qt::CaseInsensitive) == 0;
    return f && !f->isCalculated() && (!f->onChange || group) && !f->onValidate
        && field.compare(u"EvidCislo"_s, Qt::CaseInsensitive) != 0
        && field.compare(u"Nazev"_s, Qt::CaseInsensitive) != 0 && !setting(u"PovUdaje"_s)
        && !setting(u"JouStroje"_s);
}

bool MachineRules::identified(const QString &number, const QString &name)
{
    return !number.trimmed().isEmpty() && !name.trimmed().isEmpty();
}

bool MachineRules::setting(const QString &name)
{
    data::TableDataset &param = m_dm.fftParam;
    if (!param.isActive())
        param.open();
    // Reread on each call, so a switch changed meanwhile applies to the next post; without a row
    // in the table every setting is off.
    param.refresh();
    return !param.isEmpty() && param[name].asBool();
}

void MachineRules::checkRequiredFields(const Dataset &machine)
{
    const QString table = u"Stroje"_s;
    if (!m_required.isActive())
        m_required.open();
    // Both ends of the range are the same name, which leaves only the rows about Stroje.
    m_required.setRange({table}, {table});
    m_required.refresh();
    for (m_required.first(); !m_required.eof(); m_required.next()) {
        const Field *field = machine.findField(m_required[u"Field"_s].asString());
        if (!field || !requiredFieldMissing(*field, m_required[u"DataType"_s].asString()))
            continue;
        QString caption = m_required[u"Caption"_s].asString();
        caption.replace(u'\'', u"''"_s);
        data::refuse(m_dm.context().prompt, TDM::tr("Zadejte '%1' !").arg(caption));
    }
}

void MachineRules::journal(const Dataset &machine, const QString &state, bool old)
{
    // Opens no transaction of its own: the callers wrap it together with the change it records.
    if (!m_journal.isActive())
        m_journal.open();
    m_journal.append();
    m_journal[u"State"_s] = state;
    m_journal[u"Stav"_s] = old ? u"Old"_s : u"New"_s;
    m_journal[u"KodUIS"_s] = m_dm.loggedUserCode();
    m_journal[u"Kdo"_s] = m_dm.loggedUserName();
    m_journal[u"Kdy"_s] = m_dm.context().now();
    for (const QString &name : {u"EvidCislo"_s, u"Nazev"_s, u"JineEvidCislo"_s, u"BodOdstavky"_s,
                                u"NaklStredisko"_s, u"Umisteni"_s, u"JeMimoProvoz"_s}) {
        const Field &f = machine[name];
        // Old values differ from the current ones only during an edit; for a delete the current
        // values are the old ones.
        m_journal[name] = old && machine.state() == Dataset::State::Edit ? f.oldValue() : f.value();
    }
    m_journal.post();
}

} // namespace core::modules::tdm
