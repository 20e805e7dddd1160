/*
 * Lets the user record a finished repair in one dialog, opened for a machine or from a report, and
 * writes it in a single save. The constructor turns the argument into defaults, takeKind fills in
 * what the chosen kind prescribes, and the widgets hold the rest until entry() gathers both into
 * one ShortRepairEntry. m_existing runs beside the four material code edits and remembers which
 * code was last looked up, with its price and store. saveRepair drives the end: pending lookups,
 * checks, questions, store choice, save, messages. Whatever the opening changed outside the dialog
 * is undone in finish().
 */
#include "maintenance/forms/TfrmZkrOprava.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/MaterialPick.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/lifecycle/ApplicationErrorHandler.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/schema/upgrade/ParamRow.h"
#include "maintenance/entry/save/EntrySteps.h"
#include "maintenance/forms/TfrmZkrDruhyUdr.h"
#include "maintenance/entry/material/EntryMaterial.h"
#include "maintenance/entry/material/EntryStockTakeOver.h"
#include "maintenance/entry/material/NarrowedCatalogue.h"
#include "maintenance/entry/save/RecordIssue.h"
#include "maintenance/shortrepair/ReportEntryDefaults.h"
#include "maintenance/shortrepair/RequiredEntryFields.h"
#include "maintenance/shortrepair/ShortRepairIssue.h"
#include "maintenance/shortrepair/ShortRepairMaterial.h"
#include "maintenance/shortrepair/ShortRepairChecks.h"
#include "ui/forms/WindowPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

// The opening argument has two forms: "machine:A12" opens for machine A12 with no report, while a
// bare "512" is read as report number 512.
const QString machinePrefix = u"machine:"_s;
// Ends with a semicolon because markGaps appends further style rules straight after it.
const QString missingStyle = u"background-color: rgb(255, 230, 230);"_s;

// The kind set for the logged user in UisParam. Empty without modules, and also when the user has
// no row there, since the invalid value turns into an empty string.
QString defaultKindOf(core::AppContext &context)
{
    if (!context.modules)
        return {};
    const int user = context.modules->get<core::modules::TDM>().loggedUserCode();
    return context.connection.scalar(u"SELECT ImplOsOpr FROM UisParam WHERE KodUIS = ?"_s, {user})
        .toString();
}

// A free function has no tr() of the class, so the translation context is spelled out. It has to
// stay equal to the qualified class name, or the text drops out of that class's translations. Both
// mayOpen and takeKind show it.
QString kindWithTasksText()
{
    return QCoreApplication::translate("maintenance::forms::TfrmZkrOprava",
                                       "Opravu s úkony nelze zapsat zkráceně!");
}

} // namespace

// The gate to ask before constructing the dialog: it warns and gives false when the user's default
// kind has tasks. A user with no default kind, or with one that is not found, may open it and pick
// a kind there.
bool TfrmZkrOprava::mayOpen(core::AppContext &context)
{
    const std::optional<shortrepair::KindDefaults> kind =
        shortrepair::RepairKindDefaults(context.connection).of(defaultKindOf(context));
    if (!kind || !kind->hasTasks)
        return true;
    context.prompt.warning(kindWithTasksText());
    return false;
}

TfrmZkrOprava::TfrmZkrOprava(core::AppContext &context, const QString &argument, QWidget *parent,
                             const core::ScreenRegistry *screens)
    : QDialog(parent)
    , m_context(context)
    , m_screens(screens)
{
    setObjectName(u"TfrmZkrOprava"_s);
    setWindowTitle(tr("Zkrácený zápis opravy"));
    setMinimumSize(774, 562);
    // The size and place the user gave it come back at the next opening.
    new ui::forms::WindowPlacement(*this, m_context.registry);
    // The main window owning the timer is one of the opener's ancestors.
    for (QObject *owner = parent; owner && !m_reportTimer; owner = owner->parent())
        m_reportTimer = owner->findChild<QTimer *>(u"TimerHlas"_s, Qt::FindDirectChildrenOnly);
    // The pointer is kept only for a timer that was running and was stopped here. A timer already
    // at rest is forgotten, so finish() does not start something the dialog did not stop.
    if (m_reportTimer && m_reportTimer->isActive())
        m_reportTimer->stop();
    else
        m_reportTimer.clear();
    // Held from here until finish() resets it, so it covers the whole life of the entry and not
    // just the save.
    if (m_context.readOnly && !m_context.readOnly->ReadOnlyZrusen)
        m_writable.emplace(m_context.readOnly);
    // Settled before buildLayout, which shows the stock buttons or the group for new material by
    // it. finish() and the store choice in saveRepair depend on the same flag.
    m_branchStores =
        m_context.modules && entry::EntryMaterial::branchStoresInstallation(*m_context.modules);
    core::db::Connection &db = m_context.connection;
    std::optional<shortrepair::ReportEntry> report;
    if (argument.startsWith(machinePrefix)) {
        m_entry.machine = argument.mid(machinePrefix.size());
    } else {
        // Text that is no number gives 0 from toUInt. The report number goes into m_entry only
        // when the report was found; a number left at 0 hides btnDoplnit and keeps the report
        // resolver out of the save.
        report = shortrepair::ReportEntryDefaults::of(db, argument.toUInt(), m_context.clock.now());
        if (report) {
            m_entry.machine = report->machine;
            m_entry.report = argument.toUInt();
            m_reportText = report->description;
        }
    }
    const QVariant name =
        db.scalar(u"SELECT Nazev FROM Stroje WHERE EvidCislo = ?"_s, {m_entry.machine});
    // A machine code without a named row in Stroje is dropped, so the entry goes on with an empty
    // machine instead of a code that leads nowhere.
    if (!name.isValid() || name.isNull())
        m_entry.machine.clear();
    // Needs m_reportText, m_entry.report and m_branchStores already set, because the widgets take
    // their text and visibility from them once, while being built. Everything below writes into
    // widgets and so has to follow it.
    buildLayout();
    m_machine->setText(m_entry.machine + u"  "_s + name.toString());
    // Has to precede takeKind, which refills the worker lists and expects their empty first row to
    // be there.
    fillLists();
    // The gate refused a default kind with tasks; one removed meanwhile is none.
    if (const auto kind = shortrepair::RepairKindDefaults(db).of(defaultKind());
        kind && !kind->hasTasks) {
        m_kindHours = kind->hours;
        takeKind(*kind);
    }
    // A start taken from the report leaves the end not set yet, so the end
    // proposed from the kind's hours runs from that start.
    if (report && report->start) {
        // With the dialog opened at 14:37 both times stand at 14:00. A report start of 08:20 alone
        // would leave 14:00 as a later end, which proposeEnd takes for the user's own. Moving the
        // end to 08:20 as well makes the two equal, so the proposal is free to replace it.
        m_start->setDateTime(*report->start);
        m_end->setDateTime(*report->start);
    }
    proposeEnd();
    if (report && report->end)
        m_end->setDateTime(*report->end);
    if (core::schema::ParamRow(db).value(u"ZkrZapisProstoj"_s).toBool()) {
        // A downtime is always recorded.
        m_downtime->setChecked(true);
        // Disabled after being checked: the user can't clear it, while entry() still reads it as
        // checked.
        m_downtime->setEnabled(false);
    }
}

