/*
 * Lets a grid cell whose field is plain text be edited as a date. The grid calls createEditor,
 * then setEditorData, which parses the cell's text and hands the date to the editor, and at the
 * end setModelData, which formats the date back. The editor remembers the date it was first shown,
 * and only a different one is written. "No date" is a null QDate outside the editor and the
 * minimum date-time inside the date field.
 */
#include "stock/forms/DateTextDelegate.h"

#include "core/data/DisplayFormat.h"
#include "ui/forms/NullableDateTimeEdit.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

class ClearingDateEdit : public ui::forms::NullableDateTimeEdit<QDateEdit>
{
public:
    using NullableDateTimeEdit::NullableDateTimeEdit;

protected:
    // The keys that end a cell's editing go on to the editor around, where
    // the grid's delegate commits or reverts.
    bool event(QEvent *event) override
    {
        // An ignored key press is passed by Qt to the parent widget. This is done in event(),
        // before the base class can use Tab to move between the date's sections or take Enter for
        // itself.
        if (event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent *>(event)->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Enter:
            case Qt::Key_Return:
            case Qt::Key_Escape: event->ignore(); return false;
            default: break;
            }
        }
        return NullableDateTimeEdit::event(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        // Delete empties the whole date, not just the section under the cursor; in a read-only
        // field the key keeps its usual handling.
        if (event->key() == Qt::Key_Delete && !isReadOnly()) {
            setDateTime(minimumDateTime());
            event->accept();
            return;
        }
        NullableDateTimeEdit::keyPressEvent(event);
    }
};

class DateTextEditor : public QWidget
{
public:
    DateTextEditor(const std::function<QDate()> &today, QWidget *parent)
        : QWidget(parent)
        , m_date(new ClearingDateEdit(this))
    {
        // The editor lies over the cell, whose old text would otherwise show through between the
        // date field and the buttons.
        setAutoFillBackground(true);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins({});
        row->setSpacing(0);
        m_date->setObjectName(u"DateEditDim1"_s);
        m_date->setFrame(false);
        m_date->setCalendarPopup(true);
        m_date->setDisplayFormat(core::data::programFormats().shortDate);
        // The whole date shows beside the buttons, however narrow the column
        // (its text, a margin and the square drop-down arrow).
        m_date->setMinimumWidth(m_date->fontMetrics().horizontalAdvance(u"00.00.00000"_s)
                                + m_date->sizeHint().height() + 6);
        row->addWidget(m_date, 1);
        const auto button = [this, row](const QString &name, const QString &text,
                                        const QString &tip, auto act) {
            auto *b = new QToolButton(this);
            b->setObjectName(name);
            b->setText(text);
            b->setToolTip(tip);
            // Without focus of their own the buttons leave the cursor in the date field, so typing
            // goes on there after a click.
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QToolButton::clicked, this, act);
            row->addWidget(b);
        };
        button(u"btnDim1Clear"_s, u"×"_s, DateTextDelegate::tr("Vymazat datum"),
               [this] { clear(); });
        // The day is asked for at the click, so an editor left open past midnight still puts in
        // the right one.
        button(u"btnDim1Today"_s, DateTextDelegate::tr("Dnes"), DateTextDelegate::tr("Dnes"),
               [this, today] { m_date->setDate(today()); });
        // The grid gives the focus to the editor as a whole; the proxy passes it on to the date
        // field.
        setFocusProxy(m_date);
    }

    QDate date() const { return m_date->isEmpty() ? QDate() : m_date->date(); }
    void showDate(QDate date)
    {
        // Kept even when null. For a text such as "abc" the field shows empty, date() is null as
        // well, isEdited() answers false and "abc" stays in the cell.
        m_shown = date;
        if (date.isValid())
            m_date->setDate(date);
        else
            clear();
    }
    // Compares values, not keystrokes: a date changed and then set back counts as unedited.
    bool isEdited() const { return date() != m_shown; }

private:
    void clear() { m_date->setDateTime(m_date->minimumDateTime()); }

    ClearingDateEdit *m_date;
    QDate m_shown;
};

} // namespace

DateTextDelegate::DateTextDelegate(std::function<QDate()> today, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_today(std::move(today))
{
}

QString DateTextDelegate::textOf(QDate date)
{
    return date.isValid() ? date.toString(core::data::programFormats().shortDate) : QString();
}

QDate DateTextDelegate::dateOf(const QString &text)
{
    // The whole trimmed text must fit the format; a date with further words after it gives a null
    // date.
    return QDate::fromString(text.trimmed(), core::data::programFormats().shortDate);
}

QWidget *DateTextDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &) const
{
    return new DateTextEditor(m_today, parent);
}

void DateTextDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The cast relies on createEditor making no other kind of editor.
    static_cast<DateTextEditor *>(editor)->showDate(dateOf(index.data(Qt::EditRole).toString()));
}

void DateTextDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    const auto *dates = static_cast<DateTextEditor *>(editor);
    if (!dates->isEdited())
        return;
    const QString text = textOf(dates->date());
    // A cleared date goes to the model as an invalid QVariant, not as an empty string.
    model->setData(index, text.isEmpty() ? QVariant() : QVariant(text));
}

void DateTextDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &) const
{
    QRect area = option.rect;
    // Only the width grows, from the cell's left edge: with a hint of 150 a column of 60 gets an
    // editor of 150, one of 200 keeps its 200.
    area.setWidth(std::max(area.width(), editor->sizeHint().width()));
    editor->setGeometry(area);
}

} // namespace stock
