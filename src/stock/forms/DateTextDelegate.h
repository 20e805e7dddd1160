#pragma once

#include <QDate>
#include <QStyledItemDelegate>

#include <functional>

namespace stock {

// A text field that holds a date (the receipt lines' Dim1 where the
// installation keeps a date there): edited in its cell with a date editor,
// a clear and a today button beside it, Delete clearing it too. The date is
// kept as text in the program's short date format; an empty date empties
// the field, and a value the user left as it was is not written (a text
// that names no date stays).
class DateTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // today: the day the today button puts in (the program's clock).
    DateTextDelegate(std::function<QDate()> today, QObject *parent = nullptr);

    static QString textOf(QDate date);
    // The date a stored text names; null when it names none.
    static QDate dateOf(const QString &text);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    // Wide enough for the date and its buttons, even over a narrow column.
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    std::function<QDate()> m_today;
};

} // namespace stock
