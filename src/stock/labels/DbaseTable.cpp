/*
 * Keeps a dBASE file open and writes it at computed positions: a header, records of one fixed
 * length, and an end mark. The constructor either checks an existing header against the given
 * fields or starts an empty table. After that, append and clear keep m_count and the count in the
 * file in step, and a failed write ends in fail(), which throws.
 */
#include "stock/labels/DbaseTable.h"

#include "core/data/DatasetError.h"
#include "core/text/CodePage1250.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace stock::labels {

namespace {

constexpr char version = 0x03;
constexpr char codePage1250 = char(0xC8);
constexpr char headerEnd = 0x0D;
constexpr char fileEnd = 0x1A;
// Used both for the main header block and for each field descriptor, which are equally long.
constexpr int descriptorLength = 32;

} // namespace

DbaseTable::DbaseTable(const QString &path, QList<DbaseField> fields, QDate today)
    : m_file(path)
    , m_fields(std::move(fields))
    , m_today(today)
{
    // Has to be asked before open, because opening for reading and writing creates a missing file.
    // An existing file of zero length is treated like a new one.
    const bool exists = m_file.exists();
    if (!exists)
        QDir().mkpath(QFileInfo(path).absolutePath());
    if (!m_file.open(QIODevice::ReadWrite))
        fail();
    if (exists && m_file.size() > 0)
        readHeader();
    else
        clear();
}

int DbaseTable::recordLength() const
{
    int length = 1; // the deletion mark
    for (const DbaseField &field : m_fields)
        length += field.width;
    return length;
}

// With 12 fields this gives 32 + 32 * 12 + 1 = 417 bytes; the last byte is the header's end mark.
int DbaseTable::headerLength() const
{
    return descriptorLength + descriptorLength * int(m_fields.size()) + 1;
}

QByteArray DbaseTable::header() const
{
    QByteArray bytes(headerLength(), '\0');
    bytes[0] = version;
    // The year is one byte counted from 1900, so 2024 is stored as 124.
    bytes[1] = char(m_today.year() - 1900);
    bytes[2] = char(m_today.month());
    bytes[3] = char(m_today.day());
    qToLittleEndian<quint32>(quint32(m_count), bytes.data() + 4);
    qToLittleEndian<quint16>(quint16(headerLength()), bytes.data() + 8);
    qToLittleEndian<quint16>(quint16(recordLength()), bytes.data() + 10);
    bytes[29] = codePage1250;
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        char *descriptor = bytes.data() + descriptorLength * (i + 1);
        // The name is cut to 10 bytes, so the byte before the type at offset 11 stays zero and
        // ends the name. The width has a single byte and must not exceed 255.
        const QByteArray name = m_fields.at(i).name.toLatin1().left(10);
        std::copy(name.begin(), name.end(), descriptor);
        descriptor[11] = m_fields.at(i).type;
        descriptor[16] = char(m_fields.at(i).width);
    }
    bytes[headerLength() - 1] = headerEnd;
    return bytes;
}

void DbaseTable::readHeader()
{
    const QByteArray found = m_file.read(headerLength());
    m_count = found.size() >= 8 ? int(qFromLittleEndian<quint32>(found.constData() + 4)) : 0;
    // Only the layout counts, not the date or the count.
    QByteArray expected = header();
    // Comparing from byte 8 covers the header and record lengths, the code page and the
    // descriptors. The size check refuses a file too short for the count it states, since append
    // computes its position from that count. The qint64 cast keeps the product from overflowing
    // int.
    if (found.size() != expected.size() || found.mid(4 + 4) != expected.mid(4 + 4)
        || found.at(0) != version
        || m_file.size() < headerLength() + qint64(m_count) * recordLength())
        throw core::data::DatasetError(tr("Soubor %1 nemá sloupce dat etiket.")
                                           .arg(QDir::toNativeSeparators(m_file.fileName())));
}

void DbaseTable::clear()
{
    m_count = 0;
    if (!m_file.resize(0) || !m_file.seek(0) || m_file.write(header()) != headerLength()
        || m_file.write(&fileEnd, 1) != 1 || !m_file.flush())
        fail();
}

void DbaseTable::append(const QVariantList &values)
{
    // Starting from spaces pads short text and leaves byte 0 blank, the mark of a record that is
    // not deleted.
    QByteArray record(recordLength(), ' ');
    int at = 1;
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        const DbaseField &field = m_fields.at(i);
        // A list shorter than the fields yields invalid values here, which leave the remaining
        // columns blank.
        const QVariant value = values.value(i);
        QByteArray text;
        if (field.type == 'D') {
            const QDate date = value.toDate();
            if (date.isValid())
                text = date.toString(u"yyyyMMdd"_s).toLatin1();
        } else {
            text = core::text::encodeCp1250(value.toString()).left(field.width);
        }
        std::copy(text.begin(), text.end(), record.begin() + at);
        at += field.width;
    }
    // This is where the previous end mark stands, so the new record overwrites it and a new mark
    // follows. With a 417-byte header, 323-byte records and two of them stored, the third starts
    // at 417 + 2 * 323 = 1063.
    const qint64 end = headerLength() + qint64(m_count) * recordLength();
    if (!m_file.seek(end) || m_file.write(record) != record.size()
        || m_file.write(&fileEnd, 1) != 1)
        fail();
    // Raised only after the record is written, so a failed write leaves the old count in place.
    ++m_count;
    writeCount();
}

void DbaseTable::writeCount()
{
    // Eight bytes reach just past the count, so the version and date are rewritten too, but the
    // descriptors are not touched.
    const QByteArray start = header().left(8);
    if (!m_file.seek(0) || m_file.write(start) != start.size() || !m_file.flush())
        fail();
}

void DbaseTable::fail() const
{
    throw core::data::DatasetError(
        tr("Nelze zapsat do souboru %1: %2")
            .arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString()));
}

} // namespace stock::labels
