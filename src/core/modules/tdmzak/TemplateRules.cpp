/*
 * Keeps a job template consistent across its header, rows, operations and material, which are tied
 * together by TypZak and, below the row, also by CisVykres. Both values can be edited, so a change
 * is written to the dependent tables as a rule of the record's own JobSave. Deletes work
 * downwards: the template removes its rows one at a time, and each row's delete event clears that
 * row's operations and material. Operations take their type and hour handlers from OperationRules.
 */
#include "core/modules/tdmzak/TemplateRules.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/data/BoundWrite.h"
#include "core/modules/tdmzak/ClosedJobGuard.h"
#include "core/modules/tdmzak/JobRecords.h"
#include "core/modules/tdmzak/JobSave.h"
#include "core/modules/tdmzak/OperationRules.h"

namespace core::modules::tdmzak {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

TemplateRules::TemplateRules(TDMzak &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
{
    db::Connection &connection = dm.context().connection;
    data::TableDataset &templates = dm.fftTypyZak;
    data::TableDataset &rows = dm.fftTypyZakR;
    data::TableDataset &operations = dm.fftTypyZakOp;
    data::TableDataset &material = dm.nxTypyZakMat;
    // The database's own message, as the framework raises it.
    for (data::TableDataset *records : {&templates, &rows, &operations, &material})
        records->events.onPostError.clearRules();
    lookUps.addLookups(
        material, {{u"NazevLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"NazevMat"_s},
                   {u"JednotkaLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Jednotka"_s}});
    material[u"NazevLookUp"_s].setDisplayLabel(u"Název mat."_s);
    material[u"JednotkaLookUp"_s].setDisplayLabel(u"Jednotka"_s);
    operations[u"PlanHodinMin"_s].setDisplayFormat(u"hh:mm"_s);

    // No prompt is handed over, in line with the error rules cleared above.
    m_headerSave = std::make_unique<JobSave>(
        templates, connection, nullptr, [this](Dataset &header) { renameTemplate(header); },
        JobSave::Rule(), std::vector<Dataset *>{&dm.fftTypyZak, &dm.fftTypyZakR});
    templates.events.beforeDelete += [this](Dataset &header) { deleteTemplate(header); };

    rows.events.onNewRecord += [this](Dataset &row) {
        // TypZak must already be filled when this runs, because positions are counted within one
        // template.
        row[u"Por"_s] = nextPosition(m_dm.context().connection, u"TypyZakR"_s, {u"TypZak"_s},
                                     {row[u"TypZak"_s].value()});
        row[u"Typ"_s] = tr("běžná výroba");
    };
    // The new-record handler sets Por too, so a new row starts with its position as drawing
    // number: Por 10 gives CisVykres "10". Changing Por later overwrites a drawing number typed by
    // hand, and renameRow then carries the new one on to operations and material.
    rows[u"Por"_s].onChange += [](Field &position) {
        position.dataset()[u"CisVykres"_s] = position.asString();
    };
    m_rowSave = std::make_unique<JobSave>(
        rows, connection, nullptr, [this](Dataset &row) { renameRow(row); }, JobSave::Rule(),
        std::vector<Dataset *>{&dm.fftTypyZakR, &dm.fftTypyZakOp, &dm.nxTypyZakMat});
    rows.events.beforeDelete += [this](Dataset &row) { deleteRow(row); };

    operations.events.onNewRecord += [this](Dataset &operation) {
        // Counted per template and drawing, the same scheme job operations use over their own
        // table.
        operation[u"Por"_s] = nextPosition(m_dm.context().connection, u"TypyZakOp"_s,
                                           {u"TypZak"_s, u"CisVykres"_s},
                                           {operation[u"TypZak"_s].value(),
                                            operation[u"CisVykres"_s].value()});
    };
    operations[u"TypOp"_s].onChange += [this](Field &type) {
        OperationRules::typeChanged(m_dm, type);
    };
    operations[u"PlanHodin"_s].onChange += [](Field &hours) {
        OperationRules::plannedHoursChanged(hours);
    };
}

TemplateRules::~TemplateRules() = default;

void TemplateRules::renameTemplate(Dataset &header)
{
    // Renaming A to B rewrites TypZak from A to B in the three dependent tables; the header's own
    // record is written by the save. With an empty name on either side nothing is carried over.
    const QVariant before = header[u"TypZak"_s].oldValue();
    if (!changedInEdit(header, u"TypZak"_s) || before.toString().isEmpty()
        || header[u"TypZak"_s].asString().isEmpty())
        return;
    for (const QString &table : {u"TypyZakR"_s, u"TypyZakOp"_s, u"TypyZakMat"_s})
        data::boundWrite(m_dm.context().connection, table,
                         u"UPDATE {%1} SET {TypZak} = ? WHERE {TypZak} = ?"_s.arg(table),
                         {header[u"TypZak"_s].value(), before});
}

void TemplateRules::renameRow(Dataset &row)
{
    // An empty drawing number is not ruled out here. A null old value matches nothing in the SQL
    // comparison, so such a row moves no records.
    const QVariant before = row[u"CisVykres"_s].oldValue();
    if (!changedInEdit(row, u"CisVykres"_s))
        return;
    // The template is part of the condition because drawing numbers repeat between templates:
    // changing 10 to 15 in one leaves the 10 of another alone.
    for (const QString &table : {u"TypyZakOp"_s, u"TypyZakMat"_s})
        data::boundWrite(m_dm.context().connection, table,
                         u"UPDATE {%1} SET {CisVykres} = ? WHERE {TypZak} = ? "
                         u"AND {CisVykres} = ?"_s.arg(table),
                         {row[u"CisVykres"_s].value(), row[u"TypZak"_s].value(), before});
}

// The row goes with its operations and material in one transaction.
void TemplateRules::deleteRow(Dataset &row)
{
    // For a single row the question comes before the block opens. When deleteTemplate removes the
    // row, it is asked inside the template's block, which is how a No can still bring back rows
    // removed earlier.
    m_dm.guard().confirmDelete();
    JobSave::together(m_dm.context().connection,
                      {&m_dm.fftTypyZakR, &m_dm.fftTypyZakOp, &m_dm.nxTypyZakMat}, [&] {
                          for (const QString &table : {u"TypyZakOp"_s, u"TypyZakMat"_s})
                              data::boundWrite(
                                  m_dm.context().connection, table,
                                  u"DELETE FROM {%1} WHERE {TypZak} = ? AND {CisVykres} = ?"_s.arg(
                                      table),
                                  {row[u"TypZak"_s].value(), row[u"CisVykres"_s].value()});
                          // The row's stored record is removed in the same block as its operations
                          // and material, so they go together or stay together.
                          removeStored(m_dm.fftTypyZakRall, row);
                      });
}

// Each row goes by its own rule (its question included); a No on the way
// keeps the whole template.
void TemplateRules::deleteTemplate(Dataset &header)
{
    m_dm.guard().confirmDelete();
    JobSave::together(m_dm.context().connection,
                      {&m_dm.fftTypyZak, &m_dm.fftTypyZakR, &m_dm.fftTypyZakOp,
                       &m_dm.nxTypyZakMat},
                      [&] {
                          data::TableDataset &rows = m_dm.fftTypyZakR;
                          // The loop deletes what the dataset shows, so it must be open and
                          // freshly read; a row missing from it would be left behind without its
                          // header.
                          tdm2::ensureOpen(rows);
                          rows.refresh();
                          while (!rows.isEmpty()) {
                              // The list shrinks with each pass, so the first row is taken again
                              // each time. remove fires beforeDelete and with it deleteRow.
                              rows.first();
                              rows.remove();
                          }
                          // The header goes last, once no row refers to it.
                          data::boundWrite(m_dm.context().connection, u"TypyZak"_s,
                                           u"DELETE FROM {TypyZak} WHERE {TypZak} = ?"_s,
                                           {header[u"TypZak"_s].value()});
                      });
}

} // namespace core::modules::tdmzak
