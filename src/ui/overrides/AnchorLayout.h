#pragma once

#include "ui/overrides/Anchors.h"

#include <QObject>

class QWidget;

namespace ui::overrides {

// Keeps absolutely placed controls at their distances to the anchored sides of
// their parent when the parent is resized: akLeft and akRight together stretch
// the control, akRight alone moves it; the same for akTop and akBottom.
class AnchorLayout : public QObject
{
    Q_OBJECT

public:
    // Anchors a control at its current place.
    static void setAnchors(QWidget *control, AnchorSet anchors);
    // The anchors a control has (akLeft, akTop when never set).
    static AnchorSet anchors(const QWidget *control);
    // Takes the control's current place as its designed one, after it was moved.
    static void placeChanged(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit AnchorLayout(QWidget *parent);
    static void watch(QWidget *parent);
};

} // namespace ui::overrides
