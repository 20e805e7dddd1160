/*
 * Keeps the teams' time windows in an editable list and changes them in bulk. The bulk writes
 * share one path: a method checks its input, has the user confirm or choose, then hands a lambda
 * to run(), which takes m_rows out of editing, executes the lambda with errors shown and reads the
 * list again. Apart from removeListed() they write over the connection and not through m_rows, so
 * the list shows their result only after that refresh. Methods that report progress call
 * showProgress() before run(), because run() hides the bar at its end.
 */
#include "people/forms/TfrmTeamDispCas.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM2.h"
#include "core/services/forms/WaitCursor.h"
#include "core/services/xlsx/XlsxSheet.h"
#include "people/forms/OkBackButtons.h"
#include "people/forms/RangeDates.h"
#include "people/forms/SharedWorkers.h"
#include "people/forms/TeamList.h"
#include "people/time/CalendarTransfer.h"
#include "people/time/TeamTimeFill.h"
#include "people/time/TeamTimeSheet.h"
#include "people/time/WorkerTimeRows.h"
#include "ui/forms/CellOverlayEditors.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "reporting/forms/FilteredListPrint.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/PickListDelegate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/WindowPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace people {

// fillFromPattern() opens this list as a picker and passes on the NazevVzoru of the row chosen, so
// that field has to stay here. QT_TRANSLATE_NOOP only marks the texts; the trailing space of the
// title belongs to the source text a translation is looked up by, and dropping it would lose the
// translation.
const ui::forms::CodeListDialog::Definition TfrmTeamDispCasVzory{
    "TfrmTeamDispCasVzory",
    QT_TRANSLATE_NOOP("TfrmTeamDispCasVzory", "Vzory naplnění disponibilního času "),
    u"NazevVzoru"_s,
    {{u"NazevVzoru"_s, QT_TRANSLATE_NOOP("TfrmTeamDispCasVzory", "Název"), 30},
     {u"CasOd"_s, QT_TRANSLATE_NOOP("TfrmTeamDispCasVzory", "Čas od"), 8},
     {u"CasDo"_s, QT_TRANSLATE_NOOP("TfrmTeamDispCasVzory", "Čas do"), 8},
     {u"HodinyCalc"_s, QT_TRANSLATE_NOOP("TfrmTeamDispCasVzory", "Hodiny"), 6},
     {u"Team"_s, QT_TRANSLATE_NOOP("TfrmTeamDispCasVzory", "Team"), 6},
     {u"Smena"_s, QT_TRANSLATE_NOOP("TfrmTeamDispCasVzory", "Směna"), 4},
     {u"BezVikendu"_s, QT_TRANSLATE_NOOP("TfrmTeamDispCasVzory", "Bez víkendu"), 0},
     {u"PosledniPouziti"_s, QT_TRANSLATE_NOOP("TfrmTeamDispCasVzory", "Posl.použití"), 16}},
};

namespace {

// The same context tr() uses in this class. The column titles repeat it as a literal because the
// translation tools read only literals there; a rename has to change both.
const char *const formContext = "people::TfrmTeamDispCas";
// The key users' own layouts of the print are stored under.
const QString printKey = QStringLiteral("TeamDisCas");

// For the texts of the questions only: the form follows the default locale, so it is not fit for
// parsing or for storing.
QString shortDate(const QDate &day)
{
    return QLocale().toString(day, QLocale::ShortFormat);
}

} // namespace

