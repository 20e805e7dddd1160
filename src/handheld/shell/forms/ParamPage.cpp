/*
 * Shows the device's settings as a form and moves them between its widgets and a PocketaSettings:
 * load() fills the widgets, store() reads them back, and the main buttons emit signals for others
 * to act on. The address is held twice, whole in m_url and as three pieces; edits of a piece flow
 * into m_url through rebuildAddress(), and store() reads m_url alone. Two flags steer the signals:
 * m_loading mutes those for alarm and language during load(), and m_editingAddress holds back the
 * check for a complete address while a piece is typed.
 */
#include "handheld/shell/forms/ParamPage.h"

#include "handheld/shell/HandheldTexts.h"
#include "handheld/shell/PocketaSettings.h"
#include "handheld/shell/ServiceAddress.h"
#include "handheld/shell/forms/ColorPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace handheld::shell {

namespace {

// The code formats of the camera decoder, by item index.
const QStringList barcodeFormats{
    u"Auto"_s,     u"AZTEC"_s,        u"CODABAR"_s,  u"CODE_39"_s,  u"CODE_93"_s,
    u"CODE_128"_s, u"DATA_MATRIX"_s,  u"EAN_8"_s,    u"EAN_13"_s,   u"ITF"_s,
    u"MAXICODE"_s, u"PDF_417"_s,      u"QR_CODE"_s,  u"RSS_14"_s,   u"RSS_EXPANDED"_s,
    u"UPC_A"_s,    u"UPC_E"_s,        u"UPC_EAN_EXTENSION"_s, u"MSI"_s, u"PLESSEY"_s,
};

} // namespace

