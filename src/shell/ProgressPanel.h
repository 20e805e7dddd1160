#pragma once

#include <QObject>
#include <QString>

namespace shell {

// The progress strip under the main toolbar: a bar 0-100 and a step label
// ("1/2"), a second label for a month ("MM/YYYY") hidden at rest. Showing
// grows the window by height() and hiding shrinks it by the same; showing a
// shown panel and hiding a hidden one do nothing.
class ProgressPanel : public QObject
{
    Q_OBJECT

public:
    static constexpr int height = 26;

    bool isShown() const { return m_shown; }
    int position() const { return m_position; }
    const QString &level() const { return m_level; }
    const QString &level2() const { return m_level2; }
    bool level2Visible() const { return m_level2Visible; }

    void ProgressPanelShow();
    void ProgressPanelHide();
    void setPosition(int percent);
    void setLevel(const QString &text);
    void setLevel2(const QString &text, bool visible);

Q_SIGNALS:
    // The window grows (positive) or shrinks by the panel's height.
    void heightChanged(int delta);
    void changed();

private:
    bool m_shown = false;
    int m_position = 0;
    QString m_level = QStringLiteral("1/1");
    QString m_level2;
    bool m_level2Visible = false;
};

} // namespace shell
