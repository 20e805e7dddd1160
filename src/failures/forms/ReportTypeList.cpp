#include "failures/forms/ReportTypeList.h"

#include "core/app/AppContext.h"
#include "core/data/Dataset.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "ui/filters/ListFilter.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridColours.h"
#include "ui/forms/StoredColourCombo.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TnxFilterDialog.h"
#include "ui/grid/GridColumn.h"

#include <QEvent>
#include <algorithm>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// clInfoBk: what an empty colour shows.
constexpr qint32 infoBackground = qint32(0xFF000018);

// Leaves the shared dataset open in the given read-only state.
void setWritable(core::data::Dataset &list, bool writable)
{
    if (list.isReadOnly() == !writable)
        return;
    const bool wasOpen = list.isActive();
    if (wasOpen)
        list.close();
    list.setReadOnly(!writable);
    if (wasOpen)
        list.open();
}

} // namespace

ReportTypeList::ReportTypeList(core::data::Dataset &list, const Definition &definition,
                               core::AppContext &context, bool fromMenu, QStringList colourFields,
                               QWidget *owner)
    : CodeListDialog(list, definition, context.prompt, owner)
    , m_prompt(context.prompt)
    , m_colourFields(std::move(colourFields))
{
    setOpenedFromMenu(fromMenu);
    // A read-only user's tables are read-only from login and stay so.
    const bool readOnlyUser =
        context.modules && context.modules->get<core::modules::TDM>().loggedUserReadOnly();
    if (!fromMenu)
        setWritable(list, false);
    else if (!readOnlyUser)
        setWritable(list, true);

    auto *filters = new QHBoxLayout;
    m_filter = new QPushButton(tr("Filtr"), this);
    m_filter->setObjectName(u"btnFiltr"_s);
    m_filter->setCheckable(true);
    m_stored = new QPushButton(u"…"_s, this);
    m_stored->setObjectName(u"btnPreddefinovaneFiltry"_s);
    m_stored->setToolTip(tr("Otevřít předdefinované filtry"));
    filters->addWidget(m_filter);
    filters->addWidget(m_stored);
    filters->addStretch();
    body()->addLayout(filters);
    if (context.filters) {
        m_filterDialog = new ui::forms::TnxFilterDialog(context, this);
        m_filterDialog->setTable(&list);
        m_filterDialog->setThisGrid(grid());
    }
    m_stored->setEnabled(m_filterDialog != nullptr);
    connect(m_filter, &QPushButton::toggled, this, &ReportTypeList::filterToggled);
    connect(m_stored, &QPushButton::clicked, this, &ReportTypeList::openStoredFilters);
    if (m_filterDialog)
        showFiltered(m_filterDialog->applyInputFilter(
            ui::filters::ListFilter::dataset(list, context.prompt)));
    else
        showFiltered(false);

    // Colour cells show only their colour.
    std::vector<int> colourColumns;
    for (const QString &field : m_colourFields)
        colourColumns.push_back(list.field(field).index());
    grid()->setCellStyle([this, &list, colourColumns](int row, int column, int role) -> QVariant {
        if (role != Qt::BackgroundRole && role != Qt::ForegroundRole)
            return {};
        if (std::find(colourColumns.begin(), colourColumns.end(), column) == colourColumns.end())
            return {};
        const QVariant stored = list.valueAt(row, column);
        return ui::forms::gridColour(stored.isNull() ? infoBackground : stored.toLongLong(),
                                     palette());
    });
    for (const QString &field : m_colourFields) {
        auto *box = new ui::forms::StoredColourCombo(grid()->viewport());
        box->setObjectName(u"cb"_s + field);
        box->hide();
        box->installEventFilter(this);
        connect(box, &ui::forms::StoredColourCombo::colourChosen, this,
                [this, field](qint32 value) { writeColour(field, value); });
        m_colourBoxes.push_back(box);
    }
    if (!m_colourFields.isEmpty()) {
        connect(grid()->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &ReportTypeList::placeColourBox);
        for (QScrollBar *bar : {grid()->horizontalScrollBar(), grid()->verticalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, this, [this] {
                for (auto *box : m_colourBoxes)
                    box->hide();
            });
    }
}

ui::forms::StoredColourCombo *ReportTypeList::colourBox(const QString &field) const
{
    const qsizetype at = m_colourFields.indexOf(field);
    return at < 0 ? nullptr : m_colourBoxes[size_t(at)];
}

void ReportTypeList::placeColourBox()
{
    const QModelIndex current = grid()->currentIndex();
    const ui::grid::GridColumn *column = current.isValid() ? grid()->columnAt(current.column())
                                                           : nullptr;
    for (qsizetype i = 0; i < m_colourFields.size(); ++i) {
        ui::forms::StoredColourCombo *box = m_colourBoxes[size_t(i)];
        const bool here = column && !dataset().isReadOnly()
            && column->fieldName.compare(m_colourFields[i], Qt::CaseInsensitive) == 0;
        if (!here) {
            box->hide();
            continue;
        }
        const QVariant stored = dataset().field(m_colourFields[i]).value();
        box->setStoredColour(stored.isNull() ? infoBackground : stored.toInt());
        box->setGeometry(grid()->visualRect(current).adjusted(0, 0, 2, 2));
        box->show();
        box->raise();
    }
}

void ReportTypeList::writeColour(const QString &field, const QVariant &colour)
{
    core::data::runShowingErrors(&m_prompt, [&] {
        core::data::Dataset &list = dataset();
        if (!list.isEditing())
            list.edit();
        list.field(field).setValue(colour);
    });
}

bool ReportTypeList::eventFilter(QObject *watched, QEvent *event)
{
    // Delete clears the colour of the box's field.
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        for (qsizetype i = 0; i < m_colourFields.size(); ++i)
            if (watched == m_colourBoxes[size_t(i)]) {
                writeColour(m_colourFields[i], QVariant());
                return true;
            }
    }
    return CodeListDialog::eventFilter(watched, event);
}

void ReportTypeList::showFiltered(bool on)
{
    const QSignalBlocker block(m_filter);
    m_filter->setChecked(on);
    m_filter->setEnabled(m_filterDialog || on);
}

void ReportTypeList::filterToggled(bool on)
{
    core::data::Dataset &list = dataset();
    if (!on) {
        removeFilter();
        showFiltered(false);
        return;
    }
    showFiltered(m_filterDialog && m_filterDialog->Execute()
                 && ui::filters::ListFilter::dataset(list, m_prompt)(m_filterDialog->result()));
}

void ReportTypeList::removeFilter()
{
    core::data::Dataset &list = dataset();
    core::data::runShowingErrors(&m_prompt, [&] {
        list.setFilterText({});
        list.setFilterOptions({});
        list.setFiltered(false);
    });
}

void ReportTypeList::openStoredFilters()
{
    if (m_filterDialog && m_filterDialog->ExecuteVV(true)
        && ui::filters::ListFilter::dataset(dataset(), m_prompt)(m_filterDialog->result()))
        showFiltered(true);
}

void ReportTypeList::done(int result)
{
    // The next user of the shared dataset sees every row.
    if (dataset().isFiltered())
        removeFilter();
    CodeListDialog::done(result);
}

} // namespace failures
