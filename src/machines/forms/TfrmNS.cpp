#include "machines/forms/TfrmNS.h"

using namespace Qt::StringLiterals;

namespace machines {

namespace {

const TfrmCodeTree::Texts texts{
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Nákladová střediska"),
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Nákladová střediska"),
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Stroje s daným NS"),
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Nákladová střediska - všechny stroje : "),
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Nákl.středisko"),
};

} // namespace

TfrmNS::TfrmNS(core::data::TableDataset &centres, core::Prompt &prompt, Services services,
               QWidget *parent)
    : TfrmCodeTree(centres, codetrees::TreeTable::costCentres(), texts, prompt, std::move(services),
                   parent)
{
    setObjectName(u"frmNS"_s);
    setMinimumSize(858, 532);
}

} // namespace machines
