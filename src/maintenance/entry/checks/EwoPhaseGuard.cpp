/*
 * Judges the EWO sheet when the user wants to leave one of its sub-pages. leaving() lets the user
 * go at once when the panels are not extended or there is no sheet; otherwise it checks missing
 * values, the order of times, the diagnostics, the sum of the phases and the fault type, and stops
 * at the first failure. The later checks rely on the earlier one having ruled out nulls.
 */
#include "maintenance/entry/checks/EwoPhaseGuard.h"

#include "core/app/Prompt.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::entry::checks {

const QStringList &EwoPhaseGuard::faultTypes()
{
    // TypPoruchy is compared with these texts exactly, capitals and accents included, so a changed
    // spelling here would refuse sheets already stored.
    static const QStringList types{u"MECHANICKÁ"_s, u"ELEKTRICKÁ"_s, u"HYDRAULICKÁ"_s,
                                   u"PNEUMATICKÁ"_s, u"SOFTWAROVÁ"_s};
    return types;
}

const QStringList &EwoPhaseGuard::phases()
{
    static const QStringList fields{u"ZacDiagMin"_s, u"DemontazMin"_s, u"VyskladnenMin"_s,
                                    u"MontazMin"_s};
    return fields;
}

EwoPhaseGuard::EwoPhaseGuard(core::data::TableDataset &ewo, core::Prompt &prompt, bool extended)
    : m_ewo(ewo)
    , m_prompt(prompt)
    , m_extended(extended)
{
}

int EwoPhaseGuard::elapsedMinutes(const QDateTime &takeover, const QDateTime &end)
{
    // From 10:00:50 to 10:30:10 the start becomes 10:00:00, the difference 30.17 minutes and the
    // result 30; with the seconds kept it would be 29.
    const QDateTime from(takeover.date(), QTime(takeover.time().hour(), takeover.time().minute()));
    return static_cast<int>(std::lround(from.msecsTo(end) / 60000.0));
}

QString EwoPhaseGuard::remainingText(int minutes)
{
    return tr("Zbývá zapsat ještě ") + QString::number(minutes) + tr(" min!");
}

PageLeaveGuard::Verdict EwoPhaseGuard::refuse(const QString &text)
{
    m_prompt.warning(text);
    return {.allowed = false, .page = {}, .control = {}};
}

PageLeaveGuard::Verdict EwoPhaseGuard::leaving(const QString &page)
{
    if (!m_extended || !m_ewo.isActive() || m_ewo.isEmpty())
        return {};
    // The sheet is posted before it is judged, so what was typed is stored even when leaving is
    // then refused.
    if (m_ewo.isEditing())
        m_ewo.post();
    const QString check = tr("Zkontrolujte a doplňte.");
    QStringList needed{u"ZacPoruchy"_s, u"PrevPoruchy"_s, u"StartStroje"_s, u"StartVyr"_s};
    needed += phases();
    for (const QString &field : needed)
        if (m_ewo[field].isNull()) {
            if (page == firstPage)
                return refuse(
                    tr("Nejsou vyplněny všechny požadované datumy či minuty v EWO formuláři!")
                    + u"\n\r"_s + check);
            return {.allowed = false, .page = firstPage, .control = {}};
        }
    const QDateTime takeover = m_ewo[u"PrevPoruchy"_s].asDateTime();
    const QDateTime end = m_ewo[u"StartStroje"_s].asDateTime();
    // Equal times pass: the takeover may fall on the start of the fault, and StartVyr on
    // StartStroje.
    if (takeover < m_ewo[u"ZacPoruchy"_s].asDateTime() || m_ewo[u"StartVyr"_s].asDateTime() < end)
        return refuse(tr("Nesprávně zadané pořadí datumů v EWO formuláři!"));
    if (m_ewo[u"ZacDiagMin"_s].asInt() <= 0)
        return refuse(tr("Nulové minuty diagnostiky!"));
    int recorded = 0;
    for (const QString &phase : phases())
        recorded += m_ewo[phase].asInt();
    const int elapsed = elapsedMinutes(takeover, end);
    // Phases of 10, 15, 5 and 20 minutes make 50; against 60 elapsed minutes the message asks for
    // 10 more. A sum above the elapsed time is accepted.
    if (recorded < elapsed)
        return refuse(remainingText(elapsed - recorded));
    if (!faultTypes().contains(m_ewo[u"TypPoruchy"_s].asString()))
        return refuse(tr("Není vyplněný Typ poruchy v EWO formuláři!") + u"\n\r"_s + check);
    return {};
}

} // namespace maintenance::entry::checks
