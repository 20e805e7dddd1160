#pragma once

#include "handheld/stock/StockDocumentSave.h"

#include <QWidget>

#include <functional>

class QAbstractItemDelegate;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace core::data {
class DatasetModel;
}

namespace handheld::stock {

class StoreChoice;
class TDMsklad;

// TabSklDok: the document being entered, its stores, movement kind and
// fields by kind, the row grid and "ULOŽIT".
class SklDokPage : public QWidget
{
    Q_OBJECT

public:
    SklDokPage(TDMsklad &dm, QWidget *parent = nullptr);

    // Sets the screen up for the document the store choice opened.
    void setUp(const StoreChoice &choice);
    // The code of the chosen movement kind ("PR" of "[PR] Příjem"), empty when none.
    QString movementCode() const;
    // Shows the movement kinds read again, the rest of the document as it is.
    void showMovementKinds(const StoreChoice &choice);
    // The grid's columns for the kind in LabelDoklad.
    void applyColumns();
    StockDocumentSave::Entry entry() const;
    // The labels of missing entries in red, the others black.
    void markMissing(const StockDocumentSave::Missing &missing);
    // The grid follows the rows' current record.
    void showCurrentRow();
    // Where the location combos of the source and target columns read the
    // codes of a store's locations (throws when they cannot be read).
    void setLocationSource(std::function<QStringList(const QString &store)> source);
    // The machine the machine list picked for an issue.
    void setMachine(const QString &evidCislo);

    QLabel *LabelDoklad() const { return m_kind; }
    QLabel *caption() const { return m_caption; }
    QLineEdit *eSklad() const { return m_sklad; }
    QLineEdit *eSkladKam() const { return m_skladKam; }
    QComboBox *eDruhPohybu() const { return m_druhPohybu; }
    QLineEdit *eNaklStred() const { return m_naklStred; }
    QLineEdit *eVS() const { return m_vs; }
    QLineEdit *eEvidCisloSklDok() const { return m_evidCislo; }
    QTableView *GridSklDokR() const { return m_grid; }
    QPushButton *Button10() const { return m_minus; }
    QPushButton *Button11() const { return m_plus; }
    QPushButton *btnUlozSklDok() const { return m_save; }
    QProgressBar *ProgressBar() const { return m_progress; }

Q_SIGNALS:
    // A tap on the machine field: the machine list picks it.
    void machinePickRequested();
    // A tap on a field or cell the user types into.
    void keyboardRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // eDruhPohybuChange: the rows are entered only under a movement kind.
    void movementChosen(int index);

    TDMsklad &m_dm;
    core::data::DatasetModel *m_model;
    QLabel *m_caption;
    QLabel *m_kind;
    QLabel *m_skladLabel;
    QLineEdit *m_sklad;
    QLabel *m_skladKamLabel;
    QLineEdit *m_skladKam;
    QLabel *m_druhPohybuLabel;
    QComboBox *m_druhPohybu;
    QLabel *m_evidCisloLabel;
    QLineEdit *m_evidCislo;
    QLabel *m_naklStredLabel;
    QLineEdit *m_naklStred;
    QLabel *m_vsLabel;
    QLineEdit *m_vs;
    QTableView *m_grid;
    QPushButton *m_minus;
    QPushButton *m_plus;
    QPushButton *m_save;
    QProgressBar *m_progress;
    QAbstractItemDelegate *m_readOnly;
    QAbstractItemDelegate *m_source;
    QAbstractItemDelegate *m_target;
    std::function<QStringList(const QString &store)> m_locations;
};

} // namespace handheld::stock
