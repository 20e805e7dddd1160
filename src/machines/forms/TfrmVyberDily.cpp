#include "machines/forms/TfrmVyberDily.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "machines/codetrees/ReadOnlyList.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/grid/GridSelection.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

const QStringList handedBack{u"EvidCisloStroje"_s, u"EvidCislo"_s, u"Nazev"_s,
                             u"Potreba"_s,         u"KodModul"_s,  u"SkMod"_s};

} // namespace

TfrmVyberDily::TfrmVyberDily(core::db::Connection &connection, core::Prompt &prompt,
                             const QString &machine, bool fromMenu, QWidget *owner)
    : QDialog(owner)
{
    setObjectName(u"TfrmVyberDily"_s);
    setWindowTitle(tr("Výběr dílu"));
    m_parts = codetrees::readOnlyList(connection, u"Soucasti"_s, u"tblSoucasti"_s,
                                      u"byEvidCisloStroje"_s, u"EvidCisloStroje"_s, machine);

    m_grid = new ui::forms::DatasetGrid(*m_parts, prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    m_grid->setColumns({{u"EvidCisloStroje"_s, QT_TR_NOOP("Evid.č."), 12},
                        {u"EvidCislo"_s, QT_TR_NOOP("Kód materiálu"), 16},
                        {u"KodModul"_s, QT_TR_NOOP("Modul"), 10},
                        {u"Nazev"_s, QT_TR_NOOP("Název"), 40},
                        {u"Potreba"_s, QT_TR_NOOP("Potřeba"), 8},
                        {u"JeKriticky"_s, QT_TR_NOOP("Kritický?"), 8}},
                       "machines::TfrmVyberDily");
    m_grid->setMultiSelect(true);

    auto *all = new QPushButton(tr("Označit vše"), this);
    all->setObjectName(u"btnOznacit"_s);
    auto *none = new QPushButton(tr("Odznačit vše"), this);
    none->setObjectName(u"btnOdznacit"_s);
    auto *label = new QLabel(tr("Kód materiálu"), this);
    m_finder = new ui::forms::TDBFinderEdit(this);
    m_finder->setObjectName(u"DBFinderEdit1"_s);
    m_finder->setDataSource(m_parts.get());
    m_finder->setDataField(u"EvidCislo"_s);
    label->setBuddy(m_finder);
    auto *find = new QPushButton(tr("Najít"), this);
    auto *navigator = new ui::forms::DatasetNavigator(*m_parts, prompt, this);
    using Button = ui::forms::DatasetNavigator::Button;
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last});
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);

    auto *top = new QHBoxLayout;
    top->addWidget(all);
    top->addWidget(none);
    top->addStretch();
    top->addWidget(label);
    top->addWidget(m_finder);
    top->addWidget(find);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(navigator);
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(back);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addLayout(bottom);
    resize(860, 480);

    connect(all, &QPushButton::clicked, this, [this] {
        core::services::WaitCursor wait;
        m_grid->SelectAllClick();
        wait.restore();
    });
    connect(none, &QPushButton::clicked, this, [this] { m_grid->UnSelectAllClick(); });
    // The field finds as it is typed; the button looks for its text again.
    connect(find, &QPushButton::clicked, this,
            [this] { Q_EMIT m_finder->textEdited(m_finder->text()); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this, fromMenu] {
        if (!fromMenu)
            accept();
    });
}

TfrmVyberDily::~TfrmVyberDily()
{
    m_parts->close();
}

QList<QVariantMap> TfrmVyberDily::chosenParts() const
{
    QList<QVariantMap> chosen;
    const core::data::Bookmark current = m_parts->bookmark();
    for (const core::data::Bookmark &row : m_grid->SelectedRows().bookmarks()) {
        if (!m_parts->gotoBookmark(row))
            continue;
        QVariantMap part;
        for (const QString &field : handedBack)
            part.insert(field, m_parts->field(field).value());
        chosen.append(part);
    }
    m_parts->gotoBookmark(current);
    return chosen;
}

} // namespace machines
