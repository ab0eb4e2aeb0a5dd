#pragma once
// The pictures on the record editors' small buttons, drawn rather than shipped so that they look the same
// under every style and theme.
#include <QIcon>

namespace enhanced {

enum class Glyph { First, Previous10, Previous, Next, Next10, Last, Search, SearchNext, Save, Exit };

QIcon glyph(Glyph g);

} // namespace enhanced
