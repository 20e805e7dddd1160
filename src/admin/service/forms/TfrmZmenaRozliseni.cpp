/*
 * Offers four fixed sizes as radio buttons and returns the chosen one as a QSize. The button ids
 * double as indexes into the table of sizes, which ties the constructor to box().
 */
#include "admin/service/forms/TfrmZmenaRozliseni.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace admin::service {

namespace {

// Must keep the order of the captions in the constructor: the third button has id 2 and yields 800
// x 600.
constexpr std::array<QSize, 4> boxes{QSize(480, 360), QSize(640, 480), QSize(800, 600),
                                     QSize(1024, 768)};

} // namespace

TfrmZmenaRozliseni::TfrmZmenaRozliseni(QWidget *parent)
    : QDialog(parent)
    , m_choices(new QButtonGroup(this))
{
    setObjectName(u"frmZmenaRozliseni"_s);
    setWindowTitle(u"New resolution"_s);
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(this);
    group->setObjectName(u"rgResolution"_s);
    auto *choices = new QVBoxLayout(group);
    const std::array<QString, 4> captions{u"  480 x 360 "_s, u"  640 x 480 "_s, u"  800 x 600"_s,
                                          u"1024 x 768"_s};
    for (int i = 0; i < int(captions.size()); ++i) {
        auto *choice = new QRadioButton(captions[i], group);
        m_choices->addButton(choice, i);
        choices->addWidget(choice);
    }
    // One choice is checked from the start, so accepting at once gives 480 x 360.
    m_choices->button(0)->setChecked(true);
    layout->addWidget(group);
    auto *ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"btnOK"_s);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok);
}

QSize TfrmZmenaRozliseni::box() const
{
    // checkedId() is -1 when no button is checked; the first size is used then, which keeps the
    // index in range.
    const int chosen = m_choices->checkedId();
    return boxes[chosen < 0 ? 0 : size_t(chosen)];
}

} // namespace admin::service
