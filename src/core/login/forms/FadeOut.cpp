/*
 * Animates a snapshot in place of the window itself; the animation and the final deletion both
 * need a running event loop.
 */
#include "core/login/forms/FadeOut.h"

#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

namespace core::login {

void fadeOut(QWidget &window, int durationMs)
{
    // Without a parent the picture outlives the window; its animations are its children and go
    // with it.
    auto *picture =
        new QLabel(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    picture->setObjectName(QStringLiteral("FadeOut"));
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setAttribute(Qt::WA_ShowWithoutActivating);
    picture->setScaledContents(true);
    picture->setPixmap(window.grab());
    const QRect from = window.frameGeometry();
    picture->setGeometry(from);
    picture->show();

    auto *group = new QParallelAnimationGroup(picture);
    auto *opacity = new QPropertyAnimation(picture, "windowOpacity", group);
    opacity->setDuration(durationMs);
    opacity->setEndValue(0.0);
    auto *shrink = new QPropertyAnimation(picture, "geometry", group);
    shrink->setDuration(durationMs);
    // No start value is set, so the shrinking starts from the geometry given above. A 309 by 176
    // frame at (100, 100) ends as one pixel at (254, 187).
    shrink->setEndValue(QRect(from.center(), QSize(1, 1)));
    QObject::connect(group, &QAbstractAnimation::finished, picture, &QObject::deleteLater);
    group->start();
}

} // namespace core::login
