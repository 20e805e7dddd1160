/*
 * Scans the Foto column of Stroje and MatCis for values above a limit, then either logs them or
 * stores them again as smaller JPEGs. The list made by oversized feeds both list and shrink, and
 * the kilobytes these return go to appendTotal, which prints them as megabytes. The list carries
 * row numbers and sizes but no image data, so shrink reads each photo again before scaling it.
 */
#include "admin/service/PhotoShrink.h"

#include "admin/service/RowWrite.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/log/VypisLog.h"
#include "core/schema/SqlNames.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using core::schema::sqlnames::rowId;

namespace admin::service {

namespace {

constexpr int jpegQuality = 85;

QString decimals(double value, int places)
{
    // The decimal mark follows the user's locale but thousands are not grouped: 1234.5 never gets
    // a separator after the 1.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', places);
}

double kilobytes(qint64 bytes)
{
    return double(bytes) / 1024.0;
}

} // namespace

PhotoShrink::PhotoShrink(core::db::Connection &connection, core::log::VypisLog &log,
                         RunProgress progress)
    : m_connection(connection)
    , m_log(log)
    , m_progress(std::move(progress))
{
}

QList<PhotoShrink::Photo> PhotoShrink::oversized(int limitKb) const
{
    QList<Photo> photos;
    // Widened before the multiplication, so a large limit cannot overflow int. A limit of 200
    // gives 204800 bytes, and a photo of exactly that size is not listed.
    const qint64 limit = qint64(limitKb) * 1024;
    // Both tables are counted up front and share one counter, so the bar runs from start to end
    // once instead of once per table.
    const qint64 total = m_connection.scalar(u"SELECT COUNT(*) FROM Stroje"_s).toLongLong()
        + m_connection.scalar(u"SELECT COUNT(*) FROM MatCis"_s).toLongLong();
    qint64 counter = 1;
    for (const auto &[table, code] :
         {std::pair{u"Stroje"_s, u"EvidCislo"_s}, std::pair{u"MatCis"_s, u"KodMat"_s}}) {
        const auto rows = m_connection.select(
            u"SELECT %1, %2, Foto FROM %3 ORDER BY %2"_s.arg(rowId, code, table));
        while (rows->next()) {
            m_progress.advance(counter++, total);
            // A NULL photo reads as an empty array of size 0, so it stays out of the list for a
            // limit of zero or more.
            const qint64 bytes = rows->value(2).toByteArray().size();
            if (bytes > limit)
                photos.append(
                    {table, rows->value(0).toLongLong(), rows->value(1).toString(), bytes});
        }
    }
    return photos;
}

QString PhotoShrink::line(const Photo &photo) const
{
    return photo.table + u": "_s + photo.code + tr(" : foto velikosti ")
        + decimals(kilobytes(photo.bytes), 1) + u" kB"_s;
}

double PhotoShrink::list(const QList<Photo> &photos)
{
    double total = 0;
    for (const Photo &photo : photos) {
        m_log.append(line(photo));
        total += kilobytes(photo.bytes);
    }
    return total;
}

QSize PhotoShrink::scaledSize(QSize image, QSize box)
{
    // A zero width or height would be a divisor below, so an empty size goes back unchanged.
    if (image.isEmpty())
        return image;
    // For a box of 800 x 600, a portrait of 3000 x 4000 gets 600 / 4000 = 0.15 and becomes 450 x
    // 600. A landscape of 4000 x 3000 gets 800 / 4000 = 0.2 and becomes 800 x 600. The cap of 1.0
    // prevents enlarging.
    const double scale =
        std::min(1.0,
                 image.width() < image.height() ? double(box.height()) / image.height()
                                                : double(box.width()) / image.width());
    // A very narrow picture could round to nothing: a side of 4 at scale 0.08 gives 0.32, which is
    // raised from 0 to 1.
    return {std::max(1, int(std::lround(image.width() * scale))),
            std::max(1, int(std::lround(image.height() * scale)))};
}

double PhotoShrink::shrink(const QList<Photo> &photos, QSize box)
{
    double total = 0;
    qint64 counter = 1;
    for (const Photo &photo : photos) {
        m_progress.advance(counter++, photos.size());
        const QByteArray stored =
            m_connection
                .scalar(u"SELECT Foto FROM %1 WHERE %2 = ?"_s.arg(photo.table, rowId), {photo.row})
                .toByteArray();
        QImage image;
        // A photo that cannot be decoded is left in the table and adds nothing to the returned
        // total.
        if (!image.loadFromData(stored)) {
            m_log.append(u"!!!ERROR "_s + photo.table + u": "_s + photo.code + u" - "_s
                         + tr("Foto nelze načíst jako obrázek."));
            continue;
        }
        const QSize size = scaledSize(image.size(), box);
        QByteArray jpeg;
        {
            // The block destroys the buffer, and so closes it, before the finished array is
            // measured.
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            // The size already carries the picture's proportions, so Qt is told not to work them
            // out again.
            image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .save(&buffer, "JPG", jpegQuality);
        }
        // The array stays empty when the JPEG could not be written; without this test an empty
        // value would count as smaller and replace the photo.
        if (jpeg.isEmpty() || jpeg.size() >= stored.size()) {
            // Nothing smaller comes of it: the photo stays as it is.
            m_log.append(line(photo));
            total += kilobytes(photo.bytes);
            continue;
        }
        setColumns(m_connection, photo.table, photo.row, {{u"Foto"_s, jpeg}});
        m_log.append(line(photo) + u" -> new size : "_s + decimals(kilobytes(jpeg.size()), 1)
                     + u" kB"_s);
        total += kilobytes(jpeg.size());
    }
    return total;
}

void PhotoShrink::appendTotal(double totalKb)
{
    m_log.append(QString(38, u'='));
    m_log.append(tr("CELKEM : ") + decimals(totalKb / 1024.0, 2) + u" MB"_s);
}

} // namespace admin::service
