#include "machines/forms/TfrmVyberNastroj.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/MachineFind.h"
#include "machines/MachineTreeModel.h"
#include "machines/picker/PickerChoice.h"
#include "machines/picker/ReportCopy.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TitleSort.h"
#include "ui/grid/GridColumns.h"
#include "ui/grid/GridLayoutFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

enum Tab { ListTab = 0, TreeTab = 1, PhotoTab = 2 };

core::modules::TDMrep &rep(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMrep>();
}

// The column the locate edit searched last, for every picker of the run.
struct RememberedColumn
{
    QString field;
    QString title;
};
RememberedColumn &remembered()
{
    static RememberedColumn column;
    return column;
}

// The indexes a first title click switches to.
const std::vector<ui::kit::ListColumn> pickerColumns{
    {u"EvidCislo"_s, QT_TRANSLATE_NOOP("TfrmVyberNastroj", "Evid.č."), 12},
    {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmVyberNastroj", "Název"), 30},
    {u"JineEvidCislo"_s, QT_TRANSLATE_NOOP("TfrmVyberNastroj", "Jiné evid.č."), 12},
    {u"NaklStredisko"_s, QT_TRANSLATE_NOOP("TfrmVyberNastroj", "Nákl.středisko"), 10},
    {u"BodOdstavky"_s, QT_TRANSLATE_NOOP("TfrmVyberNastroj", "Bod odstávky"), 10},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("TfrmVyberNastroj", "Umístění"), 15},
    {u"JeNastroj"_s, QT_TRANSLATE_NOOP("TfrmVyberNastroj", "Nástroj?"), 0},
    {u"Stav"_s, QT_TRANSLATE_NOOP("TfrmVyberNastroj", "Stav"), 10},
    {u"JeMimoProvoz"_s, QT_TRANSLATE_NOOP("TfrmVyberNastroj", "Mimo provoz"), 0},
};

} // namespace

TfrmVyberNastroj::TfrmVyberNastroj(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_shell(shell)
{
    setObjectName(u"TfrmVyberNastroj"_s);
    setWindowTitle(tr("Výběr nástroje"));
    setMinimumSize(643, 444);
    core::data::TableDataset &list = rep(context).fftStrojeAll;
    m_shell.filters.lists.strojeVyber = &list;
    m_previousRequired = list.requiredCondition();
    // The tree reads the machines through its own cursor, under the list's filter.
    m_treeTable = std::make_unique<core::data::TableDataset>(context.connection, list.table(),
                                                             u"tblStrojeVyberHier"_s);
    m_treeTable->setIndexName(u"byEvidCisloAsc"_s);
    m_treeTable->setFilterCompiler(ui::forms::dataModules(context).context().filterCompiler);
    // Its nodes are read apart on their six columns: the tree walks all its
    // machines, the photo, the find and the choice read the cursor above.
    m_treeNodes = std::make_unique<core::data::TableDataset>(context.connection, list.table(),
                                                             u"tblStrojeVyberUzly"_s);
    m_treeNodes->setIndexName(u"byEvidCisloAsc"_s);
    m_treeNodes->setFilterCompiler(ui::forms::dataModules(context).context().filterCompiler);
    m_treeNodes->setReadFields(u"ID;ParentID;EvidCislo;Nazev;JeMimoProvoz;JeBezZapisu"_s);

    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"PageControl1"_s);
    auto *listPage = new QWidget(m_tabs);
    listPage->setObjectName(u"tsSeznam"_s);
    new QVBoxLayout(listPage);
    auto *treePage = new QWidget(m_tabs);
    treePage->setObjectName(u"tsHierarchie"_s);
    new QVBoxLayout(treePage);
    auto *photoPage = new QWidget(m_tabs);
    photoPage->setObjectName(u"tsFoto"_s);
    new QVBoxLayout(photoPage);
    m_tabs->addTab(listPage, tr("Seznam"));
    m_tabs->addTab(treePage, tr("Hierarchie"));
    m_tabs->addTab(photoPage, tr("Foto"));
    layout->addWidget(m_tabs, 1);
    m_photoCaption = new QLabel(photoPage);
    m_photoCaption->setObjectName(u"lFoto"_s);
    photoPage->layout()->addWidget(m_photoCaption);
    m_photo = new QLabel(photoPage);
    m_photo->setObjectName(u"DBImage1"_s);
    m_photo->setAlignment(Qt::AlignCenter);
    photoPage->layout()->addWidget(m_photo);
    static_cast<QVBoxLayout *>(photoPage->layout())->addStretch();

    core::data::runShowingErrors(&context.prompt, [&] {
        if (!list.isActive())
            list.open();
    });
    buildList(listPage);
    buildTree(treePage);
    buildBar();
    applyDefaultFilter();

    const QByteArray place = context.registry.value(u"TfrmVyberNastroj/Geometry"_s).toByteArray();
    if (!place.isEmpty())
        restoreGeometry(place);
    const int tab = context.registry.value(u"TfrmVyberNastroj/Tab"_s, 0).toInt();
    m_previousTab = tab == TreeTab ? TreeTab : ListTab;
    {
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(m_previousTab);
    }
    connect(m_tabs, &QTabWidget::currentChanged, m_widgets.whileStanding(),
            [this](int index) { tabChanged(index); });
    if (m_previousTab == TreeTab)
        QMetaObject::invokeMethod(
            this, [this] { tabChanged(TreeTab); }, Qt::QueuedConnection);
}

