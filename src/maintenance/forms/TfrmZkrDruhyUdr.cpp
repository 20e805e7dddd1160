#include "maintenance/forms/TfrmZkrDruhyUdr.h"

#include "core/app/AppContext.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "people/forms/OkBackButtons.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/grid/GridColumn.h"
#include "ui/kit/CodeListBehaviour.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

const char *const formContext = "maintenance::forms::TfrmZkrDruhyUdr";

} // namespace

TfrmZkrDruhyUdr::TfrmZkrDruhyUdr(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
{
    setObjectName(u"TfrmZkrDruhyUdr"_s);
    setWindowTitle(tr("Opravy"));
    setMinimumSize(480, 420);
    core::data::DataContext &data = ui::forms::dataModules(context).context();
    m_kinds = std::make_unique<core::data::TableDataset>(
        context.connection, data.table(u"StupneUdrzby"_s), u"tblDruhyUdrzby"_s);
    m_kinds->setIndexName(u"byNazevAsc"_s);
    m_kinds->setFilterCompiler(data.filterCompiler);
    m_kinds->setReadOnly(true);
    m_list = std::make_unique<ui::kit::CodeListBehaviour>(*m_kinds, u"Nazev"_s, context.prompt);
    m_list->setMode(ui::kit::CodeListBehaviour::Mode::Picker);

    auto *layout = new QVBoxLayout(this);
    auto *navigator = new ui::forms::DatasetNavigator(*m_kinds, context.prompt, this);
    using B = ui::forms::DatasetNavigator::Button;
    navigator->setVisibleButtons({B::First, B::Prior, B::Next, B::Last});
    layout->addWidget(navigator);
    m_grid = new ui::forms::DatasetGrid(*m_kinds, context.prompt, this);
    m_grid->setObjectName(u"grdUIS"_s);
    m_grid->setColumns(
        {{u"Nazev"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmZkrDruhyUdr", "Název"), 25},
         {u"Popis40"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmZkrDruhyUdr", "Popis40"), 40}},
        formContext);
    layout->addWidget(m_grid, 1);
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this](int row) {
        if (m_list->doubleClickChooses() && m_kinds->recNo() == row)
            accept();
    });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmZkrDruhyUdr::titleClicked);

    m_filter = new ui::forms::FilterButtons(
        context, this, ui::forms::FilterLook{.stored = u"btnFastFiltr"_s, .storedCaption = u"…"_s});
    m_filter->setList(
        *m_kinds, m_grid,
        [this](const ui::filters::FilterResult &result) { return applyResult(result); },
        [this] { dropFilter(); });
    if (m_filter->storedButton())
        m_filter->storedButton()->setToolTip(tr("Otevřít předdefinované filtry"));
    m_notice = new QLabel(tr("Aplikován vstupní filtr!"), this);
    m_notice->setObjectName(u"lJeVstupniFiltr"_s);
    m_notice->setStyleSheet(u"color: red"_s);
    m_notice->hide();
    m_finderLabel = new QLabel(tr("Název"), this);
    m_finderLabel->setObjectName(u"FinderField"_s);
    m_finder = new ui::forms::TDBFinderEdit(this);
    m_finder->setObjectName(u"DBFinderEdit"_s);
    m_finder->setToolTip(tr("Zadejte hodnotu pro nalezení v daném sloupci tabulky"));
    m_finder->setDataSource(m_kinds.get());
    m_finder->setDataField(u"Nazev"_s);
    m_finderLabel->setBuddy(m_finder);
    auto *find = new QPushButton(tr("Najít"), this);
    find->setObjectName(u"LMDButton15"_s);
    connect(find, &QPushButton::clicked, this, [this] {
        ui::forms::GridFindDialog::run(*m_grid, m_context.prompt, this,
                                       ui::kit::GridFind::Match::Start);
    });
    QHBoxLayout *row = m_filter->row();
    row->addWidget(m_notice);
    row->addWidget(m_finderLabel);
    row->addWidget(m_finder, 1);
    row->addWidget(find);
    layout->addLayout(row);
    people::addOkBackButtons(*this, *layout);

    core::data::runShowingErrors(&context.prompt, [this] {
        dropFilter();
        m_kinds->open();
        // The input filter is read again at every opening.
        const bool applied = m_filter->applyInputFilter();
        m_notice->setVisible(applied);
        m_kinds->first();
    });
}

TfrmZkrDruhyUdr::~TfrmZkrDruhyUdr() = default;

QString TfrmZkrDruhyUdr::baseFilter()
{
    return u"[TypUdr] = 'Oprava'"_s;
}

QString TfrmZkrDruhyUdr::joined(const QString &filter)
{
    if (filter.trimmed().isEmpty())
        return baseFilter();
    return u'(' + baseFilter() + u") AND ("_s + filter + u')';
}

bool TfrmZkrDruhyUdr::positionOn(const QString &kind)
{
    bool found = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        found = !kind.isEmpty() && m_kinds->locate(u"Nazev"_s, {kind});
        if (!found)
            m_kinds->first();
    });
    return found;
}

bool TfrmZkrDruhyUdr::applyResult(const ui::filters::FilterResult &result)
{
    m_notice->hide();
    ui::filters::FilterResult narrowed = result;
    narrowed.Filter = joined(result.Filter);
    return ui::filters::ListFilter::dataset(*m_kinds, m_context.prompt)(narrowed);
}

void TfrmZkrDruhyUdr::dropFilter()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_kinds->setFiltered(false);
        m_kinds->setFilterOptions({});
        m_kinds->setFilterText(baseFilter());
        m_kinds->setFiltered(true);
    });
    m_notice->hide();
}

void TfrmZkrDruhyUdr::titleClicked(int column)
{
    const ui::grid::GridColumn *shown = m_grid->columnAt(column);
    if (!shown)
        return;
    m_finder->setDataField(shown->fieldName);
    m_finderLabel->setText(m_grid->model()->headerData(column, Qt::Horizontal).toString());
    m_finder->setFocus();
}

void TfrmZkrDruhyUdr::accept()
{
    if (m_list->accept())
        QDialog::accept();
}

} // namespace maintenance::forms
