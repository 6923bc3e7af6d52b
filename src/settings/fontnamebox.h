// A list of font names to choose from: the office's own Korean names first (drawn with the
// installed faces that stand for them), then every family installed on the machine.
#pragma once
#include <QComboBox>

class FontNameBox : public QComboBox
{
    Q_OBJECT
public:
    explicit FontNameBox(QWidget *parent = nullptr);

    QString fontName() const { return currentText(); }
    // Shows the name, adding it to the list when it is not there (a font since removed).
    void setFontName(const QString &name);
};
