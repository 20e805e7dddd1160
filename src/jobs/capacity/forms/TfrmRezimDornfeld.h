#pragma once

#include "jobs/capacity/TerminalSession.h"

#include <QDialog>

class QDateTimeEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace core {
struct AppContext;
}

namespace jobs::capacity::forms {

// "Pořizování výkonů nástrojařů": the shop-floor terminal, shown maximised. A
// worker logs in with his combination's QR code, scans the traveller and
// starts the operation, or ends the running one with its pieces and scrap.
// Only one tab shows at a time; pieces and scrap keep what was last typed.
class TfrmRezimDornfeld : public QDialog
{
    Q_OBJECT

public:
    TfrmRezimDornfeld(core::AppContext &context, TerminalSession session, QWidget *owner = nullptr);

    // The scanner's inputs (a reader types the code and Enter).
    void scanLogin(const QString &code);
    void scanTraveller(const QString &code);
    // The start and end ways; an entered moment comes from its panel's editor.
    void startNow();
    void startAtShift();
    void startAtEntered();
    void endNow();
    void endAtShift();
    void endAtEntered();
    // "OK" of the pieces panel.
    void recordOutput();
    // "VYBRAT" of the running operations.
    void chooseRunning();
    void cancelStart();

private:
    void showLogin();
    void showStart();
    void showEnd(const TerminalSession::Combination &running);
    void askPieces(const QDateTime &end);
    QWidget *buildLogin();
    QWidget *buildStart();
    QWidget *buildEnd();
    void log(const QString &line);
    QDateTime now() const;

    core::AppContext &m_context;
    TerminalSession m_session;
    TerminalSession::Combination m_running;
    QDateTime m_end; // KonecOperace
    QTabWidget *PageControl1;
    QLineEdit *MemoSnimac;
    QLabel *Stroj, *Operace, *Pracovnik, *lChyba, *PrihlPracovnik;
    QGroupBox *gpOperace;
    QListWidget *SMDBGrid6;
    QPlainTextEdit *LogSnimace;
    QLineEdit *MemoSnimacZahajit;
    QPlainTextEdit *MemoZahajeni;
    QLabel *lChybaStart;
    QPushButton *btnStartNow, *btnStartSmena, *btnStartCas;
    QGroupBox *PanelCasStart;
    QDateTimeEdit *edCasStart;
    QPlainTextEdit *MemoUkonceni;
    QGroupBox *PanelCasKonec;
    QDateTimeEdit *edCasKonec;
    QGroupBox *PanelKusy;
    QDoubleSpinBox *cxPocetKs, *cxZmetky;
    std::vector<TerminalSession::Combination> m_choices;
};

} // namespace jobs::capacity::forms
