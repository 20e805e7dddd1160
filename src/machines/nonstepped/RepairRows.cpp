/*
 * Runs the tab of a machine's repair rows: it opens and filters them, fills them from a
 * maintenance kind, and takes the current one into the plan or on to its write-off. Both ways go
 * through ready(), which checks and asks, and planCurrent(), which lets m_planning do the database
 * work and then shows the plan row. What lies outside the tab is reached through hooks. The
 * methods share the current row of fftStrojeProf and the machine cursor, so the position of both
 * matters; in the subtree view the machine cursor is first moved to the row's machine.
 */
#include "machines/nonstepped/RepairRows.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/ReadOnlyMode.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/schema/tables/IndexKeys.h"

#include <QLocale>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace machines::nonstepped {

namespace {

const QString repairType = u"Oprava"_s;
const QString calendarControl = u"KAL"_s;

} // namespace

// Hooks may be left empty: each one is tested before it is called, and a missing subtreeShown
// counts as no subtree.
RepairRows::RepairRows(core::data::DataModules &modules, core::Prompt &prompt,
                       core::data::ReadOnlyMode *readOnly, Hooks hooks)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_readOnly(readOnly)
    , m_hooks(std::move(hooks))
    , m_planning(modules, prompt)
{
}

// True for a read-only user whose role nevertheless has the right HlasZapOpr. The role's rights
// are loaded only when the user is read-only, and again on each call.
bool RepairRows::writesRowsWhileShown() const
{
    const auto &dm = m_modules.get<core::modules::TDM>();
    return dm.loggedUserReadOnly()
        && core::login::RoleRights::load(dm.fftStroje.connection(), dm.loggedUserRole())
               .right(u"HlasZapOpr"_s);
}

// The mode is changed on a closed dataset, which is reopened only if it was open before. An edit
// in progress has to be finished first, as TabSheet22Hide does. When the mode already fits,
// nothing is closed and the current row stays as it is.
void RepairRows::switchRows(bool readOnly)
{
    core::data::TableDataset &repairs = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    if (repairs.isReadOnly() == readOnly)
        return;
    const bool active = repairs.isActive();
    repairs.close();
    repairs.setReadOnly(readOnly);
    if (active)
        repairs.open();
}

void RepairRows::TabSheet22Hide()
{
    core::data::TableDataset &repairs = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    // Insert is tested before the general editing state, so an unfinished new row is dropped,
    // while changes to an existing row are saved.
    if (repairs.state() == core::data::Dataset::State::Insert)
        repairs.cancel();
    else if (repairs.isEditing())
        repairs.post();
    // While btnOpravaZapisClick is switching to the plan, the flag is set and the rows stay
    // writable even if that switch hides this tab.
    if (!m_PrepinaniNaPlan && writesRowsWhileShown())
        switchRows(true);
}

void RepairRows::TabSheet22Show()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &repairs = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    // Done before the filter and the opening below, because switching may close and reopen the
    // rows.
    if (writesRowsWhileShown())
        switchRows(false);
    // The subtree view joins its members as a condition of its own.
    const QString filter = u"[TypUdr] = 'Oprava'"_s;
    // The text is set only when it differs, so coming back to the tab does not set the same filter
    // again.
    if (repairs.filterText() != filter)
        repairs.setFilterText(filter);
    repairs.setFiltered(true);
    for (core::data::Dataset *shown : {static_cast<core::data::Dataset *>(&repairs),
                                       static_cast<core::data::Dataset *>(&dm.nxStrojeOpr),
                                       static_cast<core::data::Dataset *>(&dm.fftPlanDetail)})
        if (!shown->isActive())
            shown->open();
}

// With the machine table closed or empty there is no machine to ask about, and the answer is
// false.
bool RepairRows::withoutRecords() const
{
    const auto &machine = m_modules.get<core::modules::TDM>().fftStroje;
    return machine.isActive() && !machine.isEmpty() && machine[u"JeBezZapisu"_s].asBool();
}

