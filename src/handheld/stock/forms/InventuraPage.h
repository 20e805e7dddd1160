#pragma once

#include "handheld/stock/LocalCountTable.h"

#include <QHash>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace handheld::stock {

// TabInventura "Inventura": the store counted, the location, the device's
// counts and "SYNCHRONIZOVAT".
class InventuraPage : public QWidget
{
    Q_OBJECT

public:
    // A material's name and unit, shown beside its count.
    struct Material
    {
        QString nazev;
        QString mj;
    };

    explicit InventuraPage(QWidget *parent = nullptr);

    void showCounts(const QList<LocalCountTable::Count> &counts,
                    const QHash<QString, Material> &materials);
    // The id of the count in the grid's current row; 0 when none.
    qint64 currentCount() const;
    // The locations of the store as "[Kod] Nazev" items; the chosen one's code.
    void setLocations(const QStringList &items);
    // The entry of the location code (the last one with it); none when no
    // entry has it.
    void selectLocation(const QString &code);
    QString location() const;

    QLineEdit *eInvSklad() const { return m_sklad; }
    QComboBox *eInvUmisteni() const { return m_location; }
    QTableWidget *GridInventura() const { return m_grid; }
    QPushButton *Button4() const { return m_minus; }
    QPushButton *Button7() const { return m_plus; }
    QPushButton *btnUlozInventuru() const { return m_sync; }
    QProgressBar *ProgressBar1() const { return m_progress; }

Q_SIGNALS:
    // The user typed over a cell of a count (after the editor closed).
    void countEdited(qint64 id, LocalCountTable::Cell cell, const QString &text);
    // A tap on a cell the user may type into.
    void keyboardRequested();

private:
    void cellChanged(QTableWidgetItem *item);

    QLineEdit *m_sklad;
    QComboBox *m_location;
    QTableWidget *m_grid;
    QPushButton *m_minus;
    QPushButton *m_plus;
    QPushButton *m_sync;
    QProgressBar *m_progress;
};

} // namespace handheld::stock
