#pragma once

#include "machines/diagnostics/DiaryOpening.h"

#include <QCoreApplication>

#include <optional>

namespace core {
class Clock;
class Prompt;
}
namespace core::data {
class Dataset;
class TableDataset;
}
namespace core::db {
class Connection;
}

namespace machines::diagnostics {

// The rows the machine card prepares for the diary and movement forms: a new
// reading of the machine's counter or of one of its other diagnostics, the
// bulk reading for the attached tools, and a new tool movement, each inserted
// (not posted) into the form's cursor with what the card knows; the form
// saves or cancels it.
class ReadingEntry
{
    Q_DECLARE_TR_FUNCTIONS(TfrmStroje)

public:
    ReadingEntry(core::data::Dataset &machine, core::db::Connection &connection,
                 core::Prompt &prompt, const core::Clock &clock);

    // "Zapsat nový odečet": none (and the warning) when the machine has no
    // reading type.
    std::optional<DiaryOpening> newReading(core::data::TableDataset &readings);
    // "Zapsat odečet k připojeným nástrojům": an increment dated today.
    DiaryOpening bulkReading(core::data::TableDataset &readings);
    // A new reading of the other diagnostic on the states cursor.
    std::optional<DiaryOpening> newOtherReading(const core::data::Dataset &state,
                                                core::data::TableDataset &readings);
    // Whether a reading of the type may be entered: the warning when the
    // type is missing.
    bool mayEnter(const QString &type);
    // Whether a movement may be entered: the question when the machine has
    // unresolved failure reports.
    bool mayMove();
    // "Zapsat nový pohyb".
    DiaryOpening newMovement(core::data::TableDataset &movements, const QString &userName);
    bool hasUnresolvedReports() const;

private:
    void postMachine();
    void warnNoType();
    // Posts the machine and appends a reading of the type; false (and the
    // warning) without a type.
    bool startReading(const QString &type, core::data::TableDataset &readings);

    core::data::Dataset &m_machine;
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
};

// Whether a reading type types the increment (the state follows) rather than
// the state.
bool incrementTyped(const QString &readingType);

} // namespace machines::diagnostics
