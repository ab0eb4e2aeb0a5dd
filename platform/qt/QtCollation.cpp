#include "platform/qt/QtCollation.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <vector>

namespace platform {

namespace {

// Code page 1252 is Latin-1 but for 0x80 to 0x9F; its five undefined bytes stand for themselves.
constexpr std::array<char16_t, 32> k80to9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar character(int byte) {
    return byte >= 0x80 && byte <= 0x9F ? QChar(k80to9F[static_cast<std::size_t>(byte - 0x80)]) : QChar(byte);
}

} // namespace

QtCollation::QtCollation(const QLocale& locale) {
    // Without a locale of the user's (LANG unset or C), names still sort as people expect: accents with
    // their letters.
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<int> bytes(255);
    std::iota(bytes.begin(), bytes.end(), 1);
    std::stable_sort(bytes.begin(), bytes.end(), [&](int a, int b) {
        return collator.compare(QString(character(a)), QString(character(b))) < 0;
    });
    // Two characters are one class when the letter after them decides: "xz" after "ya" both ways round.
    auto sameClass = [&](int a, int b) {
        const QString x(character(a)), y(character(b));
        return collator.compare(x + 'z', y + 'a') > 0 && collator.compare(y + 'z', x + 'a') > 0;
    };
    int cls = 0;
    int first = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 0 || !sameClass(first, bytes[i])) {
            ++cls;
            first = bytes[i];
        }
        primary_[static_cast<std::size_t>(bytes[i])] = static_cast<std::uint8_t>(cls);
        rank_[static_cast<std::size_t>(bytes[i])] = static_cast<std::uint8_t>(i + 1);
    }
}

std::string QtCollation::sortKey(std::string_view cp1252) const {
    std::string key;
    key.reserve(2 * cp1252.size() + 1);
    for (char c : cp1252)
        key += static_cast<char>(primary_[static_cast<unsigned char>(c)]);
    key += '\0'; // a shorter text sorts first; then the characters themselves decide
    for (char c : cp1252)
        key += static_cast<char>(rank_[static_cast<unsigned char>(c)]);
    return key;
}

} // namespace platform
