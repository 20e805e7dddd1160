#include "stock/forms/RequisitionWindow.h"

#include "stock/RequisitionConfirmation.h"
#include "stock/RequisitionRegister.h"

#include "core/app/AppContext.h"
#include "core/app/MaterialPick.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/app/ShellValues.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QBoxLayout>
#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

const char *const evidContext = "stock::TfrmEvidZadanky";
const char *const confirmContext = "stock::TfrmZadankySklad";

} // namespace

RequisitionWindow::RequisitionWindow(const QString &formName,
                                     std::unique_ptr<RequisitionCursors> cursors,
                                     core::AppContext &context, shell::Shell &shell,
                                     const char *trContext, QWidget *owner)
    : RegisterWindow(requisitionRegisterDeclaration(formName, *cursors, trContext), context, owner)
    , m_context(context)
    , m_shell(shell)
    , m_heads(own(std::move(cursors->heads)))
    , m_lines(own(std::move(cursors->lines)))
{
    setObjectName(formName);
    auto *lower = new QWidget(this);
    auto *layout = new QVBoxLayout(lower);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QCoreApplication::translate(trContext, " Řádky"), lower));
    m_lineGrid = new ui::forms::DatasetGrid(m_lines, context.prompt, lower);
    m_lineGrid->setObjectName(u"SMDBGrid2"_s);
    m_lineGrid->setColumns(
        {{u"KodMat"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Kód"), 14},
         {u"NazevMat"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Název"), 30},
         {u"Sklad"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Sklad"), 8},
         {u"ZadanyPocet"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Požadováno"), 10},
         {u"CenaZadMJ"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Cena/MJ"), 10},
         {u"PotvrzeneVydano"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Potvrzené Vydáno"),
          10},
         {u"Poznamka"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Poznámka"), 30}},
        evidContext);
    for (auto &column : m_lineGrid->columns())
        column.designReadOnly = true;
    layout->addWidget(m_lineGrid, 1);
    splitBelowTabs(lower);
    auto *record = new QPushButton(QCoreApplication::translate(trContext, "Údržby"), listBar());
    record->setObjectName(u"btnUdrzby"_s);
    record->setToolTip(
        QCoreApplication::translate(trContext, "Odskok na podrobný zápis provedené údržby"));
    listBarRow()->addWidget(record);
    connect(record, &QPushButton::clicked, this, &RequisitionWindow::openRecord);
    connect(masterGrid(), &QAbstractItemView::doubleClicked, this, &RequisitionWindow::openRecord);
    core::data::runShowingErrors(&context.prompt, [this] {
        m_heads.open();
        m_lines.open();
        m_heads.last();
    });
}

void RequisitionWindow::opened(const core::ScreenCall &call)
{
    RegisterWindow::opened(call);
    bool isNumber = false;
    const qint64 number = call.argument.toLongLong(&isNumber);
    if (!isNumber)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_heads.locate(u"CisZadanky"_s, {number}))
            m_heads.last();
    });
}

void RequisitionWindow::openRecord()
{
    if (m_heads.isEmpty() || m_heads[u"JeStorno"_s].asBool() || !m_shell.itemEnabled(u"PrUdrzby"_s))
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_shell.screens.open(u"TfrmUdrzby"_s,
                             m_heads[u"IDstroje"_s].asString() + u'\t'
                                 + m_heads[u"IDprof"_s].asString() + u'\t'
                                 + m_heads[u"ProfPC"_s].asString());
    });
}

TfrmEvidZadanky::TfrmEvidZadanky(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : RequisitionWindow(u"TfrmEvidZadanky"_s,
                        std::make_unique<RequisitionCursors>(context.connection), context, shell,
                        evidContext, owner)
{
    setWindowTitle(tr("Evidence Žádanky"));
    heads().setReadOnly(true);
    lines().setReadOnly(true);
}

TfrmZadankySklad::TfrmZadankySklad(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : RequisitionWindow(u"TfrmZadankySklad"_s,
                        std::make_unique<RequisitionCursors>(context.connection), context, shell,
                        confirmContext, owner)
{
    setWindowTitle(tr("Potvrzování výdeje na žádankách"));
    heads().setReadOnly(true);
    // Only the confirmed quantity and the note are typed.
    for (auto &column : lineGrid()->columns()) {
        const bool typed =
            column.fieldName == u"PotvrzeneVydano" || column.fieldName == u"Poznamka";
        column.designReadOnly = !typed;
        if (typed)
            column.titleColour = QColor(Qt::green).lighter(150);
    }
    auto *row = listBarRow();
    const auto button = [this, row](const QString &text, const char *name) {
        auto *b = new QPushButton(text, listBar());
        b->setObjectName(QString::fromLatin1(name));
        row->addWidget(b);
        return b;
    };
    m_fill = button(tr("Naplnit výdej dle požadavků"), "btnNaplnit");
    m_fix = button(tr("FIXACE"), "btnFixace");
    m_unfix = button(tr("ODFIXACE"), "btnOdfixace");
    m_add = button(u"+"_s, "btnPridat");
    connect(m_fill, &QPushButton::clicked, this, &TfrmZadankySklad::fill);
    connect(m_fix, &QPushButton::clicked, this, &TfrmZadankySklad::fix);
    connect(m_unfix, &QPushButton::clicked, this, &TfrmZadankySklad::unfix);
    connect(m_add, &QPushButton::clicked, this, &TfrmZadankySklad::addMaterial);
    connect(&heads(), &core::data::Dataset::currentChanged, this, &TfrmZadankySklad::updateButtons);
    updateButtons();
}

bool TfrmZadankySklad::allowed() const
{
    auto &main = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    return m_context.connection
        .scalar(u"SELECT ZadankySklad FROM UisParam WHERE KodUIS = ?"_s, {main.loggedUserCode()})
        .toBool();
}

void TfrmZadankySklad::updateButtons()
{
    RequisitionConfirmation::Buttons state;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!heads().isEmpty() && allowed())
            state = RequisitionConfirmation::buttonsFor(
                RequisitionConfirmation(m_context.connection, m_context.clock)
                    .stateOf(heads()[u"CisZadanky"_s].value().toLongLong()));
    });
    m_fill->setEnabled(state.fill);
    m_fix->setEnabled(state.fix);
    m_unfix->setEnabled(state.unfix);
    m_add->setEnabled(state.add);
    lines().setReadOnly(!state.fill);
}

