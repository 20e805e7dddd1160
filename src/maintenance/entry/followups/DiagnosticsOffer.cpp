/*
 * Offers to record preventive diagnostic maintenance together with the repair just entered, and
 * writes it when the user agrees. A planned row of the requested family is looked for first;
 * failing that, the machine's own settings tell which level could be recorded without a plan. Both
 * paths start from the same values copied from the repair, add their own and meet in write, which
 * inserts the record, removes the planned row if there was one and updates the machine's series in
 * one transaction. The repair must still be the current row of TDM::fftUdrzbyAll when offer is
 * called.
 */
#include "maintenance/entry/followups/DiagnosticsOffer.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/schema/tables/IndexKeys.h"
#include "maintenance/entry/save/EntrySave.h"
#include "maintenance/entry/save/SaveRecord.h"
#include "maintenance/entry/save/SeriesUpdate.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

const QString lines = u"\n\r"_s;

// Copies the current row, so the query must already stand on one. The map outlives the query,
// which lets callers keep a row after the result is gone.
QVariantMap rowOf(const QSqlQuery &query)
{
    QVariantMap row;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i), query.value(i));
    return row;
}

// Column names as the query returns them may differ in case by backend.
QVariant field(const QVariantMap &row, const QString &name)
{
    // Walks the whole map because its own lookup is case sensitive. An unknown column yields an
    // invalid value, the same as any column of an empty row.
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

} // namespace

// With both flags set no family fits and nothing is returned; with neither set the answer is G1.
std::optional<DiagnosticsOffer::Family> DiagnosticsOffer::familyOf(bool unns, bool bun)
{
    if (unns && bun)
        return std::nullopt;
    if (unns)
        return Family::G;
    if (bun)
        return Family::GBun;
    return Family::G1;
}

DiagnosticsOffer::DiagnosticsOffer(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

// A machine that isn't found gives an empty map, and each field read from it is then invalid, not
// an error.
QVariantMap DiagnosticsOffer::machineRow(const QString &machine) const
{
    QSqlQuery row = m_modules.context().connection.exec(
        u"SELECT * FROM Stroje WHERE "_s
            + core::schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s),
        {machine});
    return row.next() ? rowOf(row) : QVariantMap();
}

// Takes a snapshot of the repair, so the later steps don't depend on the record's cursor.
DiagnosticsOffer::Repair DiagnosticsOffer::readRepair() const
{
    auto &dm = m_modules.get<core::modules::TDM>();
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    Repair repair;
    repair.machine = record[u"EvidCisloStroje"_s].asString();
    repair.kind = record[u"DruhUdrzby"_s].asString();
    repair.pc = record[u"ProfPC"_s].asInt();
    const QVariantMap machine = machineRow(repair.machine);
    // Shared by the planned and unplanned paths. Work times are 00:00 and downtime 0, so the
    // repair's stoppage isn't counted a second time, while dates, duration, order number and
    // diagnostic state are taken over. JeSprazeno, SprazenoS and SprazenoSpc point back to the
    // repair by its kind and number.
    repair.common = {
        {u"Datum"_s, record[u"Datum"_s].value()},
        {u"DatKonec"_s, record[u"DatKonec"_s].value()},
        {u"Zacatek"_s, QTime(0, 0)},
        {u"Konec"_s, QTime(0, 0)},
        {u"Prostoj"_s, 0.0},
        {u"CisZak"_s, record[u"CisZak"_s].value()},
        {u"Trvani"_s, record[u"Trvani"_s].value()},
        {u"StavDg"_s, record[u"StavDg"_s].value()},
        {u"NazevStroje"_s, field(machine, u"Nazev"_s)},
        {u"NaklStredisko"_s, field(machine, u"NaklStredisko"_s)},
        {u"BodOdstavky"_s, field(machine, u"BodOdstavky"_s)},
        {u"Umisteni"_s, field(machine, u"Umisteni"_s)},
        {u"Utvar"_s, field(machine, u"Utvar"_s)},
        {u"CenaProstoje"_s, field(machine, u"CenaProstoje"_s)},
        {u"SkMod"_s, field(machine, u"SkMod"_s)},
        {u"JeSprazeno"_s, true},
        {u"SprazenoS"_s, repair.kind},
        {u"SprazenoSpc"_s, repair.pc},
        {u"Zapsal"_s, dm.loggedUserName()},
        {u"DatumZapisu"_s, EntrySave::writtenAt(dm, m_modules.context().now())},
        {u"SklDokl"_s, record[u"SklDokl"_s].value()},
    };
    return repair;
}

