#include "stock/forms/TfrmVyberSklad.h"

#include "core/app/Prompt.h"
#include "core/modules/TDMsklad.h"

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

void TfrmVyberSklad::accept()
{
    const QString store = chosenKey().toString();
    if (store.isEmpty() || !m_stock.mayUseStore(store)) {
        prompt().warning(tr("Na tento sklad nemáte přidělené právo!"));
        return;
    }
    LookupPicker::accept();
}

} // namespace stock
