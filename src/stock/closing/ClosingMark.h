#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace stock::closing {

struct ClosingMarkOwner;

// `Param.JeUzaverka` for a closing stage, with its owner beside it
// (`KdoUzaverka`, `DatCasUzaverka`): every other workstation refuses new
// stock documents while it is set, and a second closing is refused naming
// the owner.
//
// The mark is taken before the stage's transaction, in a committed statement
// of its own that sets it only where no closing holds it, so every other
// connection sees it for the whole run; it is cleared the same way on every
// way out (release(), else the destructor). Inside a caller's transaction
// (a stock-taking's end closes silently in its own) it is set and cleared
// within that transaction instead.
class ClosingMark
{
    Q_DECLARE_TR_FUNCTIONS(stock::closing::ClosingMark)

public:
    struct Services
    {
        // Whether the user of that code has a desktop copy connected (the
        // messaging server's client list); none when it cannot be read.
        std::function<std::optional<bool>(int kodUis)> ownerConnected;
        // A line of the login journal: the text and what it names.
        std::function<void(const QString &text, const QString &detail)> journal;
        // A run of several stages (the multi-month undo and re-closing)
        // holds the mark itself; its stages leave it alone.
        bool heldByCaller = false;
    };

    // kodUis: the user running the stage.
    ClosingMark(core::db::Connection &connection, core::Prompt &prompt, const core::Clock &clock,
                int kodUis, Services services);
    ~ClosingMark();
    ClosingMark(const ClosingMark &) = delete;
    ClosingMark &operator=(const ClosingMark &) = delete;

    // Takes the mark; false, the user told, while another closing holds it.
    // A mark whose owner's program has ended is cleared first, after the
    // question, with a line in the login journal.
    bool take();
    // Clears the mark this object took; false when it could not be cleared,
    // which the user is told and the log records.
    bool release();
    // Runs the stage's transaction, then gives the mark up: the error text
    // when the work threw (its scope has rolled back), none when it ran
    // through. The caller tells the user once the mark is gone.
    std::optional<QString> runThenRelease(const std::function<void()> &work);

    // "Probíhá uzávěrka. Nelze!", naming who runs it and since when.
    static QString refusal(const ClosingMarkOwner &owner);

private:
    bool clearLeftBehind(const ClosingMarkOwner &owner);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    int m_kodUis;
    Services m_services;
    QDateTime m_since;
    bool m_held = false;
    bool m_inCallersTransaction = false;
};

} // namespace stock::closing
