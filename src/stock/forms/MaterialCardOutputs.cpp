#include "stock/forms/MaterialCardOutputs.h"

#include "core/app/AppContext.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "stock/forms/StockPrints.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ExportWizard.h"

#include <QDir>
#include <QMenu>
#include <QStandardPaths>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// Excel proposed, a file in the documents folder, opened after the export.
ui::forms::ExportWizard::Setup exportSetup()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return {.caption = QCoreApplication::translate("stock::TfrmCisMat", "Číselník materiálu"),
            .preset = {.format = ui::grid::GridExport::Format::Xlsx,
                       .path = QDir(folder).filePath(u"MatCis.xlsx"_s)},
            .openAfter = true};
}

} // namespace

MaterialCardOutputs::MaterialCardOutputs(core::AppContext &context, core::data::Dataset &catalogue)
    : m_context(context)
    , m_catalogue(catalogue)
{
}

QString MaterialCardOutputs::exportList(ui::forms::DatasetGrid &list, QWidget *parent)
{
    QString written;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        written = ui::forms::ExportWizard::run(m_catalogue, list.columns(), exportSetup(),
                                               m_context.prompt, parent);
    });
    return written;
}

QString MaterialCardOutputs::exportFields(QWidget *parent)
{
    QString written;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        written = ui::forms::ExportWizard::run(m_catalogue,
                                               ui::grid::GridColumns::forDataset(m_catalogue),
                                               exportSetup(), m_context.prompt, parent);
    });
    return written;
}

void MaterialCardOutputs::printCatalogue(const QString &filter)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        StockPrints(m_context, m_context.prints).materialCatalogue(m_catalogue, filter);
    });
}

QToolButton *MaterialCardOutputs::attachExport(ui::forms::DatasetGrid &list, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(u"btnExport"_s);
    button->setText(tr("Export"));
    button->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(button);
    menu->addAction(tr("Seznam"), parent, [this, &list, parent] { exportList(list, parent); })
        ->setObjectName(u"mniExportSeznam"_s);
    menu->addAction(tr("Soubor"), parent, [this, parent] { exportFields(parent); })
        ->setObjectName(u"mniExportSoubor"_s);
    button->setMenu(menu);
    return button;
}

void MaterialCardOutputs::attachPrints(QMenu &menu, std::function<QString()> filter,
                                       QWidget *parent)
{
    auto *catalogue = new QMenu(tr("Číselník materiálu"), &menu);
    catalogue->setObjectName(u"mniCiselnik"_s);
    catalogue->addAction(tr("Tisk"), parent, [this, filter] { printCatalogue(filter()); })
        ->setObjectName(u"mniTiskCiselniku"_s);
    catalogue
        ->addAction(tr("Editace vlastní šablony"), parent,
                    [this] {
                        core::data::runShowingErrors(&m_context.prompt, [&] {
                            StockPrints(m_context, m_context.prints).editCatalogueTemplate();
                        });
                    })
        ->setObjectName(u"mniEditaceCiselniku"_s);
    catalogue
        ->addAction(
            tr("Nastavit zpět původní šablonu"), parent,
            [this] {
                core::data::runShowingErrors(&m_context.prompt, [&] {
                    StockPrints(m_context, m_context.prints).resetLabelTemplate(catalogueKey);
                });
            })
        ->setObjectName(u"mniPuvodniCiselnik"_s);
    menu.insertMenu(menu.actions().value(0), catalogue);
}

} // namespace stock
