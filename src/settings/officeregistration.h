// The office registration: the office's particulars in info and the background logo settings
// of the registry key, read when TRegisterScr opens and written only by its "확인".
#pragma once
#include <QList>
#include <QString>
#include <QVariantMap>

struct RegisterField
{
    QString field;    // info field
    QString caption;
    int page;         // 0 "기본정보", 1 "인터넷", 2 "로고"
};
// The text fields of the dialog in their order.
const QList<RegisterField> &RegisterFields();

struct LogoSettings
{
    bool print = false;       // info Logo
    bool strong = false;      // LogoBold "clGray" (else "clSilver")
    int size = 150;           // LogoSize, 12 to 999
    QString font = QStringLiteral("굴림체");  // LogoFont
};

class OfficeRegistration
{
public:
    static constexpr int DefaultLogoSize = 150;
    static QString defaultLogoFont() { return QStringLiteral("굴림체"); }

    // Reads info and the registry key. LogoSize and LogoFont that are missing are seeded with
    // what the dialog shows before reading (`shown`).
    void load(const LogoSettings &shown = {});

    const QVariantMap &texts() const { return m_texts; }
    const LogoSettings &logo() const { return m_logo; }

    // The footer line printed at the bottom of documents: title, home page and e-mail.
    static QString footer(const QVariantMap &texts);
    // "기본값": size 150 and font "굴림체", the rest kept.
    static LogoSettings withDefaultLogo(LogoSettings logo);

    // "확인": posts info when a particular or the logo switch changed, then writes LogoBold,
    // LogoSize and LogoFont. False, with the registry left alone, when the post failed.
    bool accept(const QVariantMap &texts, const LogoSettings &logo);

private:
    QVariantMap m_texts;
    LogoSettings m_logo;
};
