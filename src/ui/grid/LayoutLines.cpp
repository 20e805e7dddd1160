/*
 * Holds a layout file in memory as raw text lines and finds entries by scanning them. Lookup,
 * change and removal share indexOf, while read and write pass through decode and encode, so the
 * text is Unicode in between. Changes stay in memory until write.
 */
#include "ui/grid/LayoutLines.h"

#include "core/text/CodePage1250.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace ui::grid {

// Requiring the first "=" right after the key keeps a key from matching a longer one: "Font" (4)
// does not match "Font.Size=9", whose "=" is at 9. With duplicate keys the first line wins.
int LayoutLines::indexOf(const QString &key) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString &line = m_lines[i];
        const qsizetype equals = line.indexOf(u'=');
        if (equals == key.size() && line.startsWith(key, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

std::optional<QString> LayoutLines::value(const QString &key) const
{
    const int i = indexOf(key);
    if (i < 0)
        return std::nullopt;
    return m_lines[i].mid(key.size() + 1);
}

// An existing line keeps its place and its spelling of the key; the part after "=" is replaced.
void LayoutLines::setValue(const QString &key, const QString &value)
{
    const int i = indexOf(key);
    if (i < 0)
        m_lines.append(key + u'=' + value);
    else
        m_lines[i] = m_lines[i].left(key.size() + 1) + value;
}

void LayoutLines::remove(const QString &key)
{
    const int i = indexOf(key);
    if (i >= 0)
        m_lines.removeAt(i);
}

QString LayoutLines::decode(const QByteArray &bytes)
{
    if (const auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*encoding, QStringDecoder::Flag::ConvertInitialBom);
        QString text = decoder.decode(bytes);
        if (text.startsWith(QChar::ByteOrderMark))
            text.remove(0, 1);
        return text;
    }
    return core::text::decodeCp1250(bytes);
}

QByteArray LayoutLines::encode(const QStringList &lines)
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

LayoutLines LayoutLines::read(const QString &path)
{
    LayoutLines lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    const QString text = decode(file.readAll());
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Empty lines are dropped, among them the piece after the last line break, which write
        // would otherwise turn into one more line.
        if (!line.isEmpty())
            lines.m_lines.append(line);
    }
    return lines;
}

bool LayoutLines::write(const QString &path) const
{
    const QByteArray bytes = encode(m_lines);
    // Every grid saves its layout when its screen closes, mostly unchanged:
    // the same bytes are not written, synced and renamed again.
    if (QFile current(path); current.open(QIODevice::ReadOnly) && current.size() == bytes.size()
        && current.readAll() == bytes)
        return true;
    // The old file stays until commit succeeds. commit also fails after a failed write, so its
    // result covers both.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

} // namespace ui::grid
