#include "failures/forms/ReportPrintMenu.h"

#include "failures/forms/RegisterText.h"
#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "failures/forms/ReportPrints.h"
#include "failures/forms/TfrmHlaseni.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace failures {

ReportPrintMenu::ReportPrintMenu(TfrmHlaseni &form, QWidget *bar)
    : QObject(&form)
    , m_form(form)
{
    m_button = new QToolButton(bar);
    m_button->setObjectName(u"btnTisk"_s);
    m_button->setText(registerText(QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Tisk")));
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_menu = new QMenu(m_button);
    m_menu->setObjectName(u"PopupMenuTisk"_s);
    core::AppContext &context = form.appContext();
    core::data::TableDataset &reports =
        ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftHlaseniAll;
    const auto item = [&](const QString &name, const char *caption, auto run) {
        QAction *action = m_menu->addAction(registerText(caption));
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [&context, run] {
            if (reporting::ReportingServices *prints = reporting::printsOf(context))
                core::data::runShowingErrors(&context.prompt, [&] { run(ReportPrints(*prints)); });
        });
    };
    item(u"selnkmaterilu1"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Aktuální hlášení"),
         [this, &reports](ReportPrints prints) {
             prints.selnkmaterilu1Click(reports, m_form.SMDBGrid8()->SelectedRows().bookmarks());
         });
    item(u"Skladovkarta1"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Seznam hlášení"),
         [&reports](ReportPrints prints) { prints.Skladovkarta1Click(reports); });
    m_button->setMenu(m_menu);
}

} // namespace failures
