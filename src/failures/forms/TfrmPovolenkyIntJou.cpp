/*
 * Fills a dialog with questionnaire journal rows, all of it in the constructor: the dataset is
 * made first, the grid is bound to it while still closed, and the rows are read last. The dialog
 * owns the dataset and rows() lends it out, so a reference taken from there must not outlive the
 * dialog.
 */
#include "failures/forms/TfrmPovolenkyIntJou.h"

#include "failures/permits/QuestionnaireJournal.h"

#include "core/app/AppContext.h"
#include "core/data/DatasetFilter.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"
#include "core/data/TableDataset.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/kit/ListColumn.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

TfrmPovolenkyIntJou::TfrmPovolenkyIntJou(core::AppContext &context, qint64 permit, QWidget *owner)
    : QDialog(owner)
    , m_rows(std::make_unique<core::data::TableDataset>(
          context.connection, *core::schema::findTable(u"PovolenkyHlasIntJou"_s),
          u"nxPovolenkyHlasIntJou"_s))
{
    setObjectName(u"TfrmPovolenkyIntJou"_s);
    setWindowTitle(permit ? tr("Žurnál povolenky č. %1").arg(permit) : tr("Žurnál povolenky"));
    m_rows->setReadOnly(true);
    m_rows->setFilterCompiler(
        core::data::DatasetFilter::compiler(context.connection.dialect(), context.clock));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new ui::forms::DatasetGrid(*m_rows, context.prompt, this);
    grid->setObjectName(u"SMDBGrid1"_s);
    // The fixed columns lead; the answer fields follow in the order answerFields() gives them,
    // with no caption or width set here.
    std::vector<ui::kit::ListColumn> columns = {{u"CisPovolenky"_s, QT_TR_NOOP("Povolenka"), 8},
                                                {u"Stav"_s, QT_TR_NOOP("Stav"), 4},
                                                {u"Kdo"_s, QT_TR_NOOP("Kdo"), 12},
                                                {u"Kdy"_s, QT_TR_NOOP("Kdy"), 16}};
    // The answers under their own names.
    for (const QString &field : permits::QuestionnaireJournal::answerFields())
        columns.push_back({field});
    grid->setColumns(columns, "failures::TfrmPovolenkyIntJou");
    // Runs after setColumns because it marks the columns the grid holds by then.
    for (auto &column : grid->columns())
        column.designReadOnly = true;
    layout->addWidget(grid, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The filter is set before open(), so the first read is already narrowed: permit 1520 gives
    // "[CisPovolenky] = 1520", while 0 sets no filter. The cursor ends on the last row.
    core::data::runShowingErrors(&context.prompt, [&] {
        if (permit) {
            m_rows->setFilterText(u"[CisPovolenky] = "_s + QString::number(permit));
            m_rows->setFiltered(true);
        }
        m_rows->open();
        m_rows->last();
    });
    resize(900, 500);
}

// Defined here, where TableDataset is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
TfrmPovolenkyIntJou::~TfrmPovolenkyIntJou() = default;

} // namespace failures
