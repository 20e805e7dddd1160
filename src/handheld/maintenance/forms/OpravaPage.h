#pragma once

#include "handheld/maintenance/entry/EntryChecks.h"
#include "handheld/maintenance/entry/EntryState.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTextEdit;

namespace handheld::remote {
class RemoteRows;
}

namespace handheld::maintenance {

class AttachmentWidgets;
class RepairEntry;
class ReportAttachments;

// TabOprava: the widgets of the repair and prevention entry. It shows the
// entry's state and reads back what was typed; every rule is RepairEntry's.
class OpravaPage : public QWidget
{
    Q_OBJECT

public:
    explicit OpravaPage(ReportAttachments &attachments, QWidget *parent = nullptr);

    // Everything the entry holds, on the widgets.
    void showEntry(const RepairEntry &entry);
    // The lists read once per login.
    void showLists(const RepairEntry &entry);
    // What was typed, into the entry's state.
    void readInto(EntryState &state) const;
    void showMarks(const EntryChecks::Marks &marks);
    void clearMarks();
    // A task's photo view with the end button while the timer runs.
    void showTaskTimer(bool running);
    // The task's picture in the photo view (viewing only, no end button).
    void showTaskPhoto(const QImage &photo);
    QLabel *FotoUkonImage() const { return m_taskImage; }
    // The form's signature pad into the panel "Podpis(y)", hidden at first.
    void setSignaturePad(QWidget *pad);
    void showSignature(bool shown);

    // Dates "d.M.yyyy" and times "hh:mm"; an empty or unreadable text is missing.
    static QDate dateOf(const QString &text);
    static QTime timeOf(const QString &text);
    static QString dateText(const QDate &date);
    static QString timeText(const QTime &time);

    QLabel *caption() const { return m_caption; }
    QLineEdit *eOprEvidCislo() const { return m_evidCislo; }
    QLineEdit *eOprNazev() const { return m_nazev; }
    QLineEdit *eOprPorHlas() const { return m_porHlas; }
    QPushButton *btnClearHlas() const { return m_clearReport; }
    QComboBox *ComboBoxHlasOpr() const { return m_reportAction; }
    QRadioButton *rbOprava() const { return m_repair; }
    QRadioButton *rbPrevence() const { return m_prevention; }
    QLabel *LabelOprava() const { return m_kindLabel; }
    QLabel *LabelPrevence() const { return m_preventionLabel; }
    QLabel *eDefaultTime() const { return m_defaultTime; }
    QPushButton *btnProstoj() const { return m_downtimeLink; }
    QLineEdit *eOdDate() const { return m_odDate; }
    QLineEdit *eOdTime() const { return m_odTime; }
    QLineEdit *eDoDate() const { return m_doDate; }
    QLineEdit *eDoTime() const { return m_doTime; }
    QPushButton *btnNowOd() const { return m_nowOd; }
    QPushButton *btnNowDo() const { return m_nowDo; }
    QPushButton *btnClearOd() const { return m_clearOd; }
    QPushButton *btnClearDo() const { return m_clearDo; }
    QLabel *LabelOdDate() const { return m_odLabel; }
    QLabel *LabelDoDate() const { return m_doLabel; }
    QFrame *PanelProstoj() const { return m_downtime; }
    QComboBox *eTypProstoje() const { return m_downtimeType; }
    QLineEdit *eProstojOd() const { return m_prostojOd; }
    QLineEdit *eProstojCasOd() const { return m_prostojCasOd; }
    QLineEdit *eProstojDo() const { return m_prostojDo; }
    QLineEdit *eProstojCasDo() const { return m_prostojCasDo; }
    QPushButton *btnNaplnProstoj() const { return m_fillDowntime; }
    QPushButton *btnVymazatProstoj() const { return m_clearDowntime; }
    QPushButton *btnOKprostoj() const { return m_okDowntime; }
    QPlainTextEdit *eOprPoznamkaMemo() const { return m_note; }
    QLabel *LabelOprPoznamka() const { return m_noteLabel; }
    QLabel *LabelOprEvidCislo() const { return m_evidCisloLabel; }
    QLabel *LabelPracovnik() const { return m_workerLabel; }
    QComboBox *ePracovnik(int index) const { return m_workers.at(index); }
    QPushButton *btnDelPrac(int index) const { return m_clearWorkers.at(index); }
    QComboBox *eTypOpr(int index) const { return m_repairTypes.at(index); }
    QLabel *LabelTypOpravy() const { return m_typeLabel; }
    // Label25 to Label30, the numbers before repair types 1 to 6.
    QLabel *typeNumberLabel(int index) const { return m_typeNumbers.at(index); }
    QCheckBox *cbVicedenni() const { return m_multiDay; }
    QCheckBox *cbVicedenniKonec() const { return m_multiDayEnd; }
    QTableWidget *GridUdrzbyMat() const { return m_material; }
    QPushButton *btnInsertMat() const { return m_insertMaterial; }
    QPushButton *btnDeleteMat() const { return m_deleteMaterial; }
    QTableWidget *GridUkonyUdrzbyNew() const { return m_tasks; }
    QFrame *FotoUkon() const { return m_taskPhoto; }
    QPushButton *btnKonecUkonu() const { return m_endTask; }
    QTextEdit *MemoTMSPopisUdrzbyZapis() const { return m_description; }
    QTableWidget *GridDokZapis() const { return m_documents; }
    QPushButton *btnUlozOpravu() const { return m_save; }
    QPushButton *btnVymazOpravu() const { return m_clear; }
    QPushButton *btnPodpis() const { return m_signButton; }
    QFrame *Podpis() const { return m_signature; }
    // Rectangle8 with its photo places, btnVoiceUdr and the hidden video.
    AttachmentWidgets *attachments() const { return m_attachments; }
    // The signers where a signature names its signer (hidden elsewhere).
    QComboBox *eUIS() const { return m_signer; }

