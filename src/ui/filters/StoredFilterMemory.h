#pragma once

#include <QString>

namespace ui::filters {

// Where the filter dialogs report the stored filter a list was given, so the
// lists can show its name before their filter text; the main window keeps it.
class StoredFilterMemory
{
public:
    virtual ~StoredFilterMemory() = default;

    // A stored filter of the list (its table name) was chosen.
    virtual void remember(const QString &file, const QString &name, bool advanced) = 0;
    // The filter being edited changed: the list's name goes.
    virtual void forget(const QString &file) = 0;
    // After an apply on page 0 (user), 1 (advanced) or 2 (combined).
    virtual void reconcile(int page) = 0;
};

} // namespace ui::filters
