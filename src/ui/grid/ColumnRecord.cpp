/*
 * Turns one grid column's settings into a line of comma-separated pairs and back. Reading goes
 * through pairs, which splits the line into a map under upper-cased names, so the mixed-case names
 * that format writes are found again. parse then takes the required pairs in turn and gives up
 * with an empty result at the first bad one; font and visibility come last and may be missing. The
 * two directions are not mirror images: a colour is read but not written, and the font name is
 * written as a constant and its value is not kept.
 */
#include "ui/grid/ColumnRecord.h"

#include "ui/grid/QuotedText.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace ui::grid {

namespace {

// Pairs by name (case-insensitive), the value untrimmed. A piece without "="
// (the rest of an unquoted caption) belongs to no pair.
QMap<QString, QString> pairs(const QString &value)
{
    QMap<QString, QString> result;
    qsizetype i = 0;
    const qsizetype n = value.size();
    while (i < n) {
        const qsizetype equals = value.indexOf(u'=', i);
        const qsizetype comma = value.indexOf(u',', i);
        if (equals < 0)
            break;
        // A comma ahead of the next "=" means this piece has no name. In "Column=Price, net,
        // Width=50" the caption ends at "Price", " net" is passed over here, and Width is still
        // read.
        if (comma >= 0 && comma < equals) {
            i = comma + 1;
            continue;
        }
        const QString name = value.mid(i, equals - i).trimmed().toUpper();
        // The blanks are skipped only to see whether a quote follows; an unquoted value is cut
        // from just after the "=" and keeps them.
        qsizetype j = equals + 1;
        while (j < n && value[j] == u' ')
            ++j;
        QString text;
        if (j < n && value[j] == u'"') {
            ++j;
            while (j < n) {
                if (value[j] == u'"') {
                    // A doubled quote inside quotes stands for one: "5"" pipe" reads as 5" pipe.
                    if (j + 1 < n && value[j + 1] == u'"') {
                        text += u'"';
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                text += value[j++];
            }
            // Whatever stands between the closing quote and the next comma is dropped. A quote
            // left open takes the rest of the line.
            const qsizetype next = value.indexOf(u',', j);
            i = next < 0 ? n : next + 1;
        } else {
            const qsizetype next = value.indexOf(u',', equals + 1);
            text = value.mid(equals + 1, (next < 0 ? n : next) - equals - 1);
            i = next < 0 ? n : next + 1;
        }
        // Of two pairs with the same name the first counts.
        if (!result.contains(name))
            result.insert(name, text);
    }
    return result;
}

std::optional<qint64> number(const QMap<QString, QString> &map, const QString &name)
{
    // A missing pair, a blank value and text that is not wholly a number ("12px") give the same
    // empty result, so callers that must tell them apart ask the map first.
    const auto it = map.find(name);
    if (it == map.end() || it->trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 v = it->trimmed().toLongLong(&ok);
    return ok ? std::optional(v) : std::nullopt;
}

int notNegative(qint64 v)
{
    // A negative number counts as 0 and does not fail the record.
    return v < 0 ? 0 : int(v);
}

QString flag(bool on)
{
    return on ? u"1"_s : u"0"_s;
}

} // namespace

QString ColumnRecord::key(int number)
{
    // Pads to three digits but does not cut: 7 gives Column007, 1000 gives Column1000.
    return u"Column"_s + QString::number(number).rightJustified(3, u'0');
}

QString ColumnRecord::format() const
{
    // The leading blank does no harm, since pairs trims names. The title goes through
    // quotedIfNeeded because a bare comma in it would end the value on reading.
    QString text = u" Field="_s + fieldName.trimmed() + u", ID="_s + QString::number(id)
        + u", Column="_s + quotedIfNeeded(title.trimmed()) + u", Width="_s + QString::number(width)
        + u", Visible="_s + flag(visible) + u", AlignMent="_s + QString::number(alignment)
        + u", ReadOnly="_s + flag(readOnly) + u", Title_AlignMent="_s
        + QString::number(titleAlignment) + u", Font_Charset="_s + QString::number(fontCharset)
        + u", Font_Color="_s + QString::number(fontColor) + u", Font_Size="_s
        + QString::number(fontSize) + u", Font_Name=Microsoft Sans Serif, Font_Height="_s
        + QString::number(fontHeight) + u", Font_Style_Bold="_s + flag(bold)
        + u", Font_Style_Italic="_s + flag(italic) + u", Font_Style_Underline="_s + flag(underline)
        + u", Font_Style_StrikeOut="_s + flag(strikeOut);
    if (inserted)
        text += u", Inserted=1"_s;
    return text;
}

std::optional<ColumnRecord> ColumnRecord::parse(const QString &value)
{
    const QMap<QString, QString> map = pairs(value);
    ColumnRecord record;
    record.inserted = map.value(u"INSERTED"_s).trimmed() == u"1"_s;
    record.fieldName = map.value(u"FIELD"_s).trimmed();
    if (record.fieldName.isEmpty())
        return std::nullopt;
    const auto id = number(map, u"ID"_s);
    const auto alignment = number(map, u"ALIGNMENT"_s);
    const auto titleAlignment = number(map, u"TITLE_ALIGNMENT"_s);
    const QString readOnly = map.value(u"READONLY"_s).trimmed();
    if (!id || !alignment || !titleAlignment || readOnly.isEmpty())
        return std::nullopt;
    record.id = notNegative(*id);
    record.alignment = notNegative(*alignment);
    record.titleAlignment = notNegative(*titleAlignment);
    // Only these two spellings, in this case, mean read-only; any other text that is not empty
    // means editable.
    record.readOnly = readOnly == u"1"_s || readOnly == u"Yes"_s;
    // A colour that is no number leaves the field empty but does not reject the record.
    if (map.contains(u"COLOR"_s))
        record.color = number(map, u"COLOR"_s);
    record.title = map.value(u"COLUMN"_s).trimmed();
    if (record.title.isEmpty())
        return std::nullopt;
    // Only the leading run of signs and digits counts.
    const QString widthText = map.value(u"WIDTH"_s).trimmed();
    // "64px" gives 64 and "-5" ends as 0 below; "px" has no run and "1-2" is no number, so both
    // reject the record.
    qsizetype run = 0;
    while (run < widthText.size()
           && (widthText[run].isDigit() || widthText[run] == u'+' || widthText[run] == u'-'))
        ++run;
    bool ok = false;
    const int width = widthText.left(run).toInt(&ok);
    if (run == 0 || !ok)
        return std::nullopt;
    record.width = width < 0 ? 0 : width;

    // The font chain: each pair counts only after the one before it.
    const QStringList chain{u"FONT_CHARSET"_s,
                            u"FONT_COLOR"_s,
                            u"FONT_SIZE"_s,
                            u"FONT_NAME"_s,
                            u"FONT_STYLE_BOLD"_s,
                            u"FONT_STYLE_ITALIC"_s,
                            u"FONT_STYLE_UNDERLINE"_s,
                            u"FONT_STYLE_STRIKEOUT"_s};
    // A missing link ends the chain and leaves the record with its default font, while a numeric
    // link that is present but unreadable rejects the whole record.
    int found = 0;
    for (const QString &name : chain) {
        if (!map.contains(name))
            break;
        if (name != u"FONT_NAME"_s && !number(map, name))
            return std::nullopt;
        ++found;
    }
    if (found == chain.size()) {
        record.hasFont = true;
        // The loop has already parsed each of these numbers, so the optionals hold a value.
        record.fontCharset = int(*number(map, chain[0]));
        record.fontColor = *number(map, chain[1]);
        record.fontSize = int(*number(map, chain[2]));
        // The height is outside the chain: without it the font still counts and the height stays
        // -11.
        if (const auto height = number(map, u"FONT_HEIGHT"_s))
            record.fontHeight = int(*height);
        record.bold = *number(map, chain[4]) != 0;
        record.italic = *number(map, chain[5]) != 0;
        record.underline = *number(map, chain[6]) != 0;
        record.strikeOut = *number(map, chain[7]) != 0;
    }

    if (map.contains(u"VISIBLE"_s)) {
        // Hidden when the value begins with 0 or is exactly "No"; any other value shows the
        // column, as does a missing pair.
        const QString visible = map.value(u"VISIBLE"_s);
        record.visible = !(visible.startsWith(u'0') || visible.trimmed() == u"No"_s);
    }
    return record;
}

} // namespace ui::grid
