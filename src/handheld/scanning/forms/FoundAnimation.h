#pragma once

#include <QWidget>

namespace handheld::scanning {

// PlotGrid: a green square grid over the live view that grows from 10 to 170
// units in sixteen steps when a code was read.
class FoundAnimation : public QWidget
{
    Q_OBJECT

public:
    explicit FoundAnimation(QWidget *parent = nullptr);

    void play();
    int side() const { return m_side; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void step();

    int m_side = 10;
    int m_steps = 0;
};

} // namespace handheld::scanning
