/*
 * Builds a row of format controls that serves several rich-text editors, one at a time. serve()
 * ties the editors to the bar, and an editor's entered() signal makes it the current one through
 * use(). Data then runs both ways: showFormat() copies the caret's format into the boxes, and the
 * boxes' signals pass a format to merge(), which applies it to the current editor. m_showing keeps
 * the first direction from setting off the second.
 */
#include "ui/widgets/RichTextToolBar.h"

#include "ui/widgets/RichTextField.h"
#include "ui/widgets/TCustomRichButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QSpinBox>

#include <array>

using namespace Qt::StringLiterals;

namespace ui::widgets {

namespace {

// The sixteen standard colours, in their usual order.
constexpr std::array<Qt::GlobalColor, 16> standardColours{
    Qt::black,    Qt::darkRed, Qt::darkGreen, Qt::darkYellow, Qt::darkBlue, Qt::darkMagenta,
    Qt::darkCyan, Qt::gray,    Qt::lightGray, Qt::red,        Qt::green,    Qt::yellow,
    Qt::blue,     Qt::magenta, Qt::cyan,      Qt::white};

} // namespace

RichTextToolBar::RichTextToolBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"ToolBarRich"_s);
    auto *tools = new QHBoxLayout(this);
    tools->setContentsMargins(0, 0, 0, 0);
    using Kind = RichTextFormat::Kind;
    for (const Kind kind : {Kind::Bold, Kind::Italic, Kind::Underline, Kind::Bullet}) {
        auto *button = new TCustomRichButton(kind, this);
        tools->addWidget(button);
        m_buttons.push_back(button);
    }
    m_font = new QFontComboBox(this);
    m_font->setObjectName(u"FontName"_s);
    tools->addWidget(m_font);
    m_size = new QSpinBox(this);
    m_size->setObjectName(u"FontSize"_s);
    m_size->setRange(6, 72);
    m_size->setValue(10);
    m_size->setToolTip(
        QCoreApplication::translate("ui::widgets::RichTextToolBar", "Vybrat velikost písma"));
    tools->addWidget(m_size);
    m_colour = new QComboBox(this);
    m_colour->setObjectName(u"FontColor"_s);
    for (const Qt::GlobalColor colour : standardColours) {
        const QColor c(colour);
        // The colour is stored twice: as the item's data, which the handler and findData() read,
        // and below as its decoration, which draws the swatch in place of a text.
        m_colour->addItem(QString(), c);
        m_colour->setItemData(m_colour->count() - 1, c, Qt::DecorationRole);
    }
    tools->addWidget(m_colour);
    tools->addStretch();
    // Each handler fills in a single property, so a new family leaves the size and colour of the
    // text alone. The signals are connected last, after the boxes have their first values.
    connect(m_font, &QFontComboBox::currentFontChanged, this, [this](const QFont &font) {
        QTextCharFormat format;
        format.setFontFamilies({font.family()});
        merge(format);
    });
    connect(m_size, &QSpinBox::valueChanged, this, [this](int size) {
        QTextCharFormat format;
        format.setFontPointSize(size);
        merge(format);
    });
    // activated() comes from the user's choice only, and also when the same colour is chosen
    // again; setCurrentIndex() in showFormat() does not raise it.
    connect(m_colour, &QComboBox::activated, this, [this](int index) {
        QTextCharFormat format;
        format.setForeground(m_colour->itemData(index).value<QColor>());
        merge(format);
    });
}

void RichTextToolBar::serve(const std::vector<RichTextField *> &editors)
{
    for (RichTextField *editor : editors) {
        connect(editor, &RichTextField::entered, this, [this, editor] { use(editor); });
        // Covers caret moves that entered() does not report, as it needs the editor to have focus.
        // Moves in an editor that is not the current one must not change the boxes.
        connect(editor, &QTextEdit::cursorPositionChanged, this, [this, editor] {
            if (editor == m_editor)
                showFormat();
        });
    }
    if (!editors.empty())
        use(editors.front());
}

void RichTextToolBar::use(RichTextField *editor)
{
    if (m_editor != editor) {
        m_editor = editor;
        for (TCustomRichButton *button : m_buttons)
            button->setRichEdit(editor);
    }
    // Runs even when the editor is the same, since entered() also reports caret moves within it.
    showFormat();
}

void RichTextToolBar::showFormat()
{
    RefreshRichButtons(this);
    if (!m_editor)
        return;
    const QTextCharFormat format = m_editor->currentCharFormat();
    m_showing = true;
    m_font->setCurrentFont(QFont(format.font().family()));
    // A text without a point size of its own reports 0, and the box then keeps its last number.
    // Fractions are cut: 10.5 shows as 10.
    if (format.fontPointSize() > 0)
        m_size->setValue(int(format.fontPointSize()));
    // A colour outside the sixteen is not found (-1) and leaves the box as it was. Text with no
    // colour set reports Qt's default brush, which is black.
    const int colour = m_colour->findData(format.foreground().color());
    if (colour >= 0)
        m_colour->setCurrentIndex(colour);
    m_showing = false;
}

void RichTextToolBar::merge(const QTextCharFormat &format)
{
    if (m_showing || !m_editor || m_editor->isReadOnly())
        return;
    m_editor->mergeCurrentCharFormat(format);
    // Without a selection the merge changes only the format for text typed next and leaves the
    // document unmodified; the flag makes the editor's commit() write in that case too.
    m_editor->document()->setModified(true);
}

} // namespace ui::widgets
