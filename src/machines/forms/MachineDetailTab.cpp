/*
 * Builds the detail page of the machine register and handles its edits of the current row of
 * fftStroje. The build methods create the widgets once; after that the dataset's signals drive
 * showFlags, which recolours the warnings. The pickers share one path: check that there is a
 * machine row, open a list or screen, and write the choice back inside run, which shows errors to
 * the user. Longer jobs report through m_service->progress and have to end with ProgressPanelHide,
 * since that callback opens the panel but doesn't close it.
 */
#include "machines/forms/MachineDetailTab.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/data/WalkPace.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/schema/upgrade/ParamRow.h"
#include "machines/card/BulkEdit.h"
#include "machines/MachineHeader.h"
#include "machines/card/OutOfService.h"
#include "machines/forms/MachineCardPrint.h"
#include "machines/forms/MachineCardScreens.h"
#include "core/requests/KindPickerRequest.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/LookupPicker.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// The picker button names of the slots, and their clear buttons.
constexpr std::array<const char *, 5> slotBoxes{"LMDGroupBox2", "LMDGroupBox3", "LMDGroupBox4",
                                                "LMDGroupBox5", "LMDGroupBox7"};
// Indexed by slot - 1 like slotBoxes and slotClears: slot 4 has the picker LMDButton7 and the
// clear button LMDButton12.
constexpr std::array<const char *, 5> slotPickers{"LMDButton1", "LMDButton2", "LMDButton3",
                                                  "LMDButton7", "LMDButton9"};
constexpr std::array<const char *, 5> slotClears{"LMDButton8", "LMDButton10", "LMDButton11",
                                                 "LMDButton12", "LMDButton13"};

// Describes one code field with a picker button and a read-only name beside it. buildMain makes
// the widgets from it, and pickCode takes the dialog's form name, caption and name column from it.
struct CodePicker
{
    const char *field;
    const char *button;
    const char *formName;
    const char *caption;
    const char *nameField;
    const char *shownName; // the machine's look-up of the code's name
    const char *nameLabel;
    const char *menuItem; // the code list a click on the name opens
};

// The order matters: buildMain pairs these entries by index with its own array of row captions, so
// a new or moved entry needs the same change there.
const std::array<CodePicker, 4> codePickers{{
    {"NaklStredisko", "RxDBComboEdit7", "TfrmNS",
     QT_TRANSLATE_NOOP("machines::MachineDetailTab", "Nákladová střediska"), "Nazev",
     "NaklStredNazevLookup", "DBText8", "mniNaklStred"},
    {"BodOdstavky", "RxDBComboEdit8", "TfrmBO",
     QT_TRANSLATE_NOOP("machines::MachineDetailTab", "Body odstávky"), "Nazev",
     "BodOdstavkyNazevLookUp", "DBText7", "mniBodyOdst"},
    {"Umisteni", "RxDBComboEdit9", "TfrmUmisteni",
     QT_TRANSLATE_NOOP("machines::MachineDetailTab", "Umístění"), "Nazev", "UmisteniNazevLookUp",
     "DBText6", "mniUmisteni"},
    {"Riziko", "JvDBComboEdit8", "TfrmRizika",
     QT_TRANSLATE_NOOP("machines::MachineDetailTab", "Rizika"), "Popis", "RizikoPopisLookUp",
     "DBText9", ""},
}};

// A field not named here gets nxRizikaLU, so a new entry in codePickers needs its own branch
// unless it uses that list.
core::data::Dataset &pickerList(core::modules::TDMLookUp &lookUp, const QString &field)
{
    if (field == u"NaklStredisko"_s)
        return lookUp.fftNaklStrediskaLU;
    if (field == u"BodOdstavky"_s)
        return lookUp.fftBodyOdstavkyLU;
    if (field == u"Umisteni"_s)
        return lookUp.fftUmisteniLU;
    return lookUp.nxRizikaLU;
}

// The fields whose editors carry "Hromadná editace".
const QStringList bulkFields = {u"Typ1"_s,        u"Typ2"_s,          u"Typ3"_s,
                                u"Typ4"_s,        u"NaklStredisko"_s, u"BodOdstavky"_s,
                                u"Umisteni"_s,    u"Vyrobce"_s,       u"DatumInstalace"_s,
                                u"DatumVyroby"_s, u"Riziko"_s,        u"ZodOsobaStroj"_s};