TfrmVyberNastroj::~TfrmVyberNastroj() = default;

void TfrmVyberNastroj::restoreList()
{
    core::data::Dataset &list = machines();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        list.setRequiredCondition(m_previousRequired);
        list.setFilterOptions({});
        m_shell.filters.OnFilterRecStrojeVyber(QString());
        list.setFiltered(true);
        if (!m_chosen.isEmpty())
            list.locate(u"EvidCislo"_s, {m_chosen});
    });
}

core::data::TableDataset &TfrmVyberNastroj::machines() const
{
    return rep(m_context).fftStrojeAll;
}

core::data::Dataset &TfrmVyberNastroj::shown() const
{
    const int tab = m_tabs->currentIndex() == PhotoTab ? m_photoFrom : m_tabs->currentIndex();
    return tab == TreeTab && m_treeTable->isActive() ? *m_treeTable : machines();
}

bool TfrmVyberNastroj::hideOutOfOperation() const
{
    return core::schema::ParamRow(m_context.connection).value(u"AutoMimoProvoz"_s).toBool();
}

void TfrmVyberNastroj::buildList(QWidget *page)
{
    core::data::Dataset &list = machines();
    m_grid = new ui::forms::DatasetGrid(list, m_context.prompt, page);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    m_grid->setDesignReadOnly(true);
    m_grid->setColumns(pickerColumns, "TfrmVyberNastroj");
    page->layout()->addWidget(m_grid);
    // Machines out of operation in white bold on red.
    const int outOfOperation = list.field(u"JeMimoProvoz"_s).index();
    m_grid->setCellStyle([&list, outOfOperation](int row, int, int role) -> QVariant {
        if (!list.valueAt(row, outOfOperation).toBool())
            return {};
        switch (role) {
        case Qt::BackgroundRole: return QColor(Qt::red);
        case Qt::ForegroundRole: return QColor(Qt::white);
        case Qt::FontRole: {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        default: return {};
        }
    });
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this] {
        if (!m_shell.state.OtevrenoZMenu)
            accept();
    });
    // Every sorting column sorts ascending; any click points the locate
    // field at its column.
    auto *sort =
        new ui::forms::TitleSort(*m_grid, machines(),
                                 ui::kit::ListSort({{u"EvidCislo"_s, u"byEvidCisloAsc"_s},
                                                    {u"JineEvidCislo"_s, u"byJineEvidCislo"_s},
                                                    {u"Nazev"_s, u"byNazevAsc"_s},
                                                    {u"BodOdstavky"_s, u"byBodOdstavkyAsc"_s},
                                                    {u"NaklStredisko"_s, u"byNaklStredAsc"_s},
                                                    {u"Umisteni"_s, u"byUmisteni"_s}}),
                                 m_context.prompt);
    connect(sort, &ui::forms::TitleSort::clicked, this,
            [this](const QString &field, const QString &title) {
                m_locate->setDataField(field);
                m_locateTitle->setText(title);
                remembered() = {field, title};
            });
    auto *findKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), m_grid);
    findKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(findKey, &QShortcut::activated, this, &TfrmVyberNastroj::find);
}

