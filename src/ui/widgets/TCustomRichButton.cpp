/*
 * Keeps a toggle button and one format of a text editor in step. Refresh carries the format at the
 * caret or selection into the button, while a click carries the button's state into the text
 * through pressed. The busy flag is shared by all buttons of the program, so while one press is
 * carried out a Refresh of its neighbours does nothing either.
 */
#include "ui/widgets/TCustomRichButton.h"

#include "core/data/Dataset.h"

#include <QPainter>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace ui::widgets {

namespace {

// Set while a press is carried out: the editor's change handlers then refresh nothing.
bool busy = false;

QString iconName(RichTextFormat::Kind kind)
{
    switch (kind) {
    case RichTextFormat::Kind::Bold: return u"format-text-bold"_s;
    case RichTextFormat::Kind::Italic: return u"format-text-italic"_s;
    case RichTextFormat::Kind::Underline: return u"format-text-underline"_s;
    case RichTextFormat::Kind::StrikeOut: return u"format-text-strikethrough"_s;
    case RichTextFormat::Kind::AlignLeft: return u"format-justify-left"_s;
    case RichTextFormat::Kind::AlignCenter: return u"format-justify-center"_s;
    case RichTextFormat::Kind::AlignRight: return u"format-justify-right"_s;
    case RichTextFormat::Kind::Bullet: return u"format-list-unordered"_s;
    }
    return {};
}

} // namespace

TCustomRichButton::TCustomRichButton(RichTextFormat::Kind kind, QWidget *parent)
    : QToolButton(parent)
    , m_kind(kind)
{
    setCheckable(true);
    setAutoRaise(true);
    setIcon(QIcon::fromTheme(iconName(kind)));
    connect(this, &QToolButton::clicked, this, &TCustomRichButton::pressed);
}

void TCustomRichButton::setRichEdit(QTextEdit *edit)
{
    m_edit = edit;
    Refresh();
}

void TCustomRichButton::Refresh()
{
    if (busy || !m_edit)
        return;
    const RichTextFormat::State state = RichTextFormat::state(m_edit->textCursor(), m_kind);
    m_mixed = state.mixed;
    // A mixed button keeps its down state.
    if (!m_mixed)
        setChecked(state.on);
    update();
}

void TCustomRichButton::pressed(bool down)
{
    if (busy)
        return;
    busy = true;
    // Its destructor clears the flag on each way out, the early return without an editor included.
    const struct Clear
    {
        ~Clear() { busy = false; }
    } clear;
    // A press on a mixed button clears the format, whichever way the click has just toggled it.
    if (m_mixed) {
        m_mixed = false;
        down = false;
        setChecked(false);
        update();
    }
    if (!m_edit)
        return;
    // Silences the editor object only. Its document still emits, and a Refresh called from there
    // is stopped by busy.
    const QSignalBlocker quiet(m_edit);
    // Must precede the change of the text. A record in another state than Browse is left as it is.
    if (m_dataset && m_dataset->state() == core::data::Dataset::State::Browse)
        m_dataset->edit();
    const QTextCharFormat typing =
        RichTextFormat::apply(m_edit->textCursor(), m_kind, down, m_edit->currentCharFormat());
    // Without a selection there are no characters to change, so the font style is set for the text
    // typed next.
    if (RichTextFormat::isFontStyle(m_kind) && !m_edit->textCursor().hasSelection())
        m_edit->setCurrentCharFormat(typing);
}

void TCustomRichButton::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    if (!m_mixed)
        return;
    QPainter painter(this);
    // Drawn over the finished button; the gaps of the pattern let the icon show through.
    painter.fillRect(rect(), QBrush(palette().color(QPalette::Midlight), Qt::Dense4Pattern));
}

void RefreshRichButtons(QWidget *toolBar)
{
    if (!toolBar)
        return;
    for (TCustomRichButton *button : toolBar->findChildren<TCustomRichButton *>())
        button->Refresh();
}

} // namespace ui::widgets
