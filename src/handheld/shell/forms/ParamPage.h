#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;

namespace handheld::shell {

class ColorPanel;
struct PocketaSettings;

// TabParam "Nastavení": the device's settings.
class ParamPage : public QWidget
{
    Q_OBJECT

public:
    explicit ParamPage(QWidget *parent = nullptr);

    void load(const PocketaSettings &settings);
    void store(PocketaSettings &settings) const;
    // TabParamClick: before login only the address, the test and the language.
    void prepare(bool beforeLogin);
    void setTestCaption(const QString &text, quint32 argb);
    // The certificate file the connection test came to trust.
    void setCertificateFile(const QString &file);

    QPlainTextEdit *eURL() const { return m_url; }
    QLineEdit *Edit_IP() const { return m_server; }
    QLineEdit *Edit_Name() const { return m_service; }
    QLineEdit *Edit_DB() const { return m_database; }
    QLineEdit *eCertifikat() const { return m_certificate; }
    QPushButton *btnTestSpojeni() const { return m_test; }
    QPushButton *btnURIscan() const { return m_scanAddress; }
    QPushButton *btnUlozit() const { return m_save; }
    QCheckBox *ParamReqPassword() const { return m_requirePassword; }
    QComboBox *ParamBarCode() const { return m_barcode; }
    QComboBox *ParamKamera() const { return m_camera; }
    QComboBox *ParamWinScanner() const { return m_scanner; }
    QComboBox *ParamAlarmIndex() const { return m_alarmIndex; }
    QCheckBox *ParamAlarmLoop() const { return m_alarmLoop; }
    QPushButton *btnColorMenu() const { return m_colorMenu; }
    QPushButton *btnNastavMenu() const { return m_menuLayout; }
    QComboBox *cbLang() const { return m_language; }
    QPushButton *btnAbout() const { return m_about; }
    ColorPanel *colorPanel() const { return m_colorPanel; }

Q_SIGNALS:
    void testRequested();
    void scanRequested();
    void saveRequested();
    void alarmChosen(int index);
    void alarmLoopChanged(bool on);
    void colorMenuRequested();
    void menuLayoutRequested();
    void languageChosen(int index);
    void aboutRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuildAddress();
    // Edit_IPEditEnd and its kin: an emptied piece takes its placeholder.
    void addressPieceEdited(QLineEdit *piece, const QString &placeholder);
    // eURLChange: the test only for a complete address.
    void addressChanged();
    // ParamWinScannerChange: the built-in decoder takes a barcode type, the
    // outside scanner program a camera number.
    void scannerChosen(int index);
    void retranslate();

    QFormLayout *m_form = nullptr;
    QPlainTextEdit *m_url;
    QLineEdit *m_server;
    QLineEdit *m_service;
    QLineEdit *m_database;
    QLineEdit *m_certificate;
    QPushButton *m_test;
    QPushButton *m_scanAddress;
    QPushButton *m_colorMenu;
    ColorPanel *m_colorPanel;
    QPushButton *m_menuLayout;
    QCheckBox *m_newReports;
    QComboBox *m_newReportMinutes;
    QCheckBox *m_requirePassword;
    QComboBox *m_barcode;
    QLineEdit *m_photoFolder;
    QComboBox *m_camera;
    QComboBox *m_scanner;
    QCheckBox *m_alarmLoop;
    QComboBox *m_alarmIndex;
    QSlider *m_alarmVolume;
    QComboBox *m_language;
    QPushButton *m_save;
    QPushButton *m_about;
    bool m_loading = false;
    bool m_editingAddress = false; // a piece of the address is being edited
};

} // namespace handheld::shell