void TfrmVyberNastroj::buildTree(QWidget *page)
{
    m_treeModel = new MachineTreeModel(*m_treeNodes, this);
    m_treeModel->readShownRowsFrom(m_treeTable.get());
    m_tree = new QTreeView(page);
    m_tree->setObjectName(u"cxDBTreeList1"_s);
    m_tree->setModel(m_treeModel);
    page->layout()->addWidget(m_tree);
    // The tree's cursor stands on the node the user moves to: the photo, the
    // find and OK read the cursor.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged,
            m_widgets.whileStanding(), [this](const QModelIndex &node) {
                const QString number = m_treeModel->numberAt(node);
                if (number.isEmpty() || !m_treeTable->isActive()
                    || m_treeTable->field(u"EvidCislo"_s).asString() == number)
                    return;
                core::data::runShowingErrors(
                    &m_context.prompt, [&] { m_treeTable->locate(u"EvidCislo"_s, {number}); });
            });
    connect(m_tree, &QTreeView::doubleClicked, this, [this] {
        if (!m_shell.state.OtevrenoZMenu)
            accept();
    });
    auto *expand = new QAction(tr("Rozbalit"), m_tree);
    expand->setObjectName(u"Rozbalit1"_s);
    connect(expand, &QAction::triggered, m_tree, &QTreeView::expandAll);
    auto *collapse = new QAction(tr("Sbalit"), m_tree);
    collapse->setObjectName(u"Sbalit1"_s);
    connect(collapse, &QAction::triggered, this, [this] {
        m_tree->collapseAll();
        if (m_treeModel->rowCount() > 0)
            m_tree->setCurrentIndex(m_treeModel->index(0, 0));
    });
    m_tree->addActions({expand, collapse});
    m_tree->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *findKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), m_tree);
    findKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(findKey, &QShortcut::activated, this, &TfrmVyberNastroj::find);
    QFile layout(treeLayoutFile());
    if (layout.open(QIODevice::ReadOnly))
        m_tree->header()->restoreState(layout.readAll());
}

void TfrmVyberNastroj::buildBar()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    m_inputLabel = new QLabel(tr("Aplikován vstupní filtr!"), bar);
    m_inputLabel->setObjectName(u"lVstupniFiltr"_s);
    m_inputLabel->setVisible(false);
    row->addWidget(m_inputLabel);
    m_locateTitle = new QLabel(tr("Evid.č."), bar);
    m_locateTitle->setObjectName(u"FinderField"_s);
    row->addWidget(m_locateTitle);
    m_locate = new ui::forms::TDBFinderEdit(bar);
    m_locate->setObjectName(u"DBFinderEdit"_s);
    m_locate->setDataSource(&machines());
    m_locate->setDataField(u"EvidCislo"_s);
    row->addWidget(m_locate);
    if (!remembered().field.isEmpty() && machines().findField(remembered().field)) {
        m_locate->setDataField(remembered().field);
        m_locateTitle->setText(remembered().title);
    }
    m_filters = new ui::forms::FilterButtons(m_context, bar);
    m_filters->setList(
        machines(), m_grid,
        [this](const ui::filters::FilterResult &result) { return applyChosen(result); },
        [this] {
            core::data::runShowingErrors(&m_context.prompt, [&] {
                machines().setFilterOptions({});
                applyUserFilter(picker::PickerChoice::defaultCondition(hideOutOfOperation()));
            });
            m_inputLabel->setVisible(false);
        });
    row->addLayout(m_filters->row());
    auto *find = new QPushButton(tr("Najít"), bar);
    find->setObjectName(u"btnNajit"_s);
    connect(find, &QPushButton::clicked, this, &TfrmVyberNastroj::find);
    row->addWidget(find);
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(machines(), m_context.prompt, bar);
    navigator->setObjectName(u"DBNavigator1"_s);
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last});
    row->addWidget(navigator);
    m_count = new QLabel(u"<a href=\"count\">( ? )</a>"_s, bar);
    m_count->setObjectName(u"lVet"_s);
    m_count->setVisible(false);
    connect(m_count, &QLabel::linkActivated, this,
            [this] { m_count->setText(u"( "_s + QString::number(filteredCount()) + u" )"_s); });
    row->addWidget(m_count);
    row->addStretch();
    m_copy = new QPushButton(tr("Kopie"), bar);
    m_copy->setObjectName(u"btnKopie"_s);
    m_copy->setVisible(false);
    connect(m_copy, &QPushButton::clicked, this, &TfrmVyberNastroj::copyReport);
    row->addWidget(m_copy);
    auto *ok = new QPushButton(tr("OK"), bar);
    ok->setObjectName(u"btnOK"_s);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TfrmVyberNastroj::accept);
    row->addWidget(ok);
    auto *back = new QPushButton(tr("Zpět"), bar);
    back->setObjectName(u"btnZpet"_s);
    back->setAutoDefault(false);
    connect(back, &QPushButton::clicked, this, &TfrmVyberNastroj::reject);
    row->addWidget(back);
    layout()->addWidget(bar);
}

