/*
 * Edits one user's rights to tabs and shows beside the controls how the tabs will look. A click on
 * a check box or a hide button goes to m_rights at once, and the previews are then redone, so OK
 * only closes the dialog. The two pages differ in their source: the card preview follows its check
 * boxes, while the maintenance page reads boxes and previews back from m_rights. Both pages must
 * be built before the first refresh, which uses their boxes and preview tabs.
 */
#include "admin/users/forms/TfrmZalozkyRights.h"

#include "core/data/ErrorDisplay.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

// The captions in the TabRights tables are plain source strings, so they are looked up at run time
// under this context, which has to match the one they are marked with.
constexpr const char *context = "admin::users::TfrmZalozkyRights";

QString translated(const char *source)
{
    return QCoreApplication::translate(context, source);
}

// A tab the user cannot use stays visible, disabled and marked in red.
void showTab(QTabWidget *tabs, int index, TabRights::TabState state)
{
    // Hidden takes the tab out of the bar; any other state that is not Usable leaves it in view.
    tabs->setTabVisible(index, state != TabRights::TabState::Hidden);
    const bool usable = state == TabRights::TabState::Usable;
    tabs->setTabEnabled(index, usable);
    // An invalid QColor gives the tab back its default text colour, so a tab that becomes usable
    // again loses the red.
    tabs->tabBar()->setTabTextColor(index, usable ? QColor() : QColor(Qt::red));
}

// The pages stay empty, as a preview is only about the tab bar. The tabs keep the order of the
// captions, and showTab() addresses them by that index.
QTabWidget *previewOf(const QStringList &captions, QWidget *parent)
{
    auto *tabs = new QTabWidget(parent);
    for (const QString &caption : captions)
        tabs->addTab(new QWidget(tabs), caption);
    return tabs;
}

} // namespace

TfrmZalozkyRights::TfrmZalozkyRights(core::db::Connection &connection, core::Prompt &prompt,
                                     int kodUis, bool czech, QWidget *owner)
    : QDialog(owner)
    , m_prompt(prompt)
    , m_rights(connection, prompt, kodUis)
    , m_czech(czech)
{
    setObjectName(u"TfrmZalozkyRights"_s);
    setWindowTitle(tr("Právo na záložky"));
    setMinimumSize(847, 483);
    auto *layout = new QVBoxLayout(this);
    auto *name = new QLabel(m_rights.userName(), this);
    name->setObjectName(u"lblCeleJmeno"_s);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    layout->addWidget(name);

    m_pages = new QTabWidget(this);
    // The order of the pages matters: the hide buttons switch to index 1, the maintenance page.
    m_pages->addTab(buildCardPage(), tr("Karta stroje"));
    m_pages->addTab(buildMaintenancePage(), tr("Údržba"));
    layout->addWidget(m_pages, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    NahledZalozekStroje();
    NahledZalozekUdrzby();
}

// Makes one check box and one preview tab for each entry of cardTabs(), in the same order, so
// index i means the same tab in m_cardBoxes and in m_cardPreview.
QWidget *TfrmZalozkyRights::buildCardPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *boxes = new QGridLayout;
    QStringList previews;
    const auto &tabs = TabRights::cardTabs();
    for (size_t i = 0; i < tabs.size(); ++i) {
        auto *box = new QCheckBox(translated(tabs[i].checkBox), page);
        box->setObjectName(u"cb"_s + tabs[i].field);
        box->setChecked(m_rights.cardFlag(tabs[i].field));
        // Eight boxes go below one another before the next column starts: i = 10 lands in row 2 of
        // column 1, both counted from 0.
        boxes->addWidget(box, int(i % 8), int(i / 8));
        // clicked is emitted for the user's clicks and not by setChecked(), so correcting the box
        // inside the handler does not call it again.
        connect(box, &QCheckBox::clicked, this, [this, box, field = tabs[i].field](bool checked) {
            core::data::runShowingErrors(&m_prompt, [&] { m_rights.setCardFlag(field, checked); });
            // Reading the flag back puts the box on the stored value when the write failed. It
            // must come before the refresh, which looks at the box.
            box->setChecked(m_rights.cardFlag(field));
            NahledZalozekStroje();
        });
        m_cardBoxes.push_back(box);
        previews.append(translated(tabs[i].tab));
    }
    layout->addLayout(boxes);
    m_cardPreview = previewOf(previews, page);
    m_cardPreview->setObjectName(u"pcNahledStroje"_s);
    layout->addWidget(m_cardPreview, 1);
    return page;
}

