#include "handheld/maintenance/DocumentOpening.h"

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

constexpr int voiceItem = 3;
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
    if (!row.isWeb())
        return false;
    m_documents.openLink(row.filePath);
    return true;
}

void DocumentOpening::openMachineDocument(const DocumentRow &row)
{
    if (openLink(row))
        return;
    const QString path = QDir::fromNativeSeparators(row.filePath);
    if (row.filePath.isEmpty() || !QFileInfo(path).isFile()) {
        m_prompt.warning(u"File was not Found! \r"_s + row.filePath);
        return;
    }
    m_documents.open(QFileInfo(path).absoluteFilePath());
}

void DocumentOpening::openKindDocument(const DocumentRow &row)
{
    if (!openLink(row))
        m_prompt.warning(noUrl());
}

int DocumentOpening::itemOf(const QString &filePopis)
{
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
    const QString path = QDir::fromNativeSeparators(row.filePath);
    if (!row.filePath.isEmpty() && QFileInfo(path).isFile()) {
        m_documents.open(QFileInfo(path).absoluteFilePath());
        return {};
    }
    const int item = itemOf(row.filePopis);
    if (item == 0)
        return {};
    const remote::RemoteRows media =
        m_database.query(u"tblPocketahlas2"_s, {{u"PorHlas"_s, porHlas}, {u"ProfPC"_s, item}});
    if (media.isEmpty())
        return {};
    Shown shown;
    QString base = u"Pocketa_Foto_NevyrHlas"_s;
    shown.kind = Shown::Kind::Picture;
    if (item == voiceItem) {
        base = u"Pocketa_Voice_NevyrHlas"_s;
        shown.kind = Shown::Kind::Voice;
    } else if (item == videoItem) {
        base = u"Pocketa_Video_NevyrHlas"_s;
        shown.kind = Shown::Kind::Video;
    }
    shown.file = QDir(m_folder).filePath(viewingCopy(base, row.filePath));
    const QByteArray bytes = QByteArray::fromBase64(media.value(0, u"Foto"_s).toByteArray());
    QDir().mkpath(m_folder);
    QFile::remove(shown.file);
    QFile file(shown.file);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        m_prompt.error(tr("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(shown.file)));
        return {};
    }
    file.close();
    if (shown.kind == Shown::Kind::Picture)
        shown.picture.load(shown.file);
    return shown;
}

} // namespace handheld::maintenance
