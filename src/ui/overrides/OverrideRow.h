#pragma once

#include <QRect>
#include <QString>

namespace ui::overrides {

// One row of table `FormEditor`: how one control of a form looks and sits in
// one language, for every user of the installation.
struct OverrideRow
{
    int lang = 1;
    QString form;
    int index = 0;
    QString name;
    QString caption;
    QString ownCaption;
    QString tabSheet;
    QString button;
    int tag = 0;
    bool visible = true;
    qint32 color = 0;
    QString dbEdit;
    QRect place;
    QString fontName;
    int fontCharset = 1;
    int fontSize = 0;
    qint32 fontColor = 0;
    int fontStyle = 0;
    QString parent;
    QString anchors;
};

} // namespace ui::overrides
