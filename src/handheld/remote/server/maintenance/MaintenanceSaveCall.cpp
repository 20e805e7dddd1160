/*
 * Receives a device's maintenance entry and hands it to one of three save classes, after checking
 * its items, bounds and rights. stageItem runs in earlier calls and fills the session's stage;
 * repair, prevention and multiDay then go through the run template, which empties that stage into
 * the entry. The stock issue runs as a callback inside the save, and its failures travel as
 * IssueFailed, so that run can answer them while other errors leave the call as exceptions.
 */
#include "handheld/remote/server/maintenance/MaintenanceSaveCall.h"

#include "handheld/maintenance/save/LinkedReportAndDowntime.h"
#include "handheld/maintenance/save/MultiDaySave.h"
#include "handheld/maintenance/save/PreventiveSave.h"
#include "handheld/maintenance/save/RepairSave.h"
#include "handheld/maintenance/save/SaveRequest.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/remote/ServiceErrorText.h"
#include "handheld/remote/server/RemoteUser.h"
#include "handheld/remote/server/UserAccess.h"
#include "handheld/remote/server/ItemContent.h"
#include "handheld/remote/server/maintenance/EntryBounds.h"
#include "handheld/remote/server/maintenance/EntryItemStage.h"
#include "handheld/remote/server/stock/StockDocumentPost.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "maintenance/entry/save/SeriesUpdate.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using handheld::maintenance::EntryRecord;
using handheld::maintenance::EntryState;
using handheld::maintenance::IssueFailed;
using handheld::maintenance::LinkedReportAndDowntime;
using handheld::maintenance::MultiDaySave;
using handheld::maintenance::PreventiveSave;
using handheld::maintenance::RepairSave;
namespace SaveRequest = handheld::maintenance::SaveRequest;

