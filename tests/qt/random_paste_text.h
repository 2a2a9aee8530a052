// Random texts a user might paste into a number field: plain and signed numbers, hexadecimal,
// blanks, long runs of digits, junk from other scripts and control characters, or nothing.
#pragma once

#include <QString>
#include <random>

namespace RandomPasteText {

inline int between(std::mt19937& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

inline QChar oneOf(std::mt19937& random, QStringView pool)
{
    return pool[between(random, 0, static_cast<int>(pool.size()) - 1)];
}

inline QString digits(std::mt19937& random, int count)
{
    QString text;
    for (int index = 0; index < count; ++index) {
        text += QChar(u'0' + between(random, 0, 9));
    }
    return text;
}

inline QString junk(std::mt19937& random)
{
    // Letters, punctuation, other scripts' digits and letters, blanks and control characters.
    static const QString pool = QStringLiteral("aZx$.,;:-+ 09\t\n\r\x1b") + QChar(u'\0') + QChar(0x00A0) + QChar(0x0661)
        + QChar(0x043F) + QChar(0x4E94) + QChar(0x200B) + QChar(0xD83D);
    QString text;
    const int count = between(random, 1, 6);
    for (int index = 0; index < count; ++index) {
        const QChar next = oneOf(random, pool);
        text += next;
        if (next == QChar(0xD83D) && between(random, 0, 1) == 1) {
            text += QChar(0xDE00); // a whole emoji, else a lone half
        }
    }
    return text;
}

inline QString generate(std::mt19937& random)
{
    switch (between(random, 0, 8)) {
    case 0:
        return digits(random, between(random, 1, 12));
    case 1:
    case 2:
        return QString::number(between(random, 0, 4'000'000));
    case 3: {
        static const QStringList prefixes{
            QStringLiteral("$"), QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("0x"), QStringLiteral("0X")};
        QString text = prefixes[between(random, 0, static_cast<int>(prefixes.size()) - 1)];
        const int count = between(random, 0, 9);
        for (int index = 0; index < count; ++index) {
            text += oneOf(random, u"0123456789abcdefABCDEF");
        }
        return text;
    }
    case 4:
        return QString(oneOf(random, u"+-")) + digits(random, between(random, 1, 7));
    case 5:
        return QString(between(random, 0, 2), u' ') + digits(random, between(random, 1, 5))
            + QString(between(random, 0, 2), u' ');
    case 6:
        return junk(random);
    case 7:
        return digits(random, between(random, 100, 3000));
    default:
        return {};
    }
}

// A pasted text as a log line shows it: control characters and non-ASCII as \uXXXX, long runs cut.
inline QString escaped(const QString& text)
{
    QString shown;
    for (const QChar character : text.left(40)) {
        if (character.unicode() < 0x20 || character.unicode() > 0x7e) {
            shown += QStringLiteral("\\u%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            shown += character;
        }
    }
    if (text.size() > 40) {
        shown += QStringLiteral("... (%1 characters)").arg(text.size());
    }
    return shown;
}

} // namespace RandomPasteText
