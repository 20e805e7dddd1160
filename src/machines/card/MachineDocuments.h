#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace core::services {
class DesktopOpener;
}

namespace machines::card {

// The documents of the current machine (Dokumenty rows): files, copied into
// the machine's folder of the document store when the user wants it, folder
// links, web links from the clipboard and dropped files. A copy never
// replaces another file: a taken name is stored under a free one and the row
// points to it. Opening goes through the desktop's opener (a program or
// script only after a question), web links only as http(s) addresses. Each
// new row takes the machine number itself, so rows added while the register
// shows a whole subtree still belong to the current machine.
class MachineDocuments
{
    Q_DECLARE_TR_FUNCTIONS(machines::card::MachineDocuments)

public:
    // The kinds of rows, by their file name.
    enum class Kind { File, Web, Folder };
    static Kind kindOf(const QString &fileName);

    // store: the user's or installation's document root (empty: none).
    MachineDocuments(core::data::Dataset &documents, core::services::DesktopOpener &opener,
                     core::Prompt &prompt, QString store, QString machine);

    // "<store>/STROJ/STROJ_<number>/" with the characters a path cannot hold
    // as "_"; empty without a store.
    static QString folderOf(const QString &store, const QString &machine);
    QString folder() const { return folderOf(m_store, m_machine); }

    // "Přidat soubor": one copy question for all files; the local-disk
    // question, asked for the first file only, when they are not copied.
    void addFiles(const QStringList &files);
    // "Adresář".
    void addFolder(const QString &path);
    // "Odkaz na web", after a question.
    void addLink(const QString &clipboardText);
    // Files dropped on the register: each asked about on its own; an item
    // without an extension is a folder link.
    void addDropped(const QStringList &paths);
    // The current row opened; the two messages of a missing file and of a
    // file without a program.
    void open();
    // The current link removed after the question; the file stays.
    void unlink(bool mayDeleteDocuments);
    // A file or folder inside the document store opened by the desktop (a
    // program or script only after a question), or an http(s) address by the
    // browser, with the messages of a missing file and of a file without a
    // program.
    static void openPath(const QString &path, const QString &store,
                         core::services::DesktopOpener &opener, core::Prompt &prompt);
    // Any file system but a network one.
    static bool isOnLocalDisk(const QString &path);

    static constexpr qsizetype fileNameLength = 25;

private:
    // The folder made when missing; false, after the message, when it cannot be.
    bool makeFolder(const QString &folder);
    // The file copied into the folder; the stored name, empty when it failed.
    QString copy(const QString &file, const QString &folder);
    bool mayLinkLocal(const QString &file);
    void addRow(const QString &fileName, const QString &path);

    core::data::Dataset &m_documents;
    core::services::DesktopOpener &m_opener;
    core::Prompt &m_prompt;
    QString m_store;
    QString m_machine;
};

} // namespace machines::card
