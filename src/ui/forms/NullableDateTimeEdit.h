#pragma once

#include "ui/kit/TypedDate.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace ui::forms {

// A date, time or date-and-time editor (QDateEdit, QTimeEdit, QDateTimeEdit)
// that shows an empty value as a blank at its lowest value, and empties
// when the user deletes its whole text (Ctrl+A, then Delete or Backspace).
// Into an empty editor (or one whose whole text is selected) the user types
// the date freely, "1.12.2026", "31.12.26" or "01122026" (ui::kit::TypedDate):
// the value follows each key as soon as the text is a date, and a text that
// is none when the user leaves puts back what was there. The calendar of an
// empty date opens on today's month.
template <class Edit>
class NullableDateTimeEdit : public Edit
{
public:
    explicit NullableDateTimeEdit(QWidget *parent = nullptr)
        : Edit(parent)
    {
        this->setSpecialValueText(QStringLiteral(" "));
    }

    bool isEmpty() const { return this->dateTime() == this->minimumDateTime(); }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        watchCalendar();
        if (!this->isReadOnly() && (m_typing || startsTyping(*event)) && typeKey(*event)) {
            event->accept();
            return;
        }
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

    void focusOutEvent(QFocusEvent *event) override
    {
        finishTyping();
        Edit::focusOutEvent(event);
    }

    // Tab after a typed date leaves the editor, as from any other editor,
    // instead of stepping through the date's sections.
    bool focusNextPrevChild(bool next) override
    {
        if (!m_typing)
            return Edit::focusNextPrevChild(next);
        finishTyping();
        return this->QWidget::focusNextPrevChild(next);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        finishTyping();
        watchCalendar();
        Edit::mousePressEvent(event);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        watchCalendar();
        Edit::focusInEvent(event);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The popup puts the calendar on the editor's date, for an empty
        // one the lowest date there is.
        if (event->type() == QEvent::Show && watched == this->calendarWidget() && isEmpty()) {
            const QDate today = QDate::currentDate();
            this->calendarWidget()->setCurrentPage(today.year(), today.month());
        }
        return Edit::eventFilter(watched, event);
    }

private:
    // Asking for the calendar makes it, so this waits for the editor's first
    // focus, press or key, which come before the pop-up can open.
    void watchCalendar()
    {
        if (m_calendarWatched || !this->calendarPopup())
            return;
        if (QCalendarWidget *calendar = this->calendarWidget()) {
            calendar->installEventFilter(this);
            m_calendarWatched = true;
        }
    }

    bool startsTyping(const QKeyEvent &event) const
    {
        const QLineEdit *line = this->lineEdit();
        const bool whole =
            isEmpty() || (line->hasSelectedText() && line->selectedText() == line->text());
        return whole && !event.text().isEmpty() && event.text().at(0).isDigit()
            && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    }

    // A key of the typed text; false for a key the editor handles itself
    // (the typing ends then).
    bool typeKey(const QKeyEvent &event)
    {
        if (!m_typing) {
            m_typing = true;
            m_before = this->dateTime();
            m_typed.clear();
        }
        if (event.key() == Qt::Key_Escape) {
            m_typing = false;
            this->setDateTime(m_before);
            return true;
        }
        if (event.key() == Qt::Key_Backspace) {
            m_typed.chop(1);
        } else if (event.text().size() == 1 && ui::kit::TypedDate::accepts(event.text().at(0))
                   && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            m_typed += event.text();
        } else {
            finishTyping();
            return false;
        }
        apply();
        return true;
    }

    // The value of the text typed so far, what was there while it is none.
    void apply()
    {
        using Section = QDateTimeEdit::Section;
        const auto sections = this->displayedSections();
        const bool dated = sections & Section::DateSections_Mask;
        const bool timed = sections & Section::TimeSections_Mask;
        const auto [datePart, timePart] = dated && timed ? ui::kit::TypedDate::split(m_typed)
            : dated                                      ? std::pair{m_typed, QString()}
                                                         : std::pair{QString(), m_typed};
        const std::optional<QDate> date =
            dated ? ui::kit::TypedDate::date(datePart, QDate::currentDate()) : QDate(2000, 1, 1);
        const std::optional<QTime> time = !timed || timePart.isEmpty()
            ? std::optional<QTime>(QTime(0, 0))
            : ui::kit::TypedDate::time(timePart);
        QDateTime value = m_before;
        if (date && time) {
            // In the editor's own time spec, so its date is the typed day.
            value = QDateTime(dated ? *date : this->date(), *time, this->timeSpec());
            if (value < this->minimumDateTime() || value > this->maximumDateTime())
                value = m_before;
        }
        this->setDateTime(value);
        // The editor shows what was typed, not yet its own form of it.
        QLineEdit *line = this->lineEdit();
        const QSignalBlocker quiet(line);
        line->setText(m_typed);
        line->setCursorPosition(int(m_typed.size()));
    }

    void finishTyping()
    {
        if (!m_typing)
            return;
        m_typing = false;
        m_typed.clear();
        // Shown in the editor's own form.
        QLineEdit *line = this->lineEdit();
        const QSignalBlocker quiet(line);
        line->setText(isEmpty() ? this->specialValueText()
                                : this->textFromDateTime(this->dateTime()));
    }

    bool m_calendarWatched = false;
    bool m_typing = false;
    QString m_typed;
    QDateTime m_before;
};

} // namespace ui::forms
