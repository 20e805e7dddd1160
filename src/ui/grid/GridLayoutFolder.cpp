/*
 * Builds the folder paths and file names of users' grid layouts and checks whether a login can
 * serve as a folder name.
 */
#include "ui/grid/GridLayoutFolder.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace ui::grid {

GridLayoutFolder::GridLayoutFolder(QString baseFolder, int language, QString login)
    : m_baseFolder(std::move(baseFolder))
    , m_language(language)
    , m_login(std::move(login))
{
}

QString GridLayoutFolder::root() const
{
    // filePath() puts in the separator when the base folder lacks one. Language 2 gives "Gridy/2".
    const QString gridy = QDir(m_baseFolder).filePath(u"Gridy"_s);
    return m_language == 1 ? gridy : gridy + u'/' + QString::number(m_language);
}

QString GridLayoutFolder::userFolder(const QString &login) const
{
    return root() + u'/' + login + u'/';
}

bool GridLayoutFolder::isPlainFolderName(const QString &login)
{
    // Surrounding blanks are refused rather than trimmed, so the name checked is exactly the name
    // used.
    const QString name = login.trimmed();
    if (name.isEmpty() || name != login || name == u"."_s || name == u".."_s)
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32)
            return false;
    }
    return true;
}

QString GridLayoutFolder::fileName(const QString &formClass, const QString &gridName,
                                   const QString &variant)
{
    // A form class in a namespace names its file without it.
    QString name = formClass.section(u"::"_s, -1) + u'.' + gridName;
    // A blank variant counts as none: "ui::A", "grid" and "" give "A.grid.grd", while the variant
    // "x" gives "A.grid.x.grd".
    if (!variant.trimmed().isEmpty())
        name += u'.' + variant;
    return name + u".grd"_s;
}

} // namespace ui::grid
