#pragma once

#include "handheld/remote/RemoteRows.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace handheld::stock {

// TabKartaMat: one material with its stock in every store and the
// movements of the store selected there.
class MaterialCardPage : public QWidget
{
    Q_OBJECT

public:
    explicit MaterialCardPage(QWidget *parent = nullptr);

    // Shows the material and selects its first store.
    void showMaterial(const QString &kodMat, const QString &nazevMat, const QString &jednotka,
                      const remote::RemoteRows &stock);
    // The selected store's movements, oldest first, standing on the newest.
    void showMovements(const remote::RemoteRows &movements);

    QLabel *title() const { return m_title; }
    QTableWidget *GridSkladStav() const { return m_stock; }
    QTableWidget *GridSklDokRmat() const { return m_movements; }

Q_SIGNALS:
    // GridSkladStavSelChanged: the store whose movements are to be shown.
    void storeSelected(const QString &kodMat, const QString &sklad);

private:
    QLabel *m_title;
    QTableWidget *m_stock;
    QTableWidget *m_movements;
    QString m_kodMat;
};

} // namespace handheld::stock
