/*
 * Sends an entry to the server and turns the JSON answer into messages and a true or false result.
 * Each of the three saves goes through send, then issueFailed, and only then afterCommit and its
 * success message. That order matters, because an answer can arrive and still report that nothing
 * was saved. False tells the caller to keep the entry, true that it was committed.
 */
#include "handheld/maintenance/entry/EntrySaveCalls.h"

#include "handheld/maintenance/entry/EntryState.h"
#include "handheld/maintenance/entry/EntryTexts.h"
#include "handheld/maintenance/save/SaveRequest.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/HandheldTexts.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/RemoteSaveFrame.h"
#include "handheld/stock/StockDocumentSave.h"
#include "handheld/stock/StockTexts.h"

#include "core/app/Prompt.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

const QString crlf = u"\r\n"_s;

} // namespace

EntrySaveCalls::EntrySaveCalls(shell::PocketaShell &shell, shell::RemoteSaveFrame &frame,
                               core::Prompt &prompt)
    : m_shell(shell)
    , m_frame(frame)
    , m_prompt(prompt)
{
}

std::optional<QJsonObject> EntrySaveCalls::send(const char *call, const EntryState &entry,
                                                const QString &failureText)
{
    std::optional<QJsonObject> answer;
    // The answer travels out through the captured variable; it stays empty if an exception is
    // caught, which is how the callers recognise a failure already shown.
    m_frame.runCall([&] {
        try {
            // The files must go first: an unreadable or oversized one throws here, so the save
            // call is never made for an entry with a missing attachment.
            sendItems(entry);
            answer = m_shell.database().call(QString::fromLatin1(call), SaveRequest::toJson(entry));
        } catch (const remote::RemoteError &error) {
            // Local file errors are thrown as RemoteError too, so they reach the user here under
            // the same heading as server errors.
            m_prompt.message(failureText + crlf + error.text(), core::Prompt::Icon::Error);
            return false;
        }
        return true;
    });
    return answer;
}

void EntrySaveCalls::sendItems(const EntryState &entry)
{
    remote::RemoteDatabase &database = m_shell.database();
    for (const auto &[kind, path] : SaveRequest::itemFiles(entry)) {
        const bool voice = kind == SaveRequest::voiceItem;
        const qint64 limit = voice ? database.maxVoiceBytes() : database.maxPhotoBytes();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw remote::RemoteError(tr("Soubor %1 nelze přečíst.").arg(path));
        // Checked before readAll, so an oversized file is not loaded into memory. A file of
        // exactly the limit passes. The message shows MiB to one decimal: 5767168 bytes reads as
        // 5.5.
        if (file.size() > limit)
            throw remote::RemoteError(
                (voice ? tr("Hlasová zpráva má %1 MiB, server přijme nejvýše %2 MiB.")
                       : tr("Fotografie má %1 MiB, server přijme nejvýše %2 MiB."))
                    .arg(QString::number(double(file.size()) / (1024 * 1024), 'f', 1),
                         QString::number(double(limit) / (1024 * 1024), 'f', 1)));
        // Only the bare file name is sent, without the device's directory.
        database.call(QString::fromLatin1(SaveRequest::itemCall),
                      {{u"kind"_s, kind}, {u"name"_s, QFileInfo(path).fileName()}}, file.readAll());
    }
}

// True means the issue failed and the message has been shown, so the caller must stop before
// afterCommit. An error outranks a refusal, and within a refusal a single notice outranks the list
// of failed checks. An answer with neither key returns false silently.
bool EntrySaveCalls::issueFailed(const QJsonObject &answer)
{
    QString reason;
    if (answer.contains(u"issueError"_s)) {
        reason = shell::HandheldTexts::saveError(answer.value(u"issueError"_s).toString());
    } else if (answer.contains(u"issueRefused"_s)) {
        const QJsonObject refusal = answer.value(u"issueRefused"_s).toObject();
        reason = refusal.contains(u"notice"_s)
            ? stock::StockTexts::text(stock::StockTexts::Id(refusal.value(u"notice"_s).toInt()))
            : stock::StockDocumentSave::failedChecks(refusal.value(u"failed"_s).toArray());
    } else {
        return false;
    }
    m_prompt.message(EntryTexts::text(EntryTexts::VydejkaNezdarila) + crlf + reason,
                     core::Prompt::Icon::Error);
    return true;
}

