/*
 * Saves the numbering settings of the current series row together with the readable formula and
 * the next counter derived from them. save() talks to the user through m_prompt, posts the
 * settings first and then opens a second edit for the two derived fields. restartedCounter() is
 * used twice, for the notice and for the value written.
 */
#include "purchasing/series/OrderNumberFormula.h"

#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/tdmobj/OrderNumberPattern.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using core::modules::tdmobj::OrderNumberPattern;

namespace purchasing::series {

OrderNumberFormula::OrderNumberFormula(core::data::TableDataset &series, core::Prompt &prompt)
    : m_series(series)
    , m_prompt(prompt)
{
}

QString OrderNumberFormula::formula(const core::data::TableDataset &series)
{
    return OrderNumberPattern::of(series).readable(series[u"JeCisObj"_s].asBool());
}

// With VzorCisObj 1 and a next number of 57 the result is 57 once orders exist, and 1 when none
// do; with VzorCisObj 100 it is 100 either way. A row without an ID cannot have numbered orders
// yet.
int OrderNumberFormula::restartedCounter() const
{
    const int from = m_series[u"VzorCisObj"_s].asInt();
    const QVariant id = m_series[u"ID"_s].value();
    if (id.isNull())
        return from;
    // Orders numbered from this series' counter: its own and those of the
    // series that share it.
    const bool numbered = !m_series.connection()
                               .scalar(u"SELECT 1 FROM ObjH WHERE IDradyObj = ? OR IDradyObj IN "
                                       u"(SELECT ID FROM RadyObj WHERE IDcisRady = ?) LIMIT 1"_s,
                                       {id, id})
                               .isNull();
    if (!numbered)
        return from;
    // The next number is read from the table and not from the dataset row, which may have been
    // loaded before other orders were numbered.
    const int next = m_series.connection()
                         .scalar(u"SELECT DalsiIntCis FROM RadyObj WHERE ID = ?"_s, {id})
                         .toInt();
    return std::max(from, next);
}

bool OrderNumberFormula::save()
{
    core::data::TableDataset &s = m_series;
    const auto cancel = [&s] {
        if (s.isEditing())
            s.cancel();
        return false;
    };
    const int counter = restartedCounter();
    if (s[u"JeCisObj"_s].asBool() && s[u"DalsiIntCis"_s].asInt() != counter)
        m_prompt.message(tr("Dojde ke změně nastavení dalšího interního čísla objednávek.")
                         + u"\n\r"_s + tr("z   : ") + QString::number(s[u"DalsiIntCis"_s].asInt())
                         + u"\n\r"_s + tr("na : ") + QString::number(counter));
    if (!m_prompt.confirm(tr("Opravdu zapsat tento vzorec číslování?")))
        return cancel();
    // Checked before the post, so that settings with repeated positions are cancelled and not
    // stored.
    if (OrderNumberPattern::of(s).positionsRepeat()) {
        m_prompt.message(tr("Stejná pořadí. Nelze uložit!"), core::Prompt::Icon::Warning);
        return cancel();
    }
    // After this post a refusal no longer takes the settings back; it only leaves Vzorec and
    // DalsiIntCis unwritten.
    if (s.isEditing())
        s.post();
    const QString text = formula(s);
    if (text.size() > maxLength) {
        m_prompt.message(tr("Vzorec je na více jak 20 míst!") + u"\n\r"_s
                             + tr("Upravte tak, aby ve vzorci bylo max 20 znaků."),
                         core::Prompt::Icon::Warning);
        return false;
    }
    if (text.isEmpty())
        return false;
    s.edit();
    s[u"Vzorec"_s] = text;
    // Worked out again because orders may have been numbered while the question was open; the
    // value can therefore be higher than the one announced.
    s[u"DalsiIntCis"_s] = restartedCounter();
    s.post();
    return true;
}

} // namespace purchasing::series
