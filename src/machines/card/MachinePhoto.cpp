/*
 * Keeps a picture as JPEG bytes in the Foto field of a dataset's current row and shrinks wide ones
 * first. Files and clipboard pictures both pass through checked(), which returns the bytes to
 * store or nothing, and store() then writes them with one edit and post. The user may be asked on
 * the way, so adding can end with the row untouched. Reading back goes through stored(), which
 * gives empty data when there is no current row.
 */
#include "machines/card/MachinePhoto.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace machines::card {

namespace {

// numerator / denominator to the nearest whole number, a half to the even one.
int roundedHalfToEven(qint64 numerator, qint64 denominator)
{
    // Whole-number arithmetic keeps exact halves exact: 5 / 2 gives 2 with a doubled rest equal to
    // the denominator, and 2 is even, so it stays 2; 7 / 2 gives 3, which is odd, so it becomes 4.
    const qint64 whole = numerator / denominator;
    const qint64 twice = 2 * (numerator % denominator);
    if (twice > denominator || (twice == denominator && whole % 2 != 0))
        return int(whole + 1);
    return int(whole);
}

QImage jpegImage(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "jpeg");
    return reader.read();
}

} // namespace

MachinePhoto::MachinePhoto(core::data::Dataset &rows, core::Prompt &prompt, bool overLimitAllowed,
                           ResolutionChoice chooseResolution, Notice notice)
    : m_machines(rows)
    , m_prompt(prompt)
    , m_overLimitAllowed(overLimitAllowed)
    , m_chooseResolution(std::move(chooseResolution))
    , m_notice(std::move(notice))
{
}

MachinePhoto::Notice MachinePhoto::machineNotice()
{
    return {tr("Foto je zbytečně veliké pro náhled stroje."),
            tr("tam nemá vliv na rychlost databázových akcí se strojem.")};
}

QSize MachinePhoto::resolution(int choice)
{
    // A choice outside 0 to 3 takes the nearest end of the list, so the index cannot leave the
    // array.
    static const QSize targets[] = {{480, 360}, {640, 480}, {800, 600}, {1024, 768}};
    return targets[qBound(0, choice, 3)];
}

QSize MachinePhoto::reducedSize(QSize original, int choice)
{
    const QSize target = resolution(choice);
    const bool landscape = original.width() >= original.height();
    // The longer side sets the scale: 4000 x 3000 with choice 1 becomes 640 x 480, while 3000 x
    // 4000 is scaled by 480 / 4000 to 360 x 480. by is zero for an empty size, so a caller must
    // pass a real picture's size.
    const qint64 by = landscape ? original.width() : original.height();
    const qint64 to = landscape ? target.width() : target.height();
    return {roundedHalfToEven(qint64(original.width()) * to, by),
            roundedHalfToEven(qint64(original.height()) * to, by)};
}

QByteArray MachinePhoto::toJpeg(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return data;
}

std::optional<QByteArray> MachinePhoto::checked(const QByteArray &jpeg)
{
    const QImage image = jpegImage(jpeg);
    const QSize size = image.size();
    // Width alone decides, so a tall picture of 1000 x 4000 is kept as it is. Data that cannot be
    // decoded has width 0 and passes too, which is why addFile() tests the decoding first.
    if (size.width() <= widthLimit)
        return jpeg;
    const QString lines = m_notice.tooLarge + u'\n' + tr("rozlišení : ")
        + QString::number(size.width()) + u" x "_s + QString::number(size.height()) + u'\n'
        + tr("Foto v původní velikosti si můžete přiřadit do záložky Dokumenty -") + u'\n'
        + m_notice.documents;
    if (m_overLimitAllowed) {
        if (!m_prompt.confirm(lines + u'\n' + tr("Chcete změnit?")))
            return jpeg;
    } else {
        m_prompt.message(lines + u'\n' + tr("Foto se nyní upraví na požadovanou velikost.") + u'\n'
                         + tr("Pokud chcete zadávat nadlimitní Foto, požádejte správce o "
                              "zaškrtnutí volby v Gl.parametrech -> záložka Stroje"));
    }
    // A missing callback counts as a cancelled dialog. Cancelling keeps the full picture where
    // large photos are allowed and stores nothing where they are not.
    const std::optional<int> choice = m_chooseResolution ? m_chooseResolution() : std::nullopt;
    if (!choice)
        return m_overLimitAllowed ? std::optional<QByteArray>(jpeg) : std::nullopt;
    const QSize reduced = reducedSize(size, *choice);
    QImage bitmap(reduced, QImage::Format_RGB32);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), reduced), image);
    painter.end();
    return toJpeg(bitmap);
}

bool MachinePhoto::addFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives empty data, fails the decoding below and gets the same
    // message as a file that is no JPEG.
    const QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (jpegImage(data).isNull()) {
        m_prompt.message(tr("Invalid Graphic! Only JPG, JPEG files are allowed."));
        return false;
    }
    const std::optional<QByteArray> photo = checked(data);
    if (!photo)
        return false;
    store(*photo);
    return true;
}

bool MachinePhoto::paste(const QImage &image)
{
    if (image.isNull())
        return false;
    // The picture is encoded before the check because checked() works on JPEG bytes; one that is
    // reduced is therefore encoded a second time.
    const std::optional<QByteArray> photo = checked(toJpeg(image));
    if (!photo)
        return false;
    store(*photo);
    return true;
}

void MachinePhoto::store(const QByteArray &jpeg)
{
    m_machines.edit();
    m_machines[u"Foto"_s] = QVariant(jpeg);
    m_machines.post();
}

void MachinePhoto::remove()
{
    if (!m_machines.isActive() || m_machines.isEmpty())
        return;
    m_machines.edit();
    m_machines[u"Foto"_s].clear();
    m_machines.post();
}

bool MachinePhoto::saveAs(const QString &path) const
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(stored()) >= 0;
}

QByteArray MachinePhoto::stored() const
{
    if (!m_machines.isActive() || m_machines.isEmpty())
        return {};
    return m_machines[u"Foto"_s].value().toByteArray();
}

QString MachinePhoto::sizeText() const
{
    QImage image;
    image.loadFromData(stored());
    if (image.isNull())
        return {};
    return QString::number(image.width()) + u" x "_s + QString::number(image.height());
}

} // namespace machines::card
