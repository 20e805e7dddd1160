/*
 * Holds one item per kind for a session and counts its bytes against a budget that sessions share.
 * put takes room before it stores an item, while take and the destructor go through clear, which
 * gives the room back. The count stays right only while each stored byte is taken once and given
 * back once.
 */
#include "handheld/remote/server/maintenance/EntryItemStage.h"

#include "handheld/remote/RemoteError.h"

using namespace Qt::StringLiterals;
using handheld::maintenance::EntryItem;

namespace handheld::remote {

bool EntryItemStage::Budget::take(qint64 bytes)
{
    // A failed exchange loads the current count into held, so the cap is tested again with what
    // other threads took meanwhile. With a cap of 100 and 90 held, 10 passes and 11 is refused.
    qint64 held = m_held.load();
    do {
        if (held + bytes > m_cap)
            return false;
    } while (!m_held.compare_exchange_weak(held, held + bytes));
    return true;
}

EntryItemStage::~EntryItemStage()
{
    clear();
}

qint64 EntryItemStage::bytes() const
{
    qint64 sum = 0;
    for (const EntryItem &item : m_items)
        sum += item.bytes.size();
    return sum;
}

qint64 EntryItemStage::bytesBesides(int kind) const
{
    const auto same = m_items.constFind(kind);
    return bytes() - (same == m_items.constEnd() ? 0 : same->bytes.size());
}

void EntryItemStage::clear()
{
    if (m_budget)
        m_budget->give(bytes());
    m_items.clear();
}

void EntryItemStage::put(EntryItem item, Budget &budget)
{
    if (const auto old = m_items.constFind(item.kind); old != m_items.constEnd()) {
        m_budget->give(old->bytes.size());
        m_items.erase(old);
    }
    m_budget = &budget;
    if (!budget.take(item.bytes.size()))
        throw RemoteError(u"Server je právě přetížen. Zkuste to znovu později."_s);
    m_items.insert(item.kind, std::move(item));
}

QList<EntryItem> EntryItemStage::take(const QList<EntryItem> &named)
{
    QList<EntryItem> items;
    bool missing = false;
    for (const EntryItem &wanted : named) {
        const auto found = m_items.constFind(wanted.kind);
        if (found == m_items.constEnd())
            missing = true;
        else
            items.append(*found);
    }
    // Cleared before the refusal too; the items found are already copied into the result.
    clear();
    if (missing)
        throw RemoteError(u"Fotografie nebo hlasová zpráva zápisu nedorazila, uložte znovu."_s);
    return items;
}

} // namespace handheld::remote
