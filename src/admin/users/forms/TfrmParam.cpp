/*
 * Builds the settings dialog, one tab per build method, over a parameter row supplied by a rules
 * object. The rules must be opened before the first tab is made, because each page is bound to
 * that row. Bound editors work on the row directly, while folders, colours, the logo and the
 * printer are written through methods of the rules as soon as they are chosen. OK has the rules
 * finish the row, and the dialog closes only if that succeeds. Operations passed to run() show
 * their errors to the user and do not let them escape into the event loop.
 */
#include "admin/users/forms/TfrmParam.h"

#include "core/services/forms/WaitCursor.h"
#include "admin/users/forms/SettingsPage.h"
#include "admin/users/MovementKindPicker.h"
#include "core/app/Prompt.h"
#include "core/data/DataModule.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "ui/forms/FieldEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

// Used both to read the window geometry in the constructor and to write it in done(), so the two
// always meet on the same entry.
const QString geometryKey = u"TfrmParam/Geometry"_s;

// Runs handler after a mouse release on the watched box (the check boxes whose
// clicks, not their value changes, carry a rule).
class ReleaseWatch : public QObject
{
public:
    // Becomes a child of the watched box and is deleted with it, which is why callers create it
    // and keep no pointer. The box must not be null, since the filter is installed on it at once.
    ReleaseWatch(QWidget *watched, std::function<void()> handler)
        : QObject(watched)
        , m_handler(std::move(handler))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An event filter sees the release before the box itself does. The queued call puts the
        // handler off until the box has processed the click, so the handler finds the new state; a
        // direct call would still find the old one. Toggling by keyboard brings no mouse release
        // and does not run the handler.
        if (event->type() == QEvent::MouseButtonRelease)
            QMetaObject::invokeMethod(this, m_handler, Qt::QueuedConnection);
        // Passes the base result on, so the event still reaches the box and the click works as
        // usual.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

// Gives null if the editor is not a check box. The callers pass just what SettingsPage::check
// returned, and they use the result without testing it.
QCheckBox *box(ui::forms::FieldEditor *editor)
{
    return qobject_cast<QCheckBox *>(editor->editor());
}

} // namespace

// Keeps references to the modules, the screens, the prompt and the settings, so these must outlive
// the dialog. The language is not stored but handed to the two tabs that depend on it.
TfrmParam::TfrmParam(Parts parts, core::data::DataModules &modules,
                     const core::ScreenRegistry &screens, core::Prompt &prompt, int language,
                     QSettings &registry, QWidget *parent)
    : QDialog(parent)
    , m_parts(std::move(parts))
    , m_modules(modules)
    , m_screens(screens)
    , m_prompt(prompt)
    , m_registry(registry)
{
    setObjectName(u"TfrmParam"_s);
    setWindowTitle(tr("Parametry"));
    // Has to come before the tabs, as addTab takes the parameter row from the rules and reloads
    // each page immediately.
    m_parts.rules->open();
    // The users dataset may already be opened by the caller, in which case it is used as it
    // stands.
    if (!m_parts.users->isActive())
        m_parts.users->open();

    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setDocumentMode(true);
    layout->addWidget(m_tabs);
    // The order of these calls is the order of the tabs on the screen.
    buildFirma();
    buildLogo();
    buildStroje();
    buildUdrzby(language);
    buildPlan();
    buildSklad(language);
    buildDiagnostiky();
    buildSap();
    buildObjednavky();
    buildHlaseni();
    buildOstatni();
    buildPartneri();
    buildDruhyUdrzby();
    buildZakazky();
    m_tabs->setCurrentIndex(0);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(900, 640);
    // With nothing stored the byte array is empty, restoreGeometry changes nothing and the size of
    // 900 by 640 set above remains.
    restoreGeometry(m_registry.value(geometryKey).toByteArray());
}

TfrmParam::~TfrmParam() = default;

// Both closing with OK and cancelling end here, since QDialog::accept and reject call done(). Only
// the accepted result has the rules finish the row; a cancelled one goes straight to saving the
// geometry.
void TfrmParam::done(int result)
{
    if (result == QDialog::Accepted) {
        // run() shows an error but returns nothing, so the flag tells whether ok() came to its
        // end. If ok() throws, the line that sets the flag is skipped.
        bool posted = false;
        run([&] {
            m_parts.rules->ok();
            posted = true;
        });
        if (!posted)
            return; // the row stays in edit, the screen open
    }
    // Reached on OK and on cancel alike, so the window position is remembered even when no
    // settings were accepted.
    m_registry.setValue(geometryKey, saveGeometry());
    QDialog::done(result);
}

// Drops the success result of runShowingErrors. A caller that has to know the outcome sets a flag
// inside the operation, as done() does.
void TfrmParam::run(const std::function<void()> &operation)
{
    core::data::runShowingErrors(&m_prompt, operation);
}

// Makes an empty page, puts it in the tab widget and binds it to the parameter row; the caller
// then fills it with editors.
SettingsPage *TfrmParam::addTab(const QString &caption)
{
    auto *widget = new QWidget(m_tabs);
    m_tabs->addTab(widget, caption);
    auto *page = new SettingsPage(widget, m_parts.rules->param(), m_prompt);
    // Reloads a page whenever its tab comes to the front, so a value changed by a rule or on
    // another tab is not shown out of date. The page is the context object, so the connection ends
    // with it.
    connect(m_tabs, &QTabWidget::currentChanged, page, [this, page, widget] {
        if (m_tabs->currentWidget() == widget)
            page->reload();
    });
    // The first tab becomes current inside addTab, before the connection above exists, so its
    // signal is missed and the page is loaded by hand.
    page->reload();
    return page;
}

