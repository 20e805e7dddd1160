/*
 * Builds the requisition buttons, their menus and the box with the open requisition's lines, and
 * turns clicks into calls on EntryRequisition, which holds the rules. A new requisition passes the
 * job check and the series choice, is created from ticked materials or from the plan, and show()
 * then keeps its number in m_number and opens the box. The box works on that number, where 0 means
 * no open requisition, and closeBox() sets it back to 0. Print and cancel in the menus go by the
 * current material line instead of the box.
 */
#include "maintenance/entry/forms/RequisitionTools.h"

#include "core/app/AppContext.h"
#include "core/app/MaterialPick.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "maintenance/entry/material/EntryMaterial.h"
#include "maintenance/entry/material/NarrowedCatalogue.h"
#include "stock/forms/RequisitionPrint.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/LookupPicker.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>
#include <QBoxLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

// Qt finds a translation by context and source text together, so this must stay equal to the
// context written out in the QT_TRANSLATE_NOOP and translate calls below.
const char *const formContext = "maintenance::entry::TfrmZapisUdrzby";

// Stands in for the series code list until it exists as a screen.
const ui::forms::CodeListDialog::Definition seriesList{
    formContext,
    QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Řady žádanek"),
    u"Rada"_s,
    {{u"Rada"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Řada"), 5},
     {u"TypZad"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Typ"), 8},
     {u"Prefix"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Prefix"), 8}},
};

} // namespace

// The buttons go into the caller's line and the box into the caller's column, while page becomes
// the widget parent and the owner of this object.
RequisitionTools::RequisitionTools(core::AppContext &context, core::ScreenRegistry &screens,
                                   QBoxLayout &line, QBoxLayout &column, QWidget *page)
    : QObject(page)
    , m_context(context)
    , m_screens(screens)
    , m_rules(ui::forms::dataModules(context), context.prompt)
    , m_page(page)
{
    auto *button = new QPushButton(
        QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "Žádanka"), page);
    button->setObjectName(u"btnZadanka"_s);
    button->setStyleSheet(u"color: red"_s);
    m_menu = new QMenu(button);
    m_menu->setObjectName(u"pmZadanka"_s);
    QAction *add = m_menu->addAction(
        QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "Nová"));
    // menuShows() looks the two actions up by these object names, so a rename here has to be made
    // there as well.
    add->setObjectName(u"Nov1"_s);
    QAction *cancel = m_menu->addAction(
        QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "Storno"));
    cancel->setObjectName(u"Storno1"_s);
    button->setMenu(m_menu);
    connect(m_menu, &QMenu::aboutToShow, this, &RequisitionTools::menuShows);
    connect(add, &QAction::triggered, this, &RequisitionTools::Nov1Click);
    connect(cancel, &QAction::triggered, this, &RequisitionTools::Storno1Click);
    // Both buttons go in before the last item the line already holds. With three items this one
    // lands at index 2; the count is then four, so the print button lands at index 3, still ahead
    // of the old last item.
    line.insertWidget(line.count() - 1, button);
    auto *print = new QPushButton(
        QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "Tisk žádanky"), page);
    print->setObjectName(u"btnTiskZadanky"_s);
    auto *prints = new QMenu(print);
    // Captures by reference, which holds because the helper is used only while the constructor
    // runs.
    const auto printItem = [&](const QString &name, const char *text) {
        QAction *item = prints->addAction(
            QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", text));
        item->setObjectName(name);
        return item;
    };
    connect(printItem(u"TiskZadanky1"_s, "Tisk"), &QAction::triggered, this,
            &RequisitionTools::btnTiskZadankyClick);
    connect(printItem(u"Editacevlastnablony6"_s, "Editace vlastní šablony"), &QAction::triggered,
            this, [this] {
                // The print object is built anew for each click, inside the wrapper, so an error
                // from its construction is shown like one from the call itself.
                core::data::runShowingErrors(&m_context.prompt, [this] {
                    stock::RequisitionPrint(m_context).editTemplate();
                });
            });
    connect(printItem(u"Nastavitzptpvodnablonu6"_s, "Nastavit zpět původní šablonu"),
            &QAction::triggered, this, [this] {
                core::data::runShowingErrors(&m_context.prompt, [this] {
                    stock::RequisitionPrint(m_context).resetTemplate();
                });
            });
    print->setMenu(prints);
    line.insertWidget(line.count() - 1, print);

    auto &stock = ui::forms::dataModules(context).get<core::modules::TDMsklad>();
    m_box = new QGroupBox(
        QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "Žádanka č."), page);
    m_box->setObjectName(u"gpZadanky"_s);
    auto *inside = new QVBoxLayout(m_box);
    // The grid is bound straight to nxZadankyR: the box shows whatever lines that dataset holds,
    // and closing the dataset in closeBox() takes them away.
    auto *lines = new ui::forms::DatasetGrid(stock.nxZadankyR, context.prompt, m_box);
    lines->setObjectName(u"SMDBGrid6"_s);
    lines->setColumns(
        {{u"KodMat"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Kód materiálu"),
          15},
         {u"NazevMat"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Název"), 30},
         {u"MJ"_s, nullptr, 4},
         {u"ZadanyPocet"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Množství"),
          0},
         {u"MnozstviCalc"_s,
          QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Množství na skladu"), 0}},
        formContext);
    inside->addWidget(lines, 1);
    auto *buttons = new QHBoxLayout;
    // The slots take no argument; Qt drops the checked flag of clicked() when it calls them.
    const auto addButton = [&](const QString &name, const QString &text,
                               void (RequisitionTools::*click)()) {
        auto *each = new QPushButton(text, m_box);
        each->setObjectName(name);
        connect(each, &QPushButton::clicked, this, click);
        buttons->addWidget(each);
    };
    addButton(u"LMDButton8"_s,
              QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "Uložit"),
              &RequisitionTools::LMDButton8Click);
    addButton(u"LMDButton16"_s,
              QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "Zpět"),
              &RequisitionTools::LMDButton16Click);
    addButton(u"LMDButton18"_s, u"-"_s, &RequisitionTools::LMDButton18Click);
    addButton(u"LMDButton17"_s, u"+"_s, &RequisitionTools::LMDButton17Click);
    buttons->addStretch(1);
    inside->addLayout(buttons);
    // Hidden explicitly, because isHidden() on the box is the test for whether a requisition is
    // open.
    m_box->hide();
    column.addWidget(m_box);
}

