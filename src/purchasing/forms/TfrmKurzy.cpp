/*
 * Shows the exchange rates as a code list over a dataset the caller passes in and keeps. The
 * constructor opens or refreshes it and goes to the last row; the destructor closes it, so the
 * caller finds it closed once the dialog is gone.
 */
#include "purchasing/forms/TfrmKurzy.h"

#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "ui/forms/DatasetGrid.h"

using namespace Qt::StringLiterals;

namespace purchasing {

const ui::forms::CodeListDialog::Definition TfrmKurzy::definition{
    "TfrmKurzy",
    QT_TRANSLATE_NOOP("TfrmKurzy", "Číselník - Kurzy cizích měn"),
    u"Mena"_s,
    {{u"Mena"_s, QT_TRANSLATE_NOOP("TfrmKurzy", "Měna"), 5},
     {u"Od"_s, QT_TRANSLATE_NOOP("TfrmKurzy", "Platí Od"), 10},
     {u"Do"_s, QT_TRANSLATE_NOOP("TfrmKurzy", "Platí Do"), 10},
     {u"Kurz"_s, QT_TRANSLATE_NOOP("TfrmKurzy", "Kurz"), 10}},
};

TfrmKurzy::TfrmKurzy(core::data::Dataset &rates, core::Prompt &prompt, QWidget *owner)
    : CodeListDialog(rates, definition, prompt, owner)
{
    core::data::runShowingErrors(&prompt, [&rates] {
        rates.isActive() ? rates.refresh() : rates.open();
        rates.last();
    });
    // The base class decides what accepting does; the double click only triggers it.
    connect(grid(), &ui::forms::DatasetGrid::rowDoubleClicked, this, [this] { accept(); });
}

TfrmKurzy::~TfrmKurzy()
{
    // Closing the rates drops an entry not stored yet ("Zpět").
    core::data::Dataset &rates = dataset();
    // An exception leaving a destructor would end the program, so it is caught here.
    try {
        if (rates.isEditing())
            rates.cancel();
        rates.close();
    } catch (const std::exception &) {
        // The rates are opened afresh by their next reader.
    }
}

} // namespace purchasing