// Adds one colour row for each caption and a button that resets the whole group. Captions and
// fields are matched by position alone, so the captions have to be listed in the order in which
// colours() gives the fields.
void TfrmParam::addColourRows(SettingsPage &page, ColourGroup group, const QStringList &captions)
{
    const std::vector<ParamColour> &fields = colours(group);
    // Stops at the shorter of the two lists: 6 captions over 8 fields make 6 rows, and 8 captions
    // over 6 fields also make 6.
    for (qsizetype i = 0; i < captions.size() && size_t(i) < fields.size(); ++i) {
        // Copied for each row, so that every chosen colour is written to its own field after the
        // loop has ended.
        const QString field = fields[size_t(i)].field;
        page.colour(captions[i], field, [this, field](int value) {
            run([&] { m_parts.rules->writeColour(field, value); });
        });
    }
    QPushButton *reset = page.button(tr("Nastavit zpět defaultní barvy"));
    // The reset goes by group and not by the rows shown, so it does not depend on how many
    // captions were given.
    connect(reset, &QPushButton::clicked, this,
            [this, group] { run([&] { m_parts.rules->resetColours(group); }); });
}

void TfrmParam::buildFirma()
{
    SettingsPage &page = *addTab(tr("Firma"));
    ui::forms::FieldEditor *name = page.edit(tr("Firma"), u"Nazev"_s);
    // Works on a copy of the editor's font, so the size and family from the style are kept.
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    page.edit(tr("Ulice"), u"Ulice"_s);
    page.edit(tr("P.O.Box"), u"POBox"_s);
    page.edit(tr("PSČ"), u"PSC"_s);
    page.edit(tr("Město"), u"Mesto"_s);
    page.edit(tr("Kód země"), u"KodZeme"_s);
    page.edit(tr("IČO"), u"ICO"_s);
    page.edit(tr("Telefon"), u"Telefon"_s);
    page.edit(tr("Fax"), u"Fax"_s);
    page.combo(tr("Měna"), u"Currency"_s,
               {u"Kč"_s, u"Sk"_s, u"€"_s, u"$"_s, u"zł"_s, u"Ł"_s, u"Ft"_s, u"UAH"_s}, true);
    page.spin(tr("Desetinná místa"), u"CurrencyDecimals"_s, 2, 5);
    // The dataset is given as a function, so the module is looked up when the function is called
    // and not while the tab is being built. The other registry pickers of this dialog do the same.
    page.picker(tr("Implicitní DPH"),
                {u"ImplDPH"_s, u"TfrmCisDPH"_s,
                 [this] { return moduleDataset(m_modules, u"nxCisDPH"_s); }, u"DPH"_s, u"DPH"_s},
                m_screens);
}

// The picture has no bound editor, so this method draws it from the row itself and redraws it when
// the state of the dataset changes.
void TfrmParam::buildLogo()
{
    SettingsPage &page = *addTab(tr("Logo"));
    m_logo = new QLabel;
    m_logo->setObjectName(u"Logo"_s);
    m_logo->setMinimumSize(320, 200);
    m_logo->setAlignment(Qt::AlignCenter);
    page.addWidget({}, m_logo);
    core::data::Dataset &param = m_parts.rules->param();
    // param names the dataset held by the rules and not a local object, so the function may go on
    // using it after this method has returned.
    const auto show = [this, &param] {
        QPixmap picture;
        // A closed or empty dataset has no row to read. The pixmap then stays null, as it does for
        // bytes that cannot be decoded, and the label is cleared.
        if (param.isActive() && !param.isEmpty())
            picture.loadFromData(param.field(u"Logo"_s).value().toByteArray());
        m_logo->setPixmap(picture);
    };
    connect(&param, &core::data::Dataset::stateChanged, m_logo, show);
    // Draws the logo for the first time, since stateChanged reports only later changes.
    show();

    QPushButton *add = page.button(tr("Přidat"));
    connect(add, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(
            this, {}, {}, tr("Obrázky") + u" (*.jpg *.jpeg *.png *.bmp)"_s);
        QFile picture(file);
        // A cancelled dialog returns an empty name, and nothing is written then.
        if (!file.isEmpty() && picture.open(QIODevice::ReadOnly))
            run([&] { m_parts.rules->writeNow(u"Logo"_s, picture.readAll()); });
    });
    // An invalid QVariant stands for no value, so the logo is cleared and not replaced by an empty
    // picture.
    connect(page.button(tr("Vymazat")), &QPushButton::clicked, this,
            [this] { run([&] { m_parts.rules->writeNow(u"Logo"_s, QVariant()); }); });
    QPushButton *fit = page.button(tr("Přizpůsobit"));
    connect(fit, &QPushButton::clicked, this, [this, fit] {
        // The label's own scaling flag is the only record of the mode, and the caption names what
        // the next click will do: after the first click the picture is stretched and the button
        // reads "Výchozí".
        const bool zoom = !m_logo->hasScaledContents();
        m_logo->setScaledContents(zoom);
        fit->setText(zoom ? tr("Výchozí") : tr("Přizpůsobit"));
    });
    connect(page.button(tr("Uložit jako ...")), &QPushButton::clicked, this, [this, &param] {
        const QString file =
            QFileDialog::getSaveFileName(this, {}, {}, tr("JPG soubory") + u" (*.jpg *.jpeg)"_s);
        // An empty name means the user cancelled.
        if (file.isEmpty())
            return;
        QFile out(file.contains(u'.') ? file : file + u".jpg"_s);
        if (out.open(QIODevice::WriteOnly))
            out.write(param.field(u"Logo"_s).value().toByteArray());
    });
}

