#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A content file that cannot be used. Thrown only inside the loader and caught where a file is
// loaded, which turns it into one message naming the file, the object and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
