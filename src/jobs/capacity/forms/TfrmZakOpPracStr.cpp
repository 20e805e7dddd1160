#include "jobs/capacity/forms/TfrmZakOpPracStr.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMzak.h"
#include "jobs/capacity/CombinationFill.h"
#include "jobs/capacity/forms/ToolShopPrints.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/ScreenServices.h"

#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace jobs::capacity::forms {

namespace {

constexpr const char *translationContext = "jobs::capacity::forms::TfrmZakOpPracStr";
using Button = ui::kit::NavigatorActions::Button;

core::data::TableDataset &combinationsOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMzak>().nxZakOpPracStr;
}

ui::kit::RegisterDeclaration declaration(core::data::TableDataset &combinations)
{
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmZakOpPracStr"_s;
    d.master = &combinations;
    d.keyField = u"TypOp"_s;
    d.context = translationContext;
    d.tabs = {ui::kit::RegisterTab{
        .name = u"tsZakOpPracStr"_s,
        .caption = QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmZakOpPracStr", "ZakOpPracStr")}};
    d.list = {
        .page = u"tsZakOpPracStr"_s,
        .grid = u"SMDBGrid1"_s,
        .columns =
            {{u"TypOp"_s, QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmZakOpPracStr", "Operace"),
              8},
             {u"OsobniCislo"_s,
              QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmZakOpPracStr", "Osobní č."), 8},
             {u"PracCalc"_s,
              QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmZakOpPracStr", "Pracovník"), 24},
             {u"IDstroje"_s, QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmZakOpPracStr", "Stroj"),
              12},
             {u"NazevStrojeCalc"_s,
              QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmZakOpPracStr", "Název stroje"), 24},
             {u"JePlatny"_s,
              QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmZakOpPracStr", "Platný?"), 6},
             {u"Poznamka"_s,
              QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmZakOpPracStr", "Poznámka"), 30},
             {u"JeStart"_s, QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmZakOpPracStr", "Start?"),
              6},
             {u"DatCasZapis"_s,
              QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmZakOpPracStr", "Zápis"), 16},
             {u"DatCasStart"_s,
              QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmZakOpPracStr", "Start"), 16},
             {u"CisZak"_s, QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmZakOpPracStr", "Zakázka"),
              8},
             {u"CisVykres"_s,
              QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmZakOpPracStr", "Podsestava"), 16},
             {u"TypOpNazevCalc"_s,
              QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmZakOpPracStr", "Název operace"), 24}},
        .sort = {{u"TypOp"_s, u"byDefault"_s},
                 {u"OsobniCislo"_s, u"byOsobniCislo2"_s},
                 {u"IDstroje"_s, u"byIDstroje"_s}},
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Delete,
                    Button::Edit, Button::Post, Button::Cancel},
        .filter = {.lamp = u"btnFiltr"_s},
        .okInPicker = false,
    };
    return d;
}

} // namespace

TfrmZakOpPracStr::TfrmZakOpPracStr(core::AppContext &context, QWidget *owner)
    : RegisterWindow(declaration(combinationsOf(context)), context, owner)
    , m_combinations(combinationsOf(context))
{
    setObjectName(u"TfrmZakOpPracStr"_s);
    setWindowTitle(tr("Operace/Pracovník/Stroj (ZakOpPracStr)"));
    // Only the validity and the note are edited here; the terminal writes the rest.
    for (int i = 0; i < m_combinations.fieldCount(); ++i) {
        core::data::Field &field = m_combinations.fieldAt(i);
        if (!field.isReadOnly() && field.name() != u"JePlatny"_s && field.name() != u"Poznamka"_s) {
            field.setReadOnly(true);
            m_lockedFields.push_back(&field);
        }
    }
    core::data::runShowingErrors(&context.prompt, [this] {
        m_combinations.isActive() ? m_combinations.refresh() : m_combinations.open();
    });
    listNavigator()->setDeleteAsked(true);

    QHBoxLayout *bar = listBarRow();
    auto *find = new QPushButton(tr("Najít"), listBar());
    find->setObjectName(u"LMDButton15"_s);
    connect(find, &QPushButton::clicked, this, [this] {
        ui::forms::GridFindDialog::run(*masterGrid(), this->context().prompt, this);
    });
    bar->addWidget(find);

    auto *fillButton = new QPushButton(tr("Naplnit"), this);
    fillButton->setObjectName(u"btnAll"_s);
    connect(fillButton, &QPushButton::clicked, this, &TfrmZakOpPracStr::fill);
    auto *printButton = new QPushButton(tr("Tisky"), this);
    printButton->setObjectName(u"btnTisky"_s);
    m_prints = new QMenu(printButton);
    m_prints->setObjectName(u"PopupTisky"_s);
    printButton->setMenu(m_prints);
    ToolShopPrints::addTo(*m_prints, context, m_combinations);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    connect(ok, &QPushButton::clicked, this, [this] { finish(true); });
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    connect(back, &QPushButton::clicked, this, [this] { finish(false); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(fillButton);
    buttons->addWidget(printButton);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(back);
    static_cast<QBoxLayout *>(layout())->addLayout(buttons);
    resize(1100, 600);
}

TfrmZakOpPracStr::~TfrmZakOpPracStr()
{
    for (core::data::Field *field : m_lockedFields)
        field->setReadOnly(false);
    // The shared combinations lose the screen's filter with it.
    core::data::runShowingErrors(&context().prompt, [this] {
        m_combinations.setFiltered(false);
        m_combinations.setFilterText({});
    });
}

void TfrmZakOpPracStr::fill()
{
    core::AppContext &app = context();
    if (!app.prompt.confirm(CombinationFill::question()))
        return;
    if (core::data::runShowingErrors(&app.prompt, [&] {
            if (m_combinations.isEditing())
                m_combinations.post();
            CombinationFill::fill(app.connection);
            m_combinations.refresh();
        }))
        app.prompt.message(tr("OK"));
}

void TfrmZakOpPracStr::finish(bool post)
{
    const bool done = core::data::runShowingErrors(&context().prompt, [&] {
        if (m_combinations.isEditing())
            post ? m_combinations.post() : m_combinations.cancel();
    });
    if (done)
        post ? accept() : reject();
}

} // namespace jobs::capacity::forms
