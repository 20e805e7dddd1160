/*
 * Shows the change journals as tabs over datasets that belong to the shared data modules, not to
 * the form. The argument is parsed into an Opening, which decides the tabs, the preset filter and
 * whether deleting can be offered. The constructor filters and opens each journal and hands it to
 * addTab, which builds the grid, navigator, count and popup item. From then on m_current names the
 * tab that the filter buttons and find work on, and tabShown moves it.
 */
#include "admin/service/forms/TfrmJournal.h"

#include "admin/service/forms/CurrentActor.h"
#include "admin/service/JournalDeletion.h"
#include "admin/service/ServiceAccess.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMarchiv.h"
#include "core/modules/TDMsklad.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/WindowPlacement.h"

#include <QAction>
#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::service {

namespace {

// Both pointers refer to entries of JournalCatalogue and are later compared by address. When
// preset is set it equals first, and value has a meaning only then.
struct Opening
{
    const JournalKind *preset = nullptr; // the journal a register filters
    QString value;                       // on this key value
    const JournalKind *first = nullptr;  // the tab shown first
};

// JouStroje, a tab and 15 give first and preset on the machine journal with the value 15, provided
// that journal has a preset field; SklDokRjou alone sets just first. A table that find() does not
// know leaves no preset, so every tab is shown.
Opening openingOf(const QString &argument)
{
    Opening opening;
    const QString table = argument.section(u'\t', 0, 0);
    opening.first = JournalCatalogue::find(table);
    if (argument.contains(u'\t') && opening.first && !opening.first->presetField.isEmpty()) {
        opening.preset = opening.first;
        opening.value = argument.section(u'\t', 1);
    }
    return opening;
}

// The tabs of an opening: a register's journal alone, the material's with
// the stock document rows; every tab otherwise.
bool showsTab(const Opening &opening, const JournalKind &kind)
{
    if (!opening.preset)
        return true;
    if (opening.preset->table == u"JouMatCis"_s)
        return kind.table == u"JouMatCis"_s || kind.table == u"SklDokRjou"_s;
    // Compares addresses, which works as long as find() and journals() hand out the same
    // JournalKind objects; with copies no tab would match.
    return &kind == opening.preset;
}

core::data::TableDataset &journalOf(core::AppContext &context, const JournalKind &kind)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    auto &archive = modules.get<core::modules::TDMarchiv>();
    if (kind.table == u"JouStroje"_s)
        return archive.nxJouStroje;
    if (kind.table == u"JouMatCis"_s)
        return archive.nxJouMatCis;
    if (kind.table == u"JouPartneri"_s)
        return archive.nxJouPartneri;
    // Any kind not matched above ends here, so a journal added to the catalogue needs its own
    // branch, or its tab would show the stock document rows.
    return modules.get<core::modules::TDMsklad>().nxSklDokRjou;
}

QVariant colour(JournalCellColours::Colour colour)
{
    using Colour = JournalCellColours::Colour;
    // Qt::green is 00ff00, which is Lime here and not Green, hence the two are written out.
    // Default yields an invalid QVariant, which for a Qt item role means no colour of its own.
    switch (colour) {
    case Colour::Black: return QColor(Qt::black);
    case Colour::White: return QColor(Qt::white);
    case Colour::Lime: return QColor(0x00, 0xff, 0x00);
    case Colour::Red: return QColor(Qt::red);
    case Colour::Green: return QColor(0x00, 0x80, 0x00);
    case Colour::Yellow: return QColor(Qt::yellow);
    case Colour::Default: break;
    }
    return {};
}

