#pragma once

#include "core/filter/SqlCondition.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace statistics::topten {

// The figures of one machine (or, rolled up, of one machine type).
struct MachineFigures
{
    QString rank; // "1.", "2.", ...; empty in the tally
    QString key;  // machine number, or the type code in the roll-up per type
    QString name;
    qint64 repairs = 0;
    qint64 others = 0;
    double costs = 0;
    double duration = 0;
    double downtime = 0;
    qint64 durationMinutes = 0;
    qint64 downtimeMinutes = 0;
    QString shutdownPoint;
    QString costCentre;
    QString type3;
};

enum class Criterion { Repairs = 0, Others, Costs, Duration, Downtime };

struct Ranking
{
    Criterion criterion = Criterion::Repairs;
    bool minutes = false; // "minuty" of the duration or downtime criterion
};

// The top ten: the performed maintenance that a condition selects, tallied
// per machine by the server in one grouped statement (the condition's values
// bound), ranked by one figure; the pie's ten largest with "Ostatní" for the
// rest, and the roll-up per machine type.
class TopTenTally
{
    Q_DECLARE_TR_FUNCTIONS(statistics::TfrmTopTen)

public:
    explicit TopTenTally(core::db::Connection &connection);

    // One row per machine number in machine order: its repairs (TypUdr
    // exactly "Oprava"), its other maintenance and the sums of its records,
    // the name last written for it, and the shutdown point and cost centre
    // of the machine register. keepGoing is asked between the machines read;
    // none when it said stop.
    std::optional<std::vector<MachineFigures>>
    read(const core::filter::SqlCondition &where,
         const std::function<bool(int done)> &keepGoing = {}) const;

    static double figureOf(const MachineFigures &row, const Ranking &ranking);
    // Every row, from the largest figure down, ranked "1.", "2.", ...; equal
    // figures keep machine order.
    static std::vector<MachineFigures> ranked(std::vector<MachineFigures> tally,
                                              const Ranking &ranking);
    // The ten largest and, with ten rows or more, one "Ostatní" row of the
    // others' sums.
    static std::vector<MachineFigures> pieList(const std::vector<MachineFigures> &ranked);
    // The ranked rows summed per machine type of the register (Typ3): every
    // type of the type list, those without machines with zeros; machines
    // without a type drop out.
    std::vector<MachineFigures> perType(const std::vector<MachineFigures> &ranked,
                                        const Ranking &ranking) const;

    static QString othersName();

private:
    core::db::Connection &m_connection;
};

} // namespace statistics::topten
