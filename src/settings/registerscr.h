// TRegisterScr ("등록자정보"): the office's particulars, the footer line and the background logo.
// Only "확인" stores; Esc or the close box leave info and the registry as they were.
#pragma once
#include "settings/officeregistration.h"

#include <QDialog>
#include <QHash>

class FontNameBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

class TRegisterScr : public QDialog
{
    Q_OBJECT
public:
    explicit TRegisterScr(QWidget *parent = nullptr);

    QLineEdit *edit(const QString &field) const { return m_edits.value(field); }
    QTabWidget *pages() const { return m_pages; }
    QString footerPreview() const;
    // The controls that follow the "로고를 인쇄합니다." check box.
    QList<QWidget *> logoControls() const { return m_logoControls; }

    QVariantMap texts() const;
    LogoSettings logo() const;

private:
    void showLogo(const LogoSettings &logo);
    void updateLogoEnabled();
    void updateFooter();
    void DefaultBtnClick();
    void OkBtnClick();

    OfficeRegistration m_registration;
    QTabWidget *m_pages;
    QHash<QString, QLineEdit *> m_edits;
    QPlainTextEdit *m_footer;
    QCheckBox *m_logo;
    QRadioButton *m_strong;
    QRadioButton *m_pale;
    QSpinBox *m_size;
    FontNameBox *m_font;
    QList<QWidget *> m_logoControls;
};
