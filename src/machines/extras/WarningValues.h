#pragma once

#include <QString>

namespace core::data {
class TableDataset;
}

namespace machines::extras {

// The extended values a machine shows in its warning window: its value rows
// with a window position (`JePorDoOkna` above 0), by position and item.
class WarningValues
{
public:
    // values: a cursor on `StrExUd`, ordered and limited here.
    static void show(core::data::TableDataset &values, const QString &machine);
};

} // namespace machines::extras
