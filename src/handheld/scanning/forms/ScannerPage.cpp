/*
 * Lays out the scanner screen and shows what it is told: frames, frame rate, log and resolutions.
 * It decides nothing about scanning itself; the close button and the resolution box only pass the
 * user's wish on as signals. cameraStarted() and cameraStopped() frame a scan, starting and ending
 * the pulsing caption and clearing what the last scan left.
 */
#include "handheld/scanning/forms/ScannerPage.h"

#include "handheld/scanning/forms/FoundAnimation.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGraphicsOpacityEffect>
#include <QSignalBlocker>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace handheld::scanning {

// The found-animation is a child of the surface, so it covers the live view alone. Members are
// initialised in the order of their declaration, so the surface has to be declared before it.
ScannerPage::ScannerPage(QWidget *parent)
    : QWidget(parent)
    , m_surface(new QLabel(this))
    , m_log(new QPlainTextEdit(this))
    , m_fps(new QLabel(this))
    , m_scanning(new QLabel(this))
    , m_slowWarning(new QLabel(u"Slow camera WARNING choose lower resolution"_s, this))
    , m_close(new QPushButton(tr("ZAVŘÍT"), this))
    , m_found(new FoundAnimation(m_surface))
    , m_resolutions(new QComboBox(this))
    , m_resolution(new QLabel(this))
{
    setObjectName(u"TabScanner"_s);
    setWindowTitle(tr("Snímač"));
    m_surface->setObjectName(u"RectImageSurface"_s);
    m_surface->setAlignment(Qt::AlignCenter);
    m_surface->setMinimumSize(160, 120);
    // A label asks for the size of its pixmap. Ignoring that keeps the frames, which are scaled to
    // the label, from steering the layout in turn.
    m_surface->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_log->setObjectName(u"Memo1"_s);
    m_log->setReadOnly(true);
    m_log->setMaximumHeight(120);
    m_fps->setObjectName(u"LabelFPS"_s);
    m_scanning->setObjectName(u"lblScanning"_s);
    m_scanning->setAlignment(Qt::AlignCenter);
    m_slowWarning->setObjectName(u"rectSlowWarning"_s);
    m_slowWarning->hide();
    m_close->setObjectName(u"btnZavriScanner"_s);
    m_close->hide();
    m_resolutions->setObjectName(u"pbRozliseni"_s);
    m_resolution->setObjectName(u"lCamResolution"_s);

    auto *opacity = new QGraphicsOpacityEffect(m_scanning);
    m_scanning->setGraphicsEffect(opacity);
    m_pulse = new QPropertyAnimation(opacity, "opacity", this);
    m_pulse->setObjectName(u"FaLblScanning"_s);
    m_pulse->setStartValue(1.0);
    // The caption fades from 1.0 to 0.2 in 600 ms and back in another 600, over and over until the
    // pulse is stopped.
    m_pulse->setKeyValueAt(0.5, 0.2);
    m_pulse->setEndValue(1.0);
    m_pulse->setDuration(1200);
    m_pulse->setLoopCount(-1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_scanning);
    layout->addWidget(m_surface, 1);
    layout->addWidget(m_slowWarning);
    layout->addWidget(m_fps);
    layout->addWidget(m_log);
    auto *resolution = new QFormLayout;
    resolution->addRow(tr("Rozlišení:"), m_resolutions);
    layout->addLayout(resolution);
    layout->addWidget(m_resolution);
    layout->addWidget(m_close);

    connect(m_close, &QPushButton::clicked, this, &ScannerPage::closeRequested);
    // This signal comes from a choice by the user, not from an index set in code.
    connect(m_resolutions, &QComboBox::activated, this, &ScannerPage::resolutionChosen);
}

void ScannerPage::cameraStarted()
{
    // The animation doesn't hide itself after its last step, so the old grid would cover the new
    // live view.
    m_found->hide();
    m_surface->clear();
    m_fps->clear();
    m_scanning->setText(tr("Skenuji"));
    m_pulse->start();
}

void ScannerPage::cameraStopped()
{
    m_pulse->stop();
    m_slowWarning->hide();
    m_fps->clear();
}

void ScannerPage::showFrame(const QImage &frame)
{
    // Runs for each frame shown, hence the quick scaling; the frame keeps its proportions within
    // the label's current size.
    m_surface->setPixmap(QPixmap::fromImage(
        frame.scaled(m_surface->size(), Qt::KeepAspectRatio, Qt::FastTransformation)));
}

void ScannerPage::showFps(const QString &text)
{
    m_fps->setText(text);
}

void ScannerPage::showLog(const QStringList &lines)
{
    m_log->setPlainText(lines.join(u'\n'));
}

void ScannerPage::showResolutions(const QStringList &labels, int selected)
{
    // Emptying and refilling the box moves its current index; the blocker keeps these passing
    // changes from listeners until the method returns.
    const QSignalBlocker blocker(m_resolutions);
    m_resolutions->clear();
    m_resolutions->addItems(labels);
    m_resolutions->setCurrentIndex(selected);
}

} // namespace handheld::scanning
