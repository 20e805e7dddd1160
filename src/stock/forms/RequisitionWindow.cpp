/*
 * Two requisition registers built on one window: a list of heads above, the lines of a requisition
 * below, with printing and a jump to the maintenance record. The base constructor takes over the
 * cursors, builds the widgets and opens the data; the derived constructors then set what may be
 * edited and how rows are coloured. In the confirming register, changes to the fixed state,
 * filling and adding go through RequisitionConfirmation, after which the datasets are refreshed.
 * Its buttons follow the current head through updateButtons(), which asks both the user's
 * permission and the requisition's state.
 */
#include "stock/forms/RequisitionWindow.h"

#include "stock/RequisitionConfirmation.h"
#include "stock/RequisitionRegister.h"
#include "stock/ScannerInput.h"
#include "stock/forms/EntryLines.h"
#include "stock/forms/RequisitionPrint.h"

#include "core/app/AppContext.h"
#include "core/app/MaterialPick.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/app/ShellValues.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/RegisterFilter.h"

#include <QBoxLayout>
#include <QAction>
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// Translation context of the line grid's titles. It must equal the one in the QT_TRANSLATE_NOOP
// calls, and it serves both registers because the columns are set up in their common base.
const char *const evidContext = "stock::TfrmEvidZadanky";

} // namespace

// The order of initialisation matters: the base class reads the cursors for its declaration while
// they are still complete, and only then are heads and lines moved out into own(). The members
// keep references to the datasets, not the cursors object, which is gone once the constructor
// returns.
RequisitionWindow::RequisitionWindow(const QString &formName,
                                     std::unique_ptr<RequisitionCursors> cursors,
                                     core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : RegisterWindow(requisitionRegisterDeclaration(formName, *cursors), context, owner)
    , m_context(context)
    , m_shell(shell)
    , m_heads(own(std::move(cursors->heads)))
    , m_lines(own(std::move(cursors->lines)))
{
    setObjectName(formName);
    auto *lower = new QWidget(this);
    auto *layout = new QVBoxLayout(lower);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr(" Řádky"), lower));
    m_lineGrid = new ui::forms::DatasetGrid(m_lines, context.prompt, lower);
    m_lineGrid->setObjectName(u"SMDBGrid2"_s);
    m_lineGrid->setColumns(
        {{u"KodMat"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Kód"), 14},
         {u"NazevMat"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Název"), 30},
         {u"Sklad"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Sklad"), 8},
         {u"ZadanyPocet"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Požadováno"), 10},
         {u"CenaZadMJ"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Cena/MJ"), 10},
         {u"PotvrzeneVydano"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Potvrzené Vydáno"),
          10},
         {u"Poznamka"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Poznámka"), 30}},
        evidContext);
    // Every column starts as not editable; the confirming register later releases the ones that
    // are typed.
    for (auto &column : m_lineGrid->columns())
        column.designReadOnly = true;
    layout->addWidget(m_lineGrid, 1);
    splitBelowTabs(lower);
    auto *record = new QPushButton(tr("Údržby"), listBar());
    record->setObjectName(u"btnUdrzby"_s);
    record->setToolTip(tr("Odskok na podrobný zápis provedené údržby"));
    listBarRow()->addWidget(record);
    connect(record, &QPushButton::clicked, this, &RequisitionWindow::openRecord);
    // A double click on a head does the same as the button, so the conditions are checked inside
    // openRecord() and not by disabling the button.
    connect(masterGrid(), &QAbstractItemView::doubleClicked, this, &RequisitionWindow::openRecord);
    m_print = new QPushButton(tr("Tisk"), listBar());
    m_print->setObjectName(u"btnTisk"_s);
    auto *prints = new QMenu(m_print);
    // Gives each menu action an object name, so it can be found independently of its translated
    // text.
    const auto item = [&](const QString &name, const QString &text) {
        QAction *action = prints->addAction(text);
        action->setObjectName(name);
        return action;
    };
    connect(item(u"TiskAktualni"_s, tr("aktuální")), &QAction::triggered, this,
            &RequisitionWindow::printCurrent);
    connect(item(u"TiskVse"_s, tr("vše")), &QAction::triggered, this, &RequisitionWindow::printAll);
    prints->addSeparator();
    connect(item(u"Editacevlastnablony"_s, tr("Editace vlastní šablony")), &QAction::triggered,
            this, [this] {
                // A RequisitionPrint holds only the context, so a temporary one is made for each
                // action.
                core::data::runShowingErrors(
                    &m_context.prompt, [this] { RequisitionPrint(m_context).editTemplate(); });
            });
    connect(item(u"Nastavitzptpvodnablonu"_s, tr("Nastavit zpět původní šablonu")),
            &QAction::triggered, this, [this] {
                core::data::runShowingErrors(
                    &m_context.prompt, [this] { RequisitionPrint(m_context).resetTemplate(); });
            });
    m_print->setMenu(prints);
    listBarRow()->addWidget(m_print);
    auto *close = new QPushButton(tr("Zavřít"), listBar());
    close->setObjectName(u"btnZavrit"_s);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    listBarRow()->addWidget(close);
    // Heads open before lines, and the move to the last head comes when both are open. An error in
    // one step is shown to the user and the remaining steps are left out; the window itself is
    // still created.
    core::data::runShowingErrors(&context.prompt, [this] {
        m_heads.open();
        m_lines.open();
        m_heads.last();
    });
}

// The argument is a requisition number as text. An empty or non-numeric one leaves the list where
// it stands; a number that cannot be located, for instance because the list does not contain it,
// leads to the last requisition.
void RequisitionWindow::opened(const core::ScreenCall &call)
{
    RegisterWindow::opened(call);
    bool isNumber = false;
    const qint64 number = call.argument.toLongLong(&isNumber);
    if (!isNumber)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_heads.locate(u"CisZadanky"_s, {number}))
            m_heads.last();
    });
}

void RequisitionWindow::openRecord()
{
    // The emptiness test has to come first, since the cancelled flag is read from the current row.
    // The last condition follows the shell's own menu item, so the jump is no way round a disabled
    // maintenance register.
    if (m_heads.isEmpty() || m_heads[u"JeStorno"_s].asBool() || !m_shell.itemEnabled(u"PrUdrzby"_s))
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        // The record's key travels as one text, its three parts separated by tabs in this order.
        // Values 12, 3 and 1 become "12", tab, "3", tab, "1".
        m_shell.screens.open(u"TfrmUdrzby"_s,
                             m_heads[u"IDstroje"_s].asString() + u'\t'
                                 + m_heads[u"IDprof"_s].asString() + u'\t'
                                 + m_heads[u"ProfPC"_s].asString());
    });
}

void RequisitionWindow::printCurrent()
{
    if (m_heads.isEmpty())
        return;
    // Taken before printing starts, so the print works from the number and not from the list's
    // position.
    const qlonglong number = m_heads[u"CisZadanky"_s].value().toLongLong();
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { RequisitionPrint(m_context).print(number); });
}

