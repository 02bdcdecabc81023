// The reader's annotations: one plain text per topic, kept per user in the viewer's data folder in
// a file named after the help file, and the dialog that edits one.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;
class QLabel;
class QPlainTextEdit;
class TImgButton;
struct THelpViewServices;

struct TAnnotateText
{
    int32_t atTopic = 0;
    QString atText;
};

// Once per process: the file of the help file (ViewerDataDir + help file name + ".dat"). A file
// that cannot be read (damaged, another program's) leaves the list empty and is kept as ".bak"
// by the next write.
void ReadAnnotations();
// The whole list, written to a new file that replaces the old one only when complete; false when
// it could not be written, with the reason in Error.
bool WriteAnnotations(QString* Error = nullptr);
// A new record with that number and no text.
TAnnotateText* AddAnnotation(int32_t Topic);
// Removes the record and clears the reference.
void DeleteAnnotation(TAnnotateText*& Annotation);
TAnnotateText* FindAnnotation(int32_t Topic);
// The list in topic order.
const std::vector<std::unique_ptr<TAnnotateText>>& AnnotationList();
QString AnnotationFileName();
// Forgets the list and the file name (the next read starts anew).
void ClearAnnotations();
// The device the file is written through (tests put a failing one around it).
extern std::function<std::unique_ptr<QIODevice>(QIODevice* File)> AnnotationWriteStream;

class TDlgAnnotate : public QDialog
{
public:
    // 1 saved (Text the memo's text without outer blanks), 2 cancelled, 7 delete asked for.
    static int Execute(QString& Text);
    // The dialog, made on first use and kept until DoneDlgAnnotate.
    static TDlgAnnotate* Instance();
    // How the dialog is shown modally; tests answer it.
    static std::function<int(TDlgAnnotate& Dialog)> ShowModal;

    QLabel* Label1 = nullptr;
    QPlainTextEdit* MmText = nullptr;
    TImgButton* BtnSave = nullptr;
    TImgButton* BtnCancel = nullptr;
    TImgButton* BtnDelete = nullptr;
    TImgButton* BtnCopy = nullptr;
    TImgButton* BtnPaste = nullptr;

private:
    TDlgAnnotate();
    void MmTextChange();
    void ClipboardChanged();
};

void DoneDlgAnnotate();
// Fills the annotation entries of the services.
void InstallAnnotations(THelpViewServices& Services);