// Covers a dialog destroyed without passing through done(). After a normal close finish() runs a
// second time here, which its cleared pointer and reset members allow.
TfrmZkrOprava::~TfrmZkrOprava()
{
    finish();
}

// accept() and reject() of QDialog both end here, so saving and cancelling share one clean-up. It
// runs before the base class reports the result, so the opener already finds the timer running
// again.
void TfrmZkrOprava::done(int result)
{
    finish();
    QDialog::done(result);
}

// Can be called repeatedly: the timer pointer is cleared after the restart, resetting an empty
// m_writable does nothing, and the store list is touched only while it is still filtered.
void TfrmZkrOprava::finish()
{
    if (m_reportTimer)
        m_reportTimer->start();
    m_reportTimer.clear();
    m_writable.reset();
    // The issue's store list offered branch stores only while the entry was open.
    if (m_branchStores && m_context.modules) {
        core::data::TableDataset &stores =
            m_context.modules->get<core::modules::TDMsklad>().fftCisSklad;
        // Errors are shown through the prompt rather than thrown, since this also runs from the
        // destructor.
        if (stores.isFiltered())
            core::data::runShowingErrors(&m_context.prompt, [&] {
                stores.setFiltered(false);
                stores.setFilterText({});
            });
    }
}

void TfrmZkrOprava::buildLayout()
{
    auto *layout = new QVBoxLayout(this);
    m_machine = new QLabel(this);
    m_machine->setObjectName(u"lblStroj"_s);
    QFont bold = m_machine->font();
    bold.setBold(true);
    m_machine->setFont(bold);
    layout->addWidget(m_machine);

    auto *form = new QFormLayout;
    auto *kindRow = new QHBoxLayout;
    m_kind = new QLineEdit(this);
    m_kind->setObjectName(u"cxDBButtonEdit1"_s);
    m_kind->setReadOnly(true);
    m_pickKind = new QToolButton(this);
    m_pickKind->setObjectName(u"cxDBButtonEdit1Button"_s);
    m_pickKind->setText(u"…"_s);
    connect(m_pickKind, &QToolButton::clicked, this,
            &TfrmZkrOprava::cxDBButtonEdit1PropertiesButtonClick);
    m_kindText = new QLabel(this);
    m_kindText->setObjectName(u"lPopis40"_s);
    kindRow->addWidget(m_kind);
    kindRow->addWidget(m_pickKind);
    kindRow->addWidget(m_kindText, 1);
    form->addRow(tr("oprava"), kindRow);
    auto *times = new QHBoxLayout;
    const QDateTime now = m_context.clock.now();
    // The start is cut to the full hour, so 14:37 gives 14:00. The end begins equal to it, which
    // proposeEnd reads as not set yet.
    m_start = new QDateTimeEdit(QDateTime(now.date(), QTime(now.time().hour(), 0)), this);
    m_start->setObjectName(u"cxDBDateEdit1"_s);
    m_end = new QDateTimeEdit(m_start->dateTime(), this);
    m_end->setObjectName(u"cxDBDateEdit2"_s);
    for (QDateTimeEdit *edit : {m_start, m_end}) {
        edit->setDisplayFormat(u"dd.MM.yyyy HH:mm"_s);
        edit->setCalendarPopup(true);
    }
    m_hours = new QLabel(this);
    m_hours->setObjectName(u"lblTrvani"_s);
    m_downtime = new QCheckBox(tr("prostoj?"), this);
    m_downtime->setObjectName(u"cbProstoj"_s);
    times->addWidget(new QLabel(tr("od"), this));
    times->addWidget(m_start);
    times->addWidget(new QLabel(tr("do"), this));
    times->addWidget(m_end);
    times->addWidget(m_hours);
    times->addWidget(m_downtime);
    form->addRow(QString(), times);
    const auto showHours = [this] {
        m_hours->setText(tr("%1 h").arg(
            shortrepair::ShortRepairChecks::hours(m_start->dateTime(), m_end->dateTime()), 0, 'f',
            2));
    };
    connect(m_start, &QDateTimeEdit::dateTimeChanged, this, showHours);
    // Connected after showHours, and slots run in the order of connection. The hours are first
    // shown against the old end; if proposeEnd then moves the end, the end's own signal shows them
    // again with the final value.
    connect(m_start, &QDateTimeEdit::dateTimeChanged, this, &TfrmZkrOprava::proposeEnd);
    connect(m_end, &QDateTimeEdit::dateTimeChanged, this, showHours);
    showHours();
    auto *types = new QGridLayout;
    for (int level = 0; level < 4; ++level) {
        // A repair type is picked from its level's list, never typed.
        auto *combo = new QComboBox(this);
        // Three numberings meet in this loop: level 0 to 3 indexes the arrays, level + 1 is the
        // type number in the database and in the checks, and level + 2 is the widget name. Level 0
        // is thus TypOpr1 in cxDBLookupComboBox2; names 1, 6 and 7 belong to the workers.
        combo->setObjectName(u"cxDBLookupComboBox%1"_s.arg(level + 2));
        // Row 0 means no type chosen. Delete, and a kind whose type isn't in the list, both fall
        // back to it, and entry() reads an empty key from it.
        combo->addItem(QString(), QString());
        for (const auto &[key, typeName] :
             shortrepair::RepairKindDefaults(m_context.connection).repairTypes(level + 1)) {
            combo->addItem(key + u" - "_s + typeName, key);
            // The tooltip is also the store of the bare name: the handler below copies it into the
            // label under the list. Row 0 has none, so choosing it empties the label.
            combo->setItemData(combo->count() - 1, typeName, Qt::ToolTipRole);
        }
        combo->installEventFilter(this);
        auto *name = new QLabel(this);
        name->setObjectName(u"lTyp%1nazev"_s.arg(level + 1));
        types->addWidget(combo, 0, level);
        types->addWidget(name, 1, level);
        m_types[size_t(level)] = combo;
        m_typeNames[size_t(level)] = name;
        m_checked.insert(u"TypOpr%1"_s.arg(level + 1), combo);
        // Runs for changes made in code too, so the label follows when takeKind or the Delete key
        // sets the row.
        connect(combo, &QComboBox::currentIndexChanged, this, [combo, name](int index) {
            name->setText(combo->itemData(index, Qt::ToolTipRole).toString());
        });
        // A pick moves on to the next level, after the last to the description.
        connect(combo, &QComboBox::activated, this, [this, level] {
            // The activated signal comes from a pick by the user and not from setCurrentIndex, so
            // filling the types from a kind does not move the focus.
            if (level < 3)
                m_types[size_t(level) + 1]->setFocus();
            else
                m_description->setFocus();
        });
    }
    form->addRow(tr("typ opravy"), types);
    const bool threeWorkers =
        core::schema::ParamRow(m_context.connection).value(u"Wendrik3prac"_s).toBool();
    const std::array<QString, 3> workerNames{u"cxDBLookupComboBox1"_s, u"cxDBLookupComboBox6"_s,
                                             u"cxDBLookupComboBox7"_s};
    for (size_t i = 0; i < 3; ++i) {
        m_workers[i] = new QComboBox(this);
        m_workers[i]->setObjectName(workerNames[i]);
        m_workers[i]->installEventFilter(this);
        // All three lists exist in every installation, because fillWorkers and entry() go through
        // all of them. A hidden one stays on its empty row and passes on worker 0.
        form->addRow(i == 0 ? tr("pracovník") : tr("další pracovník"), m_workers[i]);
        // Workers 2 and 3 only where the installation asks for them.
        if (i > 0 && !threeWorkers)
            form->setRowVisible(m_workers[i], false);
    }
    m_description = new QPlainTextEdit(this);
    m_description->setObjectName(u"Popis"_s);
    m_description->setStyleSheet(u"color: blue; font-weight: bold;"_s);
    form->addRow(tr("popis opravy"), m_description);
    auto *reportText = new QPlainTextEdit(m_reportText, this);
    reportText->setObjectName(u"PopisHlas"_s);
    reportText->setReadOnly(true);
    form->addRow(tr("popis hlášení"), reportText);
    layout->addLayout(form);
    buildMaterial(layout);
    // The keys are the names under which the checks report a missing value, and markGaps colours
    // the widget found under that name. A key spelled differently from the check would leave its
    // field unmarked.
    m_checked.insert(u"DruhUdrzby"_s, m_kind);
    m_checked.insert(u"Datum"_s, m_start);
    m_checked.insert(u"DatKonec"_s, m_end);
    m_checked.insert(u"Popis"_s, m_description);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(tr("Storno"), this);
    cancel->setObjectName(u"BitBtn2"_s);
    // Esc asks as the button does; the dialog's own Esc would close at once.
    cancel->setShortcut(Qt::Key_Escape);
    connect(cancel, &QPushButton::clicked, this, &TfrmZkrOprava::BitBtn2Click);
    m_save = new QPushButton(tr("Uložit"), this);
    m_save->setObjectName(u"btnUlozit"_s);
    m_save->setStyleSheet(u"background-color: lime;"_s);
    connect(m_save, &QPushButton::clicked, this, &TfrmZkrOprava::btnUlozitClick);
    m_complete = new QPushButton(tr("Doplnit"), this);
    m_complete->setObjectName(u"btnDoplnit"_s);
    m_complete->setStyleSheet(u"background-color: yellow;"_s);
    // Only for a report, where the installation asks for it.
    m_complete->setVisible(
        m_entry.report != 0
        && core::schema::ParamRow(m_context.connection).value(u"WendrikDopln"_s).toBool());
    connect(m_complete, &QPushButton::clicked, this, &TfrmZkrOprava::btnDoplnitClick);
    // Enter ends a typed material code; it presses no button.
    for (QPushButton *button : {cancel, m_complete, m_save})
        button->setAutoDefault(false);
    buttons->addWidget(cancel);
    buttons->addWidget(m_complete);
    buttons->addWidget(m_save);
    layout->addLayout(buttons);
}

