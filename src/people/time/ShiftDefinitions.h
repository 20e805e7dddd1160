#pragma once

#include "people/time/ShiftInterval.h"

#include <QTime>

#include <array>
#include <optional>

namespace core::data {
class Dataset;
}

namespace people::time {

// The four shifts of the plant as the one row of DefiniceSmen defines them:
// start and end, background and font colour (stored Windows colours).
class ShiftDefinitions
{
public:
    static constexpr int shiftCount = 4;
    static constexpr qint32 white = 0xFFFFFF;
    static constexpr qint32 black = 0;

    struct Shift
    {
        QTime start;
        QTime end;
        qint32 background = white;
        qint32 font = black;
    };

    // Opens the definitions and creates their one row when there is none.
    static void ensureRow(core::data::Dataset &definitions);
    // The shifts of the open definitions' row; no row gives four empty shifts.
    static ShiftDefinitions read(const core::data::Dataset &definitions);

    // Shift numbers 1 to 4; any other number has no shift.
    std::optional<Shift> shift(int number) const;
    // Both its start and its end are filled in.
    bool isDefined(int number) const;
    std::optional<ShiftInterval> interval(const QDate &day, int number) const;

private:
    std::array<Shift, shiftCount> m_shifts{};
};

} // namespace people::time