// Forwards a double click on an editor's inner widget.
class DoubleClick : public QObject
{
public:
    // The watched widget becomes the parent, so the filter lives exactly as long as it does and
    // nobody has to keep or delete the pointer.
    DoubleClick(QWidget *watched, std::function<void()> action)
        : QObject(watched)
        , m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            m_action();
            // Consumed, so the editor doesn't also act on the double click, for example by
            // selecting a word.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

// Sets up the two helpers first, then the widgets, and connects the dataset last. The
// out-of-service helper reaches the shell through callbacks: whether a plan recalculation runs,
// the date dialog and the progress panel.
MachineDetailTab::MachineDetailTab(ui::forms::RegisterWindow &owner, core::AppContext &context,
                                   shell::Shell &shell, Services services, QWidget *parent)
    : QWidget(parent)
    , m_owner(owner)
    , m_context(context)
    , m_shell(shell)
    , m_services(std::move(services))
{
    setObjectName(u"MachineDetail"_s);
    core::modules::TDM &dm = tdm(context);
    // The rights check is a callback, so the right for a kind is looked up when it is needed. It
    // holds dm by reference, and the module therefore has to outlive the slots.
    m_slots = std::make_unique<card::SteppedSlots>(
        dm.fftStroje, dm.fftStupneUdrzby, context.connection, context.prompt,
        [&dm](const QString &kind) { return dm.kindRights.KontrolaDrUdrRights(kind); });
    m_service = std::make_unique<card::OutOfService>(ui::forms::dataModules(context),
                                                     context.prompt, context.clock);
    m_service->recalculationRunning = [&shell] {
        return shell.planRecalculation.JeSpustenPrepocetPlanu();
    };
    m_service->keepsDayWithDate01 =
        core::modules::tdm2::installationRule(dm, u"MachineCard/Date01Installation"_s);
    m_service->chooseDate = [&shell](const QString &label) {
        return chooseDate(shell.screens, label);
    };
    // The first call opens the panel and sets the position at once; later calls are dropped until
    // the pace says one is due, so a long walk isn't slowed by repainting. The pace sits in a
    // shared_ptr because std::function copies its target: miHromEditClick copies this callback,
    // and both copies then share one pace.
    m_service->progress = [&shell, pace = std::make_shared<core::data::WalkPace>()](int percent) {
        if (!shell.progress.isShown())
            shell.progress.ProgressPanelShow();
        else if (!pace->due())
            return;
        shell.progress.setPosition(percent);
        // Lets the panel repaint but holds back clicks and keys, so the user can't start a second
        // operation in the middle of the walk.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // A card taller than the window scrolls instead of squeezing its boxes
    // below what their editors need to be read.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"Panel1Scroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *area = new QWidget(scroll);
    area->setObjectName(u"Panel1"_s);
    auto *row = new QHBoxLayout(area);
    auto *left = new QWidget(area);
    new QVBoxLayout(left);
    // buildMain and buildSlots add to the layout of the widget they are given, so each side gets
    // its QVBoxLayout before the call.
    buildMain(left);
    row->addWidget(left, 1);
    auto *right = new QWidget(area);
    new QVBoxLayout(right);
    buildSlots(right);
    row->addWidget(right, 1);
    scroll->setWidget(area);
    column->addWidget(scroll, 1);
    // The extra panel and the bar stay outside the scroll area, so they remain in view while the
    // card scrolls. Both are added to the tab's own layout, which therefore has to exist by now.
    buildExtra(this);
    buildBar();
    column->addStretch();

    // Connected after the build methods, since showFlags uses the widgets they create. Moving to
    // another row, a change in the row and a reset of the dataset can each change the flags.
    connect(&dm.fftStroje, &core::data::Dataset::currentChanged, this,
            &MachineDetailTab::showFlags);
    connect(&dm.fftStroje, &core::data::Dataset::rowChanged, this, &MachineDetailTab::showFlags);
    connect(&dm.fftStroje, &core::data::Dataset::resetDone, this, &MachineDetailTab::showFlags);
    // The signals report later changes, so the state at opening is painted by hand.
    showFlags();
}

MachineDetailTab::~MachineDetailTab() = default;

// Answers whether the operation went through; an error is shown with the prompt. Callers put their
// clean-up after this call so that it also happens when the operation fails.
bool MachineDetailTab::run(const std::function<void()> &operation)
{
    return core::data::runShowingErrors(&m_context.prompt, operation);
}

// Gets a field editor from the register window and, when a name is given, puts it on the inner
// widget, not on the FieldEditor around it. Fields listed in bulkFields also get the bulk edit
// menu here, so a new field needs no more than an entry in that list.
ui::forms::FieldEditor *MachineDetailTab::editor(QWidget *parent, const QString &field,
                                                 const QString &name)
{
    ui::forms::FieldEditor *edit = m_owner.addEditor(parent, field);
    if (!name.isEmpty())
        edit->editor()->setObjectName(name);
    if (bulkFields.contains(field))
        addBulkMenu(edit);
    return edit;
}

// Puts the editor and a "…" button side by side in a new box. The box takes the editor's old
// parent and the editor moves into the box, so the caller has to place the returned box in its
// layout and not the editor.
QWidget *MachineDetailTab::withButton(ui::forms::FieldEditor *edit, const QString &buttonName,
                                      const std::function<void()> &click)
{
    auto *box = new QWidget(edit->parentWidget());
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    edit->setParent(box);
    row->addWidget(edit, 1);
    auto *button = new QToolButton(box);
    button->setObjectName(buttonName);
    button->setText(u"…"_s);
    row->addWidget(button);
    connect(button, &QToolButton::clicked, this, click);
    return box;
}

// Lays the fields out in a two-column grid, caption and editor. The variable line is the next free
// row, shared by the add helper and by the wide rows placed directly, so each row added has to
// advance it.
void MachineDetailTab::buildMain(QWidget *area)
{
    auto *grid = new QGridLayout();
    // The cast relies on the constructor having given the area a QVBoxLayout.
    static_cast<QVBoxLayout *>(area->layout())->addLayout(grid);
    int line = 0;
    const auto add = [&](const QString &caption, QWidget *widget) {
        auto *label = new QLabel(caption, area);
        label->setBuddy(widget);
        grid->addWidget(label, line, 0);
        grid->addWidget(widget, line, 1);
        ++line;
        return label;
    };
    add(tr("Výrobní číslo"), editor(area, u"VyrCislo"_s));
    add(tr("Jiné evidenční č."), editor(area, u"JineEvidCislo"_s));
    ui::forms::FieldEditor *warranty = editor(area, u"ZarucniDoba"_s, u"DBEdit10"_s);
    m_warranty = warranty->editor();
    add(tr("Záruční doba"), warranty);
    // The rule is read once while building; showFlags then checks the warranty on a row change if
    // it is set.
    m_warrantyWatched = core::modules::tdm2::installationRule(
        tdm(m_context), u"MachineCard/WarrantyEndInstallation"_s);
    ui::forms::FieldEditor *maker = editor(area, u"Vyrobce"_s, u"DBEdit9"_s);
    new DoubleClick(maker->editor(), [this] { DBEdit9DblClick(); });
    add(tr("Výrobce"), maker);
    add(tr("Cena"), editor(area, u"Cena"_s, u"RxDBCalcEdit1"_s));
    add(tr("Cena prostoje/hod"), editor(area, u"CenaProstoje"_s, u"RxDBCalcEdit2"_s));
    add(tr("Datum výroby"), editor(area, u"DatumVyroby"_s, u"DBDateEdit2"_s));
    add(tr("Datum instalace"), editor(area, u"DatumInstalace"_s, u"DBDateEdit1"_s));
    const std::array<const char *, 4> captions{QT_TR_NOOP("Nákl. středisko"),
                                               QT_TR_NOOP("Bod odstávky"), QT_TR_NOOP("Umístění"),
                                               QT_TR_NOOP("Riziko")};
    for (size_t i = 0; i < codePickers.size(); ++i) {
        const QString field = QString::fromLatin1(codePickers[i].field);
        ui::forms::FieldEditor *code = editor(area, field);
        // The button captures the field's name by value, since the loop variable is gone by the
        // time of the click.
        QWidget *box = withButton(code, QString::fromLatin1(codePickers[i].button),
                                  [this, field] { pickCode(field); });
        // The box already has its row layout with editor and button, so the name of the code lands
        // to the right of both.
        ui::forms::FieldEditor *name = editor(box, QString::fromLatin1(codePickers[i].shownName),
                                              QString::fromLatin1(codePickers[i].nameLabel));
        name->setEnabled(false);
        box->layout()->addWidget(name);
        const QString item = QString::fromLatin1(codePickers[i].menuItem);
        if (!item.isEmpty())
            new DoubleClick(name, [this, field, item] { openCodeList(field, item); });
        add(tr(captions[i]), box);
    }
    auto *flags = new QWidget(area);
    auto *flagRow = new QHBoxLayout(flags);
    flagRow->setContentsMargins(0, 0, 0, 0);
    ui::forms::FieldEditor *tool = editor(flags, u"JeNastroj"_s);
    flagRow->addWidget(tool);
    // The cast gives null if the field's editor is not a check box, hence the test before use.
    m_tool = qobject_cast<QCheckBox *>(tool->editor());
    if (m_tool) {
        m_tool->setText(tr("Nástroj"));
        // The clicked signal comes from the user and not from setChecked, so filling the box for
        // another row doesn't bring up the message.
        connect(m_tool, &QCheckBox::clicked, this, &MachineDetailTab::JeNastrojClick);
    }
    for (const auto &[field, caption] :
         {std::pair{u"JeVystraha"_s, QT_TR_NOOP("Výstraha")}, {u"JeStop"_s, QT_TR_NOOP("STOP")}}) {
        ui::forms::FieldEditor *flag =
            editor(flags, field, field == u"JeStop" ? u"dbStop"_s : u"dbVystraha"_s);
        // These two boxes are for display. Their inner widgets are kept in m_stopFlag and
        // m_warningFlag so that showFlags can colour them.
        flag->setEnabled(false);
        if (auto *box = qobject_cast<QCheckBox *>(flag->editor()))
            box->setText(tr(caption));
        (field == u"JeStop" ? m_stopFlag : m_warningFlag) = flag->editor();
        flagRow->addWidget(flag);
    }
    ui::forms::FieldEditor *production = editor(flags, u"JePravo"_s, u"dbVyroba"_s);
    if (auto *box = qobject_cast<QCheckBox *>(production->editor()))
        box->setText(tr("Výroba"));
    // Shown for the installation that uses it.
    production->setVisible(core::modules::tdm2::installationRule(
        tdm(m_context), u"MachineCard/ProductionFlagInstallation"_s));
    m_production = qobject_cast<QCheckBox *>(production->editor());
    if (m_production)
        connect(m_production, &QCheckBox::clicked, this, &MachineDetailTab::showFlags);
    flagRow->addWidget(production);
    grid->addWidget(flags, line++, 0, 1, 2);

    auto *service = new QWidget(area);
    auto *serviceRow = new QHBoxLayout(service);
    serviceRow->setContentsMargins(0, 0, 0, 0);
    // A plain check box that showFlags fills from the row, not a field editor, so a click can't
    // write JeMimoProvoz by itself.
    m_outOfService = new QCheckBox(tr("Je mimo provoz"), service);
    m_outOfService->setObjectName(u"dbJeMimoProvoz"_s);
    // The stored flag changes only through the out-of-service handling.
    m_outOfService->setCheckable(false);
    // A button that isn't checkable still emits clicked, so the handler is reached in either
    // state.
    connect(m_outOfService, &QCheckBox::clicked, this, &MachineDetailTab::JeMimoProvozClick);
    serviceRow->addWidget(m_outOfService);
    ui::forms::FieldEditor *since = editor(service, u"JeMimoProvozDat"_s);
    since->setEnabled(false);
    serviceRow->addWidget(since, 1);
    grid->addWidget(service, line++, 0, 1, 2);
    add(tr("Poznámka"), editor(area, u"Poznamka"_s));

    // One installation's fields: hidden here, shown by its form overrides.
    for (const auto &[field, name] : {std::pair{u"Str01"_s, u"CorvandelStr01"_s},
                                      {u"Date01"_s, u"CorvandelDate01"_s},
                                      {u"ZodOsobaStrojCalc"_s, u"CorvandelZodOsobaCalc"_s}}) {
        // The hidden editors are still created and keep their object names and grid rows, so
        // showing one later needs no change of the layout.
        ui::forms::FieldEditor *hidden = editor(area, field, name);
        hidden->setVisible(false);
        grid->addWidget(hidden, line++, 1);
    }
    ui::forms::FieldEditor *person = editor(area, u"ZodOsobaStroj"_s, u"CorvandelZodOsoba"_s);
    QWidget *personBox =
        withButton(person, u"JvDBComboEdit6"_s, [this] { JvDBComboEdit6ButtonClick(); });
    personBox->setVisible(false);
    grid->addWidget(personBox, line++, 1);
}

// Decides on each showing how the costs appear, so a changed parameter or role takes effect the
// next time the tab is opened. With the costs always on, the "Celkem" button has no purpose and is
// hidden; the right SkrytNaklady hides the whole group.
void MachineDetailTab::showEvent(QShowEvent *event)
{
    // With the costs always on, they are read whenever the tab shows.
    core::modules::TDM &dm = tdm(m_context);
    const bool alwaysCosts =
        core::schema::ParamRow(m_context.connection).value(u"ffqNaklady"_s).toBool();
    m_costs->setVisible(!alwaysCosts);
    m_costGroup->setVisible(
        !core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
             .right(u"SkrytNaklady"_s));
    // Opened if still closed, so returning to the tab doesn't open the query a second time.
    if (alwaysCosts && !dm.ffqNaklady.isActive())
        run([&] { dm.ffqNaklady.open(); });
    QWidget::showEvent(event);
}

// Serves the widgets that have no click or hover signal of their own: the "Stupňovité" label, the
// pictogram and the five slot boxes. Clicks on the first two are consumed, while hover events go
// on to the base class so the boxes still get them.
bool MachineDetailTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // Recognised by its object name because no member holds the label.
        if (watched->objectName() == u"JvAngleLabel2"_s) {
            JvAngleLabel2Click();
            return true;
        }
        if (watched == m_pictures) {
            m_pictures->hide();
            return true;
        }
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        for (int slot = 1; slot <= card::SteppedSlots::count; ++slot) {
            // Slots count from 1 and the array from 0, so slot 1 is box 0.
            if (watched == m_slotBoxes[size_t(slot - 1)]) {
                if (event->type() == QEvent::Enter)
                    showPictogram(slot);
                else
                    m_pictures->hide();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Draws a small stair of five bars, highlights the bar of the slot under the mouse and shows the
// picture above that slot's box. It does nothing while the "Piktogram" action is off.
void MachineDetailTab::showPictogram(int slot)
{
    if (!m_pictogram->isChecked())
        return;
    QGroupBox *box = m_slotBoxes[size_t(slot - 1)];
    // A step of the stair for each slot: the slot's step is drawn full.
    QPixmap picture(140, 140);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int step = 1; step <= card::SteppedSlots::count; ++step) {
        // Bars stand on y = 130, 24 apart and 24 taller each time: step 3 starts at x = 58 and y =
        // 58 and is 72 high, and step 5 reaches up to y = 10, inside the 140 pixel picture.
        const QRect bar(10 + (step - 1) * 24, 130 - step * 24, 22, step * 24);
        painter.setBrush(step == slot ? QColor(Qt::darkBlue) : QColor(Qt::lightGray));
        painter.drawRect(bar);
    }
    painter.drawText(QRect(0, 0, 140, 20), Qt::AlignCenter, QString::number(slot));
    // Painting has to be finished before the pixmap is handed to the label.
    painter.end();
    m_pictures->setPixmap(picture);
    m_pictures->setProperty("slot", slot);
    // The picture is a child of the tab while the box lies deeper, inside the scroll area, so the
    // position is converted to the tab's coordinates.
    const QPoint at = box->mapTo(this, QPoint(0, 0));
    // The picture is 140 high, which leaves a gap of 5 above the box: a box at y = 300 puts it at
    // 155. For a box at y = 100 the result would be -45, so it is held at 0 and covers part of the
    // box.
    m_pictures->move(at.x(), std::max(0, at.y() - 145));
    m_pictures->raise();
    m_pictures->show();
}

void MachineDetailTab::JvAngleLabel2Click()
{
    // The machine's stepped kinds, once their list is a screen of its own.
    if (m_shell.screens.contains(u"TfrmEvidUdrStroje"_s))
        m_shell.screens.open(u"TfrmEvidUdrStroje"_s);
}

// Creates the heading with its pictogram switch, the floating picture and one group box for each
// maintenance slot. The field names come from SteppedSlots::fields, so the widgets and the slot
// logic agree on which columns belong to a slot.
void MachineDetailTab::buildSlots(QWidget *area)
{
    auto *label = new QLabel(tr("Stupňovité"), area);
    label->setObjectName(u"JvAngleLabel2"_s);
    label->installEventFilter(this);
    // With this policy a right click lists the label's own actions, which is how the "Piktogram"
    // switch is reached.
    label->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_pictogram = new QAction(tr("Piktogram"), label);
    m_pictogram->setObjectName(u"Piktogram"_s);
    m_pictogram->setCheckable(true);
    // On until the user turns it off. The state is set before the signal is connected, so loading
    // it doesn't write it back.
    m_pictogram->setChecked(m_context.registry.value(u"TfrmStroje/Piktogram"_s, true).toBool());
    connect(m_pictogram, &QAction::toggled, this, [this](bool on) {
        m_context.registry.setValue(u"TfrmStroje/Piktogram"_s, on);
        if (!on)
            m_pictures->hide();
    });
    label->addAction(m_pictogram);
    area->layout()->addWidget(label);
    // Belongs to the tab and to no layout, so showPictogram can move it freely over the other
    // widgets.
    m_pictures = new QLabel(this);
    m_pictures->setObjectName(u"PiktogramStupnePanel"_s);
    m_pictures->setFixedSize(140, 140);
    m_pictures->setFrameShape(QFrame::Box);
    m_pictures->installEventFilter(this);
    m_pictures->hide();
    for (int slot = 1; slot <= card::SteppedSlots::count; ++slot) {
        const card::SteppedSlots::Fields f = card::SteppedSlots::fields(slot);
        auto *box = new QGroupBox(tr("Údržba %1").arg(slot), area);
        box->setObjectName(QString::fromLatin1(slotBoxes[size_t(slot - 1)]));
        m_slotBoxes[size_t(slot - 1)] = box;
        box->installEventFilter(this);
        auto *grid = new QGridLayout(box);
        ui::forms::FieldEditor *kind = editor(box, f.kind);
        // The kind can't be typed; it changes through the two buttons below, which go through
        // m_slots.
        kind->setEnabled(false);
        grid->addWidget(new QLabel(tr("Druh"), box), 0, 0);
        grid->addWidget(kind, 0, 1, 1, 3);
        auto *pick = new QToolButton(box);
        pick->setObjectName(QString::fromLatin1(slotPickers[size_t(slot - 1)]));
        pick->setText(QString::number(slot));
        pick->setToolTip(tr("Definice stupně údržby"));
        // The slot is captured by value, as the loop counter has moved on long before the click.
        connect(pick, &QToolButton::clicked, this, [this, slot] { pickSlotKind(slot); });
        grid->addWidget(pick, 0, 4);
        auto *clear = new QToolButton(box);
        clear->setObjectName(QString::fromLatin1(slotClears[size_t(slot - 1)]));
        clear->setText(u"X"_s);
        clear->setToolTip(tr("Výmaz stupně údržby"));
        connect(clear, &QToolButton::clicked, this, [this, slot] { clearSlot(slot); });
        grid->addWidget(clear, 0, 5);
        grid->addWidget(new QLabel(tr("Interval"), box), 1, 0);
        grid->addWidget(editor(box, f.interval), 1, 1);
        grid->addWidget(new QLabel(tr("Poslední"), box), 1, 2);
        grid->addWidget(editor(box, f.last), 1, 3, 1, 3);
        grid->addWidget(new QLabel(tr("T.pole před"), box), 2, 0);
        grid->addWidget(editor(box, f.before), 2, 1);
        grid->addWidget(new QLabel(tr("po"), box), 2, 2);
        grid->addWidget(editor(box, f.after), 2, 3);
        area->layout()->addWidget(box);
    }
}

// Builds the panel that "Panel+" shows and hides: abbreviation, types, numbering group,
// diagnostics and costs. It needs the layout of the given area to exist and leaves the panel
// hidden.
void MachineDetailTab::buildExtra(QWidget *area)
{
    core::modules::TDMLookUp &lookUp =
        ui::forms::dataModules(m_context).get<core::modules::TDMLookUp>();
    m_extra = new QWidget(area);
    m_extra->setObjectName(u"PanelPlus"_s);
    auto *grid = new QGridLayout(m_extra);
    grid->addWidget(new QLabel(tr("Zkratka"), m_extra), 0, 0);
    ui::forms::FieldEditor *abbreviation = editor(m_extra, u"Zkratka"_s);
    grid->addWidget(abbreviation, 0, 1);
    auto *types = new QGroupBox(tr("Typy"), m_extra);
    types->setObjectName(u"gpTypy"_s);
    auto *typeGrid = new QGridLayout(types);
    const std::array<core::data::Dataset *, 4> typeLists{&lookUp.nxTyp1, &lookUp.nxTyp2,
                                                         &lookUp.nxTyp3, &lookUp.nxTyp4};
    for (int i = 0; i < 4; ++i) {
        const QString field = u"Typ"_s + QString::number(i + 1);
        // The names run with the index: i = 0 gives Typ1 with RxDBLookupCombo4, and i = 3 gives
        // Typ4 with RxDBLookupCombo7.
        ui::forms::FieldEditor *type =
            editor(types, field, u"RxDBLookupCombo"_s + QString::number(i + 4));
        type->setLookup(*typeLists[size_t(i)], field, u"Nazev"_s);
        type->setToolTip(tr("Esc - výmaz hodnoty"));
        typeGrid->addWidget(new QLabel(field, types), i, 0);
        typeGrid->addWidget(type, i, 1);
    }
    grid->addWidget(types, 1, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Skupina číslování"), m_extra), 2, 0);
    ui::forms::FieldEditor *group = editor(m_extra, u"CountGrp"_s);
    grid->addWidget(withButton(group, u"JvDBComboEdit5"_s,
                               [this] {
                                   // The group's screen is the one to pick from once it is made.
                                   if (m_shell.screens.contains(u"TfrmCisSkupStroj"_s))
                                       m_shell.screens.open(u"TfrmCisSkupStroj"_s);
                               }),
                    2, 1);
    // withButton returns the box, so the button is found by its name. Without the screen it is
    // disabled once, here, and the click tests again before opening.
    if (auto *button = m_extra->findChild<QToolButton *>(u"JvDBComboEdit5"_s))
        button->setEnabled(m_shell.screens.contains(u"TfrmCisSkupStroj"_s));

    auto *diagnostics = new QGroupBox(tr("Diagnostika"), m_extra);
    diagnostics->setObjectName(u"LMDGroupBox6"_s);
    auto *diagGrid = new QGridLayout(diagnostics);
    ui::forms::FieldEditor *counter = editor(diagnostics, u"Diagnostika"_s, u"RxDBLookupCombo9"_s);
    counter->setLookup(lookUp.nxCisDGLU, u"Diagnostika"_s, u"Nazev"_s);
    diagGrid->addWidget(counter, 0, 0, 1, 2);
    ui::forms::FieldEditor *reading = editor(diagnostics, u"StavDg"_s, u"DBEdit41"_s);
    reading->setEnabled(false);
    diagGrid->addWidget(reading, 1, 0, 1, 2);
    diagGrid->addWidget(new QLabel(tr("Zápis:"), diagnostics), 2, 0);
    ui::forms::FieldEditor *written = editor(diagnostics, u"DatZapDg"_s);
    written->setEnabled(false);
    diagGrid->addWidget(written, 2, 1);
    diagGrid->addWidget(new QLabel(tr("Odečet:"), diagnostics), 3, 0);
    ui::forms::FieldEditor *read = editor(diagnostics, u"DatCasOdectu"_s);
    read->setEnabled(false);
    diagGrid->addWidget(read, 3, 1);
    grid->addWidget(diagnostics, 3, 0, 1, 2);

    auto *costs = m_costGroup = new QGroupBox(tr("Náklady"), m_extra);
    costs->setObjectName(u"LMDGroupBox1"_s);
    auto *costGrid = new QGridLayout(costs);
    core::data::QueryDataset &sums = tdm(m_context).ffqNaklady;
    const std::array<std::pair<const char *, const char *>, 5> costFields{{
        {QT_TR_NOOP("Interní"), "IntNaklady"},
        {QT_TR_NOOP("Externí"), "ExtNaklady"},
        {QT_TR_NOOP("Materiálové"), "MatNaklady"},
        {QT_TR_NOOP("Prostoje"), "ProstojNaklady"},
        {QT_TR_NOOP("Celkem"), "CelkemNaklady"},
    }};
    for (int i = 0; i < int(costFields.size()); ++i) {
        costGrid->addWidget(new QLabel(tr(costFields[size_t(i)].first), costs), i, 0);
        auto *value = new QLabel(costs);
        value->setObjectName(u"lblNaklady"_s + QString::number(i + 1));
        const QString field = QString::fromLatin1(costFields[size_t(i)].second);
        // Blank when the totals are closed, have no row or lack the field, so a label never keeps
        // a sum from before.
        const auto show = [value, &sums, field] {
            const core::data::Field *sum = sums.isActive() ? sums.findField(field) : nullptr;
            value->setText(sum && !sums.isEmpty() ? sum->displayText() : QString());
        };
        // The label is the context of these connections, so they end with it and the lambda can't
        // touch a deleted widget.
        connect(&sums, &core::data::Dataset::resetDone, value, show);
        connect(&sums, &core::data::Dataset::stateChanged, value, show);
        connect(&sums, &core::data::Dataset::currentChanged, value, show);
        costGrid->addWidget(value, i, 1);
    }
    m_costs = new QPushButton(tr("Celkem"), costs);
    m_costs->setObjectName(u"LEDButton1"_s);
    m_costs->setCheckable(true);
    connect(m_costs, &QPushButton::clicked, this, &MachineDetailTab::LEDButton1Click);
    // The lamp shows the totals, which the performed-maintenance tab also closes.
    connect(&sums, &core::data::Dataset::resetDone, m_costs,
            [this, &sums] { m_costs->setChecked(sums.isActive()); });
    costGrid->addWidget(m_costs, int(costFields.size()), 0, 1, 2);
    grid->addWidget(costs, 4, 0, 1, 2);
    m_extra->setVisible(false);
    // Added to the layout even while hidden; a hidden widget takes no room there.
    area->layout()->addWidget(m_extra);
}

// Collects the buttons in one row at the bottom. The navigator and the filter buttons come from
// the register window; adding them to this layout moves them into the bar.
void MachineDetailTab::buildBar()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_owner.detailNavigator());
    auto *find = new QPushButton(tr("Najít"), bar);
    find->setObjectName(u"LMDButton17"_s);
    find->setToolTip(tr("Najít"));
    connect(find, &QPushButton::clicked, this, [this] {
        // The search is an optional service; without one the button does nothing.
        if (m_services.find)
            m_services.find();
    });
    row->addWidget(find);
    auto *cardPrint = new QPushButton(tr("Karta"), bar);
    cardPrint->setObjectName(u"btnKarta"_s);
    connect(cardPrint, &QPushButton::clicked, this, &MachineDetailTab::btnKartaClick);
    row->addWidget(cardPrint);
    auto *series = new QPushButton(tr("Řady"), bar);
    series->setObjectName(u"LMDButton60"_s);
    series->setToolTip(tr("Další řady stupňovité údržby"));
    // Tested once, so the screen has to be registered before this tab is built for the button to
    // work.
    series->setEnabled(m_shell.screens.contains(u"TfrmStrojeRadyStup"_s));
    connect(series, &QPushButton::clicked, this,
            [this] { m_shell.screens.open(u"TfrmStrojeRadyStup"_s); });
    row->addWidget(series);
    m_extraButton = new QToolButton(bar);
    m_extraButton->setObjectName(u"btnPanelPlus"_s);
    m_extraButton->setText(tr("Panel+"));
    m_extraButton->setCheckable(true);
    connect(m_extraButton, &QToolButton::clicked, this, &MachineDetailTab::btnPanelPlusClick);
    row->addWidget(m_extraButton);
    row->addWidget(m_owner.detailFilterButtons());
    layout()->addWidget(bar);
}

void MachineDetailTab::addBulkMenu(ui::forms::FieldEditor *edit)
{
    QWidget *inner = edit->editor();
    // A custom policy replaces the editor's usual context menu with the signal handled below.
    inner->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(inner, &QWidget::customContextMenuRequested, this,
            [this, edit, inner](const QPoint &at) {
                // When bulk editing isn't offered, a right click shows no menu at all.
                if (!bulkEditOffered())
                    return;
                QMenu menu(inner);
                QAction *bulk = menu.addAction(tr("Hromadná editace"));
                bulk->setObjectName(u"miHromEdit"_s);
                // exec waits for the user and gives null when the menu is dismissed, which matches
                // no action.
                if (menu.exec(inner->mapToGlobal(at)) == bulk)
                    miHromEditClick(edit);
            });
}

// Depends on the machine list, the user's read-only state and whether the register's filter is
// lit; a register without a filter counts as not lit. It is asked when the menu opens and again
// before the change runs.
bool MachineDetailTab::bulkEditOffered() const
{
    core::modules::TDM &dm = tdm(m_context);
    return card::BulkEdit::offered(dm.fftStroje, dm.loggedUserReadOnly(),
                                   m_owner.filter() && m_owner.filter()->lit());
}

void MachineDetailTab::miHromEditClick(ui::forms::FieldEditor *edit)
{
    if (!edit || !bulkEditOffered())
        return;
    core::modules::TDM &dm = tdm(m_context);
    // What the user typed counts; it is stored with the machine first.
    edit->commit();
    card::BulkEdit bulk(dm, m_context.prompt);
    bulk.progress = m_service->progress;
    core::services::WaitCursor wait;
    run([&] {
        // The current machine is stored first, so the bulk change doesn't start with a row still
        // in edit. If the post fails, the error ends the operation and no other machine is
        // changed.
        if (dm.fftStroje.isEditing())
            dm.fftStroje.post();
        bulk.HromadnaZmena(edit->field().name(), edit->field().value());
    });
    wait.restore();
    // Outside run, so the panel opened by the progress callback also closes after an error.
    m_shell.progress.ProgressPanelHide();
}

// Opens the kind picker fixed to stepped maintenance, with the slot's present kind as the current
// one, and passes the outcome to m_slots. The result is passed on even when the user cancels, so
// kindChosen has to deal with both answers.
void MachineDetailTab::pickSlotKind(int slot)
{
    core::modules::TDM &dm = tdm(m_context);
    if (!dm.fftStroje.isActive() || dm.fftStroje.isEmpty())
        return;
    core::requests::KindPickerRequest request;
    request.type = u"Stupnovita"_s;
    request.control = u"KAL"_s;
    request.current = dm.fftStroje.field(card::SteppedSlots::fields(slot).kind).asString();
    request.newType = u"Stupnovita"_s;
    request.typeReadOnly = true;
    run([&] {
        const bool accepted = m_shell.screens.open(u"TfrmStupneUdrzby"_s, request.toArgument());
        m_slots->kindChosen(slot, accepted);
    });
}

void MachineDetailTab::clearSlot(int slot)
{
    run([&] { m_slots->clear(slot); });
}

// Brings the colours and the out-of-service box in line with the current row. It is tied to the
// dataset's signals and also called after a toggle, so it has to cope with a closed or empty list.
void MachineDetailTab::showFlags()
{
    core::data::TableDataset &machines = tdm(m_context).fftStroje;
    const MachineHeader look = MachineHeader::of(machines);
    // A style sheet is set only when it changes: this runs on every move.
    const auto restyle = [](QWidget *widget, const QString &sheet) {
        if (widget && widget->styleSheet() != sheet)
            widget->setStyleSheet(sheet);
    };
    // The colour name replaces %1; an empty sheet takes the marking away again.
    const QString bold = u"color: %1; font-weight: bold;"_s;
    restyle(m_warningFlag, look.warned ? bold.arg(MachineHeader::warning.name()) : QString());
    restyle(m_stopFlag, look.stopped ? bold.arg(MachineHeader::stop.name()) : QString());
    if (m_warrantyWatched)
        restyle(m_warranty,
                MachineHeader::warrantyEnding(machines, m_context.clock.today())
                    ? u"background-color: red; color: white; font-weight: bold;"_s
                    : QString());
    const bool out =
        machines.isActive() && !machines.isEmpty() && machines.field(u"JeMimoProvoz"_s).asBool();
    // setChecked has no effect on a button that isn't checkable, so the box is made checkable
    // first. Afterwards it stays so only for a machine out of service; for others a click shows no
    // tick before the handling has decided.
    m_outOfService->setCheckable(true);
    m_outOfService->setChecked(out);
    m_outOfService->setCheckable(out);
    m_outOfService->setStyleSheet(out ? u"QCheckBox { background-color: red; color: white; "
                                        "font-weight: bold; }"_s
                                      : QString());
    if (m_production)
        m_production->setStyleSheet(
            m_production->isChecked() ? u"QCheckBox { background-color: lime; }"_s : QString());
}

// Hands the click to the out-of-service handling, telling it whether the register's filter is lit.
void MachineDetailTab::JeMimoProvozClick()
{
    core::services::WaitCursor wait;
    run([&] { m_service->toggle(m_owner.filter() && m_owner.filter()->lit()); });
    wait.restore();
    m_shell.progress.ProgressPanelHide();
    // A click may already have unticked the box, so after a refusal or an error this puts back
    // what the row says.
    showFlags();
}

// Tells the user what the flag now means, then posts the row at once so the change doesn't wait
// for the navigator.
void MachineDetailTab::JeNastrojClick()
{
    core::data::TableDataset &machines = tdm(m_context).fftStroje;
    if (!machines.isActive() || machines.isEmpty())
        return;
    // The second argument of tr is part of the key for the translation; changing it loses the
    // translated text.
    m_context.prompt.message(machines.field(u"JeNastroj"_s).asBool()
                                 ? tr("Tímto příznakem nastavujete NÁSTROJ.", "IDS_828")
                                 : tr("Tímto příznakem měníte NÁSTROJ na STROJ.", "IDS_830"));
    run([&] {
        if (machines.isEditing())
            machines.post();
    });
}

void MachineDetailTab::btnPanelPlusClick()
{
    m_extra->setVisible(!m_extra->isVisible());
    m_extra->raise();
    // The button toggles itself on a click, so its state is set from the panel to keep the two
    // from drifting apart.
    m_extraButton->setChecked(m_extra->isVisible());
    // The label of the stepped slots gives way while the panel is open.
    if (auto *label = findChild<QLabel *>(u"JvAngleLabel2"_s))
        label->setVisible(!m_extra->isVisible());
}

void MachineDetailTab::LEDButton1Click()
{
    core::data::QueryDataset &sums = tdm(m_context).ffqNaklady;
    run([&] {
        if (sums.isActive())
            sums.close();
        else
            sums.open();
    });
    // Read from the dataset, since the click has already flipped the button: if opening failed,
    // the lamp goes out again.
    m_costs->setChecked(sums.isActive());
}

// Lets the user choose a code from the look-up list of the field and stores it with the machine
// straight away.
void MachineDetailTab::pickCode(const QString &field)
{
    core::modules::TDM &dm = tdm(m_context);
    if (!dm.fftStroje.isActive() || dm.fftStroje.isEmpty())
        return;
    // The field has to be one of codePickers, as the entry found is used directly. The buttons
    // pass names taken from that same table.
    const auto picker = std::find_if(codePickers.begin(), codePickers.end(), [&](const auto &p) {
        return field == QString::fromLatin1(p.field);
    });
    core::data::Dataset &list =
        pickerList(ui::forms::dataModules(m_context).get<core::modules::TDMLookUp>(), field);
    const QString nameField = QString::fromLatin1(picker->nameField);
    const ui::forms::CodeListDialog::Definition definition{
        picker->formName,
        picker->caption,
        u"Kod"_s,
        {{u"Kod"_s, QT_TRANSLATE_NOOP("machines::MachineDetailTab", "Kód"), 10},
         {nameField, QT_TRANSLATE_NOOP("machines::MachineDetailTab", "Název"), 40}}};
    run([&] {
        if (!list.isActive())
            list.open();
        ui::forms::LookupPicker choice(list, definition, m_context.prompt, this);
        choice.positionOn(dm.fftStroje.field(field).value());
        // A cancelled dialog or a row without a key leaves the machine untouched and out of edit.
        if (choice.exec() != QDialog::Accepted || choice.chosenKey().isNull())
            return;
        dm.fftStroje.edit();
        dm.fftStroje.field(field).setValue(choice.chosenKey());
        dm.fftStroje.post();
    });
}

// Opens the code list behind a name through its menu item and moves it to the machine's code. A
// menu item that isn't registered makes the double click do nothing.
void MachineDetailTab::openCodeList(const QString &field, const QString &menuItem)
{
    core::modules::TDM &dm = tdm(m_context);
    if (!dm.fftStroje.isActive() || dm.fftStroje.isEmpty()
        || !m_shell.screens.hasMenuItem(menuItem))
        return;
    // Taken before the screen opens, so the search uses the code the user double-clicked on.
    const QVariant code = dm.fftStroje.field(field).value();
    run([&] {
        m_shell.screens.openMenuItem(menuItem);
        // A field other than the first two falls to fftUmisteni, so a further code list with a
        // menu item needs a branch here.
        core::data::TableDataset &list = field == u"NaklStredisko"_s ? dm.fftNaklStrediska
            : field == u"BodOdstavky"_s                              ? dm.fftBodyOdstavky
                                                                     : dm.fftUmisteni;
        if (list.isActive() && !code.isNull())
            list.locate(u"Kod"_s, {code});
    });
}

// Lets the user choose the maker among the partners and stores the choice at once.
void MachineDetailTab::DBEdit9DblClick()
{
    core::modules::TDM &dm = tdm(m_context);
    if (!dm.fftStroje.isActive() || dm.fftStroje.isEmpty()
        || !m_shell.screens.contains(u"TfrmPartneri"_s))
        return;
    run([&] {
        // The machine keeps the maker's name, while the screen is opened with a code, so the code
        // is looked up by name first. A machine without a maker, or with a name not among the
        // partners, opens the screen with an empty code.
        const QString maker = dm.fftStroje.field(u"Vyrobce"_s).asString();
        const QString code = maker.isEmpty()
            ? QString()
            : m_context.connection.scalar(u"SELECT Kod FROM Partneri WHERE Nazev = ?"_s, {maker})
                  .toString();
        if (!m_shell.screens.open(u"TfrmPartneri"_s, code))
            return;
        // The choice is the row on which the screen left the shared partner list; an empty list
        // writes nothing.
        core::data::TableDataset &partners =
            ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftPartneri;
        if (!partners.isActive() || partners.isEmpty())
            return;
        dm.fftStroje.edit();
        dm.fftStroje.field(u"Vyrobce"_s).setValue(partners.field(u"Nazev"_s).value());
        dm.fftStroje.post();
    });
}

// Picks the responsible person from the workers' screen. Unlike the maker, the choice is not
// posted here, so the machine's row stays in edit.
void MachineDetailTab::JvDBComboEdit6ButtonClick()
{
    core::modules::TDM &dm = tdm(m_context);
    if (!dm.fftStroje.isActive() || dm.fftStroje.isEmpty()
        || !m_shell.screens.contains(u"TfrmCisPrac"_s))
        return;
    run([&] {
        core::data::TableDataset &workers = dm.fftPracovnici;
        if (!workers.isActive())
            workers.open();
        const QVariant person = dm.fftStroje.field(u"ZodOsobaStroj"_s).value();
        // Starts on the present person, or on the first worker when there is none or the number
        // isn't found.
        if (person.isNull() || !workers.locate(u"OsobniCislo"_s, {person}))
            workers.first();
        if (!m_shell.screens.open(u"TfrmCisPrac"_s) || workers.isEmpty())
            return;
        dm.fftStroje.edit();
        dm.fftStroje.field(u"ZodOsobaStroj"_s).setValue(workers.field(u"OsobniCislo"_s).value());
    });
}

void MachineDetailTab::btnKartaClick()
{
    core::modules::TDM &dm = tdm(m_context);
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    // Without reporting services or a machine there is nothing to print.
    if (!prints || !dm.fftStroje.isActive() || dm.fftStroje.isEmpty())
        return;
    run([&] {
        // The print reads the machine from the table through its own dataset, so changes still in
        // edit would be missing from the card. If the post fails, the error ends the operation
        // before anything is printed.
        if (dm.fftStroje.isEditing())
            dm.fftStroje.post();
        MachineCardPrint(*prints, m_context).print(dm.fftStroje.field(u"EvidCislo"_s).asString());
    });
}

} // namespace machines
