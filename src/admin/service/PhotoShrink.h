#pragma once

#include "admin/service/ServiceRun.h"

#include <QCoreApplication>
#include <QList>
#include <QSize>
#include <QString>

namespace core::db {
class Connection;
}
namespace core::log {
class VypisLog;
}

namespace admin::service {

// The machine and material photos above a size limit: listed with their
// sizes, or shrunk to fit a box and stored again as JPEG. A photo is never
// enlarged and is replaced only when the result is smaller.
class PhotoShrink
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    struct Photo
    {
        QString table; // Stroje or MatCis
        qint64 row = 0;
        QString code;
        qint64 bytes = 0;
    };

    PhotoShrink(core::db::Connection &connection, core::log::VypisLog &log,
                RunProgress progress = {});

    // The photos larger than limitKb kilobytes, machines first, then
    // materials, each in the order of its code.
    QList<Photo> oversized(int limitKb) const;

    // Lists the photos; answers their total in kB.
    double list(const QList<Photo> &photos);
    // Shrinks each photo to fit the box, in the caller's transaction; an
    // unreadable photo is a line of its own and the run goes on. Answers the
    // total in kB after the run.
    double shrink(const QList<Photo> &photos, QSize box);

    // Appends the total line under a rule of equals signs.
    void appendTotal(double totalKb);

    // The size a photo of that size gets in the box: a portrait by the box's
    // height, any other by its width; never larger than it is.
    static QSize scaledSize(QSize image, QSize box);

private:
    QString line(const Photo &photo) const;

    core::db::Connection &m_connection;
    core::log::VypisLog &m_log;
    RunProgress m_progress;
};

} // namespace admin::service
