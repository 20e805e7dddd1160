/*
 * Builds a group's numbering pattern from its prefix, separator and digit count, and stores it
 * together with the new counter start. prepare() runs before the user edits and save() afterwards,
 * both on the group row the dataset stands on.
 */
#include "machines/extras/NumberingFormula.h"

#include "core/data/WriteFields.h"
#include "core/app/Prompt.h"
#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace machines::extras {

NumberingFormula::NumberingFormula(core::data::Dataset &groups, core::Prompt &prompt)
    : m_groups(groups)
    , m_prompt(prompt)
{
}

QString NumberingFormula::compose(const QString &prefix, const QString &separator, int digits)
{
    // Prefix "AB", separator "-" and 3 digits give "AB-nnn"; with 0 or 9 digits only "AB-"
    // remains.
    const QString counter = digits >= 1 && digits <= 8 ? QString(digits, u'n') : QString();
    return prefix + separator + counter;
}

void NumberingFormula::prepare()
{
    core::data::Dataset &g = m_groups;
    if (!g.isActive() || g.recNo() < 0 || !g[u"VzorText1"_s].asString().isEmpty())
        return;
    core::data::writeFields(g, {{u"VzorText1"_s, g[u"Skupina"_s].value()}});
}

void NumberingFormula::cancel()
{
    if (m_groups.isEditing())
        m_groups.cancel();
}

bool NumberingFormula::save()
{
    core::data::Dataset &g = m_groups;
    const qint64 next = g[u"DalsiIntCis"_s].asLargeInt();
    const qint64 from = g[u"VzorCislo"_s].asLargeInt();
    if (next != from)
        m_prompt.message(tr("Dojde ke změně nastavení dalšího interního čísla.") + u"\n"_s
                         + u"z   :  "_s + QString::number(next) + u"\n"_s + u"na :  "_s
                         + QString::number(from));
    if (!m_prompt.confirm(tr("Opravdu zapsat tento vzorec číslování?"))) {
        cancel();
        return false;
    }
    const QString formula = compose(g[u"VzorText1"_s].asString(), g[u"Oddelovac1"_s].asString(),
                                    g[u"PocetMistCisla"_s].asInt());
    // The check runs before the post, so a formula that is too long can still be dropped along
    // with the user's edits.
    if (formula.size() > maxLength) {
        m_prompt.warning(tr("Vzorec je na více jak 15 míst!") + u"\n"_s
                         + tr("Upravte tak, aby ve vzorci bylo max 15 znaků."));
        cancel();
        return false;
    }
    if (g.isEditing())
        g.post();
    // With no prefix, separator or counter, the group's other edits stay posted, but its formula
    // and next number are left as they were.
    if (formula.isEmpty())
        return true;
    g.edit();
    g[u"Vzorec"_s] = formula;
    // The next number is taken from VzorCislo, the change announced by the notice above.
    g[u"DalsiIntCis"_s] = g[u"VzorCislo"_s].value();
    g.post();
    return true;
}

} // namespace machines::extras
