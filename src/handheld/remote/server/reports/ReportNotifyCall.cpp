/*
 * Turns a committed report event into queued mails, and tests the filters that choose their
 * recipients. eventOf maps a device's write to an event name and report number; run later takes
 * that pair from the SessionTransaction, walks the matching rules, gathers addresses per rule and
 * inserts the Mail rows. testFilters builds the same matcher over the same kind of dataset, but
 * only asks it which stored filters it refuses. Both report a database error in their answer where
 * they can, instead of failing the whole call.
 */
#include "handheld/remote/server/reports/ReportNotifyCall.h"

#include "handheld/remote/RemoteError.h"
#include "handheld/remote/ReportMailText.h"
#include "handheld/remote/server/WriteGuard.h"
#include "handheld/remote/server/RemoteSession.h"
#include "handheld/remote/server/RemoteUser.h"
#include "handheld/remote/server/SessionTransaction.h"
#include "handheld/remote/server/UserAccess.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/schema/tables/SchemaTables.h"
#include "failures/notify/MailAddresses.h"
#include "failures/notify/RecipientWalk.h"
#include "failures/notify/ReportFilterMatch.h"
#include "failures/notify/StoredReportFilter.h"

#include <QJsonArray>
#include <QSqlQuery>
#include <QStringList>

#include <map>

using namespace Qt::StringLiterals;
using failures::notify::NotificationRecipient;