// The order matters: the table is built before the widgets that hold a reference to it, and opened
// after its rules, the grid and the filter buttons are in place. A failed open is shown and the
// window still comes up, with an inactive list.
TfrmTeamDispCas::TfrmTeamDispCas(core::AppContext &context, const core::ScreenRegistry &screens,
                                 QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_screens(screens)
{
    setObjectName(u"TfrmTeamDispCas"_s);
    setWindowTitle(tr("Team Disponibilní čas"));
    setMinimumSize(885, 474);
    auto &modules = ui::forms::dataModules(context);
    // A table of this window's own, not a shared one of the data modules: its cursor, filter and
    // pending edit touch no other screen. The definition is looked up by name and dereferenced at
    // once, so TeamDispCas has to be known to the modules.
    m_rows = std::make_unique<core::data::TableDataset>(
        context.connection, *modules.context().tables(u"TeamDispCas"_s), u"tblTeamDispCas"_s);
    m_rows->setIndexName(u"byDefault"_s);
    m_rows->setFilterCompiler(modules.context().filterCompiler);
    // The rules live with the workers' time rows, so a change made to them there reaches this list
    // too.
    time::WorkerTimeRows::attachWindowRules(*m_rows);

    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    m_grid = new ui::forms::DatasetGrid(*m_rows, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid6"_s);
    m_grid->setColumns(
        {{u"Team"_s, QT_TRANSLATE_NOOP("people::TfrmTeamDispCas", "Team"), 6},
         {u"Datum"_s, QT_TRANSLATE_NOOP("people::TfrmTeamDispCas", "Datum"), 10},
         {u"DenCalc"_s, QT_TRANSLATE_NOOP("people::TfrmTeamDispCas", "Den"), 3},
         {u"TydenCalc"_s, QT_TRANSLATE_NOOP("people::TfrmTeamDispCas", "Týden"), 5},
         {u"CasOd"_s, QT_TRANSLATE_NOOP("people::TfrmTeamDispCas", "Čas od"), 8},
         {u"CasDo"_s, QT_TRANSLATE_NOOP("people::TfrmTeamDispCas", "Čas do"), 8},
         {u"Smena"_s, QT_TRANSLATE_NOOP("people::TfrmTeamDispCas", "Směna"), 4},
         {u"DispCas"_s, QT_TRANSLATE_NOOP("people::TfrmTeamDispCas", "Disp.čas"), 6}},
        formContext);
    // Day, week and available time are shown but not typed in; the user edits the team, the date,
    // the two times and the shift.
    m_grid->setReadOnlyFields({u"DenCalc"_s, u"TydenCalc"_s, u"DispCas"_s});
    new ui::forms::CellOverlayEditors(*m_grid, {u"Datum"_s, u"CasOd"_s, u"CasDo"_s});
    // The same four shifts are offered by m_shift in buildTools(); a new one has to be added in
    // both places.
    m_grid->setItemDelegateForColumn(
        m_grid->columnOf(u"Smena"_s),
        new ui::forms::PickListDelegate(m_rows->field(u"Smena"_s), {u"1"_s, u"2"_s, u"3"_s, u"4"_s},
                                        m_grid));
    if (const int team = m_grid->columns().indexOfField(u"Team"_s); team >= 0)
        m_grid->columns()[team].ellipsisButton = true;
    // The click reports a grid position, so the column is looked up there and compared by field
    // name, without regard to case; a null column or another field is ignored.
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        const ui::grid::GridColumn *column = m_grid->columnAt(position);
        if (!column || column->fieldName.compare(u"Team"_s, Qt::CaseInsensitive) != 0)
            return;
        const auto team = chooseTeam(m_context, this, m_rows->field(u"Team"_s).value());
        if (team)
            core::data::runShowingErrors(&m_context.prompt, [&] {
                // A value can be set only on a row in editing. With an empty list a new row is
                // begun, otherwise the current one is edited, and a row already in editing is kept
                // as it is. Nothing is posted here: the row stays pending, and OK posts it through
                // accept().
                if (!m_rows->isEditing())
                    m_rows->isEmpty() ? m_rows->insert() : m_rows->edit();
                m_rows->field(u"Team"_s).setValue(*team);
            });
    });
    left->addWidget(m_grid, 1);
    auto *bar = new QHBoxLayout;
    auto *navigator = new ui::forms::DatasetNavigator(*m_rows, context.prompt, this);
    navigator->setObjectName(u"DBNavigator1"_s);
    bar->addWidget(navigator);
    m_count = new QLabel(this);
    m_count->setObjectName(u"lblPocet"_s);
    bar->addWidget(m_count);
    m_filter = new ui::forms::FilterButtons(
        context, this,
        ui::forms::FilterLook{.stored = u"btnPreddefinovaneFiltry"_s, .storedCaption = u"…"_s});
    m_filter->setList(*m_rows, m_grid);
    bar->addLayout(m_filter->row());
    bar->addWidget(buildPrintButton());
    bar->addStretch();
    left->addLayout(bar);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"ProgressBar1"_s);
    m_progress->setFormat(tr("čekejte prosím...") + u" %p%"_s);
    m_progress->hide();
    left->addWidget(m_progress);
    layout->addLayout(left, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(buildTools());
    addOkBackButtons(*this, *right);
    layout->addLayout(right);
    // Both signals are needed: one tells of a move to another row, the other of rows read again,
    // where the total may change though the cursor does not.
    for (auto moved : {&core::data::Dataset::currentChanged, &core::data::Dataset::resetDone})
        connect(m_rows.get(), moved, this, [this] { showCount(); });

    core::data::runShowingErrors(&context.prompt, [this] {
        m_rows->open();
        m_rows->first();
    });
    // Comes after the open, so the filter meets a table whose rows are there. The count is then
    // written once by hand, whatever signals were sent before.
    m_filter->applyInputFilter();
    showCount();
    resize(985, 600);
    new ui::forms::WindowPlacement(*this, context.registry);
}

