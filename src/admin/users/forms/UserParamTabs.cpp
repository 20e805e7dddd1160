/*
 * Fills a tab widget with the pages of a user's settings, all bound to the single current row of
 * UserParameters. The constructor builds every page first, then listens to the row's dataset and
 * loads the widgets through reload(). Editors made by SettingsPage follow the row through their
 * page, while the inactivity box, the signature picture and the visibility of the SMS fields are
 * refreshed here. The mode decides which controls exist and whether a chosen path is stored at
 * once or later, and run() reports errors from the writes it wraps.
 */
#include "admin/users/forms/UserParamTabs.h"

#include "admin/users/MovementKindPicker.h"
#include "admin/users/PrinterSettingsTool.h"
#include "admin/users/UserParameters.h"
#include "admin/users/forms/SettingsPage.h"
#include "core/app/Prompt.h"
#include "core/data/DataModule.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "ui/forms/FieldEditor.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

// Screen name shared by the pickers on the maintenance and external invoice tabs, which both
// choose from fftStupneUdrzby.
const QString maintenanceKinds = u"TfrmStupneUdrzby"_s;

} // namespace

// The tab widget is the QObject parent, so this object is destroyed together with it and needs no
// other owner.
UserParamTabs::UserParamTabs(QTabWidget *tabs, UserParameters &rules, Mode mode,
                             core::data::DataModules &modules, const core::ScreenRegistry &screens,
                             core::Prompt &prompt)
    : QObject(tabs)
    , m_tabs(tabs)
    , m_rules(rules)
    , m_mode(mode)
    , m_modules(modules)
    , m_screens(screens)
    , m_prompt(prompt)
{
    m_tabs->setDocumentMode(true);
    // Each of these calls appends one tab through addTab(), so their order is the order the user
    // sees.
    buildNotices();
    buildMaintenance();
    buildPlanning();
    buildContacts();
    buildFailureReports();
    buildPrinting();
    buildOrders();
    buildInvoices();
    buildStock();
    buildOther();
    buildJobs();
    core::data::Dataset &row = m_rules.row();
    // Connected after the pages are built, so a signal cannot reach a half-built set of tabs.
    // Moving to another row, a change of edit state and a new read all end in the same full
    // refresh.
    for (const auto signal : {&core::data::Dataset::currentChanged,
                              &core::data::Dataset::stateChanged, &core::data::Dataset::resetDone})
        connect(&row, signal, this, &UserParamTabs::reload);
    // The signals report later changes; this call shows the row that is current already.
    reload();
}

// Slots wrap their writes in this, so that an error raised by the row is shown through the prompt
// and does not escape into Qt's event loop, which is not meant to carry exceptions.
void UserParamTabs::run(const std::function<void()> &operation)
{
    core::data::runShowingErrors(&m_prompt, operation);
}

// The page is also put into m_pages, which is how reload() reaches it. A page made without this
// method would keep showing old values after the row changes.
SettingsPage *UserParamTabs::addTab(const QString &caption)
{
    auto *widget = new QWidget(m_tabs);
    m_tabs->addTab(widget, caption);
    auto *page = new SettingsPage(widget, m_rules.row(), m_prompt);
    m_pages.push_back(page);
    return page;
}

// In Own mode the path is handed to writeLater(), in the other mode to writeNow(). The callbacks
// of the folder and file boxes come here so that they follow one rule; WebcamPath goes round it
// and uses writeNow() in both modes.
void UserParamTabs::writePath(const QString &field, const QString &path)
{
    run([&] {
        if (m_mode == Mode::Own)
            m_rules.writeLater(field, path);
        else
            m_rules.writeNow(field, path);
    });
}

