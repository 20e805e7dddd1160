#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

namespace core::modules {
class TDMobj;
}

namespace core::modules::tdmobj {

// The internal numbers of purchase orders (PCisObj) from the formula of their
// series. Composing writes nothing; the counter advances only in the new
// order's insert transaction, with the counter row locked, so two workstations
// never give one number to two orders.
class OrderNumbering
{
    Q_DECLARE_TR_FUNCTIONS(TDMobj)

public:
    explicit OrderNumbering(TDMobj &dm);

    // The number the next order of the series gets now; empty when it cannot
    // be built (series missing or inactive, positions not a permutation).
    // Leaves fftRadyObj on the counter row.
    QString PriradIntCisObj(int series);

    // Inside the insert transaction of a new order of the series: locks the
    // counter row, composes the number again from the stored counter and, when
    // the number used the counter, advances it. A counter at its maximum
    // refuses the order (Abort after the message).
    QString assign(int series);

private:
    struct Source
    {
        QString number;
        QVariant counterRow; // the ID of the row whose counter the number used
    };
    Source compose(int series);

    TDMobj &m_dm;
};

} // namespace core::modules::tdmobj
