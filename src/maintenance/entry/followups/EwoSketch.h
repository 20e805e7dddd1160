#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
class TableDataset;
} // namespace core::data

namespace maintenance::entry::followups {

class ScannerSource;

// The sketch of a breakdown analysis ("Náčrtek"): one picture in the folder
// of the analysis' failure report, named by the report's number, with its
// row among the report's documents (DM2.tblDokumentyHla, which shows only
// the sketch). Added from a file or scanned; a name already taken is
// overwritten only when the user says so, and a file that could not be
// placed adds no row.
class EwoSketch
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    // The maintenance entry's sheet (DM2.nxEWO) and its report's documents.
    EwoSketch(core::data::DataModules &modules, core::Prompt &prompt, ScannerSource &scanner);
    // Another screen's sheet, with the documents of its report that show
    // only the sketch.
    EwoSketch(core::data::DataModules &modules, core::Prompt &prompt, ScannerSource &scanner,
              core::data::TableDataset &analysis, core::data::TableDataset &documents);

    // TabSheet18Show: the sketch's file, empty when the analysis has none.
    QString shown();
    // TabSheet18Hide.
    void hidden();
    // "Přidat" with the first chosen file.
    bool add(const QString &file);
    // The camera's picture, already named by the report, under its own name.
    bool addNamed(const QString &file, const QString &description);
    // "Vymazat": the row, and its file when it lies in the report's folder.
    void remove();
    // "skenovat".
    bool scan();

    // The report's folder, empty without a document store.
    QString folder() const;

private:
    int report() const;
    bool hasSketch();
    bool makeFolder(const QString &path);
    bool place(const QString &file, const QString &name, const QString &description);
    void addRow(const QString &name, const QString &path, const QString &description);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    ScannerSource &m_scanner;
    core::data::TableDataset &m_analysis;
    core::data::TableDataset &m_documents;
};

} // namespace maintenance::entry::followups