void UserParamTabs::reload()
{
    core::data::Dataset &row = m_rules.row();
    // Without a current row there is nothing to read, so the widgets keep what they showed until a
    // later signal brings a row.
    if (!row.isActive() || row.isEmpty())
        return;
    for (SettingsPage *page : m_pages)
        page->reload();
    if (m_inactivity) {
        // setValue() would otherwise emit valueChanged, and the handler set in buildNotices()
        // would treat the loaded number as the user's input. Loading 15 over 10 would then report
        // or write 15 again, and a write could in turn start another reload.
        const QSignalBlocker block(m_inactivity);
        m_inactivity->setValue(row.field(u"AutoMinim"_s).asInt());
    }
    // The label is made in Own mode only. A new pixmap is used each time, so when the field holds
    // no readable picture the label is emptied and does not keep the previous user's signature.
    if (m_signature) {
        QPixmap picture;
        picture.loadFromData(row.field(u"Podpis"_s).value().toByteArray());
        m_signature->setPixmap(picture);
    }
    // Visibility is set from the stored operator here, which covers a row change that leaves the
    // combo's text as it was and so emits no signal.
    showSmsFields(row.field(u"Operator"_s).asString());
}

// Takes the operator as text and not from the row, because the combo calls it while the choice may
// not be stored yet. Both lists hold the editor and its label, so a hidden field leaves no lone
// caption behind.
void UserParamTabs::showSmsFields(const QString &smsOperator)
{
    const UserParameters::SmsFields shown = UserParameters::smsFields(smsOperator);
    for (QWidget *widget : m_registrationName)
        widget->setVisible(shown.registrationName);
    for (QWidget *widget : m_gateway)
        widget->setVisible(shown.gateway);
}

// Shared by the orders and jobs tabs, which differ in captions, fields and the list the series
// come from.
void UserParamTabs::issuedFromReport(SettingsPage &page, const QString &seriesCaption,
                                     const QString &seriesField, const QString &seriesList,
                                     const QString &resolutionCaption,
                                     const QString &resolutionField)
{
    ui::forms::FieldEditor *series = page.edit(seriesCaption, seriesField);
    // When the module gives no such dataset the lookup is skipped, and the series remains a plain
    // edit of the ID.
    if (core::data::Dataset *rady = moduleDataset(m_modules, seriesList))
        series->setLookup(*rady, u"ID"_s, u"Nazev"_s);
    // Saved by OK, as the other edits of the tab.
    page.picker(resolutionCaption,
                {resolutionField, u"TfrmCisTypRes"_s,
                 [this] { return moduleDataset(m_modules, u"fftCisTypRes"_s); }, u"Typ"_s, u"Typ"_s,
                 false},
                m_screens);
}

void UserParamTabs::buildNotices()
{
    SettingsPage &page = *addTab(tr("Upozornění"));
    page.group(tr("Zobrazovat po startu"));
    page.check(tr("Upozornění na plánované údržby"), u"Upozorneni1"_s);
    page.check(tr("Upozornění na včasnou přípravu plánovaných údržeb"), u"Upozorneni2"_s);
    page.check(tr("Hlášení ke strojům"), u"Hlaseni"_s);
    page.check(tr("Osobní plán"), u"OsobniPlan"_s);
    // Kept in a member, unlike its neighbours, so that it can be reached after the page is built.
    m_reminder = page.check(tr("INFO tabule dne"), u"Reminder"_s);
    page.check(tr("Podlimitní položky skladu"), u"MatCis"_s);
    page.check(tr("Manažerský přehled"), u"ManazPrehled"_s);
    page.endGroup();
    page.check(tr("Při maximalizaci programu z Hlavního panelu požadovat zadání hesla"),
               u"HesloMax"_s);
    // A plain spin box, not one of the page's field editors, because its changes may go to
    // inactivityChanged. It is therefore not bound to the row, and reload() has to fill it by
    // hand.
    m_inactivity = new QSpinBox;
    m_inactivity->setObjectName(u"AutoMinim"_s);
    m_inactivity->setRange(0, UserParameters::maxInactivityMinutes);
    page.addWidget(tr("Automaticky minimalizovat program při nečinnosti po minutách"),
                   m_inactivity);
    // The callback is looked up at each change and not while building, so an owner can set it
    // after construction. With a callback set, nothing is written here and storing the minutes is
    // left to it; without one each change is written at once.
    connect(m_inactivity, &QSpinBox::valueChanged, this, [this](int minutes) {
        if (inactivityChanged)
            inactivityChanged(minutes);
        else
            run([&] { m_rules.writeNow(u"AutoMinim"_s, minutes); });
    });
}

