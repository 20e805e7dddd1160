/*
 * Carries out three actions on one report: take-over, postponement and return to postponed. Each
 * one asks the user first, then gives m_frame a lambda that reads the report's row, builds the new
 * journal text and writes the changed columns. The result of runTransaction decides whether
 * succeeded() runs, which shows the message and, when it is given an event, sends the
 * notification. The event is filled inside the lambda and used only after the commit. postpone()
 * also checks its entries and the photo before it asks, and leaves the outcome of the entry check
 * in m_missing.
 */
#include "handheld/maintenance/ReportActions.h"

#include "handheld/maintenance/NewReport.h"
#include "handheld/maintenance/ReportMail.h"
#include "handheld/maintenance/ReportNotification.h"
#include "handheld/maintenance/ReportTexts.h"
#include "handheld/remote/RecordWriter.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/HandheldInstallations.h"
#include "handheld/shell/HandheldTexts.h"
#include "handheld/shell/HandheldUser.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"

#include <QFile>
#include <QImageReader>

using namespace Qt::StringLiterals;
using handheld::remote::assigned;
using handheld::remote::RemoteField;
using handheld::shell::HandheldTexts;
using Kind = handheld::remote::RemoteField::Kind;

namespace handheld::maintenance {

namespace {

// Used twice for one photo: as its ProfPC and as the start of its FilePopis, which becomes
// "5_Pocketa". Both come from this constant, so they change together.
constexpr int postponementPhoto = 5;

// The report as it stands on the server, read inside the action's transaction.
struct Report
{
    // The accessors below look at row 0 only. readReport() throws on an empty result, so a Report
    // it returns has that row.
    remote::RemoteRows rows;