void EntrySaveCalls::afterCommit(const QJsonObject &answer)
{
    // Only a warning: the save itself is already committed, so the remaining steps still run and
    // the caller still returns true.
    if (answer.contains(u"mtbfError"_s))
        m_prompt.message(EntryTexts::text(EntryTexts::ChybaZapisuMtbf) + u'\n'
                             + answer.value(u"mtbfError"_s).toString(),
                         core::Prompt::Icon::Warning);
    // No document number means no issue was made, so there is neither an issue message nor a
    // minimum stock check.
    if (!answer.contains(u"cDokl"_s))
        return;
    m_prompt.message(EntryTexts::text(EntryTexts::VydejkaVystavena));
    if (const auto &user = m_shell.user())
        stock::StockDocumentSave::queueBelowMinimum(m_shell.database(), m_prompt, answer,
                                                    answer.value(u"cDokl"_s).toInteger(), *user);
}

bool EntrySaveCalls::ZapisOpravy(const EntryState &entry)
{
    // Checked before anything is sent: with neither an accepted machine kind nor the user's own,
    // the repair has no kind to be recorded under.
    if (entry.kind().isEmpty()) {
        m_prompt.message(EntryTexts::text(EntryTexts::ChybiOsobniKodOpravy),
                         core::Prompt::Icon::Warning);
        return false;
    }
    const auto answer =
        send(SaveRequest::repairCall, entry, EntryTexts::text(EntryTexts::ChybaZapisuOpravy));
    if (!answer || issueFailed(*answer))
        return false;
    afterCommit(*answer);
    if (answer->value(u"reportUpdated"_s).toBool())
        saved(*answer, EntryTexts::text(EntryTexts::OpravaZapsanaHlaseni));
    else
        m_prompt.message(EntryTexts::text(EntryTexts::OpravaZapsana));
    return true;
}

void EntrySaveCalls::saved(const QJsonObject &answer, const QString &text)
{
    // The report number and the postponed flag are read only when the answer says the report
    // changed; otherwise the plain text is enough.
    if (!answer.value(u"reportUpdated"_s).toBool()) {
        m_prompt.message(text);
        return;
    }
    const QString word = EntryTexts::text(
        answer.value(u"postponed"_s).toBool() ? EntryTexts::Odsunuto : EntryTexts::Vyrizeno);
    m_prompt.message(text + crlf + EntryTexts::text(EntryTexts::HlaseniCislo)
                     + QString::number(answer.value(u"PorHlas"_s).toInteger()) + u' ' + word
                     + u')');
}

bool EntrySaveCalls::ZapisPrevence(const EntryState &entry)
{
    const auto answer =
        send(SaveRequest::preventionCall, entry, EntryTexts::text(EntryTexts::ChybaZapisuPrevence));
    if (!answer || issueFailed(*answer))
        return false;
    // Both this case and the abandoned one come back as ordinary answers, not exceptions. They
    // must return before afterCommit, or the user would be told of a success that did not happen.
    if (answer->value(u"planMissing"_s).toBool()) {
        m_prompt.message(EntryTexts::text(EntryTexts::NenaslaSeVetaPlanu) + crlf
                             + EntryTexts::text(EntryTexts::NekdoOdepsal),
                         core::Prompt::Icon::Warning);
        return false;
    }
    if (answer->contains(u"abandoned"_s)) {
        m_prompt.message(answer->value(u"abandoned"_s).toString(), core::Prompt::Icon::Warning);
        return false;
    }
    afterCommit(*answer);
    saved(*answer, EntryTexts::text(EntryTexts::PrevenceZapsana));
    return true;
}

bool EntrySaveCalls::ZapisVicedenni(const EntryState &entry)
{
    // Continuations of repairs and preventions both arrive here, so the failure text names
    // neither.
    const auto answer = send(SaveRequest::multiDayCall, entry, tr("Chyba zápisu údržby!"));
    if (!answer || issueFailed(*answer))
        return false;
    afterCommit(*answer);
    // Fixed Czech texts in every language, as the multi-day save always said.
    saved(*answer, answer->value(u"reportUpdated"_s).toBool() ? u"Údržba úspěšně zapsána."_s
                                                              : u"Údržba úspěšně zapsána"_s);
    return true;
}

} // namespace handheld::maintenance