void UserParamTabs::buildMaintenance()
{
    SettingsPage &page = *addTab(tr("Údržby"));
    // The dataset is passed as a function, here and in the other pickers, so building the tab does
    // not itself look it up in the modules.
    RegistryPicker repairKind{u"ImplOsOpr"_s, maintenanceKinds,
                              [this] { return moduleDataset(m_modules, u"fftStupneUdrzby"_s); },
                              u"Nazev"_s, u"Nazev"_s};
    // Limits the choice to kinds whose TypUdr is exactly "Oprava"; the invoice tab's picker uses
    // the same list without this limit.
    repairKind.accepts = [](const core::data::Dataset &kind) {
        return kind.field(u"TypUdr"_s).asString() == u"Oprava";
    };
    page.picker(tr("Osobní kód opravy"), repairKind, m_screens);
    page.radio(tr("zámek"), u"UISzamek"_s,
               {tr("Nezamykat"), tr("Zamykat automaticky údržby po zápisu"),
                tr("Ptát se na zamknutí údržby při každém zápisu")});
    page.group(tr("Zápis hotové údržby"));
    page.radio(tr("Dotaz na přepočet nákladů"), u"PrepocetNakl"_s,
               {tr("vždy zobrazit dotaz"),
                tr("automaticky přepočítat náklady před uložením (zruší se případné ruční úpravy "
                   "nákladů)"),
                tr("nezobrazovat dotaz a automaticky nepřepočítávat")},
               1);
    page.radio(tr("Dotaz na tisk zápisu hotové údržby"), u"TiskHotUdr"_s,
               {tr("vždy zobrazit dotaz"), tr("automaticky tisknout"),
                tr("nezobrazovat dotaz a netisknout")},
               1);
    page.radio(tr("Dotaz na export spotřeby materiálu do Excelu"), u"ExpSpotreby"_s,
               {tr("vždy zobrazit dotaz"), tr("automaticky exportovat"),
                tr("nezobrazovat dotaz a neexportovat")},
               1);
    page.check(tr("Dotaz na uložení hotové údržby"), u"FixHotUdr"_s);
    page.check(tr("Dotaz na použití náhradního dílu"), u"DotazUdrMat"_s);
    page.check(tr("Kontrola zadání množství použitého materiálu"), u"NullUdrMat"_s);
    page.check(tr("Upozornění na nevyplněný čas od-do údržby"), u"JeUpozorCasUdr"_s);
    page.check(tr("Upozornění na nevyplněnou profesi a pracovníka"), u"JeUpozorProfsPracUdr"_s);
    page.check(tr("Upozornění na nevyplněný čas jakéhokoliv pracovníka v údržbě"),
               u"JeUpozorCasPracUdr"_s);
    page.check(tr("Naplnit mne jako pracovníka"), u"NaplnitMnePrac"_s);
    page.endGroup();
}

void UserParamTabs::buildPlanning()
{
    SettingsPage &page = *addTab(tr("Plánování"));
    page.check(tr("Po přepočtu celkového plánu zobrazit plán"), u"DialogPlan"_s);
    // The left margin of 20 indents this box, so it reads as a detail of the box above it. It is a
    // visual hint: nothing here ties the two values together.
    page.check(tr("Po přepočtu celkového plánu automaticky otevřít okno plánu"),
               u"ZavritDialogPlan"_s)
        ->setContentsMargins(20, 0, 0, 0);
    page.check(tr("Po přepočtu celkového plánu zobrazit chybová hlášení"), u"ZobrHlaseniPlan"_s);
    page.check(tr("Sestavovat plán odstávek při plánování na kartě stroje"), u"PlanOdstavek"_s);
    page.check(tr("Před přepočtem plánu pustit kontrolu konzistence plánu"), u"KontrKonzPlan"_s);
}

