#include "ui/overrides/AnchorLayout.h"

#include <QEvent>
#include <QWidget>

namespace ui::overrides {

namespace {

constexpr char anchorsProperty[] = "velmarisAnchors";
constexpr char rightProperty[] = "velmarisAnchorRight";
constexpr char bottomProperty[] = "velmarisAnchorBottom";

} // namespace

AnchorLayout::AnchorLayout(QWidget *parent)
    : QObject(parent)
{
    parent->installEventFilter(this);
}

void AnchorLayout::watch(QWidget *parent)
{
    if (!parent->findChild<AnchorLayout *>(QString(), Qt::FindDirectChildrenOnly))
        new AnchorLayout(parent);
}

void AnchorLayout::setAnchors(QWidget *control, AnchorSet anchors)
{
    control->setProperty(anchorsProperty, int(anchors.toInt()));
    placeChanged(control);
}

AnchorSet AnchorLayout::anchors(const QWidget *control)
{
    const QVariant stored = control->property(anchorsProperty);
    if (!stored.isValid())
        return Anchor::akLeft | Anchor::akTop;
    return AnchorSet::fromInt(stored.toInt());
}

void AnchorLayout::placeChanged(QWidget *control)
{
    QWidget *parent = control->parentWidget();
    if (!parent || !control->property(anchorsProperty).isValid())
        return;
    watch(parent);
    const QRect place = control->geometry();
    control->setProperty(rightProperty, parent->width() - place.right() - 1);
    control->setProperty(bottomProperty, parent->height() - place.bottom() - 1);
}

bool AnchorLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Resize)
        return false;
    auto *parent = static_cast<QWidget *>(watched);
    for (QWidget *control : parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QVariant stored = control->property(anchorsProperty);
        if (!stored.isValid())
            continue;
        const AnchorSet set = AnchorSet::fromInt(stored.toInt());
        const int right = control->property(rightProperty).toInt();
        const int bottom = control->property(bottomProperty).toInt();
        QRect place = control->geometry();
        if (set.testFlag(Anchor::akRight)) {
            if (set.testFlag(Anchor::akLeft))
                place.setWidth(std::max(0, parent->width() - right - place.x()));
            else
                place.moveLeft(parent->width() - right - place.width());
        }
        if (set.testFlag(Anchor::akBottom)) {
            if (set.testFlag(Anchor::akTop))
                place.setHeight(std::max(0, parent->height() - bottom - place.y()));
            else
                place.moveTop(parent->height() - bottom - place.height());
        }
        control->setGeometry(place);
    }
    return false;
}

} // namespace ui::overrides
