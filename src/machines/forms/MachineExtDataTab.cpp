/*
 * Shows the extended values of the current machine and lets the user edit, filter, link and copy
 * them. The rows live in TDMdiag.nxStrExUd and the machine in TDM.fftStroje; both are looked up
 * again in each handler, which checks what it needs before it changes anything. Grid signals lead
 * to the item picker, the file chooser or the opening of a link, while the buttons drive the entry
 * filter, the group takeover and the copy. The filter button doubles as the record of whether the
 * filter is on, so filter and button have to change together. Database work runs inside
 * runShowingErrors, which also means that an error skips the remaining steps of that handler.
 */
#include "machines/forms/MachineExtDataTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "machines/card/MachineDocuments.h"
#include "machines/card/MachineExtData.h"
#include "ui/kit/RecordDocuments.h"
#include "machines/forms/TfrmVyberNastroj.h"
#include "shell/Shell.h"
#include "ui/filters/StoredFilterRow.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// The value rows come from TDMdiag, while the machine they belong to is the current row of
// TDM.fftStroje.
core::data::TableDataset &values(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>().nxStrExUd;
}

const QString itemPicker = u"TfrmStrExVybSkup"_s;
// The columns that can hold a value. They are styled as a set, so a new value field has to be
// added here as well as to the grid columns.
const QStringList valueFields{u"hNum"_s,   u"hBool"_s, u"hDate"_s,
                              u"hStr40"_s, u"hMemo"_s, u"hLink"_s};

} // namespace