void UserParamTabs::buildContacts()
{
    SettingsPage &page = *addTab(tr("Tel./mail"));
    page.edit(tr("Telefon 1"), u"Tel1"_s);
    page.edit(tr("Telefon 2"), u"Tel2"_s);
    page.edit(tr("E-mail"), u"Mail"_s);
    page.group(tr("Nastavení zasílání SMS z E-mailu"));
    m_operator = page.combo(tr("Operátor"), u"Operator"_s, UserParameters::operators());
    // Reacts to the combo's text straight away, so the fields below change while the user is still
    // choosing. reload() calls the same method with the stored value, which undoes the preview if
    // the edit is cancelled and the row signals it.
    connect(m_operator, &QComboBox::currentTextChanged, this, &UserParamTabs::showSmsFields);
    page.edit(tr("Mobil"), u"Mobil"_s);
    ui::forms::FieldEditor *name = page.edit(tr("Reg.jméno "), u"RegJmeno"_s);
    // The label is found through the form layout that holds the editor. The cast is unchecked, so
    // it depends on SettingsPage placing the editor directly in a widget whose layout is a
    // QFormLayout; another layout there would make this undefined behaviour.
    m_registrationName = {
        name, static_cast<QFormLayout *>(name->parentWidget()->layout())->labelForField(name)};
    ui::forms::FieldEditor *gateway = page.edit(tr("@"), u"SMSbrana"_s);
    m_gateway = {
        gateway,
        static_cast<QFormLayout *>(gateway->parentWidget()->layout())->labelForField(gateway)};
    // The field need not be part of the row's dataset, so the line is added only when it is found.
    if (m_rules.row().findField(u"TvarEmailSMS"_s))
        page.display(tr("Tvar adresy"), u"TvarEmailSMS"_s);
    page.check(tr("Zasílat SMS z Hlášení"), u"ZasilatSMS"_s);
    page.endGroup();
}

void UserParamTabs::buildFailureReports()
{
    SettingsPage &page = *addTab(tr("Hlášení"));
    page.folder(tr("Adresář pro uložení PrintScreen"), u"PrtScPath"_s,
                [this](const QString &path) { writePath(u"PrtScPath"_s, path); });
    page.edit(tr("Prefix"), u"Prefix"_s);
    page.check(tr("Režim zjednodušených vícedenních oprav"), u"HlasPopupMenu"_s);
    page.group(tr("Zjišťování nových Hlášení"));
    page.check(tr("automaticky zjišťovat a upozorňovat"), u"JeRefHlas"_s);
    // The interval has two forms. In Own mode it is a display with two buttons that change it by
    // one step; in the other mode it is a spin box with fixed limits whose edit is posted when the
    // user finishes.
    if (m_mode == Mode::Own) {
        // Changed only by the spin buttons, saved by OK.
        page.display(tr("Interval pro zjišťování v min."), u"RefHlasInt"_s);
        auto *buttons = new QWidget;
        auto *row = new QHBoxLayout(buttons);
        row->setContentsMargins(0, 0, 0, 0);
        // The sign of the step selects the button's text and object name as well as its effect. It
        // is captured by value, since the loop variable is gone by the time the button is clicked.
        for (const int step : {1, -1}) {
            auto *spin = new QPushButton(step > 0 ? u"+"_s : u"−"_s, buttons);
            spin->setObjectName(step > 0 ? u"RefHlasIntUp"_s : u"RefHlasIntDown"_s);
            row->addWidget(spin);
            connect(spin, &QPushButton::clicked, this,
                    [this, step] { run([&] { m_rules.stepReportInterval(step); }); });
        }
        page.addWidget({}, buttons);
    } else {
        ui::forms::FieldEditor *interval =
            page.spin(tr("Interval pro zjišťování v min."), u"RefHlasInt"_s,
                      UserParameters::minReportInterval, UserParameters::maxReportInterval);
        // If the editor holds another kind of widget the cast gives null, and no posting is
        // attached.
        if (auto *spin = qobject_cast<QSpinBox *>(interval->editor()))
            connect(spin, &QSpinBox::editingFinished, this, [this] {
                run([&] {
                    // editingFinished also arrives when the box merely loses focus, so a visit
                    // without a change may leave no open edit to post.
                    if (m_rules.row().isEditing())
                        m_rules.row().post();
                });
            });
        page.check(tr("Win notifikace"), u"WinNotification"_s);
    }
    page.check(tr("automaticky skočit v seznamu na poslední hlášení"), u"RefreshHlasEnd"_s);
    page.check(tr("zobrazit hlášku při neaktivním okně s Hlášeními"), u"DialogHlas"_s);
    page.endGroup();
    QPushButton *printer =
        page.button(tr("Instalace síťové tiskárny pro automatický tisk nového hlášení"));
    printer->setObjectName(u"LMDButton1"_s);
    // The command is checked once, while the tab is built; a command that appears later does not
    // bring the button back until the tabs are built again.
    printer->setVisible(m_mode == Mode::Own && !PrinterSettingsTool::command().isEmpty());
    connect(printer, &QPushButton::clicked, this, [] { PrinterSettingsTool::start(); });
}

