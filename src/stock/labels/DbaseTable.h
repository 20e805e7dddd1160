#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QList>
#include <QString>
#include <QVariant>

namespace stock::labels {

// A column of a dBASE table: character ('C') or date ('D', width 8).
struct DbaseField
{
    QString name;
    char type = 'C';
    int width = 0;
};

// A small writer of dBASE III tables (code page 1250) for the label
// printers that read them: opens the file, creating it with the fields
// when missing, appends records and empties it. The header's count follows
// every record, so the records written before an error stay readable.
class DbaseTable
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmEvidPohybu)

public:
    // Throws a DatasetError naming the file when it cannot be created or
    // opened, or when its fields are not these. `today` is the header's date
    // of the last change.
    DbaseTable(const QString &path, QList<DbaseField> fields, QDate today);

    int recordCount() const { return m_count; }
    void clear();
    // One value per field; text is cut to the field's width, a date is
    // written as YYYYMMDD (an invalid one empty).
    void append(const QVariantList &values);

private:
    QByteArray header() const;
    int recordLength() const;
    int headerLength() const;
    void readHeader();
    void writeCount();
    [[noreturn]] void fail() const;

    QFile m_file;
    QList<DbaseField> m_fields;
    QDate m_today;
    int m_count = 0;
};

} // namespace stock::labels
