/*
 * Shows the stores held by a StoreChoice and reports the user's decision as a signal. It changes
 * no choice itself: the receiver acts on it and calls showChoice again.
 */
#include "handheld/stock/forms/StorePickerPanel.h"

#include "handheld/stock/StoreChoice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace handheld::stock {

StorePickerPanel::StorePickerPanel(QWidget *parent)
    : QFrame(parent)
    , m_label(new QLabel(this))
    , m_stores(new QListWidget(this))
    , m_ok(new QPushButton(tr("OK"), this))
    , m_close(new QPushButton(tr("Zavřít"), this))
{
    setObjectName(u"PanelVyberSklad"_s);
    setFrameShape(QFrame::StyledPanel);
    m_label->setObjectName(u"LabelVyberSklad"_s);
    m_stores->setObjectName(u"GridCisSklad"_s);
    m_ok->setObjectName(u"btnVyberSklad"_s);
    m_close->setObjectName(u"Button2"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_stores, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    // OK and a double tap report the same thing, the current row, which is -1 when none is
    // selected.
    connect(m_ok, &QPushButton::clicked, this, [this] { Q_EMIT chosen(m_stores->currentRow()); });
    connect(m_stores, &QListWidget::itemDoubleClicked, this,
            [this] { Q_EMIT chosen(m_stores->currentRow()); });
    connect(m_close, &QPushButton::clicked, this, &StorePickerPanel::closed);
    hide();
}

void StorePickerPanel::showChoice(const StoreChoice &choice)
{
    // A closed picker is only hidden; its old label and rows stay until the next opening refills
    // them.
    setVisible(choice.pickerVisible());
    if (!choice.pickerVisible())
        return;
    m_label->setText(choice.pickerLabel());
    m_stores->clear();
    // Rows keep the order of stores(), as chosen passes only the row number. Store 01 named Hlavni
    // reads "01  Hlavni".
    for (const StoreChoice::Store &store : choice.stores())
        m_stores->addItem(store.cislo + u"  "_s + store.nazev);
    // Set last, since clear drops the selection.
    m_stores->setCurrentRow(choice.current());
}

} // namespace handheld::stock
