#include "machines/nonstepped/forms/SupplementsTab.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMdiag.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines::nonstepped {

namespace {

// The print of the operator's routines, a command of the plan prints.
const QString operatorSheet = u"rUdrObsluha"_s;

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// The installations (Param.AdrKod, comma-separated) whose Bool01 and Str05
// record the warranty check: a workstation setting.
QStringList warrantyInstallations(const QSettings &registry)
{
    QStringList codes;
    for (const QString &code :
         registry.value(u"WarrantyCheckInstallations"_s).toString().split(u',', Qt::SkipEmptyParts))
        codes << code.trimmed();
    return codes;
}

} // namespace

SupplementsTab::SupplementsTab(ui::forms::RegisterWindow &owner, core::AppContext &context,
                               const core::ScreenRegistry &screens, Hooks hooks, QWidget *parent)
    : QWidget(parent)
    , m_owner(owner)
    , m_context(context)
    , m_screens(screens)
    , m_hooks(std::move(hooks))
    , m_supplements(ui::forms::dataModules(context), context.prompt,
                    warrantyInstallations(context.registry))
{
    setObjectName(u"SupplementsTab"_s);
    auto *column = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    column->addLayout(top);

    auto *values = new QGridLayout;
    top->addLayout(values);
    int line = 0;
    const auto add = [&](const QString &caption, QWidget *widget) {
        values->addWidget(new QLabel(caption, this), line, 0);
        values->addWidget(widget, line++, 1);
    };
    const auto editor = [&](const QString &field) { return m_owner.addEditor(this, field); };
    add(tr("Skupina údajů"),
        withButton(editor(u"SkupUdaju"_s), [this] { JvDBComboEdit1ButtonClick(); }));
    add(tr("SKP"), editor(u"SKP"_s));
    add(tr("Útvar"), editor(u"Utvar"_s));
    add(tr("Automotive typ"), editor(u"AutomotiveTyp"_s));
    add(tr("Hmotnost Kg"), editor(u"Hmotnost"_s));
    add(tr("Příkon kW"), editor(u"Prikon"_s));
    add(tr("Výkon kW"), editor(u"Vykon"_s));
    add(tr("Zůst.cena"), editor(u"ZustCena"_s));
    add(tr("Skupina oprav"),
        withButton(editor(u"SkupinaOprav"_s), [this] { JvDBComboEdit2ButtonClick(); }));
    for (const auto &[field, caption, pick] :
         {std::tuple{u"ZodOsobaSafety"_s, tr("Zodp.osoba safety"),
                     std::function<void()>([this] { JvDBComboEdit4ButtonClick(); })},
          std::tuple{u"ZodOsobaStroj"_s, tr("Zodp.osoba stroj"), m_hooks.pickMachinePerson}}) {
        ui::forms::FieldEditor *person = editor(field);
        if (m_hooks.addBulkMenu)
            m_hooks.addBulkMenu(person);
        auto *box = new QWidget(this);
        auto *row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(withButton(person, pick));
        row->addWidget(editor(field + u"Calc"_s), 1);
        add(caption, box);
    }
    auto *templateRow = new QWidget(this);
    auto *templateLine = new QHBoxLayout(templateRow);
    templateLine->setContentsMargins(0, 0, 0, 0);
    m_template = new QCheckBox(tr("Vzor?"), templateRow);
    m_template->setObjectName(u"DBCheckBox10"_s);
    connect(m_template, &QCheckBox::clicked, this, [this] { DBCheckBox10MouseUp(); });
    templateLine->addWidget(m_template);
    ui::forms::FieldEditor *pattern = m_owner.addEditor(templateRow, u"VzorEvidCislo"_s);
    pattern->setEnabled(false);
    templateLine->addWidget(pattern, 1);
    add(QString(), templateRow);

    auto *optional = new QGroupBox(tr("Volitelné údaje"), this);
    auto *fields = new QGridLayout(optional);
    int row = 0;
    for (const QString &field : MachineSupplements::optionalFields()) {
        auto *label = new QLabel(u"l"_s + field, optional);
        label->setObjectName(u"l"_s + field);
        m_labels.insert(field.toLower(), label);
        fields->addWidget(label, row, 0);
        fields->addWidget(new QLabel(u"("_s + field + u")"_s, optional), row, 1);
        ui::forms::FieldEditor *value = m_owner.addEditor(optional, field);
        if (field == u"Bool01"_s)
            m_warrantyBox = value->editor();
        if (field == u"Str05"_s)
            m_warrantyText = value->editor();
        fields->addWidget(value, row++, 2);
    }
    auto *names = new QPushButton(tr("Definovat vlastní názvy"), optional);
    names->setObjectName(u"LMDButton34"_s);
    names->setEnabled(m_screens.contains(u"TfrmDefVolUdaje"_s));
    connect(names, &QPushButton::clicked, this, &SupplementsTab::LMDButton34Click);
    fields->addWidget(names, row, 0, 1, 3);
    top->addWidget(optional);
    // The warranty variants decide what a click or a key on these does.
    for (QWidget *watched : {m_warrantyBox, m_warrantyText})
        if (watched)
            watched->installEventFilter(this);

    // The operator's daily and weekly maintenance, picked from their code list.
    auto *operatorGroup = new QGroupBox(tr("Denní/týdenní údržby prováděné obsluhou stroje"), this);
    auto *operatorRow = new QHBoxLayout(operatorGroup);
    const bool operatorList = m_screens.contains(u"TfrmCisTPMobsluha"_s);
    for (const auto &[field, caption] :
         {std::pair{u"DenPlanOBSL"_s, tr("Denní")}, std::pair{u"TydPlanOBSL"_s, tr("Týdenní")}}) {
        operatorRow->addWidget(new QLabel(caption, operatorGroup));
        ui::forms::FieldEditor *maintenance = m_owner.addEditor(operatorGroup, field);
        std::function<void()> pick;
        if (operatorList)
            pick = [this, name = field] { pickOperatorMaintenance(name); };
        QWidget *box = withButton(maintenance, pick);
        box->findChild<QToolButton *>()->setObjectName(u"btn"_s + field);
        operatorRow->addWidget(box);
    }
    // The operator sheet of the machine and its layout.
    auto *sheet = new QToolButton(operatorGroup);
    sheet->setObjectName(u"LMDButton36"_s);
    sheet->setText(tr("Tisk"));
    sheet->setPopupMode(QToolButton::InstantPopup);
    sheet->setEnabled(m_screens.contains(operatorSheet));
    auto *sheetMenu = new QMenu(sheet);
    sheetMenu->setObjectName(u"PopupMenu5"_s);
    const auto item = [&](const char *name, const QString &text, const QJsonObject &asked) {
        QAction *action = sheetMenu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, asked] { openOperatorSheet(asked); });
    };
    item("Bezstupovitchdreb1", tr("Bez nestupňovitých údržeb"), {{u"nonStepped"_s, false}});
    item("Bezstupovitchdreb2", tr("S nestupňovitými údržbami"), {{u"nonStepped"_s, true}});
    sheetMenu->addSeparator();
    item("Editacevlastnablony1", tr("Editace vlastní šablony "), {{u"design"_s, true}});
    item("Nastavitzptpvodnablonu1", tr("Nastavit zpět původní šablonu "), {{u"reset"_s, true}});
    sheet->setMenu(sheetMenu);
    operatorRow->addWidget(sheet);
    column->addWidget(operatorGroup);
    column->addStretch();

    core::data::TableDataset &machine = tdm(context).fftStroje;
    connect(&machine, &core::data::Dataset::currentChanged, this,
            &SupplementsTab::showTemplateMark);
    connect(&machine, &core::data::Dataset::rowChanged, this, &SupplementsTab::showTemplateMark);
    connect(&machine, &core::data::Dataset::resetDone, this, &SupplementsTab::showTemplateMark);
}