namespace handheld::remote {

namespace {

// The machine of the entry in operation and his; the linked report his, an
// existing one, of another machine only with the right to repair from
// reports; every worker active and one whose work he may write.
void requireEntryRights(const EntryState &entry, core::db::Connection &connection,
                        const UserAccess &access)
{
    access.requireRights({u"mniUdrzba"_s});
    if (entry.evidCislo.isEmpty())
        throw RemoteError(u"Zápis nemá stroj."_s);
    access.requireMachine(connection, entry.evidCislo);
    // A machine number with no row in Stroje counts 0 as well, so it gets the same refusal as a
    // machine out of operation.
    if (connection
            .scalar(u"SELECT COUNT(*) FROM Stroje WHERE EvidCislo = ? AND JeMimoProvoz = ?"_s,
                    {entry.evidCislo, false})
            .toInt()
        == 0)
        throw RemoteError(u"Stroj %1 není v provozu."_s.arg(entry.evidCislo));
    if (!entry.porHlas.isEmpty()) {
        // The flag catches text such as "12a", which toLongLong() turns into 0; the test for a
        // positive number catches "0" and "-5".
        bool whole = false;
        const qint64 porHlas = entry.porHlas.toLongLong(&whole);
        if (!whole || porHlas <= 0)
            throw RemoteError(u"Číslo hlášení %1 není celé číslo."_s.arg(entry.porHlas));
        // The report's machine is read from the database, as it may differ from the machine the
        // entry names, and the user needs access to both.
        const auto machine = LinkedReportAndDowntime::reportMachine(connection, porHlas);
        if (!machine)
            throw RemoteError(u"Hlášení %1 neexistuje."_s.arg(porHlas));
        access.requireMachine(connection, *machine);
        // Numbers differing only in case, such as "m-1" and "M-1", are one machine and need no
        // further right.
        if (machine->compare(entry.evidCislo, Qt::CaseInsensitive) != 0)
            access.requireRights({u"HlasZapOpr"_s});
    }
    // The automatic issue goes out under an issue's movement kind, never
    // under one the store knows only for another movement.
    if (!entry.druhPohybuVydej.isEmpty()) {
        // The first column counts the kind's issue rows, the second all its rows. Two rows with
        // none marked 'V' give 0 of 2 and are refused; one of two marked gives 1 of 2 and passes.
        // A kind with no row gives a null sum and a count of 0, and passes this check.
        QSqlQuery kinds = connection.exec(
            u"SELECT SUM(CASE WHEN Zn = 'V' THEN 1 ELSE 0 END), COUNT(*) FROM DruhyPoh "
            "WHERE DrP = ?"_s,
            {entry.druhPohybuVydej});
        if (kinds.next() && kinds.value(1).toInt() > 0 && kinds.value(0).toInt() == 0)
            throw RemoteError(u"Druh pohybu %1 není druhem výdeje."_s.arg(entry.druhPohybuVydej));
    }
    for (const maintenance::EntryWorker &worker : entry.workers) {
        // A line whose code isn't a positive number names no worker here and is skipped, not
        // refused.
        const qint64 osobniCislo = EntryRecord::code(worker.item).toLongLong();
        if (osobniCislo <= 0)
            continue;
        // An invalid value stands for a worker who wasn't found, which must be told apart from a
        // stored false; toBool() alone would give false for both and let an unknown number
        // through.
        const QVariant inactive = connection.scalar(
            u"SELECT JeNeaktivni FROM Pracovnici WHERE OsobniCislo = ?"_s, {osobniCislo});
        if (!inactive.isValid())
            throw RemoteError(u"Pracovník [%1] nebyl nalezen."_s.arg(osobniCislo));
        if (inactive.toBool())
            throw RemoteError(u"Pracovník [%1] není aktivní."_s.arg(osobniCislo));
        access.requireRecordWorker(connection, osobniCislo);
    }
}

EntryRecord::User saveUser(core::db::Connection &connection, const RemoteUser &user)
{
    return {user.kodUis, user.loginName,
            connection.scalar(u"SELECT CeleJmeno FROM Uis WHERE KodUIS = ?"_s, {user.kodUis})
                .toString()};
}

// The issue through the stock call's own rules, inside the save's scope.
EntryRecord::Issue issueFor(core::db::Connection &connection, const UserAccess &access,
                            const RemoteUser &user, const core::Clock &clock)
{
    // The callback captures its arguments by reference, so it may be called only while they live.
    // run keeps to this by passing it straight into save().
    return [&connection, &access, &user, &clock](const StockDocument &document) {
        QJsonObject reply;
        try {
            // Errors of the issue are turned into IssueFailed here, inside the callback. Left as
            // they are, run couldn't tell them from a DbError or RemoteError of the save itself,
            // and the device would get a failed call instead of an "issueError" answer.
            reply = StockDocumentPost(connection, user, clock).save(document, access);
        } catch (const core::db::DbError &error) {
            throw IssueFailed(serviceErrorText(error));
        } catch (const RemoteError &error) {
            throw IssueFailed(error.text());
        }
        // A reply without a document number is a refusal. It is carried whole and without a text,
        // and run recognises it by the filled refusal().
        if (!reply.contains(u"cDokl"_s))
            throw IssueFailed({}, reply);
        return reply;
    };
}

// The name an item is stored under in the record's folder, which the desktop
// writes the file into: the device's name without its folders or a
// character a path could take, without the marks that reverse how a name
// reads, without the dots and spaces a Windows file system drops at its end,
// never a name such a system keeps for a device ("CON", "LPT1.jpg"); a
// photo's name is never empty or dots alone.
QString storedName(const QString &sent, int kind)
{
    if (kind == SaveRequest::voiceItem)
        return QString::fromLatin1(SaveRequest::voiceFileName);
    static const QRegularExpression unsafe(
        u"[\\x00-\\x1f\\x7f:*?\"<>|\\x{200e}\\x{200f}\\x{202a}-\\x{202e}\\x{2066}-\\x{2069}]"_s);
    static const QRegularExpression device(u"^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])(\\..*)?$"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    // Folders are cut off at both kinds of separator before single characters are removed, so
    // "a/b\c?.jpg" becomes "c?.jpg" and then "c.jpg". That is why the pattern above needn't list
    // the separators.
    QString name = sent.section(u'/', -1).section(u'\\', -1);
    name.remove(unsafe);
    name = name.trimmed();
    // Dots and spaces may alternate at the end, so both are chopped in one loop: "a. ." ends as
    // "a", and "..." ends empty and takes the default name below.
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    if (name.isEmpty())
        return u"Foto%1.jpg"_s.arg(kind);
    // Tested last, because removing characters can first produce such a name: "C?ON.jpg" becomes
    // "CON.jpg" and is stored as "_CON.jpg". "CONTROL.jpg" doesn't match, as the pattern wants a
    // dot or the end after the device's name.
    if (device.match(name).hasMatch())
        name.prepend(u'_');
    return name;
}

// The entry checked against his rights and saved by Save with the items he
// sent ahead; a failed issue answers instead of failing the call.
template<typename Save>
QJsonObject run(const QJsonObject &body, int maxRows, EntryItemStage &stage,
                core::db::Connection &connection, const UserAccess &access, const RemoteUser &user,
                const core::Clock &clock, const QStringList &rights)
{
    EntryState entry = SaveRequest::fromJson(body, maxRows);
    // The entry names its items by kind, and the staged ones with their bytes replace that list.
    // The stage is empty from here on, so a refusal by a later check means the device has to send
    // the items again.
    entry.items = stage.take(entry.items);
    // The day comes from the server's clock, so a wrong date on the device can't move the window.
    EntryBounds::check(entry, clock.now().date());
    requireEntryRights(entry, connection, access);
    access.requireRights(rights);
    // Only an entry that names a planned kind of maintenance is checked for the right to that
    // kind.
    if (!entry.planDruhUdrzby.isEmpty())
        access.requireKind(connection, entry.planDruhUdrzby);
    try {
        return Save(connection, saveUser(connection, user), clock.now())
            .save(entry, issueFor(connection, access, user, clock));
    } catch (const IssueFailed &failed) {
        if (!failed.refusal().isEmpty())
            return {{u"issueRefused"_s, failed.refusal()}};
        return {{u"issueError"_s, failed.text()}};
    }
}

// Room for the bytes among the items on his maintenance records written
// today: the records carry their writer and the day they were written.
void requireDayRoom(core::db::Connection &connection, const RemoteUser &user,
                    const core::Clock &clock, qint64 bytes, qint64 cap)
{
    // The day is a half-open range from midnight to the next midnight. With no item written today
    // the sum is null and counts as 0. The writer is matched without regard to case, by the first
    // 15 characters of the login name. With a cap of 50 MiB, 30 written and 20 more to come still
    // pass, one byte more doesn't.
    const QDateTime today(clock.today(), QTime(0, 0));
    const qint64 dayBytes =
        connection
            .scalar(u"SELECT SUM(LENGTH(P.Foto)) FROM Pocketa P JOIN Udrzby U ON "
                    "U.EvidCisloStroje = P.IDstroje AND U.DruhUdrzby = P.IDprof AND "
                    "U.ProfPC = P.ProfPC WHERE UPPER(U.Zapsal) = UPPER(?) AND "
                    "U.DatumZapisu >= ? AND U.DatumZapisu < ?"_s,
                    {user.loginName.left(15), today, today.addDays(1)})
            .toLongLong();
    if (dayBytes + bytes > cap)
        throw RemoteError(u"Přílohy vašich dnešních zápisů údržby by měly víc než %1 MiB."_s.arg(
            cap / (1024 * 1024)));
}

} // namespace

QJsonObject MaintenanceSaveCall::stageItem(const QJsonObject &body, const QByteArray &bytes,
                                           const ItemLimits &limits, EntryItemStage &stage,
                                           EntryItemStage::Budget &budget,
                                           core::db::Connection &connection,
                                           const UserAccess &access, const RemoteUser &user,
                                           const core::Clock &clock)
{
    access.requireRights({u"mniUdrzba"_s});
    const QJsonValue kindValue = body.value(u"kind"_s);
    const int kind = kindValue.toInt();
    // toInt() answers 0 for a value that isn't a whole number, so the JSON type is tested too and
    // a text is never read as a kind.
    if (!kindValue.isDouble()
        || (kind != SaveRequest::photo1Item && kind != SaveRequest::photo2Item
            && kind != SaveRequest::voiceItem))
        throw RemoteError(u"Neznámý druh přílohy zápisu."_s);
    const bool voice = kind == SaveRequest::voiceItem;
    const qint64 limit = voice ? limits.voiceBytes : limits.photoBytes;
    // Tested before the empty check: a request of the older form with no bytes after its JSON
    // would otherwise be told only that its item is empty.
    if (body.contains(u"data"_s))
        throw RemoteError(u"Aplikace Pocketa posílá přílohy zápisu ve starém tvaru, "
                          "který server již nepřijímá. Aktualizujte ji."_s);
    if (bytes.isEmpty())
        throw RemoteError(u"Příloha zápisu je prázdná."_s);
    maintenance::EntryItem item{kind, storedName(body.value(u"name"_s).toString(), kind), bytes};
    // The size is tested before the content is looked at, which bounds the work of the content
    // check.
    if (item.bytes.size() > limit)
        throw RemoteError(
            (voice ? u"Hlasová zpráva má víc než %1 MiB."_s : u"Fotografie má víc než %1 MiB."_s)
                .arg(limit / (1024 * 1024)));
    if (voice)
        ItemContent::requireWave(item.bytes);
    else
        ItemContent::requirePicture(item.bytes);
    // The staged item of the same kind is about to be replaced, so it isn't counted: with a 3 MiB
    // photo and a 1 MiB voice note staged, a new 4 MiB photo of that kind asks for 5 MiB, not 8.
    requireDayRoom(connection, user, clock, stage.bytesBesides(kind) + item.bytes.size(),
                   limits.userDayBytes);
    // The stage changes only after the checks above, so an item they refuse leaves the earlier one
    // of its kind in place.
    stage.put(std::move(item), budget);
    return {};
}

QJsonObject MaintenanceSaveCall::repair(const QJsonObject &body, int maxRows, EntryItemStage &stage,
                                        core::db::Connection &connection, const UserAccess &access,
                                        const RemoteUser &user, const core::Clock &clock)
{
    // The empty list means a repair needs no right beyond those requireEntryRights asks for.
    return run<RepairSave>(body, maxRows, stage, connection, access, user, clock, {});
}

QJsonObject MaintenanceSaveCall::prevention(const QJsonObject &body, int maxRows,
                                            EntryItemStage &stage, core::db::Connection &connection,
                                            const UserAccess &access, const RemoteUser &user,
                                            const core::Clock &clock)
{
    // run catches only IssueFailed, so an abandoned series passes through it and becomes an answer
    // here instead of an error of the call.
    try {
        return run<PreventiveSave>(body, maxRows, stage, connection, access, user, clock,
                                   {u"mniPlanovani"_s});
    } catch (const ::maintenance::entry::SaveAbandoned &abandoned) {
        return {{u"abandoned"_s, abandoned.text()}};
    }
}

QJsonObject MaintenanceSaveCall::multiDay(const QJsonObject &body, int maxRows,
                                          EntryItemStage &stage, core::db::Connection &connection,
                                          const UserAccess &access, const RemoteUser &user,
                                          const core::Clock &clock)
{
    return run<MultiDaySave>(body, maxRows, stage, connection, access, user, clock,
                             {u"mniPlanovani"_s});
}

} // namespace handheld::remote