void TfrmVyberNastroj::applyDefaultFilter()
{
    core::data::Dataset &list = machines();
    if (m_filters->applyInputFilter()) {
        m_inputLabel->setVisible(true);
        return;
    }
    core::data::runShowingErrors(&m_context.prompt, [&] {
        list.setFilterOptions({});
        applyUserFilter(picker::PickerChoice::defaultCondition(hideOutOfOperation()));
    });
}

void TfrmVyberNastroj::applyUserFilter(const QString &condition)
{
    core::data::Dataset &list = machines();
    m_shell.filters.OnFilterRecStrojeVyber(condition);
    list.setFiltered(true);
    copyFilterToTree();
    m_count->setText(u"<a href=\"count\">( ? )</a>"_s);
}

void TfrmVyberNastroj::copyFilterToTree()
{
    // The tree takes the list's filter, the rights and the caller's condition
    // included; a failure leaves it unfiltered.
    core::data::Dataset &list = machines();
    for (core::data::TableDataset *tree : {m_treeTable.get(), m_treeNodes.get()}) {
        try {
            tree->setFilterOptions(list.filterOptions());
            tree->setFilterText(list.filterText());
            tree->setAddedFilter(list.addedFilter());
            tree->setRequiredCondition(list.requiredCondition());
            tree->setFiltered(list.isFiltered());
        } catch (const std::exception &) {
            tree->setFiltered(false);
        }
    }
    if (m_treeTable->isActive()) {
        core::data::runShowingErrors(&m_context.prompt, [this] { m_treeTable->refresh(); });
        readTree();
    }
}

void TfrmVyberNastroj::readTree()
{
    // The tree's rows come from its cursor by one statement; the nodes'
    // cursor, walked row by row, is read only where a filter in memory keeps
    // the statement from answering: opening a cursor reads its first page in
    // the machine number's order, a long way under a filter no index holds.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        if (m_treeTable->state() == core::data::Dataset::State::Browse
            && m_treeTable->shownCondition())
            m_treeNodes->close();
        else if (m_treeNodes->isActive())
            m_treeNodes->refresh();
        else
            m_treeNodes->open();
    });
    m_treeModel->reload();
}

void TfrmVyberNastroj::setCallerCondition(const QString &condition)
{
    core::data::Dataset &list = machines();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_callerCondition = condition.trimmed().isEmpty()
            ? nullptr
            : list.filterCompiler()(condition, list, core::data::FilterOptions{});
        list.setRequiredCondition(m_callerCondition);
        list.setFiltered(true);
        copyFilterToTree();
    });
}

void TfrmVyberNastroj::positionOn(const QString &evidCislo)
{
    core::data::Dataset &list = machines();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (evidCislo.isEmpty() || !list.locate(u"EvidCislo"_s, {evidCislo}))
            list.first();
    });
}

void TfrmVyberNastroj::setMultiSelect(bool on)
{
    m_grid->setTickable(on);
    m_tree->setSelectionMode(on ? QAbstractItemView::ExtendedSelection
                                : QAbstractItemView::SingleSelection);
}

void TfrmVyberNastroj::setCopyVisible(bool visible)
{
    m_copy->setVisible(visible);
}

QStringList TfrmVyberNastroj::tickedMachines() const
{
    // On the tree page its selected nodes, on the others the list's ticks.
    if (m_tabs->currentIndex() != TreeTab)
        return m_grid->tickedValues(u"EvidCislo"_s);
    QStringList numbers;
    if (m_tree->selectionMode() == QAbstractItemView::SingleSelection)
        return numbers;
    for (const QModelIndex &node : m_tree->selectionModel()->selectedRows())
        if (const QString number = m_treeModel->numberAt(node); !number.isEmpty())
            numbers << number;
    return numbers;
}