void TfrmZadankySklad::fill()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        if (lines().isEditing())
            lines().post();
        if (RequisitionConfirmation(m_context.connection, m_context.clock)
                .fillFromRequests(heads()[u"CisZadanky"_s].value().toLongLong(), m_context.prompt))
            lines().refresh();
    });
}

void TfrmZadankySklad::fix()
{
    auto &main = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (lines().isEditing())
            lines().post();
        RequisitionConfirmation(m_context.connection, m_context.clock)
            .fix(heads()[u"CisZadanky"_s].value().toLongLong(), main.loggedUserCode(),
                 m_context.prompt);
        heads().refresh();
        lines().refresh();
    });
    updateButtons();
}

void TfrmZadankySklad::addMaterial()
{
    const QStringList codes =
        core::pickMaterials(m_shell.screens, m_context.shellValues, {}, {.several = true}).chosen;
    if (codes.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (RequisitionConfirmation(m_context.connection, m_context.clock)
                .addMaterials(heads()[u"CisZadanky"_s].value().toLongLong(), codes,
                              m_context.prompt)
            > 0)
            lines().refresh();
    });
}

void TfrmZadankySklad::unfix()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        RequisitionConfirmation(m_context.connection, m_context.clock)
            .unfix(heads()[u"CisZadanky"_s].value().toLongLong(), m_context.prompt);
        heads().refresh();
        lines().refresh();
    });
    updateButtons();
}

} // namespace stock
