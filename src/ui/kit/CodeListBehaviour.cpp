#include "ui/kit/CodeListBehaviour.h"

#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"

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

} // namespace ui::kit
