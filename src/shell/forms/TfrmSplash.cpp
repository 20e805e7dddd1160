/*
 * Paints a small, slightly transparent banner in the middle of the primary screen and watches the
 * application's events to hide itself.
 */
#include "shell/forms/TfrmSplash.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPainter>
#include <QScreen>

namespace shell {

TfrmSplash::TfrmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setFixedSize(271, 44);
    setWindowOpacity(210.0 / 255.0);
    // On a 1920 x 1080 screen at the origin the centres are (959, 539) and (135, 21), which puts
    // the window at (824, 518).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    qApp->installEventFilter(this);
}

bool TfrmSplash::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && qobject_cast<QDialog *>(watched) && isVisible())
        hide();
    return QWidget::eventFilter(watched, event);
}

void TfrmSplash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x1f, 0x4e, 0x79));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSize(16);
    painter.setFont(font);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("VELMARIS"));
}

} // namespace shell
