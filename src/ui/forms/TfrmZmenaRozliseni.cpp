#include "ui/forms/TfrmZmenaRozliseni.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui::forms {

TfrmZmenaRozliseni::TfrmZmenaRozliseni(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(u"TfrmZmenaRozliseni"_s);
    setWindowTitle(tr("Nové rozlišení"));
    auto *column = new QVBoxLayout(this);
    auto *box = new QGroupBox(this);
    box->setObjectName(u"rgResolution"_s);
    auto *items = new QVBoxLayout(box);
    m_rows = new QButtonGroup(this);
    const char *rows[] = {"480 x 360", "640 x 480", "800 x 600", "1024 x 768"};
    for (int row = 0; row < 4; ++row) {
        auto *item = new QRadioButton(QString::fromLatin1(rows[row]), box);
        m_rows->addButton(item, row);
        items->addWidget(item);
    }
    m_rows->button(0)->setChecked(true);
    column->addWidget(box);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"btnOK"_s);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

int TfrmZmenaRozliseni::choice() const
{
    return m_rows->checkedId();
}

void TfrmZmenaRozliseni::choose(int row)
{
    if (QAbstractButton *item = m_rows->button(row))
        item->setChecked(true);
}

std::optional<int> TfrmZmenaRozliseni::ask(QWidget *owner)
{
    TfrmZmenaRozliseni dialog(owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

} // namespace ui::forms
