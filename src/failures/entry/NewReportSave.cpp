/*
 * Carries a new failure report from the user's confirmation to its row, its dependent rows and the
 * announcements. confirm() stamps the times, store() writes everything in one transaction through
 * writeRows(), and notify() then runs the channels and the printing. The order matters:
 * writeRows() uses the Kdy that confirm() set, and notify() finds the report by the m_porHlas that
 * writeRows() kept. If the store fails, restoreEntry() puts the typed values into a new entry.
 * They all share the current row of fftHlaseniAll.
 */
#include "failures/entry/NewReportSave.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "core/schema/upgrade/ParamRow.h"
#include "failures/list/LastReportLook.h"
#include "core/login/LoginJournal.h"
#include "failures/entry/ReportMachineMarks.h"
#include "failures/entry/ReportToolMovement.h"
#include "failures/entry/ReportTypeFlags.h"
#include "failures/notify/ReportNotifications.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace failures::entry {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return context.modules->get<core::modules::TDM>();
}

} // namespace

void NewReportSave::reported(core::AppContext &context, const std::function<void()> &step)
{
    // Turns an exception of one step into a message, so that a failing channel does not keep the
    // later ones from running.
    try {
        step();
    } catch (const std::exception &error) {
        context.prompt.error(QString::fromStdString(error.what()));
    }
}

NewReportSave::NewReportSave(core::AppContext &context, EntryInstallations installations)
    : m_context(context)
    , m_installations(std::move(installations))
{
}

core::data::TableDataset &NewReportSave::report() const
{
    return m_context.modules->get<core::modules::TDMdiag>().fftHlaseniAll;
}

bool NewReportSave::confirm()
{
    core::data::TableDataset &r = report();
    // A deadline also becomes the check date; without one, KontrolaDne keeps its value.
    if (!r[u"VyresitDo"_s].isNull())
        r[u"KontrolaDne"_s].setValue(r[u"VyresitDo"_s].value());
    // Set once here and reused by the save, so the event date, an automatic downtime start and the
    // last look carry the same time.
    r[u"Kdy"_s].setValue(m_context.clock.now());
    r[u"DatumUdalosti"_s].setValue(r[u"Kdy"_s].value());
    return m_context.prompt.ask(tr("Chcete opravdu uložit hlášení ke stroji?", "IDS_7"),
                                core::Prompt::Buttons::YesNo, core::Prompt::Icon::Question)
        == core::Prompt::Answer::Yes;
}

void NewReportSave::store()
{
    core::data::TableDataset &r = report();
    // What the user typed, to start the entry again should the store fail.
    QVariantMap typed;
    // Taken before writeRows() changes the row, so a restored entry has neither the extra line
    // break in Popis nor a downtime start filled in by the save. PorHlas is left out because a
    // repeated entry must not bring back the old number.
    for (int i = 0; i < r.fieldCount(); ++i) {
        const core::data::Field &field = r.fieldAt(i);
        if (!field.isCalculated() && field.name() != u"PorHlas"_s && !field.isNull())
            typed.insert(field.name(), field.value());
    }
    // The rollback action refers to typed, which therefore has to be declared before the scope and
    // outlive it.
    core::db::SaveScope scope(m_context.connection, [this, &typed] { restoreEntry(typed); });
    writeRows();
    scope.commit();
    // The machine lists show the new marks.
    for (core::data::TableDataset *machines :
         {&m_context.modules->get<core::modules::TDMrep>().fftStrojeAll, &tdm(m_context).fftStroje})
        if (machines->isActive() && !machines->isEditing())
            machines->refresh();
}