void UserParamTabs::buildPrinting()
{
    SettingsPage &page = *addTab(tr("Tisk"));
    // The callback can run only after the box exists, but it also tests the mode itself: with
    // AllUsers a chosen folder is dropped, and the read-only setting below stops typing as well.
    // Both are needed to keep the value display-only.
    QLineEdit *path = page.folder(tr("Adresář pro uložení tisku do souboru"), u"PrintToFilePath"_s,
                                  [this](const QString &chosen) {
                                      // The administrator's dialog shows the folder only.
                                      if (m_mode == Mode::Own)
                                          writePath(u"PrintToFilePath"_s, chosen);
                                  });
    path->setReadOnly(m_mode == Mode::AllUsers);
    page.check(tr("Dotaz na zobrazení hlášení jako tiskové sestavy"), u"ZobrTiskSest"_s);
}

void UserParamTabs::buildOrders()
{
    SettingsPage &page = *addTab(tr("Objednávky"));
    issuedFromReport(page, tr("ID řady objednávek pro vystavení Objednávky z Hlášení"),
                     u"IDradyObjzHlas"_s, u"fftRadyObj"_s,
                     tr("Typ řešení (změna) po vystavení Objednávky z Hlášení"),
                     u"TypResHlasObj"_s);
    page.picker(tr("Implicitní fáze řešení objednávky"),
                {u"FazeReseniObjKon"_s, u"TfrmFazeReseniObj"_s,
                 [this] { return moduleDataset(m_modules, u"nxFazeReseniObj"_s); }, u"FazeRes"_s,
                 u"FazeRes"_s, false},
                m_screens);
    page.edit(tr("Implicitní účet do FEXTNR"), u"UcetOprav"_s);
    page.check(tr("Zapisovat číslo objednávky do textu mailu "), u"JeCisObjDoTextuMailu"_s);
    page.check(tr("Zapisovat informace o stroji do textu objednávky při vystavení z hlášení"),
               u"JeTextHlasDoObjZhlas"_s);
    // The signature belongs to Own mode. Leaving here means the label is not created, which is why
    // reload() tests the pointer first. Controls meant for both modes must be added above this
    // line.
    if (m_mode != Mode::Own)
        return;
    m_signature = new QLabel;
    m_signature->setObjectName(u"Podpis"_s);
    m_signature->setMinimumSize(240, 80);
    m_signature->setScaledContents(true);
    page.addWidget(tr("Podpis"), m_signature);
    connect(page.button(tr("Přidat")), &QPushButton::clicked, this, [this] {
        const QString file =
            QFileDialog::getOpenFileName(m_tabs, {}, {}, tr("JPG soubory") + u" (*.jpg *.jpeg)"_s);
        // A cancelled dialog gives an empty name and a file may fail to open; in both cases the
        // stored signature stays untouched. The operation refers to the local file object, so it
        // has to run before this slot returns.
        QFile picture(file);
        if (!file.isEmpty() && picture.open(QIODevice::ReadOnly))
            run([&] { m_rules.setSignature(picture.readAll()); });
    });
    connect(page.button(tr("Vymazat")), &QPushButton::clicked, this,
            [this] { run([&] { m_rules.clearSignature(); }); });
}

