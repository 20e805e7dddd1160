#pragma once

#include "ui/forms/CodeListDialog.h"

#include <memory>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

class QToolButton;

namespace stock {

// "Číselník umístění materiálu na místních skladech". From the main menu:
// the stores above (browse only) and the locations of the current store on
// the shared lists, to edit. As a picker: the locations on the form's own
// cursor (all of them, or one store's), a double click choosing as OK does.
// Opened through the registry, the picker lists every store's locations on
// the shared look-up copy, where its opener reads the choice after OK.
class TfrmCisSklUmist : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    static TfrmCisSklUmist *editor(core::AppContext &context, QWidget *owner);
    // Stands on code (the first location when empty or not found); an empty
    // store offers the locations of every store.
    static TfrmCisSklUmist *picker(core::AppContext &context, const QString &store,
                                   const QVariant &code, QWidget *owner);
    static TfrmCisSklUmist *sharedPicker(core::AppContext &context, const QVariant &code,
                                         QWidget *owner);
    ~TfrmCisSklUmist() override;

    static const Definition editorDefinition;
    static const Definition pickerDefinition;

    // The chosen location's code; empty when the list is empty.
    QString chosenCode() const;

private:
    TfrmCisSklUmist(core::AppContext &context, core::data::TableDataset &locations,
                    const Definition &definition, QWidget *owner);
    // A picker: the navigator without its edit buttons, standing on code.
    void choosing(const QVariant &code);
    // The print menu: the locations' labels with their template pair.
    QToolButton *printButton(core::AppContext &context);
};

} // namespace stock