    static void markMissing(QLabel *label, bool missing);
    // The task grid's column layout as stored text (empty: the default
    // widths), and applied from it.
    QString taskLayout() const;
    void applyTaskLayout(const QString &layout);

Q_SIGNALS:
    void machinePickRequested();
    void reportPickRequested();
    // "Podpis" showed or hid the signature panel.
    void signatureToggled(bool shown);
    // A task column was resized by hand.
    void taskLayoutChanged();
    // A double tap on the task grid outside an answer cell.
    void taskLayoutResetRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The constructor's steps. The scrolling form is laid row by row: the
    // machine, report and times; the note, media, workers and repair types;
    // the material, task, description and document grids.
    void setUpFields();
    void setUpGrids();
    void layoutEntryRows(QWidget &content, QGridLayout &form, int &row);
    void layoutPeopleRows(QWidget &content, QGridLayout &form, int &row);
    void layoutGridRows(QWidget &content, QGridLayout &form, int &row);
    // The downtime panel and the task photo.
    void layoutPanels();
    // The scrolling form, the signature and the buttons under it.
    void layoutPage(QWidget *content);
    void wireMarks();
    void showTasks(const QList<EntryTask> &tasks);
    void showMaterial(const QList<EntryMaterialRow> &rows);
    static void select(QComboBox *combo, const QString &item);

    QLabel *m_caption;
    QLabel *m_evidCisloLabel;
    QLineEdit *m_evidCislo;
    QLineEdit *m_nazev;
    QLineEdit *m_porHlas;
    QPushButton *m_clearReport;
    QComboBox *m_reportAction;
    QRadioButton *m_repair;
    QRadioButton *m_prevention;
    QLabel *m_kindLabel;
    QLabel *m_preventionLabel;
    QLabel *m_defaultTime;
    QPushButton *m_downtimeLink;
    QComboBox *m_signer;
    bool m_applyingLayout = false;
    QLabel *m_odLabel;
    QLabel *m_doLabel;
    QLabel *m_typeLabel;
    std::array<QLabel *, 6> m_typeNumbers;
    QLineEdit *m_odDate;
    QLineEdit *m_odTime;
    QLineEdit *m_doDate;
    QLineEdit *m_doTime;
    QPushButton *m_nowOd;
    QPushButton *m_nowDo;
    QPushButton *m_clearOd;
    QPushButton *m_clearDo;
    QFrame *m_downtime;
    QComboBox *m_downtimeType;
    QLineEdit *m_prostojOd;
    QLineEdit *m_prostojCasOd;
    QLineEdit *m_prostojDo;
    QLineEdit *m_prostojCasDo;
    QPushButton *m_fillDowntime;
    QPushButton *m_clearDowntime;
    QPushButton *m_okDowntime;
    QLabel *m_noteLabel;
    QPlainTextEdit *m_note;
    AttachmentWidgets *m_attachments;
    QLabel *m_workerLabel;
    std::array<QComboBox *, 3> m_workers;
    std::array<QPushButton *, 3> m_clearWorkers;
    std::array<QComboBox *, 6> m_repairTypes;
    QCheckBox *m_multiDay;
    QCheckBox *m_multiDayEnd;
    QTableWidget *m_material;
    QPushButton *m_insertMaterial;
    QPushButton *m_deleteMaterial;
    QTableWidget *m_tasks;
    QFrame *m_taskPhoto;
    QPushButton *m_endTask;
    QLabel *m_taskImage;
    QTextEdit *m_description;
    QTableWidget *m_documents;
    QPushButton *m_save;
    QPushButton *m_clear;
    QPushButton *m_signButton;
    QFrame *m_signature;
};

} // namespace handheld::maintenance
