/*
 * Maps the Main section of the settings file to a struct and back, and works out where that file
 * lies. Reading starts from the struct's own defaults and overwrites them with the keys found.
 * Writing loads the file again first and sets only the keys the WriteState allows, so the
 * remaining keys survive. Keys that read() knows but write() does not set, such as the INST_ ones,
 * are therefore changed only in the file itself.
 */
#include "handheld/shell/PocketaSettings.h"

#include "handheld/shell/IniSection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace handheld::shell {

PocketaSettings PocketaSettings::read(const QString &file)
{
    IniSection ini(file, u"Main"_s);
    ini.read();
    PocketaSettings s;
    // The member's default is passed as its own fallback, here and below, so a missing key or a
    // number that does not parse leaves the default standing.
    s.userName = ini.text(u"USERNAME"_s, s.userName);
    s.url = ini.text(u"URL"_s, s.url);
    s.camWidth = ini.number(u"CAM_WIDTH"_s, s.camWidth);
    s.camHeight = ini.number(u"CAM_HEIGHT"_s, s.camHeight);
    s.colorMenu = ini.text(u"COLOR_MENU"_s, s.colorMenu);
    s.newReportNotice = ini.yesNo(u"PARAM_NEWHLAS"_s, s.newReportNotice);
    // Kept as text and turned into a number only in pollIntervalMs(), so an unusable entry is read
    // and written back unchanged.
    s.newReportMinutes = ini.text(u"PARAM_NEWHLASMIN"_s, s.newReportMinutes);
    s.lastReportNumber = ini.number(u"PARAM_LASTPORHLAS"_s, s.lastReportNumber);
    s.requirePassword = ini.yesNo(u"PARAM_REQPASSWORD"_s, s.requirePassword);
    s.barcodeIndex = ini.number(u"PARAM_BARCODE"_s, s.barcodeIndex);
    s.menu = ini.text(u"MENU"_s, s.menu);
    s.language = ini.number(u"LANG"_s, s.language);
    s.alarmLoop = ini.yesNo(u"ALARM_LOOP"_s, s.alarmLoop);
    s.alarmIndex = ini.number(u"ALARM_INDEX"_s, s.alarmIndex);
    s.alarmVolume = ini.number(u"ALARM_VOLUME"_s, s.alarmVolume);
    s.menuFontSize = ini.number(u"FONT_MENU"_s, s.menuFontSize);
    s.machineTree = ini.yesNo(u"PARAM_HIER"_s, s.machineTree);
    s.photoFolder = ini.text(u"PARAM_FOTKY"_s, s.photoFolder);
    s.cameraIndex = ini.number(u"PARAM_KAMERA"_s, s.cameraIndex);
    s.scannerIndex = ini.number(u"PARAM_WINSCANNER"_s, s.scannerIndex);
    s.gridPendingReports = ini.text(u"GridEditor_GridNevyrHlasNew"_s, {});
    s.gridResolvedReports = ini.text(u"GridEditor_GridVyrHlasNew"_s, {});
    s.gridRepairTasks = ini.text(u"GridEditor_GridUkonyUdrzbyNew"_s, {});
    s.caFile = ini.text(u"CA_FILE"_s, {});
    // IniSection returns values with their spaces, so the installation entries are trimmed here; a
    // missing key gives an empty string.
    s.installations.longTimeout = ini.text(u"INST_TIMEOUT60"_s, {}).trimmed();
    s.installations.toolScreen = ini.text(u"INST_NASTROJE"_s, {}).trimmed();
    s.installations.ewoForm = ini.text(u"INST_EWO"_s, {}).trimmed();
    s.installations.emptyFailureText = ini.text(u"INST_BEZ_POPISU"_s, {}).trimmed();
    s.installations.costCentreSubject = ini.text(u"INST_PREDMET_STREDISKO"_s, {}).trimmed();
    s.installations.noMailNote = ini.text(u"INST_BEZ_ZAZNAMU_MAILU"_s, {}).trimmed();
    s.installations.unfinishedTask = ini.text(u"INST_NEDOKONCENY_UKON"_s, {}).trimmed();
    s.installations.mandatoryTasks = ini.text(u"INST_POVINNE_UKONY"_s, {}).trimmed();
    s.installations.criticalTasks = ini.text(u"INST_KRITICKE_UKONY"_s, {}).trimmed();
    s.installations.coSigner = ini.text(u"INST_PODPIS_UZIVATELE"_s, {}).trimmed();
    s.installations.noNote = ini.text(u"INST_BEZ_POZNAMKY"_s, {}).trimmed();
    s.installations.preventionNoNote = ini.text(u"INST_PREVENCE_BEZ_POZNAMKY"_s, {}).trimmed();
    s.installations.reportType = ini.text(u"INST_TYP_HLASENI"_s, {}).trimmed();
    s.installations.fourTypes = ini.text(u"INST_CTYRI_TYPY_OPRAVY"_s, {}).trimmed();
    s.installations.endDate = ini.text(u"INST_DATUM_KONCE"_s, {}).trimmed();
    s.installations.anyIssueStore = ini.text(u"INST_VYDEJ_Z_KAZDEHO_SKLADU"_s, {}).trimmed();
    // Covers both a missing key and one stored empty; the next write() then stores the folder
    // chosen here.
    if (s.photoFolder.isEmpty())
        s.photoFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
                            .filePath(u"Camera Roll"_s);
    return s;
}

