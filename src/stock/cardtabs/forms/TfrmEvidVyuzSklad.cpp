/*
 * Shows how materials are used, on two tabs fed by one UsageCategories object: the list of
 * materials and the table of interval categories. load() reads the list for the typed dates, and
 * recompute() counts the categories from that list, loading it first when there is none.
 * applyRange() closes the list and then runs recompute(), so new dates reach both tabs. Both ways
 * to the materials, showCard() and showCategoryMaterials(), work on the shared catalogue dataset
 * fftMatCis and do nothing while JeOtevrenCisMat is set.
 */
#include "stock/cardtabs/forms/TfrmEvidVyuzSklad.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/MaterialPick.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/SubtreeMembers.h"
#include "stock/cardtabs/UsageCategories.h"
#include "stock/forms/TfrmCisMat.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// The captions are only marked for translation here. setColumns() gets the same context string
// again, and the two must stay equal or the translations are not found.
const std::vector<ui::kit::ListColumn> listColumns = {
    {u"KodMat"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidVyuzSklad", "Kód"), 15},
    {u"NazevMat"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidVyuzSklad", "Název"), 35},
    {u"DatPoslVyd"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidVyuzSklad", "Poslední výdej"), 16},
    {u"DatPredVyd"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidVyuzSklad", "Předposlední výdej"), 16},
    {u"Interval"_s, nullptr, 8},
};

const std::vector<ui::kit::ListColumn> categoryColumns = {
    {u"Nazev"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidVyuzSklad", "Název kategorie"), 25},
    {u"Od"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidVyuzSklad", "Interval od (dny)"), 8},
    {u"Do"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidVyuzSklad", "Interval do (dny)"), 8},
    {u"Pocet"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidVyuzSklad", "Počet položek v číselníku"), 10},
    {u"Cena"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidVyuzSklad", "Hodnota položek (suma) skladem"),
     14},
    {u"Datum"_s, nullptr, 16},
};

// The table belongs to the TDMsklad module and not to this dialog, so its index and current row
// are shared with its other users.
core::data::TableDataset &categoriesOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMsklad>().nxKatVyuzSklad;
}

} // namespace

TfrmEvidVyuzSklad::TfrmEvidVyuzSklad(core::AppContext &context, const core::ScreenRegistry &screens,
                                     QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_screens(screens)
    , m_usage(std::make_unique<cardtabs::UsageCategories>(ui::forms::dataModules(context)))
{
    setObjectName(u"TfrmEvidVyuzSklad"_s);
    setWindowTitle(tr("Evidence využití skladových položek"));
    resize(900, 600);
    auto *layout = new QVBoxLayout(this);
    auto *range = new QHBoxLayout;
    range->addWidget(new QLabel(tr("Výběr"), this));
    m_from = new QLineEdit(this);
    m_from->setObjectName(u"edOd"_s);
    m_to = new QLineEdit(this);
    m_to->setObjectName(u"edDo"_s);
    range->addWidget(m_from);
    range->addWidget(m_to);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOKVyber"_s);
    connect(ok, &QPushButton::clicked, this, &TfrmEvidVyuzSklad::applyRange);
    range->addWidget(ok);
    auto *clear = new QPushButton(u"X"_s, this);
    clear->setObjectName(u"btnZrusVyber"_s);
    // The edits are checked before they are cleared, so "X" on an empty range does not start a new
    // read and count.
    connect(clear, &QPushButton::clicked, this, [this] {
        const bool set = !m_from->text().isEmpty() || !m_to->text().isEmpty();
        m_from->clear();
        m_to->clear();
        if (set)
            applyRange();
    });
    range->addWidget(clear);
    m_period = new QLabel(this);
    m_period->setObjectName(u"lblObdobi"_s);
    range->addWidget(m_period);
    range->addStretch();
    layout->addLayout(range);

    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs, 1);
    auto *list = new QWidget(m_tabs);
    auto *listLayout = new QVBoxLayout(list);
    m_list = new ui::forms::DatasetGrid(m_usage->list(), context.prompt, list);
    m_list->setObjectName(u"SMDBGrid1"_s);
    m_list->setColumns(listColumns, "stock::TfrmEvidVyuzSklad");
    m_list->setReadOnly(true);
    listLayout->addWidget(m_list, 1);
    auto *listBar = new QHBoxLayout;
    m_load = new QPushButton(tr("NAČÍST"), list);
    m_load->setObjectName(u"btnNacist"_s);
    connect(m_load, &QPushButton::clicked, this, &TfrmEvidVyuzSklad::load);
    listBar->addWidget(m_load);
    m_card = new QPushButton(tr("Karta"), list);
    m_card->setObjectName(u"btnKarta"_s);
    // Hidden until the first load(), since there is no row to open a card for before that.
    m_card->hide();
    connect(m_card, &QPushButton::clicked, this, &TfrmEvidVyuzSklad::showCard);
    connect(m_list, &ui::forms::DatasetGrid::rowDoubleClicked, this, &TfrmEvidVyuzSklad::showCard);
    listBar->addWidget(m_card);
    listBar->addWidget(new QLabel(tr("Filtr"), list));
    m_filter = new QComboBox(list);
    m_filter->setObjectName(u"cbFiltr"_s);
    // The order matters: filterList() casts the index straight to UsageCategories::ListFilter, and
    // dropListFilter() takes index 0 to be "vše".
    for (const char *choice :
         {QT_TR_NOOP("vše"), QT_TR_NOOP("s intervalem"), QT_TR_NOOP("bez výdeje"),
          QT_TR_NOOP("jeden výdej"), QT_TR_NOOP("dle Kódu"), QT_TR_NOOP("dle Názvu")})
        m_filter->addItem(tr(choice));
    // activated comes only from the user's choice, not from setCurrentIndex(), so dropListFilter()
    // can reset the box without running the filter again. It also comes when the same entry is
    // picked twice, which lets the user type another code or name.
    connect(m_filter, &QComboBox::activated, this, &TfrmEvidVyuzSklad::filterList);
    listBar->addWidget(m_filter);
    listBar->addWidget(new QLabel(tr("Kód"), list));
    m_locate = new ui::forms::TDBFinderEdit(list);
    m_locate->setObjectName(u"DBFinderEdit1"_s);
    m_locate->setDataSource(&m_usage->list());
    m_locate->setDataField(u"KodMat"_s);
    listBar->addWidget(m_locate);
    auto *find = new QPushButton(tr("Najít"), list);
    find->setObjectName(u"btnNajit"_s);
    connect(find, &QPushButton::clicked, this,
            [this] { ui::forms::GridFindDialog::run(*m_list, m_context.prompt, this); });
    listBar->addWidget(find);
    listBar->addStretch();
    listLayout->addLayout(listBar);
    m_tabs->addTab(list, tr("Soupis"));

    auto *value = new QWidget(m_tabs);
    auto *valueLayout = new QVBoxLayout(value);
    core::data::TableDataset &categories = categoriesOf(context);
    m_categories = new ui::forms::DatasetGrid(categories, context.prompt, value);
    m_categories->setObjectName(u"SMDBGrid2"_s);
    m_categories->setColumns(categoryColumns, "stock::TfrmEvidVyuzSklad");
    connect(m_categories, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &TfrmEvidVyuzSklad::showCategoryMaterials);
    valueLayout->addWidget(m_categories, 1);
    auto *valueBar = new QHBoxLayout;
    valueBar->addWidget(new ui::forms::DatasetNavigator(categories, context.prompt, value));
    m_recompute = new QPushButton(tr("PŘEPOČET"), value);
    m_recompute->setObjectName(u"btnPrepocet"_s);
    connect(m_recompute, &QPushButton::clicked, this, &TfrmEvidVyuzSklad::recompute);
    valueBar->addWidget(m_recompute);
    valueBar->addStretch();
    valueLayout->addLayout(valueBar);
    m_tabs->addTab(value, tr("Hodnota skladu"));

    // The default categories are added before the table is opened or refreshed, so that the grid
    // shows them at once. The module may have the table open already, hence the two cases.
    core::data::runShowingErrors(&context.prompt, [&] {
        m_usage->addDefaults();
        categories.setIndexName(u"byDefault"_s);
        categories.isActive() ? categories.refresh() : categories.open();
    });
}

TfrmEvidVyuzSklad::~TfrmEvidVyuzSklad() = default;

// An empty edit leaves its date unset and is no error, so a range with one end or none passes.
// "5.3.2024" is read as 5 March, while "2024-03-05" is refused. On false the first date may
// already be set, so callers must use neither.
bool TfrmEvidVyuzSklad::range(std::optional<QDate> &from, std::optional<QDate> &to)
{
    for (const auto &[edit, date] : {std::pair{m_from, &from}, std::pair{m_to, &to}}) {
        const QString text = edit->text().trimmed();
        if (text.isEmpty())
            continue;
        const QDate parsed = QDate::fromString(text, u"d.M.yyyy"_s);
        if (!parsed.isValid()) {
            m_context.prompt.warning(tr("Chybné datum!"));
            return false;
        }
        *date = parsed;
    }
    return true;
}

// A wrong date returns before anything is touched, so the list, its filter and the button stay as
// they were.
void TfrmEvidVyuzSklad::load()
{
    std::optional<QDate> from, to;
    if (!range(from, to))
        return;
    m_load->setEnabled(false);
    const auto enable = qScopeGuard([this] { m_load->setEnabled(true); });
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The filter goes before the read, so a fresh list starts complete and the box agrees with
        // it.
        dropListFilter();
        core::services::WaitCursor wait;
        m_usage->load(from, to);
    });
    m_load->setText(tr("REFRESH"));
    m_card->show();
}

void TfrmEvidVyuzSklad::dropListFilter()
{
    core::data::QueryDataset &list = m_usage->list();
    list.setFiltered(false);
    list.setFilterText({});
    m_filter->setCurrentIndex(0);
}

void TfrmEvidVyuzSklad::filterList(int choice)
{
    using Filter = cardtabs::UsageCategories::ListFilter;
    // Valid only while the entries of the drop-down keep the order of the enum.
    const auto filter = Filter(choice);
    QString value;
    if (filter == Filter::ByCode || filter == Filter::ByName) {
        const std::optional<QString> typed = m_context.prompt.input(
            tr("Zadejte"), filter == Filter::ByCode ? tr("Kód") : tr("Název"));
        // A cancelled question returns before the list is touched, so the filter in force stays.
        if (!typed)
            return;
        value = *typed;
    }
    core::data::QueryDataset &list = m_usage->list();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The text is built before the list changes, so an error in building it leaves the old
        // filter working. Filtering is off while the text is exchanged, and an empty text leaves
        // it off, which shows all rows.
        const QString text = cardtabs::UsageCategories::listFilter(filter, value);
        list.setFiltered(false);
        list.setFilterText(text);
        list.setFiltered(!text.isEmpty());
    });
}

void TfrmEvidVyuzSklad::showCard()
{
    core::data::QueryDataset &list = m_usage->list();
    // A double click can arrive before the first load(), when the list is not open, or on a list
    // without rows.
    if (!list.isActive() || list.isEmpty() || m_context.shellValues.JeOtevrenCisMat)
        return;
    const QString code = list[u"KodMat"_s].asString();
    if (code.isEmpty())
        return;
    core::data::TableDataset &catalogue =
        ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftMatCis;
    // The card finds the material whatever the catalogue's filter was.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        catalogue.setFilterText({});
        catalogue.setFiltered(false);
        core::MaterialPick request;
        request.tab = TfrmCisMat::cardTab;
        core::pickMaterials(m_screens, m_context.shellValues, code, std::move(request));
    });
}

