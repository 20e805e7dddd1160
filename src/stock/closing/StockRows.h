#pragma once

#include "core/services/Money.h"

#include <QString>
#include <QVariant>

namespace stock::closing {

// A running stock row of a material in a store (SkladStav) as the catalogue's
// repairs read and correct it.
struct RunningStoreRow
{
    qint64 id = 0;
    QString material;
    QString store;
    QString storeKey; // the store as the key compares it
    double mnozstvi = 0;
    double pocStav = 0;
    double prijem = 0;
    double vydej = 0;
    double prevodVyd = 0;
    double prevodPrij = 0;
    core::services::Money cena;
    core::services::Money pocStavKc;
    core::services::Money prijemKc;
    core::services::Money vydejKc;
    // The receipts' and issues' values without transfers, as stored (NULL
    // when never summed).
    QVariant prijemBezPrevodekKc;
    QVariant vydejBezPrevodekKc;
    // Changed beyond those two values (the rebuild of one installation).
    bool rebuilt = false;
    bool summed = false; // the two values changed
};

// A stock document row (SklDokR) of a material.
struct MovementRow
{
    qint64 id = 0;
    QString zn;
    QString store;               // Sklad: the store, a transfer's source
    QString target;              // SklKam: a transfer's target
    QString storeKey, targetKey; // both as the keys compare them
    double prijem = 0;
    double vydej = 0;
    double prevod = 0;
    core::services::Money fakCena;
    core::services::Money cenaMJ;
    double stavPred = 0;
    double stavPo = 0;
    double stavPredKam = 0;
    bool changed = false;
};

} // namespace stock::closing
