#pragma once

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace core {
struct AppContext;
}

namespace failures::aftersave {

// VyriditHlaseniZapisem where reports are not resolved silently
// (Param.AutoVyrHlas off): after the commit the user is asked for the
// record's unresolved report and for each task's, and each one wanted goes
// to the failure reports' resolve panel with the work done, the closing
// line and the task's line, resolved or, while the record is multi-day,
// postponed. The user confirms it there.
class ReportResolutionText
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    struct Resolution
    {
        int report = 0;
        bool postpone = false;
        // The lines the resolve panel's note starts with.
        QString memo;

        // The resolve panel's call ("TfrmHlaseniVyridit"): a JSON object.
        QString argument() const;
        static Resolution fromArgument(const QString &argument);
    };

    explicit ReportResolutionText(core::AppContext &context);

    // The questions, in order: the record's report, then each task's.
    std::vector<Resolution> wanted();

    // VlastniTextPoznamky: the note without the report's text the entry
    // copied into it (before it, after it, or the whole note without it).
    static QString VlastniTextPoznamky(const QString &note, const QString &reportText);

private:
    Resolution resolution(int report, const QString &taskName, const QString &taskMemo) const;

    core::AppContext &m_context;
    QString m_reportText;
};

} // namespace failures::aftersave