// Builds four numbered lines in two groups, one for material from the catalogue and one for
// material not in it yet. Position in the arrays ties the widgets of a line together; the object
// names follow no such order, hence the tables of names and numbers.
void TfrmZkrOprava::buildMaterial(QVBoxLayout *layout)
{
    auto *materials = new QHBoxLayout;
    auto *existing = new QGroupBox(tr("materiál použitý - existující"), this);
    auto *existingGrid = new QGridLayout(existing);
    const std::array<QString, 4> codeNames{u"cxDBButtonEdit6"_s, u"cxDBButtonEdit9"_s,
                                           u"cxDBButtonEdit7"_s, u"cxDBButtonEdit8"_s};
    auto *fresh = new QGroupBox(tr("materiál použitý - nový"), this);
    auto *freshGrid = new QGridLayout(fresh);
    const std::array<QString, 4> groupNames{u"cxDBButtonEdit10"_s, u"cxDBButtonEdit13"_s,
                                            u"cxDBButtonEdit11"_s, u"cxDBButtonEdit12"_s};
    const std::array<int, 4> newQuantityNumbers{5, 8, 6, 7};
    const std::array<int, 4> newPriceNumbers{2, 1, 3, 4};
    // The empty first row stands for a line not in use. Later code tests a group index above 0 to
    // tell whether a new-material line counts.
    QStringList groups{QString()};
    QSqlQuery groupRows =
        m_context.connection.exec(u"SELECT Skupina FROM CisSkupMat ORDER BY Skupina"_s);
    while (groupRows.next())
        groups << groupRows.value(0).toString();
    for (size_t line = 0; line < 4; ++line) {
        const QString n = QString::number(line + 1);
        m_codes[line] = new QLineEdit(existing);
        m_codes[line]->setObjectName(codeNames[line]);
        m_codes[line]->setMaxLength(40);
        m_quantities[line] = new QDoubleSpinBox(existing);
        m_quantities[line]->setObjectName(u"cxDBSpinEdit"_s + n);
        // A spin box clamps what is set from code as well, so a planned quantity outside this
        // range would be cut to its nearest end, and digits beyond the third decimal are rounded
        // off.
        m_quantities[line]->setRange(0, 999999);
        m_quantities[line]->setDecimals(3);
        m_names[line] = new QLabel(existing);
        m_names[line]->setObjectName(u"lNazev"_s + n);
        auto *pick = new QToolButton(existing);
        pick->setObjectName(codeNames[line] + u"Button"_s);
        pick->setText(u"…"_s);
        pick->setEnabled(m_screens && m_screens->contains(u"TfrmCisMat"_s));
        connect(pick, &QToolButton::clicked, this, [this, line] { pickMaterial(int(line)); });
        auto *fromStock = new QToolButton(existing);
        fromStock->setText(tr("S"));
        fromStock->setObjectName(u"btnS"_s + n);
        fromStock->setVisible(m_branchStores);
        fromStock->setEnabled(m_screens && m_screens->contains(u"TfrmStavNaSkladech"_s));
        connect(fromStock, &QToolButton::clicked, this, [this, line] { btnSClick(int(line)); });
        existingGrid->addWidget(m_codes[line], int(line), 0);
        existingGrid->addWidget(pick, int(line), 1);
        existingGrid->addWidget(fromStock, int(line), 2);
        existingGrid->addWidget(m_quantities[line], int(line), 3);
        existingGrid->addWidget(m_names[line], int(line), 4);
        m_checked.insert(u"MnozstviVyb"_s + n, m_quantities[line]);
        // A code is looked up once it is left changed; Enter ends it too and
        // goes no further (it would press a button of the dialog).
        connect(m_codes[line], &QLineEdit::editingFinished, this, [this, line] {
            // editingFinished also comes when the edit is merely left. Without this comparison,
            // passing through an unchanged code would look it up again and put a quantity of 5
            // back to 1.
            if (m_codes[line]->text().trimmed() != m_existing[line].code)
                materialCodeLeft(int(line));
        });
        m_codes[line]->installEventFilter(this);
        // An emptied code empties its line; its store and module stay.
        connect(m_codes[line], &QLineEdit::textEdited, this, [this, line](const QString &text) {
            // textEdited is sent for typing and not for setText or clear(), so clearExisting does
            // not call itself through here and codes filled in by a pick or a kind don't pass this
            // way.
            if (text.isEmpty())
                clearExisting(line);
        });

        m_groups[line] = new QComboBox(fresh);
        m_groups[line]->setObjectName(groupNames[line]);
        m_groups[line]->addItems(groups);
        m_newNames[line] = new QLineEdit(fresh);
        m_newNames[line]->setObjectName(u"cxDBTextEdit"_s + n);
        m_newNames[line]->setMaxLength(100);
        m_newQuantities[line] = new QDoubleSpinBox(fresh);
        m_newQuantities[line]->setObjectName(u"cxDBSpinEdit%1"_s.arg(newQuantityNumbers[line]));
        m_newQuantities[line]->setRange(0, 999999);
        m_newQuantities[line]->setDecimals(3);
        m_newPrices[line] = new QDoubleSpinBox(fresh);
        m_newPrices[line]->setObjectName(u"cxDBCurrencyEdit%1"_s.arg(newPriceNumbers[line]));
        m_newPrices[line]->setRange(0, 999'999'999);
        m_newPrices[line]->setDecimals(2);
        freshGrid->addWidget(m_groups[line], int(line), 0);
        freshGrid->addWidget(m_newNames[line], int(line), 1);
        freshGrid->addWidget(m_newQuantities[line], int(line), 2);
        freshGrid->addWidget(m_newPrices[line], int(line), 3);
        m_checked.insert(u"NazevZap"_s + n, m_newNames[line]);
        m_checked.insert(u"MnozstviZap"_s + n, m_newQuantities[line]);
        m_checked.insert(u"CenaMJZap"_s + n, m_newPrices[line]);
        // A group chosen starts the line at one piece; none empties it.
        connect(m_groups[line], &QComboBox::currentIndexChanged, this, [this, line](int index) {
            // Runs on a change between two groups as well: the quantity returns to 1 while the
            // name and price already typed stay.
            m_newQuantities[line]->setValue(index > 0 ? 1 : 0);
            if (index <= 0) {
                m_newNames[line]->clear();
                m_newPrices[line]->setValue(0);
            }
        });
    }
    materials->addWidget(existing);
    // The group joins the layout even where it is hidden just below. Its lists then stay on row 0,
    // so entry() leaves all four new-material lines blank.
    materials->addWidget(fresh);
    // That installation takes no material new to the catalogue here.
    fresh->setVisible(!m_branchStores);
    layout->addLayout(materials);
}