// In the subtree view the rows belong to several machines, so the machine cursor may stand on
// another one than the current repair. It is moved to the repair's machine and stays there, which
// the later checks and questions rely on. Numbers differing only in case count as the same machine
// and need no search.
bool RepairRows::onRowsMachine()
{
    auto &machines = m_modules.get<core::modules::TDM>().fftStroje;
    const QString number =
        m_modules.get<core::modules::TDM2>().fftStrojeProf[u"EvidCislostroje"_s].asString();
    if (machines[u"EvidCislo"_s].asString().compare(number, Qt::CaseInsensitive) == 0
        || machines.locate(u"EvidCislo"_s, {number}))
        return true;
    m_prompt.error(tr("Nenalezeno!"));
    return false;
}

// The gate before planning and write-off. The order matters: the machine cursor is set right
// first, because the out-of-service check and the question read their values from it. Rows of
// another type than the repair type are refused silently; the other refusals tell the user.
bool RepairRows::ready(Ask ask, bool fromCalendar)
{
    core::data::TableDataset &repairs = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    auto &machines = m_modules.get<core::modules::TDM>().fftStroje;
    if (!repairs.isActive() || repairs[u"TypUdr"_s].asString() != repairType)
        return false;
    const bool subtree = m_hooks.subtreeShown && m_hooks.subtreeShown();
    if (subtree && !onRowsMachine())
        return false;
    if (machines[u"JeMimoProvoz"_s].asBool()) {
        m_prompt.warning(tr("Tento stroj je mimo provoz. Nelze plánovat."));
        return false;
    }
    // The date is required because the plan row's dates are computed from it.
    const QDateTime date = repairs[u"PoslUdrzba"_s].asDateTime();
    if (!date.isValid()) {
        m_prompt.warning(tr("Není zadán datum. Opravu nelze zařadit!"));
        return false;
    }
    // The question is left out for the calendar, and for a write-off outside the subtree. A
    // pending edit is then not posted here but in planCurrent.
    if (fromCalendar || (ask == Ask::Write && !subtree))
        return true;
    // Posted before the question, so the typed values stay saved even when the user answers no.
    if (repairs.isEditing())
        repairs.post();
    QString question = tr("Opravdu zařadit opravu : ") + repairs[u"IDstupneU"_s].asString()
        + tr(" do plánu na den ") + core::data::formatDate(date.date()) + u"?"_s;
    // The subtree shows repairs of several machines, so the question also names the one concerned.
    if (subtree)
        question = machines[u"EvidCislo"_s].asString() + u" - "_s + machines[u"Nazev"_s].asString()
            + u"\n\r"_s + question;
    return m_prompt.confirm(question);
}

// Common to planning and write-off. Returns nothing when the repair is already planned; the user
// has then been told by OpravaDoPlanu, and the plan is not shown.
std::optional<PlannedRepair> RepairRows::planCurrent()
{
    core::data::TableDataset &repairs = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    // The typed values are saved before the tables are switched.
    if (repairs.isEditing())
        repairs.post();
    std::optional<PlannedRepair> planned = m_planning.OpravaDoPlanu(repairs);
    if (!planned)
        return std::nullopt;
    auto &detail = m_modules.get<core::modules::TDM>().fftPlanDetail;
    if (!detail.isActive())
        detail.open();
    // PC is needed beside machine and kind, since a kind may have several plan rows on one
    // machine. The cursor is placed before showPlan, so the view opens with the new row as the
    // current one.
    detail.locate(u"EvidCisloStroje;DruhUdrzby;PC"_s,
                  {planned->machine, planned->kind, planned->pc});
    if (m_hooks.showPlan)
        m_hooks.showPlan();
    return planned;
}

