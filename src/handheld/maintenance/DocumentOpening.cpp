/*
 * Turns a double-clicked document row, or a report's stored voice note, into something opened or
 * ready to show. Link rows go to the document store and end there; file rows open when the file
 * exists on this device. A report document falls back to the database: the row's text gives an
 * item number, the item's bytes are queried, and writeCopy puts them into the documents folder.
 * The returned Shown then names that copy and its kind; Kind::None means the screen has nothing to
 * show.
 */
#include "handheld/maintenance/DocumentOpening.h"

#include "handheld/maintenance/ReportItems.h"
#include "handheld/remote/RemoteDatabase.h"

#include "core/app/Prompt.h"
#include "core/services/DocumentStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

// Compared with the item number from itemOf; a number that is neither this nor
// ReportItems::voiceItem is shown as a picture.
constexpr int videoItem = 4;

QString noUrl()
{
    return DocumentOpening::tr("Tento soubor nelze otevřít (neobsahuje URL)");
}

} // namespace

DocumentOpening::DocumentOpening(remote::RemoteDatabase &database,
                                 core::services::DocumentStore &documents, core::Prompt &prompt,
                                 QString documentsFolder)
    : m_database(database)
    , m_documents(documents)
    , m_prompt(prompt)
    , m_folder(std::move(documentsFolder))
{
}

bool DocumentOpening::openLink(const DocumentRow &row)
{
    // True means the row was a link and is dealt with, so callers stop there; it does not report
    // whether the address opened.
    if (!row.isWeb())
        return false;
    m_documents.openLink(row.filePath);
    return true;
}

void DocumentOpening::openFile(const QString &path)
{
    // The device knows no document store of the plant: a file that exists
    // opens from its own folder, under the store's type question.
    const QFileInfo file(path);
    core::services::DocumentStore(file.absolutePath(), m_documents.opener(), m_prompt)
        .open(file.absoluteFilePath());
}

void DocumentOpening::openMachineDocument(const DocumentRow &row)
{
    if (openLink(row))
        return;
    // Stored paths may use backslashes, so they are converted before the file test; the warning
    // still shows the path as stored. A folder fails isFile() and is reported as not found too.
    const QString path = QDir::fromNativeSeparators(row.filePath);
    if (row.filePath.isEmpty() || !QFileInfo(path).isFile()) {
        m_prompt.warning(u"File was not Found! \r"_s + row.filePath);
        return;
    }
    openFile(path);
}

void DocumentOpening::openKindDocument(const DocumentRow &row)
{
    // No file fallback here: a row that is not a link gets the warning even if its path exists.
    if (!openLink(row))
        m_prompt.warning(noUrl());
}

int DocumentOpening::itemOf(const QString &filePopis)
{
    // Two spellings, each with its own capture group: "3_Pocketa" fills group 1 and gives 3,
    // "Pocketacopy2" leaves it empty and gives 2 from group 2. "6_Pocketa" does not match and
    // gives 0.
    static const QRegularExpression named(u"^(?:([1-5])_Pocketa|Pocketacopy([1-5]))$"_s);
    const auto match = named.match(filePopis);
    if (!match.hasMatch())
        return 0;
    return (match.captured(1).isEmpty() ? match.captured(2) : match.captured(1)).toInt();
}

QString DocumentOpening::viewingCopy(const QString &base, const QString &storedPath)
{
    // Only the extension of what the row says: never a folder or a name of it.
    const int dot = storedPath.lastIndexOf(u'.');
    // "D:\x\foto.JPG" gives "JPG". A dot in a folder name, as in "a.b\c", gives "b\c", which the
    // pattern rejects, so the copy is named with the base and a bare dot.
    QString extension = dot < 0 ? QString() : storedPath.mid(dot + 1);
    static const QRegularExpression plain(u"^[A-Za-z0-9]{1,10}$"_s);
    if (!plain.match(extension).hasMatch())
        extension.clear();
    return base + u'.' + extension;
}

DocumentOpening::Shown DocumentOpening::openReportDocument(int porHlas, const DocumentRow &row)
{
    if (openLink(row))
        return {};
    // A file reachable from the device wins over the stored item. It opens outside the screen,
    // hence the empty Shown.
    const QString path = QDir::fromNativeSeparators(row.filePath);
    if (!row.filePath.isEmpty() && QFileInfo(path).isFile()) {
        openFile(path);
        return {};
    }
    const int item = itemOf(row.filePopis);
    if (item == 0)
        return {};
    const remote::RemoteRows media =
        m_database.query(u"tblPocketahlas2"_s, {{u"PorHlas"_s, porHlas}, {u"ProfPC"_s, item}});
    if (media.isEmpty())
        return {};
    // Picture is the default; the voice and video items replace both the base name and the kind.
    Shown shown;
    QString base = u"Pocketa_Foto_NevyrHlas"_s;
    shown.kind = Shown::Kind::Picture;
    if (item == ReportItems::voiceItem) {
        base = u"Pocketa_Voice_NevyrHlas"_s;
        shown.kind = Shown::Kind::Voice;
    } else if (item == videoItem) {
        base = u"Pocketa_Video_NevyrHlas"_s;
        shown.kind = Shown::Kind::Video;
    }
    shown.file = QDir(m_folder).filePath(viewingCopy(base, row.filePath));
    if (!writeCopy(shown.file, media.value(0, u"Foto"_s)))
        return {};
    if (shown.kind == Shown::Kind::Picture)
        shown.picture.load(shown.file);
    return shown;
}

DocumentOpening::Shown DocumentOpening::reportVoice(int porHlas)
{
    const remote::RemoteRows items = m_database.query(
        u"tblPocketahlas2"_s, {{u"PorHlas"_s, porHlas}, {u"ProfPC"_s, ReportItems::voiceItem}});
    // The first row whose IDstroje starts with "Voice" ends the loop. The prefix is wider than the
    // two names accepted below: "Voice.mp3" counts as a note, so the user gets no "no voice note"
    // message, but nothing is returned to play.
    int note = -1;
    for (int i = 0; i < items.count() && note < 0; ++i)
        if (items.value(i, u"IDstroje"_s).toString().startsWith(u"Voice"_s))
            note = i;
    if (note < 0) {
        m_prompt.message(tr("Hlášení neobsahuje hlasovou zprávu", "IDS_1381"));
        return {};
    }
    const QString stored = items.value(note, u"IDstroje"_s).toString();
    QString extension;
    if (stored == u"Voice.wav")
        extension = u"wav"_s;
    else if (stored == u"Voice.3gp")
        extension = u"3gp"_s;
    else
        return {};
    Shown shown;
    shown.kind = Shown::Kind::Voice;
    shown.file = QDir(m_folder).filePath(u"Pocketa_Voice_NevyrHlas."_s + extension);
    if (!writeCopy(shown.file, items.value(note, u"Foto"_s)))
        return {};
    return shown;
}

bool DocumentOpening::writeCopy(const QString &file, const QVariant &stored)
{
    const QByteArray bytes = QByteArray::fromBase64(stored.toByteArray());
    QDir().mkpath(m_folder);
    // Copies have fixed names, so the previous one of the same name makes way first. A remove that
    // fails is not checked here; a file that cannot be opened or fully written is reported below.
    QFile::remove(file);
    QFile copy(file);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size()) {
        m_prompt.error(tr("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(file)));
        return false;
    }
    return true;
}

} // namespace handheld::maintenance
