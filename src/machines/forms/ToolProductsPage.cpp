/*
 * Builds the page that lists a tool's products and lets the user assign one through the product
 * picker screen. The constructor binds a grid, a note editor and a navigator to the same products
 * dataset, so all three follow one current row. A click on the edit button of the code column
 * leads to pickProduct, which positions the shared product list, opens the picker over it and
 * copies the row left current there into the tool's row.
 */
#include "machines/forms/ToolProductsPage.h"
#include "machines/forms/DiagnosticsPageParts.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

const QString productPicker = u"TfrmVyrobky"_s;

} // namespace

ToolProductsPage::ToolProductsPage(core::AppContext &context, const core::ScreenRegistry &screens,
                                   core::data::TableDataset &products, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
    , m_products(products)
{
    QWidget *page = this;
    setObjectName(u"tbNastrojVyr"_s);
    auto *column = new QVBoxLayout(page);
    auto *grid = new ui::forms::DatasetGrid(m_products, m_context.prompt, page);
    grid->setObjectName(u"SMDBGrid23"_s);
    grid->setColumns(
        {{u"KodVyr"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Kód výrobku")},
         {u"NazevVyrLookUp"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Název")},
         {u"SkupinaV"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Skupina")},
         {u"TypPrestavby"_s,
          QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Typ přestavby")}},
        DiagnosticsPageParts::context);
    // The grid reports a column index, so it is compared with the current index of KodVyr; edit
    // buttons of other columns do nothing here.
    connect(grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this, grid](int clicked) {
        if (clicked == grid->columnOf(u"KodVyr"_s))
            pickProduct();
    });
    column->addWidget(grid, 1);
    auto *note = new ui::forms::FieldEditor((m_products)[u"Pozn"_s], m_context.prompt, page);
    note->setObjectName(u"edtPoznNastrojVyr"_s);
    column->addWidget(note);
    column->addWidget(new ui::forms::DatasetNavigator(m_products, m_context.prompt, page));
}

void ToolProductsPage::pickProduct()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &products =
            ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().nxVyrobky;
        if (!products.isActive())
            products.open();
        // The shared list is placed on the product already assigned before the picker opens. With
        // no code, or a code the list lacks, it starts at the first row.
        const QString current =
            m_products.isEmpty() ? QString() : (m_products)[u"KodVyr"_s].asString();
        if (current.isEmpty() || !products.locate(u"KodVyr"_s, {current}))
            products.first();
        // Leaves the tool's row untouched when the screen reports false or there is no product to
        // copy from.
        if (!m_screens.open(productPicker) || products.isEmpty())
            return;
        // An edit already in progress is continued, so its pending changes are posted together
        // with the three copied fields.
        if (!m_products.isEditing())
            m_products.isEmpty() ? m_products.append() : m_products.edit();
        (m_products)[u"KodVyr"_s] = products[u"KodVyr"_s].asString();
        (m_products)[u"SkupinaV"_s] = products[u"SkupinaV"_s].asString();
        (m_products)[u"TypPrestavby"_s] = products[u"TypPrestavby"_s].asString();
        m_products.post();
    });
}

} // namespace machines
