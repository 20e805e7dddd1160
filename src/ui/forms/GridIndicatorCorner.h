#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QPointer>

namespace ui::forms {

class TSMDBGrid;

// The indicator's title cell (the table's corner button): with the standard
// popup it shows a small black downward triangle, and a press on it opens
// the popup instead of selecting every cell.
class GridIndicatorCorner : public QObject
{
    Q_OBJECT

public:
    explicit GridIndicatorCorner(TSMDBGrid &grid);

    // The corner button, null when the view has none.
    QAbstractButton *button() const { return m_button; }
    // Whether the corner offers the popup now.
    bool offersPopup() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TSMDBGrid &m_grid;
    QPointer<QAbstractButton> m_button;
    // The button as the filter is told of it; compared by address only, as
    // its last events come while it is destroyed.
    const QObject *m_watched = nullptr;
};

} // namespace ui::forms
