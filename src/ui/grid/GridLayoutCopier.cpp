/*
 * Copies the layout files of one user's folder into the folders of other users below the layout
 * root. sourceOf() first reduces the selection to one folder and the file names in it, then copy()
 * asks its two questions and works through the targets one by one. A failure ends the run, and
 * targets already finished keep their new files.
 */
#include "ui/grid/GridLayoutCopier.h"

#include "core/app/Prompt.h"
#include "ui/grid/GridLayoutFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace ui::grid {

namespace {

struct Source
{
    QString user;
    QString folder;
    QStringList files; // names in the folder
};

// The first selected item decides the folder. If it is a folder, all its ".grd" files are taken
// and the rest of the selection is ignored; if it is a file, other selected files count only when
// they lie in the same folder.
Source sourceOf(const QStringList &selected)
{
    Source source;
    if (selected.isEmpty())
        return source;
    const QFileInfo first(selected.first());
    if (first.isDir()) {
        source.folder = first.absoluteFilePath();
        source.files = QDir(source.folder).entryList({u"*.grd"_s}, QDir::Files, QDir::Name);
    } else {
        source.folder = first.absolutePath();
        for (const QString &path : selected) {
            const QFileInfo file(path);
            if (file.isFile() && file.absolutePath() == source.folder
                && file.suffix().compare(u"grd"_s, Qt::CaseInsensitive) == 0)
                source.files.append(file.fileName());
        }
    }
    // The folder's name serves as the login that copy() compares with the targets to leave out the
    // source user.
    source.user = QFileInfo(source.folder).fileName();
    return source;
}

} // namespace

GridLayoutCopier::GridLayoutCopier(QString layoutRoot, core::Prompt &prompt)
    : m_root(std::move(layoutRoot))
    , m_prompt(prompt)
{
}

bool GridLayoutCopier::copy(const QStringList &selected, const QStringList &targets,
                            const std::function<void(int)> &progress)
{
    if (targets.isEmpty()) {
        m_prompt.message(tr("Žádný vybraný uživatel!"));
        return false;
    }
    const Source source = sourceOf(selected);
    if (source.files.isEmpty()) {
        m_prompt.message(tr("Žádný .grd soubor v adresáři!"));
        return false;
    }
    if (!m_prompt.confirm(tr("Zkopírovat všechny .grd soubory (")
                          + QString::number(source.files.size()) + tr(") uživatele [") + source.user
                          + u"] -> ("_s + QString::number(targets.size())
                          + tr(") vybraných uživatelů?")))
        return false;
    // Answering no does not cancel the copy: it only keeps layouts whose names are not among the
    // source files, as files of the same name are replaced either way.
    const bool deleteFirst =
        m_prompt.confirm(tr("Smazat existující .grd soubory před zkopírováním?"));

    // Failures inside the loop are thrown as runtime_error so that one handler reports them and
    // stops the remaining targets.
    try {
        for (int i = 0; i < targets.size(); ++i) {
            const QString &login = targets[i];
            if (login.compare(source.user, Qt::CaseInsensitive) == 0)
                continue;
            // Reported before the target's files are copied; three targets give 33, 66 and 100.
            if (progress)
                progress((i + 1) * 100 / int(targets.size()));
            // Targets stay right below the layout root.
            if (!GridLayoutFolder::isPlainFolderName(login)) {
                m_prompt.warning(
                    tr("Uživatel [%1] nemá platný název složky, jeho rozvržení se nekopírují.")
                        .arg(login));
                // An unusable login costs only this target, and the others still get their files.
                continue;
            }
            const QString folder = QDir(m_root).filePath(login);
            // mkpath() also succeeds when the folder already exists.
            if (!QDir().mkpath(folder))
                throw std::runtime_error(
                    tr("Nelze vytvořit adresář %1.").arg(folder).toStdString());
            if (deleteFirst) {
                for (const QString &old : QDir(folder).entryList({u"*.grd"_s}, QDir::Files))
                    QFile::remove(QDir(folder).filePath(old));
            }
            for (const QString &name : source.files) {
                const QString target = QDir(folder).filePath(name);
                // QFile::copy() never overwrites, so an existing file has to be removed first.
                if (QFile::exists(target) && !QFile::remove(target))
                    throw std::runtime_error(
                        tr("Nelze přepsat soubor %1.").arg(target).toStdString());
                if (!QFile::copy(QDir(source.folder).filePath(name), target))
                    throw std::runtime_error(
                        tr("Nelze zkopírovat soubor %1.").arg(target).toStdString());
            }
        }
    } catch (const std::runtime_error &error) {
        m_prompt.error(QString::fromStdString(error.what()));
        return false;
    }
    m_prompt.message(u"OK"_s);
    return true;
}

} // namespace ui::grid
