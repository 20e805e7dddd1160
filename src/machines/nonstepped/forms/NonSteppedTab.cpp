/*
 * Shows the machine's non-stepped kinds in a grid over the shared fftStrojeProf dataset, with the
 * kind's description, a navigator and a copy button below. User actions go through m_kinds, which
 * holds the rules, while the hooks reach the surrounding register for the subtree, the machine
 * picker and the move to another machine. Showing the tab prepares the rows, then the date editor,
 * then a watch on the date field; hiding it drops the watch before the rows are left. Work on the
 * data runs inside runShowingErrors, so that failures are put before the user.
 */
#include "machines/nonstepped/forms/NonSteppedTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/db/Connection.h"
#include "machines/nonstepped/FrequencyPreview.h"
#include "machines/nonstepped/forms/LastDoneDateDelegate.h"
#include "core/requests/KindPickerRequest.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QColor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines::nonstepped {

namespace {

// These two names serve both as dataset fields and as grid column names, so one spelling has to
// fit both.
const QString kindField = u"IDstupneU"_s;
const QString dateField = u"PoslUdrzba"_s;

// The repair rows of a failure report are appended to this same dataset, so its position and edit
// state are shared beyond this tab.
core::data::TableDataset &kindRows(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>().fftStrojeProf;
}

} // namespace

