#pragma once

#include "ui/kit/FieldEditorSpec.h"

#include <QStyledItemDelegate>

class QDateTimeEdit;

namespace ui::forms {

// How one field is edited, for a grid's cells and a screen's detail editor
// alike: which widget (line, whole or decimal number, money, date, time,
// check box, memo, picture), shaped by the field (longest text, mask,
// decimals, range, read-only); how an empty value shows; and what counts as
// typed. A value is written only when the user changed what the editor
// showed, so passing through an editor never starts an edit, and a cleared
// editor writes an empty value.
class FieldDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit FieldDelegate(kit::FieldEditorSpec spec, QObject *parent = nullptr);

    const kit::FieldEditorSpec &spec() const { return m_spec; }

    // The field's half, shared by cells and detail editors.
    virtual QWidget *createFieldEditor(QWidget *parent) const;
    // Shows the value and remembers it as the untouched state, which it
    // returns: the editor's own reading of what it shows.
    QVariant showValue(QWidget *editor, const QVariant &value) const;
    // The editor's value; null when it is empty.
    virtual QVariant editedValue(const QWidget *editor) const;
    // Whether the editor holds something else than it was last shown.
    bool isEdited(const QWidget *editor) const;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

protected:
    virtual void setEditorValue(QWidget *editor, const QVariant &value) const;
    // What showValue showed last.
    static QVariant shownValue(const QWidget *editor);

private:
    QWidget *prepareDateTime(QDateTimeEdit *edit, bool calendar) const;

    kit::FieldEditorSpec m_spec;
};

} // namespace ui::forms