namespace handheld::remote {

namespace {

// The order matters: eventOf picks by position, 0 for an insert, 1 for the mark Prevzato, 2 for
// Odsunuto.
const QStringList events{u"NoveHlas"_s, u"PrevzetiHlas"_s, u"ZmenaTypResHlas"_s};
const QString placeholder = u"[PorHlas]"_s;

// An absent name and a value that is not a string both throw; an empty string passes.
QString text(const QJsonObject &body, const QString &name)
{
    const QJsonValue value = body.value(name);
    if (!value.isString())
        throw RemoteError(u"Missing parameter %1 of call %2"_s.arg(
            name, QLatin1StringView(ReportNotifyCall::call)));
    return value.toString();
}

// The report alone, as the rules' filters and the address kinds read it.
std::unique_ptr<core::data::TableDataset> reportDataset(core::db::Connection &connection,
                                                        int porHlas)
{
    auto report = std::make_unique<core::data::TableDataset>(
        connection, *core::schema::findTable(u"Hlaseni"_s));
    report->setIndexName(u"byPorHlas"_s);
    // Equal ends narrow the dataset to the one report with this number.
    report->setRange({porHlas}, {porHlas});
    report->open();
    return report;
}

void logRefusal(const QString &line)
{
    qWarning().noquote() << line;
}

// One rule's recipients, in the order of the walk.
struct Rule
{
    bool shortSubject = true;
    QStringList addresses;
};

} // namespace

// An empty event name means there is nothing to notify. The table name is compared without regard
// to case, op and the mark exactly.
std::pair<QString, int> ReportNotifyCall::eventOf(const QJsonObject &write,
                                                  const QVariant &generated)
{
    if (write.value(u"table"_s).toString().compare(u"Hlaseni"_s, Qt::CaseInsensitive) != 0)
        return {};
    const QString op = write.value(u"op"_s).toString();
    // A new report's number comes from the generated key, not from the write; without a valid key
    // there is no event.
    if (op == u"insert")
        return generated.isValid() ? std::pair(events.at(0), generated.toInt())
                                   : std::pair<QString, int>();
    if (op != u"update")
        return {};
    // An update is told apart by the mark of the write rule it falls under. With the mark Prevzato
    // and PorHlas 57 in keyValues the result is PrevzetiHlas and 57.
    const QString mark = WriteGuard::ruleOf(write).mark;
    const int porHlas = write.value(u"keyValues"_s).toObject().value(u"PorHlas"_s).toInt();
    if (mark == u"Prevzato")
        return {events.at(1), porHlas};
    if (mark == u"Odsunuto")
        return {events.at(2), porHlas};
    return {};
}

QJsonObject ReportNotifyCall::run(const QJsonObject &body, core::db::Connection &connection,
                                  const UserAccess &access, SessionTransaction &transaction,
                                  const core::Clock &clock)
{
    const QString event = text(body, u"event"_s);
    if (!events.contains(event))
        throw RemoteError(u"Unknown event %1"_s.arg(event));
    const int porHlas = body.value(u"porHlas"_s).toInt();
    QSqlQuery found = connection.exec(
        u"SELECT EvidCislo, TypHlas, Popis, ZkratkaHlas, Nazev, Umisteni, Kdo, Kdy, NaklStredisko "
        "FROM Hlaseni WHERE PorHlas = ?"_s,
        {porHlas});
    if (!found.next())
        throw RemoteError(u"Hlášení č. %1 neexistuje"_s.arg(porHlas));
    access.requireMachine(connection, found.value(0).toString());
    // Asked after the existence and machine checks, so a call they refuse does not get as far as
    // taking the event. From here on the event is taken, even if the report's type then sends no
    // mail.
    if (!transaction.takeCommittedReport(event, porHlas))
        throw RemoteError(u"Hlášení č. %1 nebylo uloženo tímto zařízením"_s.arg(porHlas));
    // The fields follow the order ReportMailText::of takes, not that of the SELECT: ZkratkaHlas,
    // EvidCislo, Nazev, TypHlas, Umisteni, Kdo, Kdy, NaklStredisko, Popis. Changing the SELECT
    // list means renumbering these indexes.
    const ReportMailText texts = ReportMailText::of(
        {found.value(3).toString(), found.value(0).toString(), found.value(4).toString(),
         found.value(1).toString(), found.value(5).toString(), found.value(6).toString(),
         found.value(7).toDateTime(), found.value(8).toString(), found.value(2).toString()},
        ReportMailText::suffixOf(event), body.value(u"costCentreSubject"_s).toBool());
    const QString &mailBody = texts.body;
    const QString &subjectLong = texts.subjectLong;
    const QString &subjectShort = texts.subjectShort;
    // Delivery lines are written unless the device sends an explicit false.
    const bool journal = body.value(u"journal"_s).toBool(true);
    QString popis = found.value(2).toString();

    // A report type that sends no mail; a type that is not found still mails.
    QSqlQuery type =
        connection.exec(u"SELECT Mail FROM TypHlas WHERE Typ = ?"_s, {found.value(1).toString()});
    // A NULL in Mail reads as false, so such a type sends nothing either.
    if (type.next() && !type.value(0).toBool())
        return {{u"mails"_s, QJsonArray()}};

    const auto report = reportDataset(connection, porHlas);
    const failures::notify::ReportFilterMatch match(connection, clock, *report, logRefusal);
    failures::notify::RecipientWalk walk(connection, match);
    const failures::notify::MailAddresses addresses(connection, *report);
    // Keyed by PorFP, so mails are queued in ascending rule number.
    std::map<int, Rule> rules;
    for (const NotificationRecipient &recipient :
         walk.run(event, failures::notify::RecipientWalk::Order::ByRule)) {
        // Creates the entry at a rule's first recipient, even if none of its recipients turns out
        // to have an address; such a rule is skipped below.
        Rule &rule = rules[recipient.PorFP];
        rule.shortSubject = recipient.JeNazevPorHlas;
        for (const auto &address : addresses.of(recipient))
            rule.addresses << address.address;
    }

    // The sender is the mail settings' own, whatever the below-minimum rule says.
    const QString sender = connection.scalar(u"SELECT SMTPmail FROM Eparam"_s).toString();
    const QString number = QString::number(porHlas);
    QJsonArray mails;
    try {
        for (const auto &[porFP, rule] : rules) {
            if (rule.addresses.isEmpty())
                continue;
            // Copies, because replace changes the string in place and the composed texts are
            // shared by all rules.
            QString subject = rule.shortSubject ? subjectShort : subjectLong;
            QString bodyText = mailBody;
            connection.exec(
                u"INSERT INTO Mail (Sender, Recipients, Subject, Body) VALUES (?, ?, ?, ?)"_s,
                {sender, rule.addresses.join(u','), subject.replace(placeholder, number),
                 bodyText.replace(placeholder, number)});
            if (journal) {
                QString note;
                for (const QString &address : rule.addresses)
                    note += u"\nPosláno na Mail : "_s + address;
                // Each note line begins with its own line break, so this extra one leaves a blank
                // line before the block. popis keeps growing over the loop: the second rule's
                // UPDATE writes the whole text again, including the first rule's lines, which
                // would be lost if it started from the text read at the beginning.
                popis += u'\n' + note;
                connection.exec(u"UPDATE Hlaseni SET Popis = ? WHERE PorHlas = ?"_s,
                                {popis, porHlas});
            }
            mails.append(rule.addresses.join(u','));
        }
    } catch (const core::db::DbError &error) {
        // The first database error ends the loop, so later rules are not tried. The answer then
        // carries the address lists gathered so far beside the error text.
        qWarning().noquote() << "report notification" << porHlas << error.serverText();
        return {{u"mails"_s, mails}, {u"failed"_s, RemoteSession::errorText(error)}};
    }
    return {{u"mails"_s, mails}};
}

QJsonObject ReportNotifyCall::testFilters(core::db::Connection &connection, const RemoteUser &user,
                                          const core::Clock &clock)
{
    if (!user.isAdministrator())
        throw RemoteError(u"Kontrolu filtrů smí spustit jen správce."_s);
    // Takes active rules of the three events that have at least one active SznPager row; a rule
    // without one is not tested.
    QSqlQuery rules = connection.exec(
        u"SELECT f.PorFP, f.FiltrHlas FROM FiltrPager f WHERE f.Podnet IN (?, ?, ?) "
        "AND f.JeAkt = ? AND EXISTS (SELECT 1 FROM SznPager s WHERE s.PorFP = f.PorFP "
        "AND s.JeAkt = ?) ORDER BY f.PorFP"_s,
        {events.at(0), events.at(1), events.at(2), true, true});
    // No particular report is involved here, so the range is set on number 0.
    const auto report = reportDataset(connection, 0);
    const failures::notify::ReportFilterMatch match(connection, clock, *report, logRefusal);
    QJsonArray failed;
    while (rules.next()) {
        const int filtrHlas = rules.value(1).toInt();
        const auto stored = failures::notify::StoredReportFilter::find(connection, filtrHlas);
        // A rule whose filter number finds no stored filter is passed over, not listed as failed.
        if (!stored)
            continue;
        std::optional<QString> refusal;
        // A database error counts as the refusal of this one filter and the loop goes on, so one
        // bad filter does not hide the others.
        try {
            refusal = match.refusal(*stored);
        } catch (const core::db::DbError &error) {
            qWarning().noquote() << "notification filter" << filtrHlas << error.serverText();
            refusal = RemoteSession::errorText(error);
        }
        if (refusal)
            failed.append(QJsonObject{{u"porFP"_s, rules.value(0).toInt()},
                                      {u"filtrHlas"_s, filtrHlas},
                                      {u"text"_s, *refusal}});
    }
    return {{u"failed"_s, failed}};
}

} // namespace handheld::remote