void TfrmParam::buildStroje()
{
    SettingsPage &page = *addTab(tr("Stroje"));
    page.check(tr("Umožnit ukládání nadlimitní Foto ke stroji "), u"NadlimitFoto"_s);
    page.check(tr("Zkratka stroje = 7 znaků z Evidenčního čísla"), u"ZkratkaStrojeEC"_s);
    page.check(tr("Náklady"), u"ffqNaklady"_s);
}

// The boxes are plain bound editors except for the two repair type modes, whose clicks also run a
// rule. The language decides whether automatic settling of reports is offered.
void TfrmParam::buildUdrzby(int language)
{
    SettingsPage &page = *addTab(tr("Údržby"));
    page.edit(tr("Upozornění na plánované údržby (dní před plánovaným datem)"),
              u"VarovatDniPred"_s);
    page.check(tr("EWO formulář "), u"EWO"_s);
    page.check(tr("Do počátku prostoje automaticky dát 'OdstavenOd' z hlášení"),
               u"OdstavenOdzHlas"_s);
    page.check(tr("Kontrola disponibilního času pracovníků"), u"KontrolaPracDispCas"_s);
    page.check(tr("Kontrola paralelního času pracovníků"), u"KontrUdrzbyPrac"_s);
    page.check(tr("Kopírovat text z hlášení do poznámky při zápisu údržby"), u"KopieDoPozn"_s);
    page.check(tr("Přenášet text z Message v plánu do poznámky v popisu údržby?"),
               u"JePrenPlanMsgDoPozn"_s);
    page.check(tr("Dotaz před zápisem údržby na přiřazení akt.datumu k preventivní údržbě"),
               u"AktDatPrevence"_s);
    page.check(tr("Kontrola vyplnění prostoje"), u"JeKontrProstoj"_s);
    page.check(
        tr("Do provedených údržeb doplňovat materiál jen vystavováním žádanek v jediné řadě"),
        u"UdrzbyMatJenZadankami"_s);
    page.check(tr("Do provedených údržeb nedoplňovat čas z plánu"), u"NeplnitCasZplanu"_s);
    // Both fields share the rule but not the caption, which is chosen by comparing the field name.
    for (const QString &field : {u"JeHierTypOpr"_s, u"JeTypOprVazby"_s}) {
        ui::forms::FieldEditor *mode = page.check(
            field == u"JeHierTypOpr" ? tr("Hierarchické TypOpr1-6") : tr("TypOpr1-3 vazby"), field);
        // The rule is told which of the two modes was clicked. It runs after the box has taken its
        // new state, and only for a mouse click, so reloading the page does not set it off.
        new ReleaseWatch(box(mode), [this, field] {
            run([&] { m_parts.rules->repairTypeModeClicked(field); });
        });
    }
    page.check(tr("Povinně vyplnit ůkony při zápisu údržby"), u"PovUkony"_s);
    // Offered only in the Czech and Slovak interfaces.
    page.check(tr("Automatické vyřízení hlášení"), u"AutoVyrHlas"_s)
        ->setVisible(language == 1 || language == 5);
    page.radio(tr("zámek"), u"UISzamek"_s,
               {tr("Nezamykat"), tr("Zamykat automaticky údržby po zápisu"),
                tr("Ptát se na zamknutí údržby při každém zápisu")});
    // The editors added from here to endGroup() belong to the group, so each group has to be
    // closed before the next one begins.
    page.group(tr("Zkrácený zápis"));
    page.check(tr("začátek údržby = datum 1.reakce z  hlášení"), u"WendrikZacUdr"_s);
    page.check(tr("začátek údržby = datum zápisu hlášení"), u"ZkrZapisZacUdr"_s);
    page.check(tr("konec údržby = systémový čas zápisu údržby "), u"WendrikKonUdr"_s);
    page.check(tr("počet dalších pracovníků = 3"), u"Wendrik3prac"_s);
    page.check(tr("tlačítko pro uložení údržby bez vyřízení hlášení"), u"WendrikDopln"_s);
    page.check(tr("vždy zapsat prostoj"), u"ZkrZapisProstoj"_s);
    page.endGroup();
    page.group(tr("Oprava z hlášení"));
    // The first item is empty, so the setting can be left without a choice. The items stay outside
    // tr() because they are values of the field and must not change with the language.
    page.combo(
        tr("od"), u"OprOd"_s,
        {QString(), u"VznikHlas"_s, u"OdstavenNVznikH"_s, u"CurrTime"_s, u"Dat1reakceHlas"_s});
    page.combo(tr("do"), u"OprDo"_s, {QString(), u"KonecVicedenni"_s, u"CurrTime"_s});
    page.check(tr("automatická vícedenní"), u"OprAutoVicedenni"_s);
    page.check(tr("odškrtnutím v opravě \"Nedokončená\" se ukončí zápis opravy a vyřídí se "
                  "navázané hlášení "),
               u"OprKonVicedenVyrizeno"_s);
    page.endGroup();
    page.edit(tr("Pevné předčíslí zakázek údržby"), u"PevnePredcisliZakUdrzby"_s);
}

