/*
 * Maintains the non-stepped maintenance kinds of the machine selected in TDM, held as StrojeProf
 * rows in TDM2. Showing the tab filters and loads the rows, and hiding it posts a pending edit.
 * Picking a kind runs in two steps: kindToPick says whether picking is allowed and what to
 * preselect, and kindChosen checks the choice, fills the row from the code list and finally
 * compares it with the machine's stepped kinds. Copying to another machine bypasses the dataset
 * and inserts straight into the table.
 */
#include "machines/nonstepped/NonSteppedKinds.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/schema/tables/IndexKeys.h"
#include "machines/PerformedSteps.h"
#include "machines/nonstepped/RepairPlanning.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace machines::nonstepped {

namespace {

const QString nonStepped = u"Nestupnovita"_s;
const QString kindField = u"IDstupneU"_s;

// The fields a copy takes; the last execution, the links and the plan mark
// stay behind.
const QStringList copiedFields{u"IDstupneU"_s, u"Te"_s,    u"To"_s,          u"TypUdr"_s,
                               u"Interval"_s,  u"PerDg"_s, u"TolDg"_s,       u"DnuPerDg"_s,
                               u"RidU"_s,      u"Zamek"_s, u"Diagnostika"_s, u"PrDenNapoc"_s};

// Holds one placeholder for the machine number; further key conditions are appended after it, so
// the machine must be bound first.
QString rowsOfMachine()
{
    return core::schema::keyEquals(u"StrojeProf"_s, u"byDefault"_s, 0);
}

} // namespace

NonSteppedKinds::NonSteppedKinds(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

void NonSteppedKinds::TabSheet8Show()
{
    core::data::TableDataset &rows = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    // The subtree view joins its members as a condition of its own.
    const QString filter = u"[TypUdr] = 'Nestupnovita'"_s;
    if (rows.filterText() != filter)
        rows.setFilterText(filter);
    rows.setFiltered(true);
    // An open dataset is refreshed so that changes written to the table by other means appear when
    // the tab is shown again.
    rows.isActive() ? rows.refresh() : rows.open();
}

void NonSteppedKinds::TabSheet8Hide()
{
    core::data::TableDataset &rows = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    if (rows.isActive() && rows.isEditing())
        rows.post();
}

// No value means picking is refused; an empty string means it is allowed with nothing to
// preselect. Callers must keep the two apart.
std::optional<QString> NonSteppedKinds::kindToPick()
{
    core::data::TableDataset &rows = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    // A row being inserted into an empty list counts as present too.
    const bool hasRow = rows.isEditing() || !rows.isEmpty();
    if (hasRow && rows[u"Zamek"_s].asBool()) {
        m_prompt.warning(tr("Věta je zamčená. Nelze provést!"));
        return std::nullopt;
    }
    return hasRow ? rows[kindField].asString() : QString();
}

void NonSteppedKinds::kindChosen(bool accepted, const QString &chosen)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &rows = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    const bool inserting = rows.state() == core::data::Dataset::State::Insert;
    const QString present =
        rows.isEditing() || !rows.isEmpty() ? rows[kindField].asString() : QString();
    // The right is needed for the kind being replaced as well as for the new one, so a user cannot
    // overwrite a kind outside their rights.
    if (!dm.kindRights.KontrolaDrUdrRights(chosen) || !dm.kindRights.KontrolaDrUdrRights(present)) {
        m_prompt.warning(tr("Nemáte přiděleno právo na tento druh údržby!"));
        return;
    }
    if (!accepted || chosen.isEmpty())
        return;
    const QString machine = dm.fftStroje[u"EvidCislo"_s].asString();
    const bool samePresent = present.compare(chosen, Qt::CaseInsensitive) == 0;
    // Replacing a planned kind would leave the plan pointing to a kind the row no longer has.
    // Picking the same kind again, in whatever letter case, is let through.
    if (!present.isEmpty() && !samePresent
        && RepairPlanning(m_modules, m_prompt).kindPlanned(machine, present)) {
        m_prompt.warning(tr("Druh údržby \"") + present + tr("\" je již v plánu. Nelze přepsat!")
                         + u"\n\r"_s + tr("Zadejte druh údržby \"") + chosen
                         + tr("\" do dalšího řádku nestupň.údržby stroje."));
        return;
    }
    core::db::Connection &db = rows.connection();
    const bool assignedElsewhere =
        db.scalar(u"SELECT COUNT(*) FROM StrojeProf WHERE "_s + rowsOfMachine() + u" AND "_s
                      + core::schema::keyEquals(u"StrojeProf"_s, u"byDefault"_s, 1),
                  {machine, chosen})
            .toInt()
        > 0;
    // The count includes the current row. Picking its own kind again therefore finds 1 and must
    // still pass, which reloads the defaults; a kind held by another row is refused, and so is any
    // already assigned kind while inserting.
    if (assignedElsewhere && !(!inserting && samePresent)) {
        m_prompt.message(tr("Údržba už je jednou zadaná!"), core::Prompt::Icon::None);
        // The unfinished row is dropped and the cursor moves to the row that already has the kind.
        // A refused change of an existing row leaves that row as it was.
        if (inserting) {
            rows.cancel();
            rows.locate(kindField, {chosen}, {.caseInsensitive = true});
        }
    } else {
        fillFromKind(chosen);
    }
    checkSteppedSlots();
}

