#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <stdexcept>

namespace core::db {
class Connection;
}

namespace maintenance::entry {

struct SaveRecord;

// A save step that cannot go on: the save rolls back and shows the text.
class SaveAbandoned : public std::runtime_error
{
public:
    explicit SaveAbandoned(const QString &text = {})
        : std::runtime_error("save abandoned")
        , m_text(text)
    {
    }
    // Empty when the step has shown its own message.
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// The performed maintenance carried into what the next plan is made from:
// the levels of the machine's stepped series or of a further series, the last
// execution of a kind of the machine (StrojeProf), the machine's diagnostic
// levels. Counters are raised in the statement itself, so two workstations
// saving records of one machine at once both count.
class SeriesUpdate
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    struct Result
    {
        // The kind was missing from StrojeProf: the plan row is to go anyway,
        // and these lines say what was looked for.
        bool kindMissing = false;
        QStringList notes;
        // A repair's own row left StrojeProf: its plan row goes with it, as
        // it does with every deletion of a repair row.
        bool repairRowDeleted = false;
        // Log lines (a record dated before the previous occurrence).
        QStringList log;
    };

    explicit SeriesUpdate(core::db::Connection &connection);

    // Runs inside the save's transaction; throws SaveAbandoned when a
    // further series is missing.
    Result run(const SaveRecord &record);

    // The machine's diagnostic levels after a performed level: its date,
    // reading and number for it and every level below; with `fromPlan` the
    // level's count of planned rows goes down too.
    void diagnosticLevels(const SaveRecord &record, bool fromPlan = true);

    // The moment a level or kind takes as its last execution.
    static QDateTime moment(const SaveRecord &record, bool planDleCip, bool fixedDates);
    // Whole days from the previous occurrence, half to even; a record dated
    // before it gives 0.
    static int elapsedDays(const QDateTime &date, const QDateTime &previous, bool *negative);

private:
    void steppedLevels(const SaveRecord &record, Result &result);
    void calendarKind(const SaveRecord &record, Result &result);
    void diagnosticsKind(const SaveRecord &record, Result &result);
    void writeInterval(const SaveRecord &record, const QDateTime &previous, Result &result);
    // True when a row went.
    bool deleteOneOff(const SaveRecord &record);

    core::db::Connection &m_connection;
    bool m_planDleCip = false;
    bool m_fixedDates = false;
};

} // namespace maintenance::entry
