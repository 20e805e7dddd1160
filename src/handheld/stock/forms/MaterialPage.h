#pragma once

#include "handheld/remote/RemoteRows.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace handheld::stock {

// TabMaterial: the active materials of the catalogue, narrowed by a typed
// text; while a document or a stock-taking asks for one, "VYBRAT" picks it.
class MaterialPage : public QWidget
{
    Q_OBJECT

public:
    explicit MaterialPage(QWidget *parent = nullptr);

    // The list and its caption with the number of rows.
    void showMaterials(const remote::RemoteRows &rows);
    void setPicking(bool picking);
    // A field of the current row as read, null without one.
    QVariant currentValue(const QString &field) const;

    QLabel *caption() const { return m_caption; }
    QLineEdit *eFiltrMat() const { return m_filter; }
    QTableWidget *GridMaterial() const { return m_grid; }
    QPushButton *btnVyberMat() const { return m_pick; }
    QPushButton *btnKartaMat() const { return m_card; }

Q_SIGNALS:
    void picked(const QString &kodMat, const QString &nazevMat, const QString &jednotka);
    void cardRequested(const QString &kodMat, const QString &nazevMat, const QString &jednotka);

private:
    void filter();
    // The current row's material to a signal, when there is one.
    void emitCurrent(void (MaterialPage::*signal)(const QString &, const QString &, const QString &));

    remote::RemoteRows m_rows;
    QLabel *m_caption;
    QLineEdit *m_filter;
    QTableWidget *m_grid;
    QPushButton *m_pick;
    QPushButton *m_card;
};

} // namespace handheld::stock
