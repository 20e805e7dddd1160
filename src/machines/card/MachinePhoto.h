#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QImage;

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace machines::card {

// The preview photo of the current machine (Stroje.Foto, JPEG data). A
// photo wider than 1024 pixels is reduced to a chosen preview resolution,
// or kept as it is when the installation allows it (Param.NadlimitFoto) and
// the user wants it. The reduced photo is made in memory; nothing is
// written beside the source file.
class MachinePhoto
{
    Q_DECLARE_TR_FUNCTIONS(machines::card::MachinePhoto)

public:
    // The resolution dialog: the chosen row of its list (0-3), or nothing
    // when it was cancelled.
    using ResolutionChoice = std::function<std::optional<int>()>;
    // The over-size notice's lines that say what the photo previews; the
    // material card's photo follows the same rules with its own.
    struct Notice
    {
        QString tooLarge;
        QString documents;
    };
    static Notice machineNotice();

    // rows: the dataset whose current row's Foto field holds the photo.
    MachinePhoto(core::data::Dataset &rows, core::Prompt &prompt, bool overLimitAllowed,
                 ResolutionChoice chooseResolution, Notice notice = machineNotice());

    static constexpr int widthLimit = 1024;
    // The target of a row of the resolution dialog.
    static QSize resolution(int choice);
    // The size a picture is reduced to: scaled by the target width (or, for
    // a portrait picture, height), each side rounded half to even.
    static QSize reducedSize(QSize original, int choice);

    // The JPEG data to store for a picture after the size check; nothing
    // when nothing is to be stored.
    std::optional<QByteArray> checked(const QByteArray &jpeg);

    // "Přidat" and a file dropped on the tab: a JPEG file's bytes, or, when
    // reduced, the reduced picture. A file that is no JPEG is refused.
    bool addFile(const QString &path);
    // "Paste": a picture from the clipboard, stored as JPEG.
    bool paste(const QImage &image);
    // "Vymazat": the photo cleared, no question.
    void remove();
    // "Uložit jako ...": the stored bytes written to the file.
    bool saveAs(const QString &path) const;

    QByteArray stored() const;
    // "width x height" of the stored photo; empty without one.
    QString sizeText() const;

    static QByteArray toJpeg(const QImage &image);

private:
    void store(const QByteArray &jpeg);

    core::data::Dataset &m_machines;
    core::Prompt &m_prompt;
    bool m_overLimitAllowed;
    ResolutionChoice m_chooseResolution;
    Notice m_notice;
};

} // namespace machines::card