// A list already loaded is used again as it is: dates typed since then count only after "OK" or a
// new load(), not through this button.
bool TfrmEvidVyuzSklad::recompute()
{
    // load() returns nothing, so loaded() is asked a second time. It is still false after a wrong
    // date or a failed first read, and the user has been told by then.
    if (!m_usage->loaded())
        load();
    if (!m_usage->loaded())
        return false;
    // The categories count every material, not the filtered list's.
    if (m_usage->list().isFiltered()) {
        core::data::runShowingErrors(&m_context.prompt, [&] { dropListFilter(); });
        m_context.prompt.message(tr("Byl deaktivován nastavený filtr na soupisu."));
    }
    m_recompute->setEnabled(false);
    const auto enable = qScopeGuard([this] { m_recompute->setEnabled(true); });
    core::data::TableDataset &categories = categoriesOf(m_context);
    // The time is taken once, so the run and the button's caption carry the same moment.
    const QDateTime now = m_context.clock.now();
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            core::services::WaitCursor wait;
            // The order is needed: the table must be out of editing before the run, and only the
            // refresh after it brings the new figures into the grid.
            categories.checkBrowseMode();
            m_usage->recompute(now);
            categories.refresh();
            categories.first();
        }))
        return false;
    // Reached only after a run without errors and never reset, so one good run unlocks
    // showCategoryMaterials() for the life of the dialog.
    m_recomputed = true;
    m_recompute->setText(tr("PŘEPOČET") + u" ("_s + core::data::formatDateTime(now) + u')');
    return true;
}

