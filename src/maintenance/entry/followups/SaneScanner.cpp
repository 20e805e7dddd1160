/*
 * Scans one page into a file by running SANE's scanimage as a child process and turns its exit
 * into a ScannerSource::Result. scan() looks the program up, builds the arguments from the
 * settings and blocks its thread until the process ends.
 */
#include "maintenance/entry/followups/SaneScanner.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace maintenance::entry::followups {

namespace {

QString formatOf(const QString &fileType)
{
    const QString type = fileType.toUpper();
    if (type == u"JPG"_s)
        return u"jpeg"_s;
    if (type == u"TIF"_s)
        return u"tiff"_s;
    if (type == u"PNG"_s)
        return u"png"_s;
    return u"pnm"_s; // the nearest SANE writes to a bitmap
}

} // namespace

QString SaneScanner::program()
{
    return QStandardPaths::findExecutable(u"scanimage"_s);
}

ScannerSource::Result SaneScanner::scan(const Settings &settings, const QString &target)
{
    const QString scanner = program();
    if (scanner.isEmpty())
        return {.outcome = Outcome::NotInstalled};
    // The scan area is given in millimetres, 210 by 297 being A4.
    QStringList arguments{u"--format=%1"_s.arg(formatOf(settings.fileType)),
                          u"--resolution=%1"_s.arg(settings.resolution),
                          u"-x"_s,
                          u"210"_s,
                          u"-y"_s,
                          u"297"_s,
                          u"--output-file"_s,
                          target};
    // Any other pixel type adds no mode, so the device's default applies.
    const QString mode = settings.pixelType.toUpper();
    if (mode == u"BW"_s)
        arguments << u"--mode=Lineart"_s;
    else if (mode == u"RGB"_s)
        arguments << u"--mode=Color"_s;
    QProcess process;
    process.start(scanner, arguments);
    if (!process.waitForStarted())
        return {.outcome = Outcome::NotInstalled};
    // A page takes long on slow devices; the user waits under the wait cursor.
    process.waitForFinished(-1);
    // A crash counts as a failure too. A plain non-zero exit, say 7 without a process error, gives
    // code 7 and detail 5, which is QProcess::UnknownError.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // What was written before the failure must not pass for a page.
        QFile::remove(target);
        return {
            .outcome = Outcome::Failed, .code = process.exitCode(), .detail = int(process.error())};
    }
    return {.outcome = Outcome::Scanned};
}

} // namespace maintenance::entry::followups