// Text and remembered code are emptied together, which keeps them equal, so the emptied line asks
// for no lookup. A caller that wants the module and store gone too has to reset the whole
// m_existing element, as takeKind does.
void TfrmZkrOprava::clearExisting(size_t line)
{
    m_codes[line]->clear();
    m_quantities[line]->setValue(0);
    m_names[line]->clear();
    m_existing[line].code.clear();
    m_existing[line].price = 0;
}

// Sees the keys of the code edits, repair types and workers before the widgets do. Returning true
// swallows the key; what is not handled here goes on to the widget.
bool TfrmZkrOprava::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const auto line = std::find(m_codes.begin(), m_codes.end(), watched);
        if (line != m_codes.end() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // The lookup is called directly because the swallowed Enter does not reach the edit
            // and so can't end the typing there.
            materialCodeLeft(int(line - m_codes.begin()));
            return true;
        }
        // Delete empties a repair type or a worker (their lists start empty).
        const auto type = std::find(m_types.begin(), m_types.end(), watched);
        const auto worker = std::find(m_workers.begin(), m_workers.end(), watched);
        const bool picked = type != m_types.end() || worker != m_workers.end();
        if (key == Qt::Key_Delete && picked) {
            static_cast<QComboBox *>(watched)->setCurrentIndex(0);
            return true;
        }
        // A typed character chooses nothing there: a value is only picked
        // (Space still opens the list).
        const QString text = static_cast<QKeyEvent *>(event)->text();
        // A combo box would jump to the first entry beginning with a typed letter. With K the text
        // is printable and is swallowed; Down carries no text and still moves through the list.
        if (picked && !text.isEmpty() && text.front().isPrint() && !text.front().isSpace())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// True means the pick may go on: either nothing had to change or the catalogue is now read-only.