bool PocketaSettings::write(const QString &file, const WriteState &state) const
{
    IniSection ini(file, u"Main"_s);
    // Without this read the written file would hold only the keys set below, and its other
    // sections would be lost.
    ini.read();
    // An address that never connected, or still a template, is not kept.
    if (state.connected && !url.contains(u'[') && !url.contains(u']'))
        ini.setText(u"URL"_s, url);
    // The plant's own certificate chosen or confirmed on the settings screen.
    if (!caFile.isEmpty())
        ini.setText(u"CA_FILE"_s, caFile);
    ini.setNumber(u"CAM_HEIGHT"_s, camHeight);
    ini.setNumber(u"CAM_WIDTH"_s, camWidth);
    ini.setText(u"COLOR_MENU"_s, colorMenu);
    ini.setYesNo(u"PARAM_NEWHLAS"_s, newReportNotice);
    ini.setText(u"PARAM_NEWHLASMIN"_s, newReportMinutes);
    ini.setYesNo(u"PARAM_REQPASSWORD"_s, requirePassword);
    ini.setNumber(u"PARAM_BARCODE"_s, barcodeIndex);
    ini.setNumber(u"LANG"_s, language);
    ini.setYesNo(u"ALARM_LOOP"_s, alarmLoop);
    ini.setNumber(u"ALARM_INDEX"_s, alarmIndex);
    ini.setNumber(u"ALARM_VOLUME"_s, alarmVolume);
    ini.setNumber(u"FONT_MENU"_s, menuFontSize);
    ini.setYesNo(u"PARAM_HIER"_s, machineTree);
    // These values belong to a login; without one the file's entries stay as they are.
    if (state.loggedIn) {
        ini.setText(u"USERNAME"_s, userName);
        // Zero is the default, so it is not written over a number stored earlier.
        if (lastReportNumber > 0)
            ini.setNumber(u"PARAM_LASTPORHLAS"_s, lastReportNumber);
        ini.setText(u"MENU"_s, menu);
    }
    ini.setText(u"PARAM_FOTKY"_s, photoFolder);
    ini.setNumber(u"PARAM_KAMERA"_s, cameraIndex);
    ini.setNumber(u"PARAM_WINSCANNER"_s, scannerIndex);
    // The grid texts depend on the header naming a user, a separate condition from loggedIn.
    if (state.userLabelVisible) {
        ini.setText(u"GridEditor_GridVyrHlasNew"_s, gridResolvedReports);
        ini.setText(u"GridEditor_GridNevyrHlasNew"_s, gridPendingReports);
        ini.setText(u"GridEditor_GridUkonyUdrzbyNew"_s, gridRepairTasks);
    }
    return ini.write();
}

QString PocketaSettings::defaultFile()
{
    // Beside the program, unless an installed program's folder is not the
    // user's to write: then the user's own configuration folder.
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (QFileInfo(programFolder).isWritable())
        return QDir(programFolder).filePath(u"Pocketa.ini"_s);
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // writableLocation() only names the folder and does not create it, and a later write could not
    // open a file in a folder that is not there.
    QDir().mkpath(own);
    return QDir(own).filePath(u"Pocketa.ini"_s);
}

int PocketaSettings::pollIntervalMs() const
{
    bool ok = false;
    const int minutes = newReportMinutes.toInt(&ok);
    // "5" gives 300000 ms; "0", a negative number or "abc" falls back to one minute, 60000 ms,
    // since a timer with a zero interval would fire without pause.
    return (ok && minutes > 0 ? minutes : 1) * 60000;
}

} // namespace handheld::shell