MachineExtDataTab::MachineExtDataTab(core::AppContext &context, shell::Shell &shell,
                                     core::services::DesktopOpener &opener,
                                     std::function<void(const QString &)> goToMachine,
                                     QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_shell(shell)
    , m_goToMachine(std::move(goToMachine))
    , m_opener(&opener)
{
    setObjectName(u"MachineExtDataTab"_s);
    core::data::TableDataset &rows = values(context);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_grid = new ui::forms::DatasetGrid(rows, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid14"_s);
    m_grid->setColumns({{u"KodUdaje"_s, QT_TR_NOOP("Kód údaje"), 15},
                        {u"NazevUdaje"_s, nullptr, 25},
                        {u"Format"_s, nullptr, 8},
                        {u"hNum"_s, nullptr, 10},
                        {u"hBool"_s, nullptr, 6},
                        {u"hDate"_s, nullptr, 10},
                        {u"hStr40"_s, nullptr, 20},
                        {u"hMemo"_s, nullptr, 20},
                        {u"hLink"_s, nullptr, 25},
                        {u"MJLookUp"_s, QT_TR_NOOP("MJ"), 6},
                        {u"SkupUdaju"_s, nullptr, 10},
                        {u"JePorDoOkna"_s, QT_TR_NOOP("Pořadí do okna"), 6}},
                       "machines::MachineExtDataTab");
    m_grid->setContext(ui::forms::gridContext(context));
    m_grid->setLayoutName(u"TfrmStroje"_s, u"SMDBGrid14"_s);
    // These columns are not typed into: code, name and format are written together by
    // chooseItem(). A field without a column gives a negative index and is passed over.
    for (const QString &field : {u"KodUdaje"_s, u"NazevUdaje"_s, u"Format"_s, u"MJLookUp"_s})
        if (const int index = m_grid->columns().indexOfField(field); index >= 0)
            m_grid->columns()[index].readOnly = true;
    // The ellipsis buttons lead to SMDBGrid14EditButtonClick, which tells the two columns apart by
    // field name. KodUdaje keeps its button although the column is read-only, since the picker is
    // how its code gets set.
    for (const QString &field : {u"KodUdaje"_s, u"hLink"_s})
        if (const int index = m_grid->columns().indexOfField(field); index >= 0)
            m_grid->columns()[index].ellipsisButton = true;
    const int format = rows.field(u"Format"_s).index();
    const int name = rows.field(u"NazevUdaje"_s).index();
    const int link = rows.field(u"hLink"_s).index();
    // Field positions are looked up once here; the style function then compares plain numbers for
    // each cell.
    QList<int> valueColumns;
    for (const QString &field : valueFields)
        valueColumns << rows.field(field).index();
    m_grid->setCellStyle(
        [&rows, format, name, link, valueColumns](int row, int cell, int role) -> QVariant {
            const bool isValue = valueColumns.contains(cell);
            // Only the value cell that matches the row's Format is highlighted. If valueFieldOf()
            // gives hNum, the hNum cell turns yellow while hBool, hDate and the others stay plain;
            // an empty name highlights nothing in that row.
            if (role == Qt::BackgroundRole && isValue) {
                const QString field =
                    card::MachineExtData::valueFieldOf(rows.valueAt(row, format).toString());
                if (!field.isEmpty() && rows.field(field).index() == cell)
                    return QColor(Qt::yellow);
                return {};
            }
            if (role == Qt::ForegroundRole && (cell == name || cell == link))
                return QColor(Qt::blue);
            // hLink is one of the value fields, so its cells are both bold and underlined, while
            // the other value cells are only bold. The name column is blue but keeps the normal
            // font.
            if (role == Qt::FontRole && (isValue || cell == link)) {
                QFont font;
                font.setBold(isValue);
                font.setUnderline(cell == link);
                return font;
            }
            return {};
        });
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this,
            &MachineExtDataTab::SMDBGrid14EditButtonClick);
    connect(m_grid, &ui::forms::TSMDBGrid::cellClicked, this,
            &MachineExtDataTab::SMDBGrid14CellClick);
    column->addWidget(m_grid, 1);

    auto *bar = new QHBoxLayout;
    bar->addWidget(new ui::forms::DatasetNavigator(rows, context.prompt, this));
    m_filter =
        new QPushButton(tr("Vstupní filtr z Evidence údajů u jednotlivých strojů (StrExUd)"), this);
    m_filter->setObjectName(u"btnFiltrExt"_s);
    m_filter->setCheckable(true);
    m_filter->setToolTip(tr("Umožní zobrazit jen údaje nastavené ve vstupním filtru Evidence "
                            "údajů u jednotlivých strojů"));
    connect(m_filter, &QPushButton::clicked, this, &MachineExtDataTab::btnFiltrExtClick);
    auto *takeOver = new QPushButton(tr("Přebrat všechny údaje ze skupiny"), this);
    takeOver->setObjectName(u"LMDButton47"_s);
    takeOver->setStyleSheet(u"color: green"_s);
    connect(takeOver, &QPushButton::clicked, this, &MachineExtDataTab::LMDButton47Click);
    auto *copy = new QPushButton(tr("Kopie údajů do jiného stroje"), this);
    copy->setObjectName(u"LMDButton48"_s);
    connect(copy, &QPushButton::clicked, this, &MachineExtDataTab::LMDButton48Click);
    for (QPushButton *button : {m_filter, takeOver, copy})
        bar->addWidget(button);
    bar->addStretch(1);
    column->addLayout(bar);

    // Both dialogs sit behind functions so that a caller can replace them through the setters. The
    // machine runner returns true only for an accepted dialog.
    m_chooseFile = [this] { return QFileDialog::getOpenFileName(this); };
    m_runMachines = [](TfrmVyberNastroj &picker) { return picker.exec() == QDialog::Accepted; };
}

void MachineExtDataTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    core::data::TableDataset &rows = values(m_context);
    core::data::runShowingErrors(&m_context.prompt,
                                 [&rows] { rows.isActive() ? rows.refresh() : rows.open(); });
}

bool MachineExtDataTab::filterLit() const
{
    // There is no separate flag for the filter; the button's checked state is the answer.
    return m_filter->isChecked();
}

void MachineExtDataTab::SMDBGrid14EditButtonClick(int logicalIndex)
{
    // The signal carries a logical index, which columnAt() turns into a column. The result may be
    // null and has to be tested before use.
    const ui::grid::GridColumn *column = m_grid->columnAt(logicalIndex);
    if (!column)
        return;
    if (column->fieldName.compare(u"KodUdaje"_s, Qt::CaseInsensitive) == 0)
        chooseItem();
    else if (column->fieldName.compare(u"hLink"_s, Qt::CaseInsensitive) == 0)
        chooseLink();
}

