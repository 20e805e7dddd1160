/*
 * Shows the safety sheets from the shared nxBOZP dataset in a grid, with the selected sheet's
 * description below. The data is opened or refreshed whenever the tab is shown, and the
 * description follows the dataset's current row. Sheets are assigned through the code column's
 * button, which runs the code list and hands the result to card::SafetySheets.
 */
#include "machines/forms/SafetySheetsTab.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "machines/card/SafetySheets.h"
#include "machines/forms/TfrmCisBezpList.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace

// Only wires the widgets; opening the dataset is left to showEvent. The datasets are captured by
// reference in the row decoration, so they must outlive the grid.
SafetySheetsTab::SafetySheetsTab(core::AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    setObjectName(u"SafetySheetsTab"_s);
    core::data::Dataset &sheets = tdm(context).nxBOZP;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_grid = new ui::forms::DatasetGrid(sheets, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid22"_s);
    m_grid->setColumns({{u"KodBezpListu"_s, QT_TR_NOOP("Kód"), 15},
                        {u"Nazev"_s, QT_TR_NOOP("Název"), 50},
                        {u"Skupina"_s, QT_TR_NOOP("Skupina"), 15}},
                       "machines::SafetySheetsTab");
    // Read-only blocks typing into the code while the ellipsis button stays as the way to change
    // it. The lookup guards against a column that is not there.
    if (const int index = m_grid->columns().indexOfField(u"KodBezpListu"_s); index >= 0) {
        m_grid->columns()[index].readOnly = true;
        m_grid->columns()[index].ellipsisButton = true;
    }
    m_grid->setWidthOfIndicator(60);
    const int pictogram = sheets.field(u"Piktogram"_s).index();
    // Reads by row number, since the decoration is asked for rows other than the current one.
    // Bytes that are missing or cannot be read as a picture leave the pixmap null, and the row
    // then gets no decoration.
    m_grid->setRowDecoration([&sheets, pictogram](int row) -> QVariant {
        QPixmap picture;
        picture.loadFromData(sheets.valueAt(row, pictogram).toByteArray());
        return picture.isNull() ? QVariant() : QVariant(picture);
    });
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this,
            &SafetySheetsTab::SMDBGrid22EditButtonClick);
    column->addWidget(m_grid, 1);
    column->addWidget(new ui::forms::DatasetNavigator(sheets, context.prompt, this));
    column->addWidget(new QLabel(tr("Popis"), this));
    m_description = new QPlainTextEdit(this);
    m_description->setObjectName(u"DBMemo1"_s);
    m_description->setReadOnly(true);
    m_description->setEnabled(false);
    column->addWidget(m_description);
    connect(&sheets, &core::data::Dataset::currentChanged, this, &SafetySheetsTab::showDescription);

    // The default runner is modal. setListRunner replaces it, so the assignment below can be
    // driven without a dialog on screen.
    m_runList = [](TfrmCisBezpList &list) { return list.exec() == QDialog::Accepted; };
}

void SafetySheetsTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    core::data::Dataset &sheets = tdm(m_context).nxBOZP;
    // A refresh needs an open dataset, hence the choice between the two. The description is set
    // explicitly afterwards and so does not depend on the read announcing a new current row.
    core::data::runShowingErrors(
        &m_context.prompt, [&sheets] { sheets.isActive() ? sheets.refresh() : sheets.open(); });
    showDescription();
}

// Fetches the text by code from CisBezpList for the current row. The text starts empty, so a
// closed or empty dataset or a failed query clears the previous sheet's description instead of
// leaving it under the wrong row.
void SafetySheetsTab::showDescription()
{
    core::data::Dataset &sheets = tdm(m_context).nxBOZP;
    QString text;
    if (sheets.isActive() && !sheets.isEmpty())
        core::data::runShowingErrors(&m_context.prompt, [&] {
            text = m_context.connection
                       .scalar(u"SELECT Popis FROM CisBezpList WHERE KodBezpListu = ?"_s,
                               {sheets[u"KodBezpListu"_s].value()})
                       .toString();
        });
    m_description->setPlainText(text);
}

// Opens the code list on the present sheet and assigns what was chosen. Without an open sheet
// dataset and a current machine there is nothing to assign to, so it returns early.
void SafetySheetsTab::SMDBGrid22EditButtonClick()
{
    core::data::Dataset &sheets = tdm(m_context).nxBOZP;
    core::data::Dataset &codes =
        ui::forms::dataModules(m_context).get<core::modules::TDM2>().nxCisBezpList;
    core::modules::TDM &dm = tdm(m_context);
    if (!sheets.isActive() || !dm.fftStroje.isActive() || dm.fftStroje.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        TfrmCisBezpList list(codes, m_context.prompt, m_context.registry, this);
        if (!codes.isActive())
            codes.open();
        // Starts on the current sheet's code, or on the first code when the machine has no sheet
        // or the row has no code yet.
        if (sheets.isEmpty() || sheets[u"KodBezpListu"_s].isNull())
            codes.first();
        else
            list.positionOn(sheets[u"KodBezpListu"_s].value());
        if (!m_runList(list))
            return;
        card::SafetySheets assignments(sheets, m_context.connection);
        // Ticks win over the cursor. With two codes ticked both are offered to addMissing; with
        // none ticked, the code under the cursor goes to replaceCurrent.
        const QStringList ticked = list.grid()->tickedValues(u"KodBezpListu"_s);
        if (ticked.isEmpty()) {
            if (!codes.isEmpty())
                assignments.replaceCurrent(codes[u"KodBezpListu"_s].asString());
            // Leaves only the lambda, so the description is still brought up to date below.
            return;
        }
        core::services::WaitCursor wait;
        // The normal cursor is restored before the exception travels on to runShowingErrors, so
        // the error message does not appear under a wait cursor.
        try {
            assignments.addMissing(ticked);
        } catch (...) {
            wait.restore();
            throw;
        }
        wait.restore();
    });
    showDescription();
}

} // namespace machines
