#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace ui::grid {

// The "key=value" lines of a layout file, in the order keys were first set;
// keys compare without regard to case. Files are read in the encoding of
// their byte-order mark, else code page 1250 (older files), and written as
// UTF-8 with a byte-order mark so captions of every language survive.
class LayoutLines
{
public:
    std::optional<QString> value(const QString &key) const;
    void setValue(const QString &key, const QString &value);
    void remove(const QString &key);
    bool contains(const QString &key) const { return indexOf(key) >= 0; }
    void clear() { m_lines.clear(); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    const QStringList &lines() const { return m_lines; }

    // A missing file gives no lines.
    static LayoutLines read(const QString &path);
    // False when the file cannot be written.
    bool write(const QString &path) const;

    static QString decode(const QByteArray &bytes);
    static QByteArray encode(const QStringList &lines);

private:
    int indexOf(const QString &key) const;

    QStringList m_lines;
};

} // namespace ui::grid