// Leaves the row in edit state without posting it, so checkSteppedSlots can still cancel what was
// filled in here.
void NonSteppedKinds::fillFromKind(const QString &kind)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &rows = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    core::db::Connection &db = rows.connection();
    // The values are read below by position, so the column order must match the indexes 0 to 11.
    // One column name goes through the dialect because TO is an SQL keyword.
    const auto found = db.select(
        u"SELECT Nazev, Interval, Te, "_s + db.dialect().identifier(u"To"_s)
            + u", TypUdr, RidU, PeriodaDg, TolerDg, DnuNaPerDg, PrDenNapoc, Diagnostika, SkMod"
              " FROM StupneUdrzby WHERE "_s
            + core::schema::keyEquals(u"StupneUdrzby"_s, u"byNazevAsc"_s, 0),
        {kind});
    // A kind missing from the code list changes nothing in the row.
    if (!found->next())
        return;
    if (!rows.isEditing())
        rows.edit();
    rows[kindField] = found->value(0);
    rows[u"Interval"_s] = found->value(1);
    rows[u"Te"_s] = found->value(2);
    rows[u"To"_s] = found->value(3);
    rows[u"TypUdr"_s] = found->value(4);
    // For a kind with this code the row keeps its present RidU and the five fields after it; the
    // fields above are taken over in either case.
    if (found->value(5).toString() != u"KAL"_s) {
        rows[u"RidU"_s] = found->value(5);
        rows[u"PerDg"_s] = found->value(6);
        rows[u"TolDg"_s] = found->value(7);
        rows[u"DnuPerDg"_s] = found->value(8);
        rows[u"PrDenNapoc"_s] = found->value(9);
        rows[u"Diagnostika"_s] = found->value(10);
    }
    const QString machine = dm.fftStroje[u"EvidCislo"_s].asString();
    // The row's counter is brought into line with the steps performed for this kind on this
    // machine. With 3 in the row and 5 found, the user is told of the change and 5 is stored.
    const int last = lastPerformedStep(db, machine, found->value(0).toString());
    const int counter = rows[u"PoslPC"_s].asInt();
    if (last != counter) {
        m_prompt.message(tr("Změna PC z ") + QString::number(counter) + tr(" na ")
                             + QString::number(last),
                         core::Prompt::Icon::None);
        rows[u"PoslPC"_s] = last;
    }
    const QString group = dm.fftStroje[u"SkMod"_s].asString();
    // A kind without a group takes over the machine's group. This writes to the code list, not to
    // the machine's row, and is posted here, so cancelling the row afterwards does not take it
    // back.
    if (!group.isEmpty() && found->value(11).toString().isEmpty()) {
        core::data::TableDataset &kinds = dm.fftStupneUdrzby;
        if (!kinds.isActive())
            kinds.open();
        if (kinds.locate(u"Nazev"_s, {found->value(0)})) {
            kinds.edit();
            kinds[u"SkMod"_s] = group;
            kinds.post();
        }
    }
}