void NewReportSave::writeRows()
{
    core::data::TableDataset &r = report();
    core::db::Connection &db = m_context.connection;
    // Both settings in one read: each is a round trip on a server.
    const QVariantList settings = core::schema::ParamRow(db).values({u"AdrKod"_s, u"EWO"_s});
    // The values come in the order of the names asked for: index 0 is AdrKod, index 1 is EWO.
    const QString installation = settings[0].toString();
    const core::modules::TDM &dm = tdm(m_context);
    const QDateTime kdy = r[u"Kdy"_s].asDateTime();

    const bool downtimeAlways =
        EntryInstallations::names(m_installations.downtimeAlways, installation);
    const bool downtimeOnStop =
        EntryInstallations::names(m_installations.downtimeWhenStop, installation)
        && r[u"JeStop"_s].asBool();
    // A start the user entered is kept. With none, a report made at 14:35 starts its downtime at
    // 14:35. This must precede the post, and the EWO sheet below takes its Zacatek from the same
    // field.
    if ((downtimeAlways || downtimeOnStop) && r[u"ProstojOd"_s].isNull())
        r[u"ProstojOd"_s].setValue(kdy);

    core::login::LoginJournal journal(db, m_context.clock, dm.loggedUserCode());
    journal.markReport();
    // The description box adds its empty last line.
    r[u"Popis"_s].setValue(QString(r[u"Popis"_s].asString() + u"\r\n"_s));
    r.post();
    // Read after the post; the EWO sheet, tool movement, stock document and notify() all refer to
    // the report by this number.
    m_porHlas = r[u"PorHlas"_s].asInt();

    // The writer is not told of his own report.
    markLastReportLook(db, kdy, dm.loggedUserCode());
    const QString machine = r[u"EvidCislo"_s].asString();
    const auto &diag = m_context.modules->get<core::modules::TDMdiag>();
    ReportMachineMarks::ZapisStavuStroje(
        db, machine, r[u"JeStop"_s].asBool(), r[u"JeVystraha"_s].asBool(),
        diag.isInstallation(diag.installations().machineRightWhenFlagsClear));

    // Needs both the general setting and the flag of this report type. The writer stands in as
    // operator when none was chosen.
    if (settings[1].toBool() && ReportTypeFlags::read(db, r[u"TypHlas"_s].asString()).ewo)
        insertEwoSheet(m_context, m_porHlas, true);
    // Cleared first, so a report that moves no tool does not keep the state from an earlier save.
    m_toolState.clear();
    if (EntryInstallations::names(m_installations.toolMovement, installation)
        && r[u"TypHlas"_s].asString() == u"NASTROJ"_s)
        m_toolState = ReportToolMovement::write(db, machine, r[u"RozbTyp2"_s].asString(), m_porHlas,
                                                kdy, m_context.clock.now(), dm.loggedUserName());
    journal.append(tr(" Zápis hlášení END: ", "IDS_201"), QString::number(m_porHlas));
    // Only a report that already has a resolution type is copied; the copy reads the row as
    // posted, with its number.
    if (!r[u"TypRes"_s].asString().isEmpty())
        KopieHlaseniLudrow(m_context);
    if (EntryInstallations::names(m_installations.stockDocument, installation))
        linkStockDocument();
}

void NewReportSave::insertEwoSheet(core::AppContext &context, int porHlas, bool writerAsOperator)
{
    core::data::TableDataset &r = context.modules->get<core::modules::TDMdiag>().fftHlaseniAll;
    const QDateTime kdy = r[u"Kdy"_s].asDateTime();
    QVariantMap row{
        {u"PorHlas"_s, porHlas},
        {u"Datum"_s, QDateTime(kdy.date(), QTime(0, 0))},
        {u"BodOdstavky"_s, r[u"Umisteni"_s].asString()},
        {u"Operace"_s, r[u"Typ1LookUp"_s].asString().left(10)},
        {u"EvidCisloStroje"_s, r[u"EvidCislo"_s].asString()},
        {u"NazevStroje"_s, r[u"Nazev"_s].asString()},
        {u"ZavolaniCas"_s, kdy},
        {u"PopisPoruchy"_s, r[u"Popis"_s].asString()},
        {u"TypPoruchy"_s, r[u"TypHlas"_s].asString()},
        {u"KodModul"_s, r[u"KodModul"_s].asString()},
        {u"NazevModul"_s, r[u"NazevModul"_s].asString()},
    };
    // The column is left out of the statement when there is no downtime start, rather than given
    // an invalid time.
    if (r[u"ProstojOd"_s].asDateTime().isValid())
        row.insert(u"Zacatek"_s, r[u"ProstojOd"_s].value());
    const QString operatorName = r[u"KdoAna4"_s].asString();
    // A chosen operator wins. Without one the writer's name is used if the caller asked for it,
    // otherwise Ana4 is not written.
    if (!operatorName.isEmpty() || writerAsOperator)
        row.insert(u"Ana4"_s,
                   operatorName.isEmpty() ? r[u"KdoFullLookUp"_s].asString() : operatorName);
    if (!r[u"NazevModul"_s].asString().isEmpty())
        row.insert(u"Ana3"_s, r[u"NazevModul"_s].asString());
    QStringList marks;
    for (qsizetype i = 0; i < row.size(); ++i)
        marks << u"?"_s;
    // QVariantMap returns keys() and values() in the same key order, so each column meets its own
    // value. A column added to the map needs no change here, as one mark is made per entry.
    context.connection.exec(u"INSERT INTO EWOhlas ("_s + row.keys().join(u", "_s) + u") VALUES ("_s
                                + marks.join(u", "_s) + u")"_s,
                            row.values());
}

