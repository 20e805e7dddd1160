#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}
namespace core::services {
class DesktopOpener;
}

namespace maintenance::entry {

// ExportSpotrebyXls: the record's material consumption as a workbook (sheet
// "Spotřeba materiálu", two header lines, the titles on row 3, the lines from
// row 4), opened in its program; a workbook that opened marks the record
// JeExpSpotreba.
class ConsumptionExport
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    // chooseFile answers the file for the proposed name, empty when cancelled.
    ConsumptionExport(core::data::DataModules &modules, core::Prompt &prompt,
                      core::services::DesktopOpener &opener,
                      std::function<QString(const QString &proposed)> chooseFile);

    void ExportSpotrebyXls();

private:
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    core::services::DesktopOpener &m_opener;
    std::function<QString(const QString &)> m_chooseFile;
};

} // namespace maintenance::entry
