#pragma once

#include <QObject>

class QSettings;
class QWidget;

namespace admin::users {

// Keeps a window's size and place in the workstation's settings under its
// form name ("<form>/Geometry"): restored now, stored whenever it hides.
class WindowPlacement : public QObject
{
    Q_OBJECT

public:
    WindowPlacement(QWidget &window, QSettings &registry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString key() const;

    QWidget &m_window;
    QSettings &m_registry;
};

} // namespace admin::users