// Runs each time the menu is about to open, so the actions follow the state of that moment and
// need no updating elsewhere.
void RequisitionTools::menuShows()
{
    const core::data::TableDataset &material =
        ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftUdrzbyMat;
    // isHidden() tells whether the box itself was hidden. isVisible() would also be false while
    // another tab covers the page, and "Nová" would then look available with a requisition still
    // open.
    m_menu->findChild<QAction *>(u"Nov1"_s)->setEnabled(m_box->isHidden());
    m_menu->findChild<QAction *>(u"Storno1"_s)
        ->setEnabled(material.isActive() && !material.isEmpty());
}

// The choice is handed on as the current row of the dataset that m_rules.series() gives; the
// return value says only whether there is one. False covers a failed read, a closed picker and an
// empty list.
bool RequisitionTools::chooseSeries()
{
    core::data::TableDataset *series = nullptr;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] { series = &m_rules.series(); }))
        return false;
    // A single series needs no question. With none, the picker still opens, but the isEmpty() test
    // below turns even an accepted dialog into false.
    if (series->recordCount() == 1)
        return true;
    ui::forms::LookupPicker picker(*series, seriesList, m_context.prompt, m_page->window());
    picker.setObjectName(u"TfrmRadyZad"_s);
    return picker.exec() == QDialog::Accepted && !series->isEmpty();
}

// Callers treat an empty list as "do nothing", so each obstacle here ends the action quietly.
QStringList RequisitionTools::chooseMaterials()
{
    if (m_context.shellValues.JeOtevrenCisMat)
        return {};
    core::data::TableDataset &catalogue =
        ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftMatCis;
    // Kept in a local so that it spans the pick below and ends with this method, whichever return
    // is taken.
    NarrowedCatalogue narrowed(catalogue, m_context.prompt);
    const EntryMaterial material(ui::forms::dataModules(m_context), m_context.prompt);
    if (!narrowed.narrow([&] { return material.machineParts(); }))
        return {};
    return core::pickMaterials(m_screens, m_context.shellValues, {}, {.several = true}).chosen;
}

// Takes the result of a create call as it is: number is still 0 when the call failed, and then the
// box stays as it was.
void RequisitionTools::show(qlonglong number)
{
    m_number = number;
    if (m_number == 0)
        return;
    auto &stock = ui::forms::dataModules(m_context).get<core::modules::TDMsklad>();
    // Puts the header dataset on the requisition just made, so that header and box title speak of
    // the same number.
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { stock.nxZadankyH.locate(u"CisZadanky"_s, {m_number}); });
    m_box->setTitle(QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "Žádanka č.")
                    + QString::number(m_number));
    m_box->show();
}

