#pragma once

#include "ui/widgets/RichTextFormat.h"

#include <QPointer>
#include <QTextEdit>
#include <QToolButton>

namespace core::data {
class Dataset;
}

namespace ui::widgets {

// A tool-bar toggle for one format of a rich-text editor: down while the format
// holds at the caret, patterned ("mixed") while it holds on part of the
// selection only; pressing it sets or clears the format.
class TCustomRichButton : public QToolButton
{
    Q_OBJECT

public:
    TCustomRichButton(RichTextFormat::Kind kind, QWidget *parent = nullptr);

    RichTextFormat::Kind kind() const { return m_kind; }
    QTextEdit *RichEdit() const { return m_edit; }
    void setRichEdit(QTextEdit *edit);
    // A data-aware editor: its record goes into edit before a format changes.
    void setDataset(core::data::Dataset *dataset) { m_dataset = dataset; }

    bool isMixed() const { return m_mixed; }
    void Refresh();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void pressed(bool down);

    RichTextFormat::Kind m_kind;
    QPointer<QTextEdit> m_edit;
    core::data::Dataset *m_dataset = nullptr;
    bool m_mixed = false;
};

// Refreshes every format button of a tool bar; nothing without one.
void RefreshRichButtons(QWidget *toolBar);

} // namespace ui::widgets
