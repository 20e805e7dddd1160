#pragma once

#include <QByteArray>
#include <QString>

namespace handheld::maintenance {

// A photo or the voice note of a maintenance entry as the server receives it
// ahead of the save: its kind (1 and 2 the photos, 4 the voice note), the
// file name it is stored under and its bytes.
struct EntryItem
{
    int kind = 0;
    QString fileName;
    QByteArray bytes;
};

} // namespace handheld::maintenance
