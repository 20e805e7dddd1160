/*
 * Registers itself in the context's services while it lives, so that of() finds it.
 */
#include "maintenance/entry/save/EntrySteps.h"

#include "core/app/AppContext.h"

namespace maintenance::entry {

EntrySteps::EntrySteps(core::AppContext &context, QObject *parent)
    : QObject(parent)
    , m_context(context)
{
    m_context.services.set<EntrySteps>(this);
}

EntrySteps::~EntrySteps()
{
    // Clears only its own entry; another instance registered since stays.
    if (m_context.services.get<EntrySteps>() == this)
        m_context.services.set<EntrySteps>(nullptr);
}

EntrySteps *EntrySteps::of(const core::AppContext &context)
{
    return context.services.get<EntrySteps>();
}

} // namespace maintenance::entry
