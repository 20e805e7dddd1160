#include "machines/forms/TfrmUmisteni.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "machines/codetrees/HierarchyCopy.h"
#include "machines/codetrees/LocationImport.h"
#include "machines/forms/CodeTreePanel.h"
#include "ui/forms/DatasetGrid.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

const TfrmCodeTree::Texts texts{
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Umístění"),
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Umístění"),
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Stroje v daném místě"),
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Umístění - všechny stroje :  "),
};

} // namespace

TfrmUmisteni::TfrmUmisteni(core::data::TableDataset &locations, core::Prompt &prompt,
                           Services services, std::function<bool(const QString &)> serviceGate,
                           QWidget *parent)
    : TfrmCodeTree(locations, codetrees::TreeTable::locations(), texts, prompt, std::move(services),
                   parent)
    , m_serviceGate(std::move(serviceGate))
{
    setObjectName(u"frmUmisteni"_s);
    auto *import = new QPushButton(tr("Import z CSV"), treeTab());
    import->setObjectName(u"ImportzCSV1"_s);
    auto *copy = new QPushButton(tr("Hierarchii zkopírovat do strojů"), treeTab());
    copy->setObjectName(u"KopieHier"_s);
    auto *exportButton = new QPushButton(tr("export"), treeTab());
    exportButton->setObjectName(u"btnExport"_s);
    // The grid kit's export over the shared locations, never shown.
    m_exportGrid = new ui::forms::DatasetGrid(locations, prompt, treeTab());
    m_exportGrid->setColumns({{u"Kod"_s, QT_TR_NOOP("Kod"), 25},
                              {u"Nazev"_s, QT_TR_NOOP("Nazev"), 60},
                              {u"Bod_ID"_s, QT_TR_NOOP("Bod_ID"), 8},
                              {u"BodParent_ID"_s, QT_TR_NOOP("BodParent_ID"), 8}},
                             "machines::TfrmUmisteni");
    m_exportGrid->hide();
    auto *row = new QHBoxLayout;
    row->addWidget(import);
    row->addWidget(copy);
    row->addWidget(exportButton);
    row->addStretch();
    treeTab()->layout()->addItem(row);
    connect(import, &QPushButton::clicked, this, [this] {
        if (!m_serviceGate || !m_serviceGate(u"ImportzCSV1"_s))
            return;
        if (!this->prompt().confirm(tr("Importovat umístění ze souboru CSV?")))
            return;
        const QString path = QFileDialog::getOpenFileName(this, tr("Otevřít soubor ImportP.csv"),
                                                          u"ImportU.csv"_s, u"csv (*.csv)"_s);
        if (!path.isEmpty())
            importFile(path);
    });
    connect(exportButton, &QPushButton::clicked, this, [this] {
        const QString path =
            QFileDialog::getSaveFileName(this, tr("export"), u"Export.xlsx"_s, u"Excel (*.xlsx)"_s);
        if (!path.isEmpty())
            exportTo(path);
    });
    connect(copy, &QPushButton::clicked, this, [this] {
        if (m_serviceGate && m_serviceGate(u"FrameUmisteni.ImportzCSV1"_s))
            copyHierarchy();
    });
}

bool TfrmUmisteni::importFile(const QString &path)
{
    core::services::WaitCursor wait;
    try {
        const QStringList lines = codetrees::LocationImport::readLines(path);
        codetrees::LocationImport(nodes().connection()).run(lines, [](int, int) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const std::exception &error) {
        wait.restore();
        prompt().warning(tr("Import se nezdařil, nic nebylo naimportováno.") + u'\n'
                         + QString::fromUtf8(error.what()));
        return false;
    }
    wait.restore();
    panel()->reload(panel()->currentId());
    prompt().message(tr("Import umístění je hotov."));
    return true;
}

bool TfrmUmisteni::exportTo(const QString &path)
{
    if (nodes().isEmpty())
        return false;
    try {
        m_exportGrid->ExportToExcel(path);
    } catch (const std::exception &error) {
        prompt().warning(QString::fromUtf8(error.what()));
        return false;
    }
    return true;
}

bool TfrmUmisteni::copyHierarchy()
{
    core::services::WaitCursor wait;
    codetrees::HierarchyCopy::Result result;
    try {
        result = codetrees::HierarchyCopy(nodes().connection()).run();
    } catch (const std::exception &error) {
        wait.restore();
        prompt().warning(QString::fromUtf8(error.what()));
        return false;
    }
    wait.restore();
    showLog(result.log);
    prompt().message(tr("OK"));
    return true;
}

} // namespace machines
