/*
 * Offers the users in a read-only grid and answers with the row the cursor stands on. The grid,
 * the navigator, the locate edit and the title sort share one dataset owned by the dialog, so a
 * move made through one of them changes what chosenUser() returns. An opener can set the order and
 * the starting user once the dialog is constructed, as the dataset is already open by then.
 */
#include "admin/users/forms/TfrmVyberUIS.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TitleSort.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

TfrmVyberUIS::TfrmVyberUIS(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
{
    setObjectName(u"TfrmVyberUIS"_s);
    setWindowTitle(tr("Výběr uživatele"));
    auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    // The dialog opens a dataset of its own on the table of the shared one, so its order and its
    // current row belong to this dialog alone.
    m_users = std::make_unique<core::data::TableDataset>(context.connection,
                                                         dm.fftUISall2.table(), u"tblUIS"_s);
    m_users->setIndexName(u"byCeleJmeno"_s);
    m_users->setReadOnly(true);
    m_users->open();

    auto *layout = new QVBoxLayout(this);
    m_grid = new ui::forms::DatasetGrid(*m_users, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    m_grid->setColumns({{u"KODUIS"_s, QT_TR_NOOP("Kód"), 6},
                        {u"CELEJMENO"_s, QT_TR_NOOP("Uživatel"), 25},
                        {u"JMENOUIS"_s, QT_TR_NOOP("Jméno"), 15}},
                       "admin::users::TfrmVyberUIS");
    m_grid->applyLayout();
    layout->addWidget(m_grid, 1);

    auto *bar = new QHBoxLayout;
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(*m_users, context.prompt, this);
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last});
    bar->addWidget(navigator);
    m_finderLabel = new QLabel(tr("Uživatel"), this);
    bar->addWidget(m_finderLabel);
    m_finder = new ui::forms::TDBFinderEdit(this);
    m_finder->setToolTip(tr("Zadejte hodnotu pro nalezení v daném sloupci tabulky"));
    m_finder->setDataSource(m_users.get());
    // The locate edit starts on the full name, in step with the index set above and with the label
    // beside it.
    m_finder->setDataField(u"CELEJMENO"_s);
    bar->addWidget(m_finder, 1);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Zpět"), QDialogButtonBox::RejectRole);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setObjectName(u"btnOK"_s);
    bar->addWidget(buttons);
    layout->addLayout(bar);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The flag is read at the double-click and not when connecting, so setOpenedFromMenu() takes
    // effect after construction.
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this] {
        if (!m_fromMenu)
            accept();
    });
    // A sorting column also points the locate field at itself.
    auto *sort = new ui::forms::TitleSort(*m_grid, *m_users,
                                          ui::kit::ListSort({{u"KODUIS"_s, u"FF$PRIMARY"_s},
                                                             {u"JMENOUIS"_s, u"ByJmeno"_s},
                                                             {u"CELEJMENO"_s, u"byCeleJmeno"_s}}),
                                          context.prompt);
    // After a sort by JMENOUIS the list follows ByJmeno, the edit searches JMENOUIS and the label
    // reads that column's title. The lookup of the title relies on the sorted field being a grid
    // column, so a pair added to the sort list needs a column as well.
    connect(sort, &ui::forms::TitleSort::sorted, this, [this](const QString &field) {
        m_finder->setDataField(field);
        m_finderLabel->setText(m_grid->columns()[m_grid->columns().indexOfField(field)].title);
        m_finder->setFocus();
    });
}

// Defined here because the unique_ptr needs the complete TableDataset type to destroy it, and the
// header only declares that type.
TfrmVyberUIS::~TfrmVyberUIS()
{
    m_users->close();
}

void TfrmVyberUIS::setOrder(const QString &indexName)
{
    m_users->setIndexName(indexName);
}

// Makes the user's row current, which also makes it the answer if OK follows at once. The result
// tells whether the user was found.
bool TfrmVyberUIS::locateUser(int koduis)
{
    return m_users->locate(u"KODUIS"_s, {koduis});
}

// The empty list is checked first because there is no row to read then; 0 is also what pickUser()
// takes as no choice.
int TfrmVyberUIS::chosenUser() const
{
    return m_users->isEmpty() ? 0 : m_users->field(u"KODUIS"_s).asInt();
}

} // namespace admin::users
