#pragma once

#include <QDateTime>
#include <QString>

namespace reporting {

// What the prints of one run share: the period chosen in the print dialog
// (both null for the whole time, "vše"), the layout name the last choice left
// and the file of the last print to a file. Owned by the main window.
struct PrintState
{
    QDateTime DatumTiskOd;
    QDateTime DatumTiskDo;
    QString AktTemplate;
    QString printFile;

    bool wholePeriod() const { return DatumTiskOd.isNull(); }
};

} // namespace reporting
