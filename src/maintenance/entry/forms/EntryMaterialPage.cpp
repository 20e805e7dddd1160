#include "maintenance/entry/forms/EntryMaterialPage.h"
#include "ui/forms/FocusWatch.h"
#include "maintenance/entry/forms/MaterialTools.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "maintenance/entry/EntryTabs.h"
#include "maintenance/entry/material/EntryMaterial.h"
#include "maintenance/plan/forms/PlanResourceList.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

// The key released in a field, handed on at once.
class KeyWatch : public QObject
{
public:
    KeyWatch(QObject *owner, std::function<void(int)> handler)
        : QObject(owner)
        , m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease)
            m_handler(static_cast<QKeyEvent *>(event)->key());
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(int)> m_handler;
};

} // namespace

EntryMaterialPage::EntryMaterialPage(core::AppContext &context, shell::Shell &shell,
                                     QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_shell(shell)
    , m_reader(ui::forms::dataModules(context))
{
    auto &dm2 = ui::forms::dataModules(m_context).get<core::modules::TDM2>();
    setObjectName(EntryTabs::Material);
    auto *column = new QVBoxLayout(this);
    m_grid = machines::addResourceList(
        column, this, tr("Materiál"), dm2.fftUdrzbyMat, u"SMDBGrid4"_s, u"DBNavigator3"_s,
        {{u"KodMat"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Kód mat."), 15},
         {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Množství"), 0},
         {u"CenaMJ"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Cena/MJ"), 0},
         {u"KodModul"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Modul"), 10},
         {u"DPH"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "DPH"), 5},
         {u"CisZadanky"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Žádanka"), 8},
         {u"Umisteni"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Umístění"), 10},
         {u"Dim4"_s, nullptr, 10},
         {u"PozadMnozstvi"_s,
          QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Požad.množství"), 0},
         {u"Sklad"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Sklad"), 10}},
        EntryTabs::translationContext, m_context.prompt);
    buildReaderTools(column);
}

void EntryMaterialPage::buildReaderTools(QBoxLayout *column)
{
    auto *line = new QHBoxLayout;
    auto *reader = new QPushButton(tr("Snímač"), this);
    reader->setObjectName(u"btnScanner"_s);
    reader->setToolTip(tr("Režim snímače čárových kódů"));
    connect(reader, &QPushButton::clicked, this, &EntryMaterialPage::btnScannerClick);
    line->addWidget(reader);
    m_readerField = new QPlainTextEdit(this);
    m_readerField->setObjectName(u"MemoSnimac2"_s);
    m_readerField->setFrameShape(QFrame::NoFrame);
    m_readerField->setMaximumSize(180, 40);
    m_readerField->installEventFilter(
        new KeyWatch(m_readerField, [this](int key) { readerKeyReleased(key); }));
    m_readerField->installEventFilter(
        new ui::forms::FocusWatch(m_readerField, QEvent::FocusOut, [this] { readerLeft(); }));
    line->addWidget(m_readerField);
    line->addStretch(1);
    column->addLayout(line);
    m_tools = new MaterialTools(m_context, m_shell.screens, m_shell.progress, m_grid, *line,
                                *column, this);
    buildZeroQuantityMenu();
}

// Kept for one installation (the workstation setting names it).
void EntryMaterialPage::buildZeroQuantityMenu()
{
    if (core::modules::tdm2::installationRule(
            ui::forms::dataModules(m_context).get<core::modules::TDM>(),
            u"EntryZeroQuantityDeleteInstallation"_s)) {
        QWidget *materialGrid = m_grid;
        auto *menu = new QMenu(materialGrid);
        menu->setObjectName(u"pmTalvik"_s);
        QAction *item = menu->addAction(tr("Vymazat položky s nulovým množstvím "));
        item->setObjectName(u"TalvikDel"_s);
        connect(item, &QAction::triggered, this, &EntryMaterialPage::TalvikDelClick);
        materialGrid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(
            materialGrid, &QWidget::customContextMenuRequested, menu,
            [materialGrid, menu](const QPoint &at) { menu->popup(materialGrid->mapToGlobal(at)); });
    }
}

void EntryMaterialPage::btnScannerClick()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_readerSettings = m_reader.settings();
        m_reader.prepare();
    });
    m_readerField->clear();
    m_readerField->setFocus();
    if (m_readerSettings.switchesKeyboard)
        m_shell.keyboard.PrepniKlavesniciEN();
}

void EntryMaterialPage::TabSheet3Show()
{
    if (m_tools->gridTakesKeys()) {
        m_grid->setFocus();
        return;
    }
    bool reader = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        reader = EntryMaterial(ui::forms::dataModules(m_context), m_context.prompt).startsReader();
    });
    if (!reader)
        return;
    btnScannerClick();
    if (!m_readerSettings.switchesKeyboard)
        m_shell.keyboard.PrepniKlavesniciEN();
}

void EntryMaterialPage::readerKeyReleased(int key)
{
    try {
        if (m_reader.keyReleased(key, m_readerField->toPlainText(), m_readerSettings))
            m_readerField->clear();
    } catch (const std::exception &error) {
        m_context.prompt.message(u"Error!"_s, core::Prompt::Icon::Error);
        m_context.prompt.message(QString::fromUtf8(error.what()), core::Prompt::Icon::None);
    }
}

void EntryMaterialPage::readerLeft()
{
    if (m_readerSettings.switchesKeyboard)
        m_shell.keyboard.PrepniKlavesniciCS(u"Czech"_s);
}

void EntryMaterialPage::TalvikDelClick()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_reader.deleteZeroQuantity(); });
}

} // namespace maintenance::entry
