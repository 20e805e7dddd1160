/*
 * Compares the jobs that made one drawing in a table whose columns come from the comparison's
 * result. A drawing is typed or picked from a list, and both ways end in showDrawing, which looks
 * up the name, runs the comparison and rebuilds the model. The result and its heading are kept
 * beside the model, so an export matches the table even after the input has changed. Opening a job
 * reads the raw value stored in the row's first cell. Both follow-up buttons stay disabled until a
 * first result is laid out.
 */
#include "jobs/forms/TfrmEvidZakVykr.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"
#include "core/data/DataModules.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace jobs::forms {

namespace {

constexpr int columnWidth = 65;

// Kinds other than Job and Hours get an invalid colour, which the caller takes as a sign to leave
// the header's background alone.
QColor titleColour(DrawingComparison::Column::Kind kind)
{
    using Kind = DrawingComparison::Column::Kind;
    return kind == Kind::Job  ? QColor(Qt::yellow)
        : kind == Kind::Hours ? QColor(0, 255, 0)
                              : QColor();
}

} // namespace

TfrmEvidZakVykr::TfrmEvidZakVykr(core::AppContext &context, const core::ScreenRegistry &screens,
                                 QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_screens(screens)
{
    setObjectName(u"TfrmEvidZakVykr"_s);
    setWindowTitle(tr("Evidence výkresů"));
    resize(1000, 600);
    auto *column = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    column->addLayout(bar);
    bar->addWidget(new QLabel(tr("Č.výkresu"), this));
    m_drawing = new QLineEdit(this);
    m_drawing->setObjectName(u"eVykres"_s);
    bar->addWidget(m_drawing);
    auto *choose = new QToolButton(this);
    choose->setObjectName(u"btnVykres"_s);
    choose->setText(u"…"_s);
    bar->addWidget(choose);
    connect(choose, &QToolButton::clicked, this, &TfrmEvidZakVykr::chooseDrawing);
    m_name = new QLabel(this);
    m_name->setObjectName(u"lblNazevR"_s);
    bar->addWidget(m_name, 1);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in the input
    // would then click one of them as well. Enter is already connected to showDrawing, so the
    // feature is off for each push button here.
    ok->setAutoDefault(false);
    bar->addWidget(ok);
    m_job = new QPushButton(tr("Zakázka"), this);
    m_job->setObjectName(u"btnZakazka"_s);
    m_job->setToolTip(tr("Odskok na zakázku"));
    m_job->setAutoDefault(false);
    // showDrawing enables this button and the export once there is a row set to act on.
    m_job->setEnabled(false);
    bar->addWidget(m_job);
    m_export = new QPushButton(tr("export"), this);
    m_export->setObjectName(u"BitBtn3"_s);
    m_export->setAutoDefault(false);
    m_export->setEnabled(false);
    bar->addWidget(m_export);
    m_model = new QStandardItemModel(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    column->addWidget(m_grid, 1);
    // Leaving the field only updates the name beside it; the table is rebuilt by Enter or OK.
    connect(m_drawing, &QLineEdit::editingFinished, this, &TfrmEvidZakVykr::showName);
    connect(m_drawing, &QLineEdit::returnPressed, this, &TfrmEvidZakVykr::showDrawing);
    connect(ok, &QPushButton::clicked, this, &TfrmEvidZakVykr::showDrawing);
    connect(m_job, &QPushButton::clicked, this, &TfrmEvidZakVykr::openJob);
    connect(m_export, &QPushButton::clicked, this, &TfrmEvidZakVykr::exportShown);
}

// Defined here because the header only declares TableDataset, which the unique_ptr member has to
// delete.
TfrmEvidZakVykr::~TfrmEvidZakVykr() = default;

void TfrmEvidZakVykr::chooseDrawing()
{
    // The list is created at the first choice and kept for later ones. It is read-only and ordered
    // by drawing number.
    if (!m_drawings) {
        m_drawings = std::make_unique<core::data::TableDataset>(
            m_context.connection, *ui::forms::dataModules(m_context).context().tables(u"ZakR"_s),
            u"tblEvidZakVykrR"_s);
        m_drawings->setIndexName(u"byCisVykres"_s);
        m_drawings->setReadOnly(true);
    }
    QDialog panel(this);
    panel.setWindowTitle(tr("Č.výkresu"));
    panel.resize(420, 400);
    auto *layout = new QVBoxLayout(&panel);
    // The grid belongs to the panel, which lives on the stack. m_choice is therefore only a view
    // of it for as long as the panel is open.
    m_choice = new ui::forms::DatasetGrid(*m_drawings, m_context.prompt, &panel);
    m_choice->setObjectName(u"SMDBGridR"_s);
    m_choice->setColumns(
        {{u"CisVykres"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakVykr", "Č.výkresu"), 16},
         {u"NazevR"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakVykr", "Název"), 24}},
        "jobs::forms::TfrmEvidZakVykr");
    layout->addWidget(m_choice);
    // A double click is the way to accept, as the panel has no buttons; Escape or closing it
    // counts as no choice.
    connect(m_choice, &ui::forms::DatasetGrid::rowDoubleClicked, &panel, &QDialog::accept);
    const bool opened = core::data::runShowingErrors(&m_context.prompt, [this] {
        // From the second choice on, the dataset is already open and is reread, so that it shows
        // the current rows.
        m_drawings->isActive() ? m_drawings->refresh() : m_drawings->open();
    });
    // The panel is not shown when the list could not be read, and accepting an empty list chooses
    // nothing.
    const bool chosen = opened && panel.exec() == QDialog::Accepted && !m_drawings->isEmpty();
    // Cleared before the panel and its grid are destroyed, so drawingChoice() does not return a
    // dangling pointer.
    m_choice = nullptr;
    if (!chosen)
        return;
    // The dataset still stands on the row picked in the grid. Setting the text does not emit
    // editingFinished, so showDrawing is called directly and fetches the name itself.
    m_drawing->setText(m_drawings->field(u"CisVykres"_s).asString());
    showDrawing();
}

// The trimmed drawing number is bound as a parameter. The label is set only once the query has
// returned, so after an error it keeps its earlier text.
void TfrmEvidZakVykr::showName()
{
    core::db::Connection &connection = m_context.connection;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_name->setText(
            connection
                .scalar(core::db::quotedSql(connection,
                                            u"SELECT {NazevR} FROM {ZakR} WHERE {CisVykres} = ?"_s),
                        {m_drawing->text().trimmed()})
                .toString());
    });
}

// The model is touched only after a comparison has been found. A blank input, an error or an empty
// result returns earlier and leaves the table, m_shown and the heading as they were.
void TfrmEvidZakVykr::showDrawing()
{
    const QString drawing = m_drawing->text().trimmed();
    if (drawing.isEmpty())
        return;
    showName();
    std::optional<DrawingComparison::Result> result;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            result = DrawingComparison::compare(m_context.connection, drawing);
        }))
        return;
    if (!result) {
        m_context.prompt.message(tr("Nic nenalezeno!"));
        return;
    }
    using Kind = DrawingComparison::Column::Kind;
    // Drops the rows together with the headers, since the next result may have other columns.
    m_model->clear();
    m_model->setColumnCount(int(result->columns.size()));
    for (int c = 0; c < int(result->columns.size()); ++c) {
        const DrawingComparison::Column &title = result->columns[std::size_t(c)];
        auto *header = new QStandardItem(title.title);
        QFont bold = header->font();
        bold.setBold(title.kind == Kind::Job || title.kind == Kind::Hours);
        header->setFont(bold);
        if (const QColor colour = titleColour(title.kind); colour.isValid())
            header->setBackground(colour);
        header->setData(title.name, Qt::UserRole);
        m_model->setHorizontalHeaderItem(c, header);
    }
    const QLocale locale;
    for (const DrawingComparison::Row &row : result->rows) {
        QList<QStandardItem *> cells;
        for (const DrawingComparison::Column &column : result->columns) {
            // Job and pieces come from the row's own fields, the other kinds from its map by
            // column name. A name without an entry leaves the value null, which gives a blank cell
            // rather than a zero.
            QVariant value;
            if (column.kind == Kind::Job)
                value = row.job;
            else if (column.kind == Kind::Pieces)
                value = row.pieces;
            else if (const auto found = row.values.find(column.name); found != row.values.end())
                value = found->second;
            auto *cell = new QStandardItem;
            // The unrounded value is kept beside the text. With a decimal point as separator,
            // 12.34 in an hours or average column reads "12.3h", while 2.5 in another column reads
            // "2.5".
            cell->setData(value, Qt::UserRole);
            const bool hours = column.kind == Kind::Hours || column.kind == Kind::Average;
            cell->setText(value.isNull() ? QString()
                              : hours    ? locale.toString(value.toDouble(), 'f', 1) + u'h'
                                         : locale.toString(value.toDouble(), 'g', 12));
            cells.append(cell);
        }
        m_model->appendRow(cells);
    }
    // Clearing the model also resets the header's sections, so the widths are set again for each
    // result.
    for (int c = 0; c < m_model->columnCount(); ++c)
        m_grid->setColumnWidth(c, columnWidth);
    if (m_model->rowCount() > 0)
        m_grid->selectRow(0);
    m_job->setEnabled(true);
    m_export->setEnabled(true);
    // The heading is fixed here together with the result: drawing V-12 named Shaft gives "V-12
    // Shaft", whatever is typed afterwards.
    m_shownHeading = drawing + u' ' + m_name->text();
    // The result is moved last, because the loops above still read it.
    m_shown = std::move(result);
}

