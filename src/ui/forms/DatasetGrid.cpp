/*
 * Joins the data grid to one dataset and to the services of the window around it. The constructor
 * makes a plain grid that knows only the prompt. The first show, or an earlier
 * restoreUserLayout(), runs joinProgram(), which brings the full context, the filter bar, the
 * export and the user's layout. setColumns() belongs before that step, since it sets visibility,
 * order and widths anew.
 */
#include "ui/forms/DatasetGrid.h"

#include "core/data/Dataset.h"
#include "core/app/Prompt.h"
#include "ui/forms/GridContextSource.h"
#include "ui/forms/PictureDelegate.h"
#include "ui/grid/FieldTitles.h"
#include "ui/kit/DocumentsFolder.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>

using namespace Qt::StringLiterals;

namespace ui::forms {

DatasetGrid::DatasetGrid(core::data::Dataset &dataset, core::Prompt &prompt, QWidget *parent)
    : TSMDBGrid(parent)
{
    grid::GridContext services;
    services.prompt = &prompt;
    setContext(services);
    setExOptions(exOptions() | eoBooleanAsCheckBox);
    // Lists select whole rows; typing still edits the current cell.
    layout().options.rowSelect = true;
    setDataset(&dataset);
    // Pictures drawn in their cells.
    for (int column = 0; column < dataset.fieldCount(); ++column)
        if (dataset.fieldAt(column).type() == core::data::FieldType::GraphicBlob)
            setItemDelegateForColumn(column, new PictureDelegate(this));
    // With no current record recNo() is negative, and the double-click is not passed on.
    connect(this, &TSMDBGrid::recordDoubleClicked, this, [this] {
        if (this->dataset().recNo() >= 0)
            Q_EMIT rowDoubleClicked(this->dataset().recNo());
    });
    m_chooseExportFile = [this] {
        return QFileDialog::getSaveFileName(this, tr("Export do Excelu"), kit::documentsPath(),
                                            tr("Sešit Excelu (*.xlsx)"));
    };
}

void DatasetGrid::showEvent(QShowEvent *event)
{
    // The screen has set its columns by now, so the user's layout goes over them.
    restoreUserLayout();
    TSMDBGrid::showEvent(event);
}

void DatasetGrid::restoreUserLayout()
{
    // A saver marks a grid that has joined already, so a later show does not lay the stored layout
    // over the user's changes. While there is none, each show tries again.
    if (!saver())
        joinProgram();
}

void DatasetGrid::joinProgram()
{
    GridContextSource *source = GridContextSource::above(this);
    if (!source)
        return;
    try {
        // Done before any option changes, so a throw here leaves the grid without a filter bar,
        // export or stored layout.
        setContext(source->context());
    } catch (const std::exception &) {
        return; // no logged user yet: the list stays a plain grid
    }
    setExOptions(exOptions() | eoShowFilterBar);
    // UniqueConnection keeps a repeated join from exporting twice for one request.
    connect(this, &TSMDBGrid::exportRequested, this, &DatasetGrid::exportToChosenFile,
            Qt::UniqueConnection);
    const QWidget *form = window();
    const QString formName = form->objectName().isEmpty()
        ? QString::fromLatin1(form->metaObject()->className()).section(u"::"_s, -1)
        : form->objectName();
    setLayoutName(formName, layoutGridName());
}

QString DatasetGrid::layoutGridName() const
{
    if (!objectName().isEmpty())
        return objectName();
    // A form with several lists numbers them in the order they were made.
    const QList<DatasetGrid *> grids = window()->findChildren<DatasetGrid *>();
    // The first list is "SMDBGrid1", the second "SMDBGrid2". A new unnamed grid made ahead of
    // others shifts their numbers and parts them from their stored layouts; an object name avoids
    // that.
    return u"SMDBGrid%1"_s.arg(grids.indexOf(const_cast<DatasetGrid *>(this)) + 1);
}

QString DatasetGrid::exportToChosenFile()
{
    QString path = m_chooseExportFile ? m_chooseExportFile() : QString();
    if (path.isEmpty())
        return {};
    // "prices" becomes "prices.xlsx", while "prices.XLSX" stays as it is.
    if (!path.endsWith(u".xlsx"_s, Qt::CaseInsensitive))
        path += u".xlsx"_s;
    // This also runs as a slot, and an exception must not pass out of a slot into Qt's event loop.
    try {
        ExportToExcel(path);
    } catch (const std::exception &error) {
        if (context().prompt)
            context().prompt->error(tr("Export do souboru %1 se nezdařil: %2")
                                        .arg(path, QString::fromUtf8(error.what())));
        return {};
    }
    return path;
}

void DatasetGrid::setColumns(const std::vector<kit::ListColumn> &columns, const char *context)
{
    grid::GridColumns &all = TSMDBGrid::columns();
    for (grid::GridColumn &column : all)
        column.visible = false;
    int position = 0;
    for (const kit::ListColumn &listed : columns) {
        const int at = all.indexOfField(listed.field);
        // A field the grid lacks is skipped without advancing `position`, so the listed columns
        // stay without gaps.
        if (at < 0)
            continue;
        // Fields A, B, C, D with a list of C, A end up as C, A, B, D, with B and D hidden. The
        // reference below is taken after the move, because the move changes which column stands at
        // a position.
        all.move(at, position);
        grid::GridColumn &column = all[position++];
        column.visible = listed.visible;
        column.titleColour = listed.titleColour;
        if (!listed.valueSource.isEmpty())
            column.footerText = listed.valueSource;
        // The list's own title wins. Otherwise a title that is still the bare field name is looked
        // up, and any other title is kept.
        if (listed.title)
            column.title = QCoreApplication::translate(context, listed.title);
        else if (column.title == listed.field)
            column.title = grid::FieldTitles::titleOf(listed.field);
        const int size = dataset().field(listed.field).size();
        // A listed width of 10 gives 12 average characters. Without one the field's size counts
        // between 4 and 40: size 100 gives 42, size 1 gives 6.
        const int characters = listed.width > 0 ? listed.width : std::clamp(size, 4, 40);
        column.width = fontMetrics().averageCharWidth() * (characters + 2);
        // A column sized by its field is never narrower than its title.
        if (listed.width <= 0)
            column.width =
                std::max(column.width,
                         horizontalHeader()->fontMetrics().horizontalAdvance(column.title)
                             + fontMetrics().averageCharWidth() * 2);
    }
    applyLayout();
}

int DatasetGrid::columnOf(const QString &fieldName) const
{
    const core::data::Field *field = dataset().findField(fieldName);
    // The field's index, not its place on screen, so it holds after columns are moved.
    return field ? field->index() : -1;
}

void DatasetGrid::setReadOnlyFields(const QStringList &fields)
{
    // Names without a column are passed over, and columns not named keep the setting they had.
    for (const QString &field : fields)
        if (const int column = columns().indexOfField(field); column >= 0)
            columns()[column].readOnly = true;
}

void DatasetGrid::setTickable(bool tickable)
{
    setExOptions(tickable ? exOptions() | eoCheckBoxSelect
                          : exOptions() & ~ExOptions(eoCheckBoxSelect));
    setMultiSelect(tickable);
}

QStringList DatasetGrid::tickedValues(const QString &fieldName) const
{
    core::data::Dataset &list = dataset();
    QStringList values;
    const auto &ticked = const_cast<DatasetGrid *>(this)->SelectedRows().bookmarks();
    if (ticked.empty())
        return values;
    // The values are read by moving the dataset from one ticked row to the next, so its place is
    // kept here and restored at the end. A row whose bookmark can no longer be reached is left
    // out, and the answer is then shorter than the ticks.
    const core::data::Bookmark back = list.bookmark();
    for (const core::data::Bookmark &row : ticked)
        if (list.gotoBookmark(row))
            values << list.field(fieldName).asString();
    list.gotoBookmark(back);
    return values;
}

} // namespace ui::forms