// Members are destroyed before the QDialog base deletes its child widgets, so a grid left to its
// parent would outlive m_rows. Deleting it here also takes it off the parent's list, and it is not
// deleted twice.
TfrmTeamDispCas::~TfrmTeamDispCas()
{
    // The grid saves its layout while it goes, reading the table.
    delete m_grid;
}

// The button has no action of its own: InstantPopup opens the menu on a click. setMenu() takes no
// ownership, which is why the menu gets the button as its parent.
QToolButton *TfrmTeamDispCas::buildPrintButton()
{
    auto *prints = new QToolButton(this);
    prints->setObjectName(u"btnTisk"_s);
    prints->setText(tr("Tisky"));
    prints->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(prints);
    menu->setObjectName(u"PopupMenuTisk"_s);
    QAction *print = menu->addAction(tr("Team Disponibilní čas"), this, &TfrmTeamDispCas::print);
    print->setObjectName(u"TeamDisponibilnas1"_s);
    menu->addSeparator();
    // Uses the same key as print(), so the layouts managed from this menu are those of that print.
    // A different key in one place would part them.
    reporting::addLayoutItems(*menu, m_context, printKey);
    prints->setMenu(menu);
    return prints;
}

void TfrmTeamDispCas::print()
{
    // Takes m_rows itself, so the print starts from the list as it stands, and Datum names the
    // field the period applies to. The formats cut the times to minutes, 06:00:00 to 06:00, and
    // give DispCas two decimals, so 7.5 becomes 7.50.
    reporting::printFilteredListForPeriod(
        m_context, *m_rows, u"Datum"_s, printKey, tr("Team Disponibilní čas"),
        {{u"Team"_s, tr("Team"), 25},
         {u"Datum"_s, tr("Datum"), 30},
         {u"CasOd"_s, tr("Čas od"), 25, u"hh:mm"_s},
         {u"CasDo"_s, tr("Čas do"), 25, u"hh:mm"_s},
         {u"Smena"_s, tr("Směna"), 20},
         {u"DispCas"_s, tr("Disp.čas"), 25, u"0.00"_s, Qt::AlignRight | Qt::AlignVCenter}},
        QPageLayout::Landscape, {u"DispCas"_s});
}