// Meant for G and GBun: any family other than G is tested as GBun, so callers deal with G1 before
// coming here. A kind with both flags set belongs to neither, and an unknown kind answers false.
bool DiagnosticsOffer::kindHas(const QString &kind, Family family) const
{
    QSqlQuery flags = m_modules.context().connection.exec(
        u"SELECT JeUNNS, JeBUN FROM StupneUdrzby WHERE "_s
            + core::schema::keyEquals(u"StupneUdrzby"_s, u"byNazevAsc"_s),
        {kind});
    if (!flags.next())
        return false;
    const bool unns = flags.value(0).toBool();
    const bool bun = flags.value(1).toBool();
    return family == Family::G ? unns && !bun : bun && !unns;
}

// Gives the earliest planned row by date, then by PC, that suits the family. Level 1 alone settles
// G1 in the query; for the others the kind's flags have to be looked up row by row.
std::optional<QVariantMap> DiagnosticsOffer::plannedRow(Family family, const QString &machine) const
{
    // A row whose JeVynech is null counts as not left out, hence the test for null beside the one
    // for false.
    QSqlQuery rows = m_modules.context().connection.exec(
        u"SELECT * FROM Plan WHERE EvidCisloStroje = ? AND RidU = ? AND "
        "(JeVynech IS NULL OR JeVynech = ?) AND "_s
            + (family == Family::G1 ? u"Stupen = 1"_s : u"Stupen > 0"_s)
            + u" ORDER BY DatumP, PC"_s,
        {machine, u"DG"_s, false});
    while (rows.next()) {
        QVariantMap row = rowOf(rows);
        if (family == Family::G1 || kindHas(field(row, u"DruhUdrzby"_s).toString(), family))
            return row;
    }
    return std::nullopt;
}

// Answers the level to record without a plan, or 0 for none. G1 needs just a kind in UdrDg1. The
// others take the lowest matching level: if UdrDg1 is empty and UdrDg2 names a kind of the family,
// the answer is 2 and UdrDg3 isn't looked at.
int DiagnosticsOffer::dueLevel(Family family, const QVariantMap &machine) const
{
    if (family == Family::G1)
        return field(machine, u"UdrDg1"_s).toString().isEmpty() ? 0 : 1;
    for (int level = 1; level <= 3; ++level) {
        const QString kind = field(machine, u"UdrDg%1"_s.arg(level)).toString();
        if (!kind.isEmpty() && kindHas(kind, family))
            return level;
    }
    return 0;
}

