#pragma once

#include "stock/catalogue/StoreDeletion.h"
#include "ui/forms/CodeListDialog.h"

#include <memory>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace stock {

// "Číselník místních skladů": every local store on the form's own cursor,
// the code editable only while a store is inserted, the delete through the
// store rule. Closing refreshes the shared stores list; after OK the shared
// list stands on the chosen store, where the opener reads it.
class TfrmCisSklad : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    // readOnly: the user's account is read-only; the list is browse only.
    static TfrmCisSklad *create(core::AppContext &context, bool fromMenu, bool readOnly,
                                QWidget *owner);
    ~TfrmCisSklad() override;

    static const Definition definition;

    void done(int result) override;

private:
    TfrmCisSklad(core::AppContext &context, core::data::TableDataset &stores, QWidget *owner);
    void deleteStore();

    core::AppContext &m_context;
    core::data::TableDataset &m_stores;
    catalogue::StoreDeletion m_deletion;
};

} // namespace stock
