#include "ui/kit/NavigatorActions.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"

namespace ui::kit {

using core::data::Dataset;

NavigatorActions::NavigatorActions(Dataset &dataset, core::Prompt &prompt)
    : m_dataset(dataset)
    , m_prompt(prompt)
{
}

bool NavigatorActions::enabled(Button button) const
{
    if (!m_dataset.isActive())
        return false;
    const bool editing = m_dataset.isEditing();
    const bool writable = !m_dataset.isReadOnly();
    const bool hasRecord = m_dataset.recNo() >= 0;
    switch (button) {
    case Button::First:
    case Button::Prior: return hasRecord && !m_dataset.bof();
    case Button::Next:
    case Button::Last: return hasRecord && !m_dataset.eof();
    case Button::Insert: return writable && !editing;
    case Button::Edit: return writable && !editing && hasRecord;
    case Button::Delete: return writable && hasRecord;
    case Button::Post:
    case Button::Cancel: return editing;
    case Button::Refresh: return !editing;
    }
    return false;
}

bool NavigatorActions::press(Button button)
{
    if (!enabled(button))
        return false;
    if (button == Button::Delete && m_deleteAsked && !m_prompt.confirm(tr("Smazat záznam?")))
        return false;
    return core::data::runShowingErrors(&m_prompt, [&] {
        switch (button) {
        case Button::First: m_dataset.first(); break;
        case Button::Prior: m_dataset.prior(); break;
        case Button::Next: m_dataset.next(); break;
        case Button::Last: m_dataset.last(); break;
        case Button::Insert: m_dataset.insert(); break;
        case Button::Delete: m_dataset.remove(); break;
        case Button::Edit: m_dataset.edit(); break;
        case Button::Post: m_dataset.post(); break;
        case Button::Cancel: m_dataset.cancel(); break;
        case Button::Refresh: m_dataset.refresh(); break;
        }
    });
}

} // namespace ui::kit
