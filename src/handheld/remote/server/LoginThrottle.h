#pragma once

#include <QHash>
#include <QHostAddress>
#include <QString>

#include <QElapsedTimer>

namespace handheld::remote {

// Slows down guessing: failed logins are counted per login name and per
// address; after the free ones each failure makes that name or address wait
// twice as long as the one before, up to the longest delay. A login that
// must still wait is refused without looking at its password, and the device
// is told how long, never which part was wrong. Lives on the event-loop thread.
class LoginThrottle
{
public:
    struct Settings
    {
        int freeFailures = 5;
        // An address may be shared by many devices (a proxy, NAT): more free ones.
        int freeFailuresPerAddress = 20;
        int delayMs = 2000;
        int maxDelayMs = 300000;
    };

    explicit LoginThrottle(Settings settings);

    // Milliseconds the name or the address must still wait; 0 when it may try.
    qint64 waitMs(const QString &name, const QHostAddress &peer) const;
    void failed(const QString &name, const QHostAddress &peer);
    // A right password clears the name's count; the address keeps its own.
    void succeeded(const QString &name);

    // The text for a login that must wait.
    static QString waitText(qint64 waitMs);

private:
    struct Count
    {
        int failures = 0;
        qint64 until = 0; // may try again from then
        qint64 last = 0;  // the last failure
    };
    void count(QHash<QString, Count> &counts, const QString &key, int freeFailures);
    qint64 waitOf(const QHash<QString, Count> &counts, const QString &key) const;
    // Forgets counts quiet for long, so neither table grows without end.
    void forget(QHash<QString, Count> &counts);

    Settings m_settings;
    QElapsedTimer m_clock;
    QHash<QString, Count> m_names;
    QHash<QString, Count> m_addresses;
};

} // namespace handheld::remote
