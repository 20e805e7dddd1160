#include "maintenance/forms/KindCopyPanel.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "maintenance/forms/KindsData.h"
#include "maintenance/kinds/KindCopy.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

constexpr const char *textContext = "maintenance::forms::KindCopyPanel";

} // namespace

KindCopyPanel::KindCopyPanel(core::AppContext &context, core::data::TableDataset &sources,
                             QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_sources(sources)
{
    setObjectName(u"FrameKopieDruhUdrzby1"_s);
    m_sources.setIndexName(u"byNazevAsc"_s);
    m_sources.setReadOnly(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(tr("Vyberte druh údržby, jejíž obsah chcete zkopírovat"), this));
    m_grid = new ui::forms::DatasetGrid(m_sources, context.prompt, this);
    m_grid->setObjectName(u"gridKopie"_s);
    m_grid->setColumns(
        {{u"Nazev"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindCopyPanel", "Název")},
         {u"Interval"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindCopyPanel", "Interval (dny)")},
         {u"DniPred"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::KindCopyPanel", "Hlásit před (dny)")},
         {u"Te"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindCopyPanel", "Toleranční pole před")},
         {u"To"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindCopyPanel", "Toleranční pole po")},
         {u"TypUdr"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindCopyPanel", "Typ údržby")}},
        textContext);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    column->addWidget(m_grid, 1);

    auto *row = new QHBoxLayout;
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(m_sources, context.prompt, this);
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last});
    row->addWidget(navigator);
    row->addStretch();
    m_copy = new QPushButton(tr("Kopírovat"), this);
    m_copy->setObjectName(u"BitBtn1"_s);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"BitBtn2"_s);
    row->addWidget(m_copy);
    row->addWidget(back);
    column->addLayout(row);
    connect(m_copy, &QPushButton::clicked, this, &KindCopyPanel::copy);
    connect(back, &QPushButton::clicked, this, &KindCopyPanel::leave);
    // Enter copies and Esc leaves the panel, not the register around it.
    for (const QKeySequence key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        connect(new QShortcut(key, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut),
                &QShortcut::activated, this, &KindCopyPanel::copy);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr,
                          Qt::WidgetWithChildrenShortcut),
            &QShortcut::activated, this, &KindCopyPanel::leave);
    hide();
}

void KindCopyPanel::open()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_sources.isActive() ? m_sources.refresh() : m_sources.open();
        m_copying = true;
        show();
        m_grid->setFocus();
    });
}

void KindCopyPanel::leave()
{
    hide();
    m_sources.close();
    m_copying = false;
}

void KindCopyPanel::copy()
{
    core::data::TableDataset &target = kindsModule(m_context).fftStupneUdrzby;
    if (!target.isActive() || target.isEmpty() || target[u"Nazev"_s].asString().isEmpty()
        || !m_sources.isActive() || m_sources.isEmpty())
        return;
    const QString source = m_sources[u"Nazev"_s].asString();
    const QString refusal = kinds::KindCopy::refusal(m_sources[u"TypUdr"_s].displayText(),
                                                     target[u"TypUdr"_s].displayText());
    if (!refusal.isEmpty()) {
        m_context.prompt.message(refusal, core::Prompt::Icon::Warning);
        return;
    }
    if (m_context.prompt.ask(kinds::KindCopy::question(source, target[u"Nazev"_s].displayText()))
        != core::Prompt::Answer::Yes)
        return;
    bool done = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        kinds::KindCopy(m_context.connection, target).copy(source);
        done = true;
    });
    if (!done)
        return;
    // The kind's open rows show what was merged into them.
    core::modules::TDM2 &rows = ui::forms::dataModules(m_context).get<core::modules::TDM2>();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        for (core::data::TableDataset *detail :
             {&rows.fftStupneUdrzbyProfs, &rows.fftStupneUdrzbyPrac, &rows.fftStupneUdrzbyMat,
              &rows.nxUkonyDrUdr})
            if (detail->isActive())
                detail->refresh();
    });
    leave();
    Q_EMIT copied();
}

} // namespace maintenance::forms
