/*
 * Creates, reads and extends a table file in the dBASE layout: a header, one 32-byte descriptor
 * per column, then records of fixed width. The constructor opens the file and readHeader takes
 * from it the columns, lengths and record count, from which the other methods compute their
 * positions. Each append or clear also updates the count in the header, so the object and the file
 * agree. Failures on opening, on a damaged header and on exceeding the size limit are thrown as
 * runtime errors.
 */
#include "machines/diagnostics/BatchFile.h"

#include "core/text/CodePage1250.h"

#include <QDate>
#include <QtEndian>

#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace machines::diagnostics {

namespace {

constexpr int descriptorLength = 32;
constexpr char headerEnd = 0x0D;
constexpr char fileEnd = 0x1A;

} // namespace

QList<BatchFile::Column> BatchFile::standardColumns()
{
    return {{u"EVCISNASTR"_s, 'C', 15}, {u"TEXT"_s, 'C', 30},      {u"DATODECTU"_s, 'D', 8},
            {u"DAVKA"_s, 'N', 15, 3},   {u"PRIPOJENK"_s, 'C', 15}, {u"JEHOTOV"_s, 'L', 1},
            {u"VYROBEK"_s, 'C', 15}};
}

void BatchFile::create(const QString &path, const QList<Column> &columns)
{
    // An existing file at the path is emptied.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(tr("Soubor %1 nelze vytvořit.").arg(path).toStdString());
    // Each record starts with one flag byte ahead of its columns. The standard columns add up to
    // 99, so their record has 100 bytes.
    int recordLength = 1;
    for (const Column &column : columns)
        recordLength += column.width;
    // One block for the fixed part, one per column and the closing byte: seven columns give 32 * 8
    // + 1 = 257.
    const int headerLength = descriptorLength * (int(columns.size()) + 1) + 1;
    // Filled with zeros, so the record count at offset 4 is already 0.
    QByteArray header(headerLength, '\0');
    header[0] = 0x03;
    const QDate today = QDate::currentDate();
    // The year is one byte counted from 1900: 2025 is stored as 125.
    header[1] = char(today.year() - 1900);
    header[2] = char(today.month());
    header[3] = char(today.day());
    qToLittleEndian<quint16>(quint16(headerLength), header.data() + 8);
    qToLittleEndian<quint16>(quint16(recordLength), header.data() + 10);
    header[29] = char(0xC8); // code page 1250
    for (qsizetype i = 0; i < columns.size(); ++i) {
        char *d = header.data() + descriptorLength * (i + 1);
        // Ten characters at most, which leaves a zero byte to end the name before the type at
        // offset 11.
        const QByteArray name = columns[i].name.toLatin1().left(10);
        std::copy(name.begin(), name.end(), d);
        d[11] = columns[i].type;
        d[16] = char(columns[i].width);
        d[17] = char(columns[i].decimals);
    }
    header[headerLength - 1] = headerEnd;
    file.write(header);
    file.write(QByteArray(1, fileEnd));
}

BatchFile::BatchFile(const QString &path)
    : m_path(path)
    , m_file(path)
{
    if (!m_file.open(QIODevice::ReadWrite))
        fail(m_file.errorString());
    if (m_file.size() > sizeLimit)
        fail(tr("soubor je příliš velký"));
    // Runs last, as it needs the open file; every later position depends on what it reads.
    readHeader();
}

void BatchFile::fail(const QString &why) const
{
    throw std::runtime_error(QString(m_path + u": "_s + why).toStdString());
}

void BatchFile::readHeader()
{
    const QByteArray head = m_file.read(descriptorLength);
    if (head.size() != descriptorLength)
        fail(tr("poškozená hlavička"));
    m_count = int(qFromLittleEndian<quint32>(head.constData() + 4));
    m_headerLength = qFromLittleEndian<quint16>(head.constData() + 8);
    m_recordLength = qFromLittleEndian<quint16>(head.constData() + 10);
    int length = 1;
    // Stops at the end mark or when no whole descriptor fits. With a header of 257 bytes, seven
    // descriptors end at 256 and the loop leaves the last byte unread.
    while (m_file.pos() + descriptorLength <= m_headerLength) {
        const QByteArray d = m_file.read(descriptorLength);
        if (d.isEmpty() || d.at(0) == headerEnd)
            break;
        Column column;
        column.name = QString::fromLatin1(d.left(11).constData()).trimmed();
        column.type = d.at(11);
        column.width = quint8(d.at(16));
        column.decimals = quint8(d.at(17));
        length += column.width;
        m_columns.append(column);
    }
    // The widths plus the flag byte must equal the stored record length, so that cutting a record
    // by widths stays in step. The counted records must also fit in the file; the sum is done in
    // 64 bits so it cannot overflow.
    if (m_columns.size() < 6 || length != m_recordLength
        || qint64(m_headerLength) + qint64(m_count) * m_recordLength > m_file.size())
        fail(tr("poškozená hlavička"));
}

