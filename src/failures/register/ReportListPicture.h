#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

class QImage;

namespace failures {

// The picture of the report list a display workstation shows: saved into
// the user's print folder (UisParam.PrintToFilePath) as
// "NahledHlaseniQVX_YYYYMMDD_HHMM.jpg", the earlier pictures of that name
// removed first. Only files with that prefix in that folder are touched.
class ReportListPicture
{
    Q_DECLARE_TR_FUNCTIONS(failures::ReportListPicture)

public:
    static inline const QString prefix = QStringLiteral("NahledHlaseniQVX");

    static QString fileName(const QDateTime &now);
    // Saves the picture; the error, empty when saved.
    static QString save(const QImage &picture, const QString &folder, const QDateTime &now);
};

} // namespace failures
