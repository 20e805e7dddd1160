#pragma once

#include "handheld/shell/HandheldInstallations.h"
#include "handheld/shell/ServiceAddress.h"

#include <QString>

namespace handheld::shell {

// The device's settings file "Pocketa.ini" beside the program (section Main),
// every key with its default.
struct PocketaSettings
{
    static inline const QString defaultMenu = QStringLiteral("A00A01A10A11A20A21A30A31");
    static inline const QString defaultColorMenu = QStringLiteral("#FFEFF1EB");
    static constexpr int defaultMenuFontSize = 12;

    QString userName; // a new device proposes nobody
    QString url = ServiceAddress::addressTemplate;
    int camWidth = 0;
    int camHeight = 0;
    QString colorMenu = defaultColorMenu;
    bool newReportNotice = true;
    QString newReportMinutes = QStringLiteral("1");
    int lastReportNumber = 0;
    bool requirePassword = true;
    int barcodeIndex = 12;
    QString menu = defaultMenu;
    int language = 0;
    bool alarmLoop = false;
    int alarmIndex = 0;
    int alarmVolume = 1;
    int menuFontSize = defaultMenuFontSize;
    bool machineTree = false;
    QString photoFolder;
    int cameraIndex = 0;
    int scannerIndex = 0;
    QString gridPendingReports;
    QString gridResolvedReports;
    QString gridRepairTasks;
    // Trusted certificates of the service besides the system's (PEM file).
    QString caFile;
    HandheldInstallations installations;

    // What decides which keys are written.
    struct WriteState
    {
        bool connected = false;       // the last connection succeeded
        bool loggedIn = false;        // the login screen is hidden
        bool userLabelVisible = false; // the header names a user
    };

    // A missing file or key gives the default; an empty photo folder becomes
    // the pictures folder's "Camera Roll".
    static PocketaSettings read(const QString &file);
    // Writes the keys the state allows and keeps the others of the file.
    bool write(const QString &file, const WriteState &state) const;

    // "Pocketa.ini" in the program's folder (the user's configuration folder
    // when the program's is not writable).
    static QString defaultFile();
    // The poll interval of new failure reports.
    int pollIntervalMs() const;
};

} // namespace handheld::shell
