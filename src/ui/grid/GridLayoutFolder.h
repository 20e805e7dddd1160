#pragma once

#include <QString>

namespace ui::grid {

// Where users' grid layouts live: "<base folder>Gridy/<login>/" in language 1,
// "<base folder>Gridy/<language>/<login>/" in any other.
class GridLayoutFolder
{
public:
    GridLayoutFolder(QString baseFolder, int language, QString login);

    // "<base folder>Gridy" (language 1) or "<base folder>Gridy/<language>":
    // the users' folders lie directly below it.
    QString root() const;
    QString userFolder() const { return userFolder(m_login); }
    QString userFolder(const QString &login) const;

    // A login that may name a folder right below the root: no separators, no
    // "." or "..", nothing that leaves the root.
    static bool isPlainFolderName(const QString &login);

    // "<Form>.<Grid>[.<Variant>].grd", the form's class name without namespaces.
    static QString fileName(const QString &formClass, const QString &gridName,
                            const QString &variant);

    const QString &login() const { return m_login; }
    int language() const { return m_language; }

private:
    QString m_baseFolder;
    int m_language;
    QString m_login;
};

} // namespace ui::grid