QVariantList BatchFile::record(int index)
{
    // The index counts from 0 and must be below the record count.
    m_file.seek(qint64(m_headerLength) + qint64(index) * m_recordLength);
    const QByteArray bytes = m_file.read(m_recordLength);
    QVariantList values;
    // Skips the flag byte.
    int at = 1;
    for (const Column &column : m_columns) {
        const QByteArray raw = bytes.mid(at, column.width);
        at += column.width;
        const QString text = core::text::decodeCp1250(raw).trimmed();
        switch (column.type) {
        case 'D':
            // Blank dates and numbers come back as null, so a blank number differs from 0. A blank
            // logical value reads as false.
            values << (text.isEmpty() ? QVariant()
                                      : QVariant(QDate::fromString(text, u"yyyyMMdd"_s)));
            break;
        case 'N':
        case 'F': values << (text.isEmpty() ? QVariant() : QVariant(text.toDouble())); break;
        case 'L':
            values << (text == u"T"_s || text == u"t"_s || text == u"Y"_s || text == u"y"_s);
            break;
        default: values << text;
        }
    }
    return values;
}

QByteArray BatchFile::encode(const QVariantList &values) const
{
    // The flag byte, a space, comes before the columns.
    QByteArray bytes(1, ' ');
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        const Column &column = m_columns[i];
        // A list shorter than the columns gives null for the rest, which leaves blank cells, or F
        // in a logical column.
        const QVariant value = values.value(i);
        QByteArray cell;
        switch (column.type) {
        case 'D':
            cell = value.toDate().isValid() ? value.toDate().toString(u"yyyyMMdd"_s).toLatin1()
                                            : QByteArray();
            break;
        case 'N':
        case 'F':
            // Numbers stand at the right: 12.5 with width 15 and 3 decimals becomes nine spaces
            // and 12.500.
            if (!value.isNull())
                cell = QByteArray::number(value.toDouble(), 'f', column.decimals)
                           .rightJustified(column.width, ' ', true);
            break;
        case 'L': cell = value.toBool() ? "T" : "F"; break;
        default: cell = core::text::encodeCp1250(value.toString()).left(column.width);
        }
        // Brings each cell to its exact width; a cell of another length would shift all the
        // columns after it.
        bytes += cell.leftJustified(column.width, ' ', true);
    }
    return bytes;
}

void BatchFile::writeCount()
{
    // The same offset from which readHeader takes the count.
    m_file.seek(4);
    char count[4];
    qToLittleEndian<quint32>(quint32(m_count), count);
    m_file.write(count, 4);
    m_file.flush();
}

void BatchFile::clear()
{
    m_count = 0;
    // Cuts off all records and keeps the header with its columns; the end mark then follows it
    // directly.
    m_file.resize(m_headerLength);
    m_file.seek(m_headerLength);
    m_file.write(QByteArray(1, fileEnd));
    writeCount();
}

void BatchFile::append(const QVariantList &values)
{
    if (qint64(m_headerLength) + qint64(m_count + 1) * m_recordLength > sizeLimit)
        fail(tr("soubor je příliš velký"));
    // The new record overwrites the old end mark and a new mark is written after it. The count is
    // raised last, so it does not include a record before its bytes are written.
    m_file.seek(qint64(m_headerLength) + qint64(m_count) * m_recordLength);
    m_file.write(encode(values));
    m_file.write(QByteArray(1, fileEnd));
    ++m_count;
    writeCount();
}

void BatchFile::markDone(int index)
{
    // Sums the flag byte and the widths of the columns before doneColumn to reach its cell.
    int at = 1;
    for (int i = 0; i < doneColumn; ++i)
        at += m_columns[i].width;
    m_file.seek(qint64(m_headerLength) + qint64(index) * m_recordLength + at);
    // Only this one byte of the record changes, to the letter that record() reads as true.
    m_file.write("T", 1);
    m_file.flush();
}

} // namespace machines::diagnostics