bool RepairRows::btnOpravaPlanClick(bool fromCalendar)
{
    if (!ready(Ask::Plan, fromCalendar))
        return false;
    std::optional<PlannedRepair> planned;
    {
        // The block ends the lift as soon as the planning is done, so the message and the
        // postponing offer already run in the normal mode.
        const core::data::ReadOnlyLift lift(m_readOnly);
        planned = planCurrent();
    }
    if (!planned)
        return false;
    m_prompt.message(tr("Oprava úspěšně zařazena do plánu!"), core::Prompt::Icon::Information);
    // Planning from the calendar asks no questions, neither in ready() nor here.
    if (!fromCalendar)
        offerPostponing(*planned);
    return true;
}

void RepairRows::btnOpravaZapisClick(bool personalRepair)
{
    if (!ready(Ask::Write, false))
        return;
    // The lifted mode lasts until the entry is closed.
    const core::data::ReadOnlyLift lift(m_readOnly);
    if (m_hooks.closePlanView)
        m_hooks.closePlanView();
    std::optional<PlannedRepair> planned;
    {
        // The flag covers only the switch to the plan and is put back even when planning throws,
        // so by the time writeOff runs a hidden tab is handled as usual again.
        const QScopedValueRollback<bool> switching(m_PrepinaniNaPlan, true);
        planned = planCurrent();
    }
    // A repair that was already in the plan gives no new plan row, and the write-off is not
    // opened.
    if (planned && m_hooks.writeOff)
        m_hooks.writeOff(personalRepair);
}

std::optional<RepairRows::KindOffer> RepairRows::kindOffer()
{
    if (withoutRecords()) {
        m_prompt.warning(u"Na tento stroj nelze provést zápis!"_s);
        return std::nullopt;
    }
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &repairs = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    KindOffer offer;
    // An empty table can still have a new row being entered; its kind is read then, so both
    // conditions are needed.
    offer.current =
        repairs.isEmpty() && !repairs.isEditing() ? QString() : repairs[u"IDstupneU"_s].asString();
    // The kinds assigned to the machine are collected only when the row has no kind of its own
    // yet. With a current kind the list stays empty.
    if (offer.current.isEmpty() && dm.fftStroje.isActive() && !dm.fftStroje.isEmpty()) {
        const auto rows = dm.fftPlan.connection().select(
            u"SELECT IDstupneU FROM StrojeOpr WHERE "_s
                + core::schema::keyEquals(u"StrojeOpr"_s, u"byDefault"_s, 0)
                + u" ORDER BY IDstupneU"_s,
            {dm.fftStroje[u"EvidCislo"_s].value()});
        while (rows->next())
            offer.assigned.append(rows->value(0).toString());
    }
    return offer;
}

// Touches only a new row. An existing row being edited keeps its edit, so closing the picker
// without a choice does not lose other typed values.
void RepairRows::cancelInsert()
{
    core::data::TableDataset &repairs = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    if (repairs.state() == core::data::Dataset::State::Insert)
        repairs.cancel();
}

void RepairRows::kindChosen(bool accepted, const QString &chosen)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &repairs = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    const QString present =
        repairs.isEmpty() && !repairs.isEditing() ? QString() : repairs[u"IDstupneU"_s].asString();
    // The kind being replaced is checked as well as the new one: a user without the right to the
    // present kind may not overwrite it.
    if (!dm.kindRights.KontrolaDrUdrRights(chosen) || !dm.kindRights.KontrolaDrUdrRights(present)) {
        m_prompt.warning(tr("Nemáte přiděleno právo na tento druh údržby!"));
        cancelInsert();
        return;
    }
    if (!accepted || chosen.isEmpty()) {
        cancelInsert();
        return;
    }
    core::db::Connection &db = dm.fftPlan.connection();
    // Plan rows are found by machine and kind, so renaming the kind of a planned repair would cut
    // the row off from its plan. Example: with kind A planned, choosing B is refused and the row
    // stays A, while choosing "a" passes as the same kind.
    if (!present.isEmpty() && present.compare(chosen, Qt::CaseInsensitive) != 0
        && m_planning.kindPlanned(repairs[u"EvidCislostroje"_s].asString(), present)) {
        m_prompt.warning(tr("Druh opravy \"") + present + tr("\" je již v plánu. Nelze přepsat!")
                         + u"\n\r"_s + tr("Zadejte druh opravy \"") + chosen
                         + tr("\" do dalšího řádku oprav stroje."));
        return;
    }
    // A kind not found in StupneUdrzby ends here with the row unchanged. Otherwise the row is left
    // in edit and the user can go on filling it in.
    const std::optional<QString> control = fillFromKind(chosen);
    if (!control)
        return;
    const bool byCalendar = *control == calendarControl;
    // A user who may not plan goes from choosing a calendar kind straight to the write-off, unless
    // the caller plans the repair itself. The row still in edit is posted on that way by
    // planCurrent.
    if (byCalendar && !mayPlan() && !m_plannedByCaller)
        btnOpravaZapisClick();
}

