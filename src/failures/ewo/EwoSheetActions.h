#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QVariantList>

#include <functional>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace core::db {
class Connection;
}

namespace failures::ewo {

// What the register does with its current sheet: a sheet of a locked
// maintenance record is neither changed nor deleted, "Odstranit " asks
// first, and "Údržby" stands the maintenance register on the sheet's record.
class EwoSheetActions
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmEvidUdrEWO)

public:
    EwoSheetActions(core::AppContext &context, core::data::TableDataset &sheets);

    // Refuses an edit or a delete of a sheet whose record is locked, for as
    // long as the sheets live.
    static void guardLockedRecords(core::AppContext &context, core::data::TableDataset &sheets);
    // True when the current sheet was deleted.
    bool remove();
    // open shows the maintenance register; true when it stands on the record.
    bool jumpToRecord(const std::function<bool()> &open);

    // The file an export proposes: the user's print folder
    // (UisParam.PrintToFilePath) with the day and "_export"; empty without one.
    static QString exportProposal(const core::db::Connection &db, int userCode, const QDate &today);

private:
    QVariantList recordKey() const;

    core::AppContext &m_context;
    core::data::TableDataset &m_sheets;
};

} // namespace failures::ewo