// It uses the modules without testing them, so callers have to check m_context.modules first, as
// both do in the same condition.
bool TfrmZkrOprava::catalogueKeptReadOnly()
{
    core::data::TableDataset &catalogue = m_context.modules->get<core::modules::TDM2>().fftMatCis;
    if (!m_context.readOnly || !m_context.readOnly->userReadOnly() || catalogue.isReadOnly())
        return true;
    return core::data::runShowingErrors(&m_context.prompt, [&] {
        // The catalogue is closed for the switch and opened again only if it was open before, so
        // other users of the shared dataset find it in the state they left it.
        const bool open = catalogue.isActive();
        catalogue.close();
        catalogue.setReadOnly(true);
        if (open)
            catalogue.open();
    });
}

// Fills a line from the stock of one store. The screen and the dialog share the dataset: the code
// is located before the screen opens, and the row it is left on is taken as the pick afterwards.
void TfrmZkrOprava::btnSClick(int line)
{
    if (!m_screens || !m_context.modules || !catalogueKeptReadOnly())
        return;
    const auto n = size_t(line);
    core::data::DataModules &modules = *m_context.modules;
    entry::EntryMaterial material(modules, m_context.prompt);
    entry::EntryStockTakeOver stock(modules, m_context.prompt, nullptr);
    // Set up before the stock is opened, so the filter is taken off on every way out, including a
    // failure or a screen closed without a pick.
    const auto unfilter = qScopeGuard(
        [&] { core::data::runShowingErrors(&m_context.prompt, [&] { stock.unfilter(); }); });
    const bool locations = stock.byLocation();
    core::data::TableDataset *levels = nullptr;
    if (!core::data::runShowingErrors(&m_context.prompt,
                                      [&] {
                                          const QString store = material.stockStore(locations);
                                          // An empty store name leaves levels null although no
                                          // error occurred, which is why the condition tests the
                                          // pointer besides the result of the call.
                                          if (store.isEmpty())
                                              return;
                                          levels = &stock.stockOf(store);
                                          if (const QString code = m_codes[n]->text().trimmed();
                                              !code.isEmpty())
                                              levels->locate(u"KodMat"_s, {code});
                                      })
        || !levels)
        return;
    if (!m_screens->open(locations ? u"TfrmStavNaSkladechLokace"_s : u"TfrmStavNaSkladech"_s)
        || levels->isEmpty())
        return;
    const QString code = (*levels)[u"KodMat"_s].asString();
    const double price = (*levels)[locations ? u"CenaCalc"_s : u"Cena"_s].asMoney().toDouble();
    m_codes[n]->setText(code);
    // The order matters: the lookup writes the catalogue price first and the store's price then
    // replaces it. With 120 in the catalogue and 95 in the store the line ends at 95. A code the
    // lookup refuses leaves the line cleared.
    if (materialCodeLeft(line))
        m_existing[n].price = price; // the store's price, not the catalogue's
    m_quantities[n]->setFocus();
}

// Offers the stock of all stores in one list and remembers which store the chosen row belongs to.
// Relies on pickMaterial having checked the screens and modules.
void TfrmZkrOprava::pickFromEveryStore(int line, const QString &code)
{
    const auto n = size_t(line);
    core::data::TableDataset &levels =
        m_context.modules->get<core::modules::TDMsklad>().fftSkladStavAll;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            levels.isActive() ? levels.refresh() : levels.open();
            // The filter is set again only when it differs or is switched off; refiltering a
            // shared dataset that already stands right is spared.
            if (levels.filterText() != u"JeNeaktivni = False"_s || !levels.isFiltered()) {
                levels.setFiltered(false);
                levels.setFilterText(u"JeNeaktivni = False"_s);
                levels.setFiltered(true);
            }
            // A code that is empty or not in stock puts the list on its first row, so the screen
            // doesn't open on a row left from an earlier pick.
            if (code.isEmpty() || !levels.locate(u"KodMat"_s, {code}))
                levels.first();
        }))
        return;
    if (m_screens->open(u"TfrmStavNaSkladech"_s) && !levels.isEmpty()) {
        const QString store = levels[u"CisSklad"_s].asString();
        // Store and code are both read from the current row, the store into a local copy first,
        // before the lookup goes on to rewrite the line.
        m_codes[n]->setText(levels[u"KodMat"_s].asString());
        // The line is taken as a typed code is; the store it came from stays.
        if (materialCodeLeft(line))
            m_existing[n].hybridStore = store;
    }
    m_quantities[n]->setFocus();
}

