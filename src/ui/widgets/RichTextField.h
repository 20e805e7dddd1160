#pragma once

#include <QTextEdit>

#include <span>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace ui::widgets {

// A rich text of the current record (a memo field): shown as the stored Qt
// HTML (or plain text), written back as HTML when the editor is left after a
// change, so the record goes into edit only when the user typed or formatted.
class RichTextField : public QTextEdit
{
    Q_OBJECT

public:
    RichTextField(core::data::Dataset &dataset, const QString &field, core::Prompt &prompt,
                  QWidget *parent = nullptr);

    // The record's text again (another record became current).
    void showRecord();
    // Writes a change; false when the record refused it.
    bool commit();
    // Writes each text's change in turn, stopping at the first the record
    // refuses (false); null entries are passed over.
    static bool commitAll(std::span<RichTextField *const> texts);

    // The text the user selects takes this font family: when the selection
    // changes, or when the mouse is released over the editor. Without a
    // family (the default) fonts are left as they are.
    enum class FamilyTrigger { SelectionChanged, MouseReleased };
    void setSelectionFamily(const QString &family, FamilyTrigger trigger);

Q_SIGNALS:
    // The user entered the editor (focus or caret).
    void entered();
    // The user's change was written into the record.
    void committed();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applySelectionFamily();

    core::data::Dataset &m_dataset;
    QString m_field;
    core::Prompt &m_prompt;
    QString m_selectionFamily;
    FamilyTrigger m_familyTrigger = FamilyTrigger::SelectionChanged;
    bool m_applyingFamily = false;
};

} // namespace ui::widgets
