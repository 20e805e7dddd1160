/*
 * Looks a typed value up in a code list and, when the list lacks it, warns and clears the field;
 * the list cursor is left open or closed as it was found.
 */
#include "core/modules/tdm2/CodeListCheck.h"

#include "core/app/Prompt.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;

CodeListCheck::CodeListCheck(data::TableDataset &list, QString listField, Prompt &prompt)
    : m_list(list)
    , m_listField(std::move(listField))
    , m_prompt(prompt)
{
}

void CodeListCheck::check(data::Field &value, const QString &checkName)
{
    if (value.isNull())
        return;
    // Opened for the check and closed after it, so a changed list counts at once.
    const bool wasOpen = m_list.isActive();
    if (!wasOpen)
        m_list.open();
    else
        m_list.refresh();
    const bool listed = m_list.locate(m_listField, {value.value()});
    // The result is already held in listed, so the cursor can close before the warning is shown.
    if (!wasOpen)
        m_list.close();
    if (listed)
        return;
    const QString typed = value.asString();
    m_prompt.warning(TDM2::tr("Hodnota není v číselníku.") + u' ' + checkName + u':' + typed);
    value.clear();
}

} // namespace core::modules::tdm2
