#pragma once

#include <QObject>

class QSocketNotifier;

namespace core::messaging {

// Turns SIGTERM and SIGINT into the Qt signal requested() on the event loop,
// so a server stops between two requests. One instance per process.
class ShutdownSignals : public QObject
{
    Q_OBJECT

public:
    explicit ShutdownSignals(QObject *parent = nullptr);
    ~ShutdownSignals() override;

Q_SIGNALS:
    void requested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace core::messaging
