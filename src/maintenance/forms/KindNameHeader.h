#pragma once

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace maintenance::forms {

// The line "Druh údržby :" and the kind's name atop a tab of the kinds
// register; the label that shows the name.
inline QLabel *addKindNameHeader(QWidget *tab, QVBoxLayout *column)
{
    auto *header = new QHBoxLayout;
    header->addWidget(
        new QLabel(QCoreApplication::translate("TfrmStupneUdrzby", "Druh údržby :"), tab));
    auto *name = new QLabel(tab);
    header->addWidget(name, 1);
    column->addLayout(header);
    return name;
}

} // namespace maintenance::forms
