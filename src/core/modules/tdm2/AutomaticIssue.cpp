/*
 * Chooses a store, has the issue form make the document, then writes the result back into the
 * maintenance data. VyberSklad only positions the stock module's store cursor; issue takes the
 * store as an argument and runs its steps in order: the form, the document's values into the
 * material rows, the cost sum. The order matters because the sum multiplies the prices just taken
 * over. The picker and the form are plain pointers that are not owned here, and without them the
 * step that needs them reports false.
 */
#include "core/modules/tdm2/AutomaticIssue.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/FieldWriteBatch.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/IssueForm.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "core/modules/tdm2/StorePicker.h"
#include "core/services/Money.h"
#include "core/services/StockWorkMarks.h"

#include <QScopeGuard>

#include <map>

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using services::Money;

AutomaticIssue::AutomaticIssue(TDM2 &dm)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
{
}

bool AutomaticIssue::VyberSklad()
{
    // The stock module is created after this one.
    TDMsklad &stock = m_dm.modules().get<TDMsklad>();
    ShellValues &shell = stock.shared();
    // The preset serves one call: it is cleared on each way out, an exception included.
    const auto clearPreset = qScopeGuard([&shell] { shell.VybranySklad.clear(); });
    data::TableDataset &stores = stock.fftCisSklad;
    ensureOpen(stores);
    const QString own = userSetting(m_dm, u"SkladKamPrevod"_s).toString();
    const bool ownOnly = userSetting(m_dm, u"OsSklad"_s).toBool();
    const int count = stores.recordCount();
    bool chosen = false;
    // The first case that fits wins: a sole store, the user's own of two, the preset, then the
    // picker. With stores 01 and 02 and own store 02 binding, 02 is taken unasked; with a third
    // store the preset or the picker decides.
    if (count == 1) {
        stores.first();
        chosen = true;
    } else if (count == 2 && ownOnly && !own.isEmpty() && stores.locate(u"Cislo"_s, {own})) {
        chosen = true;
    } else if (!shell.VybranySklad.isEmpty() && stores.locate(u"Cislo"_s, {shell.VybranySklad})) {
        chosen = true;
    } else {
        stores.first();
        chosen = m_picker && m_picker->pick(stores);
    }
    const QString taken = stores.isEmpty() ? QString() : stores[u"Cislo"_s].asString();
    // A binding own store overrules the choice, even that of a sole store, and the cursor stays on
    // the refused one.
    if (!own.isEmpty() && ownOnly && taken != own)
        return false;
    return chosen;
}

bool AutomaticIssue::stockWorkRunning()
{
    // Inside the record save's transaction the marks are read under the
    // settings row's lock, so no closing marks before the issue commits.
    const services::StockWorkMarks marks =
        services::StockWorkMarks::read(m_main.context().connection);
    return marks.stockTaking || marks.closing;
}

bool AutomaticIssue::issue(const QString &store)
{
    // Checked before the form opens, so a running stock taking or closing ends the issue before a
    // document is made.
    if (stockWorkRunning())
        return false;
    if (!m_form || !m_form->run())
        return false;
    takeOverDocument(store);
    sumMaterialCost();
    return true;
}

// Every material row not yet issued takes the number, price and Dim4 of the
// document's row of its material (two rows of one material take the same).
void AutomaticIssue::takeOverDocument(const QString &store)
{
    struct Issued
    {
        QVariant document, price, dim4;
    };
    std::map<QString, Issued> issued;
    data::TableDataset &documentRows = m_dm.modules().get<TDMsklad>().fftSklDokR;
    // The first row of a material wins: with document rows at 10 and 12, its material rows get 10.
    for (documentRows.first(); !documentRows.eof(); documentRows.next())
        issued.try_emplace(documentRows[u"KodPol"_s].asString(),
                           Issued{documentRows[u"CDokl"_s].value(),
                                  documentRows[u"CenaMJ"_s].value(),
                                  documentRows[u"Dim4"_s].value()});
    data::TableDataset &material = m_dm.fftUdrzbyMat;
    const data::Bookmark current = material.bookmark();
    const auto takes = [&](const auto &found) {
        return found != issued.end() && material[u"CisVyd"_s].asString().isEmpty()
            && (store.isEmpty() || material[u"Sklad"_s].asString() == store);
    };
    // The rows taken over are held and read again together, not one by one
    // as each edit would.
    QVariantList rows;
    // A first pass collects the rows' keys, since the hold must be in place before the first edit.
    for (material.first(); !material.eof(); material.next()) {
        if (takes(issued.find(material[u"KodMat"_s].asString())))
            rows.append(material.bookmark().identity.value(0));
    }
    const data::TableDataset::HeldEdits held(material, rows);
    for (material.first(); !material.eof(); material.next()) {
        const auto found = issued.find(material[u"KodMat"_s].asString());
        if (!takes(found))
            continue;
        material.edit();
        {
            // The row's calculated fields filled once for the three, not
            // after each.
            const data::FieldWriteBatch batch(material);
            material[u"CenaMJ"_s] = found->second.price;
            material[u"CisVyd"_s] = found->second.document;
            material[u"Dim4"_s] = found->second.dim4;
        }
        material.post();
    }
    material.gotoBookmark(current);
}

void AutomaticIssue::sumMaterialCost()
{
    // A separate cursor, read again so that it has the prices just posted. Rows issued earlier
    // count too: 2 pieces at 10 and 3 at 4 give 32.
    data::TableDataset &material = m_dm.fftUdrzbyMat2;
    material.isActive() ? material.refresh() : material.open();
    Money sum;
    for (material.first(); !material.eof(); material.next())
        sum += Money::product(material[u"Mnozstvi"_s].asFloat(), material[u"CenaMJ"_s].asMoney());
    material.close();
    data::TableDataset &record = m_main.fftUdrzbyAll;
    record.edit();
    record[u"MatNaklady"_s].setValue(sum);
    record.post();
}

} // namespace core::modules::tdm2
