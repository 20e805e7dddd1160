/*
 * Adds a right-aligned row with the confirming and the cancelling button to a dialog's layout and
 * connects both to the dialog.
 */
#include "people/forms/OkBackButtons.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace people {

void addOkBackButtons(QDialog &dialog, QVBoxLayout &layout)
{
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // A free function has no tr() of its own, so the translation context is written out; it must
    // match the one in the translation files.
    auto *ok = new QPushButton(QCoreApplication::translate("people::OkBackButtons", "OK"), &dialog);
    ok->setObjectName(u"btnOK"_s);
    auto *back =
        new QPushButton(QCoreApplication::translate("people::OkBackButtons", "Zpět"), &dialog);
    back->setObjectName(u"btnZpet"_s);
    buttons->addWidget(ok);
    buttons->addWidget(back);
    // The layout takes over the row; the buttons belong to the dialog and are deleted with it.
    layout.addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(back, &QPushButton::clicked, &dialog, &QDialog::reject);
}

} // namespace people