void TfrmParam::buildPlan()
{
    SettingsPage &page = *addTab(tr("Plán"));
    page.edit(tr("Plánovat na dnů"), u"PlanovatDnu"_s);
    page.check(tr("Plánování dle CIP"), u"JePlanDleCIP"_s);
    page.check(tr("Plán odstávek linek"), u"JePlanOdstavek"_s);
    page.check(tr("Automaticky spouštět plán v"), u"SpustAutoPlan"_s);
    page.edit(tr("v"), u"SpustAutoPlanV"_s);
    // Offers the users dataset, which the constructor has opened before any tab is built.
    page.user(tr("uživatelem"), u"SpustAutoPlanUIS"_s, *m_parts.users);
    page.check(tr("JePropad"), u"JePropad"_s);
    page.check(tr("Použít v plánu speciální Toleranci pro zápisy"), u"PlanSpecTolerance"_s);
    page.picker(tr("Typ hlášení pro prevenci"),
                {u"TypHlasProPrevenci"_s, u"TfrmTypHlas"_s,
                 [this] { return moduleDataset(m_modules, u"fftTypHlas"_s); }, u"Typ"_s, u"Typ"_s},
                m_screens);
    page.group(tr("Kalendář plánu"));
    page.check(tr("zobrazit Název místo Evid.č."), u"IsPlanNazev"_s);
    page.label(tr("počet údržeb / den") + u" — "_s + tr("barva v kalendáři"));
    // The five steps of the calendar live in numbered fields: row 3 uses PocUdrKal3 for the count
    // and ColUdrKal3 for the colour.
    for (int row = 1; row <= 5; ++row) {
        page.display(u">="_s, u"PocUdrKal%1"_s.arg(row));
        auto *counts = new QWidget;
        auto *buttons = new QHBoxLayout(counts);
        buttons->setContentsMargins(0, 0, 0, 0);
        const QString field = u"PocUdrKal%1"_s.arg(row);
        // Makes the two buttons from one body, with the step added to the count: on a count of 4,
        // "+" writes 5 and "−" writes 3. The object names follow the field, for example
        // PocUdrKal1Up and PocUdrKal1Down.
        for (const int step : {1, -1}) {
            auto *spin = new QPushButton(step > 0 ? u"+"_s : u"−"_s, counts);
            spin->setObjectName(field + (step > 0 ? u"Up"_s : u"Down"_s));
            buttons->addWidget(spin);
            connect(spin, &QPushButton::clicked, this, [this, field, step] {
                run([&] {
                    // The count is read from the row at the moment of the click, so repeated
                    // clicks add up. It goes through writeLater, unlike the colour below, which
                    // goes through writeNow.
                    m_parts.rules->writeLater(field,
                                              m_parts.rules->param().field(field).asInt() + step);
                });
            });
        }
        page.addWidget({}, counts);
        const QString colour = u"ColUdrKal%1"_s.arg(row);
        page.colour({}, colour, [this, colour](int value) {
            run([&] { m_parts.rules->writeNow(colour, value); });
        });
    }
    page.endGroup();
    page.group(tr("Plán seznam"));
    page.check(tr("Označovat vytisknuté prac.příkazy"), u"PrintedPP"_s);
    // Each background caption is followed by the one for its font, in the order of the colour
    // fields of the group. A caption added in the middle would shift every row after it to another
    // field.
    addColourRows(page, ColourGroup::PlanList,
                  {tr("barva pro prošlé údržby"), tr("Písmo"), tr("barva pro údržby v toleranci"),
                   tr("Písmo"), tr("barva pro připravované údržby"), tr("Písmo")});
    page.endGroup();
}

