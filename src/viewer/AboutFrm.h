// The viewer's about box.
#pragma once

#include <QtWidgets/QDialog>

class QLabel;

class TFrmAbout : public QDialog
{
public:
    explicit TFrmAbout(QWidget* Parent = nullptr);
    // A new box, shown modally and freed.
    static void Execute(QWidget* Parent = nullptr);

    QLabel* ImgLogo = nullptr;
    QLabel* LbProgname = nullptr;
    QLabel* LbCopyright = nullptr;
    QLabel* LLbHomepage = nullptr;
};

// The maker's notice line and web address.
extern const QString AboutNotice;
extern const QString AboutHomepage;
