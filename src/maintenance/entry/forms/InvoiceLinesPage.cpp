/*
 * Shows the record's invoice lines in a grid with the current line's description below, and fills
 * three of the grid's fields from other screens. Grid, description and pickers share one dataset,
 * nxFEXTNRudr, so its current row is both the line described and the line whose values the pickers
 * start from. A click on an ellipsis becomes a field name, the matching screen opens, and the
 * choice goes to m_lines. Loading and taking run inside runShowingErrors, and a false result from
 * it ends a pick before its screen opens.
 */
#include "maintenance/entry/forms/InvoiceLinesPage.h"

#include "maintenance/entry/EntryTabs.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMsklad.h"
#include "core/requests/InvoicePickerRequest.h"
#include "maintenance/plan/forms/PlanResourceList.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {
// The QT_TRANSLATE_NOOP marks below repeat this text because lupdate collects only literals. Both
// must stay the same, as a caption collected under one context and looked up under another stays
// untranslated.
constexpr const char *formContext = "maintenance::entry::TfrmZapisUdrzby";

// Field names are compared without regard to case, so "icf" also reaches the ICF picker.
bool is(const QString &field, const QString &name)
{
    return field.compare(name, Qt::CaseInsensitive) == 0;
}
} // namespace

InvoiceLinesPage::InvoiceLinesPage(core::AppContext &context, core::ScreenRegistry &screens,
                                   QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
    , m_lines(ui::forms::dataModules(context))
{
    setObjectName(EntryTabs::InvoiceLines);
    core::data::TableDataset &rows =
        ui::forms::dataModules(context).get<core::modules::TDMdiag>().nxFEXTNRudr;
    auto *column = new QVBoxLayout(this);
    m_grid = machines::addResourceList(
        column, this, tr("Externí faktury"), rows, u"SMDBGrid5"_s, u"DBNavigator5"_s,
        {{u"ICF"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Int.č.faktury"), 15},
         {u"Por"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Poř."), 4},
         {u"Castka"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Částka"), 12},
         {u"IDstroje"_s, nullptr, 12},
         {u"IDprof"_s, nullptr, 15},
         {u"ProfPC"_s, nullptr, 6},
         {u"UcetOprav"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Účet oprav"),
          8},
         {u"Skupina"_s, nullptr, 15},
         {u"Mnozstvi"_s, nullptr, 8},
         {u"MJ"_s, nullptr, 6},
         {u"DPH"_s, nullptr, 5},
         {u"DodavatelCalc"_s,
          QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Název dodavatele"), 25}},
        formContext, context.prompt);
    // These are the three fields that SMDBGrid5EditButtonClick answers; for another field it
    // returns without doing anything, so a new picker needs a change in both places. A column the
    // grid lacks gives a negative index and is skipped.
    for (const QString &field : {u"ICF"_s, u"MJ"_s, u"DPH"_s})
        if (const int index = m_grid->columns().indexOfField(field); index >= 0)
            m_grid->columns()[index].ellipsisButton = true;
    // The invoice is only picked; the record's key is the record's.
    for (const QString &field : {u"ICF"_s, u"IDstroje"_s, u"IDprof"_s, u"ProfPC"_s})
        if (const int index = m_grid->columns().indexOfField(field); index >= 0)
            m_grid->columns()[index].designReadOnly = true;
    // The signal carries a column position, while the handler works by field name. columnAt() may
    // give no column, and then the click is dropped.
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        if (const ui::grid::GridColumn *cell = m_grid->columnAt(position))
            SMDBGrid5EditButtonClick(cell->fieldName);
    });

    column->addWidget(new QLabel(tr("Popis"), this));
    m_description = new QTextEdit(this);
    m_description->setObjectName(u"DBRichEdit1"_s);
    m_description->setReadOnly(true);
    m_description->setMaximumHeight(90);
    column->addWidget(m_description);
    // The description must follow both a move to another line and a reset of the rows. With the
    // page as receiver, Qt drops both connections when the page is destroyed.
    connect(&rows, &core::data::Dataset::currentChanged, this, &InvoiceLinesPage::showDescription);
    connect(&rows, &core::data::Dataset::resetDone, this, &InvoiceLinesPage::showDescription);
}

void InvoiceLinesPage::TabSheet7Show()
{
    // The lines come first, since showDescription() reads the row they leave current. It runs
    // after a failed load too, and clears the box if the dataset is closed.
    core::data::runShowingErrors(&m_context.prompt, [this] { m_lines.shown(); });
    showDescription();
}

void InvoiceLinesPage::TabSheet7Hide()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_lines.hidden(); });
}

void InvoiceLinesPage::showDescription()
{
    const core::data::TableDataset &rows =
        ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().nxFEXTNRudr;
    // An empty dataset that is being edited holds a first line not yet stored, and its fields can
    // be read. Without an open dataset and a line, the text stays empty and the old description is
    // wiped.
    const bool any = rows.isActive() && (!rows.isEmpty() || rows.isEditing());
    const QString text = any ? rows[u"Popis"_s].asString() : QString();
    // The field may hold either kind of text: "<b>Pump</b>" is shown as HTML, "Pump 3" as plain
    // text. Plain text given to setHtml() would lose its line breaks.
    if (Qt::mightBeRichText(text))
        m_description->setHtml(text);
    else
        m_description->setPlainText(text);
}

void InvoiceLinesPage::SMDBGrid5EditButtonClick(const QString &field)
{
    auto &modules = ui::forms::dataModules(m_context);
    if (is(field, u"ICF"_s)) {
        pickInvoice();
        return;
    }
    // One flag steers the rest of the method. For DPH it selects nxCisDPH, the key DPH, the screen
    // TfrmCisDPH and takeRate(); for MJ it selects nxCisMJ, the key MJ, TfrmCisMJ and takeUnit().
    const bool rate = is(field, u"DPH"_s);
    if (!rate && !is(field, u"MJ"_s))
        return;
    core::data::TableDataset &list = rate ? modules.get<core::modules::TDMdiag>().nxCisDPH
                                          : modules.get<core::modules::TDMsklad>().nxCisMJ;
    const QString key = rate ? u"DPH"_s : u"MJ"_s;
    const QString screen = rate ? u"TfrmCisDPH"_s : u"TfrmCisMJ"_s;
    const core::data::TableDataset &rows = modules.get<core::modules::TDMdiag>().nxFEXTNRudr;
    if (!rows.isActive() || (rows.isEmpty() && !rows.isEditing()) || !m_screens.contains(screen))
        return;
    // The list is put on the line's present value before its screen opens. A value not found in
    // the list falls back to the first row.
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            list.isActive() ? list.refresh() : list.open();
            if (!list.locate(key, {rows[key].value()}))
                list.first();
        }))
        return;
    if (!m_screens.open(screen) || list.isEmpty())
        return;
    // The row left current in the list is the answer. It is held in a QVariant of its own, so the
    // write no longer depends on where the list stands.
    const QVariant chosen = list[key].value();
    core::data::runShowingErrors(
        &m_context.prompt, [&] { rate ? m_lines.takeRate(chosen) : m_lines.takeUnit(chosen); });
}

void InvoiceLinesPage::pickInvoice()
{
    static const QString invoiceScreen = u"TfrmExtNakl"_s;
    if (!m_screens.contains(invoiceScreen))
        return;
    const core::requests::InvoicePickerRequest request{m_lines.currentInvoice(), {}};
    if (!m_screens.open(invoiceScreen, request.toArgument()))
        return;
    // The callback is optional, and calling an empty std::function would throw.
    if (m_invoiceChosen)
        m_invoiceChosen();
    core::data::runShowingErrors(&m_context.prompt, [this] { m_lines.takeInvoice(); });
    showDescription();
}

} // namespace maintenance::entry
