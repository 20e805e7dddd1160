#include "handheld/shell/forms/ColorPanel.h"

#include <QColor>
#include <QGridLayout>
#include <QPushButton>

#include <array>

namespace handheld::shell {

namespace {

// Light tones first (the default among them), so captions stay readable.
constexpr std::array<QRgb, 16> swatchColors{
    0xFFEFF1EB, 0xFFFFFFFF, 0xFFD6E4F0, 0xFFDFF0D8, 0xFFFCF8E3, 0xFFF2DEDE, 0xFFE8DAEF, 0xFFFFE0B2,
    0xFFB3E5FC, 0xFFC8E6C9, 0xFFFFF59D, 0xFFFFCDD2, 0xFFD1C4E9, 0xFFCFD8DC, 0xFF90A4AE, 0xFF4FC3F7,
};
constexpr int swatchColumns = 4;
constexpr int swatchSize = 64;

} // namespace

ColorPanel::ColorPanel(QWidget *parent)
    : QFrame(parent)
    , m_ok(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("ColorPanel"));
    setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(this);
    for (int i = 0; i < int(swatchColors.size()); ++i) {
        const QColor color = QColor::fromRgba(swatchColors.at(i));
        auto *swatch = new QPushButton(this);
        swatch->setMinimumSize(swatchSize, swatchSize);
        swatch->setStyleSheet(QStringLiteral("background-color: %1").arg(color.name(QColor::HexArgb)));
        swatch->setAccessibleName(color.name(QColor::HexArgb));
        connect(swatch, &QPushButton::clicked, this, [this, color] { Q_EMIT colorChosen(color); });
        grid->addWidget(swatch, i / swatchColumns, i % swatchColumns);
        m_swatches << swatch;
    }
    grid->addWidget(m_ok, int(swatchColors.size()) / swatchColumns, 0, 1, swatchColumns);
    connect(m_ok, &QPushButton::clicked, this, &ColorPanel::closed);
}

} // namespace handheld::shell
