#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLabel;

namespace core::data {
class Dataset;
}

namespace ui::forms {

class TDBFinderEdit;
class TSMDBGrid;

// The locate edit of a list that is no register, with the label naming the
// column it searches: a click on a column title of a followed grid points the
// edit at that column, on the grid's dataset, names it in the label and gives
// the edit the focus. A column of a computed or look-up field, or an excluded
// one, cannot be searched and leaves the edit as it was. One edit may follow
// several grids (the lists of one panel).
class ListLocate : public QObject
{
    Q_OBJECT

public:
    ListLocate(TDBFinderEdit &edit, QLabel *label, QObject *parent);

    // Title clicks of this grid move the edit.
    void follow(TSMDBGrid &grid);
    void exclude(QStringList fields) { m_excluded = std::move(fields); }
    void setTakesFocus(bool takes) { m_takesFocus = takes; }

    // A title click at a position of a grid's columns; false (nothing
    // changes) outside them or on a column that cannot be searched.
    bool locateAt(TSMDBGrid &grid, int position);
    // Points the edit at a field of the list; false (nothing changes) for a
    // field that cannot be searched.
    bool locateBy(core::data::Dataset &list, const QString &field, const QString &title);
    // Whether a field of the list is a stored one the edit can search.
    static bool searchable(const core::data::Dataset &list, const QString &field);

Q_SIGNALS:
    void located(const QString &field);

private:
    QPointer<TDBFinderEdit> m_edit;
    QPointer<QLabel> m_label;
    QStringList m_excluded;
    bool m_takesFocus = true;
};

} // namespace ui::forms
