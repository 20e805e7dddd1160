/*
 * Takes a stock requisition from its first header to its saving or storno, working on cursors
 * shared through the data modules rather than on rows of its own. series() has to run first,
 * because file(), which stands behind create() and createFromPlan(), reads the series from the row
 * nxZadankyRady stands on. addLine() in turn copies from the current row of nxZadankyH, so a
 * header must be posted or located before it. add(), save(), discard() and cancel() find their
 * rows by the requisition's number. Where SQL writes past the cursors, they are closed or reread
 * afterwards.
 */
#include "maintenance/entry/material/EntryRequisition.h"

#include "core/app/Prompt.h"
#include "core/app/ShellValues.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "core/data/BoundWrite.h"
#include "core/services/Money.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

// The installation (a workstation setting naming its code) whose requisitions
// take the record's TypOpr3 instead of its TypOpr5.
const QString repairType3 = u"Stock/RequisitionTypOpr3Installation"_s;

// Leaves the dataset open on freshly read rows. One that is already active is refreshed, since the
// table may have changed since it was opened, also by the direct SQL writes below.
void ensureOpen(core::data::TableDataset &rows)
{
    rows.isActive() ? rows.refresh() : rows.open();
}

} // namespace

EntryRequisition::EntryRequisition(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

bool EntryRequisition::requisitionsOnly() const
{
    return core::modules::tdm2::setting(m_modules.get<core::modules::TDM>(),
                                        u"UdrzbyMatJenZadankami"_s)
        .toBool();
}

// Neither create() nor createFromPlan() asks this, so a caller that needs the job has to call it
// first. The value is trimmed before the test, so a field holding only spaces counts as empty.
bool EntryRequisition::jobNamed()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    // One flag picks both the field and the warning's text, so the user is told the name of the
    // field that was really tested.
    const bool type3 = core::modules::tdm2::installationRule(dm, repairType3);
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    if (!record[type3 ? u"TypOpr3"_s : u"TypOpr5"_s].asString().trimmed().isEmpty())
        return true;
    m_prompt.warning(type3 ? tr("Není vyplněna zakázka (TypOpr3). Nelze vystavit žádanku!")
                           : tr("Není vyplněna zakázka (TypOpr5). Nelze vystavit žádanku!"));
    return false;
}

// Goes back to the first series on each call. Once the user has moved to another row, calling this
// again before create() would lose his choice.
core::data::TableDataset &EntryRequisition::series()
{
    core::data::TableDataset &series = m_modules.get<core::modules::TDMsklad>().nxZadankyRady;
    ensureOpen(series);
    series.first();
    return series;
}

// Codes are passed on as given, without merging: {A, A} asks for two lines of 1, not one line of
// 2. Only add() looks for a code that is already there.
qlonglong EntryRequisition::create(const QStringList &codes)
{
    std::vector<Wanted> wanted;
    for (const QString &code : codes)
        wanted.push_back({code, 1.0});
    return file(wanted);
}

// The plan is found by three values of the current row of fftUdrzbyAll, so that row must be the
// record being entered. The query has no ORDER BY, so the lines come in whatever order the
// database returns.
qlonglong EntryRequisition::createFromPlan()
{
    const core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    QSqlQuery planned = m_modules.context().connection.exec(
        u"SELECT KodMat, Mnozstvi FROM PlanMat WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s,
        {record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
         record[u"ProfPC"_s].value()});
    std::vector<Wanted> wanted;
    while (planned.next())
        wanted.push_back({planned.value(0).toString(), planned.value(1)});
    return file(wanted);
}

// An empty list returns before any cursor is touched, so it leaves no header behind.
qlonglong EntryRequisition::file(const std::vector<Wanted> &wanted)
{
    if (wanted.empty())
        return 0;
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    const core::data::TableDataset &series = stock.nxZadankyRady;
    core::ShellValues &shared = stock.shared();
    // The header below is appended and posted without a field being set here, so the series has to
    // be in these shared values before append().
    shared.AktRadaZad = series[u"Rada"_s].asString();
    shared.AktTypZad = series[u"TypZad"_s].asString();
    core::data::TableDataset &heads = stock.nxZadankyH;
    core::data::TableDataset &lines = stock.nxZadankyR;
    ensureOpen(heads);
    ensureOpen(lines);
    // Header and lines stand or fall together: an exception from a post leaves the scope without
    // commit(), and the two cursors are named so that they are read again after the rollback.
    core::db::SaveScope scope(m_modules.context().connection,
                              core::data::rereadCursors({&heads, &lines}));
    heads.append();
    heads.post();
    // Read only after post(), since the number comes from the header's own rules. The header stays
    // the current row, which addLine() needs.
    const qlonglong number = heads[u"CisZadanky"_s].value().toLongLong();
    for (const Wanted &each : wanted)
        addLine(each);
    scope.commit();
    return number;
}

