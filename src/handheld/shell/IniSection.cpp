/*
 * Loads one section of an INI file into an ordered key list and writes the whole file back around
 * it. read() splits the file into the lines before the section, its entries and the lines after
 * it, and write() joins the three again, so read() has to run before a write() that should keep
 * the file's other content. The getters and setters work on the entries in memory only.
 */
#include "handheld/shell/IniSection.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace handheld::shell {

IniSection::IniSection(QString file, QString section)
    : m_file(std::move(file))
    , m_section(std::move(section))
{
}

void IniSection::read()
{
    m_entries.clear();
    m_before.clear();
    m_after.clear();
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    enum { Before, Inside, After } where = Before;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QString trimmed = line.trimmed();
        // Inner spaces and case do not matter, so "[ main ]" opens "Main"; a second section of the
        // same name counts as other content and lands in m_after.
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            const bool ours = trimmed.mid(1, trimmed.size() - 2).trimmed().compare(
                                  m_section, Qt::CaseInsensitive)
                == 0;
            if (ours && where == Before) {
                where = Inside;
                continue;
            }
            if (where == Inside)
                where = After;
        }
        // Only the first "=" splits, so "URL=a=b" gives the key "URL" and the value "a=b"; the
        // value keeps its spaces.
        if (where == Before)
            m_before << line;
        else if (where == After)
            m_after << line;
        else if (const qsizetype eq = line.indexOf(u'='); eq > 0)
            m_entries.append({line.left(eq).trimmed(), line.mid(eq + 1)});
    }
}

bool IniSection::write() const
{
    QSaveFile file(m_file);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    for (const QString &line : m_before)
        out << line << "\n";
    out << "[" << m_section << "]\n";
    for (const auto &[key, value] : m_entries)
        out << key << "=" << value << "\n";
    for (const QString &line : m_after)
        out << line << "\n";
    // QTextStream buffers, so its text must reach the QSaveFile before commit(), which replaces
    // the old file only when the writes succeeded.
    out.flush();
    return file.commit();
}

std::optional<QString> IniSection::value(const QString &key) const
{
    for (const auto &[name, value] : m_entries) {
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

QString IniSection::text(const QString &key, const QString &fallback) const
{
    return value(key).value_or(fallback);
}

int IniSection::number(const QString &key, int fallback) const
{
    bool ok = false;
    const int number = value(key).value_or(QString()).trimmed().toInt(&ok);
    return ok ? number : fallback;
}

bool IniSection::yesNo(const QString &key, bool fallback) const
{
    bool ok = false;
    // A nonzero number is yes; a missing key or a text such as "yes" does not parse and gives the
    // fallback.
    const int number = value(key).value_or(QString()).trimmed().toInt(&ok);
    return ok ? number != 0 : fallback;
}

void IniSection::setText(const QString &key, const QString &value)
{
    // A known key keeps its place and spelling; a new one goes to the end.
    for (auto &[name, stored] : m_entries) {
        if (name.compare(key, Qt::CaseInsensitive) == 0) {
            stored = value;
            return;
        }
    }
    m_entries.append({key, value});
}

} // namespace handheld::shell
