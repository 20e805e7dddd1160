/*
 * Saves a series' numbering formula in two posts: first the edited parts, then the text built from
 * them together with the restarted counter.
 */
#include "jobs/SeriesFormula.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/modules/tdmobj/OrderNumberPattern.h"

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

const QString counterPosition = u"PorCisZak"_s;

} // namespace

SeriesFormula::SeriesFormula(core::data::Dataset &series, core::Prompt &prompt)
    : m_series(series)
    , m_prompt(prompt)
{
}

QString SeriesFormula::pattern(const core::data::Dataset &series)
{
    return core::modules::tdmobj::OrderNumberPattern::of(series, counterPosition)
        .readable(series[u"JeCisZak"_s].asBool());
}

bool SeriesFormula::save()
{
    core::data::Dataset &s = m_series;
    const auto cancel = [&s] {
        if (s.isEditing())
            s.cancel();
        return false;
    };
    // A notice only, the question follows either way. With DalsiIntCis 120 and VzorCisZak 1 it
    // announces the change from 120 to 1.
    if (s[u"JeCisZak"_s].asBool() && s[u"DalsiIntCis"_s].asInt() != s[u"VzorCisZak"_s].asInt())
        m_prompt.message(tr("Dojde ke změně nastavení dalšího interního čísla zakázek.") + u"\n\r"_s
                         + tr("z   : ") + QString::number(s[u"DalsiIntCis"_s].asInt()) + u"\n\r"_s
                         + tr("na : ") + QString::number(s[u"VzorCisZak"_s].asInt()));
    if (!m_prompt.confirm(tr("Opravdu zapsat tento vzorec číslování?")))
        return cancel();
    if (core::modules::tdmobj::OrderNumberPattern::of(s, counterPosition).positionsRepeat()) {
        m_prompt.warning(tr("Stejná pořadí. Nelze uložit!"));
        return cancel();
    }
    // Past this post the edit can no longer be cancelled. A refusal below returns false with the
    // edited parts stored, while Vzorec and DalsiIntCis are not set here.
    if (s.isEditing())
        s.post();
    const QString formula = pattern(s);
    // 20 characters still pass, 21 are refused.
    if (formula.size() > maxLength) {
        m_prompt.warning(tr("Vzorec je na více jak 20 míst!") + u"\n\r"_s
                         + tr("Upravte tak, aby ve vzorci bylo max 20 znaků."));
        return false;
    }
    if (formula.isEmpty())
        return false;
    s.edit();
    s[u"Vzorec"_s] = formula;
    s[u"DalsiIntCis"_s] = s[u"VzorCisZak"_s].value();
    s.post();
    return true;
}

} // namespace jobs