SupplementsTab::~SupplementsTab() = default;

QWidget *SupplementsTab::withButton(ui::forms::FieldEditor *editor,
                                    const std::function<void()> &click)
{
    auto *box = new QWidget(this);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(editor, 1);
    auto *button = new QToolButton(box);
    button->setText(u"..."_s);
    button->setEnabled(bool(click));
    if (click)
        connect(button, &QToolButton::clicked, this, click);
    row->addWidget(button);
    return box;
}

void SupplementsTab::run(const std::function<void()> &operation)
{
    core::data::runShowingErrors(&m_context.prompt, operation);
}

void SupplementsTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_labelsLoaded)
        NactiNazvyVolUdaju();
    showTemplateMark();
}

void SupplementsTab::NactiNazvyVolUdaju()
{
    run([this] {
        const QHash<QString, QString> names = m_supplements.fieldNames();
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            if (QLabel *label = m_labels.value(it.key()))
                label->setText(it.value());
        m_labelsLoaded = true;
    });
}

void SupplementsTab::LMDButton34Click()
{
    run([this] {
        if (m_screens.open(u"TfrmDefVolUdaje"_s, u"Stroje"_s)) {
            NactiNazvyVolUdaju();
            if (m_hooks.namesChanged)
                m_hooks.namesChanged();
        }
        core::data::TableDataset &machine = tdm(m_context).fftStroje;
        if (machine.isActive() && !machine.isEditing())
            machine.refresh();
    });
}

