#pragma once

#include "stock/closing/ClosingMark.h"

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

// The turnover closing (`ObrUzaverka`): after the user has looked through
// the accounting period's documents and answered the questions, the
// period's header records who ran it, when, and its first and last document
// numbers, and the period documents are entered into moves to the next month,
// in one transaction under the closing mark.
class TurnoverClosing
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    // Shows the documents of `period` modally (none: nothing to show).
    using Review = std::function<void(const QString &period)>;

    TurnoverClosing(core::db::Connection &connection, core::Prompt &prompt,
                    const core::Clock &clock, int kodUis, Review review,
                    ClosingMark::Services mark = {});

    // True when the turnover period was moved on.
    bool ObrUzaverka();

private:
    bool asked(const QString &turnover);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    int m_kodUis;
    Review m_review;
    ClosingMark::Services m_mark;
};

} // namespace stock::closing
