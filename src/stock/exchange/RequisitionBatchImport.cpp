/*
 * Turns a file of requested materials into requisitions, one for each report number, and then
 * files the input away. run reads the lines through the stock module, sorts them by report and
 * checks each against the database. Accepted lines become heads and rows through the shared
 * datasets, and copyMaterial adds their totals to UdrzbyMat when a report ends. Rejected lines are
 * collected as messages and don't stop the others. All database writes form one scope, and the
 * file is moved and the log written after its commit.
 */
#include "stock/exchange/RequisitionBatchImport.h"

#include "core/app/ShellValues.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "core/services/Money.h"
#include "core/text/CodePage1250.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace stock::exchange {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("stock::exchange::RequisitionBatchImport", text);
}

// A copy of one row of the read dataset, so the lines can be sorted without touching it. The
// QVariant fields keep a null apart from zero, which matters for the price.
struct Line
{
    int report = 0;
    QString material;
    QVariant quantity;
    QString store;
    QVariant name;
    QVariant price;
};

// A dataset that is already open may hold old rows, so it is refreshed rather than left as it is.
void ensureOpen(core::data::Dataset &rows)
{
    rows.isActive() ? rows.refresh() : rows.open();
}

} // namespace

RequisitionBatchImport::RequisitionBatchImport(core::data::DataModules &modules)
    : m_modules(modules)
{
}

QString RequisitionBatchImport::folder() const
{
    return m_modules.context()
        .connection.scalar(u"SELECT HybrPath FROM Param"_s)
        .toString()
        .trimmed();
}

