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
    // The file the last print of a failure report or of their list went to
    // (empty when it went to the screen or a printer): the program's last
    // print file, which the report mail opens.
    QString reportPrintFile;

    bool wholePeriod() const { return DatumTiskOd.isNull(); }
};

} // namespace reporting
