#pragma once
// The manager editor's boxes over an mgdata.db1 record of the 248-byte form (first byte 17).
#include "enhanced/core/RecordForm.h"

namespace enhanced {

const RecordForm& managerForm();

} // namespace enhanced