// Needs nxZadankyR open and nxZadankyH standing on the requisition's header. It opens no
// transaction itself but runs inside the caller's.
void EntryRequisition::addLine(const Wanted &wanted)
{
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    const core::data::TableDataset &head = stock.nxZadankyH;
    core::data::TableDataset &lines = stock.nxZadankyR;
    QSqlQuery material = m_modules.context().connection.exec(
        u"SELECT KodMat, NazevMat, Cena FROM MatCis WHERE KodMat = ?"_s, {wanted.code});
    // A code missing from MatCis returns before append(), so no half-filled line is left in edit.
    if (!material.next())
        return;
    lines.append();
    lines[u"MnemoCisZadanky"_s] = head[u"MnemoCisZadanky"_s].value();
    lines[u"Rada"_s] = head[u"Rada"_s].value();
    lines[u"Sklad"_s] = head[u"Sklad"_s].value();
    // Code and name come from the catalogue row, not from the caller's text, so the line has the
    // spelling of MatCis.
    lines[u"KodMat"_s] = material.value(0);
    lines[u"NazevMat"_s] = material.value(1);
    // A material without a price leaves the requested price empty.
    if (!material.value(2).isNull())
        lines[u"CenaZadMJ"_s].setValue(core::services::Money::fromSqlValue(material.value(2)));
    lines[u"ZadanyPocet"_s] = wanted.quantity;
    lines.post();
}

// Quantities already requested are left alone: a code that is on the requisition is skipped, not
// raised by 1.
int EntryRequisition::add(qlonglong number, const QStringList &codes)
{
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    core::data::TableDataset &lines = stock.nxZadankyR;
    // The check for duplicates below asks the database, which does not know a line still being
    // typed. Posting it first makes it count.
    if (lines.isActive() && lines.isEditing())
        lines.post();
    if (!stock.nxZadankyH.isActive())
        stock.nxZadankyH.open();
    // Besides telling whether the requisition exists, this makes its header the current row for
    // addLine().
    if (!stock.nxZadankyH.locate(u"CisZadanky"_s, {number}))
        return 0;
    if (!lines.isActive())
        lines.open();
    core::db::Connection &connection = m_modules.context().connection;
    core::db::SaveScope scope(connection, core::data::rereadCursors({&lines}));
    int added = 0;
    // The count runs anew for each code, after the earlier ones were posted. With {A, A} and no A
    // on the requisition, the first count is 0 and a line is added; the second finds that line and
    // skips.
    for (const QString &code : codes) {
        if (connection
                .scalar(u"SELECT COUNT(*) FROM ZadankyR WHERE CisZadanky = ? AND KodMat = ?"_s,
                        {number, code})
                .toInt()
            > 0)
            continue;
        addLine({code, 1.0});
        ++added;
    }
    scope.commit();
    return added;
}

// Works on the row the cursor stands on, so the caller has to place it first. A closed or empty
// dataset is left as it is.
void EntryRequisition::removeLine()
{
    core::data::TableDataset &lines = m_modules.get<core::modules::TDMsklad>().nxZadankyR;
    if (lines.isActive() && !lines.isEmpty())
        lines.remove();
}

