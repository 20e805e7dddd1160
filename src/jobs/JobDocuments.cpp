/*
 * Attaches files to the current job and creates sub-assembly rows from documents already attached.
 * Files are either copied into the job's folder under a document store or linked where they lie,
 * and each gets a row in fftDokumentyZak. The sub-assembly takes its drawing number from the
 * current document and its other values from that document and the job header.
 */
#include "jobs/JobDocuments.h"

#include "ui/kit/RecordDocuments.h"
#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/modules/TDMzak.h"
#include "core/services/DocumentStore.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

constexpr qsizetype fileNameLength = 25;

} // namespace

JobDocuments::JobDocuments(core::modules::TDMzak &dm, core::services::DesktopOpener &opener,
                           core::Prompt &prompt)
    : m_dm(dm)
    , m_opener(opener)
    , m_prompt(prompt)
{
}

// On Windows, D:\Docs and job 1234 give D:/Docs/ZAK/ZAK_1234/. The final slash is added after
// cleanPath, which would strip it. A blank store gives an empty string, which addFiles takes as no
// copying.
QString JobDocuments::folderOf(const QString &store, int job)
{
    if (store.trimmed().isEmpty())
        return {};
    return QDir::cleanPath(QDir::fromNativeSeparators(store) + u"/ZAK/ZAK_"_s
                           + QString::number(job))
        + u'/';
}

bool JobDocuments::isLocal(const QString &file, const QStringList &stores)
{
    const QString path = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    for (const QString &store : stores) {
        if (store.trimmed().isEmpty())
            continue;
        const QString root = QDir::cleanPath(QDir::fromNativeSeparators(store));
        // The slash keeps a sibling out: D:/Docs2/a.pdf does not lie under D:/Docs.
        if (path == root || path.startsWith(root + u'/'))
            return false;
    }
    return true;
}

void JobDocuments::addFiles(const QStringList &files, const QString &userStore,
                            const QString &systemStore)
{
    core::data::TableDataset &documents = m_dm.fftDokumentyZak;
    if (files.isEmpty() || m_dm.fftZakH.isEmpty())
        return;
    const int job = m_dm.fftZakH[u"CisZak"_s].asInt();
    // The user's store goes before the system one. From here on an empty folder means linking,
    // whether no store is set or the user declined the copy.
    QString folder = folderOf(userStore.trimmed().isEmpty() ? systemStore : userStore, job);
    if (!folder.isEmpty()
        && !m_prompt.confirm(tr("Chcete zkpopírovat soubor(y) do síťového úložiště?") + u"\n\r"_s
                             + tr("Cesta : ") + u'"' + QDir::toNativeSeparators(folder) + u'"'))
        folder.clear();
    // Asked once for the whole batch, judged by the first file.
    if (folder.isEmpty() && isLocal(files.first(), {userStore, systemStore})
        && !ui::kit::RecordDocuments::confirmLocalLink(m_prompt))
        return;
    if (!folder.isEmpty() && !QDir().mkpath(folder)) {
        m_prompt.warning(tr("Nelze vytvořit adresář ") + QDir::toNativeSeparators(folder) + u'"');
        return;
    }
    core::services::DocumentStore store(folder, m_opener, m_prompt);
    for (const QString &file : files) {
        QString name = QFileInfo(file).fileName();
        QString path = QFileInfo(file).absoluteFilePath();
        if (!folder.isEmpty()) {
            name = store.store(file);
            // An empty name means the file was not stored: it gets no row, and the loop goes on
            // with the next.
            if (name.isEmpty())
                continue;
            path = QDir(folder).filePath(name);
        }
        documents.append();
        documents[u"CisZak"_s] = job;
        // Only the shown name is cut: one of 30 characters loses its last five, extension
        // included, while FilePath keeps the whole path.
        documents[u"FileName"_s] = name.left(fileNameLength);
        documents[u"FilePath"_s] = QDir::toNativeSeparators(path);
        documents.post();
    }
}

bool JobDocuments::addSubAssembly()
{
    core::data::TableDataset &documents = m_dm.fftDokumentyZak;
    if (!documents.isActive() || documents.isEmpty())
        return false;
    const QString drawing = documents[u"CisVykres"_s].asString();
    if (drawing.isEmpty())
        return false;
    core::data::TableDataset &job = m_dm.fftZakH;
    core::data::TableDataset &rows = m_dm.fftZakR;
    if (!rows.isActive())
        rows.open();
    const QVariant number = job[u"CisZak"_s].value();
    // Asks the database itself, so the answer does not depend on which rows the dataset has
    // loaded.
    const bool exists = m_dm.context()
                            .connection
                            .exec(u"SELECT 1 FROM ZakR WHERE CisZak = ? AND CisVykres = ?"_s,
                                  {number, drawing})
                            .next();
    if (exists) {
        m_prompt.warning(tr("Podsestava s tímto číslem výkazu již existuje. Nezaloženo!"));
        return false;
    }
    rows.append();
    rows[u"CisVykres"_s] = drawing;
    rows[u"NazevR"_s] = documents[u"FilePopis"_s].value();
    rows[u"AktTermin"_s] = job[u"AktTermin"_s].value();
    // The job's summed hours become the plan of this one row.
    rows[u"PlanHodin"_s] = job[u"PlanHodinSum"_s].value();
    rows[u"PocetKs"_s] = job[u"PocetKs"_s].value();
    rows[u"Zadavatel"_s] = job[u"Zadavatel"_s].value();
    rows.post();
    m_prompt.message(tr("OK"));
    return true;
}

} // namespace jobs
