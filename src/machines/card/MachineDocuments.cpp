/*
 * Adds, opens and unlinks the document rows of one machine. Files, folders and web links all end
 * in addRow(), where the FileName column doubles as the row's kind: "web" and "directory" are
 * markers, and kindOf() reads anything else as a file. Files are first copied into folder() if
 * there is one and the user agrees; otherwise the row points to where the file lies, which
 * mayLinkLocal() can prevent. Opening and copying go through DocumentStore, unlinking through
 * RecordDocuments.
 */
#include "machines/card/MachineDocuments.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/services/DesktopOpener.h"
#include "core/services/DocumentStore.h"
#include "ui/kit/RecordDocuments.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace machines::card {

namespace {

const QString webRow = u"web"_s;
const QString folderRow = u"directory"_s;

QString quoted(const QString &path)
{
    return u'"' + QDir::toNativeSeparators(path) + u'"';
}

} // namespace

MachineDocuments::Kind MachineDocuments::kindOf(const QString &fileName)
{
    if (fileName == webRow)
        return Kind::Web;
    if (fileName == folderRow)
        return Kind::Folder;
    return Kind::File;
}

MachineDocuments::MachineDocuments(core::data::Dataset &documents,
                                   core::services::DesktopOpener &opener, core::Prompt &prompt,
                                   QString store, QString machine)
    : m_documents(documents)
    , m_opener(opener)
    , m_prompt(prompt)
    , m_store(std::move(store))
    , m_machine(std::move(machine))
{
}

QString MachineDocuments::folderOf(const QString &store, const QString &machine)
{
    return ui::kit::RecordDocuments::folderOf(store, u"STROJ"_s, machine);
}

bool MachineDocuments::makeFolder(const QString &folder)
{
    if (QDir().mkpath(folder))
        return true;
    m_prompt.message(tr("Nelze vytvořit adresář ") + quoted(folder));
    return false;
}

QString MachineDocuments::copy(const QString &file, const QString &folder)
{
    // Rooted at the machine's own folder, not at m_store, so the copy lands directly in it.
    core::services::DocumentStore store(folder, m_opener, m_prompt);
    // Other rows of the machine may point to a file of the same name.
    store.setTakenName(core::services::DocumentStore::TakenName::KeepAndRename);
    return store.store(file);
}

bool MachineDocuments::mayLinkLocal(const QString &file)
{
    // A file that is not on a local disk passes without a question.
    return !ui::kit::RecordDocuments::isOnLocalDisk(file)
        || ui::kit::RecordDocuments::confirmLocalLink(m_prompt);
}

void MachineDocuments::addFiles(const QStringList &files)
{
    if (files.isEmpty())
        return;
    const QString target = folder();
    // Without a document store the target is empty and the copy question is not asked.
    bool copying = !target.isEmpty()
        && m_prompt.confirm(tr("Chcete zkpopírovat soubor(y) do síťového úložiště?") + u'\n'
                            + tr("Cesta : ") + quoted(target));
    // Without the folder the files are linked where they lie.
    if (copying && !makeFolder(target))
        copying = false;
    // Refusing here ends the whole call, with none of the files linked.
    if (!copying && !mayLinkLocal(files.first()))
        return;
    for (const QString &file : files) {
        if (!copying) {
            addRow(QFileInfo(file).fileName(), QFileInfo(file).absoluteFilePath());
            continue;
        }
        const QString stored = copy(file, target);
        // A file whose copy failed gets no row, and the remaining files still go on. The row takes
        // the stored name, which can differ from the source's when that was taken.
        if (!stored.isEmpty())
            addRow(stored, QDir(target).filePath(stored));
    }
}

void MachineDocuments::addFolder(const QString &path)
{
    if (path.isEmpty())
        return;
    addRow(folderRow, QFileInfo(path).absoluteFilePath());
}

void MachineDocuments::addLink(const QString &clipboardText)
{
    // The question comes before the look at the text, so an empty clipboard is reported only after
    // a yes.
    if (!m_prompt.confirm(tr("Chcete vložit odkaz na web uložený v clipboardu?")))
        return;
    if (clipboardText.trimmed().isEmpty()) {
        m_prompt.warning(tr("Clipboard neobsahuje text!"));
        return;
    }
    addRow(webRow, clipboardText.trimmed());
}

void MachineDocuments::addDropped(const QStringList &paths)
{
    const QString target = folder();
    for (const QString &path : paths) {
        const QFileInfo item(path);
        // "Manual" becomes a folder link, "manual.pdf" is handled as a file.
        if (item.suffix().isEmpty()) {
            addFolder(path);
            continue;
        }
        bool copying = !target.isEmpty()
            && m_prompt.confirm(tr("Chcete zkpopírovat soubor(y) do síťového úložiště?") + u'\n'
                                + tr("Path : ") + quoted(target) + u'\n' + tr("File : ")
                                + quoted(path));
        // The folder is made only after a yes; if that fails, this item falls through to being
        // linked in place.
        if (copying && !makeFolder(target))
            copying = false;
        if (copying) {
            const QString stored = copy(path, target);
            if (!stored.isEmpty())
                addRow(stored, QDir(target).filePath(stored));
            continue;
        }
        // Refusing skips this item alone, unlike in addFiles().
        if (mayLinkLocal(path))
            addRow(item.fileName(), item.absoluteFilePath());
    }
}

void MachineDocuments::addRow(const QString &fileName, const QString &path)
{
    m_documents.append();
    // A number the new row already has is kept; m_machine fills in only where it is null.
    if (m_documents[u"EvidCisloStroje"_s].isNull())
        m_documents[u"EvidCisloStroje"_s] = m_machine;
    // A name of 30 characters keeps its first 25. Opening is not affected, since open() uses
    // FilePath and needs the name only for the kind.
    m_documents[u"FileName"_s] = fileName.left(fileNameLength);
    // A web address keeps its slashes, which the conversion would turn into backslashes on
    // Windows.
    m_documents[u"FilePath"_s] =
        kindOf(fileName) == Kind::Web ? path : QDir::toNativeSeparators(path);
    m_documents.post();
}

void MachineDocuments::open()
{
    if (!m_documents.isActive() || m_documents.isEmpty())
        return;
    const QString name = m_documents[u"FileName"_s].asString();
    const QString path = m_documents[u"FilePath"_s].asString();
    if (name.isEmpty())
        return;
    if (kindOf(name) == Kind::Web) {
        // A link needs no folder, so the store is made with an empty root.
        core::services::DocumentStore(QString(), m_opener, m_prompt).openLink(path);
        return;
    }
    openPath(path, m_store, m_opener, m_prompt);
}

void MachineDocuments::openPath(const QString &path, const QString &store,
                                core::services::DesktopOpener &opener, core::Prompt &prompt)
{
    const QString trimmed = path.trimmed();
    core::services::DocumentStore documents(store, opener, prompt);
    if (trimmed.left(4).compare(u"http"_s, Qt::CaseInsensitive) == 0)
        documents.openLink(trimmed);
    else
        documents.open(trimmed);
}

bool MachineDocuments::isOnLocalDisk(const QString &path)
{
    return ui::kit::RecordDocuments::isOnLocalDisk(path);
}

void MachineDocuments::unlink(bool mayDeleteDocuments)
{
    ui::kit::RecordDocuments(m_documents, m_opener, m_prompt).unlink(mayDeleteDocuments);
}

} // namespace machines::card
