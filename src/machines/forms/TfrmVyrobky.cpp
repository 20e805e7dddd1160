/*
 * Builds the product list window on the shared TDMdiag.nxVyrobky dataset. The base dialog takes
 * its columns and orders from the static definition, and the constructor adds a row with the
 * filter buttons and locate edit, then an editor for the Pozn field below. Filter buttons, locate
 * edit and grid all work on that one dataset, so whatever one of them changes shows in the others.
 * Because the dataset belongs to the data module and outlives the window, the destructor takes off
 * a filter still in force.
 */
#include "machines/forms/TfrmVyrobky.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ListFilterButtons.h"
#include "ui/forms/ListLocate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/grid/GridColumn.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

// QT_TRANSLATE_NOOP only marks a title for translation, so the stored text stays Czech and the
// class name given with it has to match the context used at lookup. The last list pairs a column
// with a named order: KodVyr with byDefault, NazVyr with byNazVyr. SkupinaV and TypPrestavby have
// no such pair.
const ui::forms::CodeListDialog::Definition TfrmVyrobky::definition{
    "machines::TfrmVyrobky",
    QT_TRANSLATE_NOOP("machines::TfrmVyrobky", "Číselník Výrobků"),
    u"KodVyr"_s,
    {{u"KodVyr"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrobky", "Kód"), 15},
     {u"NazVyr"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrobky", "Název"), 40},
     {u"SkupinaV"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrobky", "Skupina"), 15},
     {u"TypPrestavby"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrobky", "Typ přestavby"), 15}},
    {},
    {{u"KodVyr"_s, u"byDefault"_s}, {u"NazVyr"_s, u"byNazVyr"_s}},
};

TfrmVyrobky::TfrmVyrobky(core::AppContext &context, QWidget *owner)
    : CodeListDialog(ui::forms::dataModules(context).get<core::modules::TDMdiag>().nxVyrobky,
                     definition, context.prompt, owner)
{
    setMinimumSize(628, 413);
    ui::forms::DatasetGrid *products = grid();
    products->setContext(ui::forms::gridContext(context));
    products->setLayoutName(u"TfrmVyrobky"_s, u"SMDBGrid1"_s);

    auto *tools = new QHBoxLayout;
    m_filters = new ui::forms::ListFilterButtons(context, this);
    m_filters->setList(dataset(), products);
    tools->addWidget(m_filters->filterButton());
    tools->addWidget(m_filters->storedButton());
    // Label and edit start on the same column: this text stands for KodVyr, set as the data field
    // below. Both are handed to ListLocate, so they have to change together.
    m_finderField = new QLabel(tr("Kód výrobku"), this);
    m_finderField->setObjectName(u"FinderField"_s);
    m_finder = new ui::forms::TDBFinderEdit(this);
    m_finder->setObjectName(u"DBFinderEdit"_s);
    m_finder->setDataSource(&dataset());
    m_finder->setDataField(u"KodVyr"_s);
    tools->addWidget(m_finderField);
    tools->addWidget(m_finder, 1);
    body()->addLayout(tools);
    (new ui::forms::ListLocate(*m_finder, m_finderField, this))->follow(*grid());

    auto *description =
        new ui::forms::FieldEditor(dataset().field(u"Pozn"_s), context.prompt, this);
    description->setObjectName(u"DBMemo1"_s);
    description->setAccessibleName(tr("Popis"));
    description->setMaximumHeight(100);
    body()->addWidget(description);
}

// A destructor must not let an exception out, or the program ends, so a failure while dropping the
// filter is swallowed. An unfiltered list is left untouched.
TfrmVyrobky::~TfrmVyrobky()
{
    core::data::Dataset &products = dataset();
    if (products.isFiltered()) {
        try {
            products.setFiltered(false);
            products.setFilterText({});
        } catch (...) {
            // The list is read again at its next opening.
        }
    }
}

} // namespace machines
