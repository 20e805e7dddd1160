#pragma once

#include <QString>
#include <QVariantList>

#include <vector>

namespace maintenance::workpanel {

// The workers with an open stretch on an unfinished maintenance record, for
// the multi-day list's "Pracovníci na údržbě".
class WorkersOnRecords
{
public:
    // The columns the list may sort by, as they are shown.
    static const std::vector<QString> &sortFields();

    // The query of the tab in the order of field (one of sortFields(); any
    // other sorts by surname), ascending unless descending, and its values.
    static QString sql(const QString &field, bool descending);
    static QVariantList values();
};

} // namespace maintenance::workpanel
