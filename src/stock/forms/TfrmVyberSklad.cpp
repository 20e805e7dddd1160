/*
 * Picks a store from the shared store list, letting OK through only if the user may use the chosen
 * store. Extra buttons can close the dialog with result codes of their own, by which the opener
 * tells the choices apart.
 */
#include "stock/forms/TfrmVyberSklad.h"

#include "core/app/Prompt.h"
#include "core/modules/TDMsklad.h"

#include <QLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace stock {

const ui::forms::CodeListDialog::Definition TfrmVyberSklad::definition{
    "stock::TfrmVyberSklad",
    QT_TRANSLATE_NOOP("stock::TfrmVyberSklad", "Výběr skladu"),
    u"Cislo"_s,
    {{u"Cislo"_s, QT_TRANSLATE_NOOP("stock::TfrmVyberSklad", "Číslo"), 10},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("stock::TfrmVyberSklad", "Název"), 40}},
};

TfrmVyberSklad::TfrmVyberSklad(core::modules::TDMsklad &stock, core::Prompt &prompt, QWidget *owner)
    : LookupPicker(stock.fftCisSklad, definition, prompt, owner)
    , m_stock(stock)
{
}

// With locations false, only the first button is added.
void TfrmVyberSklad::showAllChoices(bool locations)
{
    const auto add = [this](const QString &name, const QString &caption, auto chosen) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(name);
        layout()->addWidget(button);
        connect(button, &QPushButton::clicked, this, chosen);
    };
    add(u"btnVsechny"_s, tr("všechny"), [this] { done(AllStores); });
    if (!locations)
        return;
    // Takes the current row, so it needs the same check as OK; the all-store buttons use no row.
    add(u"btnLokace1"_s, tr("Lokace-1sklad"), [this] {
        if (mayChoose())
            done(OneStoreLocations);
    });
    add(u"btnLokaceVse"_s, tr("Lokace-všechny"), [this] { done(AllStoresLocations); });
}

bool TfrmVyberSklad::mayChoose()
{
    const QString store = chosenKey().toString();
    // An empty key gets the same refusal as a missing right.
    if (store.isEmpty() || !m_stock.mayUseStore(store)) {
        prompt().warning(tr("Na tento sklad nemáte přidělené právo!"));
        return false;
    }
    return true;
}

// A refusal leaves the dialog open for another choice.
void TfrmVyberSklad::accept()
{
    if (mayChoose())
        LookupPicker::accept();
}

} // namespace stock
