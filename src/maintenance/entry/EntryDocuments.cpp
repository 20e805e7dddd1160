/*
 * Brings files to the record as rows of nxDokProvUdr and passes the commands on existing rows to
 * ui::kit::RecordDocuments. attach() settles once for all its files whether they are copied into
 * folder() or linked, and both ways end in add(), which writes the row. Methods that create a row
 * open the cursor when it is closed; those that need an existing row do nothing then. The folder
 * comes from the current row of fftUdrzbyAll, so that cursor has to stand on the right record.
 */
#include "maintenance/entry/EntryDocuments.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/services/DocumentStore.h"
#include "ui/kit/RecordDocuments.h"
#include "shell/TextServices.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

EntryDocuments::EntryDocuments(core::data::DataModules &modules, core::Prompt &prompt,
                               core::services::DesktopOpener &opener)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_opener(opener)
{
}

QString EntryDocuments::folder() const
{
    auto &dm = m_modules.get<core::modules::TDM>();
    const QString root = storeRoot();
    if (root.isEmpty())
        return {};
    const core::data::Dataset &record = dm.fftUdrzbyAll;
    // With the root "/docs", a machine number cleaned to "A12", kind "PM" and number 3 this gives
    // "/docs/UDR/STROJ_A12/PM_3/". The closing slash is needed because attach() appends the bare
    // file name to it.
    return QDir(root).filePath(
               u"UDR/STROJ_"_s
               + shell::RemoveZnakyEvidCislo(record[u"EvidCisloStroje"_s].asString()) + u'/'
               + record[u"DruhUdrzby"_s].asString() + u'_' + record[u"ProfPC"_s].asString())
        + u'/';
}

int EntryDocuments::attach(const QStringList &paths)
{
    const QString target = folder();
    bool copy = false;
    // Without a folder or without files there is nothing to ask, and copy stays false.
    if (!target.isEmpty() && !paths.isEmpty()) {
        // Asked once, before the loop: the answer holds for all the files.
        copy = m_prompt.ask(tr("Chcete zkpopírovat soubor(y) do síťového úložiště?") + u"\n\r"_s
                            + tr("Cesta :") + u" \""_s + target + u'"')
            == core::Prompt::Answer::Yes;
        // mkpath also creates missing parents and succeeds when the folder exists, so a second
        // batch for the same record passes here too.
        if (copy && !QDir().mkpath(target)) {
            m_prompt.message(tr("Nelze vytvořit adresář") + u" \""_s + target + u'"',
                             core::Prompt::Icon::Warning);
            // Falls back to linking, so the files are still offered to the record.
            copy = false;
        }
    }
    int added = 0;
    for (const QString &path : paths) {
        if (!copy) {
            // A link the user declines adds no row and is not counted; the loop goes on with the
            // next file.
            added += link(path) ? 1 : 0;
            continue;
        }
        core::services::DocumentStore store(target, m_opener, m_prompt);
        store.setTakenName(core::services::DocumentStore::TakenName::KeepAndRename);
        const QString stored = store.store(path);
        // An empty name means nothing was stored, so no row may point at it.
        if (stored.isEmpty())
            continue;
        // The row gets the name the store answered, which can differ from the source's when that
        // was taken.
        add(stored, target + stored);
        ++added;
    }
    return added;
}

// Answers whether a row was added; only a path starting with "c:", in either case, brings up the
// question.
bool EntryDocuments::link(const QString &path)
{
    // Others on the network cannot open a file on this computer's disk.
    if (path.startsWith(u"c:"_s, Qt::CaseInsensitive)
        && !ui::kit::RecordDocuments::confirmLocalLink(m_prompt))
        return false;
    add(QFileInfo(path).fileName(), QFileInfo(path).absoluteFilePath());
    return true;
}

// Shared end of both ways in; the row is posted at once, so no edit is left open between two
// files.
void EntryDocuments::add(const QString &name, const QString &path)
{
    core::data::TableDataset &documents = m_modules.get<core::modules::TDM>().nxDokProvUdr;
    if (!documents.isActive())
        documents.open();
    documents.append();
    // Cut to the field's size, so a long file name still fits; the path is written whole.
    documents[u"FileName"_s] = name.left(documents[u"FileName"_s].size());
    documents[u"FilePath"_s] = path;
    documents.post();
}

QString EntryDocuments::storeRoot() const
{
    return ui::kit::RecordDocuments::storeOf(m_modules.context().connection,
                                             m_modules.get<core::modules::TDM>().loggedUserCode());
}

void EntryDocuments::open()
{
    core::data::TableDataset &documents = m_modules.get<core::modules::TDM>().nxDokProvUdr;
    if (!documents.isActive())
        return;
    // The root is read anew at each opening, so a changed setting counts at once.
    ui::kit::RecordDocuments(documents, m_opener, m_prompt).open(storeRoot());
}

void EntryDocuments::addWebLink(const QString &clipboardText)
{
    core::data::TableDataset &documents = m_modules.get<core::modules::TDM>().nxDokProvUdr;
    if (!documents.isActive())
        documents.open();
    ui::kit::RecordDocuments(documents, m_opener, m_prompt).addLink(clipboardText);
}

void EntryDocuments::unlink()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &documents = dm.nxDokProvUdr;
    if (!documents.isActive())
        return;
    // The right is loaded at each call, not kept from an earlier one.
    const bool mayDelete =
        core::login::RoleRights::load(m_modules.context().connection, dm.loggedUserRole())
            .right(u"DeleteDoc"_s);
    // The signature a worker gave on the handheld stays with the record.
    if (mayDelete && !documents.isEmpty()
        && documents[u"FileName"_s].asString().contains(u"PodpisPocketa"_s)) {
        // Stops before the helper is called. A user without the right does not come here but goes
        // on to unlink(), which is told so by mayDelete.
        m_prompt.warning(tr("Nelze!"));
        return;
    }
    ui::kit::RecordDocuments(documents, m_opener, m_prompt).unlink(mayDelete);
}

void EntryDocuments::find()
{
    core::data::TableDataset &documents = m_modules.get<core::modules::TDM>().nxDokProvUdr;
    // m_searched is a member so that the text outlives the call and is there for the next search.
    if (documents.isActive())
        ui::kit::RecordDocuments(documents, m_opener, m_prompt).findAsking(m_searched);
}

void EntryDocuments::postPending()
{
    core::data::TableDataset &documents = m_modules.get<core::modules::TDM>().nxDokProvUdr;
    if (documents.isActive() && documents.isEditing())
        documents.post();
}

} // namespace maintenance::entry