// Sets the input members that the slots read, so it has to run in the constructor before any of
// them is called. Filling, copying to workers and removing each have their own pair of dates: a
// range typed for one is never taken by another.
QWidget *TfrmTeamDispCas::buildTools()
{
    auto *tools = new QWidget(this);
    auto *column = new QVBoxLayout(tools);
    // Fills row 0, columns 0 to 3. The labels take their parent from the layout, so the layout
    // must already be set on its group box, as it is when built with the group as its argument.
    const auto dateRow = [this](QGridLayout *grid, QDateEdit *from, QDateEdit *to) {
        QWidget *group = grid->parentWidget();
        grid->addWidget(new QLabel(tr("od"), group), 0, 0);
        grid->addWidget(from, 0, 1);
        grid->addWidget(new QLabel(tr("do"), group), 0, 2);
        grid->addWidget(to, 0, 3);
    };
    const auto button = [](const QString &name, const QString &text, QWidget *parent) {
        auto *b = new QPushButton(text, parent);
        b->setObjectName(name);
        return b;
    };

    auto *fillGroup = new QGroupBox(tr("Naplnění"), tools);
    auto *fill = new QGridLayout(fillGroup);
    m_fillFrom = rangeDateEditor(u"DatumOD"_s, fillGroup);
    m_fillTo = rangeDateEditor(u"DatumDO"_s, fillGroup);
    dateRow(fill, m_fillFrom, m_fillTo);
    // The window starts as 06:00 to 14:00; fill() uses whatever stands here, while
    // fillFromPattern() takes only the two dates from this group.
    m_timeFrom = new QTimeEdit(QTime(6, 0), fillGroup);
    m_timeFrom->setObjectName(u"CasOd"_s);
    m_timeFrom->setDisplayFormat(u"HH:mm"_s);
    m_timeTo = new QTimeEdit(QTime(14, 0), fillGroup);
    m_timeTo->setObjectName(u"CasDo"_s);
    m_timeTo->setDisplayFormat(u"HH:mm"_s);
    fill->addWidget(new QLabel(tr("Čas od"), fillGroup), 1, 0);
    fill->addWidget(m_timeFrom, 1, 1);
    fill->addWidget(new QLabel(tr("Čas do"), fillGroup), 1, 2);
    fill->addWidget(m_timeTo, 1, 3);
    m_shift = new QComboBox(fillGroup);
    m_shift->setObjectName(u"cbSmena"_s);
    m_shift->addItems({u"1"_s, u"2"_s, u"3"_s, u"4"_s});
    fill->addWidget(new QLabel(tr("Směna"), fillGroup), 2, 0);
    fill->addWidget(m_shift, 2, 1);
    m_team = addTeamChoice(m_context, *fill, 3);
    m_withoutWeekends = new QCheckBox(tr("bez víkendu (So,Ne)"), fillGroup);
    m_withoutWeekends->setObjectName(u"chkBezVikendu"_s);
    fill->addWidget(m_withoutWeekends, 4, 0, 1, 4);
    QPushButton *fillButton = button(u"btnNaplnit"_s, tr("Naplnit"), fillGroup);
    QPushButton *patternButton = button(u"btnNaplnitVzor"_s, tr("Naplnit dle vzoru"), fillGroup);
    fill->addWidget(fillButton, 5, 1);
    fill->addWidget(patternButton, 5, 3);
    column->addWidget(fillGroup);
    connect(fillButton, &QPushButton::clicked, this, &TfrmTeamDispCas::fill);
    connect(patternButton, &QPushButton::clicked, this, &TfrmTeamDispCas::fillFromPattern);

    auto *workersGroup = new QGroupBox(tr("Naplnění PracDispCas"), tools);
    auto *workers = new QGridLayout(workersGroup);
    m_workersFrom = rangeDateEditor(u"DatumTeamOD"_s, workersGroup);
    m_workersTo = rangeDateEditor(u"DatumTeamDO"_s, workersGroup);
    dateRow(workers, m_workersFrom, m_workersTo);
    QPushButton *workersButton =
        button(u"btnNaplnitPracDispCas"_s, tr("Naplnit PracDispCas"), workersGroup);
    workers->addWidget(workersButton, 1, 3);
    column->addWidget(workersGroup);
    connect(workersButton, &QPushButton::clicked, this, &TfrmTeamDispCas::fillWorkers);

    auto *removeGroup = new QGroupBox(tr("Odstranění disp.času"), tools);
    auto *remove = new QGridLayout(removeGroup);
    m_removeFrom = rangeDateEditor(u"DatumDelOD"_s, removeGroup);
    m_removeTo = rangeDateEditor(u"DatumDelDO"_s, removeGroup);
    dateRow(remove, m_removeFrom, m_removeTo);
    QPushButton *removeRangeButton =
        button(u"btnOdstranitOdDo"_s, tr("Odstranit od-do"), removeGroup);
    QPushButton *removeAllButton = button(u"btnOdstranitVse"_s, tr("Odstranit vše"), removeGroup);
    remove->addWidget(removeRangeButton, 1, 1);
    remove->addWidget(removeAllButton, 1, 3);
    column->addWidget(removeGroup);
    connect(removeRangeButton, &QPushButton::clicked, this, &TfrmTeamDispCas::removeRange);
    connect(removeAllButton, &QPushButton::clicked, this, &TfrmTeamDispCas::removeListed);

    QPushButton *importButton = button(u"btnImportXls"_s, tr("Import xls"), tools);
    column->addWidget(importButton);
    // A lambda, because clicked carries a bool and importSheet() takes a path. Called without one,
    // it asks for the file.
    connect(importButton, &QPushButton::clicked, this, [this] { importSheet(); });
    column->addStretch();
    return tools;
}

