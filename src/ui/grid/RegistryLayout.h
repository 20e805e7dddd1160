#pragma once

#include "ui/grid/GridColumns.h"

class QSettings;

namespace ui::grid {

// The column layout of the popup's "Save column layout" and "Restore column
// layout" entries, kept in the settings store under a key and section per
// grid. A caption or text holding a comma is stored in double quotes.
class RegistryLayout
{
public:
    RegistryLayout(QSettings &settings, QString key, QString section);

    void save(const GridColumns &columns);
    // False (columns untouched) when nothing is stored.
    bool restore(GridColumns &columns);

private:
    QString group() const;

    QSettings &m_settings;
    QString m_key;
    QString m_section;
};

} // namespace ui::grid