void UserParamTabs::buildInvoices()
{
    SettingsPage &page = *addTab(tr("Ext.faktury"));
    // The button is kept because clearOnDelete() below needs it to know which picker the Delete
    // key belongs to.
    QPushButton *kind = page.picker(
        tr("Druh údržby pro automatické vytvoření věty FEXTNR"),
        {u"DruhUdrProAutFEXTNR"_s, maintenanceKinds,
         [this] { return moduleDataset(m_modules, u"fftStupneUdrzby"_s); }, u"Nazev"_s, u"Nazev"_s},
        m_screens);
    // The Delete key in the box empties the kind and stores the row.
    page.clearOnDelete(kind, [this] { m_rules.writeNow(u"DruhUdrProAutFEXTNR"_s, QString()); });
    page.check(tr("Při importu faktur generovat rozpis faktur na údržby při existenci objednávky"),
               u"ImpFEFTNHobj"_s);
    page.group(tr("Dotazy"));
    page.check(tr("Generování rozpisu k aktuální externí faktuře"), u"ExtFDotazRozpis"_s);
    page.check(tr("Doplnění rozpisu k aktuální externí faktuře"), u"ExtFDotazDopln"_s);
    page.check(tr("Změna částky externích nákladů údržby"), u"ExtFDotazZmena"_s);
    page.endGroup();
}

void UserParamTabs::buildStock()
{
    SettingsPage &page = *addTab(tr("Sklad"));
    // Makes a file box that cannot be typed into, so a path comes from choosing a file and passes
    // through writePath(). The inner callback copies the field name because it outlives this call,
    // while the page reference is used only during building.
    const auto file = [this, &page](const QString &caption, const QString &field,
                                    const QString &filter) {
        page.file(caption, field, filter,
                  [this, field](const QString &path) { writePath(field, path); })
            ->setReadOnly(true);
    };
    const MovementKindPicker movementKinds(m_modules, m_prompt);
    // Returns a picker over the stock list that differs only in the field it fills. The three
    // store choices, two for the transfer and one for the receipt, thus share the same screen,
    // dataset and Cislo column.
    const auto store = [this](const QString &field) {
        return RegistryPicker{field, u"TfrmVyberSklad"_s,
                              [this] { return moduleDataset(m_modules, u"fftCisSklad"_s); },
                              u"Cislo"_s, u"Cislo"_s};
    };
    file(tr("Plná cesta k souboru čtečky (*.csv)"), u"CteckaPath"_s,
         tr("CSV Text files") + u" (*.CSV *.csv)"_s);
    page.check(tr("Vymazat automaticky soubor po načtení"), u"CteckaDelete"_s);
    page.check(tr("Dotaz na tisk zafixovaného dokladu"), u"TiskSklDokl"_s);
    page.check(tr("Povolit nulové ceny v příjemce?"), u"LzeNulCenyPrij"_s);
    page.check(tr("Upozornění na nulové ceny v příjemce?"), u"JeUpozorNulCenyPrij"_s);
    page.check(tr("Monopříjemka VARNEL"), u"MonoPrijemka"_s);
    page.check(tr("Náhled poznámek z dokladů při výběru ze skladu"), u"PoznSkladTamsen"_s);
    page.group(tr("Osobní převodka"));
    file(u"QvxPrev.csv"_s, u"OsPrevodPath"_s, tr("CSV Text files") + u" (QvxPrev.CSV)"_s);
    page.check(tr("Vymazat po načtení"), u"OsPrevodDel"_s);
    page.picker(tr("Sklad odkud"), store(u"SkladOdPrevod"_s), m_screens);
    page.picker(tr("Sklad kam (osobní sklad)"), store(u"SkladKamPrevod"_s), m_screens);
    page.check({}, u"OsSklad"_s);
    // The second argument differs by group: "M" for the transfer, "P" for the receipt and "V" for
    // the issue. Each goes with its own target field, so the two arguments must be changed
    // together.
    page.picker(tr("Druh pohybu"), movementKinds(u"DrPprevod"_s, u"M"_s), m_screens);
    page.check(tr("Vyber více hlavních skladů"), u"VyberViceHlavnichSkladu"_s);
    page.endGroup();
    page.group(tr("Osobní příjemka"));
    file(u"QvxPrij.csv"_s, u"OsPrijemPath"_s, tr("CSV Text files") + u" (QvxPrij.CSV)"_s);
    page.check(tr("Vymazat po načtení"), u"OsPrijemDel"_s);
    page.picker(tr("Sklad kam"), store(u"SkladKamPrijem"_s), m_screens);
    page.picker(tr("Druh pohybu"), movementKinds(u"DrPprijem"_s, u"P"_s), m_screens);
    page.endGroup();
    page.group(tr("Snímač"));
    page.check(tr("Měnit CS-EN nastavení klávesnice při převodce"), u"JeZmKlav"_s);
    page.check(tr("Nasnímaný kód je uložen do systémové schránky (clipboard) "),
               u"CteckaClipboard"_s);
    page.check(tr("Nasnímaný kód je ukončen formátovacím znakem (CR/LF) "), u"JeSnimacEnter"_s);
    page.endGroup();
    page.group(tr("Výdejka"));
    page.picker(tr("Druh pohybu"), movementKinds(u"DrPvydej"_s, u"V"_s), m_screens);
    page.endGroup();
}

