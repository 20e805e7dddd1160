/*
 * Ties a text editor to one field of a dataset's current record. The dataset's signals bring text
 * in through showRecord(), and leaving the editor sends it out through commit(). The document's
 * modified flag links the two: showing a record clears it, a user's change sets it, and commit()
 * does nothing without it. The dataset is held by reference and must outlive the editor's use of
 * it.
 */
#include "ui/widgets/RichTextField.h"

#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"

#include <QScopeGuard>
#include <QTextCharFormat>

namespace ui::widgets {

RichTextField::RichTextField(core::data::Dataset &dataset, const QString &field,
                             core::Prompt &prompt, QWidget *parent)
    : QTextEdit(parent)
    , m_dataset(dataset)
    , m_field(field)
    , m_prompt(prompt)
{
    setObjectName(QStringLiteral("DBRichEdit") + field);
    setTabChangesFocus(true);
    // The caret moved by the user, not by the record's text being shown.
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        if (hasFocus())
            Q_EMIT entered();
    });
    connect(this, &QTextEdit::selectionChanged, this, [this] {
        if (m_familyTrigger == FamilyTrigger::SelectionChanged)
            applySelectionFamily();
    });
    connect(&dataset, &core::data::Dataset::currentChanged, this, &RichTextField::showRecord);
    connect(&dataset, &core::data::Dataset::resetDone, this, &RichTextField::showRecord);
    showRecord();
}

void RichTextField::showRecord()
{
    const bool any = m_dataset.isActive() && !m_dataset.isEmpty();
    const QString text = any ? m_dataset[m_field].asString() : QString();
    if (Qt::mightBeRichText(text))
        setHtml(text);
    else
        setPlainText(text);
    // Filling the editor is not a user's change; without this reset, commit() could write a text
    // nobody touched.
    document()->setModified(false);
    setReadOnly(!any || m_dataset.isReadOnly());
}

// Nothing to write counts as success, so callers may call this at any time.
bool RichTextField::commit()
{
    if (!document()->isModified() || !m_dataset.isActive() || m_dataset.isEmpty())
        return true;
    if (!core::data::runShowingErrors(&m_prompt, [this] {
            if (!m_dataset.isEditing())
                m_dataset.edit();
            m_dataset[m_field] = toHtml();
            // Reached only when the assignment did not throw. After a refusal the flag stays set,
            // so the text is kept and the next commit() tries again.
            document()->setModified(false);
        }))
        return false;
    Q_EMIT committed();
    return true;
}

// Texts before the refused one stay written into the record; those after it are not tried.
bool RichTextField::commitAll(std::span<RichTextField *const> texts)
{
    for (RichTextField *text : texts)
        if (text && !text->commit())
            return false;
    return true;
}

void RichTextField::setSelectionFamily(const QString &family, FamilyTrigger trigger)
{
    m_selectionFamily = family;
    m_familyTrigger = trigger;
}

void RichTextField::applySelectionFamily()
{
    // The user's selection only: not the record's text being shown.
    if (m_applyingFamily || m_selectionFamily.isEmpty() || isReadOnly() || !hasFocus()
        || !textCursor().hasSelection())
        return;
    // The change of format tells of a selection change again.
    m_applyingFamily = true;
    // Resets the flag on leaving the function; a flag left set would stop the family from being
    // applied again.
    const auto done = qScopeGuard([this] { m_applyingFamily = false; });
    QTextCharFormat family;
    family.setFontFamilies({m_selectionFamily});
    mergeCurrentCharFormat(family);
}

void RichTextField::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class goes first, so that it has finished with the mouse before the selection is
    // read.
    QTextEdit::mouseReleaseEvent(event);
    if (m_familyTrigger == FamilyTrigger::MouseReleased)
        applySelectionFamily();
}

void RichTextField::focusInEvent(QFocusEvent *event)
{
    Q_EMIT entered();
    QTextEdit::focusInEvent(event);
}

void RichTextField::focusOutEvent(QFocusEvent *event)
{
    // The result is not needed here: a refused text stays modified, and focus moves on regardless.
    commit();
    QTextEdit::focusOutEvent(event);
}

} // namespace ui::widgets
