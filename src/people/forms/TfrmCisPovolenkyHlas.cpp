/*
 * Edits the allowed values of several questionnaire items through a single table. The constructor
 * builds one page per item, and all the grids and navigators share that table, so changing tabs
 * swaps the filter instead of the data. The active tab decides both which rows are visible and
 * which item a new row belongs to. Headings start from the built-in captions and are overlaid with
 * stored ones each time the dialog is shown.
 */
#include "people/forms/TfrmCisPovolenkyHlas.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDM.h"
#include "people/PermitChoices.h"
#include "people/PermitLabelCaptions.h"
#include "people/forms/OkBackButtons.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace people {

namespace {

const char *const formContext = "people::TfrmCisPovolenkyHlas";

} // namespace

TfrmCisPovolenkyHlas::TfrmCisPovolenkyHlas(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
{
    setObjectName(u"TfrmCisPovolenkyHlas"_s);
    setWindowTitle(tr("Výběry pro povolenky Feltrona"));
    auto &modules = ui::forms::dataModules(context);
    // The dialog has a dataset of its own over the module's table, so the index, filter and
    // new-row handler set here stay off the module's dataset.
    m_table = std::make_unique<core::data::TableDataset>(
        context.connection, modules.get<core::modules::TDMdiag>().nxCisPovolenkyHlas.table(),
        u"tblCisPovolenkyHlas"_s);
    m_table->setIndexName(u"byDefault"_s);
    m_table->setFilterCompiler(modules.context().filterCompiler);
    // The new row takes the code that the filter is built from; with another code it would not
    // match the filter of the tab it was added on.
    m_table->events.onNewRecord += [this](core::data::Dataset &row) {
        row.field(u"CisUdaj"_s).setValue(activeItem());
    };
    // Seeding comes before opening, so the starting values are already among the rows the table
    // reads.
    core::data::runShowingErrors(&context.prompt, [this] {
        PermitChoices(m_context.connection).seedWhenEmpty();
        m_table->open();
    });

    const bool administrator =
        modules.get<core::modules::TDM>().loggedUserIsAdministrator();
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"PageControl1"_s);
    layout->addWidget(m_tabs);
    int index = 0;
    for (const PermitChoices::Item &item : PermitChoices::items()) {
        ++index;
        auto *page = new QWidget(m_tabs);
        page->setObjectName(u"TabSheet"_s + QString::number(index));
        auto *pageLayout = new QVBoxLayout(page);
        const QString caption = QCoreApplication::translate(formContext, item.caption);
        auto *heading = new QLabel(caption + u" ("_s + item.code + u')', page);
        heading->setObjectName(u"Label"_s + QString::number(index));
        pageLayout->addWidget(heading);
        m_headings.push_back(heading);
        // Kept before showEvent puts stored captions over the labels, because renameHeading passes
        // these built-in texts on with each new caption.
        m_originalHeadings.append(heading->text());
        // Index counts from 1 here, matching the object names and heading(). Pages past labelCount
        // get no edit action, and renameHeading refuses their numbers too.
        if (administrator && index <= PermitLabelCaptions::labelCount) {
            auto *edit = new QAction(tr("Edit"), heading);
            connect(edit, &QAction::triggered, this, [this, index] { renameHeading(index); });
            heading->addAction(edit);
            heading->setContextMenuPolicy(Qt::ActionsContextMenu);
        }
        auto *grid = new ui::forms::DatasetGrid(*m_table, context.prompt, page);
        grid->setObjectName(u"DBGrid"_s + QString::number(index));
        grid->setColumns(
            {{u"Hodnota"_s, QT_TRANSLATE_NOOP("people::TfrmCisPovolenkyHlas", "Hodnota"), 40},
             {u"CisUdaj"_s, QT_TRANSLATE_NOOP("people::TfrmCisPovolenkyHlas", "Č. údaje"), 8}},
            formContext);
        pageLayout->addWidget(grid, 1);
        auto *row = new QHBoxLayout;
        auto *navigator = new ui::forms::DatasetNavigator(*m_table, context.prompt, page);
        using B = ui::forms::DatasetNavigator::Button;
        navigator->setVisibleButtons({B::Insert, B::Delete, B::Edit, B::Post, B::Cancel});
        row->addWidget(navigator);
        auto *count = new QLabel(page);
        count->setObjectName(u"lblPocet"_s + QString::number(index));
        m_counts.push_back(count);
        row->addWidget(count);
        row->addStretch();
        pageLayout->addLayout(row);
        m_tabs->addTab(page, caption);
    }
    // Both connections hang on this object instead of the dialog, so they end with it. They are
    // made after the pages exist: adding the first tab already emits currentChanged, which would
    // otherwise run showTab half-way through the building. That is why showTab(0) is called by
    // hand below.
    QObject *standing = m_widgets.whileStanding();
    connect(m_tabs, &QTabWidget::currentChanged, standing, [this](int shown) { showTab(shown); });
    for (auto moved : {&core::data::Dataset::currentChanged, &core::data::Dataset::resetDone})
        connect(m_table.get(), moved, standing, [this] { showCount(); });

    addOkBackButtons(*this, *layout);
    showTab(0);
    resize(640, 460);
}

