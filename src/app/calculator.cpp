/*
 * Implements a four-function desk calculator as a plain state machine, CalculatorEngine, plus a
 * dialog that feeds it key names. Grid buttons and the keyboard handler both go through
 * CalculatorDialog::press, which passes the key to the engine and copies its display into the
 * read-only line edit. The engine keeps the typed entry as text, a running accumulator, the
 * pending operator and a flag for whether the next digit starts a new entry. A division by zero
 * latches an error that only the C key clears.
 */
#include "app/calculator.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

QString CalculatorEngine::format(double value)
{
    // Floating-point residues below 1e-12 show as 0, which also turns a negated zero into 0 rather
    // than -0. Fifteen significant digits hide last-bit noise, so 0.1 + 0.2 shows 0.3.
    if (std::abs(value) < 1e-12)
        value = 0;
    return QString::number(value, 'g', 15);
}

double CalculatorEngine::entryValue() const { return m_entry.toDouble(); }

void CalculatorEngine::apply()
{
    const double value = entryValue();
    // A null pending operator (at start, after C or after =) lands in default, which only loads
    // the entry into the accumulator.
    switch (m_pending.unicode()) {
    case '+': m_accumulator += value; break;
    case '-': m_accumulator -= value; break;
    case '*': m_accumulator *= value; break;
    case '/':
        // Returns before the entry is reformatted and leaves the accumulator as it was; from then
        // on press ignores every key but C.
        if (value == 0) { m_error = true; return; }
        m_accumulator /= value;
        break;
    default: m_accumulator = value; break;
    }
    m_entry = format(m_accumulator);
}

void CalculatorEngine::press(const QString &key)
{
    if (key == QLatin1String("C")) {
        *this = CalculatorEngine();
        return;
    }
    if (m_error)
        return;
    if (key.size() == 1 && (key.at(0).isDigit() || key == QLatin1String("."))) {
        if (m_fresh) {
            m_entry = key == QLatin1String(".") ? QStringLiteral("0.") : key;
            m_fresh = false;
        } else if (key == QLatin1String(".")) {
            if (!m_entry.contains(QLatin1Char('.')))
                m_entry += key;
        } else if (m_entry == QLatin1String("0")) {
            m_entry = key;
        } else if (m_entry.size() < 15) {
            m_entry += key;
        }
    } else if (key == QLatin1String("CE")) {
        m_entry = QStringLiteral("0");
        m_fresh = true;
    } else if (key == QLatin1String("BS")) {
        if (!m_fresh) {
            m_entry.chop(1);
            // Chopping "-5" leaves "-", so both an emptied entry and a lone sign fall back to "0".
            if (m_entry.isEmpty() || m_entry == QLatin1String("-"))
                m_entry = QStringLiteral("0");
        }
    } else if (key == QLatin1String("+/-")) {
        m_entry = format(-entryValue());
    } else if (key == QLatin1String("%")) {
        // "a + b %" takes b percent of a, as desk calculators do.
        const double base = m_pending.isNull() ? 1 : m_accumulator;
        // Example: 200 + 10 % shows 20 and leaves + pending, so = then gives 220. With no pending
        // operator the base is 1, and 10 % shows 0.1.
        m_entry = format(base * entryValue() / 100.0);
        m_fresh = true;
    } else if (key == QLatin1String("=")) {
        apply();
        m_pending = QChar();
        m_fresh = true;
    } else if (key.size() == 1 && QStringLiteral("+-*/").contains(key)) {
        // An operator pressed straight after another only replaces the pending one, so 5 + * 3 =
        // gives 15. After =, pending is null, so the shown result is loaded into the accumulator
        // and the chain continues.
        if (!m_fresh || m_pending.isNull())
            apply();
        m_pending = key.at(0);
        m_fresh = true;
    }
}

// What a key shows: the operators as on a desk calculator, every other key its own text (the
// sign key stays "+/-").
static QString keyFace(const QString &key)
{
    if (key == QLatin1String("BS"))
        return QStringLiteral("←");
    if (key == QLatin1String("*"))
        return QString(QChar(0xD7));
    if (key == QLatin1String("/"))
        return QString(QChar(0xF7));
    return key;
}

CalculatorDialog::CalculatorDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Calc"));
    setWindowTitle(QStringLiteral("전자계산기"));
    m_display = new QLineEdit(m_engine.display());
    m_display->setReadOnly(true);
    m_display->setAlignment(Qt::AlignRight);
    m_display->setFocusPolicy(Qt::NoFocus);
    QFont font = m_display->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    m_display->setFont(font);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_display, 0, 0, 1, 4);
    const char *keys[5][4] = {{"C", "CE", "BS", "/"}, {"7", "8", "9", "*"}, {"4", "5", "6", "-"},
                              {"1", "2", "3", "+"}, {"+/-", "0", ".", "="}};
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) {
            const QString key = QString::fromLatin1(keys[r][c]);
            auto *button = new QPushButton(keyFace(key));
            // No button or display takes focus, so every key press reaches keyPressEvent rather
            // than a focused button.
            button->setFocusPolicy(Qt::NoFocus);
            button->setMinimumSize(48, 36);
            // The key name is captured by value, so each lambda keeps its own copy after the loop
            // variable is gone.
            connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
            grid->addWidget(button, r + 1, c);
        }
    }
    auto *percent = new QPushButton(QStringLiteral("%"));
    percent->setFocusPolicy(Qt::NoFocus);
    connect(percent, &QPushButton::clicked, this, [this] { press(QStringLiteral("%")); });
    grid->addWidget(percent, 6, 0);
    auto *close = new QPushButton(QStringLiteral("닫기"));
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(close, 6, 2, 1, 2);
}

void CalculatorDialog::press(const QString &key)
{
    m_engine.press(key);
    m_display->setText(m_engine.display());
}

void CalculatorDialog::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    if (event->key() == Qt::Key_Escape) {
        reject();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        press(QStringLiteral("="));
    } else if (event->key() == Qt::Key_Backspace) {
        press(QStringLiteral("BS"));
    } else if (event->key() == Qt::Key_Delete) {
        press(QStringLiteral("CE"));
    } else if (text.size() == 1 && QStringLiteral("0123456789.+-*/=%").contains(text)) {
        press(text);
    } else {
        // Any other key, e.g. a letter, gets QDialog's default handling.
        QDialog::keyPressEvent(event);
    }
}
