#pragma once

#include "stock/catalogue/MaterialCodes.h"
#include "stock/catalogue/MaterialTableRights.h"
#include "stock/forms/MaterialLabelPrints.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "ui/forms/RegisterWindow.h"

namespace core {
class ScreenRegistry;
}
namespace machines {
class MachinePhotoTab;
}
namespace ui::forms {
class DatasetGrid;
class DocumentsTab;
} // namespace ui::forms

namespace stock {

// "Číselník materiálu": the material card on the catalogue DM2.fftMatCis,
// with the card ("Karta": the material's fields and its stock per store) and
// the list ("Seznam", rows coloured by their limits). From the main menu it
// edits the catalogue and a double click in the list shows the card; opened
// by a screen it is a picker: OK or a double click leaves the chosen
// material current, or the materials ticked when the opener asked for
// several (core::pickMaterials). While it is open the catalogue's write rights follow the
// user's catalogue right; closing gives back the states found.
class TfrmCisMat : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    static inline const QString cardTab = QStringLiteral("TabSheet1");
    static inline const QString listTab = QStringLiteral("TabSheet2");
    static inline const QString photoTab = QStringLiteral("TabSheet6");
    static inline const QString documentsTab = QStringLiteral("tabDokumenty");

    // userReadOnly: the user's account is read-only.
    TfrmCisMat(core::AppContext &context, const core::ScreenRegistry &screens, bool fromMenu,
               bool userReadOnly, QWidget *owner = nullptr);
    ~TfrmCisMat() override;

    ui::forms::DatasetGrid *list() const { return m_list; }

public Q_SLOTS:
    // OK in a picker leaves the chosen materials for the opener
    // (core::MaterialPick).
    void accept() override;
    void done(int result) override;
    ui::forms::DatasetGrid *stores() const { return m_stores; }
    ui::forms::DatasetGrid *movements() const { return m_movements; }
    // A double click on a document line: the register of stock documents on
    // its document, refused while a stock document is being entered.
    void showDocument();
    // The card's pickers: "Druh mat.", "Skupina" (which lets a new material
    // of a numbered group take its code) and "Gen.umístění" (posted at once).
    void chooseKind();
    void chooseGroup();
    void chooseLocation();
    machines::MachinePhotoTab *photo() const { return m_photo; }
    ui::forms::DocumentsTab *documents() const { return m_documents; }
    // Files dropped on the card: on "Foto" the first becomes the photo;
    // other tabs take none.
    void filesDropped(const QStringList &paths);
    // Stands on the opener's material; the receipt's picker starts from the
    // filter and the material remembered instead.
    void standOn(const QString &code);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildCard(QWidget *page);
    void buildList();
    // The opener's request of a picker: ticks and the tab shown first.
    void takeRequest();
    void setPicked(const QString &field, const QVariant &value, bool post);
    bool mayEditCatalogue() const;

    const core::ScreenRegistry &m_screens;
    bool m_fromMenu;
    catalogue::MaterialTableRights m_rights;
    // New materials of a numbered group take their codes from here while the
    // card is open.
    catalogue::MaterialCodes m_codes;
    ui::forms::DatasetGrid *m_list = nullptr;
    ui::forms::DatasetGrid *m_stores = nullptr;
    ui::forms::DatasetGrid *m_movements = nullptr;
    machines::MachinePhotoTab *m_photo = nullptr;
    core::services::DesktopServicesOpener m_opener;
    ui::forms::DocumentsTab *m_documents = nullptr;
    MaterialLabelPrints m_labels;
};

} // namespace stock
