/*
 * Brings the report list to the front in a fixed state, grabs the grid and saves it as an image in
 * the user's folder. The checks come first, so that without a folder the register is not even
 * opened. Events are processed between the steps because the grid must be laid out and painted
 * before its size and content are taken.
 */
#include "failures/forms/ReportWallPicture.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/register/ReportListPicture.h"
#include "failures/register/ReportRegisterDeclaration.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// The picture's frame around the list, as the display's layout expects it.
constexpr int extraHeight = 213;
// Of the 213 extra rows 173 lie above the list and 40 below it: a grid 600 high gives a picture
// 813 high with the list in rows 173 to 772.
constexpr int listTop = 173;

} // namespace

ReportWallPicture::ReportWallPicture(TfrmHlaseni &form)
    : m_form(form)
{
}

void ReportWallPicture::GridHlaseniNahled()
{
    core::AppContext &context = m_form.appContext();
    core::data::TableDataset &reports =
        ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftHlaseniAll;
    if (reports.isEditing())
        return;
    const int user = ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode();
    const QString folder =
        context.connection
            .scalar(u"SELECT PrintToFilePath FROM UisParam WHERE KodUIS = ?"_s, {user})
            .toString();
    if (folder.trimmed().isEmpty())
        return;
    if (!m_form.isVisible())
        m_form.shell().screens.openMenuItem(u"Hlen1"_s);
    QApplication::processEvents();
    m_form.showTab(ReportTabs::List);
    m_form.showMaximized();
    QApplication::processEvents();
    // If the reload fails the error is shown, and the picture is still taken from what the grid
    // holds.
    core::data::runShowingErrors(&context.prompt, [&] {
        reports.refresh();
        reports.last();
    });
    QApplication::processEvents();

    ui::forms::DatasetGrid *grid = m_form.SMDBGrid8();
    QImage picture(grid->width(), grid->height() + extraHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The block ends the painter before the image is handed to save().
        QPainter painter(&picture);
        painter.drawPixmap(0, listTop, grid->grab());
    }
    if (const QString error = ReportListPicture::save(picture, folder, context.clock.now());
        !error.isEmpty())
        context.prompt.warning(error);
}

} // namespace failures
