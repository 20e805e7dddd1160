#include "machines/forms/TfrmModuly.h"

#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "machines/MachineTreeModel.h"
#include "machines/SubtreeMembers.h"
#include "machines/codetrees/ModuleCopy.h"
#include "machines/forms/CodeTreePanel.h"
#include "ui/forms/FieldForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

QString &TfrmModuly::copyGroup()
{
    static QString group;
    return group;
}

TfrmModuly::TfrmModuly(core::modules::TDM &dm, core::Prompt &prompt, bool fromMenu, QWidget *owner)
    : QDialog(owner)
    , m_dm(dm)
    , m_prompt(prompt)
    , m_fromMenu(fromMenu)
{
    setObjectName(u"frmModuly"_s);
    setWindowTitle(tr("Moduly"));
    core::data::TableDataset &modules = dm.nxModuly;
    if (fromMenu && (modules.isFiltered() || modules.addedFilter())) {
        modules.setFiltered(false);
        modules.setFilterText({});
        modules.setAddedFilter(nullptr);
    }
    m_panel = new CodeTreePanel(modules, codetrees::TreeTable::modules(), prompt, this);
    auto *copy = new QPushButton(tr("Kopírovat"), this);
    copy->setObjectName(u"btnCopy"_s);
    copy->setToolTip(tr("Umožní kopírovat položky  (Drag & Drop)"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_panel, 1);
    if (fromMenu) {
        layout->addWidget(copy, 0, Qt::AlignLeft);
        layout->addWidget(new ui::forms::FieldForm(modules,
                                                   {{u"KodModul"_s, QT_TR_NOOP("Kód")},
                                                    {u"NazevModul"_s, QT_TR_NOOP("Název")},
                                                    {u"SkMod"_s, QT_TR_NOOP("Skupina modulu")},
                                                    {u"SklDil"_s, QT_TR_NOOP("SklDil")},
                                                    {u"SklUmist"_s, QT_TR_NOOP("SklUmist")},
                                                    {u"RizikoMod"_s, QT_TR_NOOP("RizikoMod")},
                                                    {u"TypMod1"_s, QT_TR_NOOP("TypMod1")}},
                                                   "machines::TfrmModuly", prompt, this));
    } else {
        copy->hide();
        for (auto *button : m_panel->findChildren<QPushButton *>())
            button->hide();
    }
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    ok->setVisible(!fromMenu);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(back);
    layout->addLayout(buttons);
    resize(720, 560);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    connect(copy, &QPushButton::clicked, m_panel, &CodeTreePanel::armCopy);
    connect(m_panel, &CodeTreePanel::copyRequested, this, &TfrmModuly::copyNodes);
    connect(m_panel->view(), &QTreeView::doubleClicked, this, [this] {
        if (!m_fromMenu)
            accept();
    });
}

TfrmModuly::~TfrmModuly()
{
    if (m_dm.nxModuly.isEditing())
        m_dm.nxModuly.cancel();
}

void TfrmModuly::restrictToGroup(const QString &group)
{
    // The group is a bound value: whatever the caller's record holds is never read as SQL.
    core::data::TableDataset &modules = m_dm.nxModuly;
    if (group.isEmpty()) {
        modules.setAddedFilter(nullptr);
        modules.setFiltered(!modules.filterText().isEmpty());
    } else {
        modules.setAddedFilter(std::make_shared<SubtreeMembers>(modules.connection().dialect(),
                                                                u"SkMod"_s, QStringList{group}));
        modules.setFiltered(true);
    }
    m_panel->reload(m_panel->currentId());
}

bool TfrmModuly::copyNodes(const QList<qint64> &ids, qint64 target)
{
    m_prompt.message(tr("Dojde ke zkopírování včetně podřízených položek."));
    const std::optional<QString> group = m_prompt.input(
        tr("Skupina modulu"), tr("pro celou nově zkopírovanou strukturu"), copyGroup());
    if (group)
        copyGroup() = *group;
    int created = 0;
    try {
        created = codetrees::ModuleCopy(m_dm).copy(ids, target, copyGroup());
    } catch (const std::exception &error) {
        m_prompt.warning(QString::fromUtf8(error.what()));
    }
    m_panel->reload(target);
    return created > 0;
}

} // namespace machines
