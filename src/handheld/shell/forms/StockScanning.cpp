/*
 * Connects the stock screens to the scanner. The constructor wraps what each screen does with a
 * code in a small receiver object, builds a scan target on top of it and registers the target with
 * the dispatcher. It then offers the scans on their screens, with the conditions under which they
 * may start. A code travels from the dispatcher to the target and on to the receiver, which writes
 * into the stock page.
 */
#include "handheld/shell/forms/StockScanning.h"

#include "handheld/scanning/ScanTargets.h"
#include "handheld/shell/forms/ScanningWiring.h"
#include "handheld/stock/forms/InventuraPage.h"
#include "handheld/stock/forms/MaterialPage.h"
#include "handheld/stock/forms/SklDokPage.h"
#include "handheld/stock/forms/StockScreens.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

using namespace Qt::StringLiterals;
using handheld::scanning::MaterialScanTarget;
using handheld::scanning::NamedScanTarget;
namespace targets = handheld::scanning::ScanTargets;

namespace handheld::shell {

// The receivers have to be declared before the targets that refer to them. The dispatcher is given
// plain pointers to the targets, so this object must live as long as codes can arrive.
StockScanning::StockScanning(ScanningWiring &wiring, stock::StockScreens &stock,
                             core::Prompt &prompt)
    : m_documentPieces([&stock](const auto &material) {
        stock.addPiece(material.kodMat, material.nazevMat, material.jednotka);
    })
    , m_countedPieces([&stock](const auto &material) { stock.countPiece(material.kodMat); })
    , m_listed([&stock](const auto &material) {
        // The material list moves to the material.
        QTableWidget *grid = stock.materialPage()->GridMaterial();
        // Looks for the first row whose column 0 holds the scanned code. The row may be hidden, so
        // it is shown before it becomes current. Without a match the list stays as it is. The
        // search relies on each row having an item in column 0.
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (grid->item(row, 0)->text() == material.kodMat) {
                grid->setRowHidden(row, false);
                grid->setCurrentCell(row, 0);
                grid->scrollToItem(grid->item(row, 0));
                return;
            }
        }
    })
    , m_location(stock)
    , m_issueMachine(stock)
    , m_documentTarget(wiring.lookup(), m_documentPieces, prompt,
                       MaterialScanTarget::Mode::Counting)
    , m_countTarget(wiring.lookup(), m_countedPieces, prompt, MaterialScanTarget::Mode::Counting)
    , m_listTarget(wiring.lookup(), m_listed, prompt)
    , m_locationTarget(NamedScanTarget::Kind::Location, wiring.lookup(), m_location, prompt)
    , m_machineTarget(wiring.lookup(), m_issueMachine, prompt)
{
    auto &dispatcher = wiring.dispatcher();
    dispatcher.registerTarget(targets::stockDocument, &m_documentTarget);
    dispatcher.registerTarget(targets::stockTakingMaterial, &m_countTarget);
    dispatcher.registerTarget(targets::materials, &m_listTarget);
    dispatcher.registerTarget(targets::stockTakingLocation, &m_locationTarget);
    dispatcher.registerTarget(targets::stockDocumentMachine, &m_machineTarget);

    // The document and the stock-taking scan only with their store chosen.
    const auto documentStore = [&stock] { return !stock.sklDokPage()->eSklad()->text().isEmpty(); };
    const auto countedStore = [&stock] {
        return !stock.inventuraPage()->eInvSklad()->text().isEmpty();
    };
    wiring.offer(Screen::SklDok, {tr("Materiál"), targets::stockDocument, documentStore});
    // This scan depends on the machine field being in use, not on the store.
    wiring.offer(Screen::SklDok, {tr("Stroj"), targets::stockDocumentMachine, [&stock] {
                                      return !stock.sklDokPage()->eEvidCisloSklDok()->isHidden();
                                  }});
    wiring.offer(Screen::Inventura, {tr("Materiál"), targets::stockTakingMaterial, countedStore});
    wiring.offer(Screen::Inventura, {tr("Umístění"), targets::stockTakingLocation, countedStore});
    wiring.offer(Screen::Material, {tr("Materiál"), targets::materials, {}});
}

StockScanning::~StockScanning() = default;

QString StockScanning::Location::store() const
{
    return m_stock.inventuraPage()->eInvSklad()->text();
}

// The text must match an entry of the combo box exactly: code A1 and name Regal look for "[A1]
// Regal". When nothing matches, findText() gives -1 and the selection is cleared.
void StockScanning::Location::choose(const scanning::ScanLookup::Named &location)
{
    QComboBox *locations = m_stock.inventuraPage()->eInvUmisteni();
    locations->setCurrentIndex(
        locations->findText(u"["_s + location.code + u"] "_s + location.name));
}

void StockScanning::IssueMachine::enterMachine(const scanning::ScanLookup::Machine &machine)
{
    m_stock.sklDokPage()->eEvidCisloSklDok()->setText(machine.evidCislo);
}

} // namespace handheld::shell