// Besides bound editors this tab holds a start action whose availability can change while the
// dialog is open, and a context menu that depends on the language.
void TfrmParam::buildSklad(int language)
{
    SettingsPage &page = *addTab(tr("Sklad"));
    page.check(tr("Začít vystavovat automatickou výdejku při zápisu údržby"), u"AutoVydej"_s);
    page.label(
        tr(" (zaškrtnout po naplnění číselníku a prvotním příjmu na jednotlivé místní sklady)"));
    page.check(tr("vyskladnit k aktuálnímu datu, nebrat v potaz datum údržby "),
               u"VydejUdrAktDat"_s);
    page.display(tr("Pořadové číslo dokladů "), u"CisSkladDokl"_s);
    page.check(tr("Povolit existenci mínusových stavů na skladu"), u"PovolMinusStav"_s);
    page.check(tr("Výdejka z číselníku materiálu (1 místní sklad)"), u"JeVydejzMatCis"_s);
    // Makes the picker descriptions for the three movement kinds on this tab, which differ in the
    // target field and in the letter passed with it. The object itself is needed only while the
    // tab is being built.
    const MovementKindPicker movementKinds(m_modules, m_prompt);
    page.picker(tr("Implicitní druh pohybu pro automatický výdej při zápisu údržby"),
                movementKinds(u"ImplDruhPohybu"_s, u"V"_s), m_screens);
    page.edit(tr("Číslo dávky exportu"), u"NewCisDavkyE"_s);
    page.edit(tr("Posuv čísla skladového dokladu"), u"PosuvCisSklDokl"_s);
    page.check(tr("Tisk etiket při fixaci příjemky"), u"TiskEtiket"_s);
    page.check(tr("Rozpočet ostatních nákladů do řádků příjemky"), u"RozpNaklPrijem"_s);
    page.picker(tr("Druh pohybu manko"), movementKinds(u"DrPmanko"_s, u"V"_s), m_screens);
    page.picker(tr("přebytek"), movementKinds(u"DrPprebytek"_s, u"P"_s), m_screens);
    page.check(tr("Automaticky spouštět Inv.soupis v "), u"SpustAutoInv"_s);
    page.edit(tr("v"), u"SpustAutoInvV"_s);
    page.user(tr("uživatelem"), u"SpustAutoInvUIS"_s, *m_parts.users);
    page.check(tr("Hybridní sklad SAP"), u"JeHybrSklad"_s);
    // Shared by the three folders on this tab. The field name is copied into the inner function,
    // because the folder is chosen long after this helper is gone.
    const auto folder = [this, &page](const QString &caption, const QString &field) {
        page.folder(caption, field, [this, field](const QString &path) {
            run([&] { m_parts.rules->writeNow(field, path); });
        });
    };
    folder(tr("adresář pro import a export"), u"HybrPath"_s);
    folder(tr("adresář Mobilní skladník"), u"PathMobilniSkladnikCis"_s);
    page.edit(tr("program předání Mobilní skladník (úplná cesta)"), u"PredaniMobilniSkladnik"_s);
    page.check(tr("RAVELLA auto.import skladu z NahradniDily.txt"), u"RavellaImport"_s);
    folder({}, u"RavellaTXT"_s);
    page.user(tr("uživatel"), u"RavellaUIS"_s, *m_parts.users);
    page.radio(tr("Notifikace podlimitního množství"), u"PodlimitMail"_s,
               {tr("neposílat"), tr("na mail přihlášeného uživatele"), tr("maily ")});
    page.edit({}, u"PodlimitMails"_s);
    page.check(tr("Kontrolovat stav materiálu pro plánované údržby?"), u"KontrMatPlan"_s);
    page.check(tr("Používat pro materiálové náklady údržeb jen při zápisu údržby uložené ceny "
                  "materiálu?"),
               u"UdrzbyMatJenCenaMJ"_s);
    page.check(tr("Lokace"), u"SledSkladLokace"_s);
    // This box and the FIFO box below are disabled: they show the state of the row but cannot be
    // changed here.
    page.check(tr("Účetní sklad"), u"JeUcoSkl"_s)->setEnabled(false);
    page.check(tr("FIFO"), u"JeFIFO"_s)->setEnabled(false);
    page.display({}, u"UcoMatcis"_s);
    page.group(tr("Seznam"));
    addColourRows(page, ColourGroup::StockList,
                  {tr("Min.limit"), tr("Písmo"), tr("Krit.limit"), tr("Písmo"), tr("Kritický?"),
                   tr("Písmo")});
    page.endGroup();

    m_start = page.button(tr("Start"));
    m_start->setObjectName(u"btnStartUCO"_s);
    // Asks stockStart each time and does not remember the answer, as a run can change whether
    // another one is possible.
    const auto enableStart = [this] { m_start->setEnabled(m_parts.stockStart->available()); };
    enableStart();
    connect(m_start, &QPushButton::clicked, this, [this, enableStart] {
        core::services::WaitCursor wait;
        run([&] { m_parts.stockStart->run(); });
        wait.restore();
        // Checked again after a failed run as well, so the button always reflects what stockStart
        // reports.
        enableStart();
    });

    // "Hláška Učo při startu", in the Czech interface only.
    page.page()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal comes only because the page's menu policy is set to custom. page names the object
    // made by addTab and not a local one, so it can still be used when the menu is asked for.
    connect(page.page(), &QWidget::customContextMenuRequested, this,
            [this, language, &page](QPoint at) {
                // In the other languages a right click simply shows nothing.
                if (language != 1)
                    return;
                QMenu menu;
                QAction *uco = menu.addAction(tr("Hláška Učo při startu"));
                uco->setCheckable(true);
                // The menu is built anew for each request, so the mark shows the value the row
                // holds at that moment.
                uco->setChecked(m_parts.rules->param().field(u"UcoMsg"_s).asBool());
                // exec() returns null when the menu is dismissed, so only choosing the entry
                // changes the setting. The rules do the toggling; the mark on the action vanishes
                // with the menu.
                if (menu.exec(page.page()->mapToGlobal(at)) == uco)
                    run([&] { m_parts.rules->toggleUcoMsg(); });
            });
}

