#include "DesignObjectTree.h"

#include "ui/widgets/TAutoScrollTimer.h"

namespace ui::forms {

DesignObjectTree::DesignObjectTree(QWidget *parent)
    : QTreeWidget(parent)
{
    setDragEnabled(true);
    // Dropping rearranges nothing: the tree mirrors the screen, whose parents
    // change only through the designer.
    setDragDropMode(QAbstractItemView::DragOnly);
    // Our timer does the scrolling, at its own pace.
    setAutoScroll(false);
}

void DesignObjectTree::startDrag(Qt::DropActions supportedActions)
{
    m_dragging = true;
    new widgets::TAutoScrollTimer(this, [this] { return m_dragging; });
    QTreeWidget::startDrag(supportedActions); // returns when the drag is over
    m_dragging = false;
    const QTreeWidgetItem *selected = currentItem();
    Q_EMIT dragEnded(selected ? selected->text(0) : QString());
}

} // namespace ui::forms
