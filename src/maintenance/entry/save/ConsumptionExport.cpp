/*
 * Writes the record's material rows to an Excel workbook and opens it. The rows in fftUdrzbyMat
 * give the content, while the record in fftUdrzbyAll gives a header line and takes the mark at the
 * end. Nothing is written before a file is chosen, and the record changes only when the opener
 * reports success.
 */
#include "maintenance/entry/save/ConsumptionExport.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/services/DesktopOpener.h"
#include "ui/grid/GridExcelExport.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

ConsumptionExport::ConsumptionExport(core::data::DataModules &modules, core::Prompt &prompt,
                                     core::services::DesktopOpener &opener,
                                     std::function<QString(const QString &)> chooseFile)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_opener(opener)
    , m_chooseFile(std::move(chooseFile))
{
}

void ConsumptionExport::ExportSpotrebyXls()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &lines = m_modules.get<core::modules::TDM2>().fftUdrzbyMat;
    core::modules::tdm2::ensureOpen(lines);
    core::modules::tdm2::showStored(lines);
    // Checked before the file is asked for, so nobody picks a name for an export with no rows.
    if (lines.isEmpty()) {
        m_prompt.warning(tr("Žádné položky spotřeby pro export!", "IDS_19"));
        return;
    }
    const QString proposed =
        u"Exp"_s + core::data::formatDate(dm.context().now().date()) + u".xlsx"_s;
    // A missing chooser counts as a cancelled one: both give an empty path and end without a
    // message.
    const QString path = m_chooseFile ? m_chooseFile(proposed) : QString();
    if (path.isEmpty())
        return;
    core::data::TableDataset &record = dm.fftUdrzbyAll;
    const QString title = tr("Spotřeba materiálu", "IDS_20");
    // Only the fields paired here are exported, each under its translated caption; a further
    // column needs its own pair.
    ui::grid::GridColumns columns;
    for (const auto &[field, caption] :
         {std::pair{u"Datum"_s, tr("Datum")}, std::pair{u"KodMat"_s, tr("Kód materiálu")},
          std::pair{u"NazevMatLookUp"_s, tr("Název materiálu")},
          std::pair{u"Mnozstvi"_s, tr("Množství")}, std::pair{u"JednotkaLookUp"_s, tr("Jednotka")}})
        columns.append(field).title = caption;
    // The header lines are the sheet's title and the record's CisPracPri.
    ui::grid::GridExcelExport(
        {.sheetName = title, .headerLines = {title, record[u"CisPracPri"_s].asString()}})
        .exportDataset(path, lines, columns);
    switch (m_opener.openFile(path)) {
    case core::services::DesktopOpener::Result::FileNotFound:
        m_prompt.warning(tr("Chyba! Soubor neexistuje.", "IDS_21"));
        break;
    case core::services::DesktopOpener::Result::NoAssociatedProgram:
        m_prompt.warning(tr("Chyba! K souboru není přiřazena aplikace.", "IDS_22"));
        break;
    case core::services::DesktopOpener::Result::Opened:
        // The mark is posted only here. A workbook that was written but has no program to open it
        // stays on disk and leaves JeExpSpotreba as it was.
        record.edit();
        record[u"JeExpSpotreba"_s] = true;
        record.post();
        break;
    }
}

} // namespace maintenance::entry
