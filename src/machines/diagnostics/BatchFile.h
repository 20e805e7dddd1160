#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QString>
#include <QVariant>

namespace machines::diagnostics {

// The dBASE file of a reading batch (Qvxdgdav.dbf), as the installation
// prepares it: six or seven columns read by position (number, free text,
// date, value, connected machine, done flag, product). Reads its records,
// appends, empties and marks records done in place; texts are code page
// 1250. A file larger than the limit or with a damaged header is refused.
class BatchFile
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDenikDgDav)

public:
    struct Column
    {
        QString name;
        char type = 'C'; // C text, D date, N number, L logical
        int width = 0;
        int decimals = 0;
    };

    // The layout the program writes itself: the columns of the batch with
    // their names, the product included.
    static QList<Column> standardColumns();
    // Writes an empty file of those columns (a test's or an installation's
    // first work file).
    static void create(const QString &path, const QList<Column> &columns);

    // Throws std::runtime_error naming the file when it cannot be opened or
    // read as a batch file.
    explicit BatchFile(const QString &path);

    const QString &path() const { return m_path; }
    const QList<Column> &columns() const { return m_columns; }
    int recordCount() const { return m_count; }
    bool hasProduct() const { return m_columns.size() == 7; }

    // The values of a record by column: texts trimmed, a date as QDate (null
    // when empty), a number as double (null when empty), a logical as bool.
    QVariantList record(int index);
    bool isDone(int index) { return record(index).value(doneColumn).toBool(); }
    void clear();
    void append(const QVariantList &values);
    void markDone(int index);

    static constexpr int doneColumn = 5;
    static constexpr qint64 sizeLimit = 256LL * 1024 * 1024;

private:
    void readHeader();
    QByteArray encode(const QVariantList &values) const;
    void writeCount();
    [[noreturn]] void fail(const QString &why) const;

    QString m_path;
    QFile m_file;
    QList<Column> m_columns;
    int m_count = 0;
    int m_headerLength = 0;
    int m_recordLength = 0;
};

} // namespace machines::diagnostics
