#pragma once

#include "ui/forms/LookupPicker.h"

namespace core::modules {
class TDMsklad;
}

namespace stock {

// The store picker: the stores the user may work with (DMsklad.fftCisSklad);
// OK refuses a store the user has no right to, so the list stays open.
class TfrmVyberSklad : public ui::forms::LookupPicker
{
    Q_OBJECT

public:
    TfrmVyberSklad(core::modules::TDMsklad &stock, core::Prompt &prompt, QWidget *owner = nullptr);

    static const Definition definition;

    // The results besides OK (1) of the stock-level views' store choice.
    enum Choice { AllStores = 2, OneStoreLocations = 3, AllStoresLocations = 4 };
    // Shows "všechny" and, with locations, "Lokace-1sklad" and "Lokace-všechny".
    void showAllChoices(bool locations);

    void accept() override;

private:
    bool mayChoose();

    core::modules::TDMsklad &m_stock;
};

} // namespace stock
