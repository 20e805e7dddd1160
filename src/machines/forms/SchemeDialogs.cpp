#include "machines/forms/SchemeDialogs.h"

#include "core/app/Prompt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

using schemes::NodeChange;
using schemes::Shape;

namespace {

QStringList shapeNames()
{
    return {QObject::tr("Obdélník"),    QObject::tr("Zaoblený obdélník"),
            QObject::tr("Elipsa"),      QObject::tr("Trojúhelník"),
            QObject::tr("Kosočtverec"), QObject::tr("Pětiúhelník"),
            QObject::tr("Šestiúhelník")};
}

QString colorText(const QColor &color)
{
    return color.isValid() ? color.name() : QString();
}

// Buttons OK, "Použít" and "Zrušit" under a form.
QPushButton *addButtons(QDialog &dialog, QVBoxLayout &layout)
{
    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QDialogButtonBox::Ok);
    QPushButton *apply = buttons->addButton(QObject::tr("Použít"), QDialogButtonBox::ApplyRole);
    apply->setObjectName(u"btnApply"_s);
    buttons->addButton(QObject::tr("Zrušit"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
    return apply;
}

} // namespace

SchemeNodeDialog::SchemeNodeDialog(const NodeChange &start, bool several, QWidget *parent)
    : QDialog(parent)
    , m_several(several)
    , m_start(start)
{
    setWindowTitle(tr("Vlastnosti položky"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    m_text = new QLineEdit(start.text.value_or(QString()), this);
    m_text->setObjectName(u"edtText"_s);
    form->addRow(tr("Evidenční číslo"), m_text);
    m_shape = new QComboBox(this);
    m_shape->setObjectName(u"cbxShape"_s);
    if (several)
        m_shape->addItem(QString());
    m_shape->addItems(shapeNames());
    if (start.shape)
        m_shape->setCurrentIndex(int(*start.shape) + (several ? 1 : 0));
    form->addRow(tr("Tvar"), m_shape);
    const schemes::Pen pen = start.pen.value_or(schemes::Pen{});
    m_penColor = new QLineEdit(several ? QString() : colorText(pen.color), this);
    form->addRow(tr("Barva čáry"), m_penColor);
    m_penWidth = new QSpinBox(this);
    m_penWidth->setRange(0, 64);
    m_penWidth->setValue(pen.width);
    form->addRow(tr("Šířka čáry"), m_penWidth);
    m_brush = new QLineEdit(several ? QString() : colorText(start.brush.value_or(QColor())), this);
    form->addRow(tr("Barva výplně"), m_brush);
    const schemes::Font font = start.font.value_or(schemes::Font{});
    m_fontSize = new QSpinBox(this);
    m_fontSize->setRange(1, 500);
    m_fontSize->setValue(font.size);
    form->addRow(tr("Velikost písma"), m_fontSize);
    m_bold = new QCheckBox(tr("Tučné"), this);
    m_bold->setChecked(font.bold);
    form->addRow(QString(), m_bold);
    m_apply = addButtons(*this, *layout);
}

NodeChange SchemeNodeDialog::change() const
{
    NodeChange change;
    // Several nodes keep their own texts, and their shapes unless one is chosen.
    if (!m_several)
        change.text = m_text->text();
    const int shape = m_shape->currentIndex() - (m_several ? 1 : 0);
    if (shape >= 0)
        change.shape = Shape(shape);
    const QColor penColor = QColor::fromString(m_penColor->text());
    const schemes::Pen startPen = m_start.pen.value_or(schemes::Pen{});
    if (penColor.isValid() || m_penWidth->value() != startPen.width || !m_several)
        change.pen =
            schemes::Pen{penColor.isValid() ? penColor : startPen.color, m_penWidth->value()};
    if (!m_several || !m_brush->text().isEmpty())
        change.brush = QColor::fromString(m_brush->text());
    schemes::Font font = m_start.font.value_or(schemes::Font{});
    if (!m_several || m_fontSize->value() != font.size || m_bold->isChecked() != font.bold) {
        font.size = m_fontSize->value();
        font.bold = m_bold->isChecked();
        change.font = font;
    }
    return change;
}

bool SchemeNodeDialog::Execute(const std::function<void(const NodeChange &)> &apply)
{
    connect(m_apply, &QPushButton::clicked, this, [this, apply] { apply(change()); });
    if (exec() != QDialog::Accepted)
        return false;
    apply(change());
    return true;
}

SchemeDrawingDialog::SchemeDrawingDialog(const schemes::Scheme &scheme, core::Prompt &prompt,
                                         QWidget *parent)
    : QDialog(parent)
    , m_prompt(prompt)
{
    setWindowTitle(tr("Vlastnosti schématu"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    m_background = new QLineEdit(colorText(scheme.background), this);
    form->addRow(tr("Barva pozadí"), m_background);
    m_grid = new QSpinBox(this);
    m_grid->setObjectName(u"edtGridSize"_s);
    // The box lets any number in so that a wrong one gets its message.
    m_grid->setRange(0, 10000);
    m_grid->setValue(scheme.gridSize);
    form->addRow(tr("Velikost mřížky"), m_grid);
    m_showGrid = new QCheckBox(tr("Zobrazit mřížku"), this);
    m_showGrid->setChecked(scheme.showGrid);
    form->addRow(QString(), m_showGrid);
    addButtons(*this, *layout);
}

bool SchemeDrawingDialog::acceptable()
{
    if (schemes::GridSize::valid(m_grid->value()))
        return true;
    m_prompt.warning(tr("Velikost mřížky musí být v rozsahu %1 až %2.")
                         .arg(schemes::GridSize::minimum)
                         .arg(schemes::GridSize::maximum));
    return false;
}

void SchemeDrawingDialog::applyTo(schemes::Scheme &scheme) const
{
    const QColor background = QColor::fromString(m_background->text());
    if (background.isValid())
        scheme.background = background;
    scheme.gridSize = m_grid->value();
    scheme.showGrid = m_showGrid->isChecked();
}

bool SchemeDrawingDialog::Execute(const std::function<void(const SchemeDrawingDialog &)> &apply)
{
    auto *applyButton = findChild<QPushButton *>(u"btnApply"_s);
    connect(applyButton, &QPushButton::clicked, this, [this, apply] {
        if (acceptable())
            apply(*this);
    });
    while (exec() == QDialog::Accepted) {
        if (acceptable()) {
            apply(*this);
            return true;
        }
    }
    return false;
}

SchemeArrangeDialog::SchemeArrangeDialog(Kind kind, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(kind == Kind::Align ? tr("Alignment") : tr("Size"));
    const QStringList horizontal = kind == Kind::Align
        ? QStringList{tr("No change"), tr("Left sides"), tr("Centers"), tr("Right sides"),
                      tr("Space equally")}
        : QStringList{tr("No Change"), tr("Shrink to smallest"), tr("Grow to largest")};
    const QStringList vertical = kind == Kind::Align
        ? QStringList{tr("No change"), tr("Tops"), tr("Centers"), tr("Bottoms"),
                      tr("Space equally")}
        : horizontal;
    auto *layout = new QVBoxLayout(this);
    auto *groups = new QHBoxLayout;
    layout->addLayout(groups);
    auto group = [this, groups](const QString &caption, const QStringList &items) {
        auto *box = new QGroupBox(caption, this);
        auto *column = new QVBoxLayout(box);
        auto *buttons = new QButtonGroup(box);
        for (int i = 0; i < items.size(); ++i) {
            auto *radio = new QRadioButton(items[i], box);
            buttons->addButton(radio, i);
            column->addWidget(radio);
        }
        buttons->button(0)->setChecked(true);
        groups->addWidget(box);
        return buttons;
    };
    m_horizontal = group(tr(" Horizontal "), horizontal);
    m_vertical = group(tr(" Vertical "), vertical);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void SchemeArrangeDialog::choose(int horizontal, int vertical)
{
    m_horizontal->button(horizontal)->setChecked(true);
    m_vertical->button(vertical)->setChecked(true);
}

std::optional<std::pair<int, int>> SchemeArrangeDialog::Execute()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return std::pair{m_horizontal->checkedId(), m_vertical->checkedId()};
}

} // namespace machines
