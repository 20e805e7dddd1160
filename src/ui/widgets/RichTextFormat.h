#pragma once

#include <QTextCursor>

namespace ui::widgets {

// The formats of a rich-text editor's tool bar, read and set at the cursor.
// Rich text is kept as Qt HTML in memo fields.
class RichTextFormat
{
public:
    enum class Kind {
        Bold,
        Italic,
        Underline,
        StrikeOut,
        AlignLeft,
        AlignCenter,
        AlignRight,
        Bullet
    };

    struct State
    {
        bool on = false;    // the format holds at the caret or over the selection
        bool mixed = false; // the selection has the font style on part of it only
    };

    static bool isFontStyle(Kind kind);
    static State state(const QTextCursor &cursor, Kind kind);
    // Sets or clears the format on the selection (a font style character by
    // character, so the others stay), or on the caret's paragraph. Without a
    // selection a font style goes into the returned format for the text typed next.
    static QTextCharFormat apply(QTextCursor cursor, Kind kind, bool on,
                                 QTextCharFormat typing = {});

    // The text (Qt HTML or plain) with every character in that font size, as
    // Qt HTML; an empty text stays empty.
    static QString withFontSize(const QString &text, int points);

private:
    static bool hasStyle(const QTextCharFormat &format, Kind kind);
    static void setStyle(QTextCharFormat &format, Kind kind, bool on);
};

} // namespace ui::widgets