bool DiagnosticsOffer::offer(Family family)
{
    const Repair repair = readRepair();
    const bool g1 = family == Family::G1;
    // Once a planned row is found, the method ends in this branch. A refusal returns false and
    // doesn't go on to the offer without a plan.
    if (const auto row = plannedRow(family, repair.machine)) {
        const QVariant date = field(*row, u"DatumP"_s);
        const QString question = (g1 ? tr("V plánu je zařazena údržba dle diagnostiky G1:", "IDS_4")
                                     : tr("V plánu je zařazena údržba dle diagnostiky:", "IDS_12"))
            + lines + tr("Druh údržby: ", "IDS_5") + field(*row, u"DruhUdrzby"_s).toString() + lines
            + tr("Datum: ", "IDS_6") + core::data::formatDate(date.toDateTime().date()) + lines
            + tr("Stav Dg: ", "IDS_7") + QLocale().toString(field(*row, u"PlanStavDg"_s).toDouble())
            + lines
            + tr("Chcete zapsat zároveň s opravou provedení této preventivní G1 údržby?", "IDS_8");
        if (m_prompt.ask(question) != core::Prompt::Answer::Yes)
            return false;
        // Starts from the repair's values; the plan's own columns are laid over them, and insert
        // replaces a key that is already there.
        QVariantMap record = repair.common;
        for (const QString &name :
             {u"RidU"_s, u"PeriodaDg"_s, u"TolerDg"_s, u"DnuNaPerDg"_s, u"DruhUdrzby"_s,
              u"TypUdr"_s, u"EvidCisloStroje"_s, u"Stupen"_s, u"ZodOsoba"_s, u"ZodProfese"_s})
            record.insert(name, field(*row, name));
        record.insert(u"Daignostika"_s, field(*row, u"Diagnostika"_s));
        record.insert(u"DatumPlan"_s, date);
        // Without an original date in the plan, the planned date serves as the original one too.
        const QVariant first = field(*row, u"DatumPuv"_s);
        record.insert(u"DatumPuvPlan"_s, first.toDateTime().isValid() ? first : date);
        // The record keeps the plan's number, and the same number later finds the planned row to
        // remove.
        const int pc = field(*row, u"PC"_s).toInt();
        record.insert(u"ProfPC"_s, pc);
        // Partner is carried over only together with a report number; a planned row with a partner
        // but no report leaves both out.
        if (field(*row, u"PorHlas"_s).toInt() > 0) {
            record.insert(u"PorHlas"_s, field(*row, u"PorHlas"_s));
            if (field(*row, u"Partner"_s).toInt() != 0)
                record.insert(u"Partner"_s, field(*row, u"Partner"_s));
        }
        if (field(*row, u"PorPoh"_s).toInt() > 0)
            record.insert(u"PorPoh"_s, field(*row, u"PorPoh"_s));
        // Priority is skipped for GBun, and an empty one isn't written for the other families.
        if (family != Family::GBun && !field(*row, u"Prior"_s).toString().isEmpty())
            record.insert(u"Prior"_s, field(*row, u"Prior"_s));
        write(repair, record, true, pc);
        m_prompt.message(g1 ? tr("preventivní G1 údržba úspěšně zapsána.", "IDS_9")
                            : tr("preventivní G údržba úspěšně zapsána.", "IDS_13"),
                         core::Prompt::Icon::Information);
        return true;
    }

    // Read again because the repair's snapshot keeps just a few of the machine's columns, not the
    // numbered diagnostic ones used below.
    const QVariantMap machine = machineRow(repair.machine);
    const int level = dueLevel(family, machine);
    if (level == 0)
        return false;
    const QString question = g1
        ? QString(
            tr("V plánu není zařazena údržba dle diagnostiky G1:", "IDS_10") + lines
            + tr("Chcete zaplánovat a zapsat zároveň s opravou provedení preventivní G1 údržby?",
                 "IDS_11"))
        : QString(
            tr("V plánu není zařazena údržba dle diagnostiky:", "IDS_14") + lines
            + tr("Chcete zaplánovat a zapsat zároveň s opravou provedení preventivní G", "IDS_15")
            + QString::number(level) + tr(" údržby?", "IDS_16"));
    if (m_prompt.ask(question) != core::Prompt::Answer::Yes)
        return false;
    const QString n = QString::number(level);
    QVariantMap record = repair.common;
    // The level picks the machine's columns: for level 2 the kind comes from UdrDg2 and the period
    // from PerDg2. The number continues the series, so a PoslPCdg2 of 7 gives ProfPC 8, and a
    // missing one gives 1. With no plan behind it, today at midnight stands as the planned date.
    record.insert({
        {u"RidU"_s, u"DG"_s},
        {u"Daignostika"_s, field(machine, u"Diagnostika"_s)},
        {u"DruhUdrzby"_s, field(machine, u"UdrDg"_s + n)},
        {u"ProfPC"_s, field(machine, u"PoslPCdg"_s + n).toInt() + 1},
        {u"Stupen"_s, level},
        {u"PeriodaDg"_s, field(machine, u"PerDg"_s + n)},
        {u"TolerDg"_s, field(machine, u"TolDg"_s + n)},
        {u"DnuNaPerDg"_s, field(machine, u"DnuNaPerDg"_s + n)},
        {u"DatumPlan"_s, QDateTime(m_modules.context().now().date(), QTime(0, 0))},
        {u"TypUdr"_s, u"Stupnovita"_s},
        {u"EvidCisloStroje"_s, repair.machine},
    });
    write(repair, record, false, 0);
    m_prompt.message(g1 ? tr("preventivní G1 údržba úspěšně zapsána.", "IDS_9")
                        : tr("preventivní G", "IDS_17") + n
                             + tr(" údržba úspěšně zapsána.", "IDS_18"),
                     core::Prompt::Icon::Information);
    return true;
}

