#pragma once

#include "ui/filters/StoredFilterMemory.h"

#include <QString>
#include <QStringList>

#include <array>

namespace shell {

// The name of the stored filter last chosen for each of seven lists, with
// whether it was an advanced filter; the lists show it before the text of
// their active filter. The failure reports keep a second copy of the name
// for the titles of their charts, which only a new choice replaces.
class StoredFilterNames : public ui::filters::StoredFilterMemory
{
public:
    struct Entry
    {
        QString name;
        bool advanced = false;
    };

    // The lists by their table names, in a fixed order.
    static const QStringList &files();

    // A stored filter of the list was chosen; other lists set nothing.
    void remember(const QString &file, const QString &name, bool advanced) override;
    // The filter being edited changed: the list's name goes.
    void forget(const QString &file) override;
    // After an apply on page 0 (user), 1 (advanced) or 2 (combined): every
    // name whose advanced flag, as 0 or 1, is not the page goes.
    void reconcile(int page) override;

    Entry entry(const QString &file) const;
    QString name(const QString &file) const { return entry(file).name; }
    const QString &chartsName() const { return m_chartsName; }
    // "(" + name + ") " + filter while a name is kept, else the filter.
    QString describe(const QString &file, const QString &filter) const;

private:
    static int indexOf(const QString &file);

    std::array<Entry, 7> m_entries;
    QString m_chartsName;
};

} // namespace shell
