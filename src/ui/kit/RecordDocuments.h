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

namespace ui::kit {

// The documents of a record (a maintenance kind, a partner, a machine, a job:
// rows of the current owner, who comes from the rows' master link): files,
// copied into the owner's folder of the document store when the user wants
// it, web links from the clipboard, opening through the document store's
// rules, unlinking with the user's right and finding. Every documents tab
// works through it; each register adds its one extra beside it.
class RecordDocuments
{
    Q_DECLARE_TR_FUNCTIONS(ui::kit::RecordDocuments)

public:
    // Whose documents: the rows, the area naming the owner's folder
    // "<store>/<area>/<area>_<owner>/", and whether a copy replaces a file of
    // the same name only after a question (else it is kept under a free name).
    struct Owner
    {
        core::data::Dataset &documents;
        QString area;
        bool askBeforeReplacing = false;
    };

    RecordDocuments(Owner owner, core::services::DesktopOpener &opener, core::Prompt &prompt);
    // For the rows only (opening, unlinking, finding, links).
    RecordDocuments(core::data::Dataset &documents, core::services::DesktopOpener &opener,
                    core::Prompt &prompt);

    // The user's document store (UisParam.DocPath) when set, else the
    // installation's (Param.DocPath); empty when neither is.
    static QString storeOf(const core::db::Connection &connection, int userCode);
    // The owner's folder in the store, "<store>/<area>/<area>_<owner>/"; empty
    // without a store. Characters that would change the path become "_".
    static QString folderOf(const QString &store, const QString &area, const QString &owner);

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
    // The one question before a link to a file other workstations may not
    // reach; true when the user wants it all the same.
    static bool confirmLocalLink(core::Prompt &prompt);

private:
    void addRow(const QString &fileName, const QString &path);

    core::data::Dataset &m_documents;
    core::services::DesktopOpener &m_opener;
    core::Prompt &m_prompt;
    QString m_area;
    bool m_askBeforeReplacing = false;
};

} // namespace ui::kit
