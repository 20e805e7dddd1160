#pragma once

#include "stock/cardtabs/PurchaseFilter.h"

#include "stock/catalogue/MaterialCodes.h"
#include "core/app/MaterialPick.h"
#include "core/data/EventListeners.h"
#include "stock/catalogue/MaterialTableRights.h"
#include "stock/forms/MaterialFileTransfers.h"
#include "stock/forms/MaterialCardOutputs.h"
#include "stock/forms/MaterialLabelPrints.h"
#include "stock/forms/MaterialSapMenu.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "ui/forms/RegisterWindow.h"

#include <functional>

namespace core {
class ScreenRegistry;
}
namespace shell {
class Shell;
}
namespace stock::cardtabs {
class MaterialEnquiriesTab;
class MaterialHistoryTab;
class MaterialMachinesTab;
} // namespace stock::cardtabs
namespace machines {
class MachinePhotoTab;
}
namespace ui::forms {
class DatasetGrid;
class DocumentsTab;
class ScreenDesigner;
} // namespace ui::forms

namespace stock {

class MaterialStoresPanel;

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
    static inline const QString listTab = core::MaterialPick::listTab;
    static inline const QString photoTab = QStringLiteral("TabSheet6");
    static inline const QString ordersTab = QStringLiteral("TabSheet3");
    static inline const QString enquiriesTab = QStringLiteral("TabSheet4");
    static inline const QString machinesTab = QStringLiteral("TabSheet5");
    static inline const QString historyTab = QStringLiteral("TabSheet7");
    static inline const QString documentsTab = QStringLiteral("tabDokumenty");

    // userReadOnly: the user's account is read-only; sap: the ERP calls of
    // the button "SAP".
    TfrmCisMat(core::AppContext &context, shell::Shell &shell, bool fromMenu, bool userReadOnly,
               sap::SapRfc &sap, QWidget *owner = nullptr);
    ~TfrmCisMat() override;

    ui::forms::DatasetGrid *list() const { return m_list; }
    MaterialSapMenu &sapMenu() { return m_sap; }
    MaterialFileTransfers &transfers() { return m_transfers; }
    ui::forms::ScreenDesigner *designer() const { return m_designer; }

public Q_SLOTS:
    // OK in a picker leaves the chosen materials for the opener
    // (core::MaterialPick).
    void accept() override;
    void done(int result) override;
    // "Stav na místních skladech" of the card.
    MaterialStoresPanel *storesPanel() const { return m_storesPanel; }
    ui::forms::DatasetGrid *stores() const;
    ui::forms::DatasetGrid *movements() const;
    // The card's pickers: "Druh mat.", "Skupina" (which lets a new material
    // of a numbered group take its code) and "Gen.umístění" (posted at once).
    void chooseKind();
    void chooseGroup();
    void chooseLocation();
    // Clears the list's filter (telling the user once) when it hides one of
    // the materials.
    void listMaterials(const QStringList &codes);
    // The tabs, each built when first shown or asked for.
    machines::MachinePhotoTab *photo()
    {
        page(photoTab);
        return m_photo;
    }
    cardtabs::MaterialEnquiriesTab *enquiries()
    {
        page(enquiriesTab);
        return m_enquiries;
    }
    cardtabs::MaterialMachinesTab *machines()
    {
        page(machinesTab);
        return m_machines;
    }
    cardtabs::MaterialHistoryTab *history()
    {
        page(historyTab);
        return m_history;
    }
    // "Naplnění objed.množství" of the list's popup (administrators only):
    // after the service question, the ordered quantities of every material
    // in one run; the changes go to the log window.
    void fillOrderedQuantity();
    // "Kopírovat položku do nové" of the list's popup: the current material
    // copied into a new one of its numbered group, the card on the copy.
    void copyMaterial();
    // "Žurnál změn" of the list's popup (with the material journal kept):
    // the journal of the current material, only when it has rows.
    bool showJournal();
    // The list's purchasing filters of its popup, inactive materials
    // included; the enquired ones are marked as such.
    void listPurchases(cardtabs::PurchaseFilter::Kind kind);
    // "Kontrola "JeNeaktivni"" (administrators only): the rows of inactive
    // materials made inactive too.
    void checkInactive();
    // "Odstranit 'WhiteSpaces' z Názvu materiálu" and "Naplnění prvního
    // příjmu" (administrators only).
    void cleanNames();
    void fillFirstReceipts();
    // "Přepočet StavPred - StavPo" of the document lines' popup
    // (administrators only): the stamps of every material re-chained, or, in
    // the installation set for it, only each store's last line aligned.
    void rechainStamps(bool lastLinesOnly);
    ui::forms::DocumentsTab *documents()
    {
        page(documentsTab);
        return m_documents;
    }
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
    void buildPurchaseTabs();
    using BulkProgress = std::function<bool(int percent)>;
    // A service command over the catalogue: the service question, the job
    // with the progress panel, the lists read again, then the job's findings
    // in the log window (or as a message) or allRight.
    void runBulk(const QString &action, const QString &allRight,
                 const std::function<QStringList(const BulkProgress &)> &job,
                 bool findingsAsMessage = false);
    void buildMachinesTab(QWidget &on, bool editable);
    void buildHistoryTab(QWidget &on);
    void buildPhotoTab(QWidget &on);
    void buildDocumentsTab(QWidget &on);
    // "neaktivní?": making a material inactive asks first; the flag reaches
    // its machine-part, store and location rows in the material's own post.
    void followInactiveFlag();
    // The opener's request of a picker: ticks and the tab shown first.
    void takeRequest();
    void setPicked(const QString &field, const QVariant &value, bool post);
    bool mayEditCatalogue() const;

    shell::Shell &m_shell;
    const core::ScreenRegistry &m_screens;
    bool m_fromMenu;
    catalogue::MaterialTableRights m_rights;
    // New materials of a numbered group take their codes from here while the
    // card is open.
    catalogue::MaterialCodes m_codes;
    ui::forms::DatasetGrid *m_list = nullptr;
    MaterialStoresPanel *m_storesPanel = nullptr;
    machines::MachinePhotoTab *m_photo = nullptr;
    cardtabs::MaterialEnquiriesTab *m_enquiries = nullptr;
    cardtabs::MaterialMachinesTab *m_machines = nullptr;
    cardtabs::MaterialHistoryTab *m_history = nullptr;
    std::vector<core::data::Subscription> m_inactiveRules;
    core::services::DesktopServicesOpener m_opener;
    ui::forms::DocumentsTab *m_documents = nullptr;
    MaterialLabelPrints m_labels;
    MaterialCardOutputs m_outputs;
    MaterialSapMenu m_sap;
    MaterialFileTransfers m_transfers;
    ui::forms::ScreenDesigner *m_designer = nullptr;
};

} // namespace stock