// recNo() counts from 0 and the label from 1: recNo 2 among 12 rows gives "3 / 12".
void TfrmTeamDispCas::showCount()
{
    // After a failed open there is nothing to count, and the label keeps its text.
    if (!m_rows->isActive())
        return;
    m_count->setText(QString::number(m_rows->recNo() + 1) + u" / "_s
                     + QString::number(m_rows->recordCount()));
}

// Call it just before run(). The function returned keeps a pointer to this window and is meant to
// be used only while that run lasts.
std::function<void(int, int)> TfrmTeamDispCas::showProgress()
{
    m_progress->setValue(0);
    m_progress->show();
    return [this](int done, int total) {
        // Rounded to a whole percent: 1 of 8 is 12.5 and shows as 13. A total of 0 gives 0 instead
        // of a division by zero.
        m_progress->setValue(total > 0 ? int(std::lround(100.0 * done / total)) : 0);
        // Lets the bar repaint while the write blocks the event loop. User input is held back, so
        // no click can start a second operation in the middle of this one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

// The result tells of the operation alone: a refresh that fails is shown but does not turn true
// into false. The wait cursor ends with this method, so callers give their success message after
// it returns.
bool TfrmTeamDispCas::run(const std::function<void()> &operation)
{
    core::services::WaitCursor wait;
    const bool done = core::data::runShowingErrors(&m_context.prompt, [&] {
        // Inside the guarded call on purpose: if the pending row is refused, the error is shown
        // and the operation does not start.
        m_rows->checkBrowseMode();
        operation();
    });
    // The list shows what the table holds, also after a refusal.
    core::data::runShowingErrors(&m_context.prompt, [this] { m_rows->refresh(); });
    // Done for every operation, also after an error; for those that never showed the bar it
    // changes nothing.
    m_progress->hide();
    showCount();
    return done;
}

// Leaves without a word when a date is missing or the range is not at least two different days: 5
// May to 5 May does nothing, 5 May to 6 May goes on to the question.
void TfrmTeamDispCas::fill()
{
    const QDate from = rangeDate(m_fillFrom);
    const QDate to = rangeDate(m_fillTo);
    if (!from.isValid() || !to.isValid() || from >= to)
        return;
    if (m_context.prompt.ask(tr("Opravdu naplnit disp.čas ") + u"\n\r"_s + tr("od ")
                             + shortDate(from) + tr(" do ") + shortDate(to) + u" ?"_s)
        != core::Prompt::Answer::Yes)
        return;
    // A template for the days to be written: its second member stays at its default, and the days
    // come from the range passed beside it. The shift text is one of "1" to "4", so toInt() always
    // gets a number.
    const time::TeamTimeFill::Row window{m_team->text().trimmed(),
                                         {},
                                         m_timeFrom->time(),
                                         m_timeTo->time(),
                                         m_shift->currentText().toInt()};
    if (run([&] {
            time::TeamTimeFill(m_context.connection)
                .fill(window, from, to, m_withoutWeekends->isChecked());
        }))
        m_context.prompt.message(tr("Disponibilní čas úspěšně naplněn."));
}

// Here missing dates are told to the user, unlike in fill(); equal or reversed dates still return
// silently. The times, team and shift typed in the group are not passed on: the pattern is given
// by its name and the range by the two dates.
void TfrmTeamDispCas::fillFromPattern()
{
    const QDate from = rangeDate(m_fillFrom);
    const QDate to = rangeDate(m_fillTo);
    if (!from.isValid() || !to.isValid()) {
        m_context.prompt.message(tr("Vyplňte datum od - do!"));
        return;
    }
    if (from >= to)
        return;
    // This table belongs to the data modules and is shared, so its cursor stays on the pattern
    // picked after the dialog is gone.
    core::data::TableDataset &patterns =
        ui::forms::dataModules(m_context).get<core::modules::TDM2>().nxTeamDispCasVzory;
    QString pattern;
    {
        // The inner block destroys the dialog before the question is asked. The name is taken
        // while the cursor still stands on the accepted row; an accepted but empty list counts as
        // a cancel.
        ui::forms::CodeListDialog list(patterns, TfrmTeamDispCasVzory, m_context.prompt, this);
        new ui::forms::CellOverlayEditors(*list.grid(), {u"CasOd"_s, u"CasDo"_s});
        list.positionOn(QVariant());
        if (list.exec() != QDialog::Accepted || patterns.isEmpty())
            return;
        pattern = patterns.field(u"NazevVzoru"_s).asString();
    }
    if (m_context.prompt.ask(tr("Opravdu naplnit disp.čas ") + u"\n\r"_s + tr("od ")
                             + shortDate(from) + tr(" do ") + shortDate(to) + u" ?"_s)
        != core::Prompt::Answer::Yes)
        return;
    if (run([&] {
            // The clock of the context gives the time of use, not the system clock directly. The
            // patterns are read again only when the fill has not thrown, and an error in either
            // step suppresses the success message.
            time::TeamTimeFill(m_context.connection)
                .fillFromPattern(pattern, from, to, m_context.clock.now());
            patterns.refresh();
        }))
        m_context.prompt.message(tr("Disponibilní čas úspěšně naplněn."));
}

// Equal dates are allowed and mean one day. An empty list ends it early, also when only the filter
// leaves it empty. The call gets just the two dates, so the filter does not narrow what is
// removed.
void TfrmTeamDispCas::removeRange()
{
    const QDate from = rangeDate(m_removeFrom);
    const QDate to = rangeDate(m_removeTo);
    if (m_rows->isEmpty() || !from.isValid() || !to.isValid() || to < from)
        return;
    if (m_context.prompt.ask(tr("Opravdu odstranit disp.čas ") + u"\n\r"_s + tr("od ")
                             + shortDate(from) + tr(" do ") + shortDate(to) + u" ?"_s)
        != core::Prompt::Answer::Yes)
        return;
    if (run([&] { time::TeamTimeFill(m_context.connection).removeRange(from, to); })) {
        // Dropped only after a removal that went through; after an error the user keeps his
        // filter.
        m_filter->drop();
        m_context.prompt.message(tr("Disponibilní čas úspěšně odstraněn."));
    }
}

// Removes what the list holds: with a filter on, the loop ends when no row passing it is left, and
// the other rows stay in the table.
void TfrmTeamDispCas::removeListed()
{
    if (m_rows->isEmpty())
        return;
    if (m_context.prompt.ask(tr("Opravdu odstranit všechen disp.čas?"))
        != core::Prompt::Answer::Yes)
        return;
    if (run([this] {
            // One scope around all the removals: commit() is reached only when each row went, and
            // an error leaves the scope before it. The loop needs no next(), since a removed row
            // makes way for another until the list is empty.
            core::db::SaveScope scope(m_context.connection);
            m_rows->first();
            while (!m_rows->isEmpty())
                m_rows->remove();
            scope.commit();
        }))
        m_context.prompt.message(tr("Disponibilní čas úspěšně odstraněn."));
}

// The sheet is read in full before the question and before any write, so one that cannot be read
// changes nothing in the table.
void TfrmTeamDispCas::importSheet(QString path)
{
    // Done before the file is chosen, so rows read in are not hidden by an old filter. The filter
    // is gone also when the user then cancels.
    if (m_rows->isFiltered())
        m_filter->drop();
    if (path.isEmpty())
        path = QFileDialog::getOpenFileName(this, tr("Import xls"), u"TeamDispCas.xlsx"_s,
                                            u"Excel (*.xlsx)"_s);
    if (path.isEmpty())
        return;
    QList<time::TeamTimeFill::Row> rows;
    const bool read = core::data::runShowingErrors(&m_context.prompt, [&] {
        try {
            rows = time::TeamTimeSheet::read(core::services::XlsxSheet::readFirst(path));
        } catch (const core::services::XlsxError &error) {
            // Turned into the error type of the datasets, so that a bad file is reported the same
            // way as a refused row.
            throw core::data::DatasetError(QString::fromUtf8(error.what()));
        }
    });
    if (!read || m_context.prompt.ask(tr("Chcete opravdu naplnit?")) != core::Prompt::Answer::Yes)
        return;
    const auto progress = showProgress();
    if (run([&] { time::TeamTimeFill(m_context.connection).write(rows, progress); }))
        m_context.prompt.message(tr("OK!"));
}

// One day is enough here: equal dates pass. An empty list, a missing date or a reversed range
// returns silently.
void TfrmTeamDispCas::fillWorkers()
{
    const QDate from = rangeDate(m_workersFrom);
    const QDate to = rangeDate(m_workersTo);
    if (m_rows->isEmpty() || !from.isValid() || !to.isValid() || to < from)
        return;
    // The user may correct the workers' current teams first.
    if (!m_screens.open(u"TfrmVyberPrac"_s))
        return;
    // Read after the workers' list has closed, so corrections of teams made there count. Should
    // reading fail, the error is shown and nothing is copied.
    QList<time::CalendarTransfer::Worker> workers;
    const bool read = core::data::runShowingErrors(&m_context.prompt,
                                                   [&] { workers = shownWorkerTeams(m_context); });
    if (!read)
        return;
    const auto progress = showProgress();
    if (run([&] {
            time::CalendarTransfer(m_context.connection, {}).workers(from, to, workers, progress);
        }))
        m_context.prompt.message(tr("OK"));
}

// OK posts a row still in editing. If the post is refused, the error is shown and the window stays
// open, so the user can correct the row.
void TfrmTeamDispCas::accept()
{
    if (core::data::runShowingErrors(&m_context.prompt, [this] {
            if (m_rows->isEditing())
                m_rows->post();
        }))
        QDialog::accept();
}

} // namespace people
