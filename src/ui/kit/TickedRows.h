#pragma once

#include <QStringList>

namespace ui::kit {

// Rows a user ticked in a list, by key, in the order ticked. A picker with
// ticks hands back the ticked rows when any are ticked, else the current one.
class TickedRows
{
public:
    void setTicked(const QString &key, bool ticked);
    bool isTicked(const QString &key) const { return m_keys.contains(key); }
    const QStringList &keys() const { return m_keys; }
    // The ticked keys, or the current key alone when none is ticked (nothing
    // when there is no current row either).
    QStringList chosen(const QString &currentKey) const;

private:
    QStringList m_keys;
};

} // namespace ui::kit