// The context, screens and kindDetail are kept by reference and must outlive the tab.
NonSteppedTab::NonSteppedTab(core::AppContext &context, const core::ScreenRegistry &screens,
                             core::data::Dataset &kindDetail, Hooks hooks, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
    , m_kindDetail(kindDetail)
    , m_hooks(std::move(hooks))
    , m_kinds(ui::forms::dataModules(context), context.prompt)
{
    setObjectName(u"NonSteppedTab"_s);
    core::data::TableDataset &rows = kindRows(context);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_grid = new ui::forms::DatasetGrid(rows, context.prompt, this);
    m_grid->setObjectName(u"grdUIS"_s);
    const QColor blue(Qt::blue);
    // QT_TRANSLATE_NOOP only marks the captions for translation. The context passed as the last
    // argument has to match the one in the macros, or the translations would not be found.
    m_grid->setColumns(
        {{u"Zamek"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Zámek"), 5},
         {u"EvidCislostroje"_s,
          QT_TRANSLATE_NOOP("machines::TfrmStroje", "Evidenční číslo"),
          15,
          {},
          false},
         {kindField, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Druh údržby"), 18},
         {u"Interval"_s},
         {u"Te"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Tol.před")},
         {u"To"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Tol.po")},
         {dateField, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Datum posl."), 14},
         {u"calcDen"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Den"), 3},
         {u"PoslStavDg"_s,
          QT_TRANSLATE_NOOP("machines::TfrmStroje", "Posl.stavDg"),
          10,
          {},
          true,
          blue},
         {u"RidU"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Řízení údr."), 0, {}, true, blue},
         {u"PerDg"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "PeriodaDg"), 0, {}, true, blue},
         {u"TolDg"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "ToleranceDg"), 0, {}, true, blue},
         {u"DnuPerDg"_s,
          QT_TRANSLATE_NOOP("machines::TfrmStroje", "Přibl.rychlostPer(dny)"),
          0,
          {},
          true,
          blue},
         {u"PrDenNapoc"_s,
          QT_TRANSLATE_NOOP("machines::TfrmStroje", "Pr.denní nápočet"),
          0,
          {},
          true,
          blue},
         {u"PocPlan"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Už v plánu"), 0, {}, true, blue},
         {u"PorPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Poř.pohybu"), 0, {}, true, blue},
         {u"Diagnostika"_s, nullptr, 0, {}, true, blue},
         {u"Popis40Calc"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Popis40"), 40},
         {u"FrekvenceCalc"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Frekvence"), 10}},
        "machines::TfrmStroje");
    // Fields the user may not type into; a field without a column is skipped by the index check.
    for (const QString &field :
         {kindField, u"EvidCislostroje"_s, u"Interval"_s, u"Te"_s, u"To"_s, u"RidU"_s, u"PerDg"_s,
          u"TolDg"_s, u"DnuPerDg"_s, u"PocPlan"_s, u"PorPoh"_s, u"Diagnostika"_s})
        if (const int index = m_grid->columns().indexOfField(field); index >= 0)
            m_grid->columns()[index].readOnly = true;
    // The kind is read-only as text, so this button is the grid's way to change it, through the
    // picker.
    if (const int index = m_grid->columns().indexOfField(kindField); index >= 0)
        m_grid->columns()[index].ellipsisButton = true;
    // The handler gets the field's name instead of the position, so it does not depend on the
    // column order.
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        if (const ui::grid::GridColumn *c = m_grid->columnAt(position))
            grdUISEditButtonClick(c->fieldName);
    });
    // A kind with a frequency word shows its name in teal.
    const int kindColumn = m_grid->columnOf(kindField);
    // Both indexes are looked up once and captured by value, so the columns must be set before
    // this point and keep their order afterwards.
    const int frequency = rows.field(u"FrekvenceCalc"_s).index();
    m_grid->setCellStyle([&rows, kindColumn, frequency](int row, int column, int role) {
        if (role != Qt::ForegroundRole || column != kindColumn
            || rows.valueAt(row, frequency).toString().isEmpty())
            return QVariant();
        return QVariant(QColor(Qt::darkCyan));
    });
    // Lets eventFilter see key presses before the grid handles them.
    m_grid->installEventFilter(this);
    column->addWidget(m_grid, 1);

    column->addWidget(new QLabel(tr("Popis údržby - zkrácený"), this));
    m_description = new QPlainTextEdit(this);
    m_description->setObjectName(u"DBRichEdit2"_s);
    m_description->setReadOnly(true);
    m_description->setMaximumHeight(60);
    column->addWidget(m_description);
    // The description has to follow both a move to another record and a reset of the dataset, so
    // both signals lead to the same method.
    connect(&m_kindDetail, &core::data::Dataset::currentChanged, this,
            &NonSteppedTab::showDescription);
    connect(&m_kindDetail, &core::data::Dataset::resetDone, this, &NonSteppedTab::showDescription);

    auto *buttons = new QHBoxLayout;
    auto *navigator = new ui::forms::DatasetNavigator(rows, context.prompt, this);
    navigator->setObjectName(u"DBNavigator3"_s);
    buttons->addWidget(navigator);
    m_copy = new QPushButton(tr("Kopie údržeb do jiného stroje"), this);
    m_copy->setObjectName(u"LMDButton56"_s);
    // Decided once here: without a machine picker there is no target to copy to.
    m_copy->setEnabled(bool(m_hooks.pickMachine));
    connect(m_copy, &QPushButton::clicked, this, &NonSteppedTab::LMDButton56Click);
    buttons->addWidget(m_copy);
    buttons->addStretch();
    column->addLayout(buttons);
}

NonSteppedTab::~NonSteppedTab() = default;

void NonSteppedTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The rows are prepared first, as the date editor is built from their fields. The watch is
    // attached only after this block, so dates changed while the rows are being prepared raise no
    // message.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_kinds.TabSheet8Show();
        installDateEditor();
    });
    // A date the user picks in the grid is explained; dates the rules set
    // are not.
    m_dateWatch = kindRows(m_context)[dateField].onChange.attach([this](core::data::Field &) {
        // The current cell has a widget only while its in-place editor is open, which tells a date
        // entered by the user from one set by code.
        if (m_grid->indexWidget(m_grid->currentIndex()))
            dateEdited();
    });
    showDescription();
}

void NonSteppedTab::installDateEditor()
{
    // Read again on each showing, so a changed setting takes effect without rebuilding the tab.
    // The delegate's callback reads the member through this and sees the new value.
    m_planByHour = m_context.connection.scalar(u"SELECT JePlanDleCIP FROM Param"_s).toBool();
    core::data::TableDataset &rows = kindRows(m_context);
    // Built on the first showing and reused later; the grid is its parent and deletes it, since
    // setting a delegate on a view does not pass ownership.
    if (!m_dateEditor) {
        const int control = rows.field(u"RidU"_s).index();
        m_dateEditor = new LastDoneDateDelegate(
            ui::kit::FieldEditorSpec::of(rows[dateField]),
            [this, &rows, control](int row) {
                // The control is read from the row being edited, so calendar and other kinds in
                // one grid get different editors.
                return LastDoneDateDelegate::timeOfDay(m_planByHour,
                                                       rows.valueAt(row, control).toString());
            },
            m_grid);
    }
    if (const int column = m_grid->columnOf(dateField); column >= 0)
        m_grid->setItemDelegateForColumn(column, m_dateEditor);
}

void NonSteppedTab::hideEvent(QHideEvent *event)
{
    // Dropped before TabSheet8Hide, so that whatever it does to the rows cannot bring up the
    // frequency message.
    m_dateWatch = {};
    core::data::runShowingErrors(&m_context.prompt, [this] { m_kinds.TabSheet8Hide(); });
    QWidget::hideEvent(event);
}

void NonSteppedTab::showDescription()
{
    // The field is read only when there is a current record; a closed or empty dataset clears the
    // text instead.
    const bool shown = m_kindDetail.isActive() && !m_kindDetail.isEmpty();
    m_description->setPlainText(shown ? m_kindDetail[u"Popis"_s].asString() : QString());
}

// Stops typing into the kind column. A key such as "a" has printable text and is answered with the
// message, while arrows (no text) and Tab (a control character) pass on, so moving through the
// grid still works.
bool NonSteppedTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const ui::grid::GridColumn *c = m_grid->columnAt(m_grid->currentIndex().column());
        if (c && c->fieldName == kindField && !key->text().isEmpty()
            && key->text().at(0).isPrint()) {
            m_context.prompt.message(tr("Druh údržby vyberte z číselníku."),
                                     core::Prompt::Icon::Information);
            // Returning true swallows the key, so the grid does not act on it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Three steps: m_kinds says whether a kind may be picked and which is current, the picker screen
// opens on it, and m_kinds applies the outcome. Other columns are ignored.
void NonSteppedTab::grdUISEditButtonClick(const QString &field)
{
    if (field != kindField)
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        const std::optional<QString> current = m_kinds.kindToPick();
        if (!current)
            return;
        // The picker is held to the type "Nestupnovita": it is given for the list and for new
        // kinds, and the user cannot change it.
        core::requests::KindPickerRequest request;
        request.type = u"Nestupnovita"_s;
        request.current = *current;
        request.newType = u"Nestupnovita"_s;
        request.typeReadOnly = true;
        request.hideCopy = true;
        const bool accepted = m_screens.open(u"TfrmStupneUdrzby"_s, request.toArgument());
        // The picker returns only whether it was accepted; the chosen kind is the record on which
        // fftStupneUdrzby was left standing.
        core::data::TableDataset &kinds =
            ui::forms::dataModules(m_context).get<core::modules::TDM>().fftStupneUdrzby;
        // Called after a cancelled picker too, with accepted false, so m_kinds can finish what
        // kindToPick began. A closed or empty list gives an empty name.
        m_kinds.kindChosen(accepted,
                           kinds.isActive() && !kinds.isEmpty() ? kinds[u"Nazev"_s].asString()
                                                                : QString());
    });
    // Stands outside the block, so it also runs when that block returned early.
    showDescription();
}

void NonSteppedTab::LMDButton56Click()
{
    core::data::TableDataset &rows = kindRows(m_context);
    // The hook is tested again although the button is disabled without it, because the method is
    // public and can be called directly.
    if (!rows.isActive() || rows.isEmpty() || !m_hooks.pickMachine)
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        const std::optional<QString> target = m_hooks.pickMachine();
        if (!target)
            return;
        // A missing subtree hook counts as a single machine, and a missing root as an empty
        // string.
        const bool subtree = m_hooks.subtreeShown && m_hooks.subtreeShown();
        // A false answer from copyTo ends here, without the offer to move to the target.
        if (!m_kinds.copyTo(*target, subtree,
                            m_hooks.subtreeRoot ? m_hooks.subtreeRoot() : QString()))
            return;
        if (m_context.prompt.confirm(tr("OK! Chcete přejít na stroj: ") + *target + u" ?"_s)
            && m_hooks.showMachine)
            m_hooks.showMachine(*target);
    });
}

// Runs from the field's change notice and takes the date from the dataset, so the preview uses the
// value the row now holds.
void NonSteppedTab::dateEdited()
{
    core::data::TableDataset &rows = kindRows(m_context);
    DateTimePicker1PropertiesCloseUp(rows[dateField].asDateTime());
}

void NonSteppedTab::DateTimePicker1PropertiesCloseUp(const QDateTime &chosen)
{
    // The chosen date is combined with the current row's frequency word. When that gives no
    // preview, nothing is shown; in either case the row itself is left unchanged.
    const auto preview =
        FrequencyPreview::of(chosen, kindRows(m_context)[u"FrekvenceCalc"_s].asString());
    if (preview)
        m_context.prompt.message(preview->text, core::Prompt::Icon::Information);
}

} // namespace machines::nonstepped
