#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace core::data {
class DataModules;
}

namespace stock::exchange {

// "Import skladových žádanek Feltrona": a reader's batch file (report;
// material;quantity;store) into one requisition per failure report, filed
// under the report's first maintenance record (store of its first accepted
// line, the batch number in CisDavky), equal material and store summed, the
// requisition's rows copied once into the record's material. The whole batch
// is one transaction; only after its commit is the file moved to
// "ZAL/ZadankyDavka<n>.csv", the rejected lines appended to
// "ChybyDavka<n>.log" and the batch counter raised with it.
class RequisitionBatchImport
{
public:
    struct Outcome
    {
        int batch = 0;
        QList<qlonglong> requisitions; // in the order they were filed
        QString readProblem;           // the line the reader stopped at
        QStringList rejected;          // one line per failed check
        bool moved = false;
        QString backup;             // where the file was to go
        QString errorLog;           // the rejected lines' file, when there were any
        bool folderMissing = false; // "ZAL" could not be made
    };

    explicit RequisitionBatchImport(core::data::DataModules &modules);

    // Param.HybrPath: where the files are read and backed up; empty when the
    // import is not set up.
    QString folder() const;

    // Throws the database's error: nothing is recorded and the file stays.
    Outcome run(const QString &file);

private:
    core::data::DataModules &m_modules;
};

} // namespace stock::exchange