// The dates are checked here although load() reads them again: a wrong one must stop the action
// before the tab changes and the list is closed.
void TfrmEvidVyuzSklad::applyRange()
{
    std::optional<QDate> from, to;
    if (!range(from, to))
        return;
    // Index 1 is "Hodnota skladu", by the order of the addTab() calls in the constructor.
    m_tabs->setCurrentIndex(1);
    // Closing the list is what makes recompute() read it anew. Otherwise a list of the previous
    // range would be counted under the new dates.
    core::data::runShowingErrors(&m_context.prompt, [&] { m_usage->list().close(); });
    if (!recompute())
        return;
    // Set only after a successful run, so after a failed one the label still names the range
    // counted before.
    m_period->setText(
        cardtabs::UsageCategories::periodLabel(m_from->text().trimmed(), m_to->text().trimmed()));
    m_context.prompt.message(tr("OK"));
}

void TfrmEvidVyuzSklad::showCategoryMaterials()
{
    core::data::TableDataset &categories = categoriesOf(m_context);
    // The table may hold counts from an earlier session, which need not match the list now loaded,
    // so a run in this dialog is required first. A category with a count of 0 has nothing to show.
    if (!m_recomputed || !m_usage->loaded() || categories.isEmpty()
        || categories[u"Pocet"_s].asInt() == 0 || m_context.shellValues.JeOtevrenCisMat)
        return;
    // The bounds are passed with value() and not asInt(), so that an empty bound is not turned
    // into the number 0.
    const QStringList codes =
        m_usage->materialsOf(categories[u"Nazev"_s].asString(), categories[u"Od"_s].value(),
                             categories[u"Do"_s].value());
    core::data::TableDataset &catalogue =
        ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftMatCis;
    // The codes go to the catalogue as bound values.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        catalogue.setAddedFilter(std::make_shared<machines::SubtreeMembers>(
            m_context.connection.dialect(), u"KodMat"_s, codes));
        catalogue.setFiltered(true);
        // The catalogue is shared, so the added filter must not outlive this call. The guard
        // removes it when open() returns and also when it throws.
        const auto restore = qScopeGuard([&catalogue] { catalogue.setAddedFilter(nullptr); });
        m_screens.open(u"TfrmCisMat"_s);
    });
}

} // namespace stock