void TfrmZkrOprava::pickMaterial(int line)
{
    const auto n = size_t(line);
    if (!m_screens || !m_context.modules || !catalogueKeptReadOnly())
        return;
    const QString code = m_codes[n]->text().trimmed();
    if (core::schema::ParamRow(m_context.connection).value(u"JeHybrSklad"_s).toBool()) {
        pickFromEveryStore(line, code);
        return;
    }
    // A card open elsewhere is left alone.
    if (m_context.shellValues.JeOtevrenCisMat)
        return;
    core::data::DataModules &modules = *m_context.modules;
    core::data::TableDataset &catalogue = modules.get<core::modules::TDM2>().fftMatCis;
    // An empty line offers the machine's spare parts; a line with a code
    // opens on it among all materials.
    entry::NarrowedCatalogue narrowed(catalogue, m_context.prompt);
    if (!narrowed.narrow([&] {
            return code.isEmpty() ? entry::EntryMaterial::machineParts(modules, m_entry.machine)
                                  : QStringList();
        }))
        return;
    const core::MaterialPick pick = core::pickMaterials(*m_screens, m_context.shellValues, code);
    // A line holds one material, so the first of the chosen ones is taken. No choice leaves the
    // line as it was.
    if (!pick.chosen.isEmpty()) {
        m_codes[n]->setText(pick.chosen.first());
        materialCodeLeft(line);
    }
    m_quantities[n]->setFocus();
}

// Turns the typed code into a full line from the catalogue. False means the code was unknown and
// the line has been cleared with a warning; saveRepair stops on it, and the pickers then leave out
// their own price or store.
bool TfrmZkrOprava::materialCodeLeft(int line)
{
    const auto n = size_t(line);
    const QString code = m_codes[n]->text().trimmed();
    // An unused line is no error, so it passes and does not hold up the save.
    if (code.isEmpty())
        return true;
    const std::optional<shortrepair::CatalogueItem> item =
        shortrepair::ShortRepairMaterial(m_context.connection).item(m_entry.machine, code);
    if (!item) {
        // Cleared before the warning is shown. The message box takes the focus and may make the
        // edit report its end; by then text and remembered code are both empty, so the same code
        // isn't looked up a second time.
        clearExisting(n);
        m_context.prompt.warning(shortrepair::ShortRepairMaterial::unknownCodeText());
        return false;
    }
    // The catalogue's own form of the code replaces the typed one and is remembered alike, which
    // marks the line as looked up for the comparisons in the edit and in saveRepair.
    m_codes[n]->setText(item->code);
    m_quantities[n]->setValue(1);
    m_names[n]->setText(item->name);
    m_existing[n].code = item->code;
    m_existing[n].price = item->price;
    // Module and group are replaced as a pair, and only when the item brings at least one of them.
    // An item with neither leaves the pair already on the line.
    if (!item->module.isEmpty() || !item->moduleGroup.isEmpty()) {
        m_existing[n].module = item->module;
        m_existing[n].moduleGroup = item->moduleGroup;
    }
    return true;
}

void TfrmZkrOprava::fillLists()
{
    // The empty row carries a list of two values like the real workers do, number 0 and no
    // profession, so entry() reads both kinds of row in the same way.
    for (QComboBox *combo : m_workers)
        combo->addItem(QString(), QVariantList{0u, QString()});
    fillWorkers();
}

// Refills the worker lists whenever the kind, and with it the default worker, changes. The default
// worker is left out of the offer.
void TfrmZkrOprava::fillWorkers()
{
    QSqlQuery workers = m_context.connection.exec(
        u"SELECT OsobniCislo, Prijmeni, Jmeno, KodProfs FROM Pracovnici WHERE JePracUdrzby = ? "
        "AND OsobniCislo <> ? ORDER BY Prijmeni, Jmeno"_s,
        {true, m_defaultWorker});
    // The rows are read into memory once because the three lists are filled from the same result.
    std::vector<std::pair<QString, QVariantList>> rows;
    while (workers.next())
        rows.emplace_back(workers.value(1).toString() + u' ' + workers.value(2).toString(),
                          QVariantList{workers.value(0).toUInt(), workers.value(3).toString()});
    for (QComboBox *combo : m_workers) {
        // Kept before the rows are removed, since removing the current row moves the selection. If
        // worker 17 was chosen and is now the default, findData gives -1 and the list falls back
        // to its empty row 0.
        const QVariant chosen = combo->currentData();
        while (combo->count() > 1)
            combo->removeItem(1);
        for (const auto &[name, worker] : rows)
            combo->addItem(name, worker);
        // A chosen worker stays unless he became the kind's default one.
        combo->setCurrentIndex(std::max(0, combo->findData(chosen)));
    }
}

QString TfrmZkrOprava::defaultKind() const
{
    return defaultKindOf(m_context);
}

// Called whenever the start changes. With the end at 12:00, a start moved to 09:00 leaves it
// alone, while a start moved to 13:00 makes it no longer later and brings a new proposal.
void TfrmZkrOprava::proposeEnd()
{
    // An end after the start is the user's and stays.
    if (m_end->dateTime() > m_start->dateTime())
        return;
    m_end->setDateTime(
        shortrepair::RepairKindDefaults::proposedEnd(m_start->dateTime(), m_kindHours));
}

