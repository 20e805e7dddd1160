#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core {
struct AppContext;
}

namespace stock {

// "Číselník skupina - umístění": the default locations of a material group
// per store (DMsklad.nxSkupUmist). The group's button picks from the group
// list; the store's and the location's buttons pick a location of any store
// and take both its store and its code.
class TfrmSkupUmist : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmSkupUmist(core::AppContext &context, bool fromMenu, QWidget *owner = nullptr);
    ~TfrmSkupUmist() override;

    static const Definition definition;

    void chooseGroup();
    // byStore: the store's button, which stands on the row's store only.
    void chooseLocation(bool byStore);

private:
    core::AppContext &m_context;
};

} // namespace stock
