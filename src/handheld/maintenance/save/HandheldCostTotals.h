#pragma once

#include "handheld/maintenance/save/RecordKey.h"

#include "core/services/Money.h"

#include <QList>

namespace core::db {
class Connection;
}

namespace handheld::maintenance {

// PrepoctiNaklady: the record's professions summed from their worker rows,
// and its internal, material and downtime costs and person-hours. Runs inside
// the save's transaction; an error reaches the save, which rolls back.
class HandheldCostTotals
{
public:
    struct Worker
    {
        double hodiny = 0;
        int minuty = 0;
        core::services::Money hodSazba;
    };
    struct Material
    {
        double mnozstvi = 0;
        core::services::Money cenaMJ;
    };
    struct Totals
    {
        core::services::Money intNaklady;
        core::services::Money matNaklady;
        double sumaClovHod = 0;
    };

    explicit HandheldCostTotals(core::db::Connection &connection);

    void PrepoctiNaklady(const RecordKey &key);

    // The internal cost and hours of the workers (each product rounded half
    // to even); material counts only with an automatic issue or when the
    // settings price it anyway.
    static Totals totals(const QList<Worker> &workers, const QList<Material> &material,
                         bool autoVydej, bool matJenCenaMJ);

private:
    core::db::Connection &m_connection;
};

} // namespace handheld::maintenance