// Does all the database work of an accepted offer in one transaction. planPc matters only when
// fromPlan is true; the unplanned path passes 0.
void DiagnosticsOffer::write(const Repair &repair, QVariantMap record, bool fromPlan, int planPc)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::db::Connection &connection = m_modules.context().connection;
    // Joins machine, kind and number, for example M12/DG2/8, so these three keys must be in the
    // record before write is called.
    const QString reference = record.value(u"EvidCisloStroje"_s).toString() + u'/'
        + record.value(u"DruhUdrzby"_s).toString() + u'/' + record.value(u"ProfPC"_s).toString();
    record.insert(u"CisPracPri"_s, reference);
    // The plan and machine cursors are named here so that they are reread if the scope ends
    // without a commit.
    core::db::SaveScope scope(connection,
                              core::data::rereadCursors({&dm.fftPlanDetail, &dm.fftStroje}));
    insertRecord(record);
    if (fromPlan) {
        core::data::TableDataset &plan = dm.fftPlanDetail;
        if (!plan.isActive())
            plan.open();
        // The plan's delete rule takes the row's resources with it.
        if (plan.locate(u"EvidCisloStroje;DruhUdrzby;PC"_s,
                        {repair.machine, record.value(u"DruhUdrzby"_s), planPc}))
            plan.remove();
    }
    // Describes the new diagnostic record, not the repair: kind, number and level are its own,
    // while the date and diagnostic state came over from the repair.
    SaveRecord performed;
    performed.machine = repair.machine;
    performed.kind = record.value(u"DruhUdrzby"_s).toString();
    performed.pc = record.value(u"ProfPC"_s).toInt();
    performed.type = record.value(u"TypUdr"_s).toString();
    performed.control = u"DG"_s;
    performed.level = record.value(u"Stupen"_s).toInt();
    performed.date = record.value(u"Datum"_s).toDateTime();
    performed.diagnostics = record.value(u"StavDg"_s);
    // Comes after the insert and the plan's removal, and is told whether a planned row was used.
    SeriesUpdate(connection).diagnosticLevels(performed, fromPlan);
    // The optional hook runs while the transaction is still open, so an exception from it leaves
    // the scope uncommitted.
    if (m_beforeCommit)
        m_beforeCommit();
    scope.commit();
}

// Builds the statement from whatever the map holds, so each key must be a column of Udrzby. Names,
// marks and values are gathered in one pass, which keeps their order equal; the values are bound,
// while the names go into the text as they are.
void DiagnosticsOffer::insertRecord(const QVariantMap &record)
{
    QStringList columns;
    QStringList marks;
    QVariantList values;
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        columns << it.key();
        marks << u"?"_s;
        values << it.value();
    }
    m_modules.context().connection.exec(u"INSERT INTO Udrzby ("_s + columns.join(u", "_s)
                                            + u") VALUES ("_s + marks.join(u", "_s) + u')',
                                        values);
}

} // namespace maintenance::entry
