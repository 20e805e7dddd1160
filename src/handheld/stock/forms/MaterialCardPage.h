#pragma once

#include "handheld/remote/RemoteRows.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace handheld::stock {

// TabKartaMat: one material with its stock in every store.
class MaterialCardPage : public QWidget
{
    Q_OBJECT

public:
    explicit MaterialCardPage(QWidget *parent = nullptr);

    void showMaterial(const QString &kodMat, const QString &nazevMat, const QString &jednotka,
                      const remote::RemoteRows &stock);

    QLabel *title() const { return m_title; }
    QTableWidget *GridSkladStav() const { return m_stock; }

private:
    QLabel *m_title;
    QTableWidget *m_stock;
};

} // namespace handheld::stock