void TfrmParam::buildDiagnostiky()
{
    SettingsPage &page = *addTab(tr("Diagnostiky"));
    page.check(tr("Povolit automatický zápis pohybů (Výroba, Sklad) nástroje z dávky odečtu "
                  "diagnostik"),
               u"JePohNastrVSzDavky"_s);
    // The two movement pickers draw on the same list and the same columns and differ only in the
    // parameter field they fill.
    const auto toolMovement = [this](const QString &field) {
        return RegistryPicker{field, u"TfrmCisDrPnastr"_s,
                              [this] { return moduleDataset(m_modules, u"fftCisDrPnastr"_s); },
                              u"KodStav"_s, u"KodStav"_s};
    };
    page.picker(tr("Implicitní Kód druhu pohybu nástroje Sklad -> Výroba"),
                toolMovement(u"KodStavV"_s), m_screens);
    page.picker(tr("Implicitní Kód druhu pohybu nástroje Výroba -> Sklad"),
                toolMovement(u"KodStavS"_s), m_screens);
    const auto format = [this, &page](const QString &caption, const QString &field) {
        ui::forms::FieldEditor *editor = page.check(caption, field);
        // Uses toggled and not ReleaseWatch, so the rule runs on any change of the box, whether by
        // mouse, by keyboard or from code that sets it. The rule is told which format field has
        // changed.
        connect(box(editor), &QCheckBox::toggled, this,
                [this, field] { run([&] { m_parts.rules->diagnosticFormatChanged(field); }); });
    };
    format(tr("Import dávky odečtů diagnostik z DBF souboru dle Pellar"), u"ImpDiagPellar"_s);
    format(tr("import z QVXDGDAV.TXT"), u"JeDavkaTxt"_s);
    page.folder({}, u"CestaDG"_s, [this](const QString &path) {
        run([&] { m_parts.rules->writeNow(u"CestaDG"_s, path); });
    });
    format(tr("odstranit QVXDGDAV.TXT po importu"), u"DeleteDGtxt"_s);
    format(tr("Import dávky odečtů diagnostik z DBF souboru dle Tilbern"), u"ImpDiagTilbern"_s);
    page.check(tr("Auto"), u"AutoDiag"_s);
    page.user(tr("Zpráva o chybách"), u"UisDiagErr"_s, *m_parts.users);
    // The first name is the parameter field, and the last two are columns of the offered list. The
    // picker thus works with the Nazev of a maintenance kind, as the one on the orders tab does.
    page.picker(tr("Druh údržby pro plán nasazování"),
                {u"NasazPlanDruhUdr"_s, u"TfrmStupneUdrzby"_s,
                 [this] { return moduleDataset(m_modules, u"fftStupneUdrzby"_s); }, u"Nazev"_s,
                 u"Nazev"_s},
                m_screens);
    page.check(tr("Automaticky přeplánovat stroj po zápisu diagnostiky"), u"PlanPoDG"_s);
}

// Holds the defaults for issues through SAP. The movement kind comes from two fixed codes, while
// the cost centre and the store are picked from the program's own registries.
void TfrmParam::buildSap()
{
    SettingsPage &page = *addTab(tr("SAP"));
    page.check(tr("Vystavovat automatickou SAP výdejku při zápisu údržby"), u"JeVydejSAP"_s);
    page.combo(tr("Implicitní druh pohybu"), u"ImplDrPohSAP"_s, {u"201"_s, u"261"_s});
    page.picker(tr("Implicitní nákl.středisko"),
                {u"ImplNSSAP"_s, u"TfrmVyberNS"_s,
                 [this] { return moduleDataset(m_modules, u"fftNaklStrediskaAll"_s); }, u"Kod"_s,
                 u"Kod"_s},
                m_screens);
    page.picker(tr("Implicitní sklad"),
                {u"ImplSkladSAP"_s, u"TfrmCisSklad"_s,
                 [this] { return moduleDataset(m_modules, u"fftCisSklad"_s); }, u"Cislo"_s,
                 u"Cislo"_s},
                m_screens);
}

void TfrmParam::buildObjednavky()
{
    SettingsPage &page = *addTab(tr("Objednávky"));
    page.check(tr("Posílat e-maily při poslání ke schválení a po schválení objednávky"),
               u"PoslatMailObj"_s);
    page.check(tr("Pouze schválené objednávky v Externích fakturách"), u"PouzeSchvObjFEXT"_s);
    page.check(tr("Přepočet cizí měny podle standardu EU"), u"PrevodMenyEUR"_s);
    page.picker(tr("Druh údržby pro rozpis faktury"),
                {u"ObjDruhUdr"_s, u"TfrmStupneUdrzby"_s,
                 [this] { return moduleDataset(m_modules, u"fftStupneUdrzby"_s); }, u"Nazev"_s,
                 u"Nazev"_s},
                m_screens);
    page.group(tr("Seznam"));
    QStringList orders;
    // Each state adds two captions, its own and one for the font, so six states make 12 colour
    // rows. The order of the states has to match the fields of the order list group.
    for (const QString &state : {tr("ve schvalovacím řízení"), tr("schváleno"), tr("zamítnuto"),
                                 tr("odesláno"), tr("ukončeno"), tr("fakturováno")})
        orders << state << tr("Písmo");
    addColourRows(page, ColourGroup::OrderList, orders);
    page.endGroup();
    page.group(tr("Seznam Požadavky"));
    QStringList requests;
    // Built in the same way: four states make 8 captions, matched by position with the fields of
    // the request list group.
    for (const QString &state :
         {tr("Zpracováno"), tr("POBJvystaveno"), tr("Objednáno"), tr("Ukončeno")})
        requests << state << tr("Písmo");
    addColourRows(page, ColourGroup::RequestList, requests);
    page.endGroup();
}

