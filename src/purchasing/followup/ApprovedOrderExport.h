#pragma once

#include "core/data/FilterExpression.h"
#include "ui/grid/GridColumns.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}
namespace core::modules {
class TDMLookUp;
}

namespace purchasing::followup {

// "Export schválených objednávek": approved orders handed to the accounting
// in numbered batches, as a headers and a rows workbook. A normal export
// takes every approved order not exported yet issued up to the end of the
// chosen month (by day), writes both files and only then stamps the orders
// with the batch and advances the counter, in one transaction. A repeated
// export writes a batch's files again and changes nothing stored.
class ApprovedOrderExport
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmExportObj)

public:
    struct Choice
    {
        bool repeated = false;
        int month = 1; // a normal export: the month and year it covers
        int year = 2000;
        int batch = 0; // a repeated export: the batch
        bool onlyCancelled = false;
    };

    using Columns = QList<std::pair<QString, QString>>; // title, field
    // Writes one file (the caption names it for the export wizard); answers
    // the file written, or empty when the user gave it up. Throws
    // std::runtime_error when it cannot write.
    using Writer = std::function<QString(const QString &path, const QString &caption,
                                         core::data::Dataset &rows, const Columns &columns)>;

    ApprovedOrderExport(core::db::Connection &connection, core::data::FilterCompiler compiler,
                        core::modules::TDMLookUp &lookUp, core::Prompt &prompt);
    // The plain writer of the grid kit unless replaced (the export wizard).
    void setWriter(Writer writer) { m_writer = std::move(writer); }
    // The grid columns of a file's columns.
    static ui::grid::GridColumns gridColumns(const Columns &columns);

    // The batch a normal export gets (Param.NewCisDavkyObj).
    int nextBatch() const;
    // The files' names: "ObjHl"/"ObjRd", with the batch padded to five
    // digits when Param.NazevExpObj asks for it.
    static QString fileName(const QString &stem, int batch, bool withBatch);

    // "OK": the question of a normal export, then the export. True when both
    // files were written (and a normal export stamped); a file the user gave
    // up stamps nothing and leaves no file of the batch behind.
    bool run(const Choice &choice);

    // The export's steps in their order (a repeated export stamps nothing).
    enum Step { Settings = 1, Orders, Rows, HeadersFile, RowsFile, Stamp, Counter, Commit };

    // Told each step as it starts (tests make a step fail).
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // The two files of the last successful run.
    const QStringList &writtenFiles() const { return m_written; }

    // The column titles and fields of the two files, in order.
    static const Columns &headerColumns();
    static const Columns &rowColumns();

private:
    struct Batch;

    void enter(Step step);
    bool readSettings(const Choice &choice, Batch &batch);
    bool openOrders(const Choice &choice, Batch &batch);
    void collectRows(Batch &batch);
    bool namesFree(const Batch &batch);
    bool write(Batch &batch, const QString &path, const QString &caption, core::data::Dataset &data,
               const Columns &columns);
    void stamp(const Batch &batch);

    core::db::Connection &m_connection;
    core::data::FilterCompiler m_compiler;
    core::modules::TDMLookUp &m_lookUp;
    core::Prompt &m_prompt;
    Writer m_writer;
    QStringList m_written;
    std::function<void(Step)> m_stepHook;
};

} // namespace purchasing::followup
