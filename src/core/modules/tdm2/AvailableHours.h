#pragma once

#include <QCoreApplication>
#include <QTime>

#include <optional>

namespace core::data {
class Dataset;
}

namespace core::modules::tdm2 {

// The hours of available working time. A row holds a window of one day: an
// end of 00:00 (or none) is the midnight that closes the day, and a window
// whose end lies before its start (a night shift typed into one row) has no
// hours, for it belongs in two rows, one to midnight and one from midnight.
// A shift or a fill pattern may run over midnight: its hours are those of the
// two rows it is written as.
class AvailableHours
{
    Q_DECLARE_TR_FUNCTIONS(core::modules::tdm2::AvailableHours)

public:
    // The hours of one row; none when its window ends before it starts.
    static std::optional<double> of(const QTime &from, const QTime &to);
    // The hours of a shift that is written as two rows when it ends before
    // it starts.
    static double ofShift(const QTime &from, const QTime &to);
    // Refuses (DatasetError) a window typed into one row that ends before it
    // starts.
    static void requireOneDay(const QTime &from, const QTime &to);
    // Rows of available time edited as datasets: DispCas follows CasOd and
    // CasDo (empty while the window has no hours), and a row is posted only
    // with a window of one day.
    static void attachTo(data::Dataset &rows);
};

} // namespace core::modules::tdm2
