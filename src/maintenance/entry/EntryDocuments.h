#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}
namespace core::services {
class DesktopOpener;
}

namespace maintenance::entry {

// The record's documents (TDM::nxDokProvUdr) as files reach them: copied into
// the record's folder under the document root, or linked where they lie.
class EntryDocuments
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::EntryDocuments)

public:
    EntryDocuments(core::data::DataModules &modules, core::Prompt &prompt,
                   core::services::DesktopOpener &opener);

    // The user's document root (UisParam.DocPath), else the system's
    // (Param.DocPath), then "UDR/STROJ_<machine>/<kind>_<number>/"; empty
    // without a root.
    QString folder() const;
    // Files dropped on the documents tab, in the order given: with a folder
    // the user is asked whether to copy them there; a copy never replaces a
    // file (a free name is taken), and a folder that cannot be made is
    // reported and the file linked where it lies. A link to a local disk is
    // confirmed first. Answers the number of documents added.
    int attach(const QStringList &paths);
    // Opens the current document: a web link only as an http(s) address, a
    // file through the document store and only inside the user's document
    // root.
    void open();
    // "Odkaz na web": a web row with the clipboard's text, after a question.
    void addWebLink(const QString &clipboardText);
    // "Vymazat": the current row, with the user's right to delete documents
    // (Rights.DeleteDoc) and after a question; the file stays.
    void unlink();
    // "Najít": asks for a text and goes on from each row found.
    void find();
    // A row being inserted or edited is saved.
    void postPending();

private:
    QString storeRoot() const;
    bool link(const QString &path);
    void add(const QString &name, const QString &path);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    core::services::DesktopOpener &m_opener;
    QString m_searched;
};

} // namespace maintenance::entry
