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
namespace core::db {
class Connection;
}
namespace core::services {
class DesktopOpener;
}

namespace maintenance::kinds {

// The documents of a maintenance kind (DokumentyUdr rows of the current
// owner): files, copied into the document store when the user wants it, web
// links from the clipboard, opening through the document store's rules and
// unlinking with the user's right. The owner comes from the rows' master link.
class KindDocuments
{
    Q_DECLARE_TR_FUNCTIONS(TfrmStupneUdrzby)

public:
    KindDocuments(core::data::Dataset &documents, core::services::DesktopOpener &opener,
                  core::Prompt &prompt);

    // The user's document store (UisParam.DocPath) when set, else the
    // installation's (Param.DocPath); empty when neither is.
    static QString storeOf(const core::db::Connection &connection, int userCode);
    // The owner's folder in the store, "<store>/DrUdr/DrUdr_<owner>/"; empty
    // without a store. Characters that would change the path become "_".
    static QString folderOf(const QString &store, const QString &owner);
    // The same for another register's documents: "<store>/<area>/<area>_<owner>/".
    static QString folderOf(const QString &store, const QString &area, const QString &owner);
    // The documents of another register (partners: "PAR"), whose copies replace
    // a file of the same name only after a question.
    void setArea(const QString &area, bool askBeforeReplacing);

    // Adds the chosen files of the owner: copied into its folder after Yes to
    // the question, else linked where they lie (a file on a local disk only
    // after a second question). A file whose copy failed is not listed.
    void addFiles(const QStringList &files, const QString &store, const QString &owner);
    // A "web" row with the clipboard's text, after a question.
    void addLink(const QString &clipboardText);
    // The current row: a link opens as an http(s) address, a file through
    // the desktop's opener (a program or script only after a question) and
    // only when it lies inside the document store.
    void open(const QString &store);
    // The current row goes after the question; the file stays.
    void unlink(bool mayDeleteDocuments);
    // Moves to the next row (the first row unless fromCurrent) whose file
    // name, path or description holds the text, case ignored; false, and the
    // list where it was, when none does.
    bool find(const QString &text, bool fromCurrent);
    // "Najít": asks for a text (searched the last time first) again after
    // each search, which goes on from the row found, until the user cancels.
    void findAsking(QString &searched);
    // Any file system but a network one (there are no drive letters here).
    static bool isOnLocalDisk(const QString &path);

private:
    void addRow(const QString &fileName, const QString &path);

    core::data::Dataset &m_documents;
    core::services::DesktopOpener &m_opener;
    core::Prompt &m_prompt;
    QString m_area = QStringLiteral("DrUdr");
    bool m_askBeforeReplacing = false;
};

} // namespace maintenance::kinds
