/*
 * Reads and changes text formats through a cursor by two paths: font styles work on characters,
 * alignment and bullets on paragraphs, and isFontStyle() picks the path in both state() and
 * apply(). hasStyle() and setStyle() hold the mapping between a kind and the character properties.
 * apply() takes its cursor by value, yet edits the same document as the caller's cursor.
 */
#include "ui/widgets/RichTextFormat.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace ui::widgets {

bool RichTextFormat::isFontStyle(Kind kind)
{
    return kind == Kind::Bold || kind == Kind::Italic || kind == Kind::Underline
        || kind == Kind::StrikeOut;
}

bool RichTextFormat::hasStyle(const QTextCharFormat &format, Kind kind)
{
    switch (kind) {
    // Weights above bold count as bold too.
    case Kind::Bold: return format.fontWeight() >= QFont::Bold;
    case Kind::Italic: return format.fontItalic();
    case Kind::Underline: return format.fontUnderline();
    case Kind::StrikeOut: return format.fontStrikeOut();
    default: return false;
    }
}

// Switching off writes an explicit value instead of removing the property, because a merge carries
// over only the properties that are set.
void RichTextFormat::setStyle(QTextCharFormat &format, Kind kind, bool on)
{
    switch (kind) {
    case Kind::Bold: format.setFontWeight(on ? QFont::Bold : QFont::Normal); break;
    case Kind::Italic: format.setFontItalic(on); break;
    case Kind::Underline: format.setFontUnderline(on); break;
    case Kind::StrikeOut: format.setFontStrikeOut(on); break;
    default: break;
    }
}

RichTextFormat::State RichTextFormat::state(const QTextCursor &cursor, Kind kind)
{
    if (isFontStyle(kind)) {
        if (!cursor.hasSelection())
            return {hasStyle(cursor.charFormat(), kind), false};
        QTextCursor walker(cursor.document());
        bool any = false;
        bool all = true;
        for (int at = cursor.selectionStart(); at < cursor.selectionEnd(); ++at) {
            // A cursor reports the format of the character before it, hence the + 1: a selection
            // from 3 to 5 reads characters 3 and 4 from positions 4 and 5. If only character 3 is
            // bold, the answer is not on, but mixed.
            walker.setPosition(at + 1);
            const bool has = hasStyle(walker.charFormat(), kind);
            any = any || has;
            all = all && has;
        }
        return {all, any && !all};
    }
    const QTextBlockFormat block = cursor.blockFormat();
    switch (kind) {
    case Kind::AlignLeft: return {bool(block.alignment() & Qt::AlignLeft), false};
    case Kind::AlignCenter: return {bool(block.alignment() & Qt::AlignHCenter), false};
    case Kind::AlignRight: return {bool(block.alignment() & Qt::AlignRight), false};
    case Kind::Bullet:
        return {cursor.currentList()
                    && cursor.currentList()->format().style() == QTextListFormat::ListDisc,
                false};
    default: return {};
    }
}

// Returns `typing` with the style set when there is no selection, and unchanged in the other
// cases; the caller has to put the result to use for the text typed next.
QTextCharFormat RichTextFormat::apply(QTextCursor cursor, Kind kind, bool on,
                                      QTextCharFormat typing)
{
    if (isFontStyle(kind)) {
        if (!cursor.hasSelection()) {
            setStyle(typing, kind, on);
            return typing;
        }
        // Only this style is merged: each character keeps its other styles.
        QTextCharFormat change;
        setStyle(change, kind, on);
        cursor.mergeCharFormat(change);
        return typing;
    }
    if (kind == Kind::Bullet) {
        // A paragraph already in a list of another style is left in it.
        if (on && !cursor.currentList()) {
            cursor.createList(QTextListFormat::ListDisc);
        } else if (!on && cursor.currentList()) {
            QTextList *list = cursor.currentList();
            list->remove(cursor.block());
            // Read after the removal on purpose: an earlier copy would still refer to the list and
            // put the paragraph back. Qt adds the list's indent to a removed paragraph, so it is
            // set to 0.
            QTextBlockFormat plain = cursor.blockFormat();
            plain.setIndent(0);
            cursor.setBlockFormat(plain);
        }
        return typing;
    }
    // Alignments exclude one another, so choosing one replaces the last and `on` plays no part.
    QTextBlockFormat block;
    block.setAlignment(kind == Kind::AlignLeft         ? Qt::AlignLeft
                           : kind == Kind::AlignCenter ? Qt::AlignHCenter
                                                       : Qt::AlignRight);
    cursor.mergeBlockFormat(block);
    return typing;
}

QString RichTextFormat::withFontSize(const QString &text, int points)
{
    // Qt writes a whole HTML skeleton even for an empty document, which would make an empty field
    // look filled.
    if (text.isEmpty())
        return text;
    QTextDocument document;
    if (Qt::mightBeRichText(text))
        document.setHtml(text);
    else
        document.setPlainText(text);
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    // Holds the size alone, so the merge keeps families, styles and colours.
    QTextCharFormat size;
    size.setFontPointSize(points);
    all.mergeCharFormat(size);
    return document.toHtml();
}

} // namespace ui::widgets
