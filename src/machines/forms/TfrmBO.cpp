#include "machines/forms/TfrmBO.h"

namespace machines {

namespace {

const TfrmCodeTree::Texts texts{
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Body odstávky"),
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Body odstávky"),
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Stroje s daným BO"),
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Body odstávky - všechny stroje :  "),
};

} // namespace

TfrmBO::TfrmBO(core::data::TableDataset &points, core::Prompt &prompt, Services services,
               QWidget *parent)
    : TfrmCodeTree(points, codetrees::TreeTable::shutdownPoints(), texts, prompt,
                   std::move(services), parent)
{
    setObjectName(QStringLiteral("frmBO"));
}

} // namespace machines