void SupplementsTab::pickInto(const QString &field, const QString &screen,
                              const std::function<QString()> &argument,
                              core::data::TableDataset &list, const QString &listField)
{
    core::data::TableDataset &machine = tdm(m_context).fftStroje;
    if (!machine.isActive() || machine.isEmpty())
        return;
    run([&] {
        if (!m_screens.open(screen, argument()))
            return;
        if (!list.isActive() || list.isEmpty())
            return;
        if (!machine.isEditing())
            machine.edit();
        machine[field] = list[listField].value();
        machine.post();
    });
}

void SupplementsTab::JvDBComboEdit1ButtonClick()
{
    pickInto(
        u"SkupUdaju"_s, u"TfrmStrExCiSkup"_s,
        [this] { return tdm(m_context).fftStroje[u"SkupUdaju"_s].asString(); },
        ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().nxStrExCiSkup,
        u"SkupUdaju"_s);
}

void SupplementsTab::JvDBComboEdit2ButtonClick()
{
    pickInto(
        u"SkupinaOprav"_s, u"TfrmVyberHierTypOpr7"_s,
        [] {
            return QString::fromUtf8(
                QJsonDocument(QJsonObject{{u"picker"_s, true}}).toJson(QJsonDocument::Compact));
        },
        ui::forms::dataModules(m_context).get<core::modules::TDMLookUp>().nxSkupinyOprav,
        u"SkupinaOprav"_s);
}

void SupplementsTab::pickOperatorMaintenance(const QString &field)
{
    pickInto(
        field, u"TfrmCisTPMobsluha"_s,
        [this, &field] { return tdm(m_context).fftStroje[field].asString(); },
        ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().fftCisTPMobsluha,
        u"IDprof"_s);
}

void SupplementsTab::openOperatorSheet(QJsonObject asked)
{
    core::data::TableDataset &machine = tdm(m_context).fftStroje;
    if (!asked.contains(u"design"_s) && !asked.contains(u"reset"_s)) {
        if (!machine.isActive() || machine.isEmpty())
            return;
        asked.insert(u"machines"_s, QJsonArray{machine[u"EvidCislo"_s].asString()});
    }
    run([&] {
        m_screens.open(operatorSheet,
                       QString::fromUtf8(QJsonDocument(asked).toJson(QJsonDocument::Compact)));
    });
}

void SupplementsTab::JvDBComboEdit4ButtonClick()
{
    core::modules::TDM &dm = tdm(m_context);
    if (!dm.fftStroje.isActive() || dm.fftStroje.isEmpty())
        return;
    run([&] {
        core::data::TableDataset &workers = dm.fftPracovnici;
        if (!workers.isActive())
            workers.open();
        const QVariant person = dm.fftStroje[u"ZodOsobaSafety"_s].value();
        if (person.isNull() || !workers.locate(u"OsobniCislo"_s, {person}))
            workers.first();
        if (!m_screens.open(u"TfrmCisPrac"_s) || workers.isEmpty())
            return;
        // Left in edit: the user posts with the rest of the card.
        if (!dm.fftStroje.isEditing())
            dm.fftStroje.edit();
        dm.fftStroje[u"ZodOsobaSafety"_s] = workers[u"OsobniCislo"_s].value();
    });
}

void SupplementsTab::DBCheckBox10MouseUp()
{
    run([this] { m_supplements.templateMarked(m_template->isChecked()); });
    showTemplateMark();
}

void SupplementsTab::showTemplateMark()
{
    const core::data::TableDataset &machine = tdm(m_context).fftStroje;
    m_template->setChecked(machine.isActive() && !machine.isEmpty()
                           && machine[u"JeVzor"_s].asBool());
}

bool SupplementsTab::eventFilter(QObject *watched, QEvent *event)
{
    const bool warranty =
        (watched == m_warrantyBox || watched == m_warrantyText) && m_supplements.recordsWarranty();
    if (!warranty)
        return QWidget::eventFilter(watched, event);
    if (watched == m_warrantyBox) {
        // Only the record changes Bool01: a click asks, a key does nothing.
        if (event->type() == QEvent::MouseButtonPress) {
            run([this] { m_supplements.recordWarrantyCheck(m_context.clock.today()); });
            return true;
        }
        return event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::KeyPress;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete)
            return true;
        if (!key->text().isEmpty() && key->text().at(0).isPrint())
            return !m_supplements.warrantyTextEditable();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace machines::nonstepped
