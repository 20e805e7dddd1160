#pragma once

#include "machines/extras/FreeFieldNames.h"
#include "ui/forms/CodeListDialog.h"

namespace core {
struct AppContext;
}

namespace machines {

// "Definice názvu volných údajů": the users' names of a table's spare
// columns ("Stroje" or "VyrNastrojStr"); its rows are made on first use.
// Closing it closes the list.
class TfrmDefVolUdaje : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmDefVolUdaje(core::AppContext &context, const QString &table, QWidget *owner = nullptr);
    ~TfrmDefVolUdaje() override;

    static const Definition definition;

private:
    extras::FreeFieldNames m_names;
};

} // namespace machines
