#include "maintenance/entry/followups/EwoSelections.h"

#include "core/app/Prompt.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "maintenance/entry/checks/EwoPhaseGuard.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::entry::followups {

using checks::EwoPhaseGuard;

EwoSelections::EwoSelections(core::data::TableDataset &analysis, core::Prompt &prompt)
    : m_analysis(analysis)
    , m_prompt(prompt)
{
}

void EwoSelections::set(const QString &field, const QVariant &value)
{
    if (!m_analysis.isEditing())
        m_analysis.edit();
    m_analysis[field] = value;
    m_analysis.post();
}

void EwoSelections::categoryClicked(const QString &type, bool checked)
{
    set(u"TypPoruchy"_s, checked ? QVariant(type) : QVariant());
}

void EwoSelections::causeClicked(int cause, bool isCause, bool checked)
{
    const QString other = isCause ? u"OK%1A"_s.arg(cause) : u"OK%1"_s.arg(cause);
    if (checked && m_analysis[other].asBool())
        set(other, false);
    if (isCause)
        takeOverCause();
}

void EwoSelections::takeOverCause()
{
    for (int n = 1; n <= 6; ++n) {
        if (!m_analysis[u"OK%1"_s.arg(n)].asBool())
            continue;
        const QString text = m_analysis[u"List%1"_s.arg(n)].asString();
        if (!text.isEmpty())
            set(u"Ana5proc1"_s, text);
        return;
    }
}

void EwoSelections::phaseLeft(const QString &phase, int typed)
{
    const QStringList &phases = EwoPhaseGuard::phases();
    const QDateTime takeover = m_analysis[u"PrevPoruchy"_s].asDateTime();
    const QDateTime from(takeover.date(), QTime(takeover.time().hour(), takeover.time().minute()));
    int sum = 0;
    for (const QString &each : phases)
        sum += m_analysis[each].asInt();
    if (!m_analysis[u"StartStroje"_s].isNull()) {
        const QDateTime end = m_analysis[u"StartStroje"_s].asDateTime();
        if (!takeover.isValid() || !end.isValid() || !(takeover < end))
            return;
        const int total = EwoPhaseGuard::elapsedMinutes(takeover, end);
        if (sum > total) {
            m_prompt.warning(tr("Nelze!"));
            // The other phases alone may exceed the time: the phase stops at 0.
            set(phase, std::max(0, typed + total - sum));
        } else if (phase == phases.last() && sum < total) {
            m_prompt.warning(EwoPhaseGuard::remainingText(total - sum));
        }
        return;
    }
    if (!takeover.isValid())
        return;
    for (const QString &each : phases) {
        if (each == phase)
            continue;
        if (m_analysis[each].isNull())
            return;
    }
    if (phase == phases.first() && m_analysis[phase].asInt() <= 0)
        return;
    set(u"StartStroje"_s, from.addSecs(qint64(sum) * 60));
}

QString EwoSelections::codeText(QList<int> checked)
{
    if (checked.isEmpty())
        return {};
    std::sort(checked.begin(), checked.end());
    QStringList numbers;
    for (int item : checked)
        numbers << QString::number(item);
    return u';' + numbers.join(u',');
}

QList<int> EwoSelections::codeItems(const QString &text)
{
    QList<int> items;
    for (const QString &part : text.mid(1).split(u',', Qt::SkipEmptyParts))
        items << part.toInt();
    return items;
}

int EwoSelections::limitOf(const QString &group)
{
    return group == u"cgZpusobOpravy"_s ? 2 : 5;
}

bool EwoSelections::allowTick(const QString &group, int checkedCount, core::Prompt &prompt)
{
    const int limit = limitOf(group);
    if (checkedCount <= limit)
        return true;
    prompt.message(limit == 2 ? tr("Vyberte max 2 položky") : tr("Vyberte max 5 položek"),
                   core::Prompt::Icon::None);
    return false;
}

} // namespace maintenance::entry::followups
