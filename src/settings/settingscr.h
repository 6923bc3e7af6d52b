// TSettingScr ("계약서 환경설정"): ten pages of settings built from SettingPages(). "확인" saves
// and closes; "닫기" and Esc close without saving. Opened on one page only (the start that could
// not open the office shows "자료 위치" alone), it shows and saves that page's settings alone.
#pragma once
#include "common/datalocation.h"

#include <QDialog>
#include <QHash>
#include <QVariantMap>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
struct SettingControl;

class TSettingScr : public QDialog
{
    Q_OBJECT
public:
    explicit TSettingScr(QWidget *parent = nullptr, const QString &onlyPage = {});
    // The title of the page of the data's place.
    static QString placePage();

    // The settings as the controls show them now.
    QVariantMap values() const;
    void setValues(const QVariantMap &values);
    // The control widgets of a setting (the check box, the radio buttons, the edit).
    QList<QWidget *> controlWidgets(const QString &key) const;
    QTabWidget *pages() const { return m_pages; }

private:
    struct Bound
    {
        const SettingControl *control = nullptr;
        QCheckBox *check = nullptr;
        QButtonGroup *choice = nullptr;
        QSpinBox *spin = nullptr;
        QLineEdit *text = nullptr;
        QList<QWidget *> widgets;
    };
    QWidget *buildControl(const SettingControl &control);
    void updateEnabled();
    void FormShow();
    void OkBtnClick();
    void TestConnectionClick();
    void CopyToServerClick();

    // Whether the server the page names was reached by its last "연결 시험" (or is the one in use).
    bool serverTestedOk(const DataLocation &place) const;

    QTabWidget *m_pages;
    QList<Bound> m_bound;
    QString m_onlyPage;
    QString m_reachedServer;  // the server (and TLS mode) the last "연결 시험" reached
};