// Copies the kind's values into the current row and returns the kind's RidU, or nothing when the
// kind does not exist. It does not post: kindChosen leaves the row open, addPersonalRepair posts
// it. The values are taken by position, so a change of the SELECT has to be followed in the
// indexes below.
std::optional<QString> RepairRows::fillFromKind(const QString &chosen)
{
    core::data::TableDataset &repairs = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    core::db::Connection &db = repairs.connection();
    const auto kind = db.select(
        u"SELECT Nazev, TypUdr, RidU, PeriodaDg, TolerDg, DnuNaPerDg, PrDenNapoc, Interval, Te,"
        " "_s
            + db.dialect().identifier(u"To"_s) + u" FROM StupneUdrzby WHERE "_s
            + core::schema::keyEquals(u"StupneUdrzby"_s, u"byNazevAsc"_s, 0),
        {chosen});
    if (!kind->next())
        return std::nullopt;
    // A row just appended is already being edited and is filled as it stands; only a row at rest
    // is switched to edit.
    if (!repairs.isEditing())
        repairs.edit();
    repairs[u"IDstupneU"_s] = kind->value(0);
    repairs[u"TypUdr"_s] = kind->value(1);
    if (kind->value(2).toString() == calendarControl) {
        repairs[u"Interval"_s] = kind->value(7);
        repairs[u"Te"_s] = kind->value(8);
        repairs[u"To"_s] = kind->value(9);
    } else {
        repairs[u"RidU"_s] = kind->value(2);
        repairs[u"PerDg"_s] = kind->value(3);
        repairs[u"TolDg"_s] = kind->value(4);
        repairs[u"DnuPerDg"_s] = kind->value(5);
        repairs[u"PrDenNapoc"_s] = kind->value(6);
    }
    return kind->value(2).toString();
}

