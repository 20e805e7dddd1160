#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <optional>

namespace core {
struct AppContext;
}

namespace failures::takeover {

// The three steps back of a report's state, each with its stamped journal
// block and `JeVraceno`: taken over to resolved, resolved to postponed (who
// and when of the postponement read back from the journal), postponed to
// new. Works on the report DMdiag.fftHlaseniAll stands on; asks nothing.
class ReportRevert
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    enum class Step { TakenOverToResolved, ResolvedToPostponed, PostponedToNew };

    explicit ReportRevert(core::AppContext &context);

    // Whether the report stands in the state the step starts from.
    bool applies(Step step) const;
    // Uis.VratitHlas of the logged user.
    bool allowed() const;
    // Edits, writes and posts; throws what failed (the report then cancelled).
    // False when the postponement's stamp could not be read: who and when
    // then stay as they were.
    bool revert(Step step, const QString &reason);

    // The login and moment of a journal stamp line, in the program's date
    // format (a two-digit year in the century around today); none when the
    // line cannot be read.
    static std::optional<std::pair<QString, QDateTime>> stampOf(const QString &line,
                                                                const QDate &today);

private:
    core::AppContext &m_context;
};

} // namespace failures::takeover
