#include "platform/qt/QtCollation.h"

#include "platform/Cp1252Table.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <vector>

namespace platform {

namespace {

QChar character(int byte) {
    return QChar(platform::cp1252CodePoint(static_cast<unsigned char>(byte)));
}

} // namespace

QtCollation::QtCollation(const QLocale& locale) {
    // Without a locale of the user's (LANG unset or C), names still sort as people expect: accents with
    // their letters.
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                       : locale);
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