// Sets the report number on the repair row and, if the repair is already planned, on its plan row
// as well. A report of 0 means none was chosen and changes nothing.
void RepairRows::reportChosen(int report)
{
    core::data::TableDataset &repairs = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    auto &dm = m_modules.get<core::modules::TDM>();
    if (report == 0 || (repairs.isEmpty() && !repairs.isEditing()))
        return;
    core::db::Connection &db = repairs.connection();
    const QString machine = repairs[u"EvidCislostroje"_s].asString();
    const QString kind = repairs[u"IDstupneU"_s].asString();
    // The plan row carries the counter plus one, as OpravaDoPlanu numbers it: with PoslPC 4 the
    // row searched for has PC 5.
    const int next = repairs[u"PoslPC"_s].asInt() + 1;
    const QString index = u"byEC&DruhUdrzby&Datum"_s;
    const QString planRow = core::schema::keyEquals(u"Plan"_s, index, 0) + u" AND "_s
        + core::schema::keyEquals(u"Plan"_s, index, 1)
        + u" AND (JeVynech IS NULL OR JeVynech = ?) AND PC = ?"_s;
    const auto planned =
        db.select(u"SELECT PorHlas FROM Plan WHERE "_s + planRow, {machine, kind, false, next});
    const bool inPlan = planned->next();
    const int planReport = inPlan ? planned->value(0).toInt() : 0;
    const int rowReport = repairs[u"PorHlas"_s].asInt();
    const auto question = [&](const QString &first, int from) -> QString {
        return first + u"\n\r"_s + tr("z : ") + QString::number(from) + u"\n\r"_s + tr("na : ")
            + QString::number(report) + u"\n\r"_s + tr("Změnit?");
    };
    // For a planned repair the plan's report decides: the same number ends the work without a
    // question, another one needs consent. Without a plan row the question comes only if the
    // repair already has a report, so a first one is written straight away.
    if (inPlan) {
        if (planReport == report
            || !m_prompt.confirm(question(tr("Opraví se pořadí hlášení v plánu"), planReport)))
            return;
    } else if (rowReport != 0
               && !m_prompt.confirm(question(tr("Opraví se pořadí hlášení"), rowReport))) {
        return;
    }
    // Both writes share one transaction, so the repair row and the plan row cannot end up with
    // different reports when one of them fails.
    core::db::SaveScope scope(db, core::data::rereadCursors({&repairs, &dm.fftPlanDetail}));
    if (!repairs.isEditing())
        repairs.edit();
    repairs[u"PorHlas"_s] = report;
    repairs.post();
    // The new report is bound first, then the values of the condition in its own order.
    if (inPlan)
        db.exec(u"UPDATE Plan SET PorHlas = ? WHERE "_s + planRow,
                {report, machine, kind, false, next});
    scope.commit();
    // The plan was changed by direct SQL, past the cursor, so an open plan detail has to be read
    // again to show the new number.
    if (inPlan && dm.fftPlanDetail.isActive())
        dm.fftPlanDetail.refresh();
}

// Reads the machine cursor where it stands, so it names the right machine only while that cursor
// is on it.
QString RepairRows::machinePrefix() const
{
    const auto &machines = m_modules.get<core::modules::TDM>().fftStroje;
    return machines[u"EvidCislo"_s].asString() + u" - "_s + machines[u"Nazev"_s].asString()
        + u"\n\r"_s;
}

// Adds a repair of the user's personal kind and posts it, so that after true it is the current row
// for planning or write-off. The write flag only decides whether the subtree question is asked up
// front; doplnu1Click asks its own question afterwards.
bool RepairRows::addPersonalRepair(bool write)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &repairs = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    const bool subtree = m_hooks.subtreeShown && m_hooks.subtreeShown();
    if (write && subtree
        && !m_prompt.confirm(
            machinePrefix()
            + tr("Opravdu přidat novou opravu na základě Osobní opravy v uživ.parametrech?")))
        return false;
    core::db::Connection &db = repairs.connection();
    const QString kind =
        db.scalar(u"SELECT ImplOsOpr FROM UisParam WHERE KodUIS = ?"_s, {dm.loggedUserCode()})
            .toString();
    const auto help = [this] {
        if (m_hooks.openPersonalRepairHelp)
            m_hooks.openPersonalRepairHelp();
    };
    if (kind.isEmpty()) {
        m_prompt.message(tr("Osobní kód opravy není v uživ.parametrech zadán."),
                         core::Prompt::Icon::Information);
        help();
        return false;
    }
    // Checked before a row is appended, so a refusal leaves nothing to cancel.
    if (!dm.kindRights.KontrolaDrUdrRights(kind)) {
        m_prompt.warning(tr("Nemáte přiděleno právo na tento druh údržby!"));
        return false;
    }
    if (repairs.isEditing())
        repairs.post();
    repairs.append();
    // In the subtree view the new row is given the number of the machine the machine cursor stands
    // on, the same one the question named.
    if (subtree)
        repairs[u"EvidCislostroje"_s] = dm.fftStroje[u"EvidCislo"_s].value();
    if (!fillFromKind(kind)) {
        // The row was appended before the kind was looked up, so it is taken away again when the
        // kind does not exist.
        repairs.cancel();
        m_prompt.message(tr("Osobní kód opravy \"") + kind
                             + tr("\" není v druzích údržby. Opravte!"),
                         core::Prompt::Icon::Information);
        help();
        return false;
    }
    repairs.post();
    return true;
}

