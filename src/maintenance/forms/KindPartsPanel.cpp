/*
 * Fills a hidden check list with the parts KindParts offers for the current kind and hands the
 * ticked ones back to KindParts as material rows. The tree items are the only store between
 * offer() and take(): the columns hold code, module and name, item data holds the module group,
 * and take() rebuilds the parts from them. Both methods read the current row of the shared kinds
 * table when they are called. The reads and writes run inside runShowingErrors with the context's
 * prompt.
 */
#include "maintenance/forms/KindPartsPanel.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/forms/KindsData.h"
#include "maintenance/kinds/KindParts.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

// The part's module group rides with the item, unseen.
constexpr int groupRole = Qt::UserRole;

// The dummy "#" target exists only to make the label emit linkActivated, which the constructor
// ties to markAll(). The text is escaped because it is set into rich text.
QLabel *link(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(u"<a href=\"#\">"_s + text.toHtmlEscaped() + u"</a>"_s, parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return label;
}

} // namespace

KindPartsPanel::KindPartsPanel(core::AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    setObjectName(u"KindPartsPanel"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_offer = new QPushButton(tr("Výběr materiálu"), this);
    m_offer->setObjectName(u"LMDButton5"_s);
    m_offer->setToolTip(tr("Výběr materiálu z dílů přiřazených ke strojům"));
    column->addWidget(m_offer, 0, Qt::AlignLeft);

    m_panel = new QWidget(this);
    m_panel->setObjectName(u"PanelDily"_s);
    auto *inner = new QVBoxLayout(m_panel);
    inner->setContentsMargins(0, 0, 0, 0);
    m_parts = new QTreeWidget(m_panel);
    m_parts->setObjectName(u"gridDily"_s);
    m_parts->setRootIsDecorated(false);
    // take() reads these columns by number (0 code, 1 module, 2 name), so a change of order here
    // must be made there and in offer() too.
    m_parts->setHeaderLabels({tr("Kód materiálu"), tr("Modul"), tr("Název")});
    inner->addWidget(m_parts, 1);
    auto *row = new QHBoxLayout;
    QLabel *all = link(u"lblOznacitVse"_s, tr("Označit vše"), m_panel);
    QLabel *none = link(u"lblOdznacitVse"_s, tr("Odznačit vše"), m_panel);
    row->addWidget(all);
    row->addWidget(none);
    row->addStretch();
    auto *ok = new QPushButton(tr("OK"), m_panel);
    ok->setObjectName(u"btnDilyOK"_s);
    auto *back = new QPushButton(tr("Zpět"), m_panel);
    back->setObjectName(u"btnDilyZpet"_s);
    row->addWidget(ok);
    row->addWidget(back);
    inner->addLayout(row);
    column->addWidget(m_panel, 1);
    // The panel stays hidden until offer() shows it; leave() hides it again.
    m_panel->hide();

    connect(m_offer, &QPushButton::clicked, this, &KindPartsPanel::offer);
    connect(ok, &QPushButton::clicked, this, &KindPartsPanel::take);
    connect(back, &QPushButton::clicked, this, &KindPartsPanel::leave);
    connect(all, &QLabel::linkActivated, this, [this] { markAll(true); });
    connect(none, &QLabel::linkActivated, this, [this] { markAll(false); });
}

void KindPartsPanel::offer()
{
    const core::data::TableDataset &kinds = kindsModule(m_context).fftStupneUdrzby;
    if (!kinds.isActive() || kinds.isEmpty())
        return;
    // A locked kind's material is not changed, as its tab is disabled then.
    if (kinds[u"Zamek"_s].asBool()) {
        m_context.prompt.warning(tr("Věta je zamčená. Nelze provést!"));
        return;
    }
    // Emptied first, so that a second press while the panel is open does not list the parts twice.
    m_parts->clear();
    core::services::WaitCursor wait;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Before "::" C++ looks up only namespaces and types, so kinds::KindParts is found in the
        // namespace although a local variable is also called kinds.
        for (const kinds::KindParts::Part &part :
             kinds::KindParts(m_context.connection).offer(kinds[u"Nazev"_s].asString())) {
            auto *item = new QTreeWidgetItem(m_parts, {part.code, part.module, part.name});
            item->setData(0, groupRole, part.group);
            // An item gets a check box only once a check state is set, so the unticked state has
            // to be written too.
            item->setCheckState(0, Qt::Unchecked);
        }
    });
    m_panel->show();
}

void KindPartsPanel::markAll(bool marked)
{
    core::services::WaitCursor wait;
    for (int at = 0; at < m_parts->topLevelItemCount(); ++at)
        m_parts->topLevelItem(at)->setCheckState(0, marked ? Qt::Checked : Qt::Unchecked);
}

void KindPartsPanel::leave()
{
    m_panel->hide();
    m_parts->clear();
}

// Turns the ticked items into material rows of the current kind: check the right, collect, add,
// refresh, close, then report the unknown codes. With nothing ticked, add() gets an empty vector.
void KindPartsPanel::take()
{
    core::modules::TDM &dm = kindsModule(m_context);
    const core::data::TableDataset &kinds = dm.fftStupneUdrzby;
    if (!kinds.isActive() || kinds.isEmpty())
        return;
    const QString kind = kinds[u"Nazev"_s].asString();
    // The rules a new material row of the kind meets.
    if (!dm.kindRights.KontrolaDrUdrRights(kind)) {
        m_context.prompt.warning(tr("Nemáte přiděleno právo na tento druh údržby!"));
        return;
    }
    std::vector<kinds::KindParts::Part> chosen;
    for (int at = 0; at < m_parts->topLevelItemCount(); ++at) {
        const QTreeWidgetItem *item = m_parts->topLevelItem(at);
        // Part takes code, name, module, group, while the columns run code, module, name; hence
        // the text indexes 0, 2, 1.
        if (item->checkState(0) == Qt::Checked)
            chosen.push_back(
                {item->text(0), item->text(2), item->text(1), item->data(0, groupRole).toString()});
    }
    QStringList unknown;
    bool added = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        unknown = kinds::KindParts(m_context.connection).add(kind, chosen);
        // Reached only when add() did not throw. On a failure the flag stays false and the method
        // returns with the panel and its ticks untouched, so the user can try again.
        added = true;
    });
    if (!added)
        return;
    core::data::TableDataset &material =
        ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftStupneUdrzbyMat;
    // A run of its own: an error in the refresh does not keep the panel from closing, since the
    // parts are already added. A closed table is left closed.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (material.isActive())
            material.refresh();
    });
    leave();
    // Codes that add() returned are named in one warning after the rest is done; with A1 and B2
    // the second line reads "A1, B2".
    if (!unknown.isEmpty())
        m_context.prompt.warning(tr("Kód materiálu není v číselníku.") + u'\n'
                                 + unknown.join(u", "_s));
}

} // namespace maintenance::forms
