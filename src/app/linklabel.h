// A label that opens the maker's home page or a mail to the maker: hand cursor and blue text
// while the mouse is over it; default cursor, black text and a silver background on leaving.
#pragma once
#include <QLabel>
#include <QUrl>

class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    LinkLabel(const QString &text, const QUrl &target, const QString &hint, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setHover(bool over);
    QUrl m_target;
};

// The maker's addresses.
QUrl MakerHomePage();
QUrl MakerMail();
// Opens them in the desktop's browser and mail program; false when the desktop refused.
bool OpenMakerHomePage();
bool OpenMakerMail();
