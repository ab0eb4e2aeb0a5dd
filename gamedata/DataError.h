#pragma once
#include <stdexcept>
#include <string>

namespace gamedata {

/// A file that cannot be read, written or understood. The message names the file and the problem.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace gamedata
