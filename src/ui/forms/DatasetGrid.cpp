#include "ui/forms/DatasetGrid.h"

#include "core/data/Dataset.h"
#include "ui/forms/FieldDelegate.h"
#include "ui/forms/PictureDelegate.h"

#include <QCoreApplication>

namespace ui::forms {

DatasetGrid::DatasetGrid(core::data::Dataset &dataset, core::Prompt &prompt, QWidget *parent)
    : TSMDBGrid(parent)
{
    grid::GridContext services;
    services.prompt = &prompt;
    setContext(services);
    setExOptions(exOptions() | eoBooleanAsCheckBox);
    setDataset(&dataset);
    // Pictures drawn, money edited in a number box with the field's decimals.
    for (int column = 0; column < dataset.fieldCount(); ++column) {
        const core::data::FieldType type = dataset.fieldAt(column).type();
        if (type == core::data::FieldType::GraphicBlob)
            setItemDelegateForColumn(column, new PictureDelegate(this));
        else if (type == core::data::FieldType::Currency)
            setItemDelegateForColumn(column, new FieldDelegate(dataset, this));
    }
    onDblClick = [this] {
        if (this->dataset().recNo() >= 0)
            Q_EMIT rowDoubleClicked(this->dataset().recNo());
    };
}

void DatasetGrid::setColumns(const std::vector<kit::ListColumn> &columns, const char *context)
{
    grid::GridColumns &all = TSMDBGrid::columns();
    for (grid::GridColumn &column : all)
        column.visible = false;
    int position = 0;
    for (const kit::ListColumn &listed : columns) {
        const int at = all.indexOfField(listed.field);
        if (at < 0)
            continue;
        all.move(at, position);
        grid::GridColumn &column = all[position++];
        column.visible = true;
        if (listed.title)
            column.title = QCoreApplication::translate(context, listed.title);
        const int size = dataset().field(listed.field).size();
        const int characters = listed.width > 0 ? listed.width : std::clamp(size, 4, 40);
        column.width = fontMetrics().averageCharWidth() * (characters + 2);
    }
    applyLayout();
}

int DatasetGrid::columnOf(const QString &fieldName) const
{
    const core::data::Field *field = dataset().findField(fieldName);
    return field ? field->index() : -1;
}

void DatasetGrid::setTickable(bool tickable)
{
    setExOptions(tickable ? exOptions() | eoCheckBoxSelect : exOptions() & ~ExOptions(eoCheckBoxSelect));
    setMultiSelect(tickable);
}

QStringList DatasetGrid::tickedValues(const QString &fieldName) const
{
    core::data::Dataset &list = dataset();
    QStringList values;
    const auto &ticked = const_cast<DatasetGrid *>(this)->SelectedRows().bookmarks();
    if (ticked.empty())
        return values;
    const core::data::Bookmark back = list.bookmark();
    for (const core::data::Bookmark &row : ticked)
        if (list.gotoBookmark(row))
            values << list.field(fieldName).asString();
    list.gotoBookmark(back);
    return values;
}

} // namespace ui::forms
