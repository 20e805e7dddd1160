#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace handheld::shell {

// One section of a Windows-style INI file ("[Main]", then key=value lines).
// Writing replaces the keys given and keeps the others as they were, as the
// platform's profile functions do; other sections are kept unchanged.
class IniSection
{
public:
    IniSection(QString file, QString section);

    // A missing or unreadable file reads as empty.
    void read();
    // Writes the whole file; false when it cannot be written.
    bool write() const;

    std::optional<QString> value(const QString &key) const;
    QString text(const QString &key, const QString &fallback) const;
    int number(const QString &key, int fallback) const;
    bool yesNo(const QString &key, bool fallback) const;

    void setText(const QString &key, const QString &value);
    void setNumber(const QString &key, int value) { setText(key, QString::number(value)); }
    void setYesNo(const QString &key, bool value) { setText(key, value ? QStringLiteral("1") : QStringLiteral("0")); }

private:
    QString m_file;
    QString m_section;
    QList<std::pair<QString, QString>> m_entries;
    QStringList m_before; // lines of the file before the section
    QStringList m_after;  // lines of other sections after it
};

} // namespace handheld::shell