// Titles of the journals' columns that would show as bare field names.
const std::pair<QStringView, const char *> columnTitles[] = {
    {u"ID", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Číslo")},
    {u"State", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Změna")},
    {u"Stav", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Řádek")},
    {u"KodUIS", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Kód uživatele")},
    {u"Kdo", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Kdo")},
    {u"Kdy", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Kdy")},
    {u"EvidCislo", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Evid. číslo")},
    {u"KodMat", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Kód materiálu")},
    {u"Nazev", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Název")},
    {u"Kod", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Kód")},
    {u"Umisteni", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Umístění")},
    {u"Foto", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Fotografie")},
    {u"Ulice", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Ulice")},
    {u"Pozn", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Poznámka")},
    {u"Mobil", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Mobil")},
    {u"Zkratka", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Zkratka")},
    {u"Smlouva", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Smlouva")},
    {u"Sleva", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Sleva")},
    {u"Skupina", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Skupina")},
    {u"Sklad", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Sklad")},
    {u"Uco", QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Účet")},
};

// Every field of the journal in its order, titled where it has a title.
std::vector<ui::kit::ListColumn> journalColumns(const core::data::Dataset &journal)
{
    std::vector<ui::kit::ListColumn> columns;
    for (int i = 0; i < journal.fieldCount(); ++i) {
        const QString &name = journal.fieldAt(i).name();
        const char *title = nullptr;
        for (const auto &[field, caption] : columnTitles)
            if (name.compare(field, Qt::CaseInsensitive) == 0)
                title = caption;
        // Column i is field i because no field is left out; colourRows relies on this when it
        // reads a cell by its column number. The title stays null for a field not in columnTitles.
        columns.push_back({.field = name, .title = title});
    }
    return columns;
}

} // namespace

TfrmJournal::TfrmJournal(core::AppContext &context, const QString &argument, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
{
    setObjectName(u"TfrmJournal"_s);
    setWindowTitle(tr("Žurnál změn"));
    setMinimumSize(928, 480);
    new ui::forms::WindowPlacement(*this, context.registry);
    const Opening opening = openingOf(argument);
    const auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    // addTab reads this flag, so it must be set before the tabs are built. An opening on a
    // register's record offers no deleting, whatever the user's role.
    m_mayDelete =
        !opening.preset && ServiceAccess::mayChangeData(context.connection, dm.loggedUserRole());

    auto *column = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    m_filters = new ui::forms::FilterButtons(context, this,
                                             {.lamp = u"btnFiltr"_s, .stored = u"btnFastFiltr"_s});
    bar->addLayout(m_filters->row());
    auto *find = new QPushButton(tr("Najít"), this);
    find->setObjectName(u"btnFind"_s);
    connect(find, &QPushButton::clicked, this, &TfrmJournal::findInCurrent);
    bar->addWidget(find);
    bar->addStretch();
    column->addLayout(bar);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl1"_s);
    column->addWidget(m_pages, 1);

    // One error handler spans the whole loop: a journal that fails ends it, and the tabs already
    // added stay. m_tabs may therefore hold fewer entries than the opening asks for, or none.
    core::data::runShowingErrors(&context.prompt, [&] {
        for (const JournalKind &kind : JournalCatalogue::journals()) {
            if (!showsTab(opening, kind))
                continue;
            core::data::TableDataset &journal = journalOf(context, kind);
            // The shared dataset may still carry a filter, so filtering goes off before the text
            // changes and on again only for the preset journal. This comes before open() or
            // refresh(), so that the rows are read with the right filter.
            journal.setFiltered(false);
            journal.setFilterText(&kind == opening.preset
                                      ? JournalCatalogue::presetFilter(kind, opening.value)
                                      : QString());
            journal.setFiltered(&kind == opening.preset);
            journal.isActive() ? journal.refresh() : journal.open();
            journal.last();
            addTab(kind, journal);
        }
    });
    int first = 0;
    // A plain table name picks its tab; an opening with a preset stays on the first one.
    for (size_t i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i].kind == opening.first && !opening.preset)
            first = int(i);
    if (!m_tabs.empty()) {
        m_current = first;
        m_filters->setList(*m_tabs[size_t(first)].journal, m_tabs[size_t(first)].grid);
        m_pages->setCurrentIndex(first);
    }
    // Connected only now, because QTabWidget also emits currentChanged when the first page is
    // added and from setCurrentIndex, before the state that tabShown works on is ready.
    connect(m_pages, &QTabWidget::currentChanged, this, &TfrmJournal::tabShown);
    connect(m_filters, &ui::forms::FilterButtons::filterChosen, this,
            [this] { showCount(m_tabs.at(size_t(m_current))); });
}

TfrmJournal::~TfrmJournal()
{
    // The datasets live on after the form, and a filter left behind would hide rows from the next
    // user of the journal.
    for (Tab &tab : m_tabs) {
        tab.journal->setFiltered(false);
        tab.journal->setFilterText({});
        tab.journal->close();
    }
}

int TfrmJournal::presetRows(core::AppContext &context, const QString &argument)
{
    const Opening opening = openingOf(argument);
    if (!opening.preset)
        return -1;
    // The dataset only lends its table name and is not opened for this; the count is a query of
    // its own. The key value is bound as a parameter, while the table and field names, which
    // cannot be bound, go through the dialect's identifier().
    const core::data::TableDataset &journal = journalOf(context, *opening.preset);
    const core::db::Dialect &dialect = context.connection.dialect();
    return context.connection
        .scalar(u"SELECT COUNT(*) FROM %1 WHERE %2 = ?"_s.arg(
                    dialect.identifier(journal.table().name),
                    dialect.identifier(opening.preset->presetField)),
                {opening.value})
        .toInt();
}

ui::forms::DatasetGrid *TfrmJournal::grid(const QString &table) const
{
    for (const Tab &tab : m_tabs)
        if (tab.kind->table.compare(table, Qt::CaseInsensitive) == 0)
            return tab.grid;
    return nullptr;
}

QAction *TfrmJournal::deleteItem(const QString &table) const
{
    for (const Tab &tab : m_tabs)
        if (tab.kind->table.compare(table, Qt::CaseInsensitive) == 0)
            return tab.remove;
    return nullptr;
}

void TfrmJournal::addTab(const JournalKind &kind, core::data::TableDataset &journal)
{
    // Numbers follow the tabs shown, from 1, so the object names depend on the opening: a lone
    // register journal gets TabSheet1 and SMDBGrid1 whatever its place in the catalogue.
    const int number = int(m_tabs.size()) + 1;
    auto *page = new QWidget(m_pages);
    page->setObjectName(u"TabSheet"_s + QString::number(number));
    auto *column = new QVBoxLayout(page);
    Tab tab{&kind, &journal};
    tab.count = new QLabel(page);
    tab.count->setObjectName(u"lblPocet"_s + QString::number(number));
    tab.grid = new ui::forms::DatasetGrid(journal, m_context.prompt, page);
    tab.grid->setObjectName(u"SMDBGrid"_s + QString::number(number));
    tab.grid->setDesignReadOnly(true);
    tab.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tab.grid->setColumns(journalColumns(journal), "admin::service::TfrmJournal");
    column->addWidget(tab.grid, 1);
    auto *row = new QHBoxLayout;
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(journal, m_context.prompt, page);
    navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
    row->addWidget(navigator);
    row->addWidget(tab.count);
    row->addStretch();
    column->addLayout(row);
    if (m_mayDelete) {
        tab.remove = new QAction(page);
        tab.remove->setObjectName(u"Delete"_s + kind.table);
        tab.grid->popupMenu()->addSeparator();
        tab.grid->popupMenu()->addAction(tab.remove);
    }
    m_tabs.push_back(tab);
    // The lambdas below keep the index and not a reference: a later push_back may move the
    // vector's elements, and a reference to this tab would dangle. Tabs are only appended, so the
    // index keeps naming the same tab.
    const size_t index = m_tabs.size() - 1;
    if (tab.remove) {
        connect(tab.grid->popupMenu(), &QMenu::aboutToShow, this,
                [this, index] { prepareDelete(m_tabs[index]); });
        connect(tab.remove, &QAction::triggered, this,
                [this, index] { deleteRows(m_tabs[index]); });
    }
    colourRows(m_tabs[index]);
    m_pages->addTab(page, tr(kind.caption));
    showCount(m_tabs[index]);
}

void TfrmJournal::colourRows(Tab &tab)
{
    core::data::TableDataset &journal = *tab.journal;
    const int state = journal.field(u"State"_s).index();
    const int stav = journal.field(u"Stav"_s).index();
    // Worked out once per field, since the style function runs for each cell and role asked for.
    // That function copies the vector and the two indexes but refers to the journal, which the
    // data module owns.
    std::vector<bool> bookkeeping;
    for (int i = 0; i < journal.fieldCount(); ++i)
        bookkeeping.push_back(
            JournalCatalogue::isBookkeeping(*tab.kind, journal.fieldAt(i).name()));
    tab.grid->setCellStyle(
        [&journal, state, stav, bookkeeping](int row, int column, int role) -> QVariant {
            if (role != Qt::ForegroundRole && role != Qt::BackgroundRole)
                return {};
            const QVariant value = journal.valueAt(row, column);
            // The colours follow from the row's State and Stav, from whether the column is
            // bookkeeping and from whether the cell has a value; null and empty text both count as
            // none.
            const JournalCellColours::Cell cell = JournalCellColours::of(
                journal.valueAt(row, state).toString(), journal.valueAt(row, stav).toString(),
                column >= 0 && size_t(column) < bookkeeping.size() && bookkeeping[size_t(column)],
                !value.isNull() && !value.toString().isEmpty());
            return colour(role == Qt::ForegroundRole ? cell.text : cell.background);
        });
}

void TfrmJournal::tabShown(int index)
{
    if (index < 0 || size_t(index) >= m_tabs.size() || index == m_current)
        return;
    Tab &shown = m_tabs[size_t(index)];
    // With the material journal among the tabs every tab drops the filter of
    // the one before; a register's lone journal keeps its filter.
    const bool allTabs = grid(u"JouMatCis"_s) != nullptr;
    const bool keepsFilter =
        !allTabs && (shown.kind->table == u"JouStroje"_s || shown.kind->table == u"JouPartneri"_s);
    // Must run before m_current moves and before setList: dropFilter puts out the lamp of the
    // filter buttons, which at this point still serve the tab being left.
    if (!keepsFilter)
        dropFilter(m_tabs[size_t(m_current)]);
    m_current = index;
    m_filters->setList(*shown.journal, shown.grid);
    shown.grid->setFocus();
    showCount(shown);
}

void TfrmJournal::dropFilter(Tab &tab)
{
    core::data::TableDataset &journal = *tab.journal;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Taken while the filter is still on, so that the cursor can return to the same row among
        // the unfiltered ones. If that fails only the position is lost, as the filter is already
        // off.
        const core::data::Bookmark here = journal.bookmark();
        journal.setFiltered(false);
        journal.setFilterText({});
        m_filters->setLit(false);
        try {
            journal.gotoBookmark(here);
        } catch (const std::exception &) {
            // The journal stays where it is.
        }
    });
    showCount(tab);
}

void TfrmJournal::prepareDelete(Tab &tab)
{
    // Stays 0 if counting fails, and deleteRows does nothing on 0. The action's data keeps the
    // number, so the confirmation names the same count as the menu item.
    int rows = 0;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { rows = JournalDeletion::count(*tab.journal); });
    tab.remove->setText(u"Delete "_s + QString::number(rows) + u" records"_s);
    tab.remove->setData(rows);
}

void TfrmJournal::deleteRows(Tab &tab)
{
    const int rows = tab.remove->data().toInt();
    if (rows == 0
        || !m_context.prompt.confirm(tr("Opravdu smazat %1 záznamů žurnálu?").arg(rows),
                                     core::Prompt::Icon::Warning))
        return;
    core::data::runShowingErrors(
        &m_context.prompt, [&] { JournalDeletion(currentActor(m_context)).run(*tab.journal); });
    showCount(tab);
}

void TfrmJournal::showCount(Tab &tab)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        tab.count->setText(u"( "_s + QString::number(tab.journal->recordCount()) + u" )"_s);
    });
}

void TfrmJournal::findInCurrent()
{
    ui::forms::GridFindDialog::run(*m_tabs.at(size_t(m_current)).grid, m_context.prompt, this);
}

} // namespace admin::service