// Puts an item picked from the machine's data group into the value list. Nothing happens while the
// picker screen is not registered, the list is closed or there is no machine.
void MachineExtDataTab::chooseItem()
{
    core::data::TableDataset &rows = values(m_context);
    core::modules::TDMdiag &diag = ui::forms::dataModules(m_context).get<core::modules::TDMdiag>();
    core::modules::TDM &dm = tdm(m_context);
    // The picker comes with its screen.
    if (!m_shell.screens.contains(itemPicker) || !rows.isActive() || dm.fftStroje.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The picker returns only whether something was chosen. The choice itself is read
        // afterwards from the current row of nxStrExVybSkup.
        const bool chosen =
            m_shell.screens.open(itemPicker, dm.fftStroje[u"SkupUdaju"_s].asString());
        // Done before the result is looked at, so the entry filter goes off even when the picker
        // is cancelled. With it on, the row could drop out of the list once its code changes, and
        // the locate below would miss it.
        if (filterLit())
            removeFilter();
        core::data::Dataset &items = diag.nxStrExVybSkup;
        if (!chosen || !items.isActive() || items.isEmpty())
            return;
        const QString code = items[u"KodUdaje"_s].asString();
        // The picked item replaces the one in the current row; a row is added only to an empty
        // list. Three rows stay three, none becomes one.
        if (rows.isEmpty())
            rows.append();
        else
            rows.edit();
        // Name, format and group are written along with the code so that the row describes one
        // item. Format matters most, as it decides which value cell is highlighted.
        rows[u"KodUdaje"_s] = code;
        rows[u"NazevUdaje"_s] = items[u"NazevUdajeLookUp"_s].value();
        rows[u"Format"_s] = items[u"FormatLookUp"_s].value();
        rows[u"SkupUdaju"_s] = items[u"SkupUdaju"_s].value();
        rows.post();
        // Puts the cursor on the written row again in case posting moved it.
        rows.locate(u"KodUdaje"_s, {code});
    });
}

void MachineExtDataTab::chooseLink()
{
    core::data::TableDataset &rows = values(m_context);
    // Only an empty link is filled from the file chooser. To pick another file the old link has to
    // be cleared first.
    if (!rows.isActive() || rows.isEmpty() || !rows[u"hLink"_s].asString().isEmpty())
        return;
    const QString file = m_chooseFile();
    if (file.isEmpty())
        return;
    // The question is asked only for a file on a local disk; any other path skips it. Refusing
    // leaves the row untouched.
    if (ui::kit::RecordDocuments::isOnLocalDisk(file)
        && !ui::kit::RecordDocuments::confirmLocalLink(m_context.prompt))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        rows.edit();
        // Stored as an absolute path, so the link does not depend on the program's working
        // directory.
        rows[u"hLink"_s] = QFileInfo(file).absoluteFilePath();
        rows.post();
    });
}

void MachineExtDataTab::SMDBGrid14CellClick(int position)
{
    const ui::grid::GridColumns &columns = m_grid->columns();
    core::data::TableDataset &rows = values(m_context);
    // The position indexes the column list directly, so it is checked against both ends before
    // use. Clicks outside the hLink column end here.
    if (position < 0 || position >= columns.count()
        || columns[position].fieldName.compare(u"hLink"_s, Qt::CaseInsensitive) != 0
        || !rows.isActive() || rows.isEmpty())
        return;
    const QString link = rows[u"hLink"_s].asString();
    // A link of blanks counts as none. Trimming is only for this test; openPath() gets the text as
    // stored.
    if (!link.trimmed().isEmpty())
        card::MachineDocuments::openPath(link,
                                         ui::kit::RecordDocuments::storeOf(
                                             m_context.connection, tdm(m_context).loggedUserCode()),
                                         *m_opener, m_context.prompt);
}

