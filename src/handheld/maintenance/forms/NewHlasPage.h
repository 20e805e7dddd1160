#pragma once

#include "handheld/maintenance/NewReport.h"
#include "handheld/maintenance/NewReportEntry.h"
#include "handheld/maintenance/forms/AttachmentWidgets.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace handheld::maintenance {

class ReportAttachments;

// TabNewHlas: the failure report being entered. Shows the entry and hands
// the user's changes to it; what needs the rest of the form (scans, the
// machine list, the camera, the save) leaves as signals.
class NewHlasPage : public QWidget
{
    Q_OBJECT

public:
    NewHlasPage(NewReportEntry &entry, ReportAttachments &attachments, QWidget *parent = nullptr);

    // Everything again from the entry.
    void showEntry();

    QScrollArea *FramedVertScrollBox4() const { return m_scroll; }
    QLabel *LabelEvidCislo() const { return m_evidCisloLabel; }
    QLineEdit *eEvidCislo() const { return m_evidCislo; }
    QToolButton *btnScanHlasEvidCislo() const { return m_scanMachine; }
    QLabel *LabelNazev() const { return m_nazevLabel; }
    QLineEdit *eNazev() const { return m_nazev; }
    QLabel *LabelTypHlas() const { return m_typHlasLabel; }
    QComboBox *eTypHlas() const { return m_typHlas; }
    QToolButton *btnScanTypHlas() const { return m_scanType; }
    QLineEdit *eOdstavenOdDate() const { return m_downtimeDate; }
    QLineEdit *eOdstavenOdTime() const { return m_downtimeTime; }
    QToolButton *btnNow() const { return m_now; }
    QToolButton *btnClearOdstavenOd() const { return m_clearDowntime; }
    QComboBox *eRozbTyp1() const { return m_rozbTyp1; }
    QToolButton *btnClearRozbTyp1() const { return m_clearRozbTyp1; }
    QComboBox *eZodOsoba() const { return m_zodOsoba; }
    QToolButton *btnClearZodOsoba() const { return m_clearZodOsoba; }
    QComboBox *eTypReseni() const { return m_typReseni; }
    QToolButton *btnClearTypReseni() const { return m_clearTypReseni; }
    QLabel *LabelPopis() const { return m_popisLabel; }
    QPlainTextEdit *ePopis() const { return m_popis; }
    QToolButton *btnVoiceHlas() const { return m_attachmentWidgets->voice(); }
    QToolButton *btnClearVoiceHlas() const { return m_attachmentWidgets->clearVoice(); }
    QToolButton *btnVideoHlas() const { return m_attachmentWidgets->video(); }
    QToolButton *btnClearVideoHlas() const { return m_attachmentWidgets->clearVideo(); }
    QLabel *CameraImage1() const { return m_attachmentWidgets->image(1); }
    QLabel *CameraImage2() const { return m_attachmentWidgets->image(2); }
    QToolButton *btnFoto() const { return m_attachmentWidgets->camera(); }
    QToolButton *btnFotoVyber() const { return m_attachmentWidgets->file(); }
    QToolButton *btnDelFoto1() const { return m_attachmentWidgets->deletePhoto(1); }
    QToolButton *btnDelFoto2() const { return m_attachmentWidgets->deletePhoto(2); }
    QGroupBox *RectangleEWO() const { return m_ewoPanel; }
    QLineEdit *eAna(int number) const; // 1, 3, 4, 5, 6
    QComboBox *eAna2() const { return m_ana2; }
    QPushButton *btnUlozHlas() const { return m_save; }
    QToolButton *btnVymazHlas() const { return m_clear; }

public Q_SLOTS:
    // A machine picked from the machine list.
    void setMachine(const handheld::maintenance::ReportMachine &machine);

Q_SIGNALS:
    // eEvidCisloClick: the machine list in pick mode.
    void machinePickRequested();
    void scanRequested(const QString &target);
    // btnFoto: a photo from the camera.
    void photoRequested();
    void saveRequested();
    // LabelEvidCisloDblClick: the notification filter test.
    void filterTestRequested();
    void keyboardRequested();
    // The entry changed: the menu tile's caption follows the machine.
    void entryChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The constructor's steps: names and looks, the form's rows (machine,
    // type, downtime and lists; the text box; the EWO questions), the page
    // around them, then the lists' and the entry's connections.
    void nameFields();
    void layoutMachineRows(QGridLayout &form, int &row);
    void layoutText(QGridLayout &form, int &row);
    void layoutEwo(QGridLayout &form, int &row);
    void layoutPage();
    void wireLists();
    void wireEntry();
    QToolButton *button(const QString &name, const QString &text);
    QComboBox *list(const QString &name);
    void fillList(QComboBox *box, NewReportEntry::List list);
    void choose(QComboBox *box, NewReportEntry::List list, const QString &code);
    void showLabel(QLabel *label, NewReportEntry::Label which);
    void clearReport();
    void takeEwo();
    void changed();

    NewReportEntry &m_entry;
    ReportAttachments &m_attachments;
    QScrollArea *m_scroll;
    QWidget *m_content;
    QLabel *m_evidCisloLabel;
    QLineEdit *m_evidCislo;
    QToolButton *m_scanMachine;
    QLabel *m_nazevLabel;
    QLineEdit *m_nazev;
    QLabel *m_typHlasLabel;
    QComboBox *m_typHlas;
    QToolButton *m_scanType;
    QLineEdit *m_downtimeDate;
    QLineEdit *m_downtimeTime;
    QToolButton *m_now;
    QToolButton *m_clearDowntime;
    QComboBox *m_rozbTyp1;
    QToolButton *m_clearRozbTyp1;
    QComboBox *m_zodOsoba;
    QToolButton *m_clearZodOsoba;
    QComboBox *m_typReseni;
    QToolButton *m_clearTypReseni;
    QFrame *m_textBox; // Rectangle1
    QLabel *m_popisLabel;
    QPlainTextEdit *m_popis;
    AttachmentWidgets *m_attachmentWidgets;
    QGroupBox *m_ewoPanel;
    std::array<QLineEdit *, 6> m_ana{}; // index 1 (eAna2) unused
    QComboBox *m_ana2;
    QPushButton *m_save;
    QToolButton *m_clear;
};

} // namespace handheld::maintenance