    QVariant value(const QString &field) const { return rows.value(0, field); }
    QString text(const QString &field) const { return value(field).toString(); }
    // popis is passed in because the row still holds the text from before the action, while the
    // mail carries the journal with the new entry.
    ReportMailFields mail(const QString &popis) const
    {
        // The values are matched by position. Two swapped text fields would still compile and
        // would put the wrong text in the mail.
        return {text(u"ZkratkaHlas"_s),       text(u"EvidCislo"_s),     text(u"Nazev"_s),
                text(u"TypHlas"_s),           text(u"Umisteni"_s),      text(u"Kdo"_s),
                value(u"Kdy"_s).toDateTime(), text(u"NaklStredisko"_s), popis};
    }
};

// The first step of each transaction lambda. When the report is not found it throws, so the lambda
// is left before its first write.
Report readReport(remote::RemoteDatabase &database, int porHlas)
{
    Report report{database.query(u"tblNevyrHlasEdit"_s, {{u"PorHlas"_s, porHlas}})};
    if (report.rows.isEmpty())
        throw remote::RemoteError(HandheldTexts::text(HandheldTexts::HlaseniC)
                                  + QString::number(porHlas) + u" ?"_s);
    return report;
}

// The report's row as the writer sends it: the key, then what changes.
remote::RemoteRecord reportRow(int porHlas)
{
    return {{u"PorHlas"_s, Kind::Number, porHlas, porHlas, false}};
}

// The row is read through tblNevyrHlasEdit but written to Hlaseni. Build the record with
// reportRow(), so that it carries the PorHlas named here as the primary key.
void writeReport(remote::RemoteDatabase &database, const remote::RemoteRecord &row)
{
    remote::RecordWriter writer;
    writer.updateTableName = u"Hlaseni"_s;
    writer.primaryKey = u"PorHlas"_s;
    writer.postUpdate(database, row);
}

// Whole seconds, as the report's other times.
QDateTime nowOf(const core::Clock &clock)
{
    // 10:15:30.750 becomes 10:15:30. Each action calls this once and uses the result for both the
    // journal line and the date columns, so the two agree to the second.
    QDateTime now = clock.now();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return now;
}

double hoursBetween(const QDateTime &from, const QDateTime &to)
{
    // Fractional hours: 90 minutes are 5,400,000 ms, divided by 3,600,000 gives 1.5. The result is
    // negative when "to" is the earlier time, and 0 when either date is invalid, because msecsTo()
    // then returns 0.
    return double(from.msecsTo(to)) / (3600.0 * 1000.0);
}

} // namespace

// The database, prompt, clock and installations are kept as references and must outlive this
// object. m_frame works on the same database and prompt as the actions.
ReportActions::ReportActions(remote::RemoteDatabase &database, core::Prompt &prompt,
                             const core::Clock &clock,
                             const shell::HandheldInstallations &installations, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_installations(installations)
    , m_frame(database, prompt)
{
}

// Called only when runTransaction returned true. A null event means that the message is all the
// user gets and no notification follows.
void ReportActions::succeeded(int porHlas, const QString &text, ReportNotification::Event *event,
                              const shell::HandheldUser &user)
{
    m_prompt.message(HandheldTexts::text(HandheldTexts::HlaseniC) + QString::number(porHlas)
                     + text);
    if (!event)
        return;
    // After the commit: a failed notification leaves the report as written.
    event->porHlas = porHlas;
    // The second argument is negated: it is true for a user whose installation is not listed in
    // noMailNote.
    ReportNotification(m_database, m_prompt)
        .notify(*event,
                !shell::HandheldInstallations::isInstallation(user, m_installations.noMailNote));
}

// False covers both a declined question and a transaction that did not commit, so a caller can't
// tell them apart by the result. Unlike in postpone(), the note may be empty; the journal then
// leaves it out.
bool ReportActions::takeOver(int porHlas, const QString &note, const shell::HandheldUser &user)
{
    const QString number = QString::number(porHlas);
    if (!m_frame.ask(ReportTexts::text(ReportTexts::OpravduPrevzit) + number + u" ?"_s))
        return false;
    // Declared outside the lambda because it is filled there by reference and read after the
    // commit, when the lambda's own variables are gone.
    ReportNotification::Event event;
    const bool committed = m_frame.runTransaction(
        [&] {
            // Read inside the transaction because the whole Popis column is replaced below. A
            // journal built on a text loaded earlier would drop whatever was added to the report
            // since.
            const Report report = readReport(m_database, porHlas);
            const QDateTime now = nowOf(m_clock);
            const QString popis = ReportMail::journal(
                report.text(u"Popis"_s), now, user, ReportTexts::text(ReportTexts::Prevzato), note);
            remote::RemoteRecord row = reportRow(porHlas);
            row << assigned(u"Prevzato"_s, Kind::Boolean, true)
                << assigned(u"KdoPrevzal"_s, Kind::Text, user.loginName)
                << assigned(u"KdyPrevzal"_s, Kind::DateTime, now)
                << assigned(u"Popis"_s, Kind::Text, popis);
            writeReport(m_database, row);
            event = ReportMail::event(u"PrevzetiHlas"_s, report.mail(popis), u"PŘEVZATO"_s,
                                      shell::HandheldInstallations::isInstallation(
                                          user, m_installations.costCentreSubject));
        },
        ReportTexts::text(ReportTexts::ChybaPrevzeti));
    if (committed)
        succeeded(porHlas, ReportTexts::text(ReportTexts::PrevzatoOk), &event, user);
    return committed;
}

// The order is entries, photo, question, transaction. Each step before the transaction can return
// false with nothing written, and the user is asked to confirm only what has passed the checks.
bool ReportActions::postpone(int porHlas, const std::optional<ResolutionType> &type,
                             const QString &note, const QString &photo,
                             const shell::HandheldUser &user)
{
    // Overwritten on each call, so a complete entry clears what an earlier call found missing. A
    // note of blanks only counts as missing, although the note is later written untrimmed.
    m_missing = {!type.has_value(), note.trimmed().isEmpty()};
    if (m_missing.any()) {
        m_prompt.warning(HandheldTexts::text(HandheldTexts::NevyplneneUdaje));
        return false;
    }
    const QString number = QString::number(porHlas);
    // Used for both ways to fail: a refused photo, where the reason follows on a new line, and a
    // failed transaction.
    const QString failureText = ReportTexts::text(ReportTexts::ChybaOdsunuti);
    // The photo is read and checked before anything is written.
    QByteArray picture;
    // An empty path means no photo. picture then stays empty, and the attachment step in the
    // transaction is skipped.
    if (!photo.isEmpty()) {
        QFile file(photo);
        QString refusal;
        if (!file.open(QIODevice::ReadOnly))
            refusal = tr("Soubor %1 nelze přečíst.").arg(photo);
        else if (file.size() > m_database.maxPhotoBytes())
            refusal = tr("Fotografie má %1 MiB, server přijme nejvýše %2 MiB.")
                          .arg(QString::number(double(file.size()) / (1024 * 1024), 'f', 1),
                               QString::number(double(m_database.maxPhotoBytes()) / (1024 * 1024),
                                               'f', 1));
        else if (!QImageReader(photo).canRead())
            refusal = tr("Soubor %1 není čitelný obrázek.").arg(documentFileName(photo));
        if (!refusal.isEmpty()) {
            m_prompt.error(failureText + u"\r\n"_s + refusal);
            return false;
        }
        picture = file.readAll();
    }
    if (!m_frame.ask(ReportTexts::text(ReportTexts::OpravduOdsunout) + number + u" ?"_s))
        return false;
    ReportNotification::Event event;
    const bool committed = m_frame.runTransaction(
        [&] {
            const Report report = readReport(m_database, porHlas);
            const QDateTime now = nowOf(m_clock);
            QString popis = ReportMail::journal(report.text(u"Popis"_s), now, user,
                                                ReportTexts::text(ReportTexts::Odsunuto), note);
            // Added after the finished journal entry, which ends in an empty line. The old type is
            // the value stored in TypRes, the new one is the entry's text, while the column itself
            // gets the code. type has a value here, since an empty one returned at the first
            // check.
            popis += ReportTexts::text(ReportTexts::ZmenaTypuZ) + report.text(u"TypRes"_s)
                + ReportTexts::text(ReportTexts::ZmenaTypuNa) + type->text;
            remote::RemoteRecord row = reportRow(porHlas);
            // The two flags are set together, so a report that was resolved does not stay resolved
            // once it is postponed.
            row << assigned(u"Odsunuto"_s, Kind::Boolean, true)
                << assigned(u"Vyrizeno"_s, Kind::Boolean, false)
                << assigned(u"KdoVyr"_s, Kind::Text, user.loginName)
                << assigned(u"KdyVyr"_s, Kind::DateTime, now)
                << assigned(u"Popis"_s, Kind::Text, popis)
                << assigned(u"TypRes"_s, Kind::Text, type->code);
            // The first reaction is the first postponement's; later ones keep it.
            const QDateTime kdy = report.value(u"Kdy"_s).toDateTime();
            QDateTime firstReaction = report.value(u"Dat1Reakce"_s).toDateTime();
            // The test looks at the row as it was read, so the KdyVyr added to the record above
            // does not affect it. Example: Kdy 8:00, first postponement 9:30 gives Dat1Reakce 9:30
            // and ReDoba 1.5. At a second one at 12:00 KdyVyr is filled, so both columns are left
            // out of the record.
            if (report.value(u"KdyVyr"_s).isNull()) {
                firstReaction = now;
                row << assigned(u"Dat1Reakce"_s, Kind::DateTime, now)
                    << assigned(u"ReDoba"_s, Kind::Number, hoursBetween(kdy, now));
            }
            // Worked out on later postponements too, from the stored first reaction: in the
            // example above it is 1.5 again at 12:00. Without a valid date on both sides the
            // column is not sent.
            if (firstReaction.isValid() && kdy.isValid())
                row << assigned(u"DobaStart"_s, Kind::Number, hoursBetween(kdy, firstReaction));
            writeReport(m_database, row);

            // Still inside the transaction, so the photo's rows are written together with the
            // report's change.
            if (!picture.isEmpty()) {
                const QString name = documentFileName(photo);
                // With DocPath "D:\Docs", report 42 and photo "a.jpg" this is
                // "D:\Docs\HLAS\HLAS_42\a.jpg". This code only records the path; the picture's
                // bytes go out in the tblQVXfoto call below.
                const QString path = user.param(u"DocPath"_s).toString() + u"\\HLAS\\HLAS_"_s
                    + number + u'\\' + name;
                const QString kind = QString::number(postponementPhoto) + u"_Pocketa"_s;
                remote::RecordWriter writer;
                writer.updateTableName = u"DokumentyHla"_s;
                writer.primaryKey = u"PorHlas"_s;
                writer.postInsert(m_database,
                                  {assigned(u"PorHlas"_s, Kind::Number, porHlas),
                                   assigned(u"FileName"_s, Kind::Text, name),
                                   assigned(u"FilePath"_s, Kind::Text, path),
                                   assigned(u"FilePopis"_s, Kind::Text, kind)});
                // The bytes travel as Base64 text, which is about a third longer than the file: 3
                // MiB become 4 MiB.
                m_database.query(u"tblQVXfoto"_s,
                                 {{u"PorHlas"_s, porHlas},
                                  {u"image"_s, QString::fromLatin1(picture.toBase64())},
                                  {u"ProfPC"_s, postponementPhoto},
                                  {u"IDstroje"_s, QString()}});
            }
            event =
                ReportMail::event(u"ZmenaTypResHlas"_s, report.mail(popis), u"ZMĚNA TYPU ŘEŠENÍ"_s,
                                  shell::HandheldInstallations::isInstallation(
                                      user, m_installations.costCentreSubject));
        },
        failureText);
    if (committed)
        succeeded(porHlas, ReportTexts::text(ReportTexts::OdsunutoOk), &event, user);
    return committed;
}

bool ReportActions::returnToPostponed(int porHlas, const QString &note,
                                      const shell::HandheldUser &user)
{
    const QString number = QString::number(porHlas);
    if (!m_frame.ask(ReportTexts::text(ReportTexts::OpravduVratit) + number + u' '
                     + ReportTexts::text(ReportTexts::ZpetNaOdsunute)))
        return false;
    const bool committed = m_frame.runTransaction(
        [&] {
            const Report report = readReport(m_database, porHlas);
            const QDateTime now = nowOf(m_clock);
            remote::RemoteRecord row = reportRow(porHlas);
            // ReDoba is emptied, while Dat1Reakce and DobaStart are not in the record. Because
            // KdyVyr is filled here, a later postpone() does not count as the first one and writes
            // no new ReDoba or Dat1Reakce.
            row << assigned(u"Odsunuto"_s, Kind::Boolean, true)
                << assigned(u"Vyrizeno"_s, Kind::Boolean, false)
                << assigned(u"JeVraceno"_s, Kind::Boolean, true)
                << assigned(u"ReDoba"_s, Kind::Number, QVariant())
                << assigned(u"KdoVyr"_s, Kind::Text, user.loginName)
                << assigned(u"KdyVyr"_s, Kind::DateTime, now)
                << assigned(u"Popis"_s, Kind::Text,
                            ReportMail::journal(report.text(u"Popis"_s), now, user,
                                                ReportTexts::text(ReportTexts::Vraceno), note));
            writeReport(m_database, row);
        },
        ReportTexts::text(ReportTexts::ChybaVraceni));
    // No event is built for a return, so the null pointer ends succeeded() after its message.
    if (committed)
        succeeded(porHlas, ReportTexts::text(ReportTexts::VracenoOk), nullptr, user);
    return committed;
}

} // namespace handheld::maintenance
