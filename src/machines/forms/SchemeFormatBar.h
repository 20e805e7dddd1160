#pragma once

#include "machines/schemes/SchemeFormat.h"

#include <QCoreApplication>
#include <QToolBar>

#include <functional>

class QComboBox;
class QFontComboBox;

namespace machines {

class SchemeScene;

// The scheme editor's toolbar "Formát": the font, its size, bold, italic,
// underline and the text's placement in a box. A choice changes the
// selected objects and is the format new objects take; one selected object
// shows its own format.
class SchemeFormatBar : public QToolBar
{
    Q_DECLARE_TR_FUNCTIONS(machines::TMainForm)

public:
    using Change =
        std::function<void(schemes::Scheme &, const QList<int> &nodes, const QList<int> &links)>;

    // apply makes the change on the selected objects where the scheme may change.
    SchemeFormatBar(SchemeScene &scene, std::function<void(const Change &)> apply, QWidget *parent);

    const schemes::SchemeFormat &format() const { return m_format; }
    // The bar shows the one selected object's format; nothing is applied back.
    void showFormat();

private:
    QAction *addChoice(const QString &name, const QString &caption, const QKeySequence &shortcut);
    void buildFont();
    void buildStyles();
    void buildPlacements();

    SchemeScene &m_scene;
    std::function<void(const Change &)> m_apply;
    schemes::SchemeFormat m_format;
    QFontComboBox *m_fontName = nullptr;
    QComboBox *m_fontSize = nullptr;
};

} // namespace machines
