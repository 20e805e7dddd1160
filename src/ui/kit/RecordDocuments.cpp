#include "ui/kit/RecordDocuments.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/db/Connection.h"
#include "core/services/AttachmentName.h"
#include "core/services/DocumentStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <utility>

using namespace Qt::StringLiterals;

namespace ui::kit {

namespace {

const QString webRow = u"web"_s;
constexpr qsizetype fileNameLength = 25;

} // namespace

RecordDocuments::RecordDocuments(Owner owner, core::services::DesktopOpener &opener,
                                 core::Prompt &prompt)
    : m_documents(owner.documents)
    , m_opener(opener)
    , m_prompt(prompt)
    , m_area(std::move(owner.area))
    , m_askBeforeReplacing(owner.askBeforeReplacing)
{
}

RecordDocuments::RecordDocuments(core::data::Dataset &documents,
                                 core::services::DesktopOpener &opener, core::Prompt &prompt)
    : RecordDocuments(Owner{documents, {}, false}, opener, prompt)
{
}

QString RecordDocuments::storeOf(const core::db::Connection &connection, int userCode)
{
    const QString own =
        connection.scalar(u"SELECT DocPath FROM UisParam WHERE KodUIS = ?"_s, {userCode})
            .toString()
            .trimmed();
    if (!own.isEmpty())
        return own;
    return connection.scalar(u"SELECT DocPath FROM Param"_s).toString().trimmed();
}

QString RecordDocuments::folderOf(const QString &store, const QString &area, const QString &owner)
{
    if (store.isEmpty())
        return {};
    const QString part = core::services::plainFileName(owner, u'_');
    return QDir::cleanPath(store + u'/' + area + u'/' + area + u'_' + part) + u'/';
}

bool RecordDocuments::isOnLocalDisk(const QString &path)
{
    static const QStringList network{u"nfs"_s,   u"nfs4"_s,       u"cifs"_s, u"smb3"_s,
                                     u"smbfs"_s, u"fuse.sshfs"_s, u"9p"_s};
    const QStorageInfo volume(QFileInfo(path).absolutePath());
    return !network.contains(QString::fromLatin1(volume.fileSystemType()).toLower());
}

bool RecordDocuments::confirmLocalLink(core::Prompt &prompt)
{
    return prompt.confirm(
        tr("Chcete opravdu přidat odkaz na tento soubor z lokálního disku?") + u'\n'
        + tr("(Při práci v síti nebudou moci ostatní uživatelé tento soubor otevřít!)"));
}

void RecordDocuments::addFiles(const QStringList &files, const QString &store, const QString &owner)
{
    if (files.isEmpty())
        return;
    QString folder = folderOf(store, m_area, owner);
    if (!folder.isEmpty()
        && !m_prompt.confirm(tr("Chcete zkpopírovat soubor(y) do síťového úložiště?") + u'\n'
                             + tr("Cesta :") + u" \""_s + QDir::toNativeSeparators(folder)
                             + u'"')) {
        folder.clear();
    }
    if (folder.isEmpty() && isOnLocalDisk(files.first()) && !confirmLocalLink(m_prompt))
        return;
    core::services::DocumentStore documentStore(folder, m_opener, m_prompt);
    // Other rows of the kind may point to a file of the same name.
    documentStore.setTakenName(m_askBeforeReplacing
                                   ? core::services::DocumentStore::TakenName::Ask
                                   : core::services::DocumentStore::TakenName::KeepAndRename);
    for (const QString &file : files) {
        if (folder.isEmpty()) {
            addRow(QFileInfo(file).fileName(), QFileInfo(file).absoluteFilePath());
            continue;
        }
        const QString stored = documentStore.store(file);
        if (!stored.isEmpty())
            addRow(stored, QDir(folder).filePath(stored));
    }
}

void RecordDocuments::addRow(const QString &fileName, const QString &path)
{
    m_documents.append();
    m_documents[u"FileName"_s] = fileName.left(fileNameLength);
    m_documents[u"FilePath"_s] = QDir::toNativeSeparators(path);
    m_documents.post();
}

void RecordDocuments::addLink(const QString &clipboardText)
{
    if (!m_prompt.confirm(tr("Chcete vložit odkaz na web uložený v clipboardu?")))
        return;
    if (clipboardText.trimmed().isEmpty()) {
        m_prompt.message(tr("Clipboard neobsahuje text!"));
        return;
    }
    m_documents.append();
    m_documents[u"FileName"_s] = webRow;
    m_documents[u"FilePath"_s] = clipboardText.trimmed();
    m_documents.post();
}

void RecordDocuments::open(const QString &store)
{
    if (m_documents.isEmpty())
        return;
    const QString name = m_documents[u"FileName"_s].asString();
    const QString path = m_documents[u"FilePath"_s].asString();
    if (name.isEmpty())
        return;
    if (name == webRow) {
        core::services::DocumentStore(QString(), m_opener, m_prompt).openLink(path);
        return;
    }
    core::services::DocumentStore(store, m_opener, m_prompt).open(path);
}

void RecordDocuments::unlink(bool mayDeleteDocuments)
{
    if (m_documents.isEmpty() || m_documents[u"FileName"_s].asString().isEmpty())
        return;
    if (!mayDeleteDocuments) {
        m_prompt.warning(tr("Požádejte správce programu o přidělení práva."));
        return;
    }
    if (m_prompt.confirm(tr("Chcete opravdu vymazat odkaz na tento soubor?") + u'\n'
                         + tr("(Smaže se pouze spojení, ne soubor fyzicky.)")))
        m_documents.remove();
}

bool RecordDocuments::find(const QString &text, bool fromCurrent)
{
    if (text.isEmpty() || !m_documents.isActive() || m_documents.isEmpty())
        return false;
    const core::data::Bookmark start = m_documents.bookmark();
    if (fromCurrent)
        m_documents.next();
    else
        m_documents.first();
    while (!m_documents.eof()) {
        for (const QString &field : {u"FileName"_s, u"FilePath"_s, u"FilePopis"_s})
            if (m_documents[field].asString().contains(text, Qt::CaseInsensitive))
                return true;
        m_documents.next();
    }
    m_documents.gotoBookmark(start);
    return false;
}

void RecordDocuments::findAsking(QString &searched)
{
    bool fromCurrent = false;
    while (const std::optional<QString> text =
               m_prompt.input(tr("Najít"), tr("Hledaný text:"), searched)) {
        searched = *text;
        if (!find(searched, fromCurrent))
            m_prompt.message(tr("Nenalezeno!"));
        fromCurrent = true;
    }
}

} // namespace ui::kit