// Most of this tab is bound to the row, but the printer list is filled and stored by hand, and the
// two repair restrictions save the row as soon as they are clicked.
void TfrmParam::buildHlaseni()
{
    SettingsPage &page = *addTab(tr("Hlášení"));
    const auto folder = [this, &page](const QString &field) {
        page.folder({}, field, [this, field](const QString &path) {
            run([&] { m_parts.rules->writeNow(field, path); });
        });
    };
    page.check(tr("Posílat Hlášení na Pager txt:"), u"JeHlasNaPager"_s);
    folder(u"PathPager"_s);
    page.check(tr("Automaticky spouštět export každých"), u"HlasExp"_s);
    page.spin(tr("min uživatelem"), u"HlasExpInt"_s, 1, 1440);
    page.user({}, u"HlasExpUIS"_s, *m_parts.users);
    page.label(tr("do"));
    folder(u"HlasExpPath"_s);
    page.check(tr("Automaticky vytisknout Nové hlášení na síťovou tiskárnu"), u"AutoTiskHlas"_s);
    // The items come from the printers known to this computer, so the box is a plain one and not
    // an editor bound to the field.
    auto *printers = new QComboBox;
    printers->setObjectName(u"Printer"_s);
    printers->addItems(QPrinterInfo::availablePrinterNames());
    page.addWidget(tr("Síťová tiskárna"), printers);
    const auto showPrinter = [this, printers] {
        // Selecting the stored printer is not a choice by the user, so the box stays silent while
        // it is done.
        const QSignalBlocker block(printers);
        // findText gives -1 for a printer this computer does not know. The box is then left
        // without a selection, and the stored name is not touched.
        printers->setCurrentIndex(
            printers->findText(m_parts.rules->param().field(u"Printer"_s).asString()));
    };
    showPrinter();
    // activated is emitted only when the user picks an item, so showing the stored printer never
    // writes it back.
    connect(printers, &QComboBox::activated, this, [this, printers] {
        run([&] { m_parts.rules->writeNow(u"Printer"_s, printers->currentText()); });
    });
    page.picker(tr("Výpočet reakční doby podle Team disponibilní čas"),
                {u"WendrikTeam"_s, u"TfrmCisTeam"_s,
                 [this] { return moduleDataset(m_modules, u"nxCisTeam"_s); }, u"Team"_s, u"Team"_s},
                m_screens);
    page.group(tr("Mail (denní test)"));
    page.edit({}, u"DenniTestHlasKdy"_s);
    page.user(tr("uživatelem"), u"DenniTestHlasUIS"_s, *m_parts.users);
    page.endGroup();
    page.check(tr("Zadávání Rozjezdu při převzetí hlášení"), u"JePrevzetiRozjezd"_s);
    // The returned button is kept because the handler for the Delete key is attached to it below.
    QPushButton *downtime = page.picker(
        tr("Typ prostoje"),
        {u"TypProstoj"_s, u"TfrmCisProstoje"_s,
         [this] { return moduleDataset(m_modules, u"fftCisProstoj"_s); }, u"Typ"_s, u"Typ"_s},
        m_screens);
    // The Delete key in the box clears the type at once.
    page.clearOnDelete(downtime, [this] { m_parts.rules->writeNow(u"TypProstoj"_s, QString()); });
    page.check(tr("Vyřízení hlášení pouze zápisem opravy"), u"VyrHlasJenOpr"_s);
    for (const QString &field : {u"HlasJenOsOprava"_s, u"HlasJenZkrOprava"_s}) {
        ui::forms::FieldEditor *only =
            page.check(field == u"HlasJenOsOprava" ? tr("Pouze osobní oprava")
                                                   : tr("Pouze zkrácený zápis opravy"),
                       field);
        // Both boxes get the same handler, which saves and rereads the row and does not need to
        // know which one was clicked.
        new ReleaseWatch(box(only), [this] {
            run([&] {
                core::data::TableDataset &param = m_parts.rules->param();
                // Posting comes first, as otherwise the refresh would meet a row still being
                // edited. The post saves whatever else is pending in the row too, and the refresh
                // then brings both boxes to the stored values.
                if (param.isEditing())
                    param.post();
                param.refresh();
            });
        });
    }
    page.check(tr("Žádné hlášky při odeslání mailu"), u"HlasMailNoMsg"_s);
    page.group(tr("Hlášení seznam"));
    page.check(tr("Barva po \"Kontrola dne\""), u"JeColDleKontrolaDne"_s);
    // The captions do not come in plain pairs here: the first two states have a third colour for
    // the day check, and the last has just background and font, which makes 3 + 3 + 2 = 8 rows.
    addColourRows(page, ColourGroup::FailureReportList,
                  {tr("barva pro nevyřízené hlášení"), tr("Písmo"), tr("Barva po \"Kontrola dne\""),
                   tr("barva pro odsunuté hlášení"), tr("Písmo"), tr("Barva po \"Kontrola dne\""),
                   tr("barva pro vyřízené hlášení"), tr("Písmo")});
    page.endGroup();
}