void RequisitionWindow::printAll()
{
    if (m_heads.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The list's rows as the filter shows them; the list stays where it was.
        const QVariant current = m_heads[u"CisZadanky"_s].value();
        // Reading the numbers moves the current row through the whole list, so they are collected
        // first and the earlier requisition is located again before printing. One call with all
        // the numbers makes one report of them.
        QList<qlonglong> numbers;
        for (m_heads.first(); !m_heads.eof(); m_heads.next())
            numbers.append(m_heads[u"CisZadanky"_s].value().toLongLong());
        m_heads.locate(u"CisZadanky"_s, {current});
        RequisitionPrint(m_context).print(numbers);
    });
}

// Installs a callback that the grid asks for each cell and role. An empty QVariant means no
// special look for that role.
void RequisitionWindow::colourHeads(bool fixedLime)
{
    core::data::TableDataset &heads = m_heads;
    // Field positions are looked up once here, because the callback runs for every painted cell.
    // They hold as long as the fields of the heads are not rebuilt.
    const int cancelled = heads.field(u"JeStorno"_s).index();
    const int fixed = heads.field(u"JeFixPotvrVyd"_s).index();
    masterGrid()->setCellStyle(
        [&heads, cancelled, fixed, fixedLime](int row, int, int role) -> QVariant {
            // Cancelled is tested first and returns for every role, so a requisition both
            // cancelled and fixed is red, not lime.
            if (heads.valueAt(row, cancelled).toBool()) {
                if (role == Qt::BackgroundRole)
                    return QColor(Qt::red);
                if (role == Qt::ForegroundRole)
                    return QColor(Qt::white);
                if (role == Qt::FontRole) {
                    // Starts from the application's default font, with only the strike-out added.
                    QFont struck;
                    struck.setStrikeOut(true);
                    return struck;
                }
                return {};
            }
            if (fixedLime && role == Qt::BackgroundRole && heads.valueAt(row, fixed).toBool())
                return QColor(0, 255, 0);
            return {};
        });
}