ParamPage::ParamPage(QWidget *parent)
    : QWidget(parent)
    , m_url(new QPlainTextEdit(this))
    , m_server(new QLineEdit(this))
    , m_service(new QLineEdit(this))
    , m_database(new QLineEdit(this))
    , m_certificate(new QLineEdit(this))
    , m_test(new QPushButton(this))
    , m_colorMenu(new QPushButton(this))
    , m_colorPanel(new ColorPanel(this))
    , m_menuLayout(new QPushButton(this))
    , m_newReports(new QCheckBox(this))
    , m_newReportMinutes(new QComboBox(this))
    , m_requirePassword(new QCheckBox(this))
    , m_barcode(new QComboBox(this))
    , m_photoFolder(new QLineEdit(this))
    , m_camera(new QComboBox(this))
    , m_scanner(new QComboBox(this))
    , m_alarmLoop(new QCheckBox(this))
    , m_alarmIndex(new QComboBox(this))
    , m_alarmVolume(new QSlider(Qt::Horizontal, this))
    , m_language(new QComboBox(this))
    , m_save(new QPushButton(this))
    , m_about(new QPushButton(this))
{
    setObjectName(u"TabParam"_s);
    m_url->setObjectName(u"eURL"_s);
    m_url->setReadOnly(true);
    m_url->setMaximumHeight(60);
    m_server->setObjectName(u"Edit_IP"_s);
    m_service->setObjectName(u"Edit_Name"_s);
    m_database->setObjectName(u"Edit_DB"_s);
    m_certificate->setObjectName(u"eCertifikat"_s);
    m_test->setObjectName(u"btnTestSpojeni"_s);
    m_colorMenu->setObjectName(u"btnColorMenu"_s);
    m_colorPanel->hide();
    m_menuLayout->setObjectName(u"btnNastavMenu"_s);
    m_requirePassword->setObjectName(u"ParamReqPassword"_s);
    m_barcode->setObjectName(u"ParamBarCode"_s);
    m_alarmLoop->setObjectName(u"ParamAlarmLoop"_s);
    m_alarmIndex->setObjectName(u"ParamAlarmIndex"_s);
    m_save->setObjectName(u"btnUlozit"_s);
    m_about->setObjectName(u"btnAbout"_s);

    // The minutes are saved and found again by their text, so a saved value needs an entry here to
    // be shown.
    for (const int minutes : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 30, 45, 60})
        m_newReportMinutes->addItem(QString::number(minutes));
    // The two spaces are for display. Settings hold the item index, so the order of barcodeFormats
    // must stay: 0 is Auto, 7 is EAN_8.
    for (const QString &format : barcodeFormats)
        m_barcode->addItem(u"  "_s + format);
    m_camera->addItems({u"#1"_s, u"#2"_s});
    m_scanner->addItems({u"DEFAULT"_s, u"ZBAR"_s});
    // The blank first entry makes the index equal the alarm's number, with 0 for none named.
    m_alarmIndex->addItems({QString(), u"ALARM 1"_s, u"ALARM 2"_s, u"ALARM 3"_s, u"ALARM 4"_s,
                            u"ALARM 5"_s});
    m_alarmVolume->setRange(1, 10);
    // Four blank items hold the places; retranslate() writes the names into them, so a change of
    // language keeps the selected index.
    m_language->addItems({QString(), QString(), QString(), QString()});

    auto *form = new QFormLayout(this);
    // Set before retranslate() and scannerChosen() run below, since both reach the rows through
    // m_form.
    m_form = form;
    // The row labels start empty and have no members; retranslate() finds each through its field.
    form->addRow(new QLabel(this), m_url);
    m_scanAddress = new QPushButton(this);
    m_scanAddress->setObjectName(u"btnURIscan"_s);
    form->addRow(m_scanAddress);
    form->addRow(new QLabel(this), m_server);
    form->addRow(new QLabel(this), m_service);
    form->addRow(new QLabel(this), m_database);
    form->addRow(new QLabel(this), m_certificate);
    form->addRow(m_test);
    form->addRow(m_newReports, m_newReportMinutes);
    form->addRow(m_colorMenu);
    form->addRow(m_colorPanel);
    form->addRow(m_requirePassword);
    form->addRow(new QLabel(this), m_barcode);
    form->addRow(m_menuLayout);
    form->addRow(new QLabel(this), m_photoFolder);
    form->addRow(new QLabel(this), m_camera);
    form->addRow(new QLabel(this), m_scanner);
    form->addRow(m_alarmLoop, m_alarmIndex);
    form->addRow(m_alarmVolume);
    form->addRow(new QLabel(this), m_language);
    form->addRow(m_save);
    form->addRow(m_about);

    retranslate();
    // While a piece is edited the test waits for its end.
    for (QLineEdit *part : {m_server, m_service, m_database}) {
        // textEdited comes from typing, not from setText(), so load() can fill the pieces without
        // marking the address as being edited.
        connect(part, &QLineEdit::textEdited, this, [this] {
            m_editingAddress = true;
            m_test->hide();
            rebuildAddress();
        });
    }
    connect(m_server, &QLineEdit::editingFinished, this,
            [this] { addressPieceEdited(m_server, u"[IPaddress]"_s); });
    // An emptied service gets a usable name without brackets, so unlike the other two placeholders
    // it does not hide the test.
    connect(m_service, &QLineEdit::editingFinished, this,
            [this] { addressPieceEdited(m_service, u"nexusdb"_s); });
    connect(m_database, &QLineEdit::editingFinished, this,
            [this] { addressPieceEdited(m_database, u"[DB]"_s); });
    connect(m_url, &QPlainTextEdit::textChanged, this, &ParamPage::addressChanged);
    connect(m_scanner, &QComboBox::currentIndexChanged, this, &ParamPage::scannerChosen);
    // The items were added before the connection, so the first selection sent no signal here and
    // the rows must be set once by hand.
    scannerChosen(m_scanner->currentIndex());
    connect(m_test, &QPushButton::clicked, this, &ParamPage::testRequested);
    connect(m_scanAddress, &QPushButton::clicked, this, &ParamPage::scanRequested);
    connect(m_save, &QPushButton::clicked, this, &ParamPage::saveRequested);
    connect(m_about, &QPushButton::clicked, this, &ParamPage::aboutRequested);
    connect(m_colorMenu, &QPushButton::clicked, this, &ParamPage::colorMenuRequested);
    connect(m_menuLayout, &QPushButton::clicked, this, &ParamPage::menuLayoutRequested);
    // Without the check, load() would announce the stored alarm as if the user had just chosen it.
    connect(m_alarmIndex, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_loading)
            Q_EMIT alarmChosen(index);
    });
    connect(m_alarmLoop, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_loading)
            Q_EMIT alarmLoopChanged(on);
    });
    connect(m_language, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_loading)
            Q_EMIT languageChosen(index);
    });
    // The plant's own server certificate: a PEM file chosen here (or
    // confirmed by its fingerprint at the connection test).
    auto *chooseCertificate = m_certificate->addAction(style()->standardIcon(QStyle::SP_FileIcon),
                                                       QLineEdit::TrailingPosition);
    connect(chooseCertificate, &QAction::triggered, this, [this] {
        const QString file = QFileDialog::getOpenFileName(
            this, tr("Certifikát serveru"), m_certificate->text(),
            tr("Certifikáty (*.pem *.crt *.cer);;Všechny soubory (*)"));
        // A cancelled dialog returns an empty string, and the former file stays.
        if (!file.isEmpty())
            m_certificate->setText(file);
    });
    // ParamFotkyClick: the platform's folder chooser.
    auto *chooseFolder = m_photoFolder->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                                  QLineEdit::TrailingPosition);
    connect(chooseFolder, &QAction::triggered, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(
            this, HandheldTexts::text(HandheldTexts::AdresarFotek), m_photoFolder->text());
        // Cancelling leaves the former folder here too.
        if (!folder.isEmpty())
            m_photoFolder->setText(folder);
    });
}

