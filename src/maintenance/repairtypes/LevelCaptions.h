#pragma once

#include <QMap>
#include <QString>

#include <array>

namespace core::data {
class Dataset;
}

namespace maintenance::repairtypes {

// The labels above the six level lists as an administrator renames them:
// rows of FormCaption under the form "frmTypyOprav", one per label ("Label1"
// ... "Label6"), in the active language only.
class LevelCaptions
{
public:
    static constexpr int labels = 6;

    // captions: FormCaption (index byDefault: Lang, Form, Index).
    LevelCaptions(core::data::Dataset &captions, int language);

    static QString formName();
    static QString labelName(int level) { return QStringLiteral("Label") + QString::number(level); }

    // The stored captions of the active language by label name.
    QMap<QString, QString> read();
    // Stores the label's new caption (an empty one changes nothing); a form
    // without rows of the language gets the six labels' current captions
    // first. False when nothing was stored.
    bool rename(int level, const QString &caption,
                const std::array<QString, labels> &currentCaptions);

private:
    // Stands on the first row of the form in the language; false without one.
    bool first();
    bool onForm() const;

    core::data::Dataset &m_captions;
    int m_language;
};

} // namespace maintenance::repairtypes
