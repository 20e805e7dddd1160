/*
 * Stores a group's numbering formula from the settings on the dataset's current row. prepare()
 * fills in a missing first text, and save() asks, checks, posts the settings and only then writes
 * the formula text and restarts the counter.
 */
#include "stock/catalogue/GroupFormulaSave.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "stock/catalogue/MaterialCodeFormula.h"

using namespace Qt::StringLiterals;

namespace stock::catalogue {

namespace {

MaterialCodeFormula formulaOf(const core::data::Dataset &g)
{
    MaterialCodeFormula f;
    f.withText1 = g[u"JeText1"_s].asBool();
    f.withText2 = g[u"JeText2"_s].asBool();
    f.withNumber = g[u"JeCislo"_s].asBool();
    f.withYearMonth = g[u"YYMM"_s].asBool();
    f.text1 = g[u"VzorText1"_s].asString();
    f.text2 = g[u"VzorText2"_s].asString();
    f.separator1 = g[u"Oddelovac1"_s].asString();
    f.separator2 = g[u"Oddelovac2"_s].asString();
    f.position1 = g[u"PorText1"_s].asInt();
    f.position2 = g[u"PorText2"_s].asInt();
    f.positionNumber = g[u"PorCislo"_s].asInt();
    f.digits = g[u"PocetMistCisla"_s].isNull() ? 0 : g[u"PocetMistCisla"_s].asInt();
    return f;
}

} // namespace

GroupFormulaSave::GroupFormulaSave(core::data::Dataset &group, core::Prompt &prompt)
    : m_group(group)
    , m_prompt(prompt)
{
}

void GroupFormulaSave::prepare()
{
    if (m_group.isEmpty() || !m_group[u"VzorText1"_s].asString().isEmpty())
        return;
    if (!m_group.isEditing())
        m_group.edit();
    m_group[u"VzorText1"_s] = m_group[u"Skupina"_s].value();
    m_group.post();
}

bool GroupFormulaSave::save()
{
    if (m_group.isEmpty())
        return false;
    // With a next number of 57 and a first number of 1 the user is told "57" to "1", and a stored
    // formula sets DalsiIntCis to 1.
    const int next = m_group[u"DalsiIntCis"_s].asInt();
    const int first = m_group[u"VzorCislo"_s].asInt();
    if (m_group[u"JeCislo"_s].asBool() && next != first)
        m_prompt.message(tr("Dojde ke změně nastavení dalšího interního čísla.") + u"\n\r"_s
                         + tr("z   : ") + QString::number(next) + u"\n\r"_s + tr("na : ")
                         + QString::number(first));
    // Read before the question, while the row still holds the user's changes; cancel() below would
    // drop them.
    const MaterialCodeFormula formula = formulaOf(m_group);
    if (!m_prompt.confirm(tr("Opravdu zapsat tento vzorec číslování?"))) {
        if (m_group.isEditing())
            m_group.cancel();
        return false;
    }
    const QString refusal = formula.refusal();
    // Equal positions are tested before post(), because only unposted changes can still be
    // cancelled.
    if (formula.samePositions()) {
        m_prompt.warning(refusal);
        if (m_group.isEditing())
            m_group.cancel();
        return false;
    }
    if (m_group.isEditing())
        m_group.post();
    // Any other refusal comes after post(), so the settings are kept while Vzorec and DalsiIntCis
    // stay as they were.
    if (!refusal.isEmpty()) {
        m_prompt.warning(refusal);
        return false;
    }
    const QString text = formula.displayText();
    if (text.isEmpty())
        return false;
    m_group.edit();
    m_group[u"Vzorec"_s] = text;
    m_group[u"DalsiIntCis"_s] = first;
    m_group.post();
    return true;
}

} // namespace stock::catalogue
