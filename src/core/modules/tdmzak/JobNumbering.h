#pragma once

#include <QString>
#include <QVariant>

namespace core::modules {
class TDMzak;
}

namespace core::modules::tdmzak {

// The visible numbers of jobs (PCisZak) from the formula of their series.
// Composing writes nothing; the counter advances only in the new job's insert
// transaction, with the counter rows locked, so two workstations never give
// one number to two jobs and a failed save leaves the counter as it was.
class JobNumbering
{
public:
    explicit JobNumbering(TDMzak &dm);

    // The number a new job of the series gets now (at most 20 characters);
    // empty when the series is missing or its formula yields nothing.
    // Leaves fftRadyZak on the row whose counter was used.
    QString PriradIntCisZak(int series);

    // Inside the insert transaction of a new job of the series: locks the
    // counter rows, composes the number again from the stored counter and
    // advances the counter (the shared series' when it exists, else the
    // series' own; none for a missing series). A number a stored job of the
    // same counter has is passed over.
    QString assign(int series);

    static constexpr int numberSize = 20;

private:
    struct Source
    {
        QString number;
        QVariant counterRow; // the series whose counter a saved job advances
    };
    Source compose(int series);
    // A stored job numbered from the same counter has the number.
    bool taken(const QString &number, int series, const QVariant &counterRow) const;

    TDMzak &m_dm;
};

} // namespace core::modules::tdmzak
