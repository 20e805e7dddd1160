/*
 * Lays out the colour buttons and turns taps into signals; the panel itself recolours nothing
 * outside it. m_picked is the state they share: setColor() presets it, a swatch tap replaces it
 * and "OK" sends it. "Default" and the cross leave it as it is.
 */
#include "handheld/shell/forms/ColorPanel.h"

#include <QEvent>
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
    , m_default(new QPushButton(tr("Default"), this))
    , m_ok(new QPushButton(tr("OK"), this))
    , m_close(new QPushButton(QStringLiteral("✕"), this))
{
    setObjectName(QStringLiteral("ColorPanel"));
    setFrameShape(QFrame::StyledPanel);
    m_default->setObjectName(QStringLiteral("SpeedButton1"));
    m_ok->setObjectName(QStringLiteral("SpeedButton2"));
    m_close->setObjectName(QStringLiteral("SpeedButton3"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_close, 0, swatchColumns - 1, Qt::AlignRight);
    for (int i = 0; i < int(swatchColors.size()); ++i) {
        const QColor color = QColor::fromRgba(swatchColors.at(i));
        auto *swatch = new QPushButton(this);
        swatch->setMinimumSize(swatchSize, swatchSize);
        swatch->setStyleSheet(QStringLiteral("background-color: %1").arg(color.name(QColor::HexArgb)));
        swatch->setAccessibleName(color.name(QColor::HexArgb));
        connect(swatch, &QPushButton::clicked, this, [this, color] {
            m_picked = color;
            Q_EMIT colorPreviewed(color);
        });
        // Row 0 belongs to the cross, so swatches start in row 1: index 6 lands in row 1 + 6 / 4 =
        // 2, column 6 % 4 = 2.
        grid->addWidget(swatch, 1 + i / swatchColumns, i % swatchColumns);
        m_swatches << swatch;
    }
    // The row below the swatches: 1 + 16 / 4 = 5. The division drops a remainder, so the number of
    // colours must stay a multiple of swatchColumns; a 17th swatch would land in row 5 too, under
    // these buttons.
    const int buttons = 1 + int(swatchColors.size()) / swatchColumns;
    grid->addWidget(m_default, buttons, 0, 1, swatchColumns / 2);
    grid->addWidget(m_ok, buttons, swatchColumns / 2, 1, swatchColumns / 2);
    connect(m_default, &QPushButton::clicked, this, &ColorPanel::defaultRequested);
    // m_picked is read at the moment of the click, so "OK" without a swatch tap sends the colour
    // given to setColor().
    connect(m_ok, &QPushButton::clicked, this, [this] { Q_EMIT colorChosen(m_picked); });
    connect(m_close, &QPushButton::clicked, this, &ColorPanel::closed);
}

void ColorPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Reached by double taps on the panel's own surface; the buttons take those that hit them.
    Q_EMIT colorTextRequested();
    QFrame::mouseDoubleClickEvent(event);
}

void ColorPanel::changeEvent(QEvent *event)
{
    // The captions are set once in the constructor, so a language change has to set them again.
    // The cross is a symbol and needs no translation.
    if (event->type() == QEvent::LanguageChange) {
        m_default->setText(tr("Default"));
        m_ok->setText(tr("OK"));
    }
    QFrame::changeEvent(event);
}

} // namespace handheld::shell
