#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace core::services {
class DesktopOpener;
}
namespace core::modules {
class TDMzak;
}

namespace jobs {

// The documents of the current job (TDMzak.fftDokumentyZak): files copied into
// the job's folder in the document store or linked where they lie, and a
// sub-assembly made from a document's drawing number. Links, opening,
// unlinking and finding work as on every documents tab
// (ui::kit::RecordDocuments).
class JobDocuments
{
    Q_DECLARE_TR_FUNCTIONS(jobs::JobDocuments)

public:
    JobDocuments(core::modules::TDMzak &dm, core::services::DesktopOpener &opener,
                 core::Prompt &prompt);

    // "<store>/ZAK/ZAK_<job>/"; empty without a store.
    static QString folderOf(const QString &store, int job);
    // Whether the file lies outside both document stores (the user's and
    // the installation's): other workstations may not reach it.
    static bool isLocal(const QString &file, const QStringList &stores);

    // The chosen files of the job: copied into its folder after Yes (a taken
    // name asked about), else linked where they lie, a file outside the
    // stores only after a second question. A file whose copy failed adds no row.
    void addFiles(const QStringList &files, const QString &userStore, const QString &systemStore);
    // "Založit podsestavu": a sub-assembly of the job for the document's
    // drawing number, refused when the job already has one.
    bool addSubAssembly();

private:
    core::modules::TDMzak &m_dm;
    core::services::DesktopOpener &m_opener;
    core::Prompt &m_prompt;
};

} // namespace jobs
