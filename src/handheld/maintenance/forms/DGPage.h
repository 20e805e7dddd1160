#pragma once

#include "handheld/maintenance/diagnostics/DiagnosticReading.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace handheld::maintenance {

// TabDG ("Diagnostika"): the machine, its diagnostics, the value, date and
// time of one reading, "ULOŽIT" and "Vymazat".
class DGPage : public QWidget
{
    Q_OBJECT

public:
    explicit DGPage(QWidget *parent = nullptr);

    QLineEdit *eDGEvidCislo() const { return m_evidCislo; }
    QLineEdit *eDGNazev() const { return m_nazev; }
    QComboBox *eDiagnostika() const { return m_diagnostika; }
    QLineEdit *eDGTypOdectu() const { return m_typOdectu; }
    QLabel *LabelDavka() const { return m_davkaLabel; }
    QLineEdit *eDavka() const { return m_davka; }
    QDateEdit *eDatumOdectu() const { return m_datum; }
    QTimeEdit *eCasOdectu() const { return m_cas; }
    QPushButton *Button1() const { return m_save; }
    QPushButton *SpeedButton4() const { return m_clear; }

    // eDGEvidCisloChange: the machine's diagnostics, the first chosen, today
    // and now as the reading's date and time.
    void showMachine(const QString &evidCislo, const QString &nazev, const QStringList &items,
                     const QDateTime &now);
    DiagnosticReading::Entry entry() const;
    void markMissing(const DiagnosticReading::Missing &missing);
    // VymazOdecetDG.
    void clear();

Q_SIGNALS:
    void keyboardRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void diagnosticChosen(int index);

    QLabel *m_evidCisloLabel;
    QLineEdit *m_evidCislo;
    QLabel *m_nazevLabel;
    QLineEdit *m_nazev;
    QLabel *m_diagnostikaLabel;
    QComboBox *m_diagnostika;
    QLabel *m_typOdectuLabel;
    QLineEdit *m_typOdectu;
    QLabel *m_davkaLabel;
    QLineEdit *m_davka;
    QLabel *m_datumLabel;
    QDateEdit *m_datum;
    QTimeEdit *m_cas;
    QPushButton *m_save;
    QPushButton *m_clear;
};

} // namespace handheld::maintenance
