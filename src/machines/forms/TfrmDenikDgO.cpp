/*
 * Shows the counter readings of one dataset as a list and a detail, and enters new ones on a
 * separate page. Two modes share the tab widget: the list mode holds the list and the detail, the
 * entry mode holds the entry page alone. The pages work on the same m_readings, so its current row
 * and its edit state are common to them. In an entry the chosen machine decides which diagnostics
 * are offered, the chosen diagnostic decides which value is typed, and the save writes the row.
 * Opened from the machine card on a row already being edited, the form starts in the entry and
 * closes after the save or the cancel.
 */
#include "machines/forms/TfrmDenikDgO.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/requests/MachinePickerRequest.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/diagnostics/OtherReadingSave.h"
#include "machines/diagnostics/ReadingEntry.h"
#include "machines/forms/DiagnosticsPageParts.h"
#include "machines/forms/DiaryExcelExport.h"
#include "machines/forms/TfrmDenikDg.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/DocumentsFolder.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// Translation context for the captions marked in the lists below. It has to match the context
// written in their QT_TRANSLATE_NOOP, or the captions stay untranslated.
constexpr const char *texts = "machines::TfrmDenikDgO";

using Column = ui::kit::ListColumn;
using FormEntry = ui::forms::FieldForm::Entry;

const std::vector<Column> &listColumns()
{
    static const std::vector<Column> columns{
        {u"PorOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Poř.odečtu")},
        {u"EvidCislo"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Evid.č.")},
        {u"NazevLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Název")},
        {u"Diagnostika"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Diagnostika")},
        {u"DatOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "DatumOdečtu")},
        {u"CasOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "ČasOdečtu")},
        {u"TypOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "TypOdečtu")},
        {u"StavDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "StavDiag.")},
        {u"MinStavDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Minul.stavDiag.")},
        {u"DavkaDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "DávkaDiag.")},
        {u"CisDavky"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Č.dávky")},
        {u"Kdo"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Zapsal")},
        {u"Kdy"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Zapsáno")}};
    return columns;
}

// The third value, given for EvidCislo alone, names the button beside the editor; the code reaches
// that button through picker("EvidCislo"). The detail page reuses this list without the button
// names.
const std::vector<FormEntry> &formFields()
{
    static const std::vector<FormEntry> fields{
        {u"EvidCislo"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Evid.č."), u"btnEvidCislo"_s},
        {u"TypOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Typ odečtu")},
        {u"MinStavDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Minul.stav diag.")},
        {u"StavDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Stav diagnostiky")},
        {u"DavkaDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Dávka")},
        {u"PorOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Poř.odečtu")},
        {u"CisDavky"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Č.dávky")},
        {u"DatOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Datum odečtu")},
        {u"CasOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Čas odečtu")},
        {u"Kdo"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Zapsal")},
        {u"Kdy"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Zapsáno")}};
    return fields;
}

// Editors the user can see but not type into. StavDg and DavkaDg are missing here because
// enableValueEditors() switches them according to the kind of diagnostic.
const QStringList displayOnly{u"TypOdectu"_s, u"MinStavDg"_s, u"PorOdectu"_s,
                              u"CisDavky"_s,  u"Kdo"_s,       u"Kdy"_s};

core::modules::TDMdiag &diag(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>();
}

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace

TfrmDenikDgO::TfrmDenikDgO(core::AppContext &context, const core::ScreenRegistry &screens,
                           diagnostics::DiaryOpening opening, bool fromCard, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_screens(screens)
    , m_readings(diag(context).nxDGoOdecty)
    , m_fromCard(fromCard)
    , m_opener(std::make_unique<core::services::DesktopServicesOpener>())
{
    setObjectName(u"TfrmDenikDgO"_s);
    setWindowTitle(tr("Deník odečtů diagnostik - ostatní DG"));
    // The default asks with a file dialog, which gives an empty string when the user cancels it.
    // As a public member it can be replaced after construction.
    chooseExportFile = [this] {
        return QFileDialog::getSaveFileName(this, tr("Export - Excel"),
                                            ui::kit::documentsPath(u"DenikDgO.xlsx"_s),
                                            tr("Excel soubory (*.xlsx)"));
    };
    auto *column = new QVBoxLayout(this);
    auto *strip = new QLabel(tr(" Odečty diagnostik"), this);
    strip->setObjectName(u"lblHeader"_s);
    column->addWidget(strip);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl1"_s);
    column->addWidget(m_pages, 1);
    if (!m_readings.isActive())
        m_readings.open();
    // Both pages have to exist before the buttons are made: the filter below is bound to m_list,
    // and buildList() also sets m_detailPage through its reference parameter.
    m_entryPage = buildEntry();
    m_listPage = buildList(m_detailPage);

    auto *buttons = new QHBoxLayout;
    m_new = DiagnosticsPageParts::button(u"btnNovyOdecet"_s, tr("Zapsat nový odečet"), this);
    m_card = DiagnosticsPageParts::button(u"btnNastroj"_s, tr("Karta nástroje"), this);
    m_filter = new ui::forms::FilterButtons(context, this);
    m_filter->filterButton()->setObjectName(u"btnFiltr"_s);
    // The diary's "Filtr" is a switch of the filter builder alone.
    for (QWidget *extra : {static_cast<QWidget *>(m_filter->storedButton()),
                           static_cast<QWidget *>(m_filter->quickButton())})
        if (extra)
            extra->hide();
    m_filter->setList(m_readings, m_list);
    m_find = DiagnosticsPageParts::button(u"btnFind"_s, tr("Najít"), this);
    m_close = DiagnosticsPageParts::button(u"btnZpet"_s, tr("Zavřít"), this);
    buttons->addWidget(m_new);
    buttons->addWidget(m_card);
    buttons->addWidget(m_filter->filterButton());
    buttons->addWidget(m_find);
    buttons->addStretch();
    buttons->addWidget(m_close);
    column->addLayout(buttons);
    connect(m_new, &QPushButton::clicked, this, &TfrmDenikDgO::newReading);
    connect(m_card, &QPushButton::clicked, this, &TfrmDenikDgO::jumpToCard);
    connect(m_find, &QPushButton::clicked, this,
            [this] { ui::forms::GridFindDialog::run(*m_list, m_context.prompt, this); });
    connect(m_close, &QPushButton::clicked, this, &TfrmDenikDgO::reject);
    resize(900, 560);

    // The entry mode needs a row that the card has already put into editing. If any of the three
    // conditions fails, the form opens in list mode instead.
    if (opening.mode == diagnostics::DiaryOpening::Mode::Entry && m_fromCard
        && m_readings.isEditing()) {
        showEntryMode();
        // Fills the date and time just where the card left them empty.
        stampNow();
        // The card has fixed the machine and the diagnostic, so neither may be changed here.
        // showListMode() enables both again.
        m_entryForm->picker(u"EvidCislo"_s)->setEnabled(false);
        m_diagnostic->setEnabled(false);
        // Still needed although the box is disabled, because it is what makes the row's diagnostic
        // appear in it.
        fillDiagnostics();
        enableValueEditors(opening.incrementTyped);
        return;
    }
    // The detail opens on the row the dataset already stands on, so the cursor is not moved in
    // that case. Otherwise the list starts at the last row.
    showListMode();
    if (opening.mode == diagnostics::DiaryOpening::Mode::Detail)
        m_pages->setCurrentWidget(m_detailPage);
    else
        m_readings.last();
}

TfrmDenikDgO::~TfrmDenikDgO() = default;

QWidget *TfrmDenikDgO::buildEntry()
{
    auto *page = new QWidget(this);
    page->setObjectName(u"TabSheet1"_s);
    auto *column = new QVBoxLayout(page);
    m_entryForm = new ui::forms::FieldForm(m_readings, formFields(), texts, m_context.prompt, page);
    m_entryForm->setObjectName(u"entryFields"_s);
    for (const QString &field : displayOnly)
        m_entryForm->editor(field)->setEnabled(false);
    // The diagnostic is one of the machine's state rows.
    m_diagnostic = new QComboBox(m_entryForm);
    m_diagnostic->setObjectName(u"cbDiagnostika"_s);
    // Row 1 puts the box directly under the machine number in row 0. It is not one of the form's
    // fields, so its choice reaches the row through chooseDiagnostic().
    if (auto *layout = qobject_cast<QFormLayout *>(m_entryForm->layout()))
        layout->insertRow(1, tr("Diagnostika"), m_diagnostic);
    // The activated signal comes from a choice by the user and not from changes made in code.
    // fillDiagnostics() can therefore clear and refill the box without taking over a state.
    connect(m_diagnostic, &QComboBox::activated, this, &TfrmDenikDgO::chooseDiagnostic);
    column->addWidget(m_entryForm);
    connect(m_entryForm->picker(u"EvidCislo"_s), &QToolButton::clicked, this,
            &TfrmDenikDgO::pickMachine);
    auto *buttons = new QHBoxLayout;
    auto *save = DiagnosticsPageParts::button(u"LMDButton1"_s, tr("Uložit"), page);
    auto *cancel = DiagnosticsPageParts::button(u"LMDButton2"_s, tr("Zrušit zápis"), page);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    buttons->addStretch();
    column->addLayout(buttons);
    column->addStretch();
    connect(save, &QPushButton::clicked, this, &TfrmDenikDgO::save);
    connect(cancel, &QPushButton::clicked, this, &TfrmDenikDgO::cancelEntry);
    return page;
}

// Builds two pages: the list is returned and the detail comes back through the parameter.
QWidget *TfrmDenikDgO::buildList(QWidget *&detail)
{
    auto *page = new QWidget(this);
    page->setObjectName(u"TabSheet2"_s);
    auto *column = new QVBoxLayout(page);
    m_list = DiagnosticsPageParts::readOnlyList(m_readings, u"SMDBGrid1"_s, listColumns(),
                                                m_context.prompt, page);
    m_list->setColumns(listColumns(), texts);
    m_list->setContext(ui::forms::gridContext(m_context));
    m_list->setLayoutName(u"TfrmDenikDgO"_s, u"SMDBGrid1"_s);
    column->addWidget(m_list, 1);
    column->addWidget(DiagnosticsPageParts::browsingNavigator(m_readings, m_context.prompt, page));
    ui::forms::GridPopupMenu *menu = m_list->popupMenu();
    menu->addSeparator();
    QAction *excel = menu->addAction(tr("Export - Excel"));
    excel->setObjectName(u"ExportExcel1"_s);
    // The columns and the file chooser are read when the menu item is used, so a chooser set after
    // construction is respected.
    connect(excel, &QAction::triggered, this, [this] {
        exportDiaryToExcel(m_context, *m_opener, m_readings, m_list->columns(), chooseExportFile);
    });

    detail = new QWidget(this);
    detail->setObjectName(u"TabSheet3"_s);
    auto *detailColumn = new QVBoxLayout(detail);
    // The diagnostic is added as a plain field here, since the entry page shows it in a separate
    // box that formFields() does not contain.
    std::vector<FormEntry> shown{
        {u"Diagnostika"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgO", "Diagnostika")}};
    for (const FormEntry &entry : formFields())
        shown.push_back({entry.field, entry.caption});
    auto *fields = new ui::forms::FieldForm(m_readings, shown, texts, m_context.prompt, detail);
    fields->setObjectName(u"detailFields"_s);
    for (const FormEntry &entry : shown)
        fields->editor(entry.field)->setEnabled(false);
    detailColumn->addWidget(fields, 1);
    detailColumn->addWidget(
        DiagnosticsPageParts::browsingNavigator(m_readings, m_context.prompt, detail));
    return page;
}

// Clearing a QTabWidget removes its tabs without deleting the pages, so the same page widgets can
// be put back at each change of mode.
void TfrmDenikDgO::showListMode()
{
    m_entering = false;
    m_pages->clear();
    m_pages->addTab(m_listPage, tr("Seznam"));
    m_pages->addTab(m_detailPage, tr("Detail"));
    // Once out of the tabs the entry page is still a child widget of the form, so it is hidden by
    // hand.
    m_entryPage->hide();
    m_pages->setCurrentWidget(m_listPage);
    for (QPushButton *b : {m_new, m_card, m_find, m_close})
        b->show();
    m_filter->filterButton()->show();
    // Undoes the lock set when the form was opened from the card.
    m_entryForm->picker(u"EvidCislo"_s)->setEnabled(true);
    m_diagnostic->setEnabled(true);
}

// Hides the browsing buttons because they work on the dataset whose row is being entered: a find
// or a filter could move the cursor away from it. The entry page has its own save and cancel, and
// closing the window still goes through reject().
void TfrmDenikDgO::showEntryMode()
{
    m_entering = true;
    m_pages->clear();
    m_pages->addTab(m_entryPage, tr("Zápis"));
    m_pages->setCurrentWidget(m_entryPage);
    for (QPushButton *b : {m_new, m_card, m_find, m_close})
        b->hide();
    m_filter->filterButton()->hide();
}

// Exactly one of the two values is open for typing. With true the user types the increment in
// DavkaDg and StavDg is locked; with false it is the other way round.
void TfrmDenikDgO::enableValueEditors(bool incrementTyped)
{
    m_entryForm->editor(u"DavkaDg"_s)->setEnabled(incrementTyped);
    m_entryForm->editor(u"StavDg"_s)->setEnabled(!incrementTyped);
}

// The read-only mode is lifted before the row is appended, and the lift is held in m_writable
// until the save, the cancel or the closing of the form gives it back.
void TfrmDenikDgO::newReading()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_writable.emplace(m_context.readOnly);
        showEntryMode();
        m_readings.append();
        stampNow();
        fillDiagnostics();
        // The increment is the starting choice for a new row; chooseDiagnostic() switches the
        // editors once the type of the diagnostic is known.
        enableValueEditors(true);
    });
}

void TfrmDenikDgO::stampNow()
{
    // The reading is taken now unless the user types another moment.
    const QDateTime now = m_context.clock.now();
    if (m_readings[u"DatOdectu"_s].isNull())
        m_readings[u"DatOdectu"_s] = now.date();
    if (m_readings[u"CasOdectu"_s].isNull())
        m_readings[u"CasOdectu"_s] = now.time();
}

// Offers tools alone, through the condition JeNastroj = true, and starts from the machine already
// in the row. Closing the picker or choosing nothing leaves the row as it was.
void TfrmDenikDgO::pickMachine()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::requests::MachinePickerRequest request;
        request.condition = u"JeNastroj = true"_s;
        request.position = m_readings[u"EvidCislo"_s].asString();
        QStringList chosen;
        if (!m_screens.open(core::requests::machinePickerName, request.toArgument(), &chosen))
            return;
        const QString machine = core::requests::MachinePickerAnswer::fromList(chosen).current;
        if (machine.isEmpty())
            return;
        // A value can be assigned to a field just while the row is being edited, so a browsed row
        // is switched to editing first.
        if (!m_readings.isEditing())
            m_readings.edit();
        m_readings[u"EvidCislo"_s] = machine;
        // The offered diagnostics belong to one machine, so they are read again for the new one.
        fillDiagnostics();
    });
}

// Refills the box for the row's machine and selects the row's diagnostic if it is offered. With
// "B" and "A" offered and "A" in the row, findText gives 1 and "A" is selected. If the text is not
// found it gives -1, which leaves the box without a selection. The user name stays empty, as this
// object is used here for reading alone.
void TfrmDenikDgO::fillDiagnostics()
{
    const diagnostics::OtherReadingSave states(m_context.connection, m_context.clock, {});
    const QString current = m_readings[u"Diagnostika"_s].asString();
    m_diagnostic->clear();
    m_diagnostic->addItems(states.diagnosticsOf(m_readings[u"EvidCislo"_s].asString()));
    m_diagnostic->setCurrentIndex(m_diagnostic->findText(current));
}

// An index below zero means that nothing is selected, so there is no state to take.
void TfrmDenikDgO::chooseDiagnostic(int index)
{
    if (index < 0)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        diagnostics::OtherReadingSave states(m_context.connection, m_context.clock, {});
        // takeState() works on the row and answers with the type of the diagnostic. Without a type
        // the editors stay as they were.
        if (const auto type = states.takeState(m_readings, m_diagnostic->itemText(index)))
            enableValueEditors(diagnostics::incrementTyped(*type));
    });
}

void TfrmDenikDgO::save()
{
    // A text still being typed reaches the row here; without this step the save could miss the
    // last value. It happens before the question, so the value stays in the row if the user
    // answers no.
    ui::forms::FieldEditor::commitAll(*this);
    if (!m_context.prompt.confirm(tr("Chcete opravdu uložit nový odečet diagnostiky nástroje?")))
        return;
    diagnostics::OtherReadingSave saving(m_context.connection, m_context.clock,
                                         tdm(m_context).loggedUserName());
    // After a failed save the form stays in the entry with the row and the lifted read-only mode,
    // so the user can correct the values and save again.
    if (!core::data::runShowingErrors(&m_context.prompt, [&] { saving.save(m_readings); }))
        return;
    showListMode();
    core::data::runShowingErrors(&m_context.prompt, [this] {
        // Rereads the diary and goes to its last row before anything else is brought up to date.
        m_readings.refresh();
        m_readings.last();
    });
    if (m_fromCard) {
        core::modules::TDMdiag &dm = diag(m_context);
        core::data::runShowingErrors(&m_context.prompt, [&] {
            // These two datasets are brought up to date for the card: an open one is reread and a
            // closed one is opened, so last() below has an open table to work on.
            for (core::data::TableDataset *table : {&dm.nxDGoStavy, &dm.nxDGoOdectyS})
                table->isActive() ? table->refresh() : table->open();
            dm.nxDGoOdectyS.last();
        });
        // Runs after the card's datasets have been reread and while the read-only mode is still
        // lifted; the lift is given back just before the form closes.
        TfrmDenikDg::replanAfterCardEntry(m_context, m_screens);
        m_writable.reset();
        accept();
        return;
    }
    m_writable.reset();
}

// A no to the question leaves the entry untouched. The row is cancelled before the read-only mode
// comes back, so no row is left in editing without the lift.
void TfrmDenikDgO::cancelEntry()
{
    if (!m_context.prompt.confirm(tr("Chcete opravdu zrušit zápis odečtu diagnostiky nástroje?")))
        return;
    if (m_readings.isEditing())
        m_readings.cancel();
    showListMode();
    m_writable.reset();
    if (m_fromCard)
        QDialog::reject();
}

// Does nothing, without a message, when the diary is empty or the user's role has no right to
// "mniStroje".
void TfrmDenikDgO::jumpToCard()
{
    if (m_readings.isEmpty()
        || !core::login::RoleRights::load(m_context.connection, tdm(m_context).loggedUserRole())
                .right(u"mniStroje"_s))
        return;
    // The values are copied before the jump, so they stay those of the row the user started from
    // even if opening the register moves the shared dataset.
    const QVariant diagnostic = m_readings[u"Diagnostika"_s].value();
    const QVariant reading = m_readings[u"PorOdectu"_s].value();
    core::Jump toMachine{.key = m_readings[u"EvidCislo"_s].value(),
                         .tab = MachineTabs::Diagnostics,
                         .asMenuItem = true};
    bool opened = false;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { opened = m_screens.jump(machineRegisterName, toMachine); });
    if (!opened)
        return;
    // The jump reports in two steps: opened tells whether the register came up, and reached,
    // written back into toMachine, whether it found the machine. A machine outside the register's
    // filter gives a warning and the diary stays open.
    if (!toMachine.reached) {
        m_context.prompt.warning(tr("Na strojích je aplikován filtr. Tento stroj je mimo filtr."));
        return;
    }
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::modules::TDMdiag &dm = diag(m_context);
        if (!dm.nxDGoStavy.isActive())
            dm.nxDGoStavy.open();
        // The register now stands on the machine; this finds the diagnostic and then the reading
        // the user came from.
        dm.nxDGoStavy.locate(u"Diagnostika"_s, {diagnostic});
        if (!dm.nxDGoOdectyS.isActive())
            dm.nxDGoOdectyS.open();
        dm.nxDGoOdectyS.locate(u"PorOdectu"_s, {reading});
    });
    reject();
}

// Reached from the close button, the Escape key and the window's own close, and it drops an
// unfinished row without asking, unlike cancelEntry().
void TfrmDenikDgO::reject()
{
    if (m_readings.isEditing())
        m_readings.cancel();
    core::data::runShowingErrors(&m_context.prompt, [this] {
        // The dataset belongs to the shared data module and outlives this form, so a filter left
        // on it would still hide rows from its next user.
        m_readings.setFilterText({});
        m_readings.setFiltered(false);
    });
    m_writable.reset();
    QDialog::reject();
}

} // namespace machines