QStringList TfrmVyberNastroj::chosenMachines() const
{
    QStringList ticked = tickedMachines();
    if (ticked.isEmpty() && machines().isActive() && !machines().isEmpty())
        ticked << machines().field(u"EvidCislo"_s).asString();
    return ticked;
}

QStringList TfrmVyberNastroj::filteredMachines() const
{
    core::data::Dataset &list = machines();
    QStringList numbers;
    if (!list.isActive())
        return numbers;
    const core::data::Bookmark back = list.bookmark();
    list.first();
    while (!list.eof()) {
        numbers << list.field(u"EvidCislo"_s).asString();
        list.next();
    }
    list.gotoBookmark(back);
    return numbers;
}

bool TfrmVyberNastroj::filterLit() const
{
    return m_filters->lit();
}

QPushButton *TfrmVyberNastroj::filterButton() const
{
    return m_filters->lamp();
}

void TfrmVyberNastroj::filterClicked()
{
    m_filters->clickLamp();
}

bool TfrmVyberNastroj::applyChosen(const ui::filters::FilterResult &result)
{
    core::data::Dataset &list = machines();
    const bool applied = core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::FilterOptions options = result.FilterOptions;
        options.sqlWhere = result.SQL;
        list.setFilterOptions(options);
        applyUserFilter(result.Filter);
    });
    if (!applied) {
        // The list then shows the rights filter alone.
        core::data::runShowingErrors(&m_context.prompt, [&] {
            list.setFilterOptions({});
            applyUserFilter(QString());
        });
    }
    return applied;
}

void TfrmVyberNastroj::find()
{
    core::services::WaitCursor wait;
    MachineFind finder(shown(), m_context.clock, m_context.prompt);
    wait.restore();
    core::data::runShowingErrors(&m_context.prompt, [&] { finder.run(); });
    if (m_tabs->currentIndex() == TreeTab)
        treeOn(m_treeTable->field(u"EvidCislo"_s).asString());
}

int TfrmVyberNastroj::filteredCount()
{
    int count = 0;
    core::data::runShowingErrors(&m_context.prompt, [&] { count = machines().recordCount(); });
    return count;
}

bool TfrmVyberNastroj::treeOn(const QString &evidCislo)
{
    if (!m_treeTable->isActive() || evidCislo.isEmpty())
        return false;
    if (m_treeTable->field(u"EvidCislo"_s).asString() != evidCislo)
        m_treeTable->locate(u"EvidCislo"_s, {evidCislo});
    const QModelIndex node =
        m_treeModel->indexOfId(m_treeTable->field(u"ID"_s).value().toLongLong());
    if (!node.isValid())
        return false;
    m_tree->setCurrentIndex(node);
    m_tree->scrollTo(node, QAbstractItemView::PositionAtTop);
    return true;
}

void TfrmVyberNastroj::tabChanged(int index)
{
    core::data::Dataset &list = machines();
    const int left = m_previousTab;
    m_previousTab = index;
    // The machine follows the user from tab to tab.
    if (left == TreeTab && m_treeTable->isActive()) {
        const QString number = m_treeModel->numberAt(m_tree->currentIndex());
        if (!number.isEmpty())
            core::data::runShowingErrors(&m_context.prompt,
                                         [&] { list.locate(u"EvidCislo"_s, {number}); });
    }
    if (index == PhotoTab) {
        m_photoFrom = left == PhotoTab ? m_photoFrom : left;
        showPhoto();
        return;
    }
    m_photo->clear();
    if (index == TreeTab) {
        core::data::runShowingErrors(&m_context.prompt, [&] {
            if (!m_treeTable->isActive()) {
                copyFilterToTree();
                // On the list's machine, which the tree stands on next: no
                // first page, which under a filter no index holds may lie
                // far into the machine numbers.
                if (list.isEmpty())
                    m_treeTable->open();
                else
                    m_treeTable->openAt(u"EvidCislo"_s, {list.field(u"EvidCislo"_s).asString()});
                readTree();
                m_tree->collapseAll();
            }
        });
        m_locate->setDataSource(m_treeTable.get());
        m_locate->setDataField(u"EvidCislo"_s);
        m_locateTitle->setText(tr("Evid.č."));
        if (!list.isEmpty())
            treeOn(list.field(u"EvidCislo"_s).asString());
        m_tree->setFocus();
        return;
    }
    // The list: the tree's cursor closes unless the photo was shown from it.
    if (m_treeTable->isActive()) {
        m_treeTable->close();
        m_treeNodes->close();
        m_treeModel->reload();
    }
    m_locate->setDataSource(&list);
    if (!remembered().field.isEmpty() && list.findField(remembered().field)) {
        m_locate->setDataField(remembered().field);
        m_locateTitle->setText(remembered().title);
    }
}

