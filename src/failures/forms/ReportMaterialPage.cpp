#include "failures/forms/ReportMaterialPage.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/modules/TDMdiag.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

ReportMaterialPage::ReportMaterialPage(ui::forms::RegisterWindow &owner, core::AppContext &context,
                                       QWidget *parent)
    : QWidget(parent)
    , m_owner(owner)
    , m_context(context)
{
    setObjectName(u"ReportMaterialPage"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_grid = new ui::forms::DatasetGrid(
        ui::forms::dataModules(context).get<core::modules::TDMdiag>().nxHlaseniMat, context.prompt,
        this);
    m_grid->setObjectName(u"SMDBGrid10"_s);
    m_grid->setDesignReadOnly(true);
    column->addWidget(m_grid);
}

} // namespace failures