// Shows requisitions without changing them: both datasets are read-only, and fixed requisitions
// get no colour of their own.
TfrmEvidZadanky::TfrmEvidZadanky(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : RequisitionWindow(
        u"TfrmEvidZadanky"_s,
        std::make_unique<RequisitionCursors>(
            context.connection, ui::forms::dataModules(context).context().filterCompiler),
        context, shell, owner)
{
    setWindowTitle(tr("Evidence Žádanky"));
    heads().setReadOnly(true);
    lines().setReadOnly(true);
    colourHeads(false);
}

// The base constructor has already opened the data when this body runs. What remains is to release
// the typed columns, add the confirming buttons and the scanner field, and tie the buttons to the
// current head.
TfrmZadankySklad::TfrmZadankySklad(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : RequisitionWindow(
        u"TfrmZadankySklad"_s,
        std::make_unique<RequisitionCursors>(
            context.connection, ui::forms::dataModules(context).context().filterCompiler),
        context, shell, owner)
{
    setWindowTitle(tr("Potvrzování výdeje na žádankách"));
    heads().setReadOnly(true);
    // Only the confirmed quantity and the note are typed.
    for (auto &column : lineGrid()->columns()) {
        // A released column is only half of the permission: the lines dataset must also be
        // writable, which updateButtons() decides for each requisition. The green title marks the
        // columns meant for typing.
        const bool typed =
            column.fieldName == u"PotvrzeneVydano" || column.fieldName == u"Poznamka";
        column.designReadOnly = !typed;
        if (typed)
            column.titleColour = QColor(Qt::green).lighter(150);
    }
    auto *row = listBarRow();
    // Appends to the same bar the base class filled, so these buttons come after its own.
    const auto button = [this, row](const QString &text, const char *name) {
        auto *b = new QPushButton(text, listBar());
        b->setObjectName(QString::fromLatin1(name));
        row->addWidget(b);
        return b;
    };
    m_fill = button(tr("Naplnit výdej dle požadavků"), "btnNaplnit");
    m_fix = button(tr("FIXACE"), "btnFixace");
    m_unfix = button(tr("ODFIXACE"), "btnOdfixace");
    m_add = button(u"+"_s, "btnPridat");
    connect(m_fill, &QPushButton::clicked, this, &TfrmZadankySklad::fill);
    connect(m_fix, &QPushButton::clicked, this, &TfrmZadankySklad::fix);
    connect(m_unfix, &QPushButton::clicked, this, &TfrmZadankySklad::unfix);
    connect(m_add, &QPushButton::clicked, this, &TfrmZadankySklad::addMaterial);
    auto *scanner = button(tr("Načtení čísla žádanky z čtečky"), "btnSnimac");
    connect(scanner, &QPushButton::clicked, this, &TfrmZadankySklad::startScanner);
    // This window is passed along for the field's events; eventFilter() recognises them by
    // comparing with m_scanner.
    m_scanner = addScannerField(*row, u"MemoSnimac"_s, this);
    // Permission to edit depends on the requisition, so every move to another head recomputes it.
    connect(&heads(), &core::data::Dataset::currentChanged, this, &TfrmZadankySklad::updateButtons);
    // Every filter of the confirmations ends on the newest requisition.
    connect(filter(), &ui::kit::ListFilter::lampChanged, this, [this] {
        core::data::runShowingErrors(&m_context.prompt, [this] { heads().last(); });
    });
    colourHeads(true);
    // The base constructor positioned the heads before the connection above existed, so the first
    // state has to be computed by hand.
    updateButtons();
}

// Emptying comes first so that a new code is not appended to what an earlier, unmatched scan left
// behind.
void TfrmZadankySklad::startScanner()
{
    m_scanner->clear();
    m_scanner->setFocus();
}

bool TfrmZadankySklad::scanned(const QString &text)
{
    const QString code = ScannerInput::codeOf(text);
    bool number = false;
    const qlonglong requisition = code.toLongLong(&number);
    // Text that is not a whole number is refused before the list is touched, and it stays in the
    // field.
    if (!number)
        return false;
    bool found = false;
    // A successful locate makes the requisition current, and the buttons follow through
    // currentChanged. A database error is shown and counts as not found, since found keeps its
    // false.
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { found = heads().locate(u"CisZadanky"_s, {requisition}); });
    // An unmatched number is left in the field, where the user can read or correct it.
    if (found)
        m_scanner->clear();
    return found;
}

bool TfrmZadankySklad::eventFilter(QObject *watched, QEvent *event)
{
    // Release is used and not press, because by then the key's character has already reached the
    // field and the text is complete.
    if (watched == m_scanner && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Whether the user's scanner ends a code with Enter is read at each key release, so a
        // changed setting applies without reopening the window.
        const bool endedByEnter =
            m_context.connection
                .scalar(
                    u"SELECT JeSnimacEnter FROM UisParam WHERE KodUIS = ?"_s,
                    {ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode()})
                .toBool();
        if (ScannerInput::ends(key, endedByEnter))
            scanned(m_scanner->toPlainText());
    }
    // The event is passed on even when it ended a scan, so the base class and the field still
    // handle it.
    return RequisitionWindow::eventFilter(watched, event);
}

// Read from the database on each call and not kept, so a permission changed meanwhile takes effect
// at the next update of the buttons.
bool TfrmZadankySklad::allowed() const
{
    auto &main = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    return m_context.connection
        .scalar(u"SELECT ZadankySklad FROM UisParam WHERE KodUIS = ?"_s, {main.loggedUserCode()})
        .toBool();
}

void TfrmZadankySklad::updateButtons()
{
    // Keeps its default values when the list is empty, the user is not allowed, or reading the
    // state fails; the controls below are set from it in each case.
    RequisitionConfirmation::Buttons state;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!heads().isEmpty() && allowed())
            state = RequisitionConfirmation::buttonsFor(
                RequisitionConfirmation(m_context.connection, m_context.clock)
                    .stateOf(heads()[u"CisZadanky"_s].value().toLongLong()));
    });
    m_fill->setEnabled(state.fill);
    m_fix->setEnabled(state.fix);
    m_unfix->setEnabled(state.unfix);
    m_add->setEnabled(state.add);
    // Typing in the lines is permitted exactly when filling is, so the grid and the fill button
    // cannot disagree.
    lines().setReadOnly(!state.fill);
}