void TfrmVyberNastroj::showPhoto()
{
    core::data::Dataset &machine = shown();
    m_photo->clear();
    m_photoCaption->clear();
    if (!machine.isActive() || machine.isEmpty())
        return;
    m_photoCaption->setText(machine.field(u"EvidCislo"_s).asString() + u"  "_s
                            + machine.field(u"Nazev"_s).asString());
    QPixmap picture;
    if (picture.loadFromData(machine.field(u"Foto"_s).value().toByteArray()))
        m_photo->setPixmap(picture.scaled(m_photo->size().expandedTo(QSize(400, 300)),
                                          Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmVyberNastroj::accept()
{
    // Enter in the locate edit searches; it does not choose.
    if (m_locate->hasFocus())
        return;
    core::data::Dataset &machine = shown();
    // The rules hold wherever the user chooses, the photo included.
    switch (picker::PickerChoice::of(machine)) {
    case picker::PickerChoice::Verdict::Silent: return;
    case picker::PickerChoice::Verdict::Refused:
        m_context.prompt.warning(picker::PickerChoice::refusalText());
        return;
    case picker::PickerChoice::Verdict::Chosen: break;
    }
    m_chosen = machine.field(u"EvidCislo"_s).asString();
    if (&machine != &machines()) {
        const bool found = core::data::runShowingErrors(
            &m_context.prompt, [&] { machines().locate(u"EvidCislo"_s, {m_chosen}); });
        if (!found)
            return;
    }
    QDialog::accept();
}

void TfrmVyberNastroj::done(int result)
{
    // Back on the tab the photo was shown from, so the next picker opens there.
    if (m_tabs->currentIndex() == PhotoTab) {
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(m_photoFrom);
    }
    m_context.registry.setValue(u"TfrmVyberNastroj/Geometry"_s, saveGeometry());
    m_context.registry.setValue(u"TfrmVyberNastroj/Tab"_s, m_tabs->currentIndex());
    // The tree's layout; a failure to store it is ignored.
    const QString file = treeLayoutFile();
    if (QDir().mkpath(QFileInfo(file).absolutePath())) {
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(m_tree->header()->saveState());
    }
    if (result != QDialog::Accepted)
        m_chosen.clear();
    QDialog::done(result);
}

QString TfrmVyberNastroj::treeLayoutFile() const
{
    const ui::grid::GridContext grid = ui::forms::gridContext(m_context);
    return ui::grid::GridLayoutFolder(grid.baseFolder, grid.language, grid.login).userFolder()
        + u"StrojeVyberHier.grd"_s;
}

void TfrmVyberNastroj::copyReport()
{
    auto &diag = ui::forms::dataModules(m_context).get<core::modules::TDMdiag>();
    core::data::Dataset &report = diag.fftHlaseniAll;
    const QStringList chosen = chosenMachines();
    if (!report.isActive() || report.isEmpty() || chosen.isEmpty())
        return;
    auto *progress = new QProgressBar(this);
    progress->setObjectName(u"ProgressBar1"_s);
    progress->setFormat(tr("čekejte prosím...") + u" %p%"_s);
    layout()->addWidget(progress);
    picker::ReportCopy copy(
        m_context.connection,
        ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserName());
    core::data::runShowingErrors(&m_context.prompt, [&] {
        copy.run(report, chosen, m_context.clock.now(), [progress](int percent) {
            progress->setValue(percent);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    });
    // Also after an error: the reports read again, the dialog closed.
    delete progress;
    if (m_treeTable->isActive()) {
        m_treeTable->close();
        m_treeNodes->close();
    }
    core::data::runShowingErrors(&m_context.prompt, [&] {
        report.refresh();
        report.last();
    });
    QDialog::done(QDialog::Rejected);
}

} // namespace machines
