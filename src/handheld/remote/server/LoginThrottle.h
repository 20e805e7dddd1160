#pragma once

#include <QHash>
#include <QHostAddress>
#include <QString>

#include <QElapsedTimer>

namespace handheld::remote {

// Slows down guessing: failed logins are counted per login name and per
// address; once the free ones are used each failure makes that name or
// address wait twice as long as the one before, up to the longest delay. A
// login that must still wait is refused without looking at its password, and
// the device is told how long, never which part was wrong. An attempt counts
// as failed from its admission, before its password is checked, so logins
// sent at once cannot all be checked; one that turns out right or is refused
// for another reason gives its attempt back. Lives on the event-loop thread.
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

    // Milliseconds the name or the address must still wait, or 0: the
    // attempt is admitted and counted as failed until told otherwise.
    qint64 admit(const QString &name, const QHostAddress &peer);
    // A right password clears the name's count and gives the address its attempt back.
    void succeeded(const QString &name, const QHostAddress &peer);
    // The password was not found wrong (a blocked user, a full server): the attempt is given back.
    void released(const QString &name, const QHostAddress &peer);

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
    static void giveBack(QHash<QString, Count> &counts, const QString &key, int freeFailures);
    qint64 waitOf(const QHash<QString, Count> &counts, const QString &key) const;
    // Forgets counts quiet for long, so neither table grows without end.
    void forget(QHash<QString, Count> &counts);

    Settings m_settings;
    QElapsedTimer m_clock;
    QHash<QString, Count> m_names;
    QHash<QString, Count> m_addresses;
};

} // namespace handheld::remote
