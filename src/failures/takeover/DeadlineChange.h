#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <optional>

namespace core {
struct AppContext;
}

namespace failures::takeover {

// "Vyřešit do" of the report DMdiag.fftHlaseniAll stands on changed with its
// journal line; the date and time texts in the program's own format.
class DeadlineChange
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    explicit DeadlineChange(core::AppContext &context);

    // The stored deadline as text; `empty` when there is none.
    QString current(const QString &empty) const;
    // Edits, sets the deadline, journals the change from `previous`, posts;
    // throws what failed (the report then cancelled).
    void change(const QDateTime &deadline, const QString &previous);
    // A deadline chosen in a date editor of a tab, already in the edited
    // report: journaled from the stored one ("NULL" without one) and posted
    // when `post`, else left in edit for the tab's own save. Throws what
    // failed (a report to post then cancelled).
    void journalChosen(bool post);

    // A date and time text of the program's format (a two-digit year in the
    // century around today; a zone name after the time is ignored).
    static std::optional<QDateTime> read(const QString &text, const QDate &today);

private:
    core::AppContext &m_context;
};

} // namespace failures::takeover