// Positions count from 1 here and in m_rights, while the captions and grid rows count from 0. The
// boxes get their ticks only in NahledZalozekUdrzby().
QWidget *TfrmZalozkyRights::buildMaintenancePage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *boxes = new QGridLayout;
    QStringList captions;
    const auto &tabs = TabRights::maintenanceTabs();
    for (int position = 1; position <= TabRights::maintenanceTabCount; ++position) {
        const QString caption = translated(tabs[size_t(position - 1)]);
        captions.append(caption);
        auto *box = new QCheckBox(caption, page);
        box->setObjectName(u"cbUdr%1"_s.arg(position));
        boxes->addWidget(box, position - 1, 0);
        connect(box, &QCheckBox::clicked, this, [this, position](bool checked) {
            core::data::runShowingErrors(&m_prompt,
                                         [&] { m_rights.setMaintenanceTicked(position, checked); });
            NahledZalozekUdrzby();
        });
        m_maintenanceBoxes.push_back(box);
        // The first tab gets no hide button, so m_hideButtons starts with position 2.
        if (position == 1)
            continue;
        auto *hide = new QToolButton(page);
        hide->setObjectName(u"btnSkryt%1"_s.arg(position));
        hide->setText(u"x"_s);
        hide->setToolTip(m_czech && position > 3 ? tr("Skrýt záložku") : u"Hide Tab"_s);
        boxes->addWidget(hide, position - 1, 1);
        connect(hide, &QToolButton::clicked, this, [this, position] {
            m_pages->setCurrentIndex(1);
            core::data::runShowingErrors(&m_prompt,
                                         [&] { m_rights.hideMaintenanceTab(position, m_czech); });
            NahledZalozekUdrzby();
        });
        m_hideButtons.push_back(hide);
    }
    layout->addLayout(boxes);

    auto *registerGroup = new QGroupBox(tr("Provedené údržby"), page);
    auto *registerLayout = new QVBoxLayout(registerGroup);
    m_registerPreview = previewOf(captions, registerGroup);
    m_registerPreview->setObjectName(u"pcNahledUdrzby"_s);
    registerLayout->addWidget(m_registerPreview);
    layout->addWidget(registerGroup);

    auto *entryGroup = new QGroupBox(tr("Zápis provedené údržby"), page);
    auto *entryLayout = new QVBoxLayout(entryGroup);
    // The entry preview leaves out the first caption, so its tabs lie one index lower than in the
    // register preview.
    m_entryPreview = previewOf(captions.mid(1), entryGroup);
    m_entryPreview->setObjectName(u"pcNahledZapisu"_s);
    entryLayout->addWidget(m_entryPreview);
    layout->addWidget(entryGroup);
    return page;
}

// Takes the state from the boxes and not from m_rights, so a box has to be correct before this is
// called. Card tabs are only usable or locked here, never hidden.
void TfrmZalozkyRights::NahledZalozekStroje()
{
    for (size_t i = 0; i < m_cardBoxes.size(); ++i)
        showTab(m_cardPreview, int(i),
                m_cardBoxes[i]->isChecked() ? TabRights::TabState::Usable
                                            : TabRights::TabState::Locked);
}

void TfrmZalozkyRights::NahledZalozekUdrzby()
{
    for (int position = 1; position <= TabRights::maintenanceTabCount; ++position) {
        QCheckBox *box = maintenanceBox(position);
        // The tick is taken from m_rights, so a click whose write failed is undone on screen.
        box->setChecked(m_rights.maintenanceTicked(position));
        QFont font = box->font();
        // A hidden tab disappears from the register preview, so its check box is struck through to
        // show that state.
        font.setStrikeOut(m_rights.registerTab(position) == TabRights::TabState::Hidden);
        box->setFont(font);
        // Position 4 is index 3 in the register preview and index 2 in the entry preview. Position
        // 1 has no entry tab and would give index -1 there, hence the check below.
        showTab(m_registerPreview, position - 1, m_rights.registerTab(position));
        if (position > 1)
            showTab(m_entryPreview, position - 2, m_rights.entryTab(position));
    }
}

} // namespace admin::users
