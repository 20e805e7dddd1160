#pragma once

#include <QString>
#include <QVariant>

namespace admin::directory {

// The installation's private settings: an INI file readable by its owner
// only, beside the workstation's settings. Secrets live here, never in the
// database.
class InstallationSettings
{
public:
    explicit InstallationSettings(QString fileName);

    // The file beside the given settings store's file.
    static QString besideStore(const QString &storeFileName);

    QVariant value(const QString &key) const;
    // Writes the value and keeps the file owner-only.
    void setValue(const QString &key, const QVariant &value);

    const QString &fileName() const { return m_fileName; }

private:
    QString m_fileName;
};

} // namespace admin::directory
