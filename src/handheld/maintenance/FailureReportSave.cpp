/*
 * Checks a new failure report, asks the user, and files it remotely in one transaction. start()
 * does the checks and queues write(), which reads the attachments from disk first, then runs four
 * steps: report row, items, EWO row, machine flags. The steps share one Writing: the report row
 * fills in the number and the type's flags that the later steps use, so the order matters. The
 * success message and notification follow after the commit. The finished signal comes from the
 * queued call, not from write() itself.
 */
#include "handheld/maintenance/FailureReportSave.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "handheld/maintenance/ReportItems.h"
#include "handheld/maintenance/ReportMail.h"
#include "handheld/maintenance/ReportNotification.h"
#include "handheld/remote/RecordWriter.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/HandheldInstallations.h"
#include "handheld/shell/HandheldTexts.h"
#include "handheld/shell/HandheldUser.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using handheld::remote::assigned;
using handheld::remote::RemoteField;
using handheld::shell::HandheldTexts;
using Kind = handheld::remote::RemoteField::Kind;

namespace handheld::maintenance {

namespace {

// One photo or the voice note, as it goes to the server.
} // namespace

// An attachment held whole in memory from readItems on, so the transaction does not go back to the
// disk; afterwards the path serves just to derive the file name.
struct FailureReportSave::Item
{
    int kind = 0; // 1, 2 photos, 3 voice note
    QString path;
    QByteArray bytes;
};

// The database, prompt, clock and installations are held by reference and must outlive this
// object; the save frame shares the same database and prompt.
FailureReportSave::FailureReportSave(remote::RemoteDatabase &database, core::Prompt &prompt,
                                     const core::Clock &clock,
                                     const shell::HandheldInstallations &installations,
                                     QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_installations(installations)
    , m_frame(database, prompt)
{
}

FailureReportSave::Start FailureReportSave::start(const NewReport &report,
                                                  const shell::HandheldUser &user, bool recording)
{
    // Cleared before the recording check, so a refusal for a running recording leaves no label
    // marked from an earlier try.
    m_missing = {};
    if (recording) {
        m_prompt.warning(HandheldTexts::text(HandheldTexts::NahravaSeHlas));
        return Start::Refused;
    }
    // Entries of blanks alone count as missing. The text is judged only once machine and type are
    // present: with machine and text both empty, just the machine is marked on the first try and
    // the text on the next.
    m_missing.evidCislo = report.machine.evidCislo.trimmed().isEmpty();
    m_missing.typHlas = report.typHlas.trimmed().isEmpty();
    if (!m_missing.any() && report.popis.trimmed().isEmpty()) {
        // One installation files a plain failure without a text, except on IT machines.
        const bool allowed =
            shell::HandheldInstallations::isInstallation(user, m_installations.emptyFailureText)
            && report.typHlas.toUpper() == u"PORUCHA" && report.machine.typ1.toUpper() != u"IT";
        m_missing.popis = !allowed;
    }
    if (m_missing.any()) {
        m_prompt.warning(HandheldTexts::text(HandheldTexts::NevyplneneUdaje));
        return Start::Refused;
    }
    // The question comes after the entry checks, and the frame is asked whether it may write only
    // after a Yes.
    if (!m_prompt.confirm(HandheldTexts::text(HandheldTexts::OpravduUlozit)))
        return Start::Declined;
    if (!m_frame.mayWrite())
        return Start::NotRun;
    // The report and user are copied into the queued call, because it runs after start() has
    // returned and the caller's objects may have changed by then.
    m_frame.queue(tr("probíhá ukládání nového hlášení"), [this, report, user] {
        const Result result = write(report, user);
        Q_EMIT finished(result);
    });
    return Start::Queued;
}

// One report as its steps hand it on.
struct FailureReportSave::Writing
{
    // Filled by readItems before the transaction opens; sendItems walks them in the same order.
    std::vector<Item> items;
    QDateTime kdy;
    QString zkratka;
    quint32 zodOsobaStroj = 0;
    remote::RecordWriter writer;
    // Both stay false unless insertReport finds the report type's row; flagMachine depends on
    // them.
    bool jeStop = false;
    bool jeVystraha = false;
    int porHlas = 0;
};

void FailureReportSave::enter(Step step)
{
    // The hook is optional, and calling an empty std::function would throw.
    if (m_stepHook)
        m_stepHook(step);
}

FailureReportSave::Result FailureReportSave::write(const NewReport &report,
                                                   const shell::HandheldUser &user)
{
    const QString failureText = HandheldTexts::text(HandheldTexts::HlaseniNeulozeno);
    Result result;
    Writing w;
    // Attachments are read before anything is sent, so a bad file costs no remote work. This path
    // leaves before runTransaction, so it hides the wait panel itself, ahead of the error message.
    if (const std::optional<QString> why = readItems(report, w.items)) {
        m_frame.hideWaitPanel();
        result.failure = failureText + u"\r\n"_s + *why;
        m_prompt.error(result.failure);
        return result;
    }
    const ReportMachine &machine = report.machine;
    // Cut to whole seconds: 14:05:09.730 becomes 14:05:09.000. The same value then goes into the
    // report row, the EWO row and the notification.
    w.kdy = m_clock.now();
    w.kdy.setTime(QTime(w.kdy.time().hour(), w.kdy.time().minute(), w.kdy.time().second()));
    w.zkratka = zkratkaHlas(report.popis);
    // A person given in the report wins over the machine's, even when it is 0; insertReport then
    // leaves the column out.
    w.zodOsobaStroj = report.zodOsoba ? *report.zodOsoba : machine.zodOsobaStroj;

    // Prepared from the entries before the transaction; its report number is still open and is
    // filled in after the commit.
    ReportNotification::Event event = ReportMail::event(
        u"NoveHlas"_s,
        {w.zkratka, machine.evidCislo, machine.nazev, report.typHlas, machine.umisteni,
         user.loginName, w.kdy, machine.naklStredisko, report.popis},
        {}, shell::HandheldInstallations::isInstallation(user, m_installations.costCentreSubject));

    const bool committed = m_frame.runTransaction(
        [&] {
            // insertReport has to run first: sendItems and insertEwo need w.porHlas, and
            // flagMachine needs the flags it reads.
            enter(Report);
            insertReport(report, user, w);
            enter(Items);
            sendItems(user, w);
            enter(Ewo);
            insertEwo(report, user, w);
            enter(MachineFlags);
            flagMachine(machine, w);
        },
        failureText);
    if (!committed) {
        result.failure = m_frame.lastFailure();
        return result;
    }
    result.saved = true;
    result.porHlas = w.porHlas;
    m_prompt.message(HandheldTexts::text(HandheldTexts::HlaseniC) + QString::number(w.porHlas)
                     + HandheldTexts::text(HandheldTexts::HlaseniUlozeno));

    // After the commit: a failed notification leaves the report saved.
    event.porHlas = w.porHlas;
    ReportNotification(m_database, m_prompt)
        .notify(event,
                !shell::HandheldInstallations::isInstallation(user, m_installations.noMailNote));
    return result;
}

// The photos and the voice note, every one read and checked before anything
// is written (the screen keeps what it refuses): why one is refused, none
// when all are read.
std::optional<QString> FailureReportSave::readItems(const NewReport &report,
                                                    std::vector<Item> &items)
{
    // The kind is tied to the entry, not to a running count: a second photo without a first is
    // still sent as kind 2.
    for (const auto &[kind, path] : {std::pair{1, report.photo1}, std::pair{2, report.photo2},
                                     std::pair{ReportItems::voiceItem, report.voiceFile}}) {
        if (path.isEmpty())
            continue;
        const bool voice = kind == ReportItems::voiceItem;
        const qint64 limit = voice ? m_database.maxVoiceBytes() : m_database.maxPhotoBytes();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return tr("Soubor %1 nelze přečíst.").arg(path);
        // The size is tested before readAll(), so an oversized file is not loaded into memory. A
        // file of exactly the limit passes. The message shows one decimal: 7864320 bytes read as
        // 7.5 MiB.
        if (file.size() > limit)
            return (voice ? tr("Hlasová zpráva má %1 MiB, server přijme nejvýše %2 MiB.")
                          : tr("Fotografie má %1 MiB, server přijme nejvýše %2 MiB."))
                .arg(QString::number(double(file.size()) / (1024 * 1024), 'f', 1),
                     QString::number(double(limit) / (1024 * 1024), 'f', 1));
        Item item{kind, path, file.readAll()};
        // Photos must also be readable as images, judged by the file itself; the voice note gets
        // no such content check.
        if (!voice && !QImageReader(path).canRead())
            return tr("Soubor %1 není čitelný obrázek.").arg(QFileInfo(path).fileName());
        items.push_back(std::move(item));
    }
    return std::nullopt;
}

// The report row; the server gives its number.
void FailureReportSave::insertReport(const NewReport &report, const shell::HandheldUser &user,
                                     Writing &w)
{
    const ReportMachine &machine = report.machine;
    remote::RemoteRecord row{
        assigned(u"EvidCislo"_s, Kind::Text, machine.evidCislo),
        assigned(u"Nazev"_s, Kind::Text, machine.nazev),
        assigned(u"TypHlas"_s, Kind::Text, report.typHlas),
    };
    // A type without a row here leaves JeStop and JeVystraha out of the report altogether, and the
    // machine is not flagged later.
    const auto type = m_database.query(u"tblTypHlasPriznaky"_s, {{u"Typ"_s, report.typHlas}});
    if (!type.isEmpty()) {
        w.jeStop = type.value(0, u"JeStop"_s).toBool();
        w.jeVystraha = type.value(0, u"JeVystraha"_s).toBool();
        row << assigned(u"JeStop"_s, Kind::Boolean, w.jeStop)
            << assigned(u"JeVystraha"_s, Kind::Boolean, w.jeVystraha);
    }
    row << assigned(u"Popis"_s, Kind::Text, report.popis)
        << assigned(u"Kdo"_s, Kind::Text, user.loginName)
        << assigned(u"Kdy"_s, Kind::DateTime, w.kdy);
    // The downtime start is optional: the column is sent only when prostojOd makes a time of the
    // two entries.
    if (const auto from = prostojOd(report.odstavenOdDate, report.odstavenOdTime))
        row << assigned(u"ProstojOd"_s, Kind::DateTime, *from);
    row << assigned(u"ZkratkaHlas"_s, Kind::Text, w.zkratka)
        << assigned(u"BodOdstavky"_s, Kind::Text, machine.bodOdstavky)
        << assigned(u"NaklStredisko"_s, Kind::Text, machine.naklStredisko)
        << assigned(u"Umisteni"_s, Kind::Text, machine.umisteni);
    // 0 stands for no person, so the column is omitted rather than sent as 0; the same holds for
    // ZodOsobaSafety.
    if (w.zodOsobaStroj != 0)
        row << assigned(u"ZodOsobaStroj"_s, Kind::Number, w.zodOsobaStroj);
    if (machine.zodOsobaSafety != 0)
        row << assigned(u"ZodOsobaSafety"_s, Kind::Number, machine.zodOsobaSafety);
    row << assigned(u"Typ1"_s, Kind::Text, machine.typ1)
        << assigned(u"Typ2"_s, Kind::Text, machine.typ2)
        << assigned(u"Typ3"_s, Kind::Text, machine.typ3)
        << assigned(u"Typ4"_s, Kind::Text, machine.typ4);
    if (report.hasDocuments())
        row << assigned(u"JeDok"_s, Kind::Boolean, true);
    if (!report.rozbTyp1.isEmpty())
        row << assigned(u"RozbTyp1"_s, Kind::Text, report.rozbTyp1);
    if (!report.typRes.isEmpty())
        row << assigned(u"TypRes"_s, Kind::Text, report.typRes);

    // The number is the one the database gave this row, never found
    // again by its author and time (two reports of one second).
    w.writer.updateTableName = u"Hlaseni"_s;
    w.writer.primaryKey = u"PorHlas"_s;
    // toInt() gives 0 for an empty or non-numeric answer, which the check below turns into an
    // error. Without it, the items and the EWO row would be sent under report number 0.
    w.porHlas = w.writer.postInsert(m_database, row).toInt();
    if (w.porHlas <= 0)
        throw remote::RemoteError(tr("Server nevrátil číslo hlášení."));
}

// Each item's document row and blob go in one request, its bytes after the
// JSON as they are.
void FailureReportSave::sendItems(const shell::HandheldUser &user, Writing &w)
{
    const QString number = QString::number(w.porHlas);
    // With DocPath "D:\Dok" and report 1234 this is "D:\Dok\HLAS\HLAS_1234\". The number is part
    // of the folder, so the path cannot be built before the report row exists.
    const QString folder =
        user.param(u"DocPath"_s).toString() + u"\\HLAS\\HLAS_"_s + number + u'\\';

    for (const Item &item : w.items) {
        const QString name = documentFileName(item.path);
        const QJsonObject sent{{u"PorHlas"_s, w.porHlas},
                               {u"kind"_s, item.kind},
                               {u"FileName"_s, name},
                               {u"FilePath"_s, QString(folder + name)}};
        m_database.call(QString::fromLatin1(ReportItems::call), sent, item.bytes);
    }
}

// The EWO row of the report, in its installation.
void FailureReportSave::insertEwo(const NewReport &report, const shell::HandheldUser &user,
                                  Writing &w)
{
    const ReportMachine &machine = report.machine;
    // Both are needed: EWO entries in the report and a user of the EWO installation. Otherwise the
    // step ends without a row, and the transaction goes on.
    if (!report.ewo || !shell::HandheldInstallations::isInstallation(user, m_installations.ewoForm))
        return;
    const EwoEntries &ewo = *report.ewo;
    remote::RemoteRecord ewoRow{
        assigned(u"PorHlas"_s, Kind::Number, w.porHlas),
        assigned(u"EvidCisloStroje"_s, Kind::Text, machine.evidCislo),
        assigned(u"NazevStroje"_s, Kind::Text, machine.nazev),
        assigned(u"Ana1"_s, Kind::Text, ewo.ana1),
    };
    if (!ewo.ana2.isEmpty())
        ewoRow << assigned(u"Ana2"_s, Kind::Text, ewo.ana2);
    // Empty entries are treated differently: Ana2 is left out, Ana3 falls back to the machine's
    // number, Ana4 to the user's full name, while Ana5 and Ana6 go as entered. Datum holds the day
    // at 00:00; the time of day is kept in ZavolaniCas.
    ewoRow << assigned(u"Ana3"_s, Kind::Text, ewo.ana3.isEmpty() ? machine.evidCislo : ewo.ana3)
           << assigned(u"Ana4"_s, Kind::Text, ewo.ana4.isEmpty() ? user.fullName : ewo.ana4)
           << assigned(u"Ana5"_s, Kind::Text, ewo.ana5) << assigned(u"Ana6"_s, Kind::Text, ewo.ana6)
           << assigned(u"Datum"_s, Kind::DateTime, QDateTime(w.kdy.date(), QTime(0, 0)))
           << assigned(u"BodOdstavky"_s, Kind::Text, machine.umisteni);
    if (!machine.typ1.isEmpty()) {
        // Operace takes the type's name from the lookup table, not its code; a machine without a
        // type, or a type without a row, leaves the column out.
        const auto typ1 = m_database.query(u"tblTyp1Nazev"_s, {{u"Typ1"_s, machine.typ1}});
        if (!typ1.isEmpty())
            ewoRow << assigned(u"Operace"_s, Kind::Text, typ1.value(0, u"Nazev"_s));
    }
    if (const auto from = prostojOd(report.odstavenOdDate, report.odstavenOdTime))
        ewoRow << assigned(u"Zacatek"_s, Kind::DateTime, *from);
    ewoRow << assigned(u"ZavolaniCas"_s, Kind::DateTime, w.kdy)
           << assigned(u"PopisPoruchy"_s, Kind::Text, report.popis)
           << assigned(u"TypPoruchy"_s, Kind::Text, report.typHlas);
    // The writer is the one insertReport used and still points at Hlaseni, so table and key are
    // set again before posting; flagMachine does the same for Stroje.
    w.writer.updateTableName = u"EWOhlas"_s;
    w.writer.primaryKey = u"PorHlas"_s;
    w.writer.postInsert(m_database, ewoRow);
}

// The type's flags are set on the machine; a flag it does not carry stays as
// it was.
void FailureReportSave::flagMachine(const ReportMachine &machine, Writing &w)
{
    // With neither flag set no update is posted, since the record would hold nothing but the key.
    if (!w.jeStop && !w.jeVystraha)
        return;
    // The machine's number comes first because it is the primary key named below; the flags added
    // after it are sent only as true, so this step does not clear one.
    remote::RemoteRecord flags{
        {u"EvidCislo"_s, Kind::Text, machine.evidCislo, machine.evidCislo, false}};
    if (w.jeVystraha)
        flags << assigned(u"JeVystraha"_s, Kind::Boolean, true);
    if (w.jeStop)
        flags << assigned(u"JeStop"_s, Kind::Boolean, true);
    w.writer.updateTableName = u"Stroje"_s;
    w.writer.primaryKey = u"EvidCislo"_s;
    w.writer.postUpdate(m_database, flags);
}

} // namespace handheld::maintenance
