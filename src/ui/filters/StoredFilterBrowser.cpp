/*
 * Holds the logic of the stored-filter form and works directly on its dataset: the answers about
 * captions and panels come from the row the cursor stands on, while sorting and finding reorder or
 * move that same dataset. OK runs through accept, postPending and refuseBlankFilter in turn, so a
 * blank filter stops it before anything is posted or remembered. The dataset and the prompt are
 * held by reference and must outlive the browser.
 */
#include "ui/filters/StoredFilterBrowser.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/TableDataset.h"
#include "ui/filters/StoredFilterMemory.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace ui::filters {

StoredFilterBrowser::StoredFilterBrowser(core::data::TableDataset &stored, core::Prompt &prompt,
                                         StoredFilterMemory *names,
                                         std::function<bool()> openedFromMenu)
    : m_stored(stored)
    , m_prompt(prompt)
    , m_names(names)
    , m_openedFromMenu(std::move(openedFromMenu))
{
}

QString StoredFilterBrowser::caption() const
{
    const QString file = m_stored.isEmpty() ? QString() : m_stored[u"File"_s].asString();
    return tr("Předdefinované uložené filtry") + u" ["_s + file + u']';
}

bool StoredFilterBrowser::showsFilterMemo() const
{
    return !m_stored.isEmpty() && m_stored[u"JePokroc"_s].asBool();
}

StoredFilterBrowser::CombiPanel StoredFilterBrowser::combiPanel() const
{
    CombiPanel panel;
    if (m_stored.isEmpty() || !m_stored[u"JeCombi"_s].asBool())
        return panel;
    const bool plan = m_stored[u"JeCombiPlan"_s].asBool();
    const bool machines = m_stored[u"JeCombiStroje"_s].asBool();
    const bool kinds = m_stored[u"JeCombiDrUdr"_s].asBool();
    panel.shown = true;
    panel.joinLabel = m_stored[u"CombiPodminka"_s].asInt() != 0 ? u"OR"_s : u"AND"_s;
    // Machines and kinds without a plan show brackets but no AND; a plan with kinds alone shows
    // AND but no brackets; all three show both.
    panel.bracketsShown = machines && kinds;
    panel.andShown = plan && (machines || kinds);
    return panel;
}

QString StoredFilterBrowser::sortBy(const QString &field)
{
    static const QHash<QString, QString> indices{
        {u"Cis"_s, u"byCis"_s}, {u"Popis"_s, u"byPopis"_s}, {u"OsobniPor"_s, u"byOsobniPor"_s}};
    // An unknown field or the one already sorted returns before the dataset is touched, so such a
    // click leaves a pending edit alone.
    if (!indices.contains(field) || field == m_sorted)
        return m_sorted;
    m_stored.checkBrowseMode();
    m_stored.setIndexName(indices.value(field));
    m_sorted = field;
    return m_sorted;
}

bool StoredFilterBrowser::find(const QString &text)
{
    m_stored.checkBrowseMode();
    // A match returns from inside the loop, which leaves the cursor on the row found. An empty
    // text is contained in any string, so it stops at the first row.
    for (m_stored.first(); !m_stored.eof(); m_stored.next())
        for (const QString &field : {u"Cis"_s, u"Popis"_s, u"OsobniPor"_s})
            if (m_stored[field].asString().contains(text, Qt::CaseInsensitive))
                return true;
    m_stored.first();
    m_prompt.message(tr("Hledaný text \"%1\" nebyl nalezen.").arg(text));
    return false;
}

bool StoredFilterBrowser::refuseBlankFilter()
{
    // Only a row being edited is judged, so a blank filter that is already stored does not block
    // OK.
    if (!m_stored.isEditing() || !m_stored[u"Filter"_s].asString().trimmed().isEmpty())
        return false;
    m_prompt.warning(tr("Empty Filter!"));
    m_stored.cancel();
    return true;
}

bool StoredFilterBrowser::postPending()
{
    if (!m_stored.isEditing())
        return true;
    if (refuseBlankFilter())
        return false;
    try {
        m_stored.post();
    } catch (const core::data::Abort &) {
        return false;
    }
    return true;
}

bool StoredFilterBrowser::accept()
{
    if (!postPending())
        return false;
    // The memory may be null, and an empty list has no row to name; OK still succeeds in both
    // cases.
    if (m_names && !m_stored.isEmpty())
        m_names->remember(m_stored[u"File"_s].asString(), m_stored[u"Popis"_s].asString(),
                          m_stored[u"JePokroc"_s].asBool());
    return true;
}

} // namespace ui::filters
