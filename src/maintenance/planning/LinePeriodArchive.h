#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <optional>

namespace core {
class Prompt;
}
namespace core::modules {
class TDM2;
}

namespace maintenance::planning {

// Moves the line shutdown periods that are over into the archive
// (PlanOdstavLinA): those ending at or before a moment the user enters. The
// move is one transaction: a failure leaves both tables as they were.
class LinePeriodArchive
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::planning::LinePeriodArchive)

public:
    // The whole dialogue: the right, the moment (one day before now
    // proposed), the question, the move and "OK!". Answers the number of
    // periods moved, or nothing when it stopped.
    static std::optional<int> run(core::modules::TDM2 &dm, core::Prompt &prompt,
                                  const QDateTime &now);
    // Moves the periods whose DatumDo is at or before the moment; the list
    // is left unfiltered.
    static int move(core::modules::TDM2 &dm, const QDateTime &moment);
    // "dd.mm.yyyy hh:mm" (a date alone means its midnight); invalid when the
    // text is no date and time.
    static QDateTime parseMoment(const QString &text);
};

} // namespace maintenance::planning
