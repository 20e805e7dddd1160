#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>

namespace core {
class Prompt;
}
namespace core::services {
class DocumentStore;
}
namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::maintenance {

// A row of the document lists (machine, maintenance-kind and report
// documents): "web" rows hold an address, the others a file path.
struct DocumentRow
{
    QString fileName;
    QString filePath;
    QString filePopis;

    bool isWeb() const { return fileName == QStringLiteral("web"); }
};

// Opening a document of the lists: an address only as http(s) through the
// desktop's opener, a file through the opener; a report's stored picture or
// recording is written to the documents folder ("Pocketa_Foto_NevyrHlas." and
// the like, with only the stored path's extension) for the screen to show
// or play.
class DocumentOpening
{
    Q_DECLARE_TR_FUNCTIONS(DocumentOpening)

public:
    struct Shown
    {
        enum class Kind { None, Picture, Voice, Video };
        Kind kind = Kind::None;
        QString file;
        QImage picture;
    };

    DocumentOpening(remote::RemoteDatabase &database, core::services::DocumentStore &documents,
                    core::Prompt &prompt, QString documentsFolder);

    // GridDokumentyCellDblClick; a missing file: "File was not Found! " + path.
    void openMachineDocument(const DocumentRow &row);
    // GridDokPlanCellDblClick: addresses only.
    void openKindDocument(const DocumentRow &row);
    // GridDokumentyHlasCellDblClick: an existing file, else the report's
    // stored item the row names ("1_Pocketa" / "Pocketacopy1" … "5_…").
    Shown openReportDocument(int porHlas, const DocumentRow &row);
    // btnPlayVoiceHlasClick: the report's stored voice note written out to
    // play; a report without one is told so, and a note of an unknown format
    // is not played.
    Shown reportVoice(int porHlas);

    // The item a row names, 0 for none.
    static int itemOf(const QString &filePopis);
    // The viewing copy's name: base + the extension of the stored path
    // (letters and digits only), empty extension when it has none.
    static QString viewingCopy(const QString &base, const QString &storedPath);

private:
    bool openLink(const DocumentRow &row);
    void openFile(const QString &path);
    // Writes the stored bytes (Base64 as the service sends them) to the file;
    // false after saying why.
    bool writeCopy(const QString &file, const QVariant &stored);

    remote::RemoteDatabase &m_database;
    core::services::DocumentStore &m_documents;
    core::Prompt &m_prompt;
    QString m_folder;
};

} // namespace handheld::maintenance
