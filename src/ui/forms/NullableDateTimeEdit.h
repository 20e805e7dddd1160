#pragma once

#include <QKeyEvent>
#include <QLineEdit>

namespace ui::forms {

// A date, time or date-and-time editor (QDateEdit, QTimeEdit, QDateTimeEdit)
// that shows an empty value as a blank at its lowest value, and empties
// when the user deletes its whole text (Ctrl+A, then Delete or Backspace).
template <class Edit>
class NullableDateTimeEdit : public Edit
{
public:
    explicit NullableDateTimeEdit(QWidget *parent = nullptr)
        : Edit(parent)
    {
        this->setSpecialValueText(QStringLiteral(" "));
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const QLineEdit *line = this->lineEdit();
        if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
            && !this->isReadOnly() && line->hasSelectedText()
            && line->selectedText() == line->text()) {
            this->setDateTime(this->minimumDateTime());
            event->accept();
            return;
        }
        Edit::keyPressEvent(event);
    }
};

} // namespace ui::forms
