/*
 * Builds a formatting bar that serves several rich text fields but acts on one target at a time.
 * Entering an attached field makes it the target and points every button at it. Changes of
 * selection then bring the buttons and the size box up to date, while a new value in the size box
 * is written to the target.
 */
#include "purchasing/forms/RichTextToolbar.h"

#include "ui/widgets/RichTextField.h"
#include "ui/widgets/TCustomRichButton.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextCharFormat>

#include <cmath>

using namespace Qt::StringLiterals;

namespace purchasing {

RichTextToolbar::RichTextToolbar(core::data::Dataset &record, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"ToolBarRich"_s);
    auto *tools = new QHBoxLayout(this);
    tools->setContentsMargins(0, 0, 0, 0);
    using Kind = ui::widgets::RichTextFormat::Kind;
    for (const Kind kind : {Kind::Bold, Kind::Italic, Kind::Underline, Kind::StrikeOut,
                            Kind::AlignLeft, Kind::AlignCenter, Kind::AlignRight, Kind::Bullet}) {
        auto *button = new ui::widgets::TCustomRichButton(kind, this);
        button->setDataset(&record);
        tools->addWidget(button);
        m_buttons.push_back(button);
    }
    m_fontSize = new QSpinBox(this);
    m_fontSize->setObjectName(u"FontSize"_s);
    m_fontSize->setRange(6, 72);
    m_fontSize->setValue(10);
    tools->addWidget(m_fontSize);
    tools->addStretch();
    // Connected after the starting value is set, so that the 10 is never applied as a format.
    // Until a field has been entered there is no target and the box changes nothing.
    connect(m_fontSize, &QSpinBox::valueChanged, this, [this](int size) {
        if (!m_target || m_target->isReadOnly())
            return;
        // Only the size is set in the format, so merging it keeps bold, colour and the rest.
        QTextCharFormat format;
        format.setFontPointSize(size);
        m_target->mergeCurrentCharFormat(format);
        // Without a selection the merge affects only what is typed next and leaves the content as
        // it was, so the change is marked explicitly.
        m_target->document()->setModified(true);
    });
}

void RichTextToolbar::attach(ui::widgets::RichTextField *text)
{
    connect(text, &ui::widgets::RichTextField::entered, this, [this, text] { use(text); });
    connect(text, &QTextEdit::selectionChanged, this, [this, text] {
        // A selection can change in a field that is not the target, and its size must not appear
        // in the box then.
        if (text == m_target)
            showSize();
        ui::widgets::RefreshRichButtons(this);
    });
}

void RichTextToolbar::use(ui::widgets::RichTextField *text)
{
    if (m_target != text) {
        m_target = text;
        for (ui::widgets::TCustomRichButton *button : m_buttons)
            button->setRichEdit(text);
    }
    showSize();
    ui::widgets::RefreshRichButtons(this);
}

void RichTextToolbar::showSize()
{
    if (!m_target)
        return;
    const double size = m_target->currentCharFormat().fontPointSize();
    // A format with no size of its own reports 0, and the box then keeps its last value.
    if (size <= 0)
        return;
    // Shown only: the text keeps its sizes.
    const QSignalBlocker quiet(m_fontSize);
    // The box holds whole numbers from 6 to 72: 10.5 shows as 11 and 80 as 72.
    m_fontSize->setValue(int(std::lround(size)));
}

} // namespace purchasing
