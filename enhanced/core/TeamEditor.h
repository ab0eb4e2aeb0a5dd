#pragma once
// The team editor's boxes over a tmdata.db1 record of the 776-byte multilingual layout (format mark 44).
// Only the language-0 names are shown; the other languages' names are never touched.
#include "enhanced/core/RecordForm.h"

namespace enhanced {

const RecordForm& teamForm();

} // namespace enhanced
