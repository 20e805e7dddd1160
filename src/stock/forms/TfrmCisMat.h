#pragma once

#include "stock/catalogue/MaterialCodes.h"
#include "stock/catalogue/MaterialTableRights.h"
#include "ui/forms/RegisterWindow.h"

namespace ui::forms {
class DatasetGrid;
}

namespace stock {

// "Číselník materiálu": the material card on the catalogue DM2.fftMatCis,
// with the card ("Karta": the material's fields and its stock per store) and
// the list ("Seznam", rows coloured by their limits). From the main menu it
// edits the catalogue and a double click in the list shows the card; opened
// by a screen it is a picker: OK or a double click leaves the chosen
// material current. While it is open the catalogue's write rights follow the
// user's catalogue right; closing gives back the states found.
class TfrmCisMat : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    static inline const QString cardTab = QStringLiteral("TabSheet1");
    static inline const QString listTab = QStringLiteral("TabSheet2");

    // userReadOnly: the user's account is read-only.
    TfrmCisMat(core::AppContext &context, bool fromMenu, bool userReadOnly,
               QWidget *owner = nullptr);
    ~TfrmCisMat() override;

    ui::forms::DatasetGrid *list() const { return m_list; }
    ui::forms::DatasetGrid *stores() const { return m_stores; }

private:
    void buildCard(QWidget *page);
    void buildList();
    bool mayEditCatalogue() const;

    bool m_fromMenu;
    catalogue::MaterialTableRights m_rights;
    // New materials of a numbered group take their codes from here while the
    // card is open.
    catalogue::MaterialCodes m_codes;
    ui::forms::DatasetGrid *m_list = nullptr;
    ui::forms::DatasetGrid *m_stores = nullptr;
};

} // namespace stock
