/*
 * Guards the moves of a shared dataset that a list makes when it is opened, confirmed or closed.
 * Positioning opens the dataset first, then searches it; confirming posts what is pending, and
 * closing asks before it posts or cancels. Database work inside runShowingErrors reports its
 * failure through the prompt and comes back as false.
 */
#include "ui/kit/CodeListBehaviour.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace ui::kit {

CodeListBehaviour::CodeListBehaviour(core::data::Dataset &dataset, QString keyField,
                                     core::Prompt &prompt)
    : m_dataset(dataset)
    , m_keyField(std::move(keyField))
    , m_prompt(prompt)
{
}

void CodeListBehaviour::open()
{
    if (!m_dataset.isActive())
        m_dataset.open();
}

void CodeListBehaviour::positionOn(const QVariant &value)
{
    open();
    const bool empty = value.isNull() || value.toString().isEmpty();
    core::data::runShowingErrors(&m_prompt, [&] {
        // An empty value skips the search altogether, so a record with an empty key is never
        // chosen by it.
        if (empty || !m_dataset.locate(m_keyField, {value}))
            m_dataset.first();
    });
}

bool CodeListBehaviour::accept()
{
    return core::data::runShowingErrors(&m_prompt, [&] {
        if (m_dataset.isEditing())
            m_dataset.post();
    });
}

bool CodeListBehaviour::settlePending(core::data::Dataset &dataset, core::Prompt &prompt)
{
    if (!dataset.isEditing())
        return true;
    // Both texts are looked up under the RegisterBehaviour context; under another name their
    // existing translations would not be found.
    const QString question =
        QCoreApplication::translate("ui::kit::RegisterBehaviour",
                                    "Ve formuláři jsou nepotvrzené změny v datech.")
        + u"\n"_s
        + QCoreApplication::translate("ui::kit::RegisterBehaviour", " Chcete je uložit ?");
    if (prompt.confirm(question))
        return core::data::runShowingErrors(&prompt, [&] { dataset.post(); });
    dataset.cancel();
    return true;
}

} // namespace ui::kit
