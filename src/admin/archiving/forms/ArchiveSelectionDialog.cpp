/*
 * Builds a modal window that lists the rows of one table and offers buttons to narrow the list,
 * archive the selection and remove the current row. The constructor opens the dataset and lays out
 * the frame; addKeyRange, addButton and setListColumns then fit it to a particular list. The
 * buttons only pass control on to applySelection, archiveSelection and removeCurrent. Such work
 * can run through runWithProgress and then call refreshAfterRun, so that the grid shows what is
 * left.
 */
#include "admin/archiving/forms/ArchiveSelectionDialog.h"

#include "admin/archiving/ArchivingRun.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

namespace admin::archiving {

// The table must be one that findTable knows, since its result is dereferenced at once.
ArchiveSelectionDialog::ArchiveSelectionDialog(core::AppContext &appContext, const QString &table,
                                               const QString &index, QWidget *owner)
    : QDialog(owner)
    , m_context(appContext)
    , m_rows(std::make_unique<core::data::TableDataset>(
          appContext.connection, *core::schema::findTable(table), u"tbl"_s + table))
{
    setModal(true);
    resize(900, 560);
    m_rows->setFilterCompiler(ui::forms::dataModules(appContext).context().filterCompiler);
    // The index decides which rows are first and last. addKeyRange reads its limits from those two
    // rows, so the index has to order the list by the key field.
    m_rows->setIndexName(index);
    m_rows->open();

    auto *column = new QVBoxLayout(this);
    // Stays empty until addKeyRange fills it, to the left of the OK button.
    m_selection = new QHBoxLayout;
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(u"LMDButton2"_s);
    auto *top = new QHBoxLayout;
    top->addLayout(m_selection);
    top->addWidget(m_ok);
    top->addStretch();
    column->addLayout(top);

    m_grid = new ui::forms::DatasetGrid(*m_rows, appContext.prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    // The grid is for looking and choosing only; the navigator below likewise offers just the four
    // moves between rows.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(m_grid, 1);
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(*m_rows, appContext.prompt, this);
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last});
    column->addWidget(navigator);

    auto *buttons = new QHBoxLayout;
    m_buttons = buttons;
    m_archive = new QPushButton(tr("Archivace"), this);
    m_archive->setObjectName(u"btnArchivace"_s);
    m_archive->setStyleSheet(u"background-color: #7fd37f"_s);
    m_remove = new QPushButton(tr("Odstranit vybranou "), this);
    m_remove->setObjectName(u"btnOdstranit"_s);
    m_remove->setStyleSheet(u"background-color: #f08080"_s);
    auto *close = new QPushButton(tr("Zavřít"), this);
    close->setObjectName(u"btnZpet"_s);
    buttons->addWidget(m_archive);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    buttons->addWidget(close);
    column->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, [this] { applySelection(); });
    connect(m_archive, &QPushButton::clicked, this, [this] { archiveSelection(); });
    connect(m_remove, &QPushButton::clicked, this, [this] { removeCurrent(); });
    // Closing ends the dialog as rejected, even after a successful run, so its result does not
    // tell whether anything was archived.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where TableDataset is a complete type, as the unique_ptr needs it to delete the
// dataset.
ArchiveSelectionDialog::~ArchiveSelectionDialog() = default;

// Must run before applyKeyRange or chosenKeyRange is used with a range, because it creates the two
// number boxes. With keys from 17 to 230 the boxes start at 17 and 230; an empty list leaves both
// at 0. Filling them does not narrow the list yet.
void ArchiveSelectionDialog::addKeyRange(const QString &label, const QString &separator,
                                         const QString &keyField)
{
    const auto numberEdit = [this](const QString &name) {
        auto *edit = new QSpinBox(this);
        edit->setObjectName(name);
        edit->setRange(0, std::numeric_limits<int>::max());
        return edit;
    };
    m_selection->addWidget(new QLabel(label, this));
    m_rangeFrom = numberEdit(u"edOd"_s);
    m_selection->addWidget(m_rangeFrom);
    m_selection->addWidget(new QLabel(separator, this));
    m_rangeTo = numberEdit(u"edDo"_s);
    m_selection->addWidget(m_rangeTo);
    // The range starts as every row there is.
    core::data::TableDataset &list = rows();
    if (!list.isEmpty()) {
        list.first();
        m_rangeFrom->setValue(list[keyField].asInt());
        list.last();
        m_rangeTo->setValue(list[keyField].asInt());
        // Reading the upper limit moved the cursor to the end, so it is put back on the first row.
        list.first();
    }
}

// Inserts directly after the remove button, so a button added later stands before the earlier
// ones: adding A and then B gives remove, B, A.
void ArchiveSelectionDialog::addButton(QPushButton *button)
{
    m_buttons->insertWidget(m_buttons->indexOf(m_remove) + 1, button);
}

void ArchiveSelectionDialog::applyKeyRange()
{
    rows().setRange({m_rangeFrom->value()}, {m_rangeTo->value()});
    m_ranged = true;
    m_context.prompt.message(tr("OK"));
}

// None stands for no range applied. OrderArchive and ReportArchive take a missing range as every
// row, not as no rows.
std::optional<std::pair<int, int>> ArchiveSelectionDialog::chosenKeyRange() const
{
    if (!m_ranged)
        return std::nullopt;
    return std::pair{m_rangeFrom->value(), m_rangeTo->value()};
}

// The context must be the one the titles were marked with, such as reportColumnsContext for
// reportColumns.
void ArchiveSelectionDialog::setListColumns(const std::vector<ui::kit::ListColumn> &columns,
                                            const char *context)
{
    m_grid->setColumns(columns, context);
}

bool ArchiveSelectionDialog::runWithProgress(
    const QString &failureText, const std::function<void(const service::RunProgress &)> &work)
{
    return runArchiving(m_context.connection, m_context.prompt, failureText, m_progress, work);
}

// The dialog's own list is read again in every case; the shared dataset only when it is open, so a
// closed one stays closed.
void ArchiveSelectionDialog::refreshAfterRun(core::data::TableDataset &shared)
{
    m_rows->refresh();
    if (shared.isActive())
        shared.refresh();
}

} // namespace admin::archiving