void UserParamTabs::buildOther()
{
    SettingsPage &page = *addTab(tr("Ostatní"));
    m_other = page.page();
    page.folder(tr("Síťové úložiště dokumentů"), u"DocPath"_s,
                [this](const QString &path) { writePath(u"DocPath"_s, path); });
    // Written at once in both modes, unlike the document folder above, whose path waits in Own
    // mode.
    page.folder(tr("Webcam úložiště"), u"WebcamPath"_s, [this](const QString &path) {
        run([&] { m_rules.writeNow(u"WebcamPath"_s, path); });
    });
    page.check(tr("Zobrazit parametry skenování"), u"TWAINparam"_s);
    // The box is created but hidden, so the field is bound to the page without being offered to
    // the user.
    if (m_mode == Mode::Own)
        page.check(tr("Multi Monitor"), u"MultiMonitor"_s)->setVisible(false);
    page.check(tr("Win TrayIcon"), u"WinTrayIcon"_s);
    // With AllUsers the same field also has a box on the failure report tab. Both show the one
    // value in the row, and reload() refreshes every page, so a change in either reaches the
    // other.
    page.check(tr("Win notifikace"), u"WinNotification"_s);
    if (m_mode == Mode::AllUsers) {
        page.check(tr("No NxFeatures"), u"NoNxFeatures"_s);
        // Switching machine rights off needs the rights filter check, which is
        // not built yet: the box stays hidden and disabled.
        ui::forms::FieldEditor *rights =
            page.check(tr("Práva přístupu ke strojům"), u"StrojeRights"_s);
        rights->setEnabled(false);
        rights->setVisible(false);
    }
}

void UserParamTabs::buildJobs()
{
    SettingsPage &page = *addTab(tr("Zakázky"));
    // Works as on the orders tab, with the job series from fftRadyZak and the job's own two
    // fields, so a change in issuedFromReport() affects both tabs.
    issuedFromReport(page, tr("ID řady zakázek pro vystavení Zakázky z Hlášení"),
                     u"IDradyZAKzHlas"_s, u"fftRadyZak"_s,
                     tr("Typ řešení (změna) po vystavení Zakázky z Hlášení"), u"TypResHlasZak"_s);
}

} // namespace admin::users
