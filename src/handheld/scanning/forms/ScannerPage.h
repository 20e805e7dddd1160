#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPropertyAnimation;
class QPushButton;

namespace handheld::scanning {

class FoundAnimation;

// TabScanner ("Snímač"): the live view, the log of read codes, the frame
// rate, the pulsing "Skenuji", the found-animation and, in the counting
// modes, the close button.
class ScannerPage : public QWidget
{
    Q_OBJECT

public:
    explicit ScannerPage(QWidget *parent = nullptr);

    QLabel *RectImageSurface() const { return m_surface; }
    QPlainTextEdit *Memo1() const { return m_log; }
    QLabel *LabelFPS() const { return m_fps; }
    QLabel *lblScanning() const { return m_scanning; }
    QPushButton *btnZavriScanner() const { return m_close; }
    FoundAnimation *PlotGrid() const { return m_found; }
    QComboBox *pbRozliseni() const { return m_resolutions; }
    QLabel *lCamResolution() const { return m_resolution; }

    // StartCamera / StopCamera of the view.
    void cameraStarted();
    void cameraStopped();
    void showFrame(const QImage &frame);
    void showFps(const QString &text);
    void showLog(const QStringList &lines);
    // The camera's resolutions, the entry shown (-1 none); no choice is reported.
    void showResolutions(const QStringList &labels, int selected);

Q_SIGNALS:
    void closeRequested();
    // The user picked an entry of the resolution pop-up.
    void resolutionChosen(int index);

private:
    QLabel *m_surface;
    QPlainTextEdit *m_log;
    QLabel *m_fps;
    QLabel *m_scanning;
    QLabel *m_slowWarning;
    QPushButton *m_close;
    FoundAnimation *m_found;
    QComboBox *m_resolutions;
    QLabel *m_resolution;
    QPropertyAnimation *m_pulse;
};

} // namespace handheld::scanning
