#pragma once

#include <QObject>

class QAbstractButton;
class QTimer;

namespace handheld::maintenance {

// A button that answers a tap and a long tap differently: held past
// longTapMs it says held() at once, and its release then says nothing.
class ButtonHold : public QObject
{
    Q_OBJECT

public:
    static constexpr int longTapMs = 600;

    explicit ButtonHold(QAbstractButton *button);

Q_SIGNALS:
    void tapped();
    void held();

private:
    QTimer *m_timer;
    bool m_held = false;
};

} // namespace handheld::maintenance
