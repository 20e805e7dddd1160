#pragma once

#include "stock/closing/ClosingMark.h"
#include "stock/closing/ClosingRun.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace stock::closing {

// The undo of the last accounting closing (`VraceniUzaverky`): every row the
// closings stored for the current period is deleted and the period before
// becomes current again, in one transaction under the closing mark, with a line in the user's login
// journal; once it is committed, a record is appended to the undo file (a
// file that cannot be written is told). The stock documents, the
// running stock and the turnover period stay as they are.
class ClosingUndo
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    enum class Outcome { Refused, Done, Failed };

    struct Services
    {
        // A line of the user's login journal (the text, then the periods).
        std::function<void(const QString &text, const QString &periods)> journal;
        // The undo file ("Gridy/UcoBack.txt" under the base folder) and who
        // runs the undo, for its record.
        QString recordFile;
        int kodUis = 0;
        QString userName;
        ClosingProgress progress;
        ClosingMark::Services mark;
    };

    ClosingUndo(core::db::Connection &connection, core::Prompt &prompt, const core::Clock &clock,
                Services services);

    // The menu's undo: the question, the step and its message. True when a
    // month was taken back.
    bool run();
    // One month back without the question and the final message; a refusal
    // and a failure have told the user.
    Outcome VraceniUzaverky();

private:
    // False when the file could not be written.
    bool appendRecord(const QString &old, const QString &now, const QString &prev,
                      const QList<int> &counts) const;

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    Services m_services;
};

} // namespace stock::closing
