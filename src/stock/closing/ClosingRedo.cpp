/*
 * Takes the accounting period back month by month and, on request, closes the months again up to
 * the start. run() asks and checks first, takes the closing mark, then hands over to undoTo() and
 * closeUpTo(). Both loops call the supplied steps and read the period from Param again after each
 * month, since a step's own answer does not prove that it moved. Once the mark is taken, a scope
 * guard hides the month and releases the mark on every way out.
 */
#include "stock/closing/ClosingRedo.h"

#include "stock/closing/StockPeriod.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace stock::closing {

namespace {

const QString lineBreak = u"\n\r"_s;

} // namespace

ClosingRedo::ClosingRedo(core::db::Connection &connection, core::Prompt &prompt, ClosingMark &mark,
                         Steps steps)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_mark(mark)
    , m_steps(std::move(steps))
{
}

QString ClosingRedo::current() const
{
    return m_connection.scalar(u"SELECT AktUcoSkl FROM Param"_s).toString();
}

void ClosingRedo::showMonth(bool visible)
{
    if (m_steps.month)
        m_steps.month(visible ? StockPeriod::caption(current()) : QString(), visible);
}

// Periods compare as text, which is time order because the length is fixed at six: from "202403",
// "202402" passes if SkladStavUcoH has a row for it, while "202403" itself does not.
bool ClosingRedo::acceptable(const QString &target, const QString &start) const
{
    const QString proposed = StockPeriod::previous(start);
    bool yearOk = false;
    bool monthOk = false;
    const int year = target.left(4).toInt(&yearOk);
    const int month = target.mid(4, 2).toInt(&monthOk);
    if (target.size() != 6 || !yearOk || !monthOk || year < 2000 || year > proposed.left(4).toInt()
        || month < 1 || month > 12)
        return false;
    return target < start
        && m_connection.scalar(u"SELECT COUNT(*) FROM SkladStavUcoH WHERE UcO = ?"_s, {target})
               .toInt()
        > 0;
}

bool ClosingRedo::run()
{
    const QString start = current();
    const auto entered =
        m_prompt.input(u"Uco"_s, tr("Zadejte Uco kam se vrátit a zpět přepočítat do ") + start,
                       StockPeriod::previous(start));
    if (!entered)
        return false;
    const QString target = entered->trimmed();
    if (!acceptable(target, start)) {
        m_prompt.warning(tr("Nelze!"));
        return false;
    }
    if (m_prompt.ask(tr("Aktuální Uco : ") + start + lineBreak + tr("Bude nastaveno :") + lineBreak
                     + tr("Nové Uco : ") + target + lineBreak + tr("Chcete opravdu provést?"))
        != core::Prompt::Answer::Yes)
        return false;

    // The transaction check comes first: inside one, take() would set the mark without committing
    // it, unseen by other workstations.
    if (core::db::SaveScope::refusesRunning(m_connection, m_prompt) || !m_mark.take())
        return false;
    const auto hidden = qScopeGuard([this] {
        showMonth(false);
        m_mark.release();
    });
    if (!undoTo(target))
        return false;
    if (m_prompt.ask(tr("Vrácení proběhlo úspěšně.") + lineBreak + tr("Aktuální Uco je nyní ")
                         + target + lineBreak + tr("Chcete přepočítat uzávěrky zpět až do Uco ")
                         + start,
                     core::Prompt::Buttons::YesNo, core::Prompt::Icon::Information)
        != core::Prompt::Answer::Yes)
        return true;
    if (!closeUpTo(start))
        return true;
    // Released before the messages, so that other workstations need not wait until the user closes
    // them; the guard's second release() then does nothing.
    m_mark.release();
    m_prompt.message(tr("Vrácení + přepočet proběhly úspěšně."), core::Prompt::Icon::Information);
    m_prompt.message(tr("Hotovo. Nastaveno nové období účetní uzávěrky na ")
                         + StockPeriod::caption(current()),
                     core::Prompt::Icon::Information);
    return true;
}

bool ClosingRedo::undoTo(const QString &target)
{
    QString period = current();
    // From "202403" to "202401" this is two undos. A period below the target also ends the loop,
    // which could otherwise never meet its condition.
    while (period != target) {
        showMonth(true);
        if (m_steps.undo() != ClosingUndo::Outcome::Done)
            return false;
        const QString before = period;
        period = current();
        // A period that did not move would never reach the target.
        if (period == before || period < target)
            return false;
    }
    return true;
}

bool ClosingRedo::closeUpTo(const QString &start)
{
    QString period = current();
    // From "202401" to "202403" the loop closes 202401 and 202402; the starting month gets only
    // the preliminary closing after it.
    while (period != start) {
        showMonth(true);
        // inconsistent() speaks of the last closing, so it is asked right after each one, and
        // differences stop the run before the next stage.
        if (!m_steps.preliminary() || m_steps.inconsistent())
            return false;
        if (!m_steps.accounting() || m_steps.inconsistent())
            return false;
        const QString before = period;
        period = current();
        // A closing that answered true without closing the month (a document
        // being entered, a missing header) ends the run where it stands.
        if (period == before || period > start)
            return false;
    }
    showMonth(true);
    return m_steps.preliminary();
}

} // namespace stock::closing