void MachineExtDataTab::removeFilter()
{
    core::data::TableDataset &rows = values(m_context);
    // The filter text is not cleared, but it has no effect while filtering is off, and
    // btnFiltrExtClick() replaces it before switching filtering on again.
    rows.setFilterOptions({});
    rows.setFiltered(false);
    m_filter->setChecked(false);
}

void MachineExtDataTab::btnFiltrExtClick()
{
    core::modules::TDM &dm = tdm(m_context);
    core::data::TableDataset &rows = values(m_context);
    // The button's own toggle is undone: the lamp shows what is applied.
    const bool lit = !m_filter->isChecked();
    // Qt has already toggled the button when clicked arrives. With the filter off, isChecked() is
    // true here, lit becomes false and the button goes back to unchecked until the filter is
    // really applied. setChecked() does not emit clicked, so this handler is not entered again.
    m_filter->setChecked(lit);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Read afresh at each click, so a stored filter changed in the meantime is picked up.
        core::data::TableDataset &stored = dm.UISfiltrVstupni;
        stored.isActive() ? stored.refresh() : stored.open();
        const bool found =
            stored.locate(u"User;File;JeVstupni"_s, {dm.loggedUserCode(), u"StrExUd"_s, true});
        // The row has to be copied out before the dataset is closed below; afterwards there is no
        // current record to read.
        const ui::filters::StoredFilterRow row =
            found ? ui::filters::StoredFilterRow::read(stored) : ui::filters::StoredFilterRow{};
        stored.close();
        if (!found) {
            m_filter->setChecked(false);
            m_context.prompt.warning(tr("Žádný filtr není nastaven jako vstupní!"));
            return;
        }
        if (lit) {
            removeFilter();
            return;
        }
        // Options and text are set before filtering starts, so a text left from an earlier filter
        // is not applied. The button is lit last: if a step fails, it stays unlit.
        rows.setFilterOptions(row.options());
        rows.setFilterText(row.Filter);
        rows.setFiltered(true);
        m_filter->setChecked(true);
    });
}

void MachineExtDataTab::LMDButton47Click()
{
    core::modules::TDM &dm = tdm(m_context);
    core::data::TableDataset &rows = values(m_context);
    if (dm.fftStroje.isEmpty() || !rows.isActive())
        return;
    const QString group = dm.fftStroje[u"SkupUdaju"_s].asString();
    // A machine without a data group ends here without a question, since the empty test comes
    // first.
    if (group.isEmpty()
        || !m_context.prompt.confirm(tr("Opravdu přebrat všechny údaje ze skupiny údajů : ")
                                     + group))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        card::MachineExtData::takeOverGroup(rows, m_context.connection, group);
    });
}

void MachineExtDataTab::LMDButton48Click()
{
    core::modules::TDM &dm = tdm(m_context);
    core::data::TableDataset &rows = values(m_context);
    if (dm.fftStroje.isEmpty() || !rows.isActive() || rows.isEmpty())
        return;
    // Kept before the picker opens, so the source stays the machine the user started from wherever
    // fftStroje stands afterwards.
    const QString source = dm.fftStroje[u"EvidCislo"_s].asString();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        TfrmVyberNastroj picker(m_context, m_shell, this);
        picker.setWindowTitle(tr("Výběr stroje"));
        picker.positionOn({});
        if (!m_runMachines(picker))
            return;
        // Only the first chosen machine is used: with A and B chosen, A is the target. An empty
        // choice gives an empty string, which the next test turns away.
        const QString target = picker.chosenMachines().value(0);
        if (target.isEmpty()
            || !m_context.prompt.confirm(tr("Opravdu zkopírovat údaje") + u'\n' + tr("ze stroje: ")
                                         + source + u'\n' + tr("do stroje: ") + target + u" ?"_s))
            return;
        card::MachineExtData::copyTo(m_context.connection, source, target);
        // The target's data group may have been given.
        dm.fftStroje.refresh();
        // The question also reports success, so it is asked before the callback is tested and
        // appears even when none was given. Calling an empty std::function would throw.
        if (m_context.prompt.confirm(tr("OK! Chcete přejít na stroj: ") + target + u" ?"_s)
            && m_goToMachine)
            m_goToMachine(target);
    });
}

} // namespace machines