RequisitionBatchImport::Outcome RequisitionBatchImport::run(const QString &file)
{
    core::db::Connection &connection = m_modules.context().connection;
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    auto &main = m_modules.get<core::modules::TDM>();
    Outcome outcome;
    outcome.batch = connection.scalar(u"SELECT CisDalsiDavkyZadanek FROM Param"_s).toInt();

    // A read problem doesn't end the run: the lines that were read are still processed, and the
    // text goes to the top of the log.
    outcome.readProblem = stock.importRequisitions(file);
    std::vector<Line> lines;
    core::data::MemDataset &read = stock.rxFeltrona;
    for (read.first(); !read.eof(); read.next())
        lines.push_back({read[u"PorHlas"_s].asInt(), read[u"KodMat"_s].asString(),
                         read[u"Pocet"_s].value(), read[u"Sklad"_s].asString(),
                         read[u"NazevMatCalc"_s].value(), read[u"CenaCalc"_s].value()});
    // Lines of one report form one requisition wherever they stand in the file.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line &a, const Line &b) { return a.report < b.report; });

    core::data::TableDataset &series = stock.nxZadankyRady;
    ensureOpen(series);
    // The first row of the series supplies Rada and TypZad, which go into the shared values before
    // any head is appended.
    series.first();
    core::ShellValues &shared = stock.shared();
    shared.AktRadaZad = series[u"Rada"_s].asString();
    shared.AktTypZad = series[u"TypZad"_s].asString();
    core::data::TableDataset &records = main.fftUdrzbyAll;
    core::data::TableDataset &heads = stock.nxZadankyH;
    core::data::TableDataset &rows = stock.nxZadankyR;
    if (!records.isActive())
        records.open();
    heads.setFiltered(false);
    ensureOpen(heads);
    ensureOpen(rows);

    // After a rollback the open datasets would still show rows the database no longer has, so
    // these three are read again.
    core::db::SaveScope scope(connection, core::data::rereadCursors({&heads, &rows, &records}));
    struct Record
    {
        QVariant machine, kind, pc, date;
    };
    // Stands for no report accepted so far, so the first accepted line starts a head.
    int lastAccepted = -1;
    qlonglong current = 0;
    Record currentRecord;
    QString headStore;
    // Copies the finished requisition's rows as totals: rows of 2 and 3 for one material become a
    // single row of 5 with the lowest price. A current of 0 means the report had no accepted line;
    // setting it back to 0 at the end prevents a second copy.
    const auto copyMaterial = [&] {
        if (current == 0)
            return;
        // One material row per material: the record's material is keyed by
        // it and the requisition.
        connection.exec(u"INSERT INTO UdrzbyMat (IDstroje, IDprof, ProfPC, Datum, CisZadanky, "
                        u"KodMat, Mnozstvi, CenaMJ, HybridSklad) "
                        u"SELECT ?, ?, ?, ?, CisZadanky, KodMat, SUM(ZadanyPocet), "
                        u"MIN(CenaZadMJ), MIN(Sklad) FROM ZadankyR WHERE CisZadanky = ? "
                        u"GROUP BY CisZadanky, KodMat"_s,
                        {currentRecord.machine, currentRecord.kind, currentRecord.pc,
                         currentRecord.date, current});
        current = 0;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line &line = lines[i];
        const QString report = QString::number(line.report);
        bool accepted = true;
        // The three checks all run even after one has failed, so a line can add up to three
        // messages.
        if (connection.scalar(u"SELECT COUNT(*) FROM Hlaseni WHERE PorHlas = ?"_s, {line.report})
                .toInt()
            == 0) {
            outcome.rejected << tr("Hlášení %1 nenalezeno!").arg(report);
            accepted = false;
        }
        if (connection.scalar(u"SELECT COUNT(*) FROM MatCis WHERE KodMat = ?"_s, {line.material})
                .toInt()
            == 0) {
            outcome.rejected
                << tr("Hlášení %1 - Materiál %2 nenalezen!").arg(report, line.material);
            accepted = false;
        }
        // Where a report has several records, the first in this order supplies the values copied
        // to UdrzbyMat.
        auto record = connection.select(
            u"SELECT EvidCisloStroje, DruhUdrzby, ProfPC, Datum FROM Udrzby WHERE PorHlas = ? "
            u"ORDER BY Datum, EvidCisloStroje, DruhUdrzby, ProfPC"_s,
            {line.report});
        if (!record->next()) {
            outcome.rejected << tr("K hlášení %1 neexistuje údržba!").arg(report);
            accepted = false;
        }
        if (accepted) {
            // Works because equal reports are neighbours after the sort: reports 7, 5, 7 become 5,
            // 7, 7 and give two heads. Comparing with the last accepted line means a rejected
            // first line leaves the head to the next good one.
            if (line.report != lastAccepted) {
                currentRecord = {record->value(0), record->value(1), record->value(2),
                                 record->value(3)};
                records.locate(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s,
                               {currentRecord.machine, currentRecord.kind, currentRecord.pc});
                heads.append();
                heads[u"PorHlas"_s] = line.report;
                heads[u"Sklad"_s] = line.store;
                heads[u"CisDavky"_s] = outcome.batch;
                heads.post();
                // Read after the post, when the new head has its number; the rows and copyMaterial
                // depend on it.
                current = heads[u"CisZadanky"_s].value().toLongLong();
                headStore = line.store;
                outcome.requisitions << current;
            }
            // Rows carry the header's store; a line of another store adds a
            // row of its own.
            const QVariant row = connection.scalar(
                u"SELECT COUNT(*) FROM ZadankyR WHERE CisZadanky = ? AND KodMat = ? AND Sklad = ?"_s,
                {current, line.material, line.store});
            // With head store A, lines of 2 and 3 for one material from A end as one row of 5. A
            // further line of 4 from store B becomes a second row, which also gets store A.
            if (line.store == headStore && row.toInt() > 0) {
                rows.locate(u"KodMat"_s, {line.material});
                rows.edit();
                // A null quantity counts as 0 in this sum.
                rows[u"ZadanyPocet"_s] =
                    rows[u"ZadanyPocet"_s].value().toDouble() + line.quantity.toDouble();
                rows.post();
            } else {
                rows.append();
                rows[u"MnemoCisZadanky"_s] = heads[u"MnemoCisZadanky"_s].value();
                rows[u"Rada"_s] = heads[u"Rada"_s].value();
                rows[u"Sklad"_s] = headStore;
                rows[u"KodMat"_s] = line.material;
                rows[u"ZadanyPocet"_s] = line.quantity;
                rows[u"NazevMat"_s] = line.name;
                // A material without a price asks for it at 0.
                if (line.price.isNull())
                    rows[u"CenaZadMJ"_s].setValue(core::services::Money());
                else
                    rows[u"CenaZadMJ"_s] = line.price;
                rows.post();
            }
            lastAccepted = line.report;
        }
        // Stands outside the accepted branch, so a report whose last line was rejected still gets
        // its earlier lines copied.
        if (i + 1 == lines.size() || lines[i + 1].report != line.report)
            copyMaterial();
    }
    // Moves on even if every line was rejected, so each completed run has its own number for the
    // backup and log names below.
    connection.exec(u"UPDATE Param SET CisDalsiDavkyZadanek = CisDalsiDavkyZadanek + 1"_s);
    scope.commit();

    // The files only after the batch is in.
    const QString base = folder();
    const QString backupFolder = QDir(base).filePath(u"ZAL"_s);
    // mkpath also succeeds when the folder already exists.
    outcome.folderMissing = !QDir().mkpath(backupFolder);
    outcome.backup = QDir(backupFolder).filePath(u"ZadankyDavka%1.csv"_s.arg(outcome.batch));
    // QFile::rename doesn't overwrite, so an existing backup of that name leaves the input where
    // it is and moved false. The committed batch stays either way.
    outcome.moved = !outcome.folderMissing && QFile::rename(file, outcome.backup);
    QStringList logged = outcome.rejected;
    if (!outcome.readProblem.isEmpty())
        logged.prepend(outcome.readProblem);
    if (!logged.isEmpty()) {
        outcome.errorLog = QDir(base).filePath(u"ChybyDavka%1.log"_s.arg(outcome.batch));
        QFile errors(outcome.errorLog);
        // Appending keeps what an earlier log of the same name holds; the empty line at the end
        // separates the entries.
        if (errors.open(QIODevice::WriteOnly | QIODevice::Append))
            errors.write(core::text::encodeCp1250(QString(logged.join(u"\r\n"_s) + u"\r\n\r\n"_s)));
        else
            outcome.errorLog.clear();
    }
    return outcome;
}

} // namespace stock::exchange
