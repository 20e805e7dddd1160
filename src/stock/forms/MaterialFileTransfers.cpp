/*
 * Connects the material card to its file transfers: it builds the menu entries and holds the
 * actions behind them. The attach methods create the widgets, whose actions call back through a
 * bare this with parent as context, so this object must live as long as parent. The export asks
 * for consent, then for a folder, then whether to empty the file, and finally writes the
 * catalogue's rows; the import entries delegate to the imports screen or to runRavellaImport().
 */
#include "stock/forms/MaterialFileTransfers.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/services/forms/WaitCursor.h"
#include "stock/catalogue/LabelFileExport.h"
#include "stock/forms/RavellaImportRun.h"
#include "stock/labels/DbaseTable.h"
#include "stock/labels/LabelDataExport.h"

#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace stock {

MaterialFileTransfers::MaterialFileTransfers(core::AppContext &context,
                                             const core::ScreenRegistry &screens,
                                             core::data::TableDataset &catalogue)
    : m_context(context)
    , m_screens(screens)
    , m_catalogue(catalogue)
{
}

void MaterialFileTransfers::attachExport(QMenu &listPopup, QWidget *parent)
{
    listPopup.addAction(tr("Export Barcode1.dbf"), parent, [this] { exportLabelFile(); })
        ->setObjectName(u"ExportBarcode1dbf1"_s);
    // A chooser set before this call is kept, and one set after it replaces the dialog.
    if (!m_chooseFolder)
        m_chooseFolder = [parent] {
            return QFileDialog::getExistingDirectory(parent, tr("Adresář pro Barcode1.dbf"));
        };
}

QToolButton *MaterialFileTransfers::attachImport(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(u"btnABRA"_s);
    button->setText(tr("ABRA"));
    button->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(button);
    const bool linked = m_screens.contains(importsForm);
    menu->addAction(tr("přidat"), parent, [this] { openImports(u"pick"_s); })
        ->setObjectName(u"pidat1"_s);
    menu->addAction(tr("refresh"), parent, [this] { openImports(u"refresh"_s); })
        ->setObjectName(u"refresh1"_s);
    // The loop covers the two entries added so far; the third is added later and switched by
    // itself.
    for (QAction *action : menu->actions())
        action->setEnabled(linked);
    QAction *ravella =
        menu->addAction(tr("Import Ravella"), parent, [this] { importSpareParts(); });
    ravella->setObjectName(u"ImportRavella1"_s);
    ravella->setEnabled(m_screens.contains(importsForm));
    core::data::runShowingErrors(&m_context.prompt, [&] {
        ravella->setVisible(
            core::schema::ParamRow(m_context.connection).value(u"RavellaImport"_s).toBool());
    });
    button->setMenu(menu);
    return button;
}

void MaterialFileTransfers::exportLabelFile()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_catalogue.checkBrowseMode();
        // An inactive catalogue counts as 0. The questions still come and the file can still be
        // emptied, but no rows are written.
        const int count = m_catalogue.isActive() ? m_catalogue.recordCount() : 0;
        if (!m_context.prompt.confirm(tr("Exportovat materiály seznamu (%1) do souboru "
                                         "Barcode1.dbf?")
                                          .arg(count)))
            return;
        const QString folder = m_chooseFolder ? m_chooseFolder() : QString();
        // A cancelled folder dialog returns an empty string, and the export ends before the file
        // is touched.
        if (folder.isEmpty())
            return;
        labels::DbaseTable file(QDir(folder).filePath(labels::LabelDataExport::fileName),
                                labels::LabelDataExport::fields(), m_context.clock.today());
        if (m_context.prompt.confirm(
                tr("Chcete smazat dosavadní obsah souboru Barcode1.dbf?", "IDS_170")))
            file.clear();
        // The wait cursor lives in this block, so it is gone before the closing message.
        if (count > 0) {
            core::services::WaitCursor wait;
            catalogue::LabelFileExport(file).write(m_catalogue);
        }
        m_context.prompt.message(tr("OK"));
    });
}

void MaterialFileTransfers::openImports(const QString &page)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The result of open() is not looked at: the catalogue is refreshed whether or not the
        // dialog was accepted.
        m_screens.open(importsForm, page);
        m_catalogue.refresh();
    });
}

void MaterialFileTransfers::importSpareParts()
{
    core::data::runShowingErrors(&m_context.prompt, [&] { runRavellaImport(m_context); });
}

} // namespace stock
