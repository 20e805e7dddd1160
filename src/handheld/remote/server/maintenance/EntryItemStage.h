#pragma once

#include "handheld/maintenance/entry/EntryItem.h"

#include <QHash>
#include <QList>

#include <atomic>

namespace handheld::remote {

// The photos and the voice note a device sends ahead of its maintenance
// save, each in a request of its own (the save's one request could not hold
// them all), kept by the session until its next save takes them: one item
// per kind, a new one replacing the old. The bytes every session holds so
// are capped together.
class EntryItemStage
{
public:
    // The bytes all sessions' stages hold, and their cap.
    class Budget
    {
    public:
        explicit Budget(qint64 cap)
            : m_cap(cap)
        {
        }
        // False, taking nothing, when the bytes would pass the cap.
        bool take(qint64 bytes);
        void give(qint64 bytes) { m_held -= bytes; }
        qint64 held() const { return m_held.load(); }

    private:
        const qint64 m_cap;
        std::atomic<qint64> m_held{0};
    };

    EntryItemStage() = default;
    ~EntryItemStage();
    EntryItemStage(const EntryItemStage &) = delete;
    EntryItemStage &operator=(const EntryItemStage &) = delete;

    // Throws RemoteError when the budget has no room; the item it replaces
    // is dropped first. A session's stage uses one budget.
    void put(maintenance::EntryItem item, Budget &budget);
    // The staged items of the kinds the save names, in the order named;
    // everything staged is gone afterwards. Throws RemoteError when one of
    // them did not arrive.
    QList<maintenance::EntryItem> take(const QList<maintenance::EntryItem> &named);
    void clear();
    qint64 bytes() const;
    // The bytes held of the other kinds than the one given (which a new item
    // of its kind replaces).
    qint64 bytesBesides(int kind) const;

private:
    QHash<int, maintenance::EntryItem> m_items;
    Budget *m_budget = nullptr;
};

} // namespace handheld::remote
