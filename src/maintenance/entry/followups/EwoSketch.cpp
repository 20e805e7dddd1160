#include "maintenance/entry/followups/EwoSketch.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "maintenance/entry/followups/ScannerSource.h"
#include "ui/kit/RecordDocuments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace maintenance::entry::followups {

EwoSketch::EwoSketch(core::data::DataModules &modules, core::Prompt &prompt, ScannerSource &scanner)
    : EwoSketch(modules, prompt, scanner, modules.get<core::modules::TDM2>().nxEWO,
                modules.get<core::modules::TDM2>().tblDokumentyHla)
{
}

EwoSketch::EwoSketch(core::data::DataModules &modules, core::Prompt &prompt, ScannerSource &scanner,
                     core::data::TableDataset &analysis, core::data::TableDataset &documents)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_scanner(scanner)
    , m_analysis(analysis)
    , m_documents(documents)
{
}

int EwoSketch::report() const
{
    return m_analysis[u"PorHlas"_s].asInt();
}

QString EwoSketch::folder() const
{
    const QString store = ui::kit::RecordDocuments::storeOf(
        m_modules.context().connection, m_modules.get<core::modules::TDM>().loggedUserCode());
    return ui::kit::RecordDocuments::folderOf(store, u"HLAS"_s, QString::number(report()));
}

bool EwoSketch::hasSketch()
{
    if (!m_documents.isActive())
        m_documents.open();
    return !m_documents.isEmpty();
}

QString EwoSketch::shown()
{
    if (!hasSketch())
        return {};
    return m_documents[u"FilePath"_s].asString();
}

void EwoSketch::hidden()
{
    m_documents.close();
}

bool EwoSketch::makeFolder(const QString &path)
{
    if (QDir().mkpath(path))
        return true;
    m_prompt.message(tr("Nelze vytvořit adresář ") + u'"' + path + u'"', core::Prompt::Icon::None);
    return false;
}

void EwoSketch::addRow(const QString &name, const QString &path, const QString &description)
{
    m_documents.append();
    m_documents[u"FileName"_s] = name;
    m_documents[u"FilePath"_s] = QDir::toNativeSeparators(path);
    if (!description.isEmpty())
        m_documents[u"FilePopis"_s] = description;
    m_documents.post();
}

bool EwoSketch::add(const QString &file)
{
    const QString suffix = QFileInfo(file).suffix();
    return place(file, QString::number(report()) + (suffix.isEmpty() ? QString() : u'.' + suffix),
                 {});
}

bool EwoSketch::addNamed(const QString &file, const QString &description)
{
    return place(file, QFileInfo(file).fileName(), description);
}

bool EwoSketch::place(const QString &file, const QString &name, const QString &description)
{
    const QString target = folder();
    if (target.isEmpty()) {
        m_prompt.warning(tr("Není zadané síťové úložiště!"));
        return false;
    }
    if (hasSketch() || !makeFolder(target))
        return false;
    const QString path = QDir(target).filePath(name);
    // The sketch is known by its name: a file of that name is replaced only
    // when the user says so.
    if (QFileInfo::exists(path)
        && (!m_prompt.confirm(
                tr("Soubor %1 již ve složce hlášení je. Chcete jej nahradit?").arg(name))
            || !QFile::remove(path))) {
        m_prompt.warning(tr("Soubor %1 již ve složce hlášení je; náčrtek nebyl přidán.").arg(name));
        return false;
    }
    if (!QFile::copy(file, path)) {
        m_prompt.warning(tr("Náčrtek se nepodařilo zkopírovat do %1.").arg(path));
        return false;
    }
    addRow(name, path, description);
    return true;
}

void EwoSketch::remove()
{
    if (!hasSketch())
        return;
    const QFileInfo file(m_documents[u"FilePath"_s].asString());
    // A row may point anywhere: only the report's own folder loses a file.
    const QString own = QDir(folder()).canonicalPath();
    if (!own.isEmpty() && file.exists() && file.canonicalPath() == own)
        QFile::remove(file.filePath());
    m_documents.remove();
}

bool EwoSketch::scan()
{
    const QString target = folder();
    if (target.isEmpty()) {
        m_prompt.warning(tr("Není zadané síťové úložiště!"));
        return false;
    }
    auto settingsRow = m_modules.context().connection.select(
        u"SELECT TWAINresolution, TWAINfile, TWAINtype FROM UisParam WHERE KodUIS = ?"_s,
        {m_modules.get<core::modules::TDM>().loggedUserCode()});
    ScannerSource::Settings settings;
    if (settingsRow->next()) {
        settings.resolution = settingsRow->value(0).toInt();
        settings.fileType = settingsRow->value(1).toString();
        settings.pixelType = settingsRow->value(2).toString();
    }
    const QString name = QString::number(report()) + u'.' + settings.fileType;
    QTemporaryDir scratch;
    const QString scanned = scratch.filePath(name);
    const ScannerSource::Result result = m_scanner.scan(settings, scanned);
    switch (result.outcome) {
    case ScannerSource::Outcome::Cancelled: return false;
    case ScannerSource::Outcome::NotInstalled:
        m_prompt.message(tr("Twain not installed"), core::Prompt::Icon::None);
        return false;
    case ScannerSource::Outcome::Failed:
        m_prompt.warning(tr("Chyba skenování! ErrorCode[") + QString::number(result.code) + u'/'
                         + QString::number(result.detail) + u']');
        return false;
    case ScannerSource::Outcome::Scanned: break;
    }
    if (!makeFolder(target))
        return false;
    const QString path = QDir(target).filePath(name);
    // A file of the name stays; the scan is not moved over it.
    if (!QFileInfo::exists(path) && !QFile::rename(scanned, path) && QFile::copy(scanned, path))
        QFile::remove(scanned);
    const QFileInfo placed(path);
    if (!placed.exists()) {
        m_prompt.warning(tr("Nepodařilo se naskenovat a uložit náčrtek!"));
        return false;
    }
    if (placed.size() > 0 && !hasSketch())
        addRow(name, path, tr("EWO náčrtek"));
    return true;
}

} // namespace maintenance::entry::followups
