/*
 * Keeps two tables of failed logins, by upper-cased name and by address, and derives from each a
 * time before which no further attempt is admitted. admit counts an attempt in both tables in
 * advance; the caller then reports the outcome through succeeded or released, or leaves the count
 * standing for a wrong password. All times are milliseconds on one clock started in the
 * constructor.
 */
#include "handheld/remote/server/LoginThrottle.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace handheld::remote {

namespace {

// Counts beyond this many are forgotten from the quietest on.
constexpr qsizetype maxCounts = 10000;

} // namespace

LoginThrottle::LoginThrottle(Settings settings)
    : m_settings(settings)
{
    m_clock.start();
}

qint64 LoginThrottle::waitOf(const QHash<QString, Count> &counts, const QString &key) const
{
    const auto it = counts.constFind(key);
    // An unknown key and a wait already over both give 0.
    return it == counts.constEnd() ? 0 : std::max<qint64>(0, it->until - m_clock.elapsed());
}

qint64 LoginThrottle::admit(const QString &name, const QHostAddress &peer)
{
    // The longer wait decides. A refused attempt is not counted, so trying again too early does
    // not lengthen the wait.
    const qint64 wait =
        std::max(waitOf(m_names, name.toUpper()), waitOf(m_addresses, peer.toString()));
    if (wait == 0) {
        count(m_names, name.toUpper(), m_settings.freeFailures);
        count(m_addresses, peer.toString(), m_settings.freeFailuresPerAddress);
    }
    return wait;
}

void LoginThrottle::count(QHash<QString, Count> &counts, const QString &key, int freeFailures)
{
    // Must come before the lookup: removing entries afterwards could invalidate the reference c.
    forget(counts);
    Count &c = counts[key];
    const qint64 now = m_clock.elapsed();
    ++c.failures;
    c.last = now;
    // The last free failure starts the first wait.
    const int over = c.failures - freeFailures;
    if (over < 0)
        return;
    // Doubling from the first delay, without overflowing on a long run.
    qint64 delay = m_settings.delayMs;
    // With the defaults the 5th failure of a name waits 2 s, the 6th 4 s and the 12th 256 s; from
    // the 13th on the cap of 300 s holds. The loop stops once the cap is reached, so the value
    // cannot overflow.
    for (int i = 0; i < over && delay < m_settings.maxDelayMs; ++i)
        delay *= 2;
    c.until = now + std::min<qint64>(delay, m_settings.maxDelayMs);
}

void LoginThrottle::giveBack(QHash<QString, Count> &counts, const QString &key, int freeFailures)
{
    const auto it = counts.find(key);
    // The entry may have been forgotten since the attempt was admitted.
    if (it == counts.end())
        return;
    if (--it->failures < freeFailures)
        it->until = 0;
}

void LoginThrottle::succeeded(const QString &name, const QHostAddress &peer)
{
    m_names.remove(name.toUpper());
    // Only this attempt is returned, so one right login does not wipe out the address's other
    // failures.
    giveBack(m_addresses, peer.toString(), m_settings.freeFailuresPerAddress);
}

void LoginThrottle::released(const QString &name, const QHostAddress &peer)
{
    giveBack(m_names, name.toUpper(), m_settings.freeFailures);
    giveBack(m_addresses, peer.toString(), m_settings.freeFailuresPerAddress);
}

void LoginThrottle::forget(QHash<QString, Count> &counts)
{
    if (counts.size() < maxCounts)
        return;
    const qint64 now = m_clock.elapsed();
    // Quiet for twice the longest delay: a fresh start.
    const qint64 quiet = 2LL * m_settings.maxDelayMs;
    // An entry still waiting is kept here; with the defaults the others go after ten quiet
    // minutes.
    counts.removeIf([&](const auto &entry) {
        return entry.value().until <= now && now - entry.value().last > quiet;
    });
    if (counts.size() < maxCounts)
        return;
    // Still full (a flood of names): drop the quietest half.
    QList<qint64> lasts;
    for (const Count &c : std::as_const(counts))
        lasts << c.last;
    // Finds the median time without sorting the whole list. Entries exactly as recent as the
    // median stay.
    std::nth_element(lasts.begin(), lasts.begin() + lasts.size() / 2, lasts.end());
    const qint64 median = lasts.at(lasts.size() / 2);
    counts.removeIf([&](const auto &entry) { return entry.value().last < median; });
}

QString LoginThrottle::waitText(qint64 waitMs)
{
    // Rounds up, so 1 ms reads as 1 s and 2001 ms as 3 s, and a device is never told to wait 0 s.
    const qint64 seconds = (waitMs + 999) / 1000;
    return u"Příliš mnoho neúspěšných přihlášení. Zkuste to znovu za %1 s."_s.arg(seconds);
}

} // namespace handheld::remote
