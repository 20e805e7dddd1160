/*
 * Builds the widgets and lists that the statistics dialogs share; the functions stand alone and
 * keep no changing state between calls. Widgets are created under a Qt parent that deletes them,
 * so callers get plain pointers they do not own. The machine checklist is a round trip: the fill
 * stores a machine's number in its item, and checkedMachines collects the numbers of the ticked
 * items. The machine read and the export run inside runShowingErrors, which is given the context's
 * prompt.
 */
#include "statistics/forms/FormParts.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/MemDataset.h"
#include "statistics/mtbf/MtbfByMachine.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/grid/GridColumns.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace statistics {

QDateEdit *dateEdit(QWidget *parent)
{
    auto *edit = new QDateEdit(QDate::currentDate(), parent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(u"dd.MM.yyyy"_s);
    return edit;
}

QButtonGroup *radioBox(QWidget *page, QVBoxLayout *into, const QString &title,
                       const QStringList &items, const QString &name, bool sideBySide)
{
    auto *box = new QGroupBox(title, page);
    box->setObjectName(name);
    QBoxLayout *layout = sideBySide ? static_cast<QBoxLayout *>(new QHBoxLayout(box))
                                    : static_cast<QBoxLayout *>(new QVBoxLayout(box));
    auto *group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], box);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    // items must hold at least one entry, as button 0 is used without a check.
    group->button(0)->setChecked(true);
    into->addWidget(box);
    return group;
}

QListWidget *machineChecklist(core::AppContext &context, QWidget *parent,
                              const std::optional<QSet<QString>> &only)
{
    auto *list = new QListWidget(parent);
    fillMachineChecklist(context, *list, only);
    return list;
}

void fillMachineChecklist(core::AppContext &context, QListWidget &list,
                          const std::optional<QSet<QString>> &only)
{
    // Blocking the list's signals keeps the refill from looking like the user's own ticks to
    // whoever listens to the list. The view still updates, since its model sends its own signals.
    const QSignalBlocker quiet(&list);
    list.clear();
    core::data::runShowingErrors(&context.prompt, [&] {
        for (const mtbf::MachineRef &machine : mtbf::machinesOf(context.connection)) {
            // No set at all lets every machine through, while an empty set lets none through.
            if (only && !only->contains(machine.number))
                continue;
            auto *item = new QListWidgetItem(machine.number + u"  "_s + machine.name, &list);
            // The number is kept apart from the text, which joins number and name. A machine "12"
            // named "Lis" shows as "12  Lis", and checkedMachines reads back "12".
            item->setData(Qt::UserRole, machine.number);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    });
}

QStringList checkedMachines(const QListWidget &list)
{
    QStringList machines;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->checkState() == Qt::Checked)
            machines << list.item(i)->data(Qt::UserRole).toString();
    return machines;
}

void exportRows(core::AppContext &context, core::data::MemDataset &rows, const QTableWidget &grid,
                QWidget *owner)
{
    ui::grid::GridColumns columns = ui::grid::GridColumns::forDataset(rows);
    // Titles are paired by position, so the grid's columns must stand in the dataset's order and
    // have header items. The smaller of the two column counts ends the loop.
    for (int i = 0; i < columns.count() && i < grid.columnCount(); ++i)
        columns[i].title = grid.horizontalHeaderItem(i)->text();
    ui::forms::ExportWizard::Setup setup;
    setup.caption = QCoreApplication::translate("statistics::TfrmMTBF", "Export");
    setup.preset.path = QDir::home().filePath(u"Export"_s);
    setup.chooseColumns = false;
    setup.openAfter = true;
    core::data::runShowingErrors(&context.prompt, [&] {
        ui::forms::ExportWizard::run(rows, columns, setup, context.prompt, owner);
    });
}

QComboBox *periodList(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(true);
    list->addItems(items);
    // Adding items to an empty combo box selects the first one, so the choice is cleared after the
    // fill.
    list->setCurrentIndex(-1);
    return list;
}

QColor ownBarColour(int index)
{
    static const QList<QColor> colours = {
        Qt::red,     Qt::green,    Qt::blue, Qt::magenta,
        Qt::yellow,  Qt::cyan,     Qt::gray, QColor(0xFF, 0x80, 0),
        Qt::darkRed, Qt::darkGreen};
    // The colours repeat after ten bars: index 13 gives 13 % 10 = 3, magenta. The index must not
    // be negative.
    return colours[index % colours.size()];
}

QStringList numberItems(int from, int to, int width)
{
    QStringList items;
    // Both ends are included, and from above to gives an empty list. With width 2, 1 to 12 gives
    // "01" to "12"; a number wider than width stays whole.
    for (int i = from; i <= to; ++i)
        items << QString::number(i).rightJustified(width, u'0');
    return items;
}

void hidePeriodDates(QDateEdit &from, QDateEdit &to)
{
    from.hide();
    to.hide();
    // The search covers every label at any depth under the parent of from, so a label that must
    // stay visible belongs elsewhere.
    for (QLabel *label : from.parentWidget()->findChildren<QLabel *>())
        label->hide();
}

QHBoxLayout *machineListButtons(core::AppContext &context, QWidget *parent,
                                ui::forms::DatasetGrid &grid, const QString &suffix)
{
    auto *row = new QHBoxLayout;
    auto *navigator = new ui::forms::DatasetNavigator(grid.dataset(), context.prompt, parent);
    navigator->setObjectName(u"DBNavigatorStroje"_s + suffix);
    using Button = ui::forms::DatasetNavigator::Button;
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last});
    row->addWidget(navigator);
    // The text the downtime charts gave it first.
    auto *find =
        new QPushButton(QCoreApplication::translate("statistics::TfrmGrafyOstel", "Najít"), parent);
    find->setObjectName(u"btnNajitStroj"_s + suffix);
    // The handler keeps references to context and grid, so both must live as long as the button
    // can be clicked. With parent as the connection's context, the connection ends when parent is
    // destroyed.
    QObject::connect(find, &QPushButton::clicked, parent, [&context, &grid, parent] {
        ui::forms::GridFindDialog::run(grid, context.prompt, parent->window(),
                                       ui::kit::GridFind::Match::Start);
    });
    row->addWidget(find);
    row->addStretch();
    // The layout has no parent yet; the caller has to insert it into its own layout.
    return row;
}

} // namespace statistics
