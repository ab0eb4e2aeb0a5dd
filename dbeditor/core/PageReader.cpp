/*
 * Turns control texts into the values an apply stores. The readers look controls up through raw,
 * and a failed check shows its message before throwing ApplyStopped, so callers only need to catch
 * it.
 */
#include "dbeditor/core/PageReader.h"

#include "dbeditor/core/CheckRange.h"
#include "dbeditor/core/IntegerText.h"
#include "dbeditor/core/TextCase.h"
#include "gamedata/Cp1252.h"

namespace dbeditor {

namespace {

// raw returns a reference, so a missing control needs an empty text that outlives the call.
const std::string kEmpty;

} // namespace

std::string unstorableTextMessage(std::string_view caption) {
    return "The field \"" + std::string(caption) +
           "\" holds a character that cannot be stored in the data files (code page 1252). Nothing was "
           "applied.";
}

void PageReader::trim(std::initializer_list<std::string_view> controls) {
    for (const auto control : controls) {
        // A lookup with find, since operator[] would add a missing control to the page.
        const auto it = page_.find(control);
        if (it != page_.end()) it->second = trimBlanks(it->second);
    }
}

void PageReader::requireStorable(std::initializer_list<FieldName> fields) {
    for (const auto& f : fields) {
        if (!gamedata::utf8ToCp1252(raw(f.control))) {
            messages_.error(unstorableTextMessage(f.caption));
            throw ApplyStopped{};
        }
    }
}

const std::string& PageReader::raw(std::string_view control) const {
    const auto it = page_.find(control);
    return it == page_.end() ? kEmpty : it->second;
}

std::string PageReader::bytes(std::string_view control) const {
    auto converted = gamedata::utf8ToCp1252(raw(control));
    if (!converted) {
        // No caption is known here, so the message names the control. Calling requireStorable
        // first gives the user the caption instead.
        messages_.error(unstorableTextMessage(control));
        throw ApplyStopped{};
    }
    return std::move(*converted);
}

std::int32_t PageReader::integer(std::string_view control) const {
    const std::string& text = raw(control);
    const auto value = parseInteger(text);
    if (!value) {
        messages_.error(conversionError(text));
        throw ApplyStopped{};
    }
    return *value;
}

int PageReader::choice(std::string_view control) const {
    const auto value = parseInteger(raw(control));
    // Text that is no number and any negative number both count as no selection, without a
    // message: "2" gives 2, "-1" gives -1.
    return value && *value >= 0 ? *value : -1;
}

void PageReader::choiceInto(std::uint8_t& field, std::string_view control) const {
    if (const int c = choice(control); c >= 0) field = static_cast<std::uint8_t>(c);
}

void PageReader::range(const std::string& name, std::int64_t value, std::int64_t min,
                       std::int64_t max) const {
    if (!accepted(name, value, min, max)) throw ApplyStopped{};
}

bool PageReader::accepted(const std::string& name, std::int64_t value, std::int64_t min,
                          std::int64_t max) const {
    // Only a result of 1 accepts the value; any other counts as a refusal.
    return CheckRange(messages_, name, value, min, max) == 1;
}

} // namespace dbeditor
