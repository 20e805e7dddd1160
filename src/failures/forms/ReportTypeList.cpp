/*
 * Sets up a code-list dialog over a dataset that other screens share. The constructor works in
 * order: first the write state, which may close and reopen the dataset, then the input filter,
 * then the colour cells on the grid. On closing, done() takes the filter off again, while the
 * write state stays as it is until the next dialog sets it.
 */
#include "failures/forms/ReportTypeList.h"

#include "core/app/AppContext.h"
#include "core/data/Dataset.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "ui/forms/ColourCells.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ListFilterButtons.h"
#include "ui/forms/StoredColourCombo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// clInfoBk: what an empty colour shows.
constexpr qint32 infoBackground = qint32(0xFF000018);

// Leaves the shared dataset open in the given read-only state.
void setWritable(core::data::Dataset &list, bool writable)
{
    // Already in the wanted state, so an open dataset is spared the closing and reopening.
    if (list.isReadOnly() == !writable)
        return;
    // The state is changed on a closed dataset, and one that was closed before stays closed.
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
    // Three cases: a picker makes the list read-only, the main menu makes it writable, and a
    // read-only user coming from the main menu leaves it untouched.
    if (!fromMenu)
        setWritable(list, false);
    else if (!readOnlyUser)
        setWritable(list, true);

    auto *filters = new QHBoxLayout;
    m_filters = new ui::forms::ListFilterButtons(context, this);
    filters->addWidget(m_filters->filterButton());
    filters->addWidget(m_filters->storedButton());
    filters->addStretch();
    body()->addLayout(filters);
    m_filters->setList(list, grid());
    m_filters->applyInputFilter();

    // Colour cells show only their colour.
    m_colours = new ui::forms::ColourCells(
        *grid(), m_colourFields, infoBackground,
        [this](const QString &field, const QVariant &colour) { writeColour(field, colour); });
}

QPushButton *ReportTypeList::filterButton() const
{
    return m_filters->filterButton();
}

QPushButton *ReportTypeList::storedFilterButton() const
{
    return m_filters->storedButton();
}

ui::forms::StoredColourCombo *ReportTypeList::colourBox(const QString &field) const
{
    return m_colours->box(field);
}

void ReportTypeList::writeColour(const QString &field, const QVariant &colour)
{
    core::data::runShowingErrors(&m_prompt, [&] {
        core::data::Dataset &list = dataset();
        // An edit already open is continued. The colour is not posted here, so it is stored or
        // dropped with the rest of the row.
        if (!list.isEditing())
            list.edit();
        list.field(field).setValue(colour);
    });
}

// Accepting, rejecting and closing a QDialog all end here, so the filter is dropped whichever way
// the user leaves.
void ReportTypeList::done(int result)
{
    // The next user of the shared dataset sees every row.
    if (dataset().isFiltered())
        m_filters->drop();
    CodeListDialog::done(result);
}

} // namespace failures
