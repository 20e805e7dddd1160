#pragma once

#include <QDate>

#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QString>

namespace reporting {

struct ReportCommandContext;

// "Tisky/grafy" > "Statistika": what was really done in a period, from the
// hours of the workers on performed maintenance (DM2.UdrzbyPracStat) and the
// material used on it (DM2.UdrzbyMatStat). Each print sets the order it
// groups by itself, asks for the period (and, for the hours, the workers),
// prints nothing when the dialog is closed and leaves its list unfiltered.
class WorkStatisticsPrints
{
    Q_DECLARE_TR_FUNCTIONS(reporting::WorkStatisticsPrints)

public:
    enum class Statistic {
        WorkerHours,        // "Výkony pracovníků" with the records behind them
        WorkerHoursSummary, // "Výkony pracovníků - sumář"
        ProfessionHours,    // "Výkony profesí - sumář"
        Material,           // "Statistika spotřeby materiálu"
    };

    explicit WorkStatisticsPrints(ReportCommandContext &context);

    bool print(Statistic statistic);
    // "Výkaz práce": the worker hours of one worker (0: nobody, an empty
    // print) for the day or the dates the dialog asks for; with days given,
    // for those days without the dialog.
    bool printWorkReport(quint32 worker,
                         const std::optional<std::pair<QDate, QDate>> &days = std::nullopt);
    static QString reportOf(Statistic statistic);

private:
    bool print(Statistic statistic, const QString &action, const QString &title,
               const std::optional<std::pair<QDate, QDate>> &days = std::nullopt);

    ReportCommandContext &m_context;
};

} // namespace reporting