// Lines are closed before their header, and datasets that are not open are passed over. With
// m_number back at 0, the box handlers that check it do nothing until show() sets a new number.
void RequisitionTools::closeBox()
{
    m_box->hide();
    auto &stock = ui::forms::dataModules(m_context).get<core::modules::TDMsklad>();
    for (core::data::TableDataset *rows : {&stock.nxZadankyR, &stock.nxZadankyH})
        if (rows->isActive())
            rows->close();
    m_number = 0;
}

// Every step can end the action, and nothing is created until the job, the series and at least one
// material are settled.
void RequisitionTools::Nov1Click()
{
    // The menu already disables "Nová" while the box is open, but the method is public and may be
    // called without the menu.
    if (!m_box->isHidden())
        return;
    // Stays false when jobNamed() fails, so an error and a plain "no" stop the action alike.
    bool named = false;
    core::data::runShowingErrors(&m_context.prompt, [&] { named = m_rules.jobNamed(); });
    if (!named || !chooseSeries())
        return;
    const QStringList codes = chooseMaterials();
    if (codes.isEmpty())
        return;
    qlonglong number = 0;
    core::data::runShowingErrors(&m_context.prompt, [&] { number = m_rules.create(codes); });
    show(number);
}

// Differs from Nov1Click() in its source: the rules take the materials from the plan, so no
// material card is opened. The form calls it when it is shown for requisition material.
void RequisitionTools::VystavitZadanku()
{
    bool named = false;
    core::data::runShowingErrors(&m_context.prompt, [&] { named = m_rules.jobNamed(); });
    if (!named || !chooseSeries())
        return;
    qlonglong number = 0;
    core::data::runShowingErrors(&m_context.prompt, [&] { number = m_rules.createFromPlan(); });
    show(number);
}

// Adds to the open requisition; m_number stays the same, so the box needs no new title.
void RequisitionTools::LMDButton17Click()
{
    if (m_number == 0)
        return;
    const QStringList codes = chooseMaterials();
    if (!codes.isEmpty())
        core::data::runShowingErrors(&m_context.prompt, [&] { m_rules.add(m_number, codes); });
}

// Passes no number: which line goes is left to the rules.
void RequisitionTools::LMDButton18Click()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_rules.removeLine(); });
}

// Drops the requisition in the box through the rules, then clears the box. Nothing is printed on
// this way out.
void RequisitionTools::LMDButton16Click()
{
    if (m_number == 0)
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] { m_rules.discard(m_number); });
    closeBox();
}

void RequisitionTools::LMDButton8Click()
{
    if (m_number == 0)
        return;
    // A failed save leaves the box open with its number, so the user can correct the lines and
    // press the button again.
    if (!core::data::runShowingErrors(&m_context.prompt, [this] { m_rules.save(m_number); }))
        return;
    // closeBox() sets m_number to 0, so the number is copied first; otherwise the print would be
    // asked for requisition 0. Printing comes after the save, in a wrapper of its own, so a
    // failing print does not bring the box back.
    const qlonglong number = m_number;
    closeBox();
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { stock::RequisitionPrint(m_context).print(number); });
}

qlonglong RequisitionTools::currentLinesRequisition() const
{
    const core::data::TableDataset &material =
        ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftUdrzbyMat;
    if (!material.isActive() || material.isEmpty())
        return 0;
    // A null value converts to 0, so a line without a requisition gives the same answer as no line
    // at all.
    return material[u"CisZadanky"_s].value().toLongLong();
}

void RequisitionTools::btnTiskZadankyClick()
{
    const qlonglong number = currentLinesRequisition();
    if (number != 0)
        core::data::runShowingErrors(&m_context.prompt,
                                     [&] { stock::RequisitionPrint(m_context).print(number); });
}

// Asks the user first, then the optional check of the screen, and only then lets the rules cancel.
// For requisition 125, a check that answers false ends here with nothing cancelled and no closing
// message.
void RequisitionTools::Storno1Click()
{
    const qlonglong number = currentLinesRequisition();
    if (number == 0)
        return;
    if (!m_context.prompt.confirm(QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby",
                                                              "Opravdu stornovat žádanku č.")
                                  + QString::number(number) + u'?'))
        return;
    // An unset check is an empty std::function and counts as consent; calling it would throw
    // std::bad_function_call.
    if (m_cancelCheck && !m_cancelCheck(number))
        return;
    // The message depends on the answer of the rules, not just on the absence of an error, so a
    // refusal by cancel() is not reported as done.
    bool cancelled = false;
    core::data::runShowingErrors(&m_context.prompt, [&] { cancelled = m_rules.cancel(number); });
    if (cancelled)
        m_context.prompt.message(QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby",
                                                             "Žádanka byla stornována!"));
}

} // namespace maintenance::entry