void TfrmZkrOprava::cxDBButtonEdit1PropertiesButtonClick()
{
    TfrmZkrDruhyUdr picker(m_context, this);
    // Opens on the kind already in the entry, or on the user's default. The result isn't needed:
    // if the kind can't be found the list simply stands on its first row.
    picker.positionOn(m_kind->text().isEmpty() ? defaultKind() : m_kind->text());
    // OK can also be pressed on a list that a filter has left empty; there is no row to read then,
    // so the entry keeps its kind.
    if (picker.exec() != QDialog::Accepted || picker.kinds().isEmpty())
        return;
    const QString chosen = picker.kinds()[u"Nazev"_s].asString();
    if (const auto kind = shortrepair::RepairKindDefaults(m_context.connection).of(chosen))
        takeKind(*kind);
}

// Applies a kind to the entry, both at opening and after a pick. Its types and planned material
// overwrite what was there, while the times, the description and the new material stay.
void TfrmZkrOprava::takeKind(const shortrepair::KindDefaults &kind)
{
    m_kind->setText(kind.name);
    m_kindText->setText(kind.shortText);
    // A kind with tasks is shown by name but can't be saved: both buttons go off and nothing else
    // of it is taken over. Picking a kind without tasks switches them on again.
    m_save->setEnabled(!kind.hasTasks);
    m_complete->setEnabled(!kind.hasTasks);
    if (kind.hasTasks) {
        m_context.prompt.warning(kindWithTasksText());
        return;
    }
    // Set before fillWorkers, whose query leaves this worker out.
    m_defaultWorker = kind.defaultWorker;
    fillWorkers();
    for (size_t level = 0; level < 4; ++level) {
        m_types[level]->setCurrentIndex(
            std::max(0, m_types[level]->findData(kind.repairTypes[level])));
        // Written after the list, whose handler has just set the label from the chosen row. A type
        // absent from the list puts it on the empty row, yet the label still shows the kind's name
        // for it.
        m_typeNames[level]->setText(kind.repairTypeNames[level]);
    }
    // The kind's planned material replaces the lines taken from the catalogue.
    for (size_t line = 0; line < 4; ++line) {
        clearExisting(line);
        // clearExisting leaves the module and store, which belong to the old material; resetting
        // the element drops them too.
        m_existing[line] = {};
    }
    const auto planned = shortrepair::ShortRepairMaterial(m_context.connection).planned(kind.name);
    // The widgets and m_existing have four lines, so planned() must not return more than that.
    // Fewer leave the remaining lines empty.
    for (size_t line = 0; line < planned.size(); ++line) {
        const auto &[item, quantity] = planned[line];
        m_codes[line]->setText(item.code);
        m_quantities[line]->setValue(quantity);
        m_names[line]->setText(item.name);
        // Remembered equal to the text, so the planned line counts as looked up. Otherwise leaving
        // the edit would run the lookup and turn a planned quantity of 2.5 into 1.
        m_existing[line].code = item.code;
        m_existing[line].price = item.price;
    }
}

// A snapshot of the whole entry. Machine and report come from m_entry, everything visible from the
// widgets. It changes nothing, so both the checks and the save may call it.
shortrepair::ShortRepairEntry TfrmZkrOprava::entry() const
{
    shortrepair::ShortRepairEntry e = m_entry;
    e.kind = m_kind->text();
    e.start = m_start->dateTime();
    e.end = m_end->dateTime();
    for (size_t level = 0; level < 4; ++level)
        e.repairTypes[level] = m_types[level]->currentData().toString();
    for (size_t i = 0; i < 3; ++i) {
        const QVariantList worker = m_workers[i]->currentData().toList();
        if (worker.size() == 2)
            e.workers[i] = {worker[0].toUInt(), worker[1].toString()};
    }
    e.description = m_description->toPlainText();
    e.downtime = m_downtime->isChecked();
    for (size_t line = 0; line < 4; ++line) {
        // Price, module and store have no widget and come from the remembered line; the code and
        // quantity shown on screen are then laid over it.
        e.existing[line] = m_existing[line];
        e.existing[line].code = m_codes[line]->text().trimmed();
        e.existing[line].quantity = m_quantities[line]->value();
        // Without a chosen group the line stays blank, whatever its other widgets hold.
        if (m_groups[line]->currentIndex() > 0)
            e.fresh[line] = {m_groups[line]->currentText(), m_newNames[line]->text().trimmed(),
                             m_newQuantities[line]->value(), m_newPrices[line]->value()};
    }
    return e;
}

// Checks the current input, colours what is missing and tells whether the save may go on. It works
// on the entry as it stands, so codes have to be looked up beforehand.
bool TfrmZkrOprava::markGaps()
{
    const shortrepair::ShortRepairEntry e = entry();
    shortrepair::ShortRepairInput input;
    input.kind = e.kind;
    input.start = e.start;
    input.end = e.end;
    input.repairTypes = e.repairTypes;
    input.description = e.description;
    for (size_t line = 0; line < 4; ++line) {
        input.existing[line] = {e.existing[line].code, e.existing[line].quantity};
        input.added[line] = {e.fresh[line].group, e.fresh[line].name, e.fresh[line].quantity,
                             e.fresh[line].price};
    }
    const bool typesByList =
        core::schema::ParamRow(m_context.connection).value(u"PovUdaje"_s).toBool();
    // Names one field the installation requires and the entry lacks. That answer goes as a flag
    // into the general check below, whose result alone decides the return value.
    const std::optional<QString> required =
        shortrepair::RequiredEntryFields(m_context.connection).missing(e);
    const shortrepair::ShortRepairChecks::Result result =
        shortrepair::ShortRepairChecks::check(input, typesByList, !required);
    for (auto it = m_checked.begin(); it != m_checked.end(); ++it) {
        // The style is written for every checked widget, not just the missing ones, so a mark from
        // an earlier attempt disappears once the field is filled.
        QString style = result.isMissing(it.key()) ? missingStyle : QString();
        // Setting a style sheet replaces the whole previous one, so the description's blue bold
        // text has to be added again each time, with or without the mark.
        if (it.key() == u"Popis"_s)
            style += u"color: blue; font-weight: bold;"_s;
        it.value()->setStyleSheet(style);
    }
    if (required)
        m_context.prompt.warning(tr("Zadejte '%1' !").arg(*required));
    return !result.missing;
}

