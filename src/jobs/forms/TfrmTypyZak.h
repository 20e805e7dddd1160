#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core {
struct AppContext;
}
namespace core::modules {
class TDMzak;
}

namespace jobs::forms {

// "Normy": the norms of TDMzak with the sub-assemblies, operations and
// material of the current one, the copy of a norm and the recount of its
// hours. From the menu it edits; a screen opens it to choose a norm (the one
// it stands on when OK is pressed).
class TfrmTypyZak : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmTypyZak(core::AppContext &context, QWidget *owner = nullptr);

    ui::forms::DatasetGrid *rowsGrid() const { return m_rows; }
    ui::forms::DatasetGrid *operationsGrid() const { return m_operations; }
    ui::forms::DatasetGrid *materialGrid() const { return m_material; }

    // "kopie aktuální normy" and "Přepočet operací".
    void copyNorm();
    void recount();

    // Posts the norm, the sub-assembly, the operation and the material.
    void accept() override;

private:
    core::modules::TDMzak &dm() const;

    core::AppContext &m_context;
    ui::forms::DatasetGrid *m_rows = nullptr;
    ui::forms::DatasetGrid *m_operations = nullptr;
    ui::forms::DatasetGrid *m_material = nullptr;
};

} // namespace jobs::forms