void NewReportSave::linkStockDocument()
{
    const QString document = report()[u"RozbTyp4"_s].asString();
    bool number = false;
    // RozbTyp4 can hold other text; only a whole number links a document. "125" updates document
    // 125, while "125a" or an empty field changes nothing.
    const int cDokl = document.toInt(&number);
    if (document.isEmpty() || !number)
        return;
    m_context.connection.exec(u"UPDATE SklDokH SET PorHlas = ? WHERE CDokl = ?"_s,
                              {m_porHlas, cDokl});
}

void NewReportSave::KopieHlaseniLudrow(core::AppContext &context)
{
    core::db::Connection &db = context.connection;
    if (!core::schema::ParamRow(db).value(u"Ludrow"_s).toBool())
        return;
    const core::data::TableDataset &r =
        context.modules->get<core::modules::TDMdiag>().fftHlaseniAll;
    // Used only for its field list; the row itself goes in by the INSERT below.
    const core::data::TableDataset &copy = context.modules->get<core::modules::TDMdiag>().nxLudrow;
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < r.fieldCount(); ++i) {
        const core::data::Field &field = r.fieldAt(i);
        const core::data::Field *target = copy.findField(field.name());
        // Copies just the stored fields that both sides have, so a field known to one table alone
        // cannot break the statement.
        if (field.isCalculated() || !target || target->isCalculated())
            continue;
        // Column and value are added together, which keeps the two lists equally long and in step
        // with the marks.
        columns << target->name();
        values << field.value();
    }
    db.exec(u"INSERT INTO Ludrow ("_s + columns.join(u", "_s) + u") VALUES ("_s
                + QStringList(columns.size(), u"?"_s).join(u", "_s) + u")"_s,
            values);
}

void NewReportSave::restoreEntry(const QVariantMap &typed)
{
    core::data::TableDataset &r = report();
    try {
        // The rolled-back row is gone from the table: read it again.
        if (r.isEditing())
            r.cancel();
        // The order is needed: cancel leaves the failed edit, refresh drops the row that no longer
        // exists, and only then does a new row take the typed values.
        r.refresh();
        r.append();
        for (auto it = typed.begin(); it != typed.end(); ++it)
            r[it.key()].setValue(it.value());
    } catch (const std::exception &) {
        // The failure that brought us here is the one to tell.
    }
}

bool NewReportSave::notify(const Printer &printer)
{
    core::data::TableDataset &r = report();
    // The channels read the report the list stands on.
    if (r.isEmpty() || r[u"PorHlas"_s].asInt() != m_porHlas)
        r.locate(u"PorHlas"_s, {m_porHlas});
    core::db::Connection &db = m_context.connection;
    const core::schema::ParamRow param(db);
    const ReportTypeFlags type = ReportTypeFlags::read(db, r[u"TypHlas"_s].asString());
    failures::notify::ReportNotifications *channels = failures::notify::notificationsOf(m_context);
    if (channels) {
        if (type.sms)
            reported(m_context, [&] {
                // With the gateway on, the message goes as SMS, otherwise through OdeslatSMTP.
                if (param.value(u"SMSgate"_s).toBool())
                    channels->ZaslatSMS(u"NoveHlas"_s);
                else
                    channels->OdeslatSMTP();
            });
        // A report with SMS and a deadline reaches the pagers by SMS.
        if (param.value(u"JeHlasNaPager"_s).toBool() && type.pager
            && !(type.sms && !r[u"VyresitDo"_s].isNull()))
            reported(m_context, [&] { channels->ZapisPagerSoubor(); });
        // Independent of the condition above: the beacon goes on even when the pager file was
        // skipped.
        if (type.pager
            && EntryInstallations::names(m_installations.beacon,
                                         param.value(u"AdrKod"_s).toString()))
            reported(m_context, [&] { channels->switchBeaconOn(); });
        if (type.mail) {
            // Set only by the mail's own outcome. If sending throws, the error is shown, this
            // stays false and the printing still follows.
            bool noFolder = false;
            reported(m_context, [&] {
                noFolder = channels->OdeslatMailHlaseni(u"NoveHlas"_s)
                    == failures::notify::ReportMail::Outcome::NoAttachFolder;
            });
            // Ends before the printing; false tells the caller that the attachment folder is
            // missing.
            if (noFolder)
                return false;
        }
    }
    if (param.value(u"AutoTiskHlas"_s).toBool()) {
        const QString name = param.value(u"Printer"_s).toString();
        bool printed = false;
        // An empty printer function, a false result and an exception all leave printed false and
        // lead to the warning; after an exception its own message comes first.
        reported(m_context, [&] { printed = printer && printer(name); });
        if (!printed)
            m_context.prompt.warning(
                tr("Nové hlášení se nepodařilo vytisknout na určenou síťovou tiskárnu:", "IDS_8")
                + u"\n\r"_s + name);
    }
    // Channel and printing failures were already shown to the user, so they do not change the
    // result.
    return true;
}

} // namespace failures::entry
