#include "jobs/forms/JobDocumentsTab.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/modules/TDMzak.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace jobs::forms {

JobDocumentsTab::JobDocumentsTab(core::AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    core::data::TableDataset &documents =
        ui::forms::dataModules(context).get<core::modules::TDMzak>().fftDokumentyZak;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new ui::forms::DatasetGrid(documents, context.prompt, this);
    m_grid->setObjectName(u"RxDBGrid5"_s);
    m_grid->setColumns({{u"FileName"_s, QT_TRANSLATE_NOOP("TfrmZakazky", "Soubor"), 25},
                        {u"FilePath"_s, QT_TRANSLATE_NOOP("TfrmZakazky", "Cesta"), 40},
                        {u"FilePopis"_s, QT_TRANSLATE_NOOP("TfrmZakazky", "Popis souboru"), 30},
                        {u"CisVykres"_s, QT_TRANSLATE_NOOP("TfrmZakazky", "Č.výkresu"), 16}},
                       "TfrmZakazky");
    layout->addWidget(m_grid);
    auto *navigator = new ui::forms::DatasetNavigator(documents, context.prompt, this);
    navigator->setObjectName(u"DBNavigator5"_s);
    layout->addWidget(navigator);
}

JobDocumentsTab::~JobDocumentsTab()
{
    delete m_grid;
}

} // namespace jobs::forms