// True lets the save go on. The question comes only when the first line of both groups is empty
// and the user's setting asks for it; a user with no row in UisParam is not asked.
bool TfrmZkrOprava::spareLineSkipped()
{
    if (!m_context.modules || !m_codes[0]->text().trimmed().isEmpty()
        || m_groups[0]->currentIndex() > 0)
        return true;
    const int user = m_context.modules->get<core::modules::TDM>().loggedUserCode();
    if (!m_context.connection.scalar(u"SELECT DotazUdrMat FROM UisParam WHERE KodUIS = ?"_s, {user})
             .toBool())
        return true;
    // Yes: the user goes back to enter the part.
    return !m_context.prompt.confirm(tr("Použil jste náhradní díl?"));
}

// The name is read from Uis by the user's code and goes into the save as its author. Empty without
// modules.
QString TfrmZkrOprava::loggedUserName() const
{
    if (!m_context.modules)
        return {};
    const int code = m_context.modules->get<core::modules::TDM>().loggedUserCode();
    return m_context.connection.scalar(u"SELECT JMENOUIS FROM Uis WHERE KODUIS = ?"_s, {code})
        .toString();
}

void TfrmZkrOprava::btnUlozitClick()
{
    saveRepair(false);
}

void TfrmZkrOprava::btnDoplnitClick()
{
    saveRepair(true);
}

// Nothing is written until the checks have passed and the questions are answered. Each early
// return leaves the dialog open with its input, and only a finished save reaches accept(). Both
// buttons come here, differing just in completeOnly.
void TfrmZkrOprava::saveRepair(bool completeOnly)
{
    // A code typed and not yet looked up (the button pressed straight from
    // its edit) is looked up now; an unknown one stops the save.
    for (size_t line = 0; line < 4; ++line) {
        if (m_codes[line]->text().trimmed() != m_existing[line].code
            && !materialCodeLeft(int(line)))
            return;
    }
    // The checks come first, so the question about a spare part is not put for an entry that would
    // be refused anyway.
    if (!markGaps() || !spareLineSkipped())
        return;
    if (core::db::SaveScope::refusesRunning(m_context.connection, m_context.prompt))
        return;
    // The store and the issue's questions come before the transaction.
    shortrepair::ShortRepairEntry e = entry();
    // Set on the snapshot and not on m_entry, so pressing the other button after a failed save
    // starts without it.
    e.completeOnly = completeOnly;
    // Handed to prepare(), which gets the store through it. Without modules there is nothing to
    // choose from and it answers false.
    const auto chooseStore = [this](QString &store) {
        if (!m_context.modules)
            return false;
        if (m_branchStores) {
            // The main store is never offered; the filter stays while the
            // entry is open.
            core::data::TableDataset &stores =
                m_context.modules->get<core::modules::TDMsklad>().fftCisSklad;
            if (!stores.isActive())
                stores.open();
            // The dataset is shared and may carry another filter, so both the text and the switch
            // are compared before the filter is set.
            if (stores.filterText() != u"JeHlavni=False"_s || !stores.isFiltered()) {
                stores.setFiltered(false);
                stores.setFilterText(u"JeHlavni=False"_s);
                stores.setFiltered(true);
            }
        }
        return entry::RecordIssue(*m_context.modules, m_context.prompt).chooseStore({}, store);
    };
    // Works on the same snapshot that is saved below, so the chosen store in e.store reaches both
    // the save and the later mail.
    if (!shortrepair::ShortRepairIssue(m_context.connection, m_context.clock)
             .prepare(e.existing, m_context.prompt, chooseStore, e.store))
        return;
    shortrepair::ShortRepairSave save(m_context.connection, loggedUserName(),
                                      m_context.clock.now());
    if (m_context.modules)
        save.setIssuingUser(m_context.modules->get<core::modules::TDM>().loggedUserCode(),
                            m_context.modules->get<core::modules::TDM>().loggedUserName());
    const entry::EntrySteps *steps = entry::EntrySteps::of(m_context);
    // Handed over only when the repair comes from a report and the steps offer such a function.
    // The function is copied into the lambda.
    if (m_entry.report != 0 && steps && steps->resolveShortRepair)
        save.setReportResolver(
            [this, resolve = steps->resolveShortRepair](quint32 report, const QString &lines) {
                return resolve(m_context, report, lines);
            });
    try {
        save.save(e);
    } catch (const core::data::Abort &) {
        // A rule refused and said why.
        return;
    } catch (const std::exception &failure) {
        // Rolled back whole; the entry stays on screen to be saved again.
        m_context.prompt.warning(tr("Chyba zápisu opravy!"));
        m_context.prompt.message(core::lifecycle::ApplicationErrorHandler::errorText(failure),
                                 core::Prompt::Icon::None);
        return;
    }
    QString done = tr("Oprava byla úspěšně zapsána.");
    if (save.reportResolved())
        done += u'\n' + tr("Hlášení bylo automaticky vyřízeno.");
    m_context.prompt.message(done);
    // The repair stays written whatever failed after it.
    if (!save.afterCommitError().isEmpty())
        m_context.prompt.warning(save.afterCommitError());
    // The result of the mailing is not tested: an error is shown, and the dialog still closes,
    // because the repair is already written and a second save would record it again.
    if (m_context.modules && save.issued().underLimitWanted)
        core::data::runShowingErrors(&m_context.prompt, [&] {
            entry::RecordIssue(*m_context.modules, m_context.prompt)
                .mailUnderLimit({{e.store, save.issued()}});
        });
    accept();
}

// Asks before throwing the input away. After a yes, reject() leads through done(), so the stopped
// timer and the store filter are put back as after a save.
void TfrmZkrOprava::BitBtn2Click()
{
    if (!m_context.prompt.confirm(tr("Chcete opravdu zrušit zápis o provedné opravě?")))
        return;
    QDialog::reject();
}

} // namespace maintenance::forms
