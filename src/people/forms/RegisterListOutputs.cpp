/*
 * Adds a print button with a menu and an export button to the row below a register's list. The
 * call itself only builds the widgets; printing and exporting run later from their handlers. Those
 * handlers work on the window, the context and the dataset by reference, so the dataset and the
 * context have to live as long as the buttons can be clicked.
 */
#include "people/forms/RegisterListOutputs.h"

#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "reporting/forms/FilteredListPrint.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/RegisterWindow.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace people {

void addListOutputs(ui::forms::RegisterWindow &window, core::AppContext &context,
                    core::data::Dataset &rows, const QString &printKey, const QString &caption,
                    std::function<void()> print, reporting::LayoutReset layoutReset)
{
    QWidget *bar = window.listBar();
    auto *prints = new QToolButton(bar);
    prints->setObjectName(u"btnTisk"_s);
    prints->setText(QCoreApplication::translate("people::RegisterListOutputs", "Tisky"));
    prints->setPopupMode(QToolButton::InstantPopup);
    auto *printMenu = new QMenu(prints);
    printMenu->setObjectName(u"PopupMenuTisk"_s);
    // The callback is moved into the action's connection, with the window as context object, so it
    // is dropped when the window goes.
    printMenu->addAction(caption, &window, std::move(print))->setObjectName(u"Tisk1"_s);
    printMenu->addSeparator();
    reporting::addLayoutItems(*printMenu, context, printKey, layoutReset);
    prints->setMenu(printMenu);
    window.listBarRow()->addWidget(prints);
    auto *exporting =
        new QPushButton(QCoreApplication::translate("people::RegisterListOutputs", "export"), bar);
    exporting->setObjectName(u"BitBtn3"_s);
    // The caption is copied into the handler because the parameter may be gone by the time of the
    // click.
    QObject::connect(exporting, &QPushButton::clicked, &window,
                     [&window, &context, &rows, caption] {
                         ui::forms::ExportWizard::Setup setup;
                         setup.caption = caption;
                         core::data::runShowingErrors(&context.prompt, [&] {
                             // The columns are asked for at the click, so the wizard gets the
                             // grid's columns as they are then.
                             ui::forms::ExportWizard::run(rows, window.masterGrid()->columns(),
                                                          setup, context.prompt, &window);
                         });
                     });
    window.listBarRow()->addWidget(exporting);
}

} // namespace people