void ParamPage::retranslate()
{
    const auto label = [this](QWidget *field, const QString &text) {
        // labelForField() can return null or a widget that is no QLabel, such as the check box in
        // front of the minutes; the cast passes over both.
        if (auto *name = qobject_cast<QLabel *>(m_form->labelForField(field)))
            name->setText(text);
    };
    label(m_url, tr("URI"));
    label(m_server, tr("Server"));
    label(m_service, tr("Služba"));
    label(m_database, tr("Databáze"));
    label(m_certificate, tr("Certifikát serveru"));
    m_certificate->setPlaceholderText(tr("soubor PEM, jen pro vlastní certifikát závodu"));
    label(m_barcode, tr("Typ čárového kódu"));
    label(m_photoFolder, tr("Fotky"));
    label(m_camera, tr("Kamera"));
    label(m_scanner, tr("Snímač"));
    label(m_language, tr("Jazyk"));
    m_scanAddress->setText(tr("Skenovat URI"));
    m_test->setText(HandheldTexts::text(HandheldTexts::TestSpojeni));
    m_colorMenu->setText(tr("Barva hlavního menu"));
    m_menuLayout->setText(tr("Rozvržení hlavního menu"));
    m_newReports->setText(tr("upozornění na nová hlášení"));
    m_requirePassword->setText(tr("požadovat heslo při přihlášení"));
    m_alarmLoop->setText(tr("kontinuální alarm"));
    m_save->setText(tr("ULOŽIT"));
    m_about->setText(tr("O aplikaci"));
    const QStringList languages{tr("Čeština"), tr("Angličtina"), tr("Polština"), tr("Slovenština")};
    // Renaming items in place keeps the index. Clearing and refilling the list would move the
    // selection and emit languageChosen.
    for (int i = 0; i < languages.size(); ++i)
        m_language->setItemText(i, languages.at(i));
}

void ParamPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ParamPage::rebuildAddress()
{
    // Starts from the present address and replaces three parts, so whatever else split() keeps
    // goes back into the text through compose().
    ServiceAddress address = ServiceAddress::split(m_url->toPlainText());
    address.server = m_server->text().trimmed();
    address.service = m_service->text().trimmed();
    address.database = m_database->text().trimmed();
    m_url->setPlainText(address.compose());
}

void ParamPage::addressPieceEdited(QLineEdit *piece, const QString &placeholder)
{
    // Blanks count as empty. setText() does not emit textEdited, so the placeholder does not start
    // another edit.
    if (piece->text().trimmed().isEmpty())
        piece->setText(placeholder);
    // Cleared before the rebuild, because addressChanged() returns at once while the flag is set
    // and the test button would stay hidden.
    m_editingAddress = false;
    rebuildAddress();
    addressChanged();
}

void ParamPage::addressChanged()
{
    if (m_editingAddress)
        return;
    const QString url = m_url->toPlainText();
    // The brackets mark a placeholder still to be filled: an address holding "[DB]" hides the
    // test, and replacing it with a real name brings the button back.
    const bool complete = !url.contains(u'[') && !url.contains(u']');
    // A complete address that has changed also drops the caption left by an earlier test.
    if (complete)
        m_test->setText(HandheldTexts::text(HandheldTexts::TestSpojeni));
    m_test->setVisible(complete);
}