void TfrmZadankySklad::fill()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        // A line still being edited is posted first, so the typed value is in the database before
        // the confirmation works on it. If posting fails, the error is shown and nothing is
        // filled.
        if (lines().isEditing())
            lines().post();
        // The lines are read again only when the filling reports that it was done.
        if (RequisitionConfirmation(m_context.connection, m_context.clock)
                .fillFromRequests(heads()[u"CisZadanky"_s].value().toLongLong(), m_context.prompt))
            lines().refresh();
    });
}

void TfrmZadankySklad::fix()
{
    auto &main = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // As in fill(), a half-typed line is posted first, otherwise its quantity would be missing
        // from what gets fixed.
        if (lines().isEditing())
            lines().post();
        const qint64 requisition = heads()[u"CisZadanky"_s].value().toLongLong();
        // Handed to RequisitionConfirmation::fix() as a callback that refreshes both lists and
        // answers whether the same requisition is still current. If 1200 was being fixed and the
        // refreshed list now stands on 1201, or is empty, the answer is false.
        const auto reread = [this, requisition] {
            heads().refresh();
            lines().refresh();
            return !heads().isEmpty()
                && heads()[u"CisZadanky"_s].value().toLongLong() == requisition;
        };
        // When the fixing was not done, the lists are read again here so that they show the stored
        // state; the callback's answer is not needed then.
        if (!RequisitionConfirmation(m_context.connection, m_context.clock)
                 .fix(requisition, main.loggedUserCode(), m_context.prompt, reread))
            reread();
    });
    // Stands outside the guarded block, so the buttons are brought up to date after a shown error
    // as well.
    updateButtons();
}

void TfrmZadankySklad::addMaterial()
{
    // Several materials may be chosen at once. No choice gives an empty list, and the requisition
    // is then left alone.
    const QStringList codes =
        core::pickMaterials(m_shell.screens, m_context.shellValues, {}, {.several = true}).chosen;
    if (codes.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The result is the number of lines added; with none added the grid keeps its rows and
        // position.
        if (RequisitionConfirmation(m_context.connection, m_context.clock)
                .addMaterials(heads()[u"CisZadanky"_s].value().toLongLong(), codes,
                              m_context.prompt)
            > 0)
            lines().refresh();
    });
}

void TfrmZadankySklad::unfix()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        RequisitionConfirmation(m_context.connection, m_context.clock)
            .unfix(heads()[u"CisZadanky"_s].value().toLongLong(), m_context.prompt);
        // Both lists are read again whatever unfix() decided: the heads for the lime colour, the
        // lines for their values. An error thrown by it skips the refresh, though not the update
        // of the buttons below.
        heads().refresh();
        lines().refresh();
    });
    updateButtons();
}

} // namespace stock
