#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <map>
#include <optional>
#include <vector>

namespace core::data {
class MemDataset;
}
namespace core::db {
class Connection;
}

namespace jobs {

// "Evidence výkresů": the jobs that made one drawing side by side, laid out
// by the operations of the first of them: each operation's real hours, then
// for each of its work reports the worker and his hours a piece.
class DrawingComparison
{
    Q_DECLARE_TR_FUNCTIONS(jobs::forms::TfrmEvidZakVykr)

public:
    struct Column
    {
        enum class Kind { Job, Pieces, Hours, Worker, Average };
        QString name; // Hodiny_<TypOp>, OsobniCislo_<TypOp>_<n>, Prumer_<TypOp>_<n>
        QString title;
        Kind kind;
    };
    struct Row
    {
        int job = 0;
        double pieces = 0;
        std::map<QString, QVariant> values; // by column name
    };
    struct Result
    {
        std::vector<Column> columns;
        std::vector<Row> rows;
    };

    // The jobs of the drawing in job order; none without an operation of it.
    // A job only with operations of no real hours gets no row; an operation
    // type the first job has twice takes its first operation's columns.
    static std::optional<Result> compare(core::db::Connection &connection, const QString &drawing);
    // The result as rows of a table not yet opened, one field per column
    // (its title the field's label), for the export.
    static void fill(const Result &result, core::data::MemDataset &rows);
};

} // namespace jobs