void TfrmEvidZakVykr::openJob()
{
    const QModelIndex current = m_grid->currentIndex();
    // Without a current cell the first row is used. In an empty table that is row 0 of 0, so the
    // test below returns.
    const int row = current.isValid() ? current.row() : 0;
    if (row >= m_model->rowCount())
        return;
    // Takes the stored value, not the cell text, which has been formatted for the locale.
    const QString job = m_model->item(row, 0)->data(Qt::UserRole).toString();
    core::data::runShowingErrors(&m_context.prompt, [&] { m_screens.open(u"TfrmZakazky"_s, job); });
}

void TfrmEvidZakVykr::exportShown()
{
    // The method is public and can be called while the button is disabled, so it checks for a
    // result itself.
    if (!m_shown)
        return;
    // A temporary dataset filled from the kept result, not from the formatted cells. It must live
    // until the wizard returns, and the columns are derived from it after the fill.
    core::data::MemDataset rows(u"RxMem"_s);
    DrawingComparison::fill(*m_shown, rows);
    ui::forms::ExportWizard::Setup setup;
    setup.caption = windowTitle();
    setup.preset.headerLines = {m_shownHeading};
    core::data::runShowingErrors(&m_context.prompt, [&] {
        ui::forms::ExportWizard::run(rows, ui::grid::GridColumns::forDataset(rows), setup,
                                     m_context.prompt, this);
    });
}

} // namespace jobs::forms