void EntryRequisition::discard(qlonglong number)
{
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    core::data::TableDataset &lines = stock.nxZadankyR;
    // An edit in progress is ended first, so the DELETE meets a stored line like the rest and
    // nothing is pending when the cursors close.
    if (lines.isActive() && lines.isEditing())
        lines.post();
    core::db::Connection &connection = m_modules.context().connection;
    {
        core::db::SaveScope scope(connection);
        // Lines go before their header, so that at no point a line refers to a header already
        // gone.
        core::data::boundWrite(connection, u"ZadankyR"_s,
                               u"DELETE FROM {ZadankyR} WHERE {CisZadanky} = ?"_s, {number});
        core::data::boundWrite(connection, u"ZadankyH"_s,
                               u"DELETE FROM {ZadankyH} WHERE {CisZadanky} = ?"_s, {number});
        scope.commit();
    }
    // The deletes went straight to the tables, so open cursors would still hold the deleted rows.
    // They are closed only after the commit.
    for (core::data::TableDataset *rows : {&stock.nxZadankyR, &stock.nxZadankyH})
        if (rows->isActive())
            rows->close();
}

// Copies the stored lines, not the cursor's rows. A line still in edit is therefore posted first,
// or its last change would be missing from the record.
int EntryRequisition::save(qlonglong number)
{
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    if (stock.nxZadankyR.isActive() && stock.nxZadankyR.isEditing())
        stock.nxZadankyR.post();
    core::db::Connection &connection = m_modules.context().connection;
    core::data::TableDataset &material = stock.tblUdrzbyMatZad;
    ensureOpen(material);
    const QVariant date = dm.fftUdrzbyAll[u"Datum"_s].value();
    int written = 0;
    {
        core::db::SaveScope scope(connection, core::data::rereadCursors({&material}));
        QSqlQuery lines = connection.exec(u"SELECT KodMat, ZadanyPocet, CenaZadMJ FROM ZadankyR "
                                          "WHERE CisZadanky = ? ORDER BY KodMat"_s,
                                          {number});
        while (lines.next()) {
            material.append();
            material[u"Datum"_s] = date;
            material[u"CisZadanky"_s] = number;
            material[u"KodMat"_s] = lines.value(0);
            material[u"PozadMnozstvi"_s] = lines.value(1);
            // A null price is not converted; CenaMJ is then simply not set here.
            if (!lines.value(2).isNull())
                material[u"CenaMJ"_s].setValue(core::services::Money::fromSqlValue(lines.value(2)));
            material.post();
            ++written;
        }
        scope.commit();
    }
    // The lines were written through tblUdrzbyMatZad, so fftUdrzbyMat has to be reread to hold
    // them before it can be placed on one of this requisition.
    ensureOpen(dm2.fftUdrzbyMat);
    dm2.fftUdrzbyMat.locate(u"CisZadanky"_s, {number});
    return written;
}

// The header is looked for first, so an unknown number returns false with nothing written. If the
// record has no lines of the requisition, the DELETE matches nothing and the header is still
// marked.
bool EntryRequisition::cancel(qlonglong number)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    core::db::Connection &connection = m_modules.context().connection;
    if (!connection.scalar(u"SELECT COUNT(*) FROM ZadankyH WHERE CisZadanky = ?"_s, {number})
             .toInt())
        return false;
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    {
        core::db::SaveScope scope(connection, core::data::rereadCursors({&dm2.fftUdrzbyMat}));
        // Only this record's lines of the requisition; the requisition keeps
        // its own lines.
        core::data::boundWrite(
            connection, u"UdrzbyMat"_s,
            u"DELETE FROM {UdrzbyMat} WHERE {IDstroje} = ? AND {IDprof} = ? AND {ProfPC} = ? "
            "AND {CisZadanky} = ?"_s,
            {record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
             record[u"ProfPC"_s].value(), number});
        // The user's name is cut to 15 characters: one of 18 loses its last three.
        core::data::boundWrite(
            connection, u"ZadankyH"_s,
            u"UPDATE {ZadankyH} SET {JeStorno} = ?, {KdyStorno} = ?, {KdoStorno} = ?, "
            "{UISstorno} = ? WHERE {CisZadanky} = ?"_s,
            {true, m_modules.context().now(), dm.loggedUserName().left(15), dm.loggedUserCode(),
             number});
        scope.commit();
    }
    // Both statements went past the cursors. The material is reread so that the deleted lines
    // vanish from it, and the requisition's cursors are closed because they still hold the header
    // as it was before the storno.
    ensureOpen(dm2.fftUdrzbyMat);
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    for (core::data::TableDataset *rows : {&stock.nxZadankyR, &stock.nxZadankyH})
        if (rows->isActive())
            rows->close();
    return true;
}

} // namespace maintenance::entry