// Defined here, where TableDataset is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TfrmCisPovolenkyHlas::~TfrmCisPovolenkyHlas() = default;

void TfrmCisPovolenkyHlas::closeTable()
{
    m_table->close();
}

// Gives the first item while the tabs are not yet built, and an empty code when no tab is current
// or the index lies outside the items.
QString TfrmCisPovolenkyHlas::activeItem() const
{
    const int index = m_tabs ? m_tabs->currentIndex() : 0;
    const auto &items = PermitChoices::items();
    return index >= 0 && index < int(items.size()) ? items[size_t(index)].code : QString();
}

// The tab widget has already switched when this runs, so activeItem() names the new tab and the
// parameter is not needed. checkBrowseMode deals with an open edit before the filter under it is
// replaced.
void TfrmCisPovolenkyHlas::showTab(int index)
{
    Q_UNUSED(index);
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_table->checkBrowseMode();
        m_table->setFilterText(PermitChoices::filterOf(activeItem()));
        m_table->setFiltered(true);
    });
    showCount();
    if (QWidget *page = m_tabs->currentWidget())
        if (auto *grid = page->findChild<ui::forms::DatasetGrid *>())
            grid->setFocus();
}

// The range is checked first because heading() throws for a number without a label. A cancelled or
// blank input changes nothing, and the label takes the new text only after it was stored, so
// screen and database agree when storing fails.
bool TfrmCisPovolenkyHlas::renameHeading(int number)
{
    if (number < 1 || number > PermitLabelCaptions::labelCount)
        return false;
    QLabel *label = heading(number);
    const std::optional<QString> text =
        m_context.prompt.input(tr("Edit"), label->objectName(), label->text());
    if (!text || text->trimmed().isEmpty())
        return false;
    const bool stored = core::data::runShowingErrors(&m_context.prompt, [&] {
        PermitLabelCaptions(m_context.connection).rename(number, *text, m_originalHeadings);
    });
    if (stored)
        label->setText(*text);
    return stored;
}

// Numbers without a stored caption keep the text they have. The loop relies on there being at
// least labelCount pages, since heading() is called without a check of its own.
void TfrmCisPovolenkyHlas::showEvent(QShowEvent *event)
{
    const PermitLabelCaptions captions(m_context.connection);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        for (int number = 1; number <= PermitLabelCaptions::labelCount; ++number)
            if (const std::optional<QString> own = captions.caption(number))
                heading(number)->setText(*own);
    });
    QDialog::showEvent(event);
}

// The record number counts from 0 and is shown from 1: recNo() 0 among 12 rows reads "1 / 12".
// Only the active tab's label is updated; the others are refreshed when their tab is shown.
void TfrmCisPovolenkyHlas::showCount()
{
    const int index = m_tabs ? m_tabs->currentIndex() : -1;
    if (index < 0 || index >= int(m_counts.size()) || !m_table->isActive())
        return;
    m_counts[size_t(index)]->setText(QString::number(m_table->recNo() + 1) + u" / "_s
                                     + QString::number(m_table->recordCount()));
}

// An open edit is posted first, and a post that fails keeps the dialog open so the user can
// correct the row.
void TfrmCisPovolenkyHlas::accept()
{
    if (core::data::runShowingErrors(&m_context.prompt, [this] {
            if (m_table->isEditing())
                m_table->post();
        }))
        QDialog::accept();
}

} // namespace people
