#pragma once

#include <QTreeWidget>

namespace ui::forms {

// The designed screen's controls by container. Items can be dragged within
// the tree; while a drag runs, the tree scrolls when the cursor nears its top
// or bottom edge, and when it ends the dragged item's control is picked.
class DesignObjectTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit DesignObjectTree(QWidget *parent = nullptr);

    bool isDragging() const { return m_dragging; }

Q_SIGNALS:
    void dragEnded(const QString &name);

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    bool m_dragging = false;
};

} // namespace ui::forms