void ParamPage::scannerChosen(int index)
{
    // setRowVisible() takes the label along with the field. Index 0 shows the barcode type, 1 the
    // camera, and another value, such as -1 for no selection, neither.
    m_form->setRowVisible(m_barcode, index == 0);
    m_form->setRowVisible(m_camera, index == 1);
}

void ParamPage::load(const PocketaSettings &settings)
{
    // The scanner's signal is not muted by this flag, so its rows follow the loaded index.
    m_loading = true;
    m_url->setPlainText(settings.url);
    // Split from the setting itself. Filling the pieces does not call rebuildAddress(), so m_url
    // keeps the text exactly as stored.
    const ServiceAddress parts = ServiceAddress::split(settings.url);
    m_server->setText(parts.server);
    m_service->setText(parts.service);
    m_database->setText(parts.database);
    m_certificate->setText(settings.caFile);
    m_newReports->setChecked(settings.newReportNotice);
    // The list is not editable, so a text without a matching entry, say "12", leaves the selection
    // as it was.
    m_newReportMinutes->setCurrentText(settings.newReportMinutes);
    m_requirePassword->setChecked(settings.requirePassword);
    m_barcode->setCurrentIndex(settings.barcodeIndex);
    m_photoFolder->setText(settings.photoFolder);
    m_camera->setCurrentIndex(settings.cameraIndex);
    m_scanner->setCurrentIndex(settings.scannerIndex);
    m_alarmLoop->setChecked(settings.alarmLoop);
    m_alarmIndex->setCurrentIndex(settings.alarmIndex);
    // The slider limits the value to 1 to 10: a stored 0 shows as 1, and store() then writes 1.
    m_alarmVolume->setValue(settings.alarmVolume);
    // A negative number, which would clear the selection, becomes the first language.
    m_language->setCurrentIndex(settings.language > 0 ? settings.language : 0);
    m_loading = false;
}

void ParamPage::store(PocketaSettings &settings) const
{
    // The three pieces are not read, as each edit has already reached m_url.
    settings.url = m_url->toPlainText().trimmed();
    settings.caFile = m_certificate->text().trimmed();
    settings.newReportNotice = m_newReports->isChecked();
    settings.newReportMinutes = m_newReportMinutes->currentText();
    settings.requirePassword = m_requirePassword->isChecked();
    settings.barcodeIndex = m_barcode->currentIndex();
    settings.photoFolder = m_photoFolder->text();
    settings.cameraIndex = m_camera->currentIndex();
    settings.scannerIndex = m_scanner->currentIndex();
    settings.alarmLoop = m_alarmLoop->isChecked();
    settings.alarmIndex = m_alarmIndex->currentIndex();
    settings.alarmVolume = m_alarmVolume->value();
    settings.language = m_language->currentIndex();
}

void ParamPage::prepare(bool beforeLogin)
{
    // Called again with false, this enables the options once more. Fields not listed keep their
    // state, so the certificate stays usable before login along with the address.
    for (QWidget *option : std::initializer_list<QWidget *>{
             m_colorMenu, m_menuLayout, m_newReports, m_newReportMinutes, m_requirePassword, m_scanner, m_barcode, m_camera,
             m_photoFolder, m_alarmLoop, m_alarmIndex, m_alarmVolume})
        option->setEnabled(!beforeLogin);
    // A result shown by an earlier test is replaced by the plain caption.
    setTestCaption(HandheldTexts::text(HandheldTexts::TestSpojeni), 0xFF006400);
    m_scanner->show();
    m_photoFolder->show();
    // Hidden widgets keep their values and still take part in load() and store(), so the alarm
    // settings survive a save.
    m_alarmLoop->hide();
    m_alarmIndex->hide();
    m_alarmVolume->hide();
}

void ParamPage::setCertificateFile(const QString &file)
{
    m_certificate->setText(file);
}

void ParamPage::setTestCaption(const QString &text, quint32 argb)
{
    m_test->setText(text);
    // name() leaves out the alpha: 0xFF006400 becomes "color: #006400".
    m_test->setStyleSheet(u"color: %1"_s.arg(QColor::fromRgba(argb).name()));
}

} // namespace handheld::shell