// A kind may not be both stepped and non-stepped on one machine. The five slots of the machine
// card and those of each of its StrojeRadyStup rows are gathered into one list, and the current
// kind is looked up there regardless of case.
void NonSteppedKinds::checkSteppedSlots()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &rows = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    // After a cancelled insert the list can be empty, and then there is no kind to check.
    if (!rows.isEditing() && rows.isEmpty())
        return;
    const QString kind = rows[kindField].asString();
    if (kind.isEmpty())
        return;
    QStringList slots;
    for (int slot = 1; slot <= 5; ++slot)
        slots << dm.fftStroje[u"NazevUdrzba%1"_s.arg(slot)].asString();
    const auto series = rows.connection().select(
        u"SELECT NazevUdrzba1, NazevUdrzba2, NazevUdrzba3, NazevUdrzba4, NazevUdrzba5"
        " FROM StrojeRadyStup WHERE EvidCislo = ?"_s,
        {dm.fftStroje[u"EvidCislo"_s].value()});
    while (series->next())
        for (int i = 0; i < 5; ++i)
            slots << series->value(i).toString();
    if (!slots.contains(kind, Qt::CaseInsensitive))
        return;
    m_prompt.message(tr("POZOR! Tento druh údržby již na kartě tohoto stroje existuje"),
                     core::Prompt::Icon::Information);
    // Cancelling drops the unposted values from fillFromKind; a row not in edit state is kept and
    // the user just gets the message.
    if (rows.isEditing())
        rows.cancel();
}

// False means nothing was attempted: no rows, no target, or the question was declined. True can
// still go with zero copies when the target already has each kind, so m_copied is reset first and
// set after the commit.
bool NonSteppedKinds::copyTo(const QString &target, bool subtreeShown, const QString &subtreeRoot)
{
    m_copied = 0;
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &rows = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    if (!rows.isActive() || rows.isEmpty() || target.isEmpty())
        return false;
    const QString source = subtreeShown ? subtreeRoot : dm.fftStroje[u"EvidCislo"_s].asString();
    const QString question = tr("Opravdu zkopírovat") + u"\n\r"_s
        + (subtreeShown ? source : tr("ze stroje: ") + source) + u"\n\r"_s + tr("do stroje: ")
        + target + u" ?"_s;
    if (!m_prompt.confirm(question))
        return false;
    // Posted first, so that the copies include the values just typed and the loop below can move
    // the cursor.
    if (rows.isEditing())
        rows.post();
    core::db::Connection &db = rows.connection();
    // Holds lower-case kinds, first those of the target and then those picked for copying.
    QSet<QString> present;
    {
        const auto existing =
            db.select(u"SELECT IDstupneU FROM StrojeProf WHERE "_s + rowsOfMachine(), {target});
        while (existing->next())
            present.insert(existing->value(0).toString().toLower());
    }
    // The shown rows in grid order, read before anything is written.
    std::vector<QVariantList> copies;
    // Reading the rows moves the shared cursor, so the user's position is remembered and restored
    // afterwards.
    const core::data::Bookmark back = rows.bookmark();
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString kind = rows[kindField].asString();
        if (kind.isEmpty() || present.contains(kind.toLower()))
            continue;
        // Added at once because the shown rows can repeat a kind, as when several machines of a
        // subtree share it; the first in grid order wins. If the target has A and the rows are a,
        // B, b and C, then B and C are copied.
        present.insert(kind.toLower());
        QVariantList values{target};
        for (const QString &field : copiedFields)
            values << rows[field].value();
        copies.push_back(values);
    }
    rows.gotoBookmark(back);
    // The columns must follow the order of the values above: the target machine first, then
    // copiedFields.
    QStringList columns{u"EvidCislostroje"_s};
    for (const QString &field : copiedFields)
        columns << db.dialect().identifier(field);
    const QString insert = u"INSERT INTO StrojeProf ("_s + columns.join(u", "_s) + u") VALUES ("_s
        + QStringList(columns.size(), u"?"_s).join(u", "_s) + u")"_s;
    // The inserts share one scope and are committed together after the last of them.
    core::db::SaveScope scope(db);
    for (const QVariantList &values : copies)
        db.exec(insert, values);
    scope.commit();
    m_copied = int(copies.size());
    return true;
}

} // namespace machines::nonstepped
