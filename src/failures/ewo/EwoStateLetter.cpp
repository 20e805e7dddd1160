/*
 * Reads the reports behind a sheet's six links, reduces their states to one letter and picks
 * colours for links and rows. A rank from 1 to 5 joins the parts: summary() takes the lowest rank,
 * and letters are compared and coloured through theirs. changed() runs the whole chain from query
 * to comparison, while the other functions apart from read() need no database.
 */
#include "failures/ewo/EwoStateLetter.h"

#include "core/db/Connection.h"
#include "failures/list/ReportRowColours.h"

#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace failures::ewo {

namespace {

// A letter's index plus one is its rank, so "O" at index 1 has rank 2. The order must stay in step
// with rankOf() and with the array in rowLook().
const QString letters = u"NOVP"_s;

// 1 open … 4 accepted; 5 for no report.
int rankOf(EwoStateLetter::State state)
{
    switch (state) {
    case EwoStateLetter::State::Open: return 1;
    case EwoStateLetter::State::Postponed: return 2;
    case EwoStateLetter::State::Resolved: return 3;
    case EwoStateLetter::State::Accepted: return 4;
    // Both rank behind every existing report, so neither can lower a summary.
    case EwoStateLetter::State::None:
    case EwoStateLetter::State::Missing: break;
    }
    return 5;
}

} // namespace

EwoStateLetter::State EwoStateLetter::stateOf(bool resolved, bool postponed, bool accepted)
{
    if (resolved)
        return accepted ? State::Accepted : State::Resolved;
    return postponed ? State::Postponed : State::Open;
}

EwoStateLetter::States EwoStateLetter::read(const core::db::Connection &db, const Links &links)
{
    States states;
    for (size_t n = 0; n < links.size(); ++n) {
        states[n] = State::None;
        // Zero and negative numbers mean no link and cost no query.
        if (links[n] <= 0)
            continue;
        QSqlQuery report = db.exec(
            u"SELECT Vyrizeno, Odsunuto, Prevzato FROM Hlaseni WHERE PorHlas = ?"_s, {links[n]});
        states[n] = report.next()
            ? stateOf(report.value(0).toBool(), report.value(1).toBool(), report.value(2).toBool())
            : State::Missing;
    }
    return states;
}

QString EwoStateLetter::summary(const States &states)
{
    // Accepted, Postponed and None rank 4, 2 and 5, so the lowest is 2 and mid(1, 1) gives "O".
    // With no existing report it stays at 5 and the text is empty.
    int lowest = 5;
    for (const State state : states)
        lowest = std::min(lowest, rankOf(state));
    return lowest < 5 ? letters.mid(lowest - 1, 1) : QString();
}

int EwoStateLetter::rankOfLetter(const QString &letter)
{
    if (letter.isEmpty())
        return 5;
    // The length is tested first because indexOf() also finds longer pieces: "NO" would be found
    // at 0 and pass for "N".
    const qsizetype at = letter.size() == 1 ? letters.indexOf(letter) : -1;
    return at < 0 ? 0 : int(at) + 1;
}

bool EwoStateLetter::changes(const QString &stored, const QString &summary)
{
    // Unknown stored text has rank 0, which no summary reaches, so it always counts as a change.
    return rankOfLetter(stored) != rankOfLetter(summary);
}

std::optional<QString> EwoStateLetter::changed(const core::db::Connection &db, const Links &links,
                                               const QString &stored)
{
    const QString letter = summary(read(db, links));
    // No value means nothing to write; an empty string as the result means the stored letter has
    // to be cleared.
    if (!changes(stored, letter))
        return std::nullopt;
    return letter;
}

EwoStateLetter::Look EwoStateLetter::look(State state, const ReportListColours &colours,
                                          int windowText)
{
    switch (state) {
    case State::Open: return {colours.unresolved, colours.unresolvedFont};
    case State::Postponed: return {colours.postponed, colours.postponedFont};
    case State::Resolved: return {colours.resolved, colours.resolvedFont};
    case State::Accepted: return {acceptedBackground, 0};
    case State::None:
    case State::Missing: break;
    }
    return {white, windowText};
}

bool EwoStateLetter::rowLook(const QString &letter, const ReportListColours &colours, Look &look)
{
    // Empty text would rank 5, outside the four coloured states either way. On false, look keeps
    // what the caller put in.
    const int rank = letter.isEmpty() ? 0 : rankOfLetter(letter);
    if (rank < 1 || rank > 4)
        return false;
    const State states[] = {State::Open, State::Postponed, State::Resolved, State::Accepted};
    look = EwoStateLetter::look(states[rank - 1], colours, 0);
    return true;
}

} // namespace failures::ewo
