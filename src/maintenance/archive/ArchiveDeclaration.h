#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <QString>

#include <functional>
#include <vector>

namespace core::modules {
class TDMarchiv;
}

namespace maintenance::archive {

// The archive window's tabs and the pages inside "Detail", by the names the
// stored layouts and the tests know them by.
struct ArchiveTabs
{
    static inline const QString List = QStringLiteral("TabSeznam");
    static inline const QString Detail = QStringLiteral("TabDetail");
    // Inside "Detail":
    static inline const QString Main = QStringLiteral("TabSheet1");
    static inline const QString Professions = QStringLiteral("TabSheet2");
    static inline const QString Material = QStringLiteral("TabSheet3");
    static inline const QString Documents = QStringLiteral("TabSheet8");
    static inline const QString Invoices = QStringLiteral("TabSheet9");
    static inline const QString Ewo = QStringLiteral("TabSheet10");
    static inline const QString Tasks = QStringLiteral("TabSheet13");
};

// What the list takes from the program: whether the user's costs are hidden
// (their columns are then not in the list), the record filter that joins a
// text to his rights, the stored filter last chosen, and the rows the detail
// shows, which closing also asks about when they hold an edit.
struct ArchiveListWiring
{
    bool costsHidden = false;
    std::function<void(const QString &)> recordFilter;
    std::function<QString()> storedName;
    std::vector<core::data::Dataset *> detailRows = {};
    std::vector<core::data::Dataset *> askedOnClose = {};
};

// The archive of performed maintenance on the register piece:
// DMarchiv.fftUdrzbyA with its pages "Seznam" and "Detail", the list with the
// live register's columns, its title sorts, locate edit, "Najít", the
// position label, the navigator without insert and delete, and the "Filtr"
// lamp. The list is never edited in place.
ui::kit::RegisterDeclaration archiveDeclaration(core::modules::TDMarchiv &dm,
                                                ArchiveListWiring wiring);

// The list's title sorts: the live register's, less those the archive's
// order table does not have.
std::vector<ui::kit::SortColumn> archiveListSort();

} // namespace maintenance::archive