void RepairRows::zpis1Click()
{
    if (addPersonalRepair(true))
        btnOpravaZapisClick();
}

// The row is posted before the question, so answering no leaves the new repair among the machine's
// rows, just not planned.
void RepairRows::doplnu1Click()
{
    if (!addPersonalRepair(false))
        return;
    const bool subtree = m_hooks.subtreeShown && m_hooks.subtreeShown();
    if (m_prompt.confirm((subtree ? machinePrefix() : QString())
                         + tr("Chcete zařadit novou opravu do plánu?")))
        btnOpravaPlanClick();
}

void RepairRows::assignedKindChosen(bool accepted, const QString &chosen, const QStringList &ticked)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &assigned = dm.nxStrojeOpr;
    const QString present = assigned.isEmpty() && !assigned.isEditing()
        ? QString()
        : assigned[u"IDstupneU"_s].asString();
    if (!dm.kindRights.KontrolaDrUdrRights(chosen) || !dm.kindRights.KontrolaDrUdrRights(present)) {
        m_prompt.warning(tr("Nemáte přiděleno právo na tento druh údržby!"));
        return;
    }
    // Ticked kinds take precedence: when there are some, the kind the picker stands on is not
    // written.
    if (accepted && !ticked.isEmpty()) {
        // A kind may be assigned twice: the ticks are taken as they are. A
        // new row waiting for its kind takes the first.
        using State = core::data::Dataset::State;
        // A pending edit is closed first, so the ticked kinds go into new rows and do not
        // overwrite the current one. Example: with a new row waiting and A and B ticked, A goes
        // into that row and B into an appended one; with no new row waiting, both are appended.
        if (assigned.state() == State::Edit)
            assigned.post();
        for (const QString &kind : ticked) {
            if (assigned.state() != State::Insert)
                assigned.append();
            assigned[u"IDstupneU"_s] = kind;
            assigned.post();
        }
        return;
    }
    if (!accepted || chosen.isEmpty())
        return;
    // An empty table has no row to edit, so the kind gets a new one.
    if (!assigned.isEditing())
        assigned.isEmpty() ? assigned.append() : assigned.edit();
    assigned[u"IDstupneU"_s] = chosen;
    assigned.post();
}

// Offers to postpone the report linked to the repair just planned. No question is asked when there
// is no report or no hook, when the report is not found, or when its Vyrizeno or Odsunuto is
// already set.
void RepairRows::offerPostponing(const PlannedRepair &planned)
{
    if (planned.report == 0 || !m_hooks.postponeReport)
        return;
    core::db::Connection &db = m_modules.get<core::modules::TDM>().fftPlan.connection();
    const auto report =
        db.select(u"SELECT Vyrizeno, Odsunuto FROM Hlaseni WHERE PorHlas = ?"_s, {planned.report});
    if (!report->next() || report->value(0).toBool() || report->value(1).toBool())
        return;
    if (!m_prompt.confirm(tr("Chcete odsunout připojené hlášení k právě zaplánované opravě?")))
        return;
    // The note tells which repair the report waits for: its planned day, then kind and number,
    // such as "(X PC:5)" for kind X planned as number 5.
    m_hooks.postponeReport(planned.report,
                           tr("--- Hlášení odsunuto zaplánováním opravy na den : ")
                               + core::data::formatDate(planned.planned.date()) + u" ("_s
                               + planned.kind + tr(" PC:") + QString::number(planned.pc) + u")"_s);
}

} // namespace machines::nonstepped
