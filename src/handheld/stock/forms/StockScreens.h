#pragma once

#include "core/app/Clock.h"
#include "handheld/maintenance/entry/MaterialList.h"
#include "handheld/shell/NavigationState.h"
#include "handheld/stock/LocalCountTable.h"
#include "handheld/stock/StoreChoice.h"
#include "handheld/stock/TDMsklad.h"
#include "handheld/stock/forms/InventuraPage.h"

#include <QObject>

class QLabel;
class QStackedWidget;

namespace core {
class Prompt;
}
namespace handheld::shell {
class PocketaShell;
}

namespace handheld::stock {

class MaterialCardPage;
class MaterialPage;
class SklDokPage;
class SkladPage;
class StorePickerPanel;

// The stock side of the handheld's form: the stock screen, the store picker,
// the document and stock-taking screens and the material list, added as
// pages of the form and moved between through the shell's navigation.
class StockScreens : public QObject
{
    Q_OBJECT

public:
    StockScreens(shell::PocketaShell &shell, core::Prompt &prompt, QStackedWidget &pages,
                 QLabel &wait, QObject *parent = nullptr);
    ~StockScreens() override;

    // The page that shows the navigation's state, nullptr when none of these.
    QWidget *pageFor(const shell::NavigationState &navigation) const;

    // The MATERIÁL and SKLAD tiles.
    void openMaterial();
    void openSklad();

    // One more piece of a material in the document, or counted in the
    // stock-taking of the store on its screen (a pick or a scan).
    void addPiece(const QString &kodMat, const QString &nazevMat, const QString &jednotka);
    void countPiece(const QString &kodMat);

    // The material list in pick mode for the screen that asks.
    void pickMaterial(shell::Screen from);
    // VÝDEJKA for a maintenance record: the store picker over the stores
    // offered, its OK ending in issueStoreChosen.
    void chooseIssueStore(const std::function<QList<StoreChoice::Store>()> &offered);

    TDMsklad &dm() { return m_dm; }
    LocalCountTable &counts() { return m_counts; }
    SkladPage *skladPage() const { return m_sklad; }
    StorePickerPanel *picker() const { return m_picker; }
    SklDokPage *sklDokPage() const { return m_document; }
    InventuraPage *inventuraPage() const { return m_inventura; }
    MaterialPage *materialPage() const { return m_material; }
    MaterialCardPage *materialCardPage() const { return m_card; }

Q_SIGNALS:
    // The navigation changed; the form shows the page again.
    void screenChanged();
    // The store and movement kind of a maintenance record's issue were chosen.
    void issueStoreChosen(const QString &sklad, const QString &druhPohybu);

private:
    // A step of the store choice for the logged-in user, its outcome shown.
    void runChoice(const std::function<StoreChoice::Opened(const shell::HandheldUser &)> &step);
    void handle(StoreChoice::Opened opened, bool wasUnderWay);
    void showScreen(shell::Screen screen);
    void openStockTaking();
    void materialPicked(const QString &kodMat, const QString &nazevMat, const QString &jednotka);
    void openMaterialCard(const QString &kodMat, const QString &nazevMat, const QString &jednotka);
    void showMovements(const QString &kodMat, const QString &sklad);
    void removeRow();
    void saveDocument();
    void removeCount();
    void editCount(qint64 id, LocalCountTable::Cell cell, const QString &text);
    void synchronise();
    void refreshCounts();
    void loadMaterials();
    void waitShow(const QString &text = {});
    void waitHide();

    shell::PocketaShell &m_shell;
    core::Prompt &m_prompt;
    QStackedWidget &m_pages;
    QLabel &m_wait;
    QString m_waitText;
    core::SystemClock m_clock;
    TDMsklad m_dm;
    LocalCountTable m_counts;
    StoreChoice m_choice;
    maintenance::MaterialList m_list;
    QHash<QString, InventuraPage::Material> m_materials;
    SkladPage *m_sklad;
    StorePickerPanel *m_picker;
    SklDokPage *m_document;
    InventuraPage *m_inventura;
    MaterialPage *m_material;
    MaterialCardPage *m_card;
};

} // namespace handheld::stock
