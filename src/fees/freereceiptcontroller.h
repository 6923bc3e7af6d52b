// The general receipt ("영수증발행") without its widgets: its two pages, the real-estate receipt
// ("부동산영수증", the lines of the payment receipts) and the plain receipt ("일반영수증"), the
// words that follow the amount on either page, the background switch, and the prints of the
// active page (TFreeReceiptPrtScr, TFreeReceiptPrtScr2) filled or as an empty form.
#pragma once
#include "fees/receiptform.h"
#include "receipts/receiptcontroller.h"

// One page: its entries, and the amount in words that follows the amount.
class FreeReceiptPage : public ReceiptFormController
{
    Q_OBJECT
public:
    FreeReceiptPage(const ReceiptForm &form, const ReceiptSettings &settings, QObject *parent = nullptr);

    // The page's amount and its words ("Won"/"Hwon", "E3"/"E4").
    QString amountControl() const;
    QString wordsControl() const;

protected:
    void amountChanged(const ReceiptEntry &entry) override;

private:
    ReceiptSettings m_settings;
};

class FreeReceiptController : public QObject
{
    Q_OBJECT
public:
    enum Page { RealEstate = 0, Plain = 1 };
    static const ReceiptForm &RealEstateForm();
    static const ReceiptForm &PlainForm();
    static QString PageCaption(Page page);

    explicit FreeReceiptController(const ReceiptSettings &settings, QObject *parent = nullptr);
    const ReceiptSettings &settings() const { return m_settings; }

    FreeReceiptPage &page(Page page) { return page == Plain ? m_plain : m_realEstate; }
    const FreeReceiptPage &page(Page page) const { return page == Plain ? m_plain : m_realEstate; }
    Page activePage() const { return m_active; }
    void setActivePage(Page page) { m_active = page; }

    // FormCreate: the background switch from the registry; today as both issue dates.
    void create();
    void setBackground(bool on);
    bool background() const;
    // "출 력" and "양식출력" of the active page; answer whether a page went to the printer.
    bool print();
    bool printEmptyForm();
    // FormClose: the background switch written to the registry.
    void close();

private:
    bool send(const QStringList &lines);

    ReceiptSettings m_settings;
    FreeReceiptPage m_realEstate;
    FreeReceiptPage m_plain;
    Page m_active = RealEstate;
};
