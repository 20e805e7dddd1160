#pragma once

#include <QWidget>

#include <vector>

class QComboBox;
class QFontComboBox;
class QSpinBox;
class QTextCharFormat;

namespace core::data {
class Dataset;
}

namespace ui::widgets {

class RichTextField;
class TCustomRichButton;

// The format tool bar of a record's rich texts: bold, italic, underline,
// bullets, the font, its size and its colour (the standard colours). It works
// on the text last entered and shows the format at its caret; a change of
// font, size or colour applies to the selection (or the text typed next).
class RichTextToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit RichTextToolBar(QWidget *parent = nullptr);

    // The editors it serves; the first is served until another is entered.
    void serve(const std::vector<RichTextField *> &editors);
    RichTextField *editor() const { return m_editor; }

    QFontComboBox *fontName() const { return m_font; }
    QSpinBox *fontSize() const { return m_size; }
    QComboBox *fontColour() const { return m_colour; }

private:
    void use(RichTextField *editor);
    // Shows the format at the caret of the editor served.
    void showFormat();
    void merge(const QTextCharFormat &format);

    std::vector<TCustomRichButton *> m_buttons;
    QFontComboBox *m_font = nullptr;
    QSpinBox *m_size = nullptr;
    QComboBox *m_colour = nullptr;
    RichTextField *m_editor = nullptr;
    bool m_showing = false;
};

} // namespace ui::widgets