// Collects the document folder, the form editor switches, the change journals, the login options
// and the mail addresses for errors, the last from a row of their own.
void TfrmParam::buildOstatni()
{
    SettingsPage &page = *addTab(tr("Ostatní"));
    page.folder(tr("Síťové úložiště dokumentů"), u"DocPath"_s, [this](const QString &path) {
        run([&] { m_parts.rules->writeNow(u"DocPath"_s, path); });
    });
    page.group(tr("FormEditor"));
    ui::forms::FieldEditor *formEditor =
        page.check(tr("FormEditor (uživatelská úprava vybraných formulářů)"), u"FormEditor"_s);
    formEditor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(formEditor, &QWidget::customContextMenuRequested, this, [this, formEditor](QPoint at) {
        QMenu menu;
        QAction *reset = menu.addAction(tr("Všechny formuláře jako výchozí"));
        reset->setObjectName(u"AllformsbyDefault1"_s);
        // Only choosing the entry resets the forms; a dismissed menu returns null and leaves them
        // as they are.
        if (menu.exec(formEditor->mapToGlobal(at)) == reset)
            run([&] { m_parts.rules->allFormsByDefault(); });
    });
    const std::pair<const char *, const char16_t *> screens[] = {
        {QT_TR_NOOP("Hlášení"), u"feHlaseni"},
        {QT_TR_NOOP("Stroje"), u"feStroje"},
        {QT_TR_NOOP("Zápis údržby"), u"feZapisUdrzby"},
        {QT_TR_NOOP("Provedené údržby"), u"feUdrzby"},
        {QT_TR_NOOP("Číselník materiálu"), u"feMatCis"},
        {QT_TR_NOOP("Objednávky"), u"feObjednavky"},
        {QT_TR_NOOP("Zakázky"), u"feZakazky"},
        {QT_TR_NOOP("Pracovníci"), u"fePrac"},
        {QT_TR_NOOP("Partneři"), u"fePartneri"},
        {QT_TR_NOOP("Požadavky"), u"fePozadavky"},
        {QT_TR_NOOP("Poptávky"), u"fePoptavky"}};
    // The captions were only marked for translation in the table and are translated here. Another
    // screen needs just one more entry there, with a field that exists in the parameter row.
    for (const auto &[caption, field] : screens)
        page.check(tr(caption), QString::fromUtf16(field));
    page.endGroup();
    page.group(tr("Žurnál změn"));
    page.check(tr("Stroje"), u"JouStroje"_s);
    page.check(tr("Číselník materiálu"), u"JouMatCis"_s);
    page.check(tr("Partneři"), u"JouPartneri"_s);
    page.endGroup();
    // A release on any of these four brings the login log in line with the policy.
    const std::pair<QString, QString> logBoxes[] = {
        {tr("Politika kontroly hesla"), u"KontrHesla"_s},
        {tr("Rozbalovací seznam uživatelů v přihlašovacím dialogu"), u"JeUISseznam"_s},
        {tr("Místní formát data"), u"LocalDateFormat"_s},
        {tr("Filtrovací řádek nerozlišuje velikost písmen"), u"FilterBarCaseInsensitive"_s}};
    // The handler is queued behind the click, so the log is synchronised after the box has
    // changed. It takes no field, as the same synchronisation serves all four boxes.
    for (const auto &[caption, field] : logBoxes)
        new ReleaseWatch(box(page.check(caption, field)),
                         [this] { m_parts.rules->syncLoginLog(); });
    // The sizes are texts with a decimal comma, so half a megabyte is "0,5", and code that reads
    // the field has to accept that form. The empty first item leaves the size unset.
    page.combo(tr("Největší velikost přílohy (MB)"), u"MaxFileSize"_s,
               {QString(), u"0,5"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s,
                u"9"_s, u"10"_s});
    // These two addresses live in eparam() and not in param(), so they need a page bound to that
    // dataset. Editors added through page instead would look for the fields in the wrong row.
    auto *mails = new SettingsPage(new QWidget, m_parts.rules->eparam(), m_prompt);
    mails->edit(tr("E-maily o chybách diagnostiky"), u"MailDiagErr"_s);
    mails->edit(tr("E-maily o chybách plánu"), u"MailPlanErr"_s);
    // Only the widget of the inner page is placed in the tab, below the other settings and without
    // a caption.
    page.addWidget({}, mails->page());
}

void TfrmParam::buildPartneri()
{
    SettingsPage &page = *addTab(tr("Partneři"));
    page.check(tr("Hodnotit partnery při vystavení objednávky"), u"HodnotitPartPriObj"_s);
    page.edit(tr("Perioda hodnocení"), u"PeriodaHodn"_s);
}

// The three fields hold defaults for maintenance kinds; this tab does no more than bind them to
// boxes.
void TfrmParam::buildDruhyUdrzby()
{
    SettingsPage &page = *addTab(tr("Druhy údržby"));
    page.check(tr("Defaultně nastavovat fixované datum?"), u"JeFixDatumDefault"_s);
    page.check(tr("Defaultně Použít kalendář výjimek?"), u"JeKalVyjDefault"_s);
    page.check(tr("Defaultně JeDoSouhrnPP?"), u"JeDoSouhrnPPdefault"_s);
}

void TfrmParam::buildZakazky()
{
    // addTab returns a pointer to a new page, which is used as a reference here because it is
    // never null.
    SettingsPage &page = *addTab(tr("Zakázky"));
    page.edit(tr("Počet pracovních dnů plánovací dávky zakázek"), u"PocPracDnuPlanZak"_s);
}

} // namespace admin::users
