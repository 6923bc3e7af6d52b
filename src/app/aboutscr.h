// TAboutScr: the about box.
#pragma once
#include <QDialog>

class TAboutScr : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutScr(QWidget *parent = nullptr);
};
